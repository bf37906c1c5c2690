// The recordings player: transport along the bottom, the recording's channel and time on the
// left, the catalog's filters on the right.
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/Window.h"
#include "resources/ResourceIds.h"
#include "resources/pellam/PellamForms.h"

namespace hb::resources {

namespace {

// Builds the channel group box with three blank text lines on its left. The ids are computed as
// IDC_TEXT_LINE_1 + n, so the three line ids must be consecutive. The rows step 11 units: n = 0,
// 1, 2 gives y 14, 25 and 36, the same rows as the three name labels at x 166.
Controls ChannelInformation() {
    Controls c{GroupBox("Channel Information:", {4, 4, 260, 70})};
    for (UINT n = 0; n < 3; ++n) {
        c.push_back(Label(IDC_TEXT_LINE_1 + n, "", {10, 14 + static_cast<int>(n) * 11, 150, 10}));
    }
    Append(c, {Label(IDC_AUDIO_RADIO_NAME, "", {166, 14, 92, 10}),
               Label(IDC_AUDIO_FILE_NAME, "", {166, 25, 92, 10}),
               Label(IDC_AUDIO_FILE_TITLE, "", {166, 36, 92, 10}),
               FrequencyDisplay(IDC_AUDIO_FREQUENCY, {10, 50, 120, 20}, 10, 4),
               FrequencyDisplay(IDC_AUDIO_ID, {136, 50, 80, 20}, 7, 1)});
    // Six kind lamps in one row under the group box, 30 units apart. i = 0 sits at x 4 and i = 5
    // at x 154, so the last lamp's right edge is 182. The loop bound of 6 must match the size of
    // this array.
    const std::pair<UINT, const char*> kinds[] = {{IDC_KIND_PL, "PL"},   {IDC_KIND_DPL, "DPL"},
                                                  {IDC_KIND_LTR, "LTR"}, {IDC_KIND_M1, "M1"},
                                                  {IDC_KIND_M2, "M2"},   {IDC_KIND_ED, "ED"}};
    for (int i = 0; i < 6; ++i) {
        c.push_back(Lamp(kinds[i].first, kinds[i].second, {4 + i * 30, 78, 28, 9}));
    }
    // These continue the lamp row at y 78 from x 186. The last lamp ends at 238 + 26 = 264, flush
    // with the group box's right edge (4 + 260).
    Append(c, {Lamp(IDC_AUDIO_KIND_LAMP, "ID", {186, 78, 24, 9}),
               Lamp(IDC_AUDIO_STATE_LAMP, "REC", {212, 78, 24, 9}),
               Lamp(IDC_AUDIO_INDICATOR, "", {238, 78, 26, 9})});
    return c;
}

// The middle block starts at x 270, just right of the channel group box, which ends at 264. The
// knob and mode switch sit at x 356, the two level bars at 402 and 418, and the ALC switch at 436.
// The message text spans x 270 to 470 along the bottom of the block.
Controls TimeAndLevels() {
    return {
        ClockDisplay(IDC_AUDIO_CLOCK, {270, 4, 80, 20}),
        CountDisplay(IDC_AUDIO_DAY, {270, 26, 18, 14}, 2),
        CountDisplay(IDC_AUDIO_MONTH, {290, 26, 18, 14}, 2),
        CountDisplay(IDC_AUDIO_YEAR, {310, 26, 40, 14}, 4),
        Caption("Index:", {270, 44, 30, 8}),
        CountDisplay(IDC_AUDIO_INDEX, {302, 42, 48, 12}, 5),
        Caption("Position:", {270, 58, 30, 8}),
        CountDisplay(IDC_AUDIO_POSITION, {302, 56, 48, 12}, 8),
        Knob(IDC_VOLUME_KNOB, {356, 4, 40, 40}, 0, 100, 50),
        SlideSwitch(IDC_AUDIO_MODE, {356, 48, 40, 16}, 3),
        LevelBar(IDC_SIGNAL_BAR, {402, 4, 10, 60}, 255, 16),
        Caption("SIG", {400, 66, 14, 8}, SS_CENTER),
        LevelBar(IDC_VU_BAR, {418, 4, 10, 60}, 100, 16),
        Caption("VU", {416, 66, 14, 8}, SS_CENTER),
        Caption("ALC:", {436, 4, 30, 8}),
        SlideSwitch(IDC_PLAYBACK_AUTO_LEVEL, {436, 14, 30, 16}, 2),
        Caption("Auto Level", {436, 32, 40, 8}),
        Text(IDC_AUDIO_MESSAGE, "", {270, 74, 200, 10}),
    };
}

// Fourteen transport buttons sit in one row at y 132, below both the channel block and the time
// block.
Controls Transport() {
    const std::pair<UINT, const char*> buttons[] = {
        {IDC_AUDIO_STOP, "Stop"},         {IDC_AUDIO_PAUSE, "Pause"},
        {IDC_AUDIO_PLAY, "Play"},         {IDC_AUDIO_REWIND, "Rewind"},
        {IDC_AUDIO_BACK, "Back"},         {IDC_AUDIO_FORWARD, "Forward"},
        {IDC_AUDIO_END, "End"},           {IDC_AUDIO_MUTE, "Mute"},
        {IDC_AUDIO_SKIP, "Skip"},         {IDC_AUDIO_CHAIN, "Chain"},
        {IDC_AUDIO_FILE, "File"},         {IDC_AUDIO_AUTO_FILE, "Auto File"},
        {IDC_AUDIO_SETTINGS, "Settings"}, {IDC_AUDIO_SPEAKERS, "Speakers"}};
    Controls c;
    // Each button is 32 units wide and steps 34. i = 13 lands at x 446 with its right edge at 478.
    // The bound of 14 must match the size of `buttons`.
    for (int i = 0; i < 14; ++i) {
        const Box box{4 + i * 34, 132, 32, 22};
        const UINT id = buttons[i].first;
        // Only Mute, Skip and Chain are built as toggle buttons; every other entry becomes an icon
        // button.
        const bool checkable =
            id == IDC_AUDIO_MUTE || id == IDC_AUDIO_SKIP || id == IDC_AUDIO_CHAIN;
        c.push_back(checkable ? ToggleButton(id, buttons[i].second, box)
                              : IconButton(id, buttons[i].second, box));
    }
    return c;
}

// The catalog filter column runs from x 484 to 654 (484 + 170), which leaves 4 units before the
// form's width of 658.
Controls CatalogFilters() {
    return {
        GroupBox("History Scope:", {484, 4, 170, 46}),
        DropList(IDC_CATALOG_SCOPE, {490, 14, 158, 60}),
        Caption("From:", {490, 30, 20, 8}),
        DatePicker(IDC_CATALOG_FROM, {512, 28, 60, 12}),
        Caption("To:", {576, 30, 14, 8}),
        DatePicker(IDC_CATALOG_TO, {590, 28, 58, 12}),
        GroupBox("Sort By:", {484, 52, 170, 36}),
        DropList(IDC_CATALOG_SORT, {490, 62, 72, 50}),
        CheckBox(IDC_CATALOG_GROUP_HEADERS, "Show Group Headers", {566, 62, 84, 12}),
        GroupBox("Search Term:", {484, 90, 170, 24}),
        EditBox(IDC_CATALOG_SEARCH, {490, 99, 158, 12}),
        GroupBox("Selected Speaker:", {484, 116, 170, 36}),
        DropList(IDC_PLAYER_SPEAKER, {490, 128, 158, 28}),
    };
}

} // namespace

// The four parts are concatenated in this order, and that order is the order of the controls
// handed to Form.
DialogTemplate AudioPlayerForm() {
    Controls c = ChannelInformation();
    Append(c, TimeAndLevels());
    Append(c, Transport());
    Append(c, CatalogFilters());
    // The width of 658 covers the filter column's right edge at 654. The height of 158 covers the
    // transport row's bottom at 132 + 22 = 154, in both cases with 4 units of margin.
    return Form(IDD_AUDIO_PLAYER, 658, 158, kPanelStyle, std::move(c));
}

} // namespace hb::resources
