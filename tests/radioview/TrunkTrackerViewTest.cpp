/*
 * Tests of CTrunkTrackerView on the front-panel fixture. Each test starts the program for a radio
 * type number, opens the trunk tracker panel, and then either feeds it hand-built engine and
 * device status through UpdateStatusDisplay or clicks its controls. It then reads back captions,
 * lamps and matrix cells and the commands the engine simulator journaled. The fixture owns the
 * status records and the engine state byte, which tests edit between Show calls to step the panel
 * through a run of scanner reports. Profile values written between Start and Open are what the
 * panel reads when it opens. ClearJournal before an action limits Commands to what that action
 * sent.
 */
#include "radioview/TrunkTrackerView.h"

#include "app/radiowindow/RadioFrame.h"
#include "audio/AudioLogClient.h"
#include "platform/instruments/Dispids.h"
#include "platform/instruments/Gestures.h"
#include "platform/instruments/Instrument.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStatus.h"
#include "platform/records/RadioModel.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioCalls.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/Bank.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Roster.h"
#include "programming/ScanListView.h"
#include "rig/Rig.h"
#include "tests/radioview/FrontPanelTest.h"
#include "tests/radioview/SpinArrows.h"

#include <cstdlib>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace hb::radioview::test {
namespace {

using hb::records::DeviceStatus;
using hb::records::EngineCommandRecord;
using hb::records::EngineStatus;
using hb::records::UserId;
namespace rec = hb::records;
using hb::engine::EngineSim;

class TrunkTrackerTest : public hb::app::test::FrontPanelTest {
protected:
    // Starts the program only if Start has not already done so, then opens the panel and keeps it
    // in `view`, which every helper below reads.
    CTrunkTrackerView* Open(int type) {
        if (!started) {
            StartWith(type);
        }
        view = DYNAMIC_DOWNCAST(CTrunkTrackerView, OpenPanel());
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Tests that need stored profile values call Start first, write them with UserValue, and only
    // then call Open, so the panel reads those values when it opens.
    void Start(int type) {
        StartWith(type);
        started = true;
    }
    // The panel shown a status: engine state and device fields as set below.
    void Show(Object* channel = nullptr, Object* user = nullptr) {
        // The engine state is written on every call, so a change to `engineState` between calls
        // reaches the next display. The channel and user objects default to none.
        engine->set(EngineStatus::kState, engineState);
        view->UpdateStatusDisplay(engine->data(), device->data(), channel, user);
    }
    // Filters the simulator's journal of "scan_engine_command" calls by command code and copies
    // the records in journal order. The journal holds every call since the last ClearJournal.
    static std::vector<EngineCommandRecord> Commands(std::uint8_t code) {
        std::vector<EngineCommandRecord> found;
        for (const auto& call : EngineSim::Calls("scan_engine_command")) {
            if (call.code() == code) {
                found.push_back(*call.command);
            }
        }
        return found;
    }
    // A click in the middle of the cell, as the user makes it.
    static void ClickCell(CiLedMatrixX& matrix, long row, long column) {
        // Same centring as in the sample test: (2 * column + 1) / (2 * columns) of the width, so
        // the click lands in the middle of the cell rather than on a border.
        CRect client;
        matrix.GetClientRect(&client);
        const long x = (2 * column + 1) * client.Width() / (2 * matrix.GetColCount());
        const long y = (2 * row + 1) * client.Height() / (2 * matrix.GetRowCount());
        hb::instruments::UserClick(matrix.m_hWnd, 1, 0, x, y);
    }
    Group* TheGroup() const {
        auto* doc = DYNAMIC_DOWNCAST(CRosterDoc, view->GetDocument());
        // dynamic_cast gives null when the first roster entry is not a Group; tests check for that
        // before use.
        return dynamic_cast<Group*>(doc->GetRoster()->entries().front()->object());
    }
    CString Caption(CiLabelX& label) const { return label.GetCaption(); }
    bool Lit(CTrunkTrackerView::Lamp lamp) const {
        // GetActive returns a BOOL, so it is compared against FALSE rather than taken as a bool
        // directly.
        return view->m_lamps[lamp].GetActive() != FALSE;
    }
    // Sets the logger's mode field to play directly, without a SetMode call, so the logger starts
    // out replaying and the calls the test then sees are only those the panel made.
    CAudioLog* ReplayingLog() const {
        CAudioLog* log = view->m_audioLog;
        EXPECT_NE(log, nullptr);
        if (log) {
            log->m_mode = CAudioLog::kModePlay;
        }
        return log;
    }

    bool started = false;
    CTrunkTrackerView* view = nullptr;
    // Tests use 2 for a running engine and 5 for a paused one; 5 is the default.
    std::uint8_t engineState = 5;
    // New for each test. Only the fields a test sets differ from a fresh record.
    std::unique_ptr<EngineStatus> engine = std::make_unique<EngineStatus>();
    std::unique_ptr<DeviceStatus> device = std::make_unique<DeviceStatus>();
};

TEST_F(TrunkTrackerTest, TheFirstUpdateLoadsTheIdBanksMaskedAndSendsTheStoredSwitches) {
    Start(35);
    // 0xFFFF is stored so the masking can be seen: the panel keeps 0xFFFF & 0x37FF, which is the
    // ten group bits and bits 12 and 13.
    UserValue(kSection, "TrunkIDBank2", 0xFFFF);
    UserValue(kSection, "TrunkIDBank3", 0x0003);
    UserValue(kSection, "SquelchMode", 2);
    UserValue(kSection, "PriorityMode", 1);
    UserValue(kSection, "DataSkip", 1);
    // Clears the start's commands, so only those sent on opening remain.
    EngineSim::ClearJournal();
    ASSERT_NE(Open(35), nullptr);
    EXPECT_EQ(view->m_idBanks[2], 0x37FF);
    // Bank 2's word has bit 12 set and shows "SCAN". Bank 3's word, 0x0003, lacks it and shows
    // "SRCH".
    EXPECT_EQ(view->m_modeColumn.GetIndicatorCaption(2, 0), "SCAN");
    EXPECT_EQ(view->m_modeColumn.GetIndicatorCaption(3, 0), "SRCH");
    // 50 IDs per bank: five groups a row.
    for (long j = 0; j < 10; ++j) {
        // Type 35 has fifty IDs a bank, so only columns 0–4 can light. Bank 2's word lights all
        // five of them, and bank 3's 0x0003 lights columns 0 and 1.
        EXPECT_EQ(view->m_idMatrix.GetIndicatorActive(2, j) != FALSE, j < 5) << j;
        EXPECT_EQ(view->m_idMatrix.GetIndicatorActive(3, j) != FALSE, j < 2) << j;
    }
    std::vector<std::pair<std::uint8_t, std::uint8_t>> switches;
    // Collects every switch command in the range from the priority code to the data-skip code, in
    // the order they were sent.
    for (const auto& call : EngineSim::Calls("scan_engine_command")) {
        if (call.code() >= rec::kEngineCmdPrioritySwitch &&
            call.code() <= rec::kEngineCmdDataSkipSwitch) {
            switches.emplace_back(call.code(), call.subCode());
        }
    }
    // Each stored switch goes out with its stored position as sub-code: squelch 2, then priority
    // 1, then data skip 1. The expected order is part of the check.
    const std::vector<std::pair<std::uint8_t, std::uint8_t>> expected{{38, 2}, {37, 1}, {39, 1}};
    EXPECT_EQ(switches, expected);
    EXPECT_EQ(view->m_toneControl.GetPosition(), 2);
    // Bank 10 is styled as the later banks are.
    EXPECT_EQ(view->m_banks[8].GetXButtonStyle(), 7u);
    EXPECT_EQ(view->m_banks[9].GetXButtonStyle(), 4u);
}

TEST_F(TrunkTrackerTest, AFormWithoutToneControlNeitherReadsNorSendsTheSquelchMode) {
    Start(43);
    EngineSim::ClearJournal();
    ASSERT_NE(Open(43), nullptr);
    // Form 43 creates no tone control window, so no tone switch command may be sent for it.
    EXPECT_EQ(view->m_toneControl.m_hWnd, nullptr);
    EXPECT_TRUE(Commands(rec::kEngineCmdToneSwitch).empty());
    // -7 is what Profile gives for a key the panel never wrote, as the TrunkIDBank1 check below
    // also relies on.
    EXPECT_EQ(Profile("SquelchMode"), -7);
    EXPECT_EQ(Commands(rec::kEngineCmdPrioritySwitch).size(), 1u);
    EXPECT_EQ(Commands(rec::kEngineCmdDataSkipSwitch).size(), 1u);
    // The data-skip position that was sent is also stored, as 0 here since nothing was set.
    EXPECT_EQ(Profile("DataSkip"), 0);
}

TEST_F(TrunkTrackerTest, AReplayingLoggerGoesLiveBeforeAKeyABankASelectedVfoOrARecall) {
    ASSERT_NE(Open(63), nullptr);
    // Each action is one of the four ways the panel can drive the scanner: the scan key, bank 3's
    // button, selecting a VFO, and recalling memory channel 12.
    const std::function<void()> actions[] = {
        [this] { hb::afx::ClickButton(view->m_hWnd, static_cast<int>(IDC_KEY_SCAN)); },
        [this] { hb::afx::ClickButton(view->m_hWnd, static_cast<int>(IDC_BANK_1 + 2)); },
        [this] { view->SelectVfo(2, TRUE); },
        [this] {
            parm record;
            record.set(parm::kMemoryChannel, 12);
            view->RecallChannel(&record);
        },
    };
    for (const auto& action : actions) {
        // The logger is put back into replay before each action, so every action must take it live
        // on its own.
        CAudioLog* log = ReplayingLog();
        ASSERT_NE(log, nullptr);
        action();
        // Lets any posted messages run before the logger's mode is read.
        PumpUntilIdle();
        EXPECT_EQ(log->GetMode(), CAudioLog::kModeRecord);
    }
    // The journal is not cleared between actions, so the last scanner-key command must be the
    // recall, which is the last action.
    const auto recalls = Commands(rec::kEngineCmdScannerKey);
    ASSERT_FALSE(recalls.empty());
    // The recall goes out as sub-code 13 with memory channel 12 in the short field.
    EXPECT_EQ(recalls.back().get(EngineCommandRecord::kSubCode), 13);
    EXPECT_EQ(recalls.back().get(EngineCommandRecord::kShort), 12);
}

TEST_F(TrunkTrackerTest, ABankClickStaysAsClickedUntilTheScannerConfirmsIt) {
    ASSERT_NE(Open(63), nullptr);
    // 0x3FF has all ten banks enabled, and bank index 1 is the current bank.
    device->set(DeviceStatus::kTrunkFlags, 0x3FF);
    device->set(DeviceStatus::kBankIndex, 1);
    Show();
    ASSERT_TRUE(view->m_banks[2].GetChecked());
    EngineSim::ClearJournal();
    hb::afx::ClickButton(view->m_hWnd, static_cast<int>(IDC_BANK_1 + 2));
    const auto masks = Commands(rec::kEngineCmdBankMask);
    ASSERT_EQ(masks.size(), 1u);
    // Clicking bank 3 (index 2) clears bit 2 of the reported mask: 0x3FF & ~0x4 = 0x3FB.
    EXPECT_EQ(masks[0].get(EngineCommandRecord::kFirst), 0x3FBu);
    EXPECT_FALSE(view->m_banks[2].GetChecked());

    // Still reported: the buttons keep the user's state.
    Show();
    EXPECT_FALSE(view->m_banks[2].GetChecked());
    EXPECT_EQ(view->m_bankPending, CRadioView::kOn);

    device->set(DeviceStatus::kTrunkFlags, 0x3FB);
    Show();
    // Once the report matches the request, nothing is pending any longer.
    EXPECT_EQ(view->m_bankPending, 0);
    EXPECT_FALSE(view->m_banks[2].GetChecked());
    // The buttons follow the radio again; the current bank has the current-bank colour.
    device->set(DeviceStatus::kTrunkFlags, 0x3FF);
    Show();
    EXPECT_TRUE(view->m_banks[2].GetChecked());
    const hb::tessary::NamedColors& colors = CScanApp::GetScanApp()->Colors();
    // Cell 1 is the current bank and takes the current-bank colour. Cell 2 is enabled but not
    // current, so it is lit in the other colour.
    EXPECT_EQ(view->m_bankStrip.GetIndicatorColor(0, 1), colors.bankStripOn);
    EXPECT_EQ(view->m_bankStrip.GetIndicatorColor(0, 2), colors.bankStripOff);
    EXPECT_TRUE(view->m_bankStrip.GetIndicatorActive(0, 2));
}

TEST_F(TrunkTrackerTest, ADisabledBankLooksPlainlyUnlikeAnEnabledOne) {
    ASSERT_NE(Open(63), nullptr);
    // Bank 3 switched off, bank 2 current, the others enabled.
    device->set(DeviceStatus::kTrunkFlags, 0x3FB);
    device->set(DeviceStatus::kBankIndex, 1);
    Show();
    ASSERT_FALSE(view->m_bankStrip.GetIndicatorActive(0, 2));
    ASSERT_TRUE(view->m_bankStrip.GetIndicatorActive(0, 3));
    // The unlit colour is not set per cell. It is read as the strip's inactive-colour property,
    // which comes back as a variant.
    const auto unlit = hb::instruments::GetProperty(
        view->m_bankStrip.m_hWnd, hb::instruments::ledMatrix::kIndicatorInactiveColor);
    ASSERT_TRUE(unlit.has_value());
    // Any numeric alternative is taken as the colour. Any other kind of value becomes -1, which as
    // a COLORREF has all bits set.
    const auto disabled = static_cast<COLORREF>(std::visit(
        [](const auto& value) -> std::int64_t {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
                return static_cast<std::int64_t>(value);
            } else {
                return -1;
            }
        },
        *unlit));
    const COLORREF enabled = view->m_bankStrip.GetIndicatorColor(0, 3);
    // Each of red, green and blue apart by a quarter of its range at least.
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((disabled >> shift) & 0xFF);
        const int b = static_cast<int>((enabled >> shift) & 0xFF);
        EXPECT_GE(std::abs(a - b), 0x40) << std::hex << disabled << " " << enabled;
    }
}

