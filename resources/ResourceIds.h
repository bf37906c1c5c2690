/*
 * Gives every form, dialog, control, menu, command, string, icon and bitmap a numeric resource id,
 * as constants only. Many ids deliberately share a value, in two ways. Some are aliases, such as
 * an open command that equals its document template id. Others are controls on different panels
 * that share a value so that the same handler code answers each of them. Several families are runs
 * where a member is the base plus an offset: radio icons, mixer rows, VFO buttons, banks, digits,
 * services and wizard pages. Renumbering one constant can silently move every alias and every
 * member of its run.
 */
#pragma once
// The ids of every resource the program and its resource library carry: forms and dialogs, their
// controls, menus and commands, strings, images and accelerators. Control ids are shared across
// the front panels, so that one message map serves them all.
#include "platform/afx/res/AfxIds.h"
#include "platform/win/WinTypes.h"

// Labels and group boxes that no code addresses.
inline constexpr UINT IDC_STATIC = 0xFFFF;
// Every command id: a rack hands them all to its panel.
inline constexpr UINT ID_COMMAND_FIRST = 1;
// With ID_COMMAND_FIRST at 1, 0x7FFF (32767) closes an inclusive run of 1 to 32767, so a test
// first <= id <= last takes every command id in this file whose value is below 32768.
inline constexpr UINT ID_COMMAND_LAST = 0x7FFF;

// ---- The program's main resources: menu, tool bar, icon, accelerators and title string.
inline constexpr UINT IDR_MAINFRAME = 27000;
inline constexpr UINT IDB_SPLASH = 27001;
// The product name string uses IDR_MAINFRAME's value 27000, so it is the string table entry stored
// under the main frame id. IDC_WIZARD_ICON below also has the value 27000.
inline constexpr UINT IDS_PRODUCT_NAME = IDR_MAINFRAME;

// ---- Document templates; each id also names the template's document strings.
inline constexpr UINT IDR_GROUP = 27295;
inline constexpr UINT IDR_RANGE = 27354;
inline constexpr UINT IDR_RADIO = 27297;
// These three templates, and a few dialogs and commands in the 1600s, sit far below the 27000
// block, so a value that is free in the 27000s can still collide with them.
inline constexpr UINT IDR_SCANNER_MANAGER = 1645;
inline constexpr UINT IDR_PROGRAMMING_MANAGER = 1646;
inline constexpr UINT IDR_WEB_GRABBER = 1649;
inline constexpr UINT IDR_SPECTRUM_ANALYZER = 27299;
// 28508 is also ID_TOOLS_AUDIO_PLAYER and IDD_AUDIO_PLAYER, so the template, the tools command and
// the player form all move together if it changes.
inline constexpr UINT IDR_AUDIO_PLAYER = 28508;
inline constexpr UINT IDR_BAND_SCOPE = 27301;
inline constexpr UINT IDR_DATABASE_XBASE = 27289;
inline constexpr UINT IDR_DATABASE_EXCEL = 27298;
inline constexpr UINT IDR_DATABASE_LOTUS = 27300;
inline constexpr UINT IDR_DATABASE_PARADOX = 27291;
inline constexpr UINT IDR_DATABASE_JET = 27302;

// ---- Other menus.
inline constexpr UINT IDR_CONTEXT_MENUS = 27345;
inline constexpr UINT IDR_GRID_MENU = 27360;

// ---- Main menu and tool bar commands.
inline constexpr UINT ID_FILE_NEW_GROUP = 27006;
inline constexpr UINT ID_FILE_NEW_RANGE = 27120;
// Each open command equals its template id, for example ID_FILE_OPEN_GROUP = IDR_GROUP = 27295, so
// one value names both the command and the template to open. The scan list, range, analyzer, band
// scope and five database commands below follow the same pattern.
inline constexpr UINT ID_FILE_OPEN_GROUP = IDR_GROUP;
inline constexpr UINT ID_FILE_OPEN_SCAN_LIST = IDR_RADIO;
inline constexpr UINT ID_FILE_OPEN_RANGE = IDR_RANGE;
// 27360 is also IDR_GRID_MENU's value; that is a menu resource id, while this one is a command id.
inline constexpr UINT ID_FILE_OPEN_MONITORING_ASSISTANT = 27360;
inline constexpr UINT ID_FILE_OPEN_SPECTRUM_ANALYZER = IDR_SPECTRUM_ANALYZER;
inline constexpr UINT ID_FILE_OPEN_BAND_SCOPE = IDR_BAND_SCOPE;
// These analyzer and recorder commands have their own values, not those of any template named
// here.
inline constexpr UINT ID_FILE_OPEN_TRAFFIC_ANALYZER = 27303;
inline constexpr UINT ID_FILE_OPEN_SIGNAL_DATA_RECORDER = 27305;
inline constexpr UINT ID_FILE_OPEN_INTERFERENCE_CORRELATOR = 27401;
inline constexpr UINT ID_FILE_OPEN_BAND_OCCUPANCY_SCOPE = 27404;
inline constexpr UINT ID_FILE_OPEN_DBASE = IDR_DATABASE_XBASE;
inline constexpr UINT ID_FILE_OPEN_ACCESS = IDR_DATABASE_JET;
inline constexpr UINT ID_FILE_OPEN_PARADOX = IDR_DATABASE_PARADOX;
inline constexpr UINT ID_FILE_OPEN_EXCEL = IDR_DATABASE_EXCEL;
inline constexpr UINT ID_FILE_OPEN_LOTUS = IDR_DATABASE_LOTUS;

inline constexpr UINT ID_TOOLS_RADIO_CONTROL = 27019;
inline constexpr UINT ID_TOOLS_SPECTRUM_ANALYZER = 27008;
inline constexpr UINT ID_TOOLS_BAND_SCOPE = 27005;
// The tools commands for the player, programming manager and scanner manager reuse their template
// ids in the same way as the open commands above.
inline constexpr UINT ID_TOOLS_AUDIO_PLAYER = IDR_AUDIO_PLAYER;
inline constexpr UINT ID_TOOLS_PROGRAMMING_MANAGER = IDR_PROGRAMMING_MANAGER;
inline constexpr UINT ID_TOOLS_SCANNER_MANAGER = IDR_SCANNER_MANAGER;
inline constexpr UINT ID_TOOLS_WEB_GRABBER = 27249;
inline constexpr UINT ID_TOOLS_WIZARD = 28571;

inline constexpr UINT ID_VIEW_SIMPLE_MODE = 29934;
inline constexpr UINT ID_VIEW_COMPACT = 29936;
inline constexpr UINT ID_VIEW_SHOW_MODE = 27246;
inline constexpr UINT ID_VIEW_ENGINE_TRACE = 1686;
inline constexpr UINT ID_VIEW_CLOSE_VOLUME_PANE = 29593;
// The four styles are consecutive: style n is 29792 + n, so style 3 is 29795.
inline constexpr UINT ID_VIEW_STYLE_1 = 29793;
inline constexpr UINT ID_VIEW_STYLE_2 = 29794;
inline constexpr UINT ID_VIEW_STYLE_3 = 29795;
inline constexpr UINT ID_VIEW_STYLE_4 = 29796;
inline constexpr UINT ID_VIEW_DIAGNOSTICS = 1638;

