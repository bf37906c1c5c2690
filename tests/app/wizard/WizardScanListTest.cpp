/*
 * Drives the scan-list wizard through scripted modal runs and checks what it leaves behind: files
 * in the documents folder, the radio's settings, profile values and the frame that is active
 * afterwards. Each test prepares files or profile entries and starts the program with a radio
 * configuration. It then runs the wizard directly through Run, or sets a modal script that answers
 * the wizard when a command or a closing window opens it. Inside the script, Next, Choose, Type,
 * Finish and Cancel move through the pages, and ExpectAt checks the page and step reached.
 * ExpectBox and ExpectRefusedTransfer are called before the step that raises what they expect.
 */
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/CDocument.h"
#include "platform/records/EngineStates.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/sys/ProgramPath.h"
#include "tests/app/wizard/WizardTest.h"

#include <filesystem>

namespace hb::app::test {
namespace {

class WizardScanListTest : public WizardTest {
protected:
    // A group file of the radio type in the documents folder.
    void GroupFile(const std::string& name, int type) const {
        // SampleGroup gives a group with content; a default-constructed Group is refused as empty,
        // as the view-type test shows.
        std::unique_ptr<Group> group = SampleGroup();
        // The type is narrowed to one byte, so values above 255 would wrap.
        group->setRadioType(static_cast<std::uint8_t>(type));
        ASSERT_TRUE(File(Doc(name), group.get()).save());
    }
    // From the first page to the choices of a radio without a trunk-system list.
    static void ToChoices(CWizard& wizard) {
        // Each ExpectAt pins the page and step, so a change to the page order fails here rather
        // than at a later check.
        Next(wizard);
        ExpectAt(wizard, 8, 1);
        Next(wizard);
        ExpectAt(wizard, 1, 2);
        Next(wizard);
        ExpectAt(wizard, 1, 3);
    }
};

TEST_F(WizardScanListTest, AnExistingGroupBecomesTheScanListAndTheRadioWindowOpensOnIt) {
    StartWith(kOneReceiver);
    CRig* rig = CRig::FindByName("Receiver");
    // With the radio still flagged for set-up, the radio-control command below is expected to open
    // the wizard, which the modal script then answers.
    rig->m_setup_wizard = 1;
    GroupFile("Local.swg", 42);
    // The script is registered before the command, so every wizard check runs while the dialog is
    // modal.
    hb::afx::SetModalScript("CWizard", [this](CDialog& dialog) {
        auto& wizard = dynamic_cast<CWizard&>(dialog);
        ExpectAt(wizard, 8, 0);
        EXPECT_EQ(Subtitle(wizard), "Scan List for Receiver");
        EXPECT_EQ(Title(wizard), "Scan List Setup Wizard");
        ToChoices(wizard);
        Choose(wizard, 0);
        Next(wizard);
        ExpectAt(wizard, 5, 1000);
        // Typed without an extension; the scan list entry checked below holds the resolved path
        // Local.swg in the documents folder.
        Type(wizard, "Local");
        Next(wizard);
        ExpectAt(wizard, 9, 1001);
        // The scan list is already on disk before Finish, named after the radio, with the chosen
        // group as its first entry, switched on.
        EXPECT_EQ(wizard.scanListName, Doc("Receiver.sws").c_str());
        const std::unique_ptr<Roster> list = ReadRoot<Roster>(Doc("Receiver.sws"));
        ASSERT_NE(list, nullptr);
        const RosterEntry& entry = *list->entries().front();
        EXPECT_EQ(entry.active, RosterEntry::kOn);
        EXPECT_EQ(entry.fileName(), Doc("Local.swg"));
        EXPECT_EQ(entry.tag, 0x330CD92u);
        Finish(wizard);
    });
    Command(ID_TOOLS_RADIO_CONTROL);
    auto* frame = dynamic_cast<CRadioFrame*>(Main().GetActiveFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_rig, rig);
    EXPECT_EQ(frame->GetActiveDocument()->GetPathName(), Doc("Receiver.sws").c_str());
    // The flag is cleared both in memory and in the profile; the profile read defaults to 1, so a
    // missing key fails the check.
    EXPECT_EQ(rig->m_setup_wizard, 0u);
    EXPECT_EQ(app->GetProfileIntA("Receiver", "SetupWizard", 1), 0);
}

TEST_F(WizardScanListTest, TheViewTypeIsStoredAndAnUnusableGroupIsRefused) {
    StartWith(kOneReceiver);
    CRig* rig = CRig::FindByName("Receiver");
    Group empty;
    empty.setRadioType(42);
    ASSERT_TRUE(File(Doc("Empty.swg"), &empty).save());
    // Run opens the wizard directly in scan-list mode for this radio, with no command or start-up
    // flag involved.
    Run(CWizard::kModeScanList, rig, [rig](CWizard& wizard) {
        Next(wizard);
        Next(wizard);
        ExpectAt(wizard, 1, 2);
        int shown = 0;
        // Counts the visible choice controls among five consecutive IDs; this radio shows exactly
        // three of them.
        for (int n = 0; n < 5; ++n) {
            shown += wizard.Page(1)->GetDlgItem(IDC_WIZARD_CHOICE_1 + n)->IsWindowVisible();
        }
        EXPECT_EQ(shown, 3);
        Choose(wizard, 2);
        Next(wizard);
        // The view type is stored on the radio as soon as Next leaves the choice page, before the
        // wizard closes.
        EXPECT_EQ(rig->m_view_type, 2);
        Choose(wizard, 0);
        Next(wizard);
        // Typed with its extension this time, unlike the first test.
        Type(wizard, "Empty.swg");
        // The box is armed before the Next that raises it; after it is answered the wizard stays
        // on the name page at step 1000.
        ExpectBox("Halbridge Pro is unable to use Empty.swg because this group is empty", IDOK,
                  "Unable to Use Group File");
        Next(wizard);
        ExpectAt(wizard, 5, 1000);
        Cancel(wizard);
    });
    // The default of -1 tells a stored 2 apart from a missing key.
    EXPECT_EQ(app->GetProfileIntA("Receiver", "ViewType", -1), 2);
    ExpectBeeps(1);
}

TEST_F(WizardScanListTest, AScannerWithTrunkSystemListsGoesToTheDmaPages) {
    StartWith(kOneSystemScanner);
    // A scanner with trunk-system lists starts on step 11 rather than step 1, so it takes a
    // separate track of pages.
    Run(CWizard::kModeScanList, CRig::FindByName("Dma"), [](CWizard& wizard) {
        Next(wizard);
        ExpectAt(wizard, 8, 11);
        EXPECT_EQ(Subtitle(wizard), "DMA Scanners");
        Next(wizard);
        Next(wizard);
        ExpectAt(wizard, 1, 12);
        Choose(wizard, 1);
        Next(wizard);
        ExpectAt(wizard, 11, 1110);
        Type(wizard, "Profile");
        Next(wizard);
        ExpectAt(wizard, 4, 1111);
        Next(wizard);
        ExpectAt(wizard, 9, 1112);
        // On the last page only Back and Finish are enabled.
        EXPECT_EQ(Buttons(wizard), DWORD{PSWIZB_BACK | PSWIZB_FINISH});
        Finish(wizard);
    });
    // Finishing this track leaves the main window active; no radio window opens.
    EXPECT_EQ(Main().GetActiveFrame(), &Main());
    ExpectBeeps(1);
}

TEST_F(WizardScanListTest, AResumeWhoseRadioIsGoneRefusesTheTransferAndAsksForAGroupAgain) {
    StartWith(kOneReceiver);
    GroupFile("Mine.swg", 42);
    // These values mirror what the trunk-radio test below finds saved after its wizard finishes:
    // page 8, step 1202, track 1.
    app->WriteProfileInt("Wizard", "SavePage", 8);
    app->WriteProfileInt("Wizard", "SaveStep", 1202);
    app->WriteProfileInt("Wizard", "SaveTrack", 1);
    // The saved radio name matches no configured radio, so the resumed wizard has no radio.
    app->WriteProfileStringA("Wizard", "SaveRig", "Gone");
    app->WriteProfileStringA("Wizard", "SaveFileName", Doc("Mine.swg").c_str());
    Run(CWizard::kModeResume, nullptr, [](CWizard& wizard) {
        ExpectAt(wizard, 8, 1202);
        EXPECT_EQ(wizard.rig, nullptr);
        EXPECT_EQ(Subtitle(wizard), "Continuing with Scan List Setup");
        Next(wizard);
        // With no radio the group is refused, and the wizard returns to the group-name page at
        // step 1200.
        ExpectAt(wizard, 4, 1203);
        Next(wizard);
        ExpectAt(wizard, 2, 1200);
        Cancel(wizard);
    });
    ExpectBeeps(1);
    // No transfer is attempted without a radio, so none is refused.
    EXPECT_EQ(TransferRefusals(), 0u);
}

// The receiver's memory cannot be read, so the new group is empty and the radio refuses it.
TEST_F(WizardScanListTest, RadioMemoryBecomesANewGroupOfferedAsTheScanList) {
    StartWith(kOneReceiver);
    CRig* rig = CRig::FindByName("Receiver");
    Run(CWizard::kModeScanList, rig, [](CWizard& wizard) {
        ToChoices(wizard);
        Choose(wizard, 1);
        Next(wizard);
        ExpectAt(wizard, 2, 1100);
        // Armed before the Next that starts reading the receiver's memory.
        ExpectRefusedTransfer();
        Type(wizard, "FromRadio");
        Next(wizard);
        ExpectAt(wizard, 4, 1101);
        ExpectBox("unable to use FromRadio.swg", IDOK, "Unable to Use Group File");
        Next(wizard);
        // A second Next after the refusal stays on the same page and step.
        ExpectAt(wizard, 4, 1101);
        Cancel(wizard);
    });
    ExpectBeeps(1);
    EXPECT_EQ(TransferRefusals(), 1u);
    // The group and the scan list are written even though the radio refused the group.
    EXPECT_TRUE(std::filesystem::exists(Doc("FromRadio.swg")));
    EXPECT_TRUE(std::filesystem::exists(Doc("Receiver.sws")));
}

} // namespace
} // namespace hb::app::test