TEST_F(TrunkTrackerTest, IdGroupsAndModeChangesFollowTheScannerWithTheirPendingColours) {
    ASSERT_NE(Open(63), nullptr);
    EngineSim::ClearJournal();
    // Row 1, column 3 sends ID-groups for bank 1 with only bit 3 set, that is 0x8.
    ClickCell(view->m_idMatrix, 1, 3);
    auto groups = Commands(rec::kEngineCmdIdGroups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].get(EngineCommandRecord::kShort), 1);
    EXPECT_EQ(groups[0].get(EngineCommandRecord::kFirst), 0x8u);

    // Bit 12 clear: a scan request.
    ClickCell(view->m_modeColumn, 1, 0);
    auto modes = Commands(rec::kEngineCmdIdBankMode);
    ASSERT_EQ(modes.size(), 1u);
    // With bank 1's bit 12 clear, the click asks for scan with sub-code 0xFF. The caption changes
    // at once, in the requested colour.
    EXPECT_EQ(modes[0].get(EngineCommandRecord::kSubCode), 0xFF);
    EXPECT_EQ(modes[0].get(EngineCommandRecord::kShort), 1);
    EXPECT_EQ(view->m_modeColumn.GetIndicatorCaption(1, 0), "Scan");
    EXPECT_EQ(view->m_modeColumn.GetIndicatorColor(1, 0), CTrunkTrackerView::kScanRequestedColor);

    // The scanner still changing: the requested colour stays.
    device->set(DeviceStatus::kIdBankWords, 1, 0x0800);
    // 0x0800 has neither bit 12 nor bit 14, so the request is not yet confirmed.
    Show();
    EXPECT_EQ(view->m_modeColumn.GetIndicatorColor(1, 0), CTrunkTrackerView::kScanRequestedColor);
    // A word without bit 14 changes neither the matrix nor the profile.
    device->set(DeviceStatus::kIdBankWords, 1, 0x3003);
    // 0x3003 has bit 12, which confirms scan. Without bit 14, the matrix keeps the clicked column
    // 3, and column 0 is not lit from the word's low bits.
    Show();
    EXPECT_EQ(view->m_modeColumn.GetIndicatorCaption(1, 0), "Scan");
    EXPECT_EQ(view->m_modeColumn.GetIndicatorColor(1, 0), CTrunkTrackerView::kScanColor);
    EXPECT_TRUE(view->m_idMatrix.GetIndicatorActive(1, 3));
    EXPECT_FALSE(view->m_idMatrix.GetIndicatorActive(1, 0));
    EXPECT_EQ(Profile("TrunkIDBank1"), -7);
    // With bit 14 it is written and shown.
    device->set(DeviceStatus::kIdBankWords, 1, 0x7003);
    // 0x7003 has bit 14, so the word is stored and its low bits 0x003 now decide the cells:
    // columns 0 and 1 lit, column 3 unlit.
    Show();
    EXPECT_EQ(Profile("TrunkIDBank1"), 0x7003);
    EXPECT_TRUE(view->m_idMatrix.GetIndicatorActive(1, 0));
    EXPECT_FALSE(view->m_idMatrix.GetIndicatorActive(1, 3));
    EXPECT_EQ(view->m_idBanks[1] & 0x3FF, 0x003);

    // A second click asks for search.
    ClickCell(view->m_modeColumn, 1, 0);
    // Bank 1 now has bit 12 set, so the same click asks for search with sub-code 0.
    modes = Commands(rec::kEngineCmdIdBankMode);
    EXPECT_EQ(modes.back().get(EngineCommandRecord::kSubCode), 0);
    EXPECT_EQ(view->m_modeColumn.GetIndicatorColor(1, 0), CTrunkTrackerView::kSearchRequestedColor);
    // 0x4003 has bit 14 but not bit 12, which confirms search.
    device->set(DeviceStatus::kIdBankWords, 1, 0x4003);
    Show();
    EXPECT_EQ(view->m_modeColumn.GetIndicatorCaption(1, 0), "Srch");
    EXPECT_EQ(view->m_modeColumn.GetIndicatorColor(1, 0), CTrunkTrackerView::kSearchColor);
}