inline constexpr UINT ID_SETTINGS_CONFIGURATION = 27117;
inline constexpr UINT ID_SETTINGS_RADIO_FILES_DIRECTORY = 27184;
inline constexpr UINT ID_SETTINGS_WINDOWS_VOLUME = 27017;
inline constexpr UINT ID_SETTINGS_WINDOWS_RECORDING = 28343;
inline constexpr UINT ID_SETTINGS_AUDIO_LOGGER = 27170;
inline constexpr UINT ID_SETTINGS_HF_FREQ_DISPLAY = 27231;
inline constexpr UINT ID_SETTINGS_TRUNK_ID_FORMAT = 27182;
// The colour commands span 27083 to 27114 inclusive, 32 ids. ID_COLOR_RESET is the next value, so
// a range test on FIRST..LAST never takes the reset.
inline constexpr UINT ID_COLOR_FIRST = 27083;
inline constexpr UINT ID_COLOR_LAST = 27114;
inline constexpr UINT ID_COLOR_RESET = 27115;
// The four font commands are consecutive, 27171 to 27174, in the order default, grid, history,
// tactical.
inline constexpr UINT ID_FONT_DEFAULT = 27171;
inline constexpr UINT ID_FONT_GRID = 27172;
inline constexpr UINT ID_FONT_HISTORY = 27173;
inline constexpr UINT ID_FONT_TACTICAL = 27174;
inline constexpr UINT ID_TOOLBAR_HIDE_CONFIGURATION = 28391;
inline constexpr UINT ID_TOOLBAR_HIDE_ADVANCED_TOOLS = 28390;
inline constexpr UINT ID_TOOLBAR_LOCK = 30074;

inline constexpr UINT ID_WINDOW_TABBED = 29937;
inline constexpr UINT ID_HELP_USER_MANUAL = 28573;
// The user manual string has the same value as its menu command, 28573.
inline constexpr UINT IDS_USER_MANUAL = ID_HELP_USER_MANUAL;
inline constexpr UINT ID_MASTER_MUTE = 28039;
// 35001 lies above ID_COMMAND_LAST (32767), outside the 1 to 32767 run.
inline constexpr UINT ID_BEEP = 35001;
// The status bar's date and time panes.
inline constexpr UINT ID_DATE_PANE = 27012;
// The time pane (27002) has a lower value than the date pane (27012).
inline constexpr UINT ID_TIME_PANE = 27002;
// A second cascade and vertical tile, and file kinds the main frame opens without a menu of
// their own.
inline constexpr UINT ID_WINDOW_CASCADE_ALSO = 27935;
inline constexpr UINT ID_WINDOW_TILE_VERT_ALSO = 27229;
// Each name carries its own value, so the name stays accurate only while that value is unchanged.
inline constexpr UINT ID_FILE_OPEN_KIND_28104 = 28104;
inline constexpr UINT ID_FILE_OPEN_KIND_29318 = 29318;
inline constexpr UINT ID_FILE_OPEN_KIND_27400 = 27400;
inline constexpr UINT ID_FILE_OPEN_KIND_27424 = 27424;

// ---- The radio window's menu.
inline constexpr UINT ID_RADIO_START = 27038;
// Stop (27037) is one below start (27038), and lock out and temporary lock out are 27034 and
// 27035.
inline constexpr UINT ID_RADIO_STOP = 27037;
inline constexpr UINT ID_RADIO_LOCK_OUT = 27034;
inline constexpr UINT ID_RADIO_TEMP_LOCK_OUT = 27035;
inline constexpr UINT ID_RADIO_MINI_STATUS = 27169;
inline constexpr UINT ID_RADIO_UPLOAD_SCAN_LIST = 28550;
inline constexpr UINT ID_RADIO_GLOBAL_SETTINGS = 27139;
// Store the active VFO: as a new channel, into the channel it came from, or that and start.
inline constexpr UINT ID_RADIO_STORE_VFO_NEW = 27218;
inline constexpr UINT ID_RADIO_STORE_VFO = 27219;
inline constexpr UINT ID_RADIO_STORE_VFO_START = 27226;
// Reset scan list 27185 and clear history 27212 stand apart from the store commands 27218, 27219
// and 27226.
inline constexpr UINT ID_RADIO_RESET_SCAN_LIST = 27185;
inline constexpr UINT ID_RADIO_CLEAR_HISTORY = 27212;
// Scan and browse are consecutive (27227, 27228), but search is 29969, so a test over the first
// two never covers search.
inline constexpr UINT ID_RADIO_VIEW_TYPE_SCAN = 27227;
inline constexpr UINT ID_RADIO_VIEW_TYPE_BROWSE = 27228;
inline constexpr UINT ID_RADIO_VIEW_TYPE_SEARCH = 29969;
inline constexpr UINT ID_RADIO_SCAN_BAR_LOCK = 30075;
inline constexpr UINT ID_RADIO_SAVE_SCAN_LIST_AS = 27007;
inline constexpr UINT ID_RADIO_ACTIVITY_LOG = 27021;
inline constexpr UINT ID_RADIO_AUDIO_REQUEST = 28442;
// A new analyzer or band scope window on the radio: over its whole range or around the current
// channel.
inline constexpr UINT ID_RADIO_OPEN_ANALYZER = 27022;
// The four open commands are consecutive, 27022 to 27025. Each window kind has its whole-range id
// first and its at-channel id one above it.
inline constexpr UINT ID_RADIO_OPEN_ANALYZER_AT_CHANNEL = 27023;
inline constexpr UINT ID_RADIO_OPEN_BAND_SCOPE = 27024;
inline constexpr UINT ID_RADIO_OPEN_BAND_SCOPE_AT_CHANNEL = 27025;

// ---- Commands that carry no text and that the windows take and ignore.
inline constexpr UINT ID_IGNORED_27010 = 27010;
inline constexpr UINT ID_IGNORED_27011 = 27011;
inline constexpr UINT ID_IGNORED_27041 = 27041;
inline constexpr UINT ID_IGNORED_27042 = 27042;
inline constexpr UINT ID_IGNORED_27044 = 27044;
inline constexpr UINT ID_IGNORED_27047 = 27047;
inline constexpr UINT ID_IGNORED_27048 = 27048;
inline constexpr UINT ID_IGNORED_27140 = 27140;
inline constexpr UINT ID_IGNORED_27141 = 27141;
inline constexpr UINT ID_IGNORED_27187 = 27187;
inline constexpr UINT ID_IGNORED_27204 = 27204;
inline constexpr UINT ID_IGNORED_27208 = 27208;
inline constexpr UINT ID_IGNORED_27209 = 27209;
inline constexpr UINT ID_IGNORED_27210 = 27210;
inline constexpr UINT ID_IGNORED_27215 = 27215;
inline constexpr UINT ID_IGNORED_27216 = 27216;
inline constexpr UINT ID_IGNORED_27230 = 27230;
inline constexpr UINT ID_IGNORED_28282 = 28282;
inline constexpr UINT ID_IGNORED_28295 = 28295;
inline constexpr UINT ID_IGNORED_28297 = 28297;
inline constexpr UINT ID_IGNORED_28362 = 28362;
inline constexpr UINT ID_IGNORED_28794 = 28794;
inline constexpr UINT ID_IGNORED_28795 = 28795;
inline constexpr UINT ID_IGNORED_28796 = 28796;
inline constexpr UINT ID_IGNORED_28797 = 28797;
inline constexpr UINT ID_IGNORED_28798 = 28798;
inline constexpr UINT ID_IGNORED_28881 = 28881;
inline constexpr UINT ID_IGNORED_29364 = 29364;
inline constexpr UINT ID_IGNORED_29397 = 29397;
inline constexpr UINT ID_IGNORED_29398 = 29398;
inline constexpr UINT ID_IGNORED_29806 = 29806;
inline constexpr UINT ID_IGNORED_30093 = 30093;

