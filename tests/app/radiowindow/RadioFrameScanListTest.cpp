/*
 * Exercises the scan list a radio window works on: saving it, resetting it, filling its first
 * group by uploading a scanner's memories, the checks an upload makes before it runs, and storing
 * the manual VFO. Open sets the radio's view type, opens the window, lets a second of startup run
 * and clears EngineSim's journal, so each test sees only its own engine calls. The list is reached
 * through the front panel's CRosterDoc. The upload subclass swaps in a simulated scanner with two
 * memories and scripts its read dialog to click OK.
 */
#include "platform/engine/sim/SimMemoryRadio.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/records/EngineCommands.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/grid/Grid.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Roster.h"
#include "platform/testkit/TempFolder.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "programming/Loader.h"
#include "programming/ScanListView.h"
#include "resources/program/TransferIds.h"
#include "tests/app/radiowindow/RadioWindowTest.h"

#include <string_view>

namespace hb::app::test {
namespace {

using hb::win::Beeps;

class RadioFrameScanListTest : public RadioWindowTest {
protected:
    void SetUp() override { Radios(kReceiverOnly, {{"Receiver", 42}}); }
    void Open(std::uint8_t viewType) {
        // Written to the rig before the window exists, because the window reads it when it opens.
        CRig::FindByName(radioName)->m_view_type = viewType;
        frame = OpenWindow();
        ASSERT_NE(frame, nullptr);
        // A second lets the opening's own engine commands go out before the journal is cleared.
        AdvanceAndPump(1000);
        EngineSim::ClearJournal();
    }
    void Send(UINT id) const { frame->SendMessage(WM_COMMAND, id); }
    CRosterDoc& Doc() const {
        return *DYNAMIC_DOWNCAST(CRosterDoc, frame->FrontPanel()->GetDocument());
    }
    // The function name of each journal entry, in order, so whole call sequences can be compared.
    static std::vector<std::string_view> Functions() {
        std::vector<std::string_view> names;
        for (const auto& call : EngineSim::Journal()) {
            names.push_back(call.function);
        }
        return names;
    }
    static std::size_t Reloads() { return EngineSim::Calls("scan_reload_engine").size(); }
    // The next start recompiles and reloads, and no plain resume is sent.
    void ExpectTheNextStartReloads() const {
        EngineSim::ClearJournal();
        Send(CRig::kCommandStart);
        EXPECT_EQ(Reloads(), 1u);
        // The plain start-first code must never appear, because the reload takes the place of a
        // resume.
        for (const std::uint8_t code : EngineCodes()) {
            EXPECT_NE(code, hb::records::kEngineCmdStartFirst);
        }
    }
    // The manual VFO is record 0 of the front panel's VFOs.
    parm& ManualVfo() const { return frame->FrontPanel()->m_vfos.Record(0); }