TEST_F(TrunkTrackerTest, TheStatusLineTagAndHoldLampFollowTheScanState) {
    ASSERT_NE(Open(63), nullptr);
    // Channel 42 is shown as "C042", padded to three digits.
    device->set(DeviceStatus::kCurrentChannel, 42);
    // state, running status, paused status, running tag, paused tag, hold lamp
    const std::tuple<int, const char*, const char*, const char*, const char*, bool> rows[] = {
        {1, "Scan Hold", "Scan Hold", "", "C042", true},
        {2, "Manual", "Manual", "MAN", "MAN", true},
        {3, "Searching...", "Search Pause", "", "SRCH", false},
        {4, "Search HOLD", "Search HOLD", "", "SRCH", true},
        {5, "Service Searching...", "Service Search Pause", "", "SRVC", false},
        {6, "Service Search HOLD", "Service Search HOLD", "", "SRVC", true},
        {7, "Manual", "Manual", "VFO", "VFO", true},
        {8, "Scanning...", "Scan Pause", "", "C042", false},
        {9, "Highway Scanning...", "Highway Scan Pause", "", "HWY", false},
        {10, "Highway Scan HOLD", "Highway Scan HOLD", "", "HWY", true},
        {11, "Highway Trunk Scanning...", "Highway Trunk Scan Pause", "", "HWY", false},
        {12, "Highway Trunk HOLD", "Highway Trunk HOLD", "", "HWY", true},
        {13, "Scanning...", "Scan Pause", "", "C042", false},
        {15, "Trunk ID Searching...", "Trunk ID Search Pause", "", "C042", false},
        {19, "Trunk ID Searching...", "Trunk ID Search Pause", "", "C042", false},
        {23, "Trunk ID Searching...", "Trunk ID Search Pause", "", "C042", false},
        {16, "Trunk ID Search HOLD", "Trunk ID Search HOLD", "", "C042", true},
        {20, "Trunk ID Search HOLD", "Trunk ID Search HOLD", "", "C042", true},
        {24, "Trunk ID Search HOLD", "Trunk ID Search HOLD", "", "C042", true},
        {17, "Trunk ID Scanning...", "Trunk ID Scan Pause", "", "C042", false},
        {21, "Trunk ID Scanning...", "Trunk ID Scan Pause", "", "C042", false},
        {25, "Trunk ID Scanning...", "Trunk ID Scan Pause", "", "C042", false},
        {18, "Trunk ID Scan HOLD", "Trunk ID Scan HOLD", "", "C042", true},
        {22, "Trunk ID Scan HOLD", "Trunk ID Scan HOLD", "", "C042", true},
        {26, "Trunk ID Scan HOLD", "Trunk ID Scan HOLD", "", "C042", true},
        {30, "Scanning...", "Scan Pause", "", "C042", false},
    };
    // Each listed state is shown once running (engine state 2) and once paused (5). The hold lamp
    // must be the same in both.
    for (const auto& [state, running, paused, runningTag, pausedTag, hold] : rows) {
        device->set(DeviceStatus::kScanStateCode, static_cast<std::uint8_t>(state));
        for (const bool run : {true, false}) {
            engineState = run ? 2 : 5;
            Show();
            EXPECT_EQ(Caption(view->m_statusLine), run ? running : paused) << state << run;
            EXPECT_EQ(Caption(view->m_channelTag), run ? runningTag : pausedTag) << state << run;
            EXPECT_EQ(Lit(CTrunkTrackerView::kLampHold), hold) << state;
        }
    }
    // Channel 0 is channel 1000; no channel shows no tag; a trunked site shows its code.
    device->set(DeviceStatus::kScanStateCode, 1);
    // Channel 0 is shown as "C1000", and kNoChannel clears the tag.
    device->set(DeviceStatus::kCurrentChannel, 0);
    Show();
    EXPECT_EQ(Caption(view->m_channelTag), "C1000");
    device->set(DeviceStatus::kCurrentChannel, DeviceStatus::kNoChannel);
    Show();
    EXPECT_EQ(Caption(view->m_channelTag), "");
    // A trunked site that is not searching shows its two site characters instead of a channel. The
    // first is sent raised by 16 and the second as it is, so these give "3-7".
    device->set(DeviceStatus::kTrunkFlags,
                DeviceStatus::kTrunkTrunking | DeviceStatus::kTrunkNotSearching);
    device->set(DeviceStatus::kSiteChar1, static_cast<std::uint8_t>('3' + 16));
    device->set(DeviceStatus::kSiteChar2, static_cast<std::uint8_t>('7'));
    Show();
    EXPECT_EQ(Caption(view->m_channelTag), "3-7");
    // Outside the digits the site shows '0', never a control character.
    device->set(DeviceStatus::kSiteChar1, static_cast<std::uint8_t>(' '));
    // A first character outside the digits, here a space, is shown as '0'.
    Show();
    EXPECT_EQ(Caption(view->m_channelTag), "0-7");
}