// ---- The radio window's "Scan" bar and tool view.
inline constexpr UINT IDR_SCAN_BAR = 27333;
// The tool view form's id, 29383, sits just after the tools customize ids 29374 to 29382.
inline constexpr UINT IDD_TOOL_VIEW = 29383;
// A form view of scan options that no window opens.
inline constexpr UINT IDD_SCAN_OPT_VIEW = 27357;

// ---- Context and grid menus (the class library's edit ids among them).
inline constexpr UINT ID_RANGE_LOCK_OUT_MAP = 27186;
// The five values from 57632 to 57642 equal the class library's standard edit commands: clear,
// clear all, find, replace and select all. They lie above ID_COMMAND_LAST.
inline constexpr UINT ID_GRID_CLEAR_SELECTION = 57632;
inline constexpr UINT ID_GRID_CLEAR_ALL = 57633;
inline constexpr UINT ID_GRID_FIND_TEXT = 57636;
inline constexpr UINT ID_GRID_REPLACE = 57641;
inline constexpr UINT ID_GRID_SELECT_ALL = 57642;
inline constexpr UINT ID_GRID_FIND = 27142;
inline constexpr UINT ID_GRID_DESELECT_ALL = 27148;
inline constexpr UINT ID_GRID_REMOVE_EMPTY_ROWS = 27149;
inline constexpr UINT ID_GRID_REMOVE_SELECTED_ROWS = 27167;
// Insert-after (27137) has a lower value than insert-before (27138), so their order in value is
// the reverse of their names.
inline constexpr UINT ID_GRID_INSERT_ROW_BEFORE = 27138;
inline constexpr UINT ID_GRID_INSERT_ROW_AFTER = 27137;
inline constexpr UINT ID_GRID_CLONE_ROWS = 27158;
// Black, Red, Green, Blue, Cyan, Yellow, Magenta, Orange: 27051 to 27058.
inline constexpr UINT ID_GRID_COLOR_BLACK = 27051;
// Colour k, counting Black as 0 in the listed order, is 27051 + k. Cyan is k = 4, giving 27055,
// and Orange is k = 7, giving 27058.
inline constexpr UINT ID_GRID_COLOR_ORANGE = 27058;
inline constexpr UINT ID_GROUP_CHANGE_RADIO_TYPE = 27181;
// Radio-to-PC is 27119 and PC-to-radio is 27118, one apart in reverse order.
inline constexpr UINT ID_GROUP_RADIO_TO_PC = 27119;
inline constexpr UINT ID_GROUP_PC_TO_RADIO = 27118;
inline constexpr UINT ID_GROUP_RENUMBER = 27166;
inline constexpr UINT ID_GROUP_SORT_BY_NAME = 27145;
inline constexpr UINT ID_GROUP_SORT_BY_FREQUENCY = 27146;
// Toggles the group's fixed channel and bank organisation.
inline constexpr UINT ID_GROUP_FIXED_ORGANISATION = 27161;
// Reset the statistics of the whole group, or of the grid's current sheet only.
inline constexpr UINT ID_GROUP_RESET_STATISTICS = 27156;
// The sheet reset is one above the whole-group reset (27156). IDS_RESET_HIT_HISTORY also has the
// value 27156.
inline constexpr UINT ID_GROUP_RESET_SHEET_STATISTICS = 27157;
// The insert, delete, duplicate and merge operations on banks, channels, user IDs and search
// ranges: two runs of ids.
inline constexpr UINT ID_GROUP_ELEMENTS_FIRST = 27152;
// The first run holds four ids (27152 to 27155) and the second holds ten (28731 to 28740). A
// handler has to test both runs to see all fourteen.
inline constexpr UINT ID_GROUP_ELEMENTS_LAST = 27155;
inline constexpr UINT ID_GROUP_MORE_ELEMENTS_FIRST = 28731;
inline constexpr UINT ID_GROUP_MORE_ELEMENTS_LAST = 28740;
inline constexpr UINT ID_RANGE_FILL_FROM_BAND_TABLE = 27324;
inline constexpr UINT ID_DATABASE_REREAD_TABLE = 1642;

// ---- Icons. Button icons have their button's id unless named here.
inline constexpr UINT IDI_RADIO_1 = 27315; // 27315 to 27319, by radio number
// Radio n's icon, for n from 1 to 5, is IDI_RADIO_1 + n - 1, so radio 5 is 27319.
// IDI_START_SCANNING (27318) shares radio 4's value.
inline constexpr UINT IDI_RADIO_COUNT = 5;
inline constexpr UINT IDI_RECORDING_MARK = 28703;
inline constexpr UINT IDI_KEY_SCAN_LIST = 27767;
inline constexpr UINT IDI_KEY_TRUNK = 28501;
inline constexpr UINT IDI_KEY_SEARCH = 28053;
// The player's pause icon is this same resource, so changing it changes both pictures.
inline constexpr UINT IDI_KEY_HOLD = 27421; // also the player's pause
inline constexpr UINT IDI_KEY_LOCK_OUT = 28498;
inline constexpr UINT IDI_KEY_SCAN = 27350;
inline constexpr UINT IDI_KEY_LIMIT = 27271;
inline constexpr UINT IDI_KEY_WEATHER = 27450;
inline constexpr UINT IDI_KEY_SERVICE = 28499;
inline constexpr UINT IDI_KEY_RESUME = 27872;
// The player's stop icon is this same resource.
inline constexpr UINT IDI_KEY_MANUAL = 28520; // also the player's stop
inline constexpr UINT IDI_KEY_ATTENUATOR = 27531;
// 26008 is also IDC_AUDIO_COMMAND, following the rule that a button's icon has its button's id.
inline constexpr UINT IDI_AUDIO_COMMAND = 26008;
inline constexpr UINT IDI_AUDIO_NO_ACTION = 28730;
inline constexpr UINT IDI_AUDIO_MUTE_PEERS = 26049;
inline constexpr UINT IDI_AUDIO_FOLDER = 27362;
inline constexpr UINT IDI_PLAYER_MUTED = 28504;
inline constexpr UINT IDI_PLAYER_PLAY = 27420;
inline constexpr UINT IDI_PLAYER_REWIND = 28517;
inline constexpr UINT IDI_PLAYER_FORWARD = 28516;
inline constexpr UINT IDI_PLAYER_BACK = 28519;
inline constexpr UINT IDI_PLAYER_END = 28518;
// The radio window's "History" tab.
inline constexpr UINT IDI_HISTORY = 27330;

