// The sample trunk tracker that a first start sets up, in its radio window on the test clock: the
// panel follows the simulated scanner through its banks, talkgroups and mode changes.
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/Input.h"
#include "platform/instruments/Gestures.h"
#include "platform/records/EngineCommands.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Bank.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/sys/ProgramPath.h"
#include "radioview/TrunkStatusTable.h"
#include "radioview/TrunkTrackerView.h"
#include "resources/ResourceIds.h"
#include "rig/RadioSelectDlg.h"
#include "rig/Rig.h"
#include "tests/app/ProgramTest.h"

#include <set>
#include <string>

namespace hb::app::test {
namespace {

class TrunkTrackerSampleTest : public ProgramTest {
protected:
    // A first start with the samples built beside the program, the resource library serving the
    // panel, and the trunk tracker's radio window opened from Radio Control.
    CTrunkTrackerView* OpenSampleTracker() {
        // Resources are switched to the library before the program is made, so the panel's
        // resources can be found when the radio window is created later.
        UseResourceLibrary();
        // Points the program's own path into the application folder, so the samples built beside
        // the program are the ones the first start finds.
        hb::win::SetModuleFileNameOverride(hb::win::ApplicationFolder() + "/hbpro");
        hb::win::ini::UseFiles();
        // NewApp must come before Start, and the three calls above must come before NewApp, so the
        // new program sees the resource, path and ini settings.
        NewApp();
        // Start reports any problem as a value; none is expected on this first start.
        EXPECT_EQ(Start(), std::nullopt);
        // The script is registered before the Radio Control command because that command shows the
        // radio selection dialog modally. The script answers the dialog as the user would: it
        // selects the list's row 1 and presses OK.
        hb::afx::SetModalScript(CRadioSelectDlg::IDD, [](CDialog& dialog) {
            auto& select = dynamic_cast<CRadioSelectDlg&>(dialog);
            // Row 1 is expected to be the sample trunk tracker; the rig check below fails if the
            // list order puts another radio there.
            select.m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
            hb::afx::ClickButton(select, IDOK);
        });
        Command(ID_TOOLS_RADIO_CONTROL);
        // The radio window is found as the main window's active frame. The cast gives null if the
        // active frame is not a radio frame.
        frame = dynamic_cast<CRadioFrame*>(Main().GetActiveFrame());
        EXPECT_NE(frame, nullptr);
        // Returning null lets the caller's ASSERT_NE end the test instead of reading through a
        // missing frame.
        if (!frame) {
            return nullptr;
        }
        EXPECT_EQ(frame->m_rig, CRig::FindByName("Trunk Tracker"));
        // Runs queued messages so the window has finished opening before its front panel is read.
        PumpUntilIdle();
        // DYNAMIC_DOWNCAST yields null when the front panel is not a CTrunkTrackerView, which the
        // caller also checks.
        return DYNAMIC_DOWNCAST(CTrunkTrackerView, frame->FrontPanel());
    }
    // Runs the test clock until `done` holds, at most `ms`.
    template <class Done>
    static bool RunUntil(Done done, int ms) {
        // The clock moves in 100 ms steps, so 20'000 allows at most 200 steps, and `done` is
        // tested before each one. With `ms` of zero or less the clock does not move and only
        // `done` is tested.
        for (int t = 0; t < ms && !done(); t += 100) {
            AdvanceAndPump(100);
        }
        // `done` is tested once more after the last step, so a condition first met on that step
        // still counts.
        return done();
    }
    static void ClickCell(CiLedMatrixX& matrix, long row, long column) {
        CRect client;
        matrix.GetClientRect(&client);
        // Integer arithmetic for the middle of a cell: with a width of 200 and 10 columns, column
        // 3 gives 7 * 200 / 20 = 70, the middle of the cell spanning 60 to 80. Rows are worked out
        // the same way from the height.
        const long x = (2 * column + 1) * client.Width() / (2 * matrix.GetColCount());
        const long y = (2 * row + 1) * client.Height() / (2 * matrix.GetRowCount());
        hb::instruments::UserClick(matrix.m_hWnd, 1, 0, x, y);
    }
    // Collects every status text the table can produce, over all 256 state bytes, running and not.
    // Rows without a status are skipped. A test that cannot know which state the simulated scanner
    // is in can then check only that the shown line is one of these.
    static std::set<std::string> StatusLines() {
        std::set<std::string> lines;
        for (int state = 0; state < 256; ++state) {
            for (bool running : {false, true}) {
                const auto row =
                    hb::radioview::TrunkStatusOf(static_cast<std::uint8_t>(state), running);
                if (row.status) {
                    lines.insert(row.status);
                }
            }
        }
        return lines;
    }