TEST_F(TrunkTrackerTest, TheIdDisplayShowsEachKindOfIdWithItsLamp) {
    ASSERT_NE(Open(63), nullptr);
    // Builds a user ID from its fields, lets the panel format it, and returns the ID display's
    // value with its number of decimals.
    auto show = [this](std::uint8_t kind, std::uint32_t value, std::uint8_t size = 0,
                       std::uint8_t block = 0, std::uint8_t fleet = 0, std::uint8_t subfleet = 0) {
        UserId id;
        id.set(UserId::kKind, kind);
        id.set(UserId::kValue, value);
        id.set(UserId::kSizeCode, size);
        id.set(UserId::kBlock, block);
        id.set(UserId::kFleet, fleet);
        id.set(UserId::kSubfleet, subfleet);
        view->FormatTrunkId(id);
        return std::pair{view->m_idDisplay.GetValue(), view->m_idDisplay.GetPrecision()};
    };
    auto onlyLit = [this](int lamp) {
        // Checks every lamp from kLampPl to kLampEd. A lamp of -1 means that none may be lit.
        for (int l = CTrunkTrackerView::kLampPl; l <= CTrunkTrackerView::kLampEd; ++l) {
            EXPECT_EQ(Lit(static_cast<CTrunkTrackerView::Lamp>(l)), l == lamp) << l;
        }
    };
    // Kind 1 with size code 1, block 2, fleet 200 and subfleet 5 is shown as 2072.1 with one
    // decimal, lighting M1.
    EXPECT_EQ(show(1, 0, 1, 2, 200, 5), std::pair(2072.1, 1L));
    onlyLit(CTrunkTrackerView::kLampM1);
    // Kind 5 shows the value in octal digits: 0x13 is 19, which is 2 * 8 + 3, shown as 23.
    EXPECT_EQ(show(5, 0x13), std::pair(23.0, 0L));
    onlyLit(CTrunkTrackerView::kLampDpl);
    // Style 2 makes a kind-2 ID a frequency: 1600 * 0.0625 + 800000 = 800100. The previous style
    // is put back afterwards so later checks are not affected.
    const int previous = format_motorola_style(2);
    EXPECT_EQ(show(2, 1600), std::pair(1600 * 0.0625 + 800000.0, 0L));
    onlyLit(CTrunkTrackerView::kLampM2);
    format_motorola_style(previous);
    // A size code of 0x1F is size 15: no layout, shown as a plain ID.
    EXPECT_EQ(show(1, 4321, 0x1F, 7, 255, 255), std::pair(4321.0, 0L));
    onlyLit(CTrunkTrackerView::kLampM2);
    // Kind 4 is shown in tenths: 1000 becomes 100.0 with one decimal.
    EXPECT_EQ(show(4, 1000), std::pair(100.0, 1L));
    onlyLit(CTrunkTrackerView::kLampPl);
    // Kind 3 packs one part in bit 13, one in bits 8–12 and one in the low byte. Here 1, 4 and 21
    // are shown as 1, 04 and 021, giving 104021.
    EXPECT_EQ(show(3, (1u << 13) | (4u << 8) | 21u), std::pair(104021.0, 0L));
    onlyLit(CTrunkTrackerView::kLampLtr);
    // An unhandled kind shows 0 and lights no lamp.
    EXPECT_EQ(show(7, 55), std::pair(0.0, 0L));
    onlyLit(-1);
}