// ---- Radio selection dialog.
inline constexpr UINT IDD_RADIO_SELECT = 27417;
// This strip also backs the recordings catalog rows through IDB_MANIFEST_ROWS, so changing its
// cells affects both.
inline constexpr UINT IDB_RADIO_SELECT = 27412;
inline constexpr UINT IDC_RADIO_LIST = 27924;
inline constexpr UINT IDC_RADIO_LEGEND = 28153;
inline constexpr UINT IDC_RUN_WIZARD = 28141;

// ---- Engine progress dialog.
inline constexpr UINT IDD_ENGINE_PROGRESS = 28545;
// The radio window's activity log dialog.
inline constexpr UINT IDD_ACTIVITY_LOG = 1609;
// The sound-card volume form of the main window's Volume pane.
inline constexpr UINT IDD_MIXER = 29592;
// The Volume pane's rows: each id + the row, 0 to 9.
inline constexpr UINT IDC_MIXER_FRAME = 29600;
// The row runs start 20 apart, at 29600, 29620 and so on up to 29780, and rows 0 to 9 use only the
// first ten values of each run. For example, row 7's knob is 29620 + 7 = 29627, and no row reaches
// the next run.
inline constexpr UINT IDC_MIXER_KNOB = 29620;
inline constexpr UINT IDC_MIXER_LEVEL = 29640;
inline constexpr UINT IDC_MIXER_MUTE = 29660;
inline constexpr UINT IDC_MIXER_SHOW = 29680;
inline constexpr UINT IDC_MIXER_CAPTION = 29700;
inline constexpr UINT IDC_MIXER_SPEAKER = 29720;
inline constexpr UINT IDC_MIXER_WAVE = 29740;
inline constexpr UINT IDC_MIXER_SPEAKER_LABEL = 29760;
inline constexpr UINT IDC_MIXER_WAVE_LABEL = 29780;
// The output, picture and heading ids stand outside the row runs. The heading's 27587 is the same
// value as IDC_RADIO_NAME and IDC_SWEEP_RIG_NAME.
inline constexpr UINT IDC_MIXER_OUTPUT = 29938;
inline constexpr UINT IDC_MIXER_PICTURE = 28025;
inline constexpr UINT IDC_MIXER_HEADING = 27587;
// The radio window's "Audio Recorder" tab.
inline constexpr UINT IDD_AUDIO_RECORDER = 28497;
// The six kind lamps have the same values as IDC_KIND_PL through IDC_KIND_ED (27506 to 27509,
// 27583, 27774), so receiver-panel code that addresses those ids also addresses these.
inline constexpr UINT IDC_AUDIO_KIND_PL = 27506;
inline constexpr UINT IDC_AUDIO_KIND_DPL = 27507;
inline constexpr UINT IDC_AUDIO_KIND_LTR = 27508;
inline constexpr UINT IDC_AUDIO_KIND_TYPE1 = 27583;
inline constexpr UINT IDC_AUDIO_KIND_TYPE2 = 27774;
inline constexpr UINT IDC_AUDIO_KIND_EDACS = 27509;
inline constexpr UINT IDC_AUDIO_LIVE_LAMP = 27641;
inline constexpr UINT IDC_AUDIO_LIVE_TEXT = 27570;
// 28451 to 28453 are also IDC_TEXT_LINE_1 to 3 on the trunk-tracker panels.
inline constexpr UINT IDC_AUDIO_NAME_1 = 28451;
inline constexpr UINT IDC_AUDIO_NAME_2 = 28452;
inline constexpr UINT IDC_AUDIO_NAME_3 = 28453;
// 27510 is shared with IDC_FREQUENCY_DISPLAY and IDC_SWEEP_FREQUENCY.
inline constexpr UINT IDC_AUDIO_FREQUENCY_TEXT = 27510;
// 27819 is shared with IDC_MINI_ID_DISPLAY.
inline constexpr UINT IDC_AUDIO_ID_TEXT = 27819;
inline constexpr UINT IDC_AUDIO_ELAPSED = 26050;
inline constexpr UINT IDC_AUDIO_LEVEL_GAUGE = 28882;
inline constexpr UINT IDC_AUDIO_VU_RIGHT = 30070;
// This button's value is the same as IDI_AUDIO_COMMAND's, so the icon follows the button.
inline constexpr UINT IDC_AUDIO_COMMAND = 26008;
inline constexpr UINT IDC_AUDIO_RECORDING_MIXER = 26048;
inline constexpr UINT IDC_AUDIO_EXPLORE = 26051;
inline constexpr UINT IDC_AUDIO_SPARE = 30068;
inline constexpr UINT IDC_AUDIO_INPUT_LEVEL = 30063;
inline constexpr UINT IDC_AUDIO_MANUAL_LEVEL = 30069;
inline constexpr UINT IDC_AUDIO_RECORD_AUTO_LEVEL = 30064;
inline constexpr UINT IDC_AUDIO_INVERSION_TITLE = 28293;
inline constexpr UINT IDC_AUDIO_PRESETS = 28696;
// The spin (28699) is numbered after the add (28697) and remove (28698) buttons, and the preset
// list (28696) comes just before them.
inline constexpr UINT IDC_AUDIO_PRESET_SPIN = 28699;
inline constexpr UINT IDC_AUDIO_PRESET_ADD = 28697;
inline constexpr UINT IDC_AUDIO_PRESET_REMOVE = 28698;
inline constexpr UINT IDC_AUDIO_INVERSION_MODES = 27933;
inline constexpr UINT IDC_AUDIO_PRESET_TITLE = 30072;
// The sweep displays' forms and their common controls.
inline constexpr UINT IDD_SPECTRUM_ANALYZER = 27288;
inline constexpr UINT IDD_BAND_SCOPE = 27256;
inline constexpr UINT IDC_SWEEP_RUN_LAMP = 28249;
// The frequency, level and rig-name controls reuse the receiver panel values 27510, 27533
// (IDC_SIGNAL_VALUE) and 27587 (IDC_RADIO_NAME).
inline constexpr UINT IDC_SWEEP_FREQUENCY = 27510;
inline constexpr UINT IDC_SWEEP_LEVEL = 27533;
inline constexpr UINT IDC_SWEEP_PEAK_PANEL = 28286;
inline constexpr UINT IDC_SWEEP_RIG_NAME = 27587;
// Why a sweep cannot run.
inline constexpr UINT IDC_SWEEP_STATUS = 28289;
// The audio rack bar and the controls only it has.
inline constexpr UINT IDD_AUDIO_RACK = 27460;
inline constexpr UINT IDC_AUDIO_FILE_CHOICE = 27461;
inline constexpr UINT IDC_AUDIO_NO_ACTION = 27473;
inline constexpr UINT IDC_AUDIO_POSITION_SLIDER = 26012;
inline constexpr UINT IDC_AUDIO_ERASE = 26032;
inline constexpr UINT IDC_AUDIO_ZEROIZE = 26033;
inline constexpr UINT IDC_INVERT_MODE = 26044;
inline constexpr UINT IDC_INVERT_FREQUENCY = 26045;
// The value 100 repeats IDC_SERVICE_PROMPT; Windows requires control ids to be distinct only among
// one parent's children.
inline constexpr UINT IDC_ENGINE_PROGRESS = 100;

