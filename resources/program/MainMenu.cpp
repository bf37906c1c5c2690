// The main menu.
#include "platform/win/menu/Menus.h"
#include "resources/ResourceIds.h"
#include "resources/program/ProgramParts.h"

#include <string>

namespace hb::resources {

namespace {

using Item = hb::afx::MenuItemResource;

// Separator line shared by the menus below. The designator sets only the MF_SEPARATOR flag, so the
// item has no text, no command id and no children. Each use copies it into its list, which lets
// one constant serve every separator.
const Item kSeparator{.flags = MF_SEPARATOR};

// Makes a submenu entry that sets only the text and the child items; every other member keeps its
// default, so a popup carries no command id. Both arguments are taken by value and moved in, so a
// temporary list from the caller is not copied again. The designators must follow member order, so
// text comes before items in the struct.
Item Popup(std::string text, std::vector<Item> items) {
    return {.text = std::move(text), .items = std::move(items)};
}

// The text colours of the selected rows, from Black on.
Item ColorMenu() {
    // The eight names follow the order of their command ids. Index 0 gives "Black" the id
    // ID_GRID_COLOR_BLACK, index 1 gives "Red" ID_GRID_COLOR_BLACK + 1, and so on up to "Orange"
    // at ID_GRID_COLOR_BLACK + 7. Reordering or inserting a name moves every later name onto a
    // different command.
    const char* const colors[] = {"Black", "Red",    "Green",   "Blue",
                                  "Cyan",  "Yellow", "Magenta", "Orange"};
    std::vector<Item> items;
    // std::size gives the array's element count at compile time, so a ninth name would get
    // ID_GRID_COLOR_BLACK + 8 with no other change here. Each plain item is written {id, text},
    // which fills the first two members in that order.
    for (UINT index = 0; index < std::size(colors); ++index) {
        items.push_back({ID_GRID_COLOR_BLACK + index, colors[index]});
    }
    // The & marks the next letter as the entry's access key and underlines it in the menu, so
    // "c&olor" makes O the key.
    return Popup("Change c&olor", std::move(items));
}

// The File menu nests up to three levels below itself: File, then Open, then a file family, then
// the file kinds. Text after a tab, as in "\tCtrl+O", is shown right-aligned as a shortcut label
// only, and the menu item itself does not bind the key.
Item FileMenu() {
    return Popup(
        "&File",
        {Popup("New...", {{ID_FILE_NEW_GROUP, "&Group"}, {ID_FILE_NEW_RANGE, "Search &Range"}}),
         Popup("Ope&n",
               {Popup("&Scanning Files",
                      {{ID_FILE_OPEN_GROUP, "&Group Files"},
                       {ID_FILE_OPEN_SCAN_LIST, "&Scan List Files"},
                       {ID_FILE_OPEN_RANGE, "Search &Range Files"},
                       {ID_FILE_OPEN_MONITORING_ASSISTANT, "&Monitoring Assistant Files"}}),
                Popup("Spectrum &Analysis Files",
                      {{ID_FILE_OPEN_SPECTRUM_ANALYZER, "&Spectrum Analyzer Files"},
                       {ID_FILE_OPEN_BAND_SCOPE, "&Band Scope Filess"}}),
                Popup("&Traffic Analyzer Files",
                      {{ID_FILE_OPEN_TRAFFIC_ANALYZER, "&Traffic Analyzer Files"},
                       {ID_FILE_OPEN_SIGNAL_DATA_RECORDER, "&Signal Data Recorder Files"},
                       {ID_FILE_OPEN_INTERFERENCE_CORRELATOR, "&Interferance Correlator Files"},
                       {ID_FILE_OPEN_BAND_OCCUPANCY_SCOPE, "&Band Occupancy Scope Files"}}),
                Popup("&Database Files", {{ID_FILE_OPEN_DBASE, "&DBase Files"},
                                          {ID_FILE_OPEN_ACCESS, "&Access Files"},
                                          {ID_FILE_OPEN_PARADOX, "&Paradox Files"}}),
                Popup("S&preadsheet Files", {{ID_FILE_OPEN_EXCEL, "&Excel Files"},
                                             {ID_FILE_OPEN_LOTUS, "&Lotus 123 Files"}})}),
         {ID_FILE_OPEN, "&Open Any File...\tCtrl+O"},
         kSeparator,
         {ID_FILE_SAVE, "&Save\tCtrl+S"},
         {ID_FILE_PRINT, "&Print...\tCtrl+P"},
         kSeparator,
         {ID_APP_EXIT, "E&xit"}});
}

// Two separators split the tools into three groups: the radio and analysis tools, then the player,
// managers and grabber, and then the wizard alone.
Item ToolsMenu() {
    return Popup("&Tools", {{ID_TOOLS_RADIO_CONTROL, "&Radio Control"},
                            {ID_TOOLS_SPECTRUM_ANALYZER, "&Spectrum Analyzer"},
                            {ID_TOOLS_BAND_SCOPE, "&Band Scope"},
                            kSeparator,
                            {ID_TOOLS_AUDIO_PLAYER, "Audio &Player"},
                            {ID_TOOLS_PROGRAMMING_MANAGER, "Radio Programming &Manager"},
                            {ID_TOOLS_SCANNER_MANAGER, "&PRO-96 V Scanner Manager"},
                            {ID_TOOLS_WEB_GRABBER, "&Web Grabber"},
                            kSeparator,
                            {ID_TOOLS_WIZARD, "Halbridge Pro &Wizard"}});
}

// The Ctrl+T, Ctrl+Alt+D and Ctrl+D labels here are display text after a tab. The four visual
// styles each have their own id and are listed by name, so their ids are not assumed to be
// consecutive.
Item ViewMenu() {
    return Popup("&View", {{ID_VIEW_SIMPLE_MODE, "&Simple Mode"},
                           {ID_VIEW_COMPACT, "&Compact View"},
                           {ID_VIEW_SHOW_MODE, "S&how Mode\tCtrl+T"},
                           {ID_VIEW_ENGINE_TRACE, "&Engine Trace\tCtrl+Alt+D"},
                           {ID_VIEW_DIAGNOSTICS, "&Diagnostics\tCtrl+D"},
                           {ID_VIEW_CLOSE_VOLUME_PANE, "Close &Volume Pane"},
                           Popup("Visual St&yle", {{ID_VIEW_STYLE_1, "Style &1"},
                                                   {ID_VIEW_STYLE_2, "Style &2"},
                                                   {ID_VIEW_STYLE_3, "Style &3"},
                                                   {ID_VIEW_STYLE_4, "Style &4"}})});
}

// The colour list starts with the reset item and a separator, then adds one entry for each id from
// ID_COLOR_FIRST to ID_COLOR_LAST inclusive. If ID_COLOR_LAST were ID_COLOR_FIRST + 2, the entries
// would read "Color 0", "Color 1" and "Color 2"; if it were below ID_COLOR_FIRST, the loop would
// add none.
Item SettingsMenu() {
    std::vector<Item> colors{{ID_COLOR_RESET, "&Reset Color Values"}, kSeparator};
    for (UINT id = ID_COLOR_FIRST; id <= ID_COLOR_LAST; ++id) {
        // id - ID_COLOR_FIRST cannot wrap below zero, because the loop keeps id at or above
        // ID_COLOR_FIRST, so the names count from 0.
        colors.push_back({id, "Color " + std::to_string(id - ID_COLOR_FIRST)});
    }
    // colors is moved into its popup, so it must not be used after this point.
    return Popup("&Settings",
                 {{ID_SETTINGS_CONFIGURATION, "&Halbridge Pro Configuration"},
                  {ID_SETTINGS_RADIO_FILES_DIRECTORY, "&Shared radio files directory"},
                  kSeparator,
                  {ID_SETTINGS_WINDOWS_VOLUME, "Windows Volume Control"},
                  {ID_SETTINGS_WINDOWS_RECORDING, "Windows Recording Control"},
                  {ID_SETTINGS_AUDIO_LOGGER, "Digital &Audio Logger"},
                  kSeparator,
                  Popup("&Color values", std::move(colors)),
                  Popup("&Font selection", {{ID_FONT_DEFAULT, "&Default font"},
                                            {ID_FONT_GRID, "&Grid font"},
                                            {ID_FONT_HISTORY, "&History font"},
                                            {ID_FONT_TACTICAL, "&Tactical font"}}),
                  {ID_SETTINGS_TRUNK_ID_FORMAT, "&Trunking ID code format"},
                  Popup("Tool &Bar", {{ID_TOOLBAR_HIDE_CONFIGURATION, "Hide &Configuration"},
                                      {ID_TOOLBAR_HIDE_ADVANCED_TOOLS, "Hide &Advanced Tools"},
                                      {ID_TOOLBAR_LOCK, "&Lock Tool Bars"}})});
}

} // namespace

// Builds the main frame's menu bar under IDR_MAINFRAME, listing six top-level popups as File,
// Tools, View, Settings, Window and Help. Each helper returns a fresh Item on every call.
hb::afx::MenuResource MainMenu() {
    return {IDR_MAINFRAME,
            {FileMenu(), ToolsMenu(), ViewMenu(), SettingsMenu(),
             Popup("&Window", {{ID_WINDOW_CASCADE, "&Cascade"},
                               {ID_WINDOW_TILE_HORZ, "Tile &Horizontally"},
                               {ID_WINDOW_TILE_VERT, "Tile &Vertically"},
                               {ID_WINDOW_TABBED, "Ta&bbed"}}),
             Popup("&Help", {{ID_HELP_USER_MANUAL, "&User Manual\tF1"}})}};
}

// Builds the other menu resources: the radio window's bar under IDR_RADIO, the context popups
// under IDR_CONTEXT_MENUS and the grid popup under IDR_GRID_MENU. Some command ids recur across
// them, such as ID_GRID_INSERT_ROW_AFTER in both Scan List and Grid, and ID_RADIO_GLOBAL_SETTINGS
// in both Radio and Grid, so those choices report the same command wherever they are picked. The
// Open Scan List item uses IDC_KEY_SCAN_LIST, the same id as that panel key.
std::vector<hb::afx::MenuResource> WindowMenus() {
    // Each braced entry pairs a menu resource id with its list of top-level popups.
    return {
        {IDR_RADIO,
         {Popup("&Radio", {{ID_RADIO_START, "&Start"},
                           {ID_RADIO_STOP, "S&top"},
                           {ID_RADIO_LOCK_OUT, "   Locked out"},
                           {ID_RADIO_TEMP_LOCK_OUT, "   Temp lock out"},
                           kSeparator,
                           {ID_RADIO_STORE_VFO, "Store VFO into Its &Channel"},
                           {ID_RADIO_STORE_VFO_NEW, "Store VFO as a &New Channel"},
                           {ID_RADIO_STORE_VFO_START, "Store VFO and Resu&me"},
                           kSeparator,
                           {IDC_KEY_SCAN_LIST, "Open Scan &List..."},
                           {ID_RADIO_RESET_SCAN_LIST, "R&eset Scan List"},
                           {ID_RADIO_UPLOAD_SCAN_LIST, "&Upload Scan List from Radio"},
                           {ID_RADIO_GLOBAL_SETTINGS, "&Radio Global Settings"},
                           kSeparator,
                           {ID_RADIO_CLEAR_HISTORY, "Clear &History"},
                           // The type the window takes when it is next opened.
                           Popup("View T&ype", {{ID_RADIO_VIEW_TYPE_BROWSE, "&Browse View"},
                                                {ID_RADIO_VIEW_TYPE_SEARCH, "&Easy Search View"},
                                                {ID_RADIO_VIEW_TYPE_SCAN, "&Scanning View"}}),
                           {ID_RADIO_SCAN_BAR_LOCK, "Loc&k Radio Controls Bar"}}),
          // Joins the main menu's "View" while a radio window is active.
          Popup("&View", {{ID_RADIO_MINI_STATUS, "&Mini Status DIsplay"}})}},
        {IDR_CONTEXT_MENUS,
         {Popup("Scan List", {{ID_GRID_INSERT_ROW_BEFORE, "Insert new row &before"},
                              {ID_GRID_INSERT_ROW_AFTER, "Insert new row &after"}}),
          Popup("Range", {{ID_RANGE_LOCK_OUT_MAP, "Lock Out &Map"}})}},
        {IDR_GRID_MENU,
         {Popup("Grid", {{ID_EDIT_COPY, "&Copy selection\t^C"},
                         {ID_EDIT_CUT, "Cu&t selection\t^X"},
                         {ID_EDIT_PASTE, "&Paste selection\t^V"},
                         {ID_GRID_CLEAR_SELECTION, "C&lear selection"},
                         {ID_GRID_CLEAR_ALL, "C&lear all"},
                         kSeparator,
                         {ID_GRID_SELECT_ALL, "Select &all"},
                         {ID_GRID_DESELECT_ALL, "&Deselect all"},
                         {ID_GRID_FIND, "&Find"},
                         {ID_GRID_REPLACE, "&Replace"},
                         kSeparator,
                         {ID_GRID_INSERT_ROW_AFTER, "Insert new row &after"},
                         {ID_GRID_INSERT_ROW_BEFORE, "Insert new row &before"},
                         {ID_GRID_CLONE_ROWS, "Clone rows"},
                         ColorMenu(),
                         kSeparator,
                         {ID_GRID_REMOVE_EMPTY_ROWS, "Remove all &empty rows"},
                         {ID_GRID_REMOVE_SELECTED_ROWS, "Remove all &selected rows"},
                         kSeparator,
                         {ID_FILE_PRINT, "&Print"},
                         {ID_FILE_PRINT_PREVIEW, "Print pre&view"},
                         kSeparator,
                         {ID_GROUP_CHANGE_RADIO_TYPE, "&Change radio type"},
                         {ID_RADIO_GLOBAL_SETTINGS, "&Radio Global Settings"}})}},
    };
}

} // namespace hb::resources