TEST_F(TrunkTrackerTest, TheCurrentChannelIsFoundInItsBankAndForgottenWhenTheListChanges) {
    // Channels count from 1 within banks of the given size: with 100 a bank, 100 is bank 0 and 101
    // bank 1. Channel 0 falls in bank 9, and a bank size of 0 gives -1.
    EXPECT_EQ(CTrunkTrackerView::BankIndexOf(100, 100), 0);
    EXPECT_EQ(CTrunkTrackerView::BankIndexOf(101, 100), 1);
    EXPECT_EQ(CTrunkTrackerView::BankIndexOf(0, 100), 9);
    EXPECT_EQ(CTrunkTrackerView::BankIndexOf(5, 0), -1);

    ASSERT_NE(Open(63), nullptr);
    // Type 63: 20 channels a bank; channel 21 is the first of the second bank.
    Group* group = TheGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_GE(group->banks().size(), 2u);
    Bank& second = *group->banks()[1];
    second.setName("Fire");
    Chan& channel = *second.members()[0];
    parm record = channel.record();
    record.set(parm::kFrequency, 851'012'500);
    record.set(parm::kMemoryChannel, 21);
    channel.SetParm(record);
    channel.setName("Fire dispatch");
    // Channel 21 at 851.0125 MHz matches the changed first channel of the second bank, so it
    // becomes current.
    device->set(DeviceStatus::kCurrentChannel, 21);
    device->set(DeviceStatus::kCurrentFrequency, 851'012'500);
    device->set(DeviceStatus::kCurrentLockOut, 0xFF);
    Show();
    EXPECT_EQ(view->CurrentChannel(), &channel);
    EXPECT_EQ(view->CurrentBank(), &second);
    EXPECT_EQ(Caption(view->m_textLine1), "Fire dispatch");
    EXPECT_EQ(Caption(view->m_textLine3), "Fire");
    // The channel took the scanner's lock-out, and the list is to be saved.
    EXPECT_EQ(channel.lockOut(), 0xFF);
    auto* doc = DYNAMIC_DOWNCAST(CRosterDoc, view->GetDocument());
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(FALSE);

    // The scan list is replaced: the next status reads nothing of the old objects.
    doc->GetRoster()->entries().front()->releaseObject().reset();
    // The roster object is deleted first. OnUpdate must then run before the next Show, so the view
    // drops its pointers to the deleted channel and bank.
    view->OnUpdate(nullptr, 0, nullptr);
    Show();
    EXPECT_EQ(view->CurrentChannel(), nullptr);
    EXPECT_EQ(Caption(view->m_textLine3), "");
}

TEST_F(TrunkTrackerTest, TheRadiosLastChannelBecomesCurrent) {
    ASSERT_NE(Open(63), nullptr);
    // Type 63: 200 channels, 20 a bank; channel 200 is the last of the tenth bank.
    Group* group = TheGroup();
    ASSERT_NE(group, nullptr);
    // Banks are added until there are ten, so the tenth bank exists whatever the document started
    // with.
    while (group->banks().size() < 10) {
        group->addBank(std::make_unique<Bank>());
    }
    Bank& tenth = *group->banks()[9];
    tenth.setName("Tenth");
    Chan& last = tenth.addMember(std::make_unique<Chan>());
    parm record = last.record();
    record.set(parm::kFrequency, 460'125'000);
    record.set(parm::kMemoryChannel, 200);
    last.SetParm(record);
    last.setName("Last channel");
    device->set(DeviceStatus::kCurrentChannel, 200);
    device->set(DeviceStatus::kCurrentFrequency, 460'125'000);
    device->set(DeviceStatus::kCurrentLockOut, 1);
    Show();
    EXPECT_EQ(Caption(view->m_textLine1), "Last channel");
    EXPECT_EQ(Caption(view->m_textLine3), "Tenth");
    EXPECT_EQ(last.lockOut(), 1);
    // Past the last channel there is none.
    device->set(DeviceStatus::kCurrentChannel, 201);
    Show();
    EXPECT_EQ(Caption(view->m_textLine1), "");
    // The lock-out copied from the scanner changed the document; clearing the flag leaves it
    // unmodified.
    DYNAMIC_DOWNCAST(CRosterDoc, view->GetDocument())->SetModifiedFlag(FALSE);
}