// ---- Configuration dialogs.
inline constexpr UINT IDD_CONFIGURATION = 27285;
inline constexpr UINT IDD_CONFIGURATION_PROMPT = 27286;
inline constexpr UINT IDD_HF_FREQ_DISPLAY = 27482;
// The configuration panel (1636) and its two buttons, 1629 and 1631, sit in the low 1600s with the
// other small ids.
inline constexpr UINT IDD_CONFIGURATION_PANEL = 1636;
// The configuration buttons, in the order they get their icons; each icon has its button's id.
inline constexpr UINT IDC_CONFIG_ENGINE_4 = 28146;
inline constexpr UINT IDC_CONFIG_ENGINE_3 = 28143;
inline constexpr UINT IDC_CONFIG_RADIOS = 28140;
inline constexpr UINT IDC_CONFIG_ENGINE_2 = 28137;
inline constexpr UINT IDC_CONFIG_ENGINE_5 = 28144;
inline constexpr UINT IDC_CONFIG_LOGGER = 28145;
inline constexpr UINT IDC_CONFIG_TONE_READERS = 27558;
inline constexpr UINT IDC_CONFIG_REMOTE = 27477;
inline constexpr UINT IDC_CONFIG_DATABASES = 28147;
inline constexpr UINT IDC_CONFIG_AUDIO = 1685;
inline constexpr UINT IDC_CONFIG_DISPLAY = 28885;
inline constexpr UINT IDC_CONFIG_SCAN_OPTIONS = 27695;
inline constexpr UINT IDC_CONFIG_PANEL_RADIOS = 1629;
inline constexpr UINT IDC_CONFIG_PANEL_SPECIAL = 1631;
// The HF display group: kHz first, MHz second.
inline constexpr UINT IDC_HF_DISPLAY_KHZ = 27792;
inline constexpr UINT IDC_HF_DISPLAY_MHZ = 27791;

// ---- Front panel forms of the resource library.
inline constexpr UINT IDD_RADIO_VIEW = 27348;
inline constexpr UINT IDD_BLAND_VIEW = 27255;
inline constexpr UINT IDD_OPTOCOM_VIEW = 27293;
inline constexpr UINT IDD_PCR1000_VIEW = 27307;
inline constexpr UINT IDD_PCR1500_VIEW = 28848;
inline constexpr UINT IDD_R8500_VIEW = 27308;
inline constexpr UINT IDD_R75_VIEW = 28459;
inline constexpr UINT IDD_R9000_VIEW = 27309;
inline constexpr UINT IDD_R7100_VIEW = 27310;
inline constexpr UINT IDD_R20_VIEW = 28458;
inline constexpr UINT IDD_R10_VIEW = 27395;
inline constexpr UINT IDD_OPTOSCAN_VIEW = 27325;
inline constexpr UINT IDD_PCR100_VIEW = 27391;
inline constexpr UINT IDD_NRD535_VIEW = 27452;
// The R8 receiver's panel: its bandwidth knob sits where other panels have the filter switch.
inline constexpr UINT IDD_R8_VIEW = 27451;
// 27544 is also IDC_FILTER_SWITCH, so code that addresses the filter switch by id reaches the R8's
// bandwidth knob.
inline constexpr UINT IDC_BANDWIDTH_KNOB = 27544;
inline constexpr UINT IDC_FILTER_MODE_SWITCH = 28004;
inline constexpr UINT IDS_NO_DSP = 27904;
inline constexpr UINT IDD_TRUNKTRACKER_VIEW = 28535;
inline constexpr UINT IDD_BC780_VIEW = 28534;
inline constexpr UINT IDD_BC895_VIEW = 28536;
inline constexpr UINT IDD_BC2052_VIEW = 28538;
inline constexpr UINT IDD_BC898T_VIEW = 28539;
inline constexpr UINT IDD_BCT8_VIEW = 28540;
// The player form has the same value as its template and tools command, 28508.
inline constexpr UINT IDD_AUDIO_PLAYER = IDR_AUDIO_PLAYER;
inline constexpr UINT IDD_CUSTOMIZE_TOOLS = 29374;
// Panels that travel with the library but that no window creates.
inline constexpr UINT IDD_SPARE_RECEIVER_1 = 27326;
inline constexpr UINT IDD_SPARE_RECEIVER_COMBOS = 27327;
inline constexpr UINT IDD_SPARE_RECEIVER_2 = 27387;
inline constexpr UINT IDD_SPARE_RECEIVER_3 = 27388;
inline constexpr UINT IDD_SPARE_BAND_SCOPE = 27409;
inline constexpr UINT IDD_SPARE_GPS_PANEL = 28407;
inline constexpr UINT IDD_SPARE_TRUNK_1 = 28889;
inline constexpr UINT IDD_SPARE_TRUNK_2 = 29325;
inline constexpr UINT IDD_SPARE_TRUNK_3 = 29326;
inline constexpr UINT IDD_SPARE_TRUNK_4 = 30076;
inline constexpr UINT IDD_SPARE_RECEIVER_4 = 29510;
inline constexpr UINT IDD_SPARE_RECEIVER_5 = 29530;

