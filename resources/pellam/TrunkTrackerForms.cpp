// The trunk-tracking scanner panels: the base panel and its four model variants.
#include "platform/instruments/Dispids.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/core/Window.h"
#include "resources/ResourceIds.h"
#include "resources/pellam/PellamForms.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace hb::resources {

namespace {

// Pairs a control id with its caption. Scanner keys and lamps both use this type.
struct Key {
    UINT id;
    const char* text;
};

// Holds the default panel, which is 616 by 200, with ten banks, VFO buttons, a signal bar and the
// show-in-scan-list button. Models built with designated initialisers keep these defaults for
// every field they do not name.
struct TrunkModel {
    UINT id = 0;
    int cx = 616;
    int cy = 200;
    const char* modelName = "";
    // KeyColumn lays these keys out two per row in reading order, so list position decides where
    // each key appears.
    std::vector<Key> keys{};
    // Kind lamps first, then state lamps and the model's own.
    std::vector<Key> lamps{};
    // AddBankColumn shows the first ten banks on one strip and any others on a second strip. The
    // bank buttons wrap at ten per row.
    int banks = 10;
    bool vfoButtons = true;
    bool signalBar = true;
    bool showInScanList = true;
    // The first switch slot holds the tone control, or the model's own switch.
    DialogControl firstSwitch{};
    std::string firstSwitchCaption{};
    // PriorityModes cuts {"Off", "On", "Plus"} down to this many positions: 3 keeps all three
    // labels and 2 drops "Plus".
    int priorityPositions = 2;
    // The model's own controls.
    Controls extras{};
};

// The keys group box ends at x 292 + 152 = 444, so the bank column starts two units after it.
constexpr int kColumnD = 446;
// Two columns of keys wide enough for a 32 by 32 icon with its caption beside it.
constexpr int kKeyWidth = 71;
// With eight rows of 18 units, kKeysBottom is 4 + 8 * 18 = 148. Sixteen keys exactly fill the two
// columns.
constexpr int kKeyRows = 8;
constexpr int kKeysBottom = 4 + kKeyRows * 18;
// The ID groups and the mode column: a row for each of the radio's banks, at most ten, each
// tall enough to hold a caption.
constexpr int kMatrixRowHeight = 8;
// The ID matrix always has ten columns, and only min(banks, 10) rows.
constexpr int kMatrixRows = 10;
// The memory controls sit below the bank buttons, never higher than this.
constexpr int kMemoryTop = 166;
// kSwitchesTop works out to 148 + 20 = 168. This leaves room for the 12-unit "@" button placed at
// kKeysBottom.
constexpr int kSwitchesTop = kKeysBottom + 20;

// Keys shared across the models, which pick and order them. kKey11 and kKey12 have empty captions.
const Key kScan{IDC_KEY_SCAN, "Scan"}, kSearch{IDC_KEY_SEARCH, "Search"},
    kService{IDC_KEY_SERVICE, "Service"}, kHold{IDC_KEY_HOLD, "Hold"},
    kResume{IDC_KEY_RESUME, "RSM"}, kTrunk{IDC_KEY_TRUNK, "Trunk"}, kLimit{IDC_KEY_LIMIT, "Limit"},
    kLockOut{IDC_KEY_LOCK_OUT, "L/O"}, kWeather{IDC_KEY_WEATHER, "Weather"},
    kAtt{IDC_KEY_ATTENUATOR, "Att"}, kKey11{IDC_KEY_11, ""}, kKey12{IDC_KEY_12, ""},
    kManual{IDC_KEY_MANUAL, "MAN"}, kDelay{IDC_KEY_DELAY, "Delay"}, kReset{IDC_KEY_RESET, "Reset"},
    kMiniBar{IDC_KEY_MINI_BAR, "Mini Bar"}, kScanList{IDC_KEY_SCAN_LIST, "Scan List"},
    kRecord{IDC_KEY_RECORD, "Record"}, kHomeRoam{IDC_KEY_HOME_ROAM, "H/R"},
    kMute{IDC_KEY_MUTE, "Mute"};

// kEd and kEdacs share IDC_KIND_ED and differ only in caption, so a model lists one or the other.
const Key kPl{IDC_KIND_PL, "PL"}, kDpl{IDC_KIND_DPL, "DPL"}, kLtr{IDC_KIND_LTR, "LTR"},
    kM1{IDC_KIND_M1, "M1"}, kM2{IDC_KIND_M2, "M2"}, kEd{IDC_KIND_ED, "ED"},
    kEdacs{IDC_KIND_ED, "EDACS"};
const Key kHoldLamp{IDC_HOLD_STATE_LAMP, "Hold"}, kTrunkLamp{IDC_TRUNK_LAMP, "Trunk"},
    kIdHold{IDC_ID_HOLD_LAMP, "ID Hold"}, kDigital{IDC_DIGITAL_LAMP, "Digital"},
    kSearchLamp{IDC_SEARCH_LAMP, "Search"}, kPriority{IDC_PRIORITY_LAMP, "Priority"},
    kICall{IDC_ICALL_LAMP, "I-Call"}, kActive{IDC_ACTIVE_LAMP, "Active"},
    kEmergency{IDC_EMERGENCY_LAMP, "EMERG"};

// A bank the radio has switched off shows no lamp at all: its cell is as black as the strip,
// where an enabled bank is lit in one of the two bank-strip colours.
constexpr std::int64_t kBankOffColor = 0x000000;

// A cell a bank, `banks` of them.
DialogControl BankStrip(UINT id, Box box, int banks) {
    // Builds one cell per bank for the strip.
    DialogControl strip = LedMatrix(id, box, 1, banks);
    // Appends the inactive colour to the matrix's properties, so a switched-off bank draws in
    // kBankOffColor.
    strip.properties.push_back(
        {hb::instruments::ledMatrix::kIndicatorInactiveColor, hb::afx::Value(kBankOffColor)});
    return strip;
}

// Only the Trunk, Delay and Record keys become toggle buttons; KeyColumn makes every other key an
// icon button.
bool IsCheckable(UINT id) {
    return id == IDC_KEY_TRUNK || id == IDC_KEY_DELAY || id == IDC_KEY_RECORD;
}

// The name lines, the ID display, VFO buttons, step and the state lamps.
Controls DisplayColumn(const TrunkModel& m) {
    // The whole display column lies between x 4 and 170, to the left of the keypad group box,
    // which starts at 172.
    Controls c{FrequencyDisplay(IDC_FREQUENCY_DISPLAY, {4, 4, 120, 24}, 9, 4),
               Label(IDC_CHANNEL_TAG, "", {126, 4, 44, 11}),
               Label(IDC_RADIO_NAME, m.modelName, {126, 17, 44, 11}),
               FrequencyDisplay(IDC_ID_DISPLAY, {4, 30, 166, 20}, 9, 0)};
    // Three blank lines at y 52, 63 and 74, with the status line following at 85. Their ids are
    // consecutive from IDC_TEXT_LINE_1.
    for (UINT n = 0; n < 3; ++n) {
        c.push_back(Label(IDC_TEXT_LINE_1 + n, "", {4, 52 + static_cast<int>(n) * 11, 166, 10}));
    }
    c.push_back(Label(IDC_STATUS_LINE, "", {4, 85, 166, 10}));
    // When the model has no signal bar, y 97 is left empty; there is no shift upward.
    if (m.signalBar) {
        c.push_back(LevelBar(IDC_SIGNAL_BAR, {4, 97, 166, 8}, 255, 20));
    }
    if (m.vfoButtons) {
        // Five toggles named V1 to V5, stepping 34 units, so n = 4 sits at x 140. Their ids are
        // consecutive from IDC_TRUNK_VFO_1. For BCT8, this row is taken by the state list from
        // `extras` instead.
        for (UINT n = 0; n < 5; ++n) {
            c.push_back(ToggleButton(IDC_TRUNK_VFO_1 + n, "V" + std::to_string(n + 1),
                                     {4 + static_cast<int>(n) * 34, 108, 32, 12}));
        }
    }
    // The step row at y 123: a down lamp, an entry field, an up lamp, and a horizontal spin
    // button.
    Append(c,
           {Lamp(IDC_STEP_DOWN, "<", {4, 123, 14, 10}), EditBox(IDC_STEP_ENTRY, {20, 123, 40, 10}),
            Lamp(IDC_STEP_UP, ">", {62, 123, 14, 10}),
            SpinButton(IDC_STEP_SPIN, {78, 123, 24, 10}, UDS_HORZ)});
    // Five state lamps, 33 units apart; i = 4 sits at x 136 and ends at 167.
    const Key states[] = {{IDC_LIVE_LED, "Live"},
                          {IDC_HOLD_LED, "Replay"},
                          {IDC_SCANNING_LAMP, "Scan"},
                          {IDC_STOPPED_LAMP, "Delay"},
                          {IDC_SIGNAL_LAMP, "Sig"}};
    for (int i = 0; i < 5; ++i) {
        c.push_back(Lamp(states[i].id, states[i].text, {4 + i * 33, 136, 31, 9}));
    }
    // This bottom row at y 148 is shared with the Hit and REMOTE lamps that Furnishings places at
    // x 88 and 130.
    Append(c, {Lamp(IDC_LIVE_PLAY_LAMP, "LIVE", {4, 148, 40, 9}),
               Lamp(IDC_RECORDER_STATUS, "OFF", {46, 148, 40, 9})});
    return c;
}

// The keypad with its entry field, the tuning knob, volume, squelch and hold.
Controls KeypadColumn() {
    // The keypad entry field tops a column that stays inside the Keypad group box, which spans x
    // 172 to 292.
    Controls c{EditBox(IDC_KEYPAD_ENTRY, {176, 4, 112, 12})};
    // Digits are computed as IDC_DIGIT_0 + n, so the ten digit ids must be consecutive. The order
    // gives rows 1-2-3, 4-5-6, 7-8-9 and then ". 0 E".
    const Key pad[] = {{IDC_DIGIT_0 + 1, "1"}, {IDC_DIGIT_0 + 2, "2"}, {IDC_DIGIT_0 + 3, "3"},
                       {IDC_DIGIT_0 + 4, "4"}, {IDC_DIGIT_0 + 5, "5"}, {IDC_DIGIT_0 + 6, "6"},
                       {IDC_DIGIT_0 + 7, "7"}, {IDC_DIGIT_0 + 8, "8"}, {IDC_DIGIT_0 + 9, "9"},
                       {IDC_DIGIT_POINT, "."}, {IDC_DIGIT_0, "0"},     {IDC_ENTER_MHZ, "E"}};
    // Three columns 38 apart and four rows 15 apart. i = 11 lands at x 176 + 2 * 38 = 252, y 18 +
    // 3 * 15 = 63, so its bottom is 76, inside the group box's height of 78.
    for (int i = 0; i < 12; ++i) {
        c.push_back(
            PushButton(pad[i].id, pad[i].text, {176 + (i % 3) * 38, 18 + (i / 3) * 15, 36, 13}));
    }
    Append(c, {TuningKnob(IDC_TUNING_KNOB, {176, 80, 50, 50}, 0, 1000000),
               Knob(IDC_VOLUME_KNOB, {236, 80, 26, 26}, 0, 100, 50),
               Knob(IDC_SQUELCH_KNOB, {264, 80, 26, 26}, 0, 255, 0),
               Caption("Vol", {236, 108, 26, 8}, SS_CENTER),
               Caption("Sql", {264, 108, 26, 8}, SS_CENTER),
               ToggleSwitch(IDC_HOLD_SWITCH, {236, 118, 20, 20})});
    return c;
}

// A slide switch with its caption centred below it, `width` wide.
Controls SwitchCaptioned(DialogControl control, std::string caption, int width) {
    // Centres the caption under the control. For the priority switch (x 350, width 40) with a
    // caption 44 wide, x is 350 + (40 - 44) / 2 = 348 and y is 168 + 14 + 2 = 184.
    const Box below{control.x + (control.cx - width) / 2, control.y + control.cy + 2, width, 8};
    return {std::move(control), Caption(std::move(caption), below, SS_CENTER)};
}

std::vector<std::string> PriorityModes(const TrunkModel& m) {
    // These three labels are the most any model can show.
    std::vector<std::string> modes{"Off", "On", "Plus"};
    modes.resize(static_cast<std::size_t>(m.priorityPositions));
    return modes;
}

// The scanner keys, the show-in-scan-list button and the three slide switches.
Controls KeyColumn(const TrunkModel& m) {
    // Keys fill two columns starting at x 296, inside the Keys group box.
    Controls c;
    for (std::size_t i = 0; i < m.keys.size(); ++i) {
        const Key& key = m.keys[i];
        // Column is i % 2 and row is i / 2. The sixteenth key (i = 15) lands at x 296 + 73 = 369,
        // y 4 + 7 * 18 = 130, and its right edge of 440 is inside the box edge at 444.
        const Box box{296 + static_cast<int>(i % 2) * (kKeyWidth + 2),
                      4 + static_cast<int>(i / 2) * 18, kKeyWidth, 16};
        if (IsCheckable(key.id)) {
            c.push_back(ToggleButton(key.id, key.text, box));
        } else {
            c.push_back(IconButton(key.id, key.text, box));
        }
    }
    // This button sits at y 148, right where the key rows end.
    if (m.showInScanList) {
        c.push_back(PushButton(IDC_SHOW_IN_SCAN_LIST, "@", {296, kKeysBottom, 40, 12}));
    }
    // The first two captions are wider than their switches, so the third switch sits further right.
    if (!m.firstSwitchCaption.empty()) {
        // The first switch slot sits at x 298. ToneControl and the BCT8 patrol switch are both
        // placed there, 44 units wide.
        Append(c, SwitchCaptioned(m.firstSwitch, m.firstSwitchCaption, 44));
    }
    // The priority switch always appears, with the number of positions taken from the model.
    Append(c, SwitchCaptioned(
                  SlideSwitch(IDC_PRIORITY_MODE, {350, kSwitchesTop, 40, 14}, PriorityModes(m)),
                  "Priority Mode", 44));
    // Data Skip is the third switch slot, at x 402. Its 40-unit caption fits within the Switches
    // group box.
    Append(c,
           SwitchCaptioned(SlideSwitch(IDC_DATA_SKIP, {402, kSwitchesTop, 40, 14}, {"Off", "On"}),
                           "Data Skip", 40));
    return c;
}

// The ID groups with their mode column and their captions, the lamps, the bank strips and bank
// buttons. Gives the top of the free space below the bank buttons.
int AddBankColumn(const TrunkModel& m, Controls& c) {
    // The column's width is what remains of the form after kColumnD and a 4-unit margin. The
    // default cx of 616 gives 166, and BCT8's cx of 566 gives 116. The mode column is 44 wide
    // above 150, else 38.
    const int width = m.cx - 4 - kColumnD;
    const int modeWidth = width > 150 ? 44 : 38;
    // rows is min(banks, 10): ten banks give a matrix 80 units tall, and BCT8's five banks give
    // 40.
    const int rows = std::min(m.banks, kMatrixRows);
    const int matrixHeight = rows * kMatrixRowHeight;
    // The ID matrix fills the width left of the mode column, less a 2-unit gap. By default that is
    // 166 - 44 - 2 = 120, with the mode column at x 568 ending at 612.
    Append(c, {LedMatrix(IDC_ID_MATRIX, {kColumnD, 4, width - modeWidth - 2, matrixHeight}, rows,
                         kMatrixRows),
               LedMatrix(IDC_BANK_MODE_COLUMN, {m.cx - 4 - modeWidth, 4, modeWidth, matrixHeight},
                         rows, 1),
               Caption("ID Groups", {kColumnD, matrixHeight + 5, 60, 8}),
               Caption("Mode", {m.cx - 4 - modeWidth, matrixHeight + 5, modeWidth, 8}, SS_CENTER)});
    // The captions sit at matrixHeight + 5 and are 8 tall, so lamps start 3 units below them.
    const int lampsTop = matrixHeight + 16;
    // Four columns by default give a cell of (166 + 2) / 4 = 42 and lamps 40 wide. BCT8 gets three
    // columns of (116 + 2) / 3 = 39.
    const int columns = width > 150 ? 4 : 3;
    const int cell = (width + 2) / columns;
    for (std::size_t i = 0; i < m.lamps.size(); ++i) {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        c.push_back(Lamp(m.lamps[i].id, m.lamps[i].text,
                         {kColumnD + col * cell, lampsTop + row * 11, cell - 2, 9}));
    }
    // Lamp rows are rounded up: the base model's 15 lamps in four columns take 4 rows, and BCT8's
    // 14 lamps in three columns take 5.
    const int lampRows = (static_cast<int>(m.lamps.size()) + columns - 1) / columns;
    // For the base model this is 96 + 4 * 11 + 1 = 141.
    int y = lampsTop + lampRows * 11 + 1;
    c.push_back(BankStrip(IDC_BANK_STRIP, {kColumnD, y, width, 7}, std::min(m.banks, 10)));
    y += 9;
    // A second strip is added only when there are more than ten banks. PRO-2052 has 20 banks, so
    // its second strip gets 10 cells.
    if (m.banks > 10) {
        c.push_back(BankStrip(IDC_BANK_STRIP_2, {kColumnD, y, width, 7}, m.banks - 10));
        y += 9;
    }
    c.push_back(Caption("Banks", {kColumnD, y + 2, 26, 8}));
    const int perRow = std::min(m.banks, 10);
    // 28 units are kept at the left for the "Banks" caption. Default: (166 - 28 + 2) / 10 - 2 =
    // 12. BCT8: (116 - 26) / 5 - 2 = 16.
    const int buttonWidth = (width - 28 + 2) / perRow - 2;
    // Bank buttons wrap every perRow, with rows 13 units apart. Their ids are consecutive from
    // IDC_BANK_1.
    for (int n = 0; n < m.banks; ++n) {
        c.push_back(ToggleButton(IDC_BANK_1 + static_cast<UINT>(n), std::to_string(n + 1),
                                 {kColumnD + 28 + (n % perRow) * (buttonWidth + 2),
                                  y + (n / perRow) * 13, buttonWidth, 12}));
    }
    const int bankRows = (m.banks + perRow - 1) / perRow;
    // Base model: y = 150, with one button row, gives 165. TrunkForm then raises this to
    // kMemoryTop (166).
    return y + bankRows * 13 + 2;
}

// The rest of the panel: the lamps and captions around the keypad and knobs, the group boxes and
// the memory controls.
Controls Furnishings(int memoryTop) {
    // Fixed captions, lamps and group boxes. Only the memory row moves, to the memoryTop it is
    // given, under the bank column.
    return {
        Lamp(IDC_HIT_LAMP, "Hit", {88, 148, 40, 9}),
        Caption("Hold", {258, 124, 30, 8}),
        Caption("Tuning", {176, 131, 50, 8}, SS_CENTER),
        Lamp(IDC_KHZ_LAMP, "kHz", {176, 141, 26, 8}),
        Lamp(IDC_MHZ_LAMP, "MHz", {204, 141, 26, 8}),
        Lamp(IDC_LOCAL_REMOTE_LAMP, "REMOTE", {130, 148, 40, 9}),
        Label(IDC_STEP_LABEL, "", {176, 151, 56, 8}),
        Caption("Step", {104, 124, 30, 8}),
        LevelBar(IDC_VU_BAR, {234, 151, 54, 8}, 100, 10),
        Lamp(IDC_CHANGE_LED, "", {232, 141, 26, 8}),
        GroupBox("Keypad", {172, 0, 120, 78}),
        GroupBox("Keys", {292, 0, 152, kKeysBottom + 14}),
        GroupBox("Switches", {292, kSwitchesTop - 4, 152, 34}),
        GroupBox("Audio", {232, 76, 60, 63}),
        CountDisplay(IDC_MEMORY_CHANNEL, {kColumnD, memoryTop, 40, 12}, 4),
        SpinButton(IDC_MEMORY_SPIN, {kColumnD + 42, memoryTop, 10, 12}),
        PushButton(IDC_MEMORY_STORE, "STO", {kColumnD + 54, memoryTop, 26, 12}),
        PushButton(IDC_MEMORY_RECALL, "RCL", {kColumnD + 82, memoryTop, 26, 12}),
    };
}

// AddBankColumn must run before Furnishings, because its returned y sets where the memory row
// goes. The form height grows past cy only when memoryTop + 16 exceeds it; by default, 182 is
// below 200.
DialogTemplate TrunkForm(const TrunkModel& m) {
    Controls c = DisplayColumn(m);
    Append(c, KeypadColumn());
    Append(c, KeyColumn(m));
    const int memoryTop = std::max(kMemoryTop, AddBankColumn(m, c));
    // Model extras are appended after the bank column and before the furnishings.
    Append(c, m.extras);
    Append(c, Furnishings(memoryTop));
    return Form(m.id, m.cx, std::max(m.cy, memoryTop + 16), kPanelStyle, std::move(c));
}

DialogControl ToneControl() {
    // The tone control sits in the first switch slot at x 298, the same slot BCT8 uses for its
    // patrol banks switch.
    return SlideSwitch(IDC_TONE_CONTROL, {298, kSwitchesTop, 44, 14}, {"None", "Tone", "Srch"});
}

TrunkModel BaseModel() {
    // The base panel: 16 keys fill all eight rows, and 15 lamps take four rows of four. The
    // priority switch has all three positions.
    return {.id = IDD_TRUNKTRACKER_VIEW,
            .modelName = "BC785D",
            .keys = {kScan, kSearch, kService, kHold, kResume, kTrunk, kLimit, kLockOut, kWeather,
                     kAtt, kKey11, kKey12, kReset, kMiniBar, kScanList, kRecord},
            .lamps = {kPl, kDpl, kLtr, kM1, kM2, kEd, kHoldLamp, kTrunkLamp, kIdHold, kDigital,
                      kSearchLamp, kPriority, kICall, kActive, kEmergency},
            .firstSwitch = ToneControl(),
            .firstSwitchCaption = "Tone Control",
            .priorityPositions = 3};
}

TrunkModel Bc780Model() {
    // Copies the base model and then changes three things: the fifth key is Manual instead of
    // Resume, the id differs, and priority has two positions.
    TrunkModel m = BaseModel();
    m.id = IDD_BC780_VIEW;
    m.keys = {kScan,    kSearch, kService, kHold,  kManual, kTrunk,   kLimit,    kLockOut,
              kWeather, kAtt,    kKey11,   kKey12, kReset,  kMiniBar, kScanList, kRecord};
    m.priorityPositions = 2;
    return m;
}

// A stand-in form: the base panel under the model's name.
TrunkModel Bc898tModel() {
    // Everything except the id and the name line comes from the base model.
    TrunkModel m = BaseModel();
    m.id = IDD_BC898T_VIEW;
    m.modelName = "BC898T";
    return m;
}

TrunkModel Bc895Model() {
    // Built from TrunkModel's defaults, not from BaseModel. Unnamed fields keep their defaults:
    // ten banks, a signal bar, the "@" button, and two priority positions.
    return {.id = IDD_BC895_VIEW,
            .modelName = "BC-895",
            .keys = {kScan, kHold, kManual, kLimit, kLockOut, kWeather, kKey11, kKey12, kReset,
                     kMiniBar, kScanList, kRecord},
            .lamps = {kPl, kM1, kM2, kEdacs, kHoldLamp, kTrunkLamp, kIdHold, kSearchLamp, kPriority,
                      kActive},
            .vfoButtons = false,
            .firstSwitch = ToneControl(),
            .firstSwitchCaption = "Tone Control"};
}

TrunkModel Bc2052Model() {
    // Twenty banks give two strips and two rows of ten buttons. The first-switch caption is empty,
    // so the Switches box holds only Priority Mode and Data Skip.
    return {.id = IDD_BC2052_VIEW,
            .modelName = "PRO-2052",
            .keys = {kScan, kSearch, kService, kHold, kManual, kTrunk, kLockOut, kKey11, kKey12,
                     kReset, kMiniBar, kScanList, kRecord},
            .lamps = {kHoldLamp, kTrunkLamp, kIdHold, kSearchLamp, kPriority, kActive},
            .banks = 20,
            .vfoButtons = false,
            .signalBar = false,
            .showInScanList = false};
}

TrunkModel Bct8Model() {
    // A cx of 566 narrows the bank column to 116, which gives three lamp columns and a 38-unit
    // mode column. Five banks give a five-row ID matrix.
    return {.id = IDD_BCT8_VIEW,
            .cx = 566,
            .modelName = "BCT8",
            .keys = {kScan, kSearch, kService, kTrunk, kLockOut, kWeather, kKey11, kKey12, kDelay,
                     kHomeRoam, kMute, kReset, kMiniBar, kScanList, kRecord},
            .lamps = {kLtr,
                      kM1,
                      kM2,
                      kEd,
                      kHoldLamp,
                      kTrunkLamp,
                      kIdHold,
                      kSearchLamp,
                      kPriority,
                      kActive,
                      {IDC_HIGHWAY_LAMP, "HWY"},
                      {IDC_PRIVATE_LAMP, "PVT"},
                      {IDC_MUTE_LAMP, "MUTE"},
                      {IDC_ALERT_LAMP, "ALERT"}},
            .banks = 5,
            .vfoButtons = false,
            .signalBar = false,
            .showInScanList = false,
            .firstSwitch =
                SlideSwitch(IDC_PATROL_BANKS, {298, kSwitchesTop, 44, 14}, {"HWY", "PVT", "Both"}),
            .firstSwitchCaption = "PVT Banks:",
            // The state list takes the place of the VFO buttons.
            .extras = {Caption("State:", {4, 110, 28, 8}),
                       DropList(IDC_STATE_LIST, {34, 108, 136, 50})}};
}

} // namespace

// One template per model, built in this order.
std::vector<DialogTemplate> TrunkTrackerForms() {
    return {TrunkForm(BaseModel()),   TrunkForm(Bc780Model()), TrunkForm(Bc895Model()),
            TrunkForm(Bc2052Model()), TrunkForm(Bct8Model()),  TrunkForm(Bc898tModel())};
}

} // namespace hb::resources