// What is stored for the priority and data-skip switches, and what the form's switches show.
struct StoredSwitches {
    // Radio type number of the form.
    int type;
    // Priority value written to the profile before the panel opens.
    int storedPriority;
    // Data-skip value written to the profile before the panel opens.
    int storedSkip;
    // Position the priority switch must show, be sent as and be stored as.
    int priority;
    // Position the data-skip switch must show, be sent as and be stored as.
    int skip;
};

class StoredSwitchTest : public TrunkTrackerTest,
                         public ::testing::WithParamInterface<StoredSwitches> {};

// Stored values outside a switch's range end at its nearest end. On type 63, priority 9 becomes 2
// and skip -3 becomes 0. On type 35, priority 2 and skip 5 both become 1. The position shown is
// the one sent and written back.
TEST_P(StoredSwitchTest, TheRadioGetsThePositionTheSwitchShows) {
    const StoredSwitches& c = GetParam();
    Start(c.type);
    UserValue(kSection, "PriorityMode", c.storedPriority);
    UserValue(kSection, "DataSkip", c.storedSkip);
    EngineSim::ClearJournal();
    ASSERT_NE(Open(c.type), nullptr);
    EXPECT_EQ(view->m_priorityMode.GetPosition(), c.priority);
    EXPECT_EQ(view->m_dataSkip.GetPosition(), c.skip);
    const auto priority = Commands(rec::kEngineCmdPrioritySwitch);
    const auto skip = Commands(rec::kEngineCmdDataSkipSwitch);
    ASSERT_EQ(priority.size(), 1u);
    ASSERT_EQ(skip.size(), 1u);
    EXPECT_EQ(priority[0].get(EngineCommandRecord::kSubCode), c.priority);
    EXPECT_EQ(skip[0].get(EngineCommandRecord::kSubCode), c.skip);
    EXPECT_EQ(Profile("PriorityMode"), c.priority);
    EXPECT_EQ(Profile("DataSkip"), c.skip);
}

// Type 63's priority switch has "Off, On, Plus", type 35's "Off, On"; data skip "Off, On".
INSTANTIATE_TEST_SUITE_P(Forms, StoredSwitchTest,
                         ::testing::Values(StoredSwitches{63, 9, -3, 2, 0},
                                           StoredSwitches{35, 2, 5, 1, 1},
                                           StoredSwitches{63, 1, 1, 1, 1}),
                         [](const ::testing::TestParamInfo<StoredSwitches>& info) {
                             // The index is added because type 63 appears twice and the names must
                             // differ, for example "Type63Stored0" and "Type63Stored2".
                             return "Type" + std::to_string(info.param.type) + "Stored" +
                                    std::to_string(info.index);
                         });

TEST_F(TrunkTrackerTest, RowsAndBanksPastTheRadiosBankCountAreDead) {
    // The five-bank patrol scanner on the ten-row base panel.
    Start(99);
    // The panel is opened by class for type 99, which gives the ten-row panel to a radio with five
    // banks.
    view = DYNAMIC_DOWNCAST(CTrunkTrackerView, OpenPanelOf(RUNTIME_CLASS(CTrunkTrackerView)));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->m_idMatrix.GetRowCount(), 10);
    EngineSim::ClearJournal();
    // Row 7 and bank 8 lie past the five banks: neither clicks nor the button may send anything,
    // light anything, or leave a caption.
    ClickCell(view->m_idMatrix, 7, 2);
    ClickCell(view->m_modeColumn, 7, 0);
    hb::afx::ClickButton(view->m_hWnd, static_cast<int>(IDC_BANK_1 + 7));
    PumpUntilIdle();
    EXPECT_TRUE(Commands(rec::kEngineCmdIdGroups).empty());
    EXPECT_TRUE(Commands(rec::kEngineCmdIdBankMode).empty());
    EXPECT_TRUE(Commands(rec::kEngineCmdBankMask).empty());
    EXPECT_FALSE(view->m_idMatrix.GetIndicatorActive(7, 2));
    EXPECT_EQ(view->m_modeColumn.GetIndicatorCaption(7, 0), "");
    EXPECT_FALSE(view->m_modeColumn.GetIndicatorActive(7, 0));
    EXPECT_FALSE(view->m_banks[7].IsWindowEnabled());
    EXPECT_TRUE(view->m_banks[4].IsWindowEnabled());

    // Within the count the same clicks go out.
    ClickCell(view->m_idMatrix, 4, 2);
    ClickCell(view->m_modeColumn, 4, 0);
    hb::afx::ClickButton(view->m_hWnd, static_cast<int>(IDC_BANK_1 + 4));
    PumpUntilIdle();
    const auto groups = Commands(rec::kEngineCmdIdGroups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].get(EngineCommandRecord::kShort), 4);
    EXPECT_EQ(Commands(rec::kEngineCmdIdBankMode).size(), 1u);
    const auto masks = Commands(rec::kEngineCmdBankMask);
    ASSERT_EQ(masks.size(), 1u);
    // Within the count the mask may use only the five low bits, one for each bank.
    EXPECT_EQ(masks[0].get(EngineCommandRecord::kFirst) & ~0x1Fu, 0u);
}

TEST_F(TrunkTrackerTest, TheAudioLogKeepsTheNamesAndRecallingAnUnknownIdSendsNothing) {
    ASSERT_NE(Open(63), nullptr);
    // Sets the three text lines and hands the panel a record with decision 8, returning the three
    // names the panel put into it.
    auto notify = [this](const char* system, const char* group, const char* channel) {
        device->setText(DeviceStatus::kTextLines, 0, system);
        device->setText(DeviceStatus::kTextLines, 1, group);
        device->setText(DeviceStatus::kTextLines, 2, channel);
        dal record;
        view->NotifyAudioLog(&record, 8, 0, engine->data(), device->data());
        return std::tuple{record.text(dal::kName1), record.text(dal::kName2),
                          record.text(dal::kName3)};
    };
    EXPECT_EQ(notify("County", "Police", "Car 4"), std::tuple("County", "Police", "Car 4"));
    // Empty lines keep the names from before.
    EXPECT_EQ(notify("", "", ""), std::tuple("County", "Police", "Car 4"));
    EXPECT_EQ(notify("", "Fire", ""), std::tuple("County", "Fire", "Car 4"));
    // A new system name clears the group and channel names.
    EXPECT_EQ(notify("State", "", ""), std::tuple("State", "", ""));
    // A name of more than 16 characters is cut at 16.
    EXPECT_EQ(std::get<0>(notify("A system with a long name", "", "")), "A system with a");

    EngineSim::ClearJournal();
    // An ID not in the list sends no scanner key.
    view->RecallTrunkId(987654);
    EXPECT_TRUE(Commands(rec::kEngineCmdScannerKey).empty());
}