// Receiver panel controls.
inline constexpr UINT IDC_FREQUENCY_DISPLAY = 27510;
inline constexpr UINT IDC_KHZ_LAMP = 27792;
inline constexpr UINT IDC_MHZ_LAMP = 27791;
inline constexpr UINT IDC_TUNING_KNOB = 27784;
inline constexpr UINT IDC_KEYPAD_ENTRY = 28031;
inline constexpr UINT IDC_KEYPAD = 27781;
inline constexpr UINT IDC_ENTER_MHZ = 27571;
inline constexpr UINT IDC_ENTER_KHZ = 28027;
inline constexpr UINT IDC_FREQUENCY_FOLLOWING = 27790;
inline constexpr UINT IDC_BAND_STEP_SNAP = 27995;
inline constexpr UINT IDC_TUNING_STEP_SNAP = 28002;
inline constexpr UINT IDC_SNAP_TO_BAND = 28008;
inline constexpr UINT IDC_SNAP_TO_STEP = 27999;
inline constexpr UINT IDC_SHOW_IN_SCAN_LIST = 28597;
// The store, recall, channel display and spin make up the memory block, with ids 27990, 27991,
// 27989 and 27788.
inline constexpr UINT IDC_MEMORY_STORE = 27990;
inline constexpr UINT IDC_MEMORY_RECALL = 27991;
inline constexpr UINT IDC_MEMORY_CHANNEL = 27989;
inline constexpr UINT IDC_MEMORY_SPIN = 27788;
inline constexpr UINT IDC_VFO_1 = 27745; // 27745 to 27749
// VFO n is 27744 + n for n from 1 to 5, so VFO 3 is 27747.
inline constexpr UINT IDC_VFO_5 = 27749;
// Spin (27786) and entry (27787) are consecutive; step down (27992) and step up (27994) have a gap
// of one between them.
inline constexpr UINT IDC_STEP_SPIN = 27786;
inline constexpr UINT IDC_STEP_ENTRY = 27787;
inline constexpr UINT IDC_STEP_DOWN = 27992;
inline constexpr UINT IDC_STEP_UP = 27994;
inline constexpr UINT IDC_S_METER = 27490;
inline constexpr UINT IDC_VU_BAR = 26034;
inline constexpr UINT IDC_VOLUME_KNOB = 26043;
inline constexpr UINT IDC_HOLD_SWITCH = 26011;
inline constexpr UINT IDC_LIVE_PLAY_LAMP = 28695;
inline constexpr UINT IDC_RECORDER_STATUS = 28799;
inline constexpr UINT IDC_LIVE_LED = 28502;
inline constexpr UINT IDC_HOLD_LED = 28503;
// 27587 is shared with the sweep rig name and the mixer heading.
inline constexpr UINT IDC_RADIO_NAME = 27587;
// 27590 is also IDC_WIZARD_BODY.
inline constexpr UINT IDC_CHANNEL_LABEL = 27590;
inline constexpr UINT IDC_NAME_FIELD = 28724;
// The four status lamps are 27516, 27520, 27521 and 27524. The change LED (27523) falls between
// them, so a range over the lamps would take it too.
inline constexpr UINT IDC_SIGNAL_LAMP = 27516;
inline constexpr UINT IDC_SCANNING_LAMP = 27520;
inline constexpr UINT IDC_STOPPED_LAMP = 27521;
inline constexpr UINT IDC_HIT_LAMP = 27524;
inline constexpr UINT IDC_CHANGE_LED = 27523;
inline constexpr UINT IDC_STATUS_LAMP = 29395;
inline constexpr UINT IDC_ACTIVITY_LAMP_1 = 28346;
inline constexpr UINT IDC_ACTIVITY_LAMP_2 = 28347;
inline constexpr UINT IDC_STEP_LABEL = 28255;
// 27533 is also IDC_SWEEP_LEVEL.
inline constexpr UINT IDC_SIGNAL_VALUE = 27533;
inline constexpr UINT IDC_BAND_SELECT = 28457;
inline constexpr UINT IDC_RECORDING_MARK = 28723;
inline constexpr UINT IDC_LOCAL_REMOTE_LAMP = 28847;
inline constexpr UINT IDC_VSC_BUTTON = 28383;
// Setting knobs.
inline constexpr UINT IDC_VOLUME_SETTING = 27540;
// 27541 is also IDC_SLAVE_SQUELCH_KNOB on the Multi-Radio form.
inline constexpr UINT IDC_SQUELCH_KNOB = 27541;
inline constexpr UINT IDC_GAIN_KNOB = 27545;
inline constexpr UINT IDC_BFO_KNOB = 27548;
inline constexpr UINT IDC_IF_SHIFT_KNOB = 27551;
inline constexpr UINT IDC_VOICE_INVERSION_KNOB = 27907;
inline constexpr UINT IDC_NOTCH_KNOB = 27909;
inline constexpr UINT IDC_VSC_KNOB = 27582;
inline constexpr UINT IDC_AGC_ATTACK_KNOB = 28088;
inline constexpr UINT IDC_AGC_HANG_KNOB = 28090;
inline constexpr UINT IDC_AGC_DECAY_KNOB = 28092;
inline constexpr UINT IDC_FILTER_KNOB = 28274;
inline constexpr UINT IDC_FILTER_2_KNOB = 28275;
// Model controls.
inline constexpr UINT IDC_MODE_SWITCH = 28030;
inline constexpr UINT IDC_DECODER_SWITCH = 27542;
// The same value as the R8's bandwidth knob.
inline constexpr UINT IDC_FILTER_SWITCH = 27544;
inline constexpr UINT IDC_DECODER_DISPLAY = 27488;
inline constexpr UINT IDC_DECODER_TEXT = 27593;
inline constexpr UINT IDC_DSP_KNOB = 27532;
inline constexpr UINT IDC_ATTENUATOR = 27553;
inline constexpr UINT IDC_NOISE_BLANKER = 27555;
inline constexpr UINT IDC_AGC = 28003;
inline constexpr UINT IDC_DSP = 27607;
inline constexpr UINT IDC_NOTCH = 28041;
inline constexpr UINT IDC_TONE_SQUELCH = 27902;
inline constexpr UINT IDC_TONE_SPIN = 27903;
inline constexpr UINT IDC_DSP_LAMP = 27793;
inline constexpr UINT IDC_CENTER_LAMP = 27817;
inline constexpr UINT IDC_TONE_LAMP = 27818;
// 27556 is also IDC_WIZARD_SHOW_AT_STARTUP.
inline constexpr UINT IDC_ATTENUATOR_SWITCH = 27556;
inline constexpr UINT IDC_APF_KNOB = 27557;
inline constexpr UINT IDC_APF = 27588;
inline constexpr UINT IDC_AUX_SWITCH = 28006;
inline constexpr UINT IDC_NB_SWITCH = 28009;
// Decoded-kind lamps: tone, digital tone, LTR, Motorola types I and II, EDACS.
inline constexpr UINT IDC_KIND_PL = 27506;
inline constexpr UINT IDC_KIND_DPL = 27507;
inline constexpr UINT IDC_KIND_LTR = 27508;
inline constexpr UINT IDC_KIND_M1 = 27583;
inline constexpr UINT IDC_KIND_M2 = 27774;
inline constexpr UINT IDC_KIND_ED = 27509;
inline constexpr UINT IDC_TRUNK_LAMP = 27528;
inline constexpr UINT IDC_ID_HOLD_LAMP = 27529;