    // Set by OpenSampleTracker; null until it has run or when no radio frame opened.
    CRadioFrame* frame = nullptr;
};

TEST_F(TrunkTrackerSampleTest, ThePanelShowsTheScannersBanksTalkgroupsNamesAndStatus) {
    CTrunkTrackerView* view = OpenSampleTracker();
    ASSERT_NE(view, nullptr);
    const std::set<double> talkgroups{100, 200, 300, 400};
    // The panel is on a talkgroup when the M2 lamp is lit and the ID display holds one of the four
    // sample talkgroup IDs.
    auto onTalkgroup = [&] {
        return view->LampOf(CTrunkTrackerView::kLampM2).GetActive() &&
               talkgroups.contains(view->m_idDisplay.GetValue());
    };
    // Up to 20 seconds of test clock. On failure the ID shown at that moment is printed.
    ASSERT_TRUE(RunUntil(onTalkgroup, 20'000)) << view->m_idDisplay.GetValue();

    // The sample's one bank is enabled as the scanner reports it, and its strip cell is lit.
    EXPECT_TRUE(view->m_banks[0].GetChecked());
    // Row 0, column 0 of the bank strip is the first bank's cell.
    EXPECT_TRUE(view->m_bankStrip.GetIndicatorActive(0, 0));
    // Motorola Type II alone lit.
    EXPECT_FALSE(view->LampOf(CTrunkTrackerView::kLampM1).GetActive());
    EXPECT_FALSE(view->LampOf(CTrunkTrackerView::kLampPl).GetActive());
    // The talkgroup's tag over the channel's name, its bank and a status line of the table.
    const std::set<std::string> tags{"Fire Dispatch", "Police Dispatch", "Public Works",
                                     "Transit Ops"};
    const std::set<std::string> channels{"County Fire", "City Police", "Public Works", "Transit"};
    // Captions are compared without trailing blanks. The untrimmed caption is printed on failure
    // so any padding is visible.
    EXPECT_TRUE(tags.contains(view->m_textLine1.GetCaption().TrimRight().str()))
        << view->m_textLine1.GetCaption().str();
    EXPECT_TRUE(channels.contains(view->m_textLine2.GetCaption().TrimRight().str()))
        << view->m_textLine2.GetCaption().str();
    EXPECT_EQ(view->m_textLine3.GetCaption().TrimRight(), "County System");
    EXPECT_TRUE(StatusLines().contains(view->m_statusLine.GetCaption().str()))
        << view->m_statusLine.GetCaption().str();
}

TEST_F(TrunkTrackerSampleTest, AModeChangeGoesThroughTheScannerIntoTheProfile) {
    CTrunkTrackerView* view = OpenSampleTracker();
    ASSERT_NE(view, nullptr);
    // One second of test clock lets the panel show the mode the scanner reports before the click.
    AdvanceAndPump(1'000);
    ASSERT_EQ(view->m_modeColumn.GetIndicatorCaption(0, 0), "Scan");
    // Kept to check, at the end, that the confirmed search colour differs from the colour before
    // the click.
    const COLORREF settled = view->m_modeColumn.GetIndicatorColor(0, 0);

    // The caption turns to "Srch" at once, in the requested colour, before the scanner has
    // answered. Only the scanner's confirmation changes the colour to kSearchColor.
    ClickCell(view->m_modeColumn, 0, 0);
    EXPECT_EQ(view->m_modeColumn.GetIndicatorCaption(0, 0), "Srch");
    EXPECT_EQ(view->m_modeColumn.GetIndicatorColor(0, 0), CTrunkTrackerView::kSearchRequestedColor);
    auto searching = [&] {
        return view->m_modeColumn.GetIndicatorColor(0, 0) == CTrunkTrackerView::kSearchColor;
    };
    ASSERT_TRUE(RunUntil(searching, 5'000));
    EXPECT_EQ(view->m_modeColumn.GetIndicatorCaption(0, 0), "Srch");
    EXPECT_NE(settled, CTrunkTrackerView::kSearchColor);
    // Reads bank 0's stored word from the rig's profile section. -1 is returned only when the key
    // was never written.
    const int stored =
        CScanApp::GetScanApp()->GetProfileInt(view->m_rig->m_section, "TrunkIDBank0", -1);
    // kIdScanning cleared records search mode, and kIdNewData is set with it. The stored word is
    // printed in hex on failure.
    EXPECT_EQ(stored & CTrunkTrackerView::kIdScanning, 0) << std::hex << stored;
    EXPECT_NE(stored & CTrunkTrackerView::kIdNewData, 0);
}

TEST_F(TrunkTrackerSampleTest, ALockOutSentAsTextComesBackAsTheDocumentsChannelLockedOut) {
    CTrunkTrackerView* view = OpenSampleTracker();
    ASSERT_NE(view, nullptr);
    Chan* third = nullptr;
    auto* doc = DYNAMIC_DOWNCAST(CRosterDoc, view->GetDocument());
    // The roster's first entry is taken as a Group; its first bank holds the sample channels.
    auto* group = dynamic_cast<Group*>(doc->GetRoster()->entries().front()->object());
    for (const auto& member : group->banks().front()->members()) {
        // The channel at 852.0375 MHz. If two channels share that frequency, the last one in the
        // bank is kept.
        if (member->frequency() == 852'037'500) {
            third = member.get();
        }
    }
    ASSERT_NE(third, nullptr);
    // Starts from a channel that is not locked out, so any lock-out seen later came from the
    // command.
    ASSERT_EQ(third->lockOut(), 0);
    CString command;
    // Plain scanner text: "MA" with the memory channel as three digits, then "LON", each ended by
    // a carriage return. Channel 3, for example, gives "MA003\rLON\r".
    command.Format("MA%03u\rLON\r", unsigned{third->record().get(parm::kMemoryChannel)});
    EXPECT_EQ(view->m_rig->RawCommand(command), 0) << command.str();
    // Up to 30 seconds for the scanner's report to reach the document's channel through the panel.
    EXPECT_TRUE(RunUntil([&] { return third->lockOut() != 0; }, 30'000));
    // The lock-out changed the document; clearing the flag leaves the test's document unmodified.
    doc->SetModifiedFlag(FALSE);
}

} // namespace
} // namespace hb::app::test