TEST_F(TrunkTrackerTest, ASkippedSegmentReachesTheLoggerAsRecordedOnlyWithoutTheChannelFlag) {
    ASSERT_NE(Open(63), nullptr);
    // The rig's logger for the moment is a recorder, which hears what the rig passes on.
    CAudioLogClient recorder;
    // std::exchange puts the recorder in place and returns the rig's own logger, which is restored
    // at the end.
    CAudioLog* const own = std::exchange(view->m_rig->m_audio_log, &recorder);
    auto passed = [&](BYTE decision, BYTE channelFlag) {
        dal record;
        view->NotifyAudioLog(&record, decision, channelFlag, engine->data(), device->data());
        const auto calls = hb::tessary::AudioCallsOf(&recorder);
        return calls.empty() ? std::string() : calls.back();
    };
    // Decision 8 is passed on as 2 without the channel flag and as 8 with it. Decision 4 is passed
    // on unchanged.
    EXPECT_EQ(passed(8, 0), "OnEngineStatus(rig, dal, status, 2)");
    EXPECT_EQ(passed(8, 1), "OnEngineStatus(rig, dal, status, 8)");
    EXPECT_EQ(passed(4, 0), "OnEngineStatus(rig, dal, status, 4)");
    view->m_rig->m_audio_log = own;
}

TEST_F(TrunkTrackerTest, FewerThanTenIdsABankShowNoMatrixCells) {
    Start(63);
    UserValue(kSection, "TrunkIDBank0", 0x03FF);
    // The rig owns its radio: one of nine IDs a bank takes the place of the type's own.
    CRig* rig = CRig::FindByName(kSection);
    // The rig's radio is replaced by one whose model has 9 IDs a bank. The old radio is deleted
    // first, since the rig holds it by pointer.
    ASSERT_NE(rig, nullptr);
    rec::RadioModel model = *rec::FindRadioModel(63);
    model.organisation.idsPerBank = 9;
    delete rig->m_radio;
    rig->m_radio = new Radio(model);
    ASSERT_NE(Open(63), nullptr);
    ASSERT_NE(view->m_idMatrix.m_hWnd, nullptr);
    // 0x43FF has bit 14 and all ten group bits. With fewer than ten IDs a bank, no cell may light
    // even so.
    device->set(DeviceStatus::kIdBankWords, 0, std::uint16_t{0x43FF});
    Show();
    for (long j = 0; j < view->m_idMatrix.GetColCount(); ++j) {
        EXPECT_FALSE(view->m_idMatrix.GetIndicatorActive(0, j)) << j;
    }
}

TEST_F(TrunkTrackerTest, HoldCarriesTheChannelOrTheBankByTheEngineStateAndElseOnlyBeeps) {
    ASSERT_NE(Open(63), nullptr);
    CRig* rig = view->m_rig;
    rig->m_device_status.set(DeviceStatus::kCurrentChannel, 21);
    rig->m_device_status.set(DeviceStatus::kBankIndex, 4);
    rig->m_device_status.set(DeviceStatus::kCurrentFrequency, 851'012'500);
    // The tone inside the current record is set so that a channel hold can be seen to carry it.
    rig->m_device_status.set(rec::Within(DeviceStatus::kCurrentParm, parm::Channel::kTone), 0x1234);
    auto hold = [&](std::uint8_t state) {
        rig->m_engine_status.set(EngineStatus::kState, state);
        EngineSim::ClearJournal();
        view->SendMessage(WM_COMMAND, IDC_KEY_HOLD);
        return Commands(rec::kEngineCmdScannerKey);
    };
    // In engine state 5, hold sends sub-code 3 with channel 21, its tone 0x1234 and its frequency.
    auto sent = hold(5);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].get(EngineCommandRecord::kSubCode), 3);
    EXPECT_EQ(sent[0].get(EngineCommandRecord::kShort), 21);
    EXPECT_EQ(sent[0].get(EngineCommandRecord::kFirst), 0x1234u);
    EXPECT_EQ(sent[0].get(EngineCommandRecord::kSecond), 851'012'500u);
    // In state 27, hold sends sub-code 25 with the bank index 4 instead.
    sent = hold(27);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].get(EngineCommandRecord::kSubCode), 25);
    EXPECT_EQ(sent[0].get(EngineCommandRecord::kShort), 4);
    // The beep is expected before the call: in state 1 hold sends nothing and only beeps.
    ExpectBeeps(1);
    EXPECT_TRUE(hold(1).empty());
}