// Trunk-tracker panel controls.
inline constexpr UINT IDC_SIGNAL_BAR = 26025;
inline constexpr UINT IDC_TEXT_LINE_1 = 28451;
inline constexpr UINT IDC_TEXT_LINE_2 = 28452;
inline constexpr UINT IDC_TEXT_LINE_3 = 28453;
inline constexpr UINT IDC_STATUS_LINE = 28505;
inline constexpr UINT IDC_CHANNEL_TAG = 28460;
inline constexpr UINT IDC_KEY_SCAN = 28462;
inline constexpr UINT IDC_KEY_SEARCH = 28464;
inline constexpr UINT IDC_KEY_SERVICE = 28463;
inline constexpr UINT IDC_KEY_HOLD = 28465;
inline constexpr UINT IDC_KEY_RESUME = 28466;
inline constexpr UINT IDC_KEY_TRUNK = 28468;
inline constexpr UINT IDC_KEY_LIMIT = 28467;
// The lock-out key (27313) is outside the 28462 to 28469 run of the other keys.
inline constexpr UINT IDC_KEY_LOCK_OUT = 27313;
inline constexpr UINT IDC_KEY_WEATHER = 28469;
// An alias: the attenuator key is the receiver panel's attenuator control, 27553.
inline constexpr UINT IDC_KEY_ATTENUATOR = IDC_ATTENUATOR;
inline constexpr UINT IDC_KEY_11 = 28543;
inline constexpr UINT IDC_KEY_12 = 28544;
inline constexpr UINT IDC_KEY_MANUAL = 28542;
inline constexpr UINT IDC_KEY_DELAY = 28638;
inline constexpr UINT IDC_KEY_RESET = 27029;
// The key carries the radio menu's mini status command, 27169, so pressing it acts like that menu
// item.
inline constexpr UINT IDC_KEY_MINI_BAR = ID_RADIO_MINI_STATUS;
inline constexpr UINT IDC_KEY_SCAN_LIST = 27879;
// 27036 sits next to ID_RADIO_STOP (27037) and ID_RADIO_START (27038), though it is a separate
// value.
inline constexpr UINT IDC_KEY_RECORD = 27036;
inline constexpr UINT IDC_HOLD_STATE_LAMP = 28639;
inline constexpr UINT IDC_DIGITAL_LAMP = 28444;
inline constexpr UINT IDC_SEARCH_LAMP = 28446;
inline constexpr UINT IDC_PRIORITY_LAMP = 28447;
inline constexpr UINT IDC_ICALL_LAMP = 28448;
inline constexpr UINT IDC_ACTIVE_LAMP = 28454;
inline constexpr UINT IDC_EMERGENCY_LAMP = 28455;
inline constexpr UINT IDC_ID_MATRIX = 27729;
inline constexpr UINT IDC_BANK_MODE_COLUMN = 28461;
inline constexpr UINT IDC_TONE_CONTROL = 28471;
inline constexpr UINT IDC_PRIORITY_MODE = 28395;
inline constexpr UINT IDC_DATA_SKIP = 28473;
// An alias of the receiver panel's decoder display, 27488.
inline constexpr UINT IDC_ID_DISPLAY = IDC_DECODER_DISPLAY;
inline constexpr UINT IDC_BANK_STRIP = 28496;
inline constexpr UINT IDC_BANK_STRIP_2 = 28547;
inline constexpr UINT IDC_BANK_1 = 27667; // 27667 to 27686
// Bank n is 27666 + n for n from 1 to 20, so bank 20 is 27686.
inline constexpr UINT IDC_BANK_20 = 27686;
inline constexpr UINT IDC_DIGIT_0 = 28476; // 28476 to 28485
// Digit d is 28476 + d, so digit 9 is 28485 and the point follows at 28486.
inline constexpr UINT IDC_DIGIT_POINT = 28486;
// Trunk VFO n is 28487 + n for n from 1 to 5, ending at 28492; 28487 itself is not named.
inline constexpr UINT IDC_TRUNK_VFO_1 = 28488; // 28488 to 28492
// The service search: a prompt and nine service buttons.
inline constexpr UINT IDD_SERVICE_SEARCH = 28472;
inline constexpr UINT IDC_SERVICE_PROMPT = 100;
// Service n is 100 + n for n from 1 to 9, so the prompt's 100 is the value just before service 1.
inline constexpr UINT IDC_SERVICE_1 = 101; // 101 to 109
// The highway-patrol scanner's own controls.
inline constexpr UINT IDC_KEY_HOME_ROAM = 28636;
inline constexpr UINT IDC_KEY_MUTE = 28631;
inline constexpr UINT IDC_STATE_LIST = 28634;
inline constexpr UINT IDC_HIGHWAY_LAMP = 28629;
inline constexpr UINT IDC_PRIVATE_LAMP = 28628;
inline constexpr UINT IDC_MUTE_LAMP = 28632;
inline constexpr UINT IDC_PATROL_BANKS = 28633;
inline constexpr UINT IDC_ALERT_LAMP = 28630;

// Audio player form.
inline constexpr UINT IDC_AUDIO_STOP = 26006;
inline constexpr UINT IDC_AUDIO_PAUSE = 26005;
inline constexpr UINT IDC_AUDIO_PLAY = 26007;
inline constexpr UINT IDC_AUDIO_REWIND = 26018;
inline constexpr UINT IDC_AUDIO_FORWARD = 26001;
inline constexpr UINT IDC_AUDIO_BACK = 26003;
inline constexpr UINT IDC_AUDIO_END = 26002;
inline constexpr UINT IDC_AUDIO_MUTE = 26015;
inline constexpr UINT IDC_AUDIO_SKIP = 26013;
inline constexpr UINT IDC_AUDIO_CHAIN = 26016;
inline constexpr UINT IDC_AUDIO_FILE = 26009;
inline constexpr UINT IDC_AUDIO_AUTO_FILE = 26010;
inline constexpr UINT IDC_AUDIO_SETTINGS = 26046;
inline constexpr UINT IDC_AUDIO_SPEAKERS = 26047;
inline constexpr UINT IDC_AUDIO_FREQUENCY = 26020;
inline constexpr UINT IDC_AUDIO_ID = 26021;
inline constexpr UINT IDC_AUDIO_CLOCK = 26019;
inline constexpr UINT IDC_AUDIO_YEAR = 26029;
inline constexpr UINT IDC_AUDIO_MONTH = 26030;
inline constexpr UINT IDC_AUDIO_DAY = 26028;
inline constexpr UINT IDC_AUDIO_INDEX = 26026;
inline constexpr UINT IDC_AUDIO_POSITION = 26027;
inline constexpr UINT IDC_AUDIO_RADIO_NAME = 26036;
inline constexpr UINT IDC_AUDIO_FILE_NAME = 26014;
inline constexpr UINT IDC_AUDIO_FILE_TITLE = 27027;
inline constexpr UINT IDC_AUDIO_MESSAGE = 26017;
// 26011 is also IDC_HOLD_SWITCH.
inline constexpr UINT IDC_AUDIO_MODE = 26011;
inline constexpr UINT IDC_AUDIO_KIND_LAMP = 26022;
inline constexpr UINT IDC_AUDIO_STATE_LAMP = 26023;
inline constexpr UINT IDC_AUDIO_INDICATOR = 26024;
// The playback auto level (30071) and the recorder's auto level (30064) are separate ids.
inline constexpr UINT IDC_PLAYBACK_AUTO_LEVEL = 30071;
inline constexpr UINT IDC_CATALOG_SORT = 28622;
inline constexpr UINT IDC_CATALOG_SCOPE = 28623;
inline constexpr UINT IDC_CATALOG_FROM = 28624;
inline constexpr UINT IDC_CATALOG_TO = 28625;
inline constexpr UINT IDC_CATALOG_GROUP_HEADERS = 28532;
inline constexpr UINT IDC_CATALOG_SEARCH = 28094;
inline constexpr UINT IDC_PLAYER_SPEAKER = 28549;