namespace hb::app::test {
namespace {

class WizardScanListSetUpTest : public WizardTest {};

TEST_F(WizardScanListSetUpTest, TheExampleScanListIsMadeAndNamedOnItsPage) {
    StartWith(kOneReceiver);
    Run(CWizard::kModeScanList, CRig::FindByName("Receiver"), [](CWizard& wizard) {
        Next(wizard);
        Next(wizard);
        Next(wizard);
        ExpectAt(wizard, 1, 3);
        // Next with no choice made does not advance.
        Next(wizard);
        ExpectAt(wizard, 1, 3);
        Choose(wizard, 2);
        Next(wizard);
        ExpectAt(wizard, 8, 1300);
        EXPECT_EQ(Subtitle(wizard), "Example Scan List Created");
        // Streaming the body on failure shows the whole page text in the test output.
        EXPECT_NE(Body(wizard).find("\tScan list:\tReceiver.sws\n"), std::string::npos)
            << Body(wizard);
        EXPECT_NE(Body(wizard).find("should yield traffic in most areas."), std::string::npos);
        Next(wizard);
        ExpectAt(wizard, 9, 1301);
        // Here the name is the bare file name, whereas the existing-group path in the first test
        // stores a full documents-folder path.
        EXPECT_EQ(wizard.scanListName, "Receiver.sws");
        Cancel(wizard);
    });
    ExpectBeeps(1);
}

// As a first start leaves a sample radio: its group, a scan list naming it, and no set-up to do.
TEST_F(WizardScanListSetUpTest, ARadioAlreadySetUpGoesStraightToScanningAndFinishScans) {
    std::unique_ptr<Group> group = SampleGroup();
    group->setRadioType(42);
    // Files and the profile value are prepared before StartWith, so the program finds them when it
    // starts.
    ASSERT_TRUE(File(Doc("Receiver.swg"), group.get()).save());
    Roster list;
    list.entries()[0]->active = RosterEntry::kOn;
    list.entries()[0]->setFileName(Doc("Receiver.swg"));
    ASSERT_TRUE(File(Doc("Receiver.sws"), &list).save());
    UserValue("Receiver", "SetupWizard", 0);
    StartWith(kOneReceiver);
    CRig* rig = CRig::FindByName("Receiver");

    Run(CWizard::kModeStart, nullptr, [this](CWizard& wizard) {
        Next(wizard);
        // Choice 1 on the second page goes straight to the final page at step 1001, skipping every
        // set-up page.
        Choose(wizard, 1);
        Next(wizard);
        ExpectAt(wizard, 9, 1001);
        EXPECT_EQ(wizard.track, 1);
        EXPECT_EQ(wizard.scanListName, Doc("Receiver.sws").c_str());
        EXPECT_EQ(Subtitle(wizard), "Ready to Start Scanning");
        EXPECT_EQ(Buttons(wizard), DWORD{PSWIZB_BACK | PSWIZB_FINISH});
        Finish(wizard);
    });
    auto* frame = dynamic_cast<CRadioFrame*>(Main().GetActiveFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_rig, rig);
    EXPECT_EQ(frame->GetActiveDocument()->GetPathName(), Doc("Receiver.sws").c_str());
    // Lets two seconds of program time pass so the opened radio window can start its engine.
    AdvanceAndPump(2000);
    auto status = std::make_unique<hb::records::EngineStatus>();
    // A zero return is what this test requires from the status read before it inspects the state.
    ASSERT_EQ(rig->EngineStatus(status->data()), 0);
    const std::uint8_t state = status->get(hb::records::EngineStatus::kState);
    // The engine must be neither paused nor stopped, meaning Finish left it scanning.
    EXPECT_NE(state, hb::records::kEnginePaused);
    EXPECT_NE(state, hb::records::kEngineStopped);
    ExpectBeeps(0);
}

// With the sample a first start copies, the example list names it and its window has channels: an
// empty list would show the "Empty Scan List" box, which no script here answers.
TEST_F(WizardScanListSetUpTest,
       TheExampleScanListNamesItsSampleAndItsRadioWindowStartsWithChannels) {
    StartWith(kOneReceiver);
    // Copied into the documents folder before the wizard runs, so the example scan list can name
    // it.
    std::filesystem::copy_file(hb::win::ApplicationFolder() + "/Samples/VHFSample.swg",
                               Doc("VHFSample.swg"));
    CRig* rig = CRig::FindByName("Receiver");
    Run(CWizard::kModeScanList, rig, [](CWizard& wizard) {
        Next(wizard);
        Next(wizard);
        Next(wizard);
        Choose(wizard, 2);
        Next(wizard);
        ExpectAt(wizard, 8, 1300);
        EXPECT_NE(Body(wizard).find("VHFSample.swg"), std::string::npos) << Body(wizard);
        Next(wizard);
        ExpectAt(wizard, 9, 1301);
        Finish(wizard);
    });
    auto* frame = dynamic_cast<CRadioFrame*>(Main().GetActiveFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_rig, rig);
    EXPECT_EQ(frame->GetActiveDocument()->GetPathName(), Doc("Receiver.sws").c_str());
    // No beep is expected, and no Empty Scan List box is answered, so the window opened with
    // channels.
    ExpectBeeps(0);
}

TEST_F(WizardScanListSetUpTest, ATrunkRadiosNewGroupIsEditedFirstAndTheWizardResumesAfterward) {
    // A radio of type 17 on the simulated port, configured inline instead of from a shared
    // configuration.
    StartWith("[Radios]\nRadio#1=Tracker\n[Tracker]\nType=17\nPort=SIM\n");
    CRig* rig = CRig::FindByName("Tracker");
    Run(CWizard::kModeScanList, rig, [](CWizard& wizard) {
        Next(wizard);
        Next(wizard);
        Next(wizard);
        Choose(wizard, 2);
        CString choice;
        // The text check confirms that choice 2 is the new-group option for this radio.
        wizard.Page(1)->GetDlgItemText(IDC_WIZARD_CHOICE_1 + 2, choice);
        EXPECT_EQ(choice, "Create a new group file and enter frequencies manually.");
        Next(wizard);
        ExpectAt(wizard, 2, 1200);
        Type(wizard, "Talk");
        Next(wizard);
        ExpectAt(wizard, 9, 1201);
        EXPECT_EQ(Buttons(wizard), DWORD{PSWIZB_BACK | PSWIZB_FINISH});
        Finish(wizard);
    });
    // Finishing this track saves the wizard's place to the profile so it can resume later: page 8,
    // step 1202, track 1.
    EXPECT_EQ(app->GetProfileIntA("Wizard", "SavePage", 0), 8);
    EXPECT_EQ(app->GetProfileIntA("Wizard", "SaveStep", 0), 1202);
    EXPECT_EQ(app->GetProfileIntA("Wizard", "SaveTrack", 0), 1);
    CFrameWnd* group = Main().GetActiveFrame();
    // A group window is now active, opened for editing the new group.
    ASSERT_NE(group, &Main());
    // The new group has the radio's own banks and channels to enter frequencies into.
    CGroupDoc made;
    // A separate document reads the saved file, so the group window is left untouched.
    ASSERT_TRUE(made.OnOpenDocument(Doc("Talk.swg").c_str()));
    const auto organisation = Radio::CreateRadio(17)->organisation();
    ASSERT_EQ(made.GetGroup()->banks().size(), organisation.banks);
    EXPECT_EQ(made.GetGroup()->banks()[0]->members().size(), organisation.channelsPerBank);

    bool resumed = false;
    // The script is set before the group window closes; closing it is expected to reopen the
    // wizard at the saved place.
    hb::afx::SetModalScript("CWizard", [&](CDialog& dialog) {
        auto& wizard = dynamic_cast<CWizard&>(dialog);
        resumed = true;
        ExpectAt(wizard, 8, 1202);
        // The resumed wizard finds the radio again by its saved name.
        EXPECT_EQ(wizard.rig, rig);
        Next(wizard);
        ExpectAt(wizard, 4, 1203);
        // Nothing was entered: the radio cannot scan the empty group.
        ExpectBox("unable to use Talk.swg", IDOK, "Unable to Use Group File");
        Next(wizard);
        ExpectAt(wizard, 2, 1200);
        Cancel(wizard);
    });
    group->SendMessage(WM_CLOSE);
    // Lets the close and the resumed wizard run; the resumed flag proves the script was called.
    AdvanceAndPump(1000);
    EXPECT_TRUE(resumed);
    ExpectBeeps(1);
}

} // namespace
} // namespace hb::app::test