TEST_F(TrunkTrackerTest, AttAndLockOutFlipTheCurrentChannelOrFollowTheRigsLastRecord) {
    ASSERT_NE(Open(63), nullptr);
    CRig* rig = view->m_rig;
    // Presses a key and returns the sub-code of the single scanner-key command it sent, or -1 if
    // it sent none.
    auto press = [&](UINT id) {
        EngineSim::ClearJournal();
        view->SendMessage(WM_COMMAND, id);
        const auto sent = Commands(rec::kEngineCmdScannerKey);
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? -1 : sent[0].get(EngineCommandRecord::kSubCode);
    };
    // No current channel: the lock-out byte of the last record decides "L/O", the attenuator
    // byte "Att".
    rig->m_parm.set(parm::kLockOut, 1);
    // Without a current channel the rig's last record decides. A set lock-out byte gives 19 and a
    // clear one 8; a clear attenuator byte gives 17 and a set one 18.
    EXPECT_EQ(press(IDC_KEY_LOCK_OUT), 19);
    EXPECT_EQ(press(IDC_KEY_ATTENUATOR), 17);
    rig->m_parm.set(parm::kLockOut, 0);
    rig->m_parm.set(parm::Channel::kAttenuator, 1);
    EXPECT_EQ(press(IDC_KEY_LOCK_OUT), 8);
    EXPECT_EQ(press(IDC_KEY_ATTENUATOR), 18);

    // With the scanner on a channel of the list, the channel's own flags flip and its row is
    // redrawn in the scan-list view.
    Chan& channel = *TheGroup()->banks()[0]->members()[0];
    parm record = channel.record();
    record.set(parm::kMemoryChannel, 1);
    channel.SetParm(record);
    device->set(DeviceStatus::kCurrentChannel, 1);
    device->set(DeviceStatus::kCurrentFrequency, channel.frequency());
    Show();
    ASSERT_EQ(view->CurrentChannel(), &channel);
    auto* doc = DYNAMIC_DOWNCAST(CRosterDoc, view->GetDocument());
    doc->SetModifiedFlag(FALSE);
    // The frame's scan-list view shows the document. The channels sheet puts the channel in row 0,
    // whose lock-out and attenuator cells must follow each press.
    CScanListView* list = view->m_frame->ScanListView();
    ASSERT_NE(list, nullptr);
    CGrid* grid = list->GetGrid();
    ASSERT_NE(grid, nullptr);
    grid->SetSheetNumber(CGroupGrid::kChannelsSheet);
    const auto shown = [&](int column) { return grid->QuickGetText(column, 0).str(); };
    ASSERT_EQ(shown(CGroupGrid::kLockOutColumn), "0");
    // A channel that is not locked out gives 8, and the channel's flag and its grid cell flip at
    // once.
    EXPECT_EQ(press(IDC_KEY_LOCK_OUT), 8);
    EXPECT_NE(channel.lockOut(), 0);
    EXPECT_EQ(shown(CGroupGrid::kLockOutColumn), "1");
    EXPECT_EQ(press(IDC_KEY_LOCK_OUT), 19);
    EXPECT_EQ(channel.lockOut(), 0);
    EXPECT_EQ(shown(CGroupGrid::kLockOutColumn), "0");
    EXPECT_EQ(shown(CGroupGrid::kAttColumn), "0");
    EXPECT_EQ(press(IDC_KEY_ATTENUATOR), 17);
    EXPECT_NE(channel.record().get(parm::Channel::kAttenuator), 0);
    EXPECT_EQ(shown(CGroupGrid::kAttColumn), "1");
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(FALSE);
}

TEST_F(TrunkTrackerTest, RecordTogglesTheLoggerResetNeedsTheEngineAndTheAtKeyShowsTheChannel) {
    ASSERT_NE(Open(63), nullptr);
    CAudioLog* log = ReplayingLog();
    ASSERT_NE(log, nullptr);
    // Replay goes live and stays there; live asks for replay.
    view->SendMessage(WM_COMMAND, IDC_KEY_RECORD);
    // Mode 1 is live. The next press asks for replay, mode 2.
    EXPECT_EQ(log->GetMode(), 1);
    EXPECT_EQ(hb::tessary::AudioCallsOf(log).back(), "SetMode(1)");
    view->SendMessage(WM_COMMAND, IDC_KEY_RECORD);
    EXPECT_EQ(hb::tessary::AudioCallsOf(log).back(), "SetMode(2)");
    const std::size_t calls = hb::tessary::AudioCallsOf(log).size();
    // With no logger the record key calls nothing, so the logger's call count stays the same.
    view->m_audioLog = nullptr;
    view->SendMessage(WM_COMMAND, IDC_KEY_RECORD);
    view->m_audioLog = log;
    EXPECT_EQ(hb::tessary::AudioCallsOf(log).size(), calls);
    log->m_mode = CAudioLog::kModePlay;

    EngineSim::ClearJournal();
    // Reset sends one reset command and also takes a replaying logger live.
    view->SendMessage(WM_COMMAND, IDC_KEY_RESET);
    EXPECT_EQ(Commands(rec::kEngineCmdReset).size(), 1u);
    EXPECT_EQ(log->GetMode(), 1);

    // "@" shows the current channel only when the rig's last channel is that one.
    Chan& channel = *TheGroup()->banks()[0]->members()[0];
    parm record = channel.record();
    record.set(parm::kMemoryChannel, 1);
    channel.SetParm(record);
    device->set(DeviceStatus::kCurrentChannel, 1);
    device->set(DeviceStatus::kCurrentFrequency, channel.frequency());
    Show();
    CGrid* grid = view->m_frame->ScanListView()->GetGrid();
    ASSERT_NE(grid, nullptr);
    grid->SetSheetNumber(CGroupGrid::kBanksSheet);
    // The rig's last channel, 2, is not the current channel, 1, so "@" only beeps and the grid
    // stays on the banks sheet.
    view->m_rig->m_parm.set(parm::kMemoryChannel, 2);
    ExpectBeeps(1);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SHOW_IN_SCAN_LIST, BN_CLICKED));
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kBanksSheet);
    view->m_rig->m_parm.set(parm::kMemoryChannel, 1);
    // With the rig's last channel equal to the current one, the grid turns to the channels sheet
    // and selects the channel's row 0.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SHOW_IN_SCAN_LIST, BN_CLICKED));
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kChannelsSheet);
    EXPECT_EQ(grid->GetCurrentRow(), 0);
    EXPECT_TRUE(grid->IsSelected(0, 0));
}

class TrunkMemorySpinTest : public TrunkTrackerTest, public ::testing::WithParamInterface<int> {};

TEST_P(TrunkMemorySpinTest, ThePressedArrowShowsTheNextOrPreviousChannel) {
    ASSERT_NE(Open(GetParam()), nullptr);
    const HWND spin = ::GetDlgItem(view->m_hWnd, static_cast<int>(IDC_MEMORY_SPIN));
    ASSERT_TRUE(spin);
    // From 7, one up-arrow gives 8, and two down-arrows then give 6.
    view->m_memoryChannel.SetValue(7);
    PressSpinArrow(spin, true);
    EXPECT_EQ(view->m_memoryChannel.GetValue(), 8);
    PressSpinArrow(spin, false);
    PressSpinArrow(spin, false);
    EXPECT_EQ(view->m_memoryChannel.GetValue(), 6);
}

// The same spin check runs on the four panel types.
INSTANTIATE_TEST_SUITE_P(TrunkPanels, TrunkMemorySpinTest, ::testing::Values(17, 43, 63, 99));

} // namespace
} // namespace hb::radioview::test