// Tools customize page.
inline constexpr UINT IDC_TOOLS_LIST = 29382;
// The buttons of the user tools on the command bars.
inline constexpr UINT ID_TOOLS_USER_TOOL = 29375;
// Each field is its label + 3: command 29378 goes with 29381, arguments 29377 with 29380, and
// directory 29376 with 29379.
inline constexpr UINT IDC_TOOLS_COMMAND_LABEL = 29378;
inline constexpr UINT IDC_TOOLS_ARGUMENTS_LABEL = 29377;
inline constexpr UINT IDC_TOOLS_DIRECTORY_LABEL = 29376;
inline constexpr UINT IDC_TOOLS_COMMAND = 29381;
inline constexpr UINT IDC_TOOLS_ARGUMENTS = 29380;
inline constexpr UINT IDC_TOOLS_DIRECTORY = 29379;

// The combo boxes of the receiver panel with five lists.
inline constexpr UINT IDC_DEEMPHASIS = 28288;
inline constexpr UINT IDC_HIGH_PASS = 27913;
inline constexpr UINT IDC_LOW_PASS = 27910;
inline constexpr UINT IDC_AGC_SPEED = 27594;
inline constexpr UINT IDC_CW_PITCH = 29001;

// ---- The setup wizard's pages (28551 + page number), their controls and tool-bar icons.
inline constexpr UINT IDD_WIZARD_PAGE_0 = 28551;
// Page n is 28551 + n for n from 0 to 11, so the last page is 28562.
inline constexpr UINT IDD_WIZARD_PAGE_COUNT = 12;
inline constexpr UINT IDC_WIZARD_TITLE = 27922;
inline constexpr UINT IDC_WIZARD_SUBTITLE = 27044;
inline constexpr UINT IDC_WIZARD_BODY = 27590;
inline constexpr UINT IDC_WIZARD_SHOW_AT_STARTUP = 27556;
// Choice k is 27628 + k for k from 1 to 5, ending at 27633. 27629 and 27630 are also the slave rig
// B and A names.
inline constexpr UINT IDC_WIZARD_CHOICE_1 = 27629;
inline constexpr UINT IDC_WIZARD_CHOICE_COUNT = 5;
inline constexpr UINT IDC_WIZARD_FILE_NAME = 27604;
inline constexpr UINT IDC_WIZARD_BROWSE = 27882;
inline constexpr UINT IDC_WIZARD_STEP_LABEL = 27925;
inline constexpr UINT IDC_WIZARD_START = 27937;
inline constexpr UINT IDC_WIZARD_END = 27938;
inline constexpr UINT IDC_WIZARD_STEP = 27944;
// 27000 is also IDR_MAINFRAME's value.
inline constexpr UINT IDC_WIZARD_ICON = 27000;
inline constexpr UINT IDC_WIZARD_TEXT = 27898;
inline constexpr UINT IDC_WIZARD_TOOL_BAR_LINE = 27899;
inline constexpr UINT IDC_WIZARD_FINISH_LINE = 27900;
// 27318 is the value of radio 4's icon in the IDI_RADIO_1 run.
inline constexpr UINT IDI_START_SCANNING = 27318;
inline constexpr UINT IDI_NEW_GROUP = 28572;

// ---- The Multi-Radio tab's form (the priority mode switch is IDC_PRIORITY_MODE).
inline constexpr UINT IDD_SEARCH_SLAVE_VIEW = 28394;
// The squelch knob uses the receiver panel's IDC_SQUELCH_KNOB value, and the caption uses
// IDC_WIZARD_STEP_LABEL's 27925.
inline constexpr UINT IDC_SLAVE_SQUELCH_KNOB = 27541;
inline constexpr UINT IDC_SLAVE_SQUELCH_CAPTION = 27925;
inline constexpr UINT IDC_SLAVE_RIG_B_NAME = 27629;
inline constexpr UINT IDC_SLAVE_RIG_A_NAME = 27630;
inline constexpr UINT IDC_PREEMPT_LEVEL = 27939;
inline constexpr UINT IDC_PREEMPT_DISPLAY = 27967;
// 27767 is also IDI_KEY_SCAN_LIST's value.
inline constexpr UINT IDC_SLAVE_QUEUE = 27767;

// ---- Strings and images of the resource library.
inline constexpr UINT IDS_RESET_HIT_HISTORY = 27156;
// New file, print, preview and clear are consecutive, 28861 to 28864.
inline constexpr UINT IDS_NEW_FILE = 28861;
inline constexpr UINT IDS_PRINT = 28862;
inline constexpr UINT IDS_PREVIEW = 28863;
inline constexpr UINT IDS_CLEAR = 28864;
inline constexpr UINT IDB_IMAGES_10 = 28509;
inline constexpr UINT IDB_IMAGES_17 = 28595;

// ---- The instrument racks: the tone panels and the mini status window's panels.
inline constexpr UINT IDD_CHANNEL_RACK = 27386;
inline constexpr UINT IDD_TONE_DECODER_RACK = 27252;
inline constexpr UINT IDD_MINI_STATUS_HF = 27276;
inline constexpr UINT IDD_MINI_STATUS = 27366;
inline constexpr UINT IDD_MINI_STATUS_TRUNK = 27379;
inline constexpr UINT IDD_MINI_STATUS_TRUNK_2 = 28548;
// Lock out ID, hold ID and store ID are consecutive (27031 to 27033); the ID setting is 27039.
inline constexpr UINT ID_RADIO_LOCK_OUT_ID = 27031;
inline constexpr UINT ID_RADIO_STORE_ID = 27033;
inline constexpr UINT ID_RADIO_HOLD_ID = 27032;
inline constexpr UINT ID_RADIO_ID_SETTING = 27039;
inline constexpr UINT IDC_RECORDING_LAMP = 27530;
inline constexpr UINT IDC_TUNING_STRIP = 27802;
// 27819 is shared with IDC_AUDIO_ID_TEXT on the recorder tab.
inline constexpr UINT IDC_MINI_ID_DISPLAY = 27819;
// The start, stop, lock-out, temporary lock-out, hold-ID and lock-out-ID buttons' pictures, three
// each (at rest, held down, focused): 27367 to 27385.
inline constexpr UINT IDB_MINI_START = 27367;
// The pictures run from 27367 to 27385 inclusive, nineteen values.
inline constexpr UINT IDB_MINI_LAST = 27385;
// The recordings catalog's row images: further cells of the radio selection's strip.
inline constexpr UINT IDB_MANIFEST_ROWS = IDB_RADIO_SELECT;
// These are plain ints, not resource ids: a count and cell indexes into the IDB_MANIFEST_ROWS
// strip.
inline constexpr int IDB_MANIFEST_ROW_COUNT = 50;
inline constexpr int IDB_MANIFEST_MARKED = 27;
// With 50 cells the indexes run from 0 to 49, so the play picture is the strip's last cell and the
// marked picture is cell 27.
inline constexpr int IDB_MANIFEST_PLAY = 49;
// The two mini status mute icons are consecutive, 29803 and 29804.
inline constexpr UINT IDI_MINI_MUTE = 29803;
inline constexpr UINT IDI_MINI_MUTE_PEERS = 29804;