    CRadioFrame* frame = nullptr;
    const char* radioName = "Receiver";
};

// A scanner whose memories the program reads one by one: an upload fills the scan list's group.
class RadioFrameScanListUploadTest : public RadioFrameScanListTest {
protected:
    void SetUp() override {
        // Switched before Radios, so that Open and FindByName use the scanner.
        radioName = "Scanner";
        Radios("[Radios]\nRadio#1=Scanner\n[Scanner]\nType=2\nPort=SIM\n"
               "Memories=146520000, 146550000\n",
               {{"Scanner", 2}});
        // Clicking OK on the read dialog lets each upload run without a user.
        hb::afx::SetModalScript(hb::resources::transfer::kReadInfoDialog,
                                [](CDialog& dialog) { hb::afx::ClickButton(dialog.m_hWnd, IDOK); });
    }
    Group& ListGroup() const {
        // The list's first entry must hold a Group; dynamic_cast on a reference throws
        // std::bad_cast otherwise.
        return dynamic_cast<Group&>(*Doc().GetRoster()->entries()[0]->object());
    }
};

TEST_F(RadioFrameScanListTest, SaveAsInTheScanViewIsTheScanListCommand) {
    Open(0);
    const CString section = frame->m_rig->m_section;
    // In the scan view, 27879 saves the list path as ScanListFile and reloads once. Its call
    // sequence is kept for comparison.
    Send(27879);
    const auto opened = Functions();
    EXPECT_EQ(Reloads(), 1u);
    EXPECT_EQ(app->GetProfileStringA(section, "ScanListFile", ""), Doc().GetPathName());

    // Points the setting elsewhere, so that the next command is seen writing it back.
    app->WriteProfileStringA(section, "ScanListFile", "elsewhere.sws");
    EngineSim::ClearJournal();
    Send(27007);
    // 27007 must produce the very same calls as 27879.
    EXPECT_EQ(Functions(), opened);
    EXPECT_EQ(app->GetProfileStringA(section, "ScanListFile", ""), Doc().GetPathName());
}

TEST_F(RadioFrameScanListTest, AfterAResetTheNextStartRecompilesTheEmptiedList) {
    Open(0);
    // A reset leaves kDefaultEntries entries, all empty, and marks the document modified.
    Send(27185);
    Roster& roster = *Doc().GetRoster();
    EXPECT_EQ(roster.entries().size(), Roster::kDefaultEntries);
    EXPECT_TRUE(roster.IsEmpty());
    EXPECT_TRUE(Doc().IsModified());
    // The scan view shows the list as it is now.
    EXPECT_EQ(frame->m_scanListView->GetGrid()->QuickGetText(0, 0), "Empty");
    // The watchdog is not held off: a check is pending and stamped.
    EXPECT_EQ(frame->m_state[0], 0u);
    EXPECT_EQ(frame->m_check_mark, CDeviceFrame::kCheckPending);
    EXPECT_NE(frame->m_check_time, 0u);
    // The watchdog has nothing to restart: no box comes by itself.
    AdvanceAndPump(10'000);

    // Started, the emptied list says so as any empty list does, and is not saved over the file.
    const std::string saved = hb::testkit::ReadFileBytes(Doc().GetPathName().str());
    EngineSim::ClearJournal();
    ExpectBox("scan list is empty", IDOK, "Empty Scan List");
    Send(CRig::kCommandStart);
    // As with any empty list there is no reload, the modified flag is cleared and the file is
    // unchanged.
    EXPECT_EQ(Reloads(), 0u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(hb::testkit::ReadFileBytes(Doc().GetPathName().str()), saved);
}

TEST_F(RadioFrameScanListUploadTest, AnUploadFillsTheFirstGroupAndTheNextStartReloads) {
    Open(1);
    // 28550 runs the upload, which puts the two memories into the first bank in their order.
    Send(28550);
    const Group& group = ListGroup();
    ASSERT_FALSE(group.banks().empty());
    ASSERT_GE(group.banks()[0]->members().size(), 2u);
    EXPECT_EQ(group.banks()[0]->members()[0]->frequency(), 146'520'000u);
    EXPECT_EQ(group.banks()[0]->members()[1]->frequency(), 146'550'000u);
    EXPECT_FALSE(CLoader::InTransfer(frame->m_rig));
    // The paused radio gets only the devices' stop pair: the upload does not start it again.
    EXPECT_EQ(EngineCodes(), (std::vector<std::uint8_t>{hb::records::kEngineCmdStop,
                                                        hb::records::kEngineCmdStart}));
    // After the upload the hold is lifted and a check is armed.
    EXPECT_EQ(frame->m_state[0], 0u);
    EXPECT_EQ(frame->m_check_mark, CDeviceFrame::kCheckPending);
    ExpectTheNextStartReloads();
}

TEST_F(RadioFrameScanListUploadTest, TheScanListAndItsWindowStayOpenWhileTheUploadRuns) {
    Open(1);
    bool asked = false;
    // Replaces SetUp's script. While the dialog is up, closing the window is refused with an
    // asterisk beep and the window stays. Then OK lets the upload finish.
    hb::afx::SetModalScript(hb::resources::transfer::kReadInfoDialog, [&](CDialog& dialog) {
        asked = true;
        EXPECT_TRUE(Doc().InTransfer());
        const std::size_t beeps = Beeps().size();
        frame->SendMessage(WM_CLOSE);
        EXPECT_TRUE(::IsWindow(frame->m_hWnd));
        ASSERT_EQ(Beeps().size(), beeps + 1);
        EXPECT_EQ(Beeps().back(), static_cast<UINT>(MB_ICONASTERISK));
        hb::afx::ClickButton(dialog.m_hWnd, IDOK);
    });
    Send(28550);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(Doc().InTransfer());
    EXPECT_EQ(ListGroup().banks()[0]->members()[0]->frequency(), 146'520'000u);
    // Answers No to the save prompt for the list the upload changed.
    ExpectBox("Save changes to Scanner?", IDNO);
}

TEST_F(RadioFrameScanListTest, AnUploadWithoutAGroupFirstOrCancelledDoesNothingAtAll) {
    Open(1);
    // Nonzero brings up the remote-radio warning; cancelling it beeps once and sends nothing to
    // the engine.
    frame->m_rig->m_permanent = 1;
    ExpectBox("This is a remotely connected radio. This transfer could take a long time.", IDCANCEL,
              "Warning - Remote Radio");
    std::size_t beeps = Beeps().size();
    Send(28550);
    EXPECT_EQ(Beeps().size(), beeps + 1);
    EXPECT_EQ(EngineSim::Messages().size(), 0u);
    EXPECT_TRUE(EngineSim::Journal().empty());

    frame->m_rig->m_permanent = 0;
    // The first entry is tagged as a search range, so it holds no group to fill.
    Doc().GetRoster()->entries()[0]->tag =
        static_cast<std::uint32_t>(hb::records::ObjectKind::SearchRange);
    beeps = Beeps().size();
    Send(28550);
    EXPECT_EQ(Beeps().size(), beeps);
    EXPECT_EQ(EngineSim::Messages().size(), 0u);
    EXPECT_TRUE(EngineSim::Journal().empty());
    // The upload stops silently, and the zero mark shows the watchdog hold never began.
    EXPECT_EQ(frame->m_check_mark, 0u);
}

TEST_F(RadioFrameScanListUploadTest, AFailingUploadLiftsTheWatchdogSuppression) {
    Open(1);
    // One memory fails to read, so the transfer stops partway.
    hb::engine::sim::FindMemoryRadio("Scanner")->MakeUnreadable(1);
    // The read error and then the no-change notice are answered in this order.
    ExpectBox("Read Status", IDOK);
    ExpectBox("Nothing in the group was changed.", IDOK, "Radio to PC");
    frame->OnUploadScanList();
    EXPECT_EQ(frame->m_state[0], 0u);
    EXPECT_EQ(frame->m_check_mark, CDeviceFrame::kCheckPending);
    EXPECT_NE(frame->m_check_time, 0u);
    // The list shows its group's file again, which marks it changed.
    EXPECT_TRUE(Doc().IsModified());
    ExpectBox("Save changes to Scanner?", IDNO);
}

TEST_F(RadioFrameScanListTest, StoringTheVfoNeedsManualModeAndTakesTheLoggersInversion) {
    Open(0);
    CAudioLog* log = frame->m_rig->GetAudioLog();
    ASSERT_NE(log, nullptr);
    // Outside manual mode, 27218 only beeps.
    frame->FrontPanel()->m_manualMode = 0;
    std::size_t beeps = Beeps().size();
    Send(27218);
    EXPECT_EQ(Beeps().size(), beeps + 1);

    frame->FrontPanel()->m_manualMode = 0xFF;
    frame->FrontPanel()->m_vfos.SetActive(0);
    log->m_mode = CAudioLog::kModePlay;
    // The logger's inversion frequency is stored as a 16-bit whole number. 1234.9 loses its
    // fraction to 1234, 70000.5 is capped at 65535, and -3.0 floors at 0.
    for (const auto& [hz, stored] :
         {std::pair<double, std::uint16_t>{1234.9, 1234}, {70000.5, 65535}, {-3.0, 0}}) {
        log->m_invertFrequency = hz;
        Send(27219);
        EXPECT_EQ(ManualVfo().get(parm::kVoiceInversion), stored) << hz;
    }
    log->m_invertFrequency = 1234;
    // In record mode the stored inversion is 0 whatever the frequency.
    log->m_mode = CAudioLog::kModeRecord;
    Send(27219);
    EXPECT_EQ(ManualVfo().get(parm::kVoiceInversion), 0);

    // The scan view cannot place a new channel: a beep, and the list is as it was.
    Doc().SetModifiedFlag(FALSE);
    beeps = Beeps().size();
    Send(27218);
    EXPECT_EQ(Beeps().size(), beeps + 1);
    EXPECT_FALSE(Doc().IsModified());

    EngineSim::ClearJournal();
    // 27226 sends start-first and then start.
    Send(27226);
    const auto codes = EngineCodes();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], hb::records::kEngineCmdStartFirst);
    EXPECT_EQ(codes[1], hb::records::kEngineCmdStart);
}

} // namespace
} // namespace hb::app::test
