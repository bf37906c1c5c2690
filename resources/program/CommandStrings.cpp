// The prompts and tooltips of the commands: "prompt\ntooltip". The status bar shows the prompt
// while the pointer is over the command's menu item or button; a tool-bar button shows the tooltip.
#include "platform/afx/res/AfxIds.h"
#include "resources/ResourceIds.h"
#include "resources/program/ProgramParts.h"

namespace hb::resources {

// Builds the command string table anew on each call and returns it by value; each entry pairs a
// resource id with one text, and no id appears twice in the list. The first four entries have no
// newline, so each whole text is a single part: AFX_IDS_IDLEMESSAGE is the message MFC puts in the
// status bar when no prompt applies, and the indicator texts are what the CAP, NUM and SCRL panes
// show.
std::vector<hb::afx::StringResource> CommandStrings() {
    // Texts split over two lines are adjacent literals that the compiler joins into one string, so
    // the newline stays inside it: "Examine signal strength across a frequency range\n" "Spectrum
    // Analyzer" gives the prompt "Examine signal strength across a frequency range" and the
    // tooltip "Spectrum Analyzer". Only the newline divides the two parts, and a semicolon does
    // not, so the reset scan list entry keeps "Empty the scan list; in the browse view, choose
    // another group" whole as its prompt. A new command that needs both parts gets its id once
    // here, with the newline between them.
    return {
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        // The status bar's key panes are as wide as these.
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_FILE_NEW_GROUP, "Create a new group file\nNew Group"},
        {ID_FILE_NEW_RANGE, "Create a new search range file\nNew Search Range"},
        {ID_FILE_OPEN, "Open an existing file\nOpen"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Show how the active document will print\nPrint Preview"},
        {ID_APP_EXIT, "Quit the application\nExit"},
        {ID_EDIT_COPY, "Copy the selection to the clipboard\nCopy"},
        {ID_EDIT_CUT, "Cut the selection to the clipboard\nCut"},
        {ID_EDIT_PASTE, "Insert the clipboard's contents\nPaste"},
        {ID_TOOLS_RADIO_CONTROL, "Open a radio window to control a radio\nRadio Control"},
        {ID_TOOLS_SPECTRUM_ANALYZER, "Examine signal strength across a frequency range\n"
                                     "Spectrum Analyzer"},
        {ID_TOOLS_BAND_SCOPE, "Search a frequency band for activity\nBand Scope"},
        {ID_TOOLS_WEB_GRABBER, "Take frequencies and talk groups from web pages\nWeb Grabber"},
        {ID_TOOLS_WIZARD, "Let the wizard guide you through a task\nWizard"},
        {ID_VIEW_SIMPLE_MODE, "Show the radio windows in their simple form\nSimple Mode"},
        {ID_VIEW_COMPACT, "Show the radio windows in their compact form\nCompact View"},
        {ID_VIEW_SHOW_MODE, "Show the mode of each channel\nShow Mode"},
        {ID_VIEW_ENGINE_TRACE, "Show the engine's trace\nEngine Trace"},
        {ID_VIEW_DIAGNOSTICS, "Show the engine's diagnostics\nDiagnostics"},
        {ID_VIEW_CLOSE_VOLUME_PANE, "Close the volume pane\nClose Volume Pane"},
        {ID_SETTINGS_CONFIGURATION, "Change the configuration of radios, ports and features\n"
                                    "Configuration"},
        {ID_SETTINGS_RADIO_FILES_DIRECTORY,
         "Choose the folder of radio files shared between users\nShared Radio Files"},
        {ID_SETTINGS_WINDOWS_VOLUME, "Open the system's volume control\nVolume"},
        {ID_SETTINGS_WINDOWS_RECORDING, "Open the system's recording control\nRecording Volume"},
        {ID_SETTINGS_AUDIO_LOGGER, "Change the settings of the digital audio logger\n"
                                   "Audio Logger"},
        {ID_SETTINGS_TRUNK_ID_FORMAT, "Choose how trunking ID codes are shown\nTrunking ID Format"},
        {ID_COLOR_RESET, "Go back to the standard colours\nReset Colors"},
        {ID_FONT_DEFAULT, "Choose the default font\nDefault Font"},
        {ID_FONT_GRID, "Choose the font of the grids\nGrid Font"},
        {ID_FONT_HISTORY, "Choose the font of the history windows\nHistory Font"},
        {ID_FONT_TACTICAL, "Choose the tactical font\nTactical Font"},
        {ID_TOOLBAR_HIDE_CONFIGURATION, "Hide the configuration buttons of the tool bar\n"
                                        "Hide Configuration"},
        {ID_TOOLBAR_HIDE_ADVANCED_TOOLS, "Hide the advanced tools of the tool bar\n"
                                         "Hide Advanced Tools"},
        {ID_TOOLBAR_LOCK, "Keep the tool bars where they are\nLock Tool Bars"},
        {ID_WINDOW_CASCADE, "Arrange the windows so that they overlap\nCascade"},
        {ID_WINDOW_TILE_HORZ, "Arrange the windows one above the other\nTile Horizontally"},
        {ID_WINDOW_TILE_VERT, "Arrange the windows side by side\nTile Vertically"},
        {ID_WINDOW_TABBED, "Show the windows as tabs\nTabbed"},
        {ID_RADIO_STORE_VFO, "Store the active VFO into the channel it was tuned from\n"
                             "Store VFO"},
        {ID_RADIO_STORE_VFO_NEW, "Store the active VFO as a new channel of the scan list\n"
                                 "Store VFO as New"},
        {ID_RADIO_STORE_VFO_START, "Store the active VFO into its channel and scan again\n"
                                   "Store VFO and Resume"},
        {ID_RADIO_RESET_SCAN_LIST,
         "Empty the scan list; in the browse view, choose another group\nReset Scan List"},
        {ID_RADIO_CLEAR_HISTORY, "Empty the radio's history\nClear History"},
        {ID_RADIO_VIEW_TYPE_BROWSE, "Open this radio in the browse view from next time\n"
                                    "Browse View"},
        {ID_RADIO_VIEW_TYPE_SEARCH, "Open this radio in the easy search view from next time\n"
                                    "Easy Search View"},
        {ID_RADIO_VIEW_TYPE_SCAN, "Open this radio in the scanning view from next time\n"
                                  "Scanning View"},
        {ID_RADIO_SCAN_BAR_LOCK, "Keep the radio's controls bar as it is\nLock Radio Controls"},
        {ID_MASTER_MUTE, "Mute or unmute all audio\nMaster Mute"},
        {ID_BEEP, "Sound a beep\nBeep"},
    };
}

} // namespace hb::resources
