// The sample radios' groups and scan lists: as the build writes them beside the program, as a first
// start copies them into the documents folder, and as the simulated radios scan them.
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/CDocument.h"
#include "platform/afx/Input.h"
#include "platform/engine/EngineApi.h"
#include "platform/engine/sim/SimMemoryRadio.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/records/HistoryRecord.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/Roster.h"
#include "platform/testkit/TestWindow.h"
#include "platform/win/sys/ProgramPath.h"
#include "programming/GroupFrame.h"
#include "programming/ScanListView.h"
#include "resources/ResourceIds.h"
#include "resources/program/TransferIds.h"
#include "rig/RadioSelectDlg.h"
#include "tests/app/ProgramTest.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace hb::app::test {
namespace {

using hb::records::HistoryRecord;
using hb::records::Parm;
using Frequencies = std::set<std::uint32_t>;

// The sample receiver's model: one whose memories the transfers move one by one.
constexpr std::uint8_t kReceiverType = 74;
// The group window's transfer commands.
constexpr UINT kRadioToPc = 27119;
// Sent as WM_COMMAND straight to the group frame in the transfer test, without going through a
// menu.
constexpr UINT kPcToRadio = 27118;

// The four files a first start must copy byte for byte from the build's Samples folder: a group
// and a scan list for each of the two sample radios.
constexpr const char* kListFiles[] = {"Receiver.swg", "Receiver.sws", "Trunk Tracker.swg",
                                      "Trunk Tracker.sws"};

// Tests start the program through StartFirstRun rather than SetUp. This lets the module path, and
// so the Samples folder that is copied, be chosen first.
class SampleListsTest : public ProgramTest {
protected:
    // A first start of the program with the samples in `folder`/Samples.
    void StartFirstRun(const std::string& folder) {
        // Set before NewApp and Start, so the new app takes `folder` as its own folder and
        // `folder`/Samples as the source of its samples.
        hb::win::SetModuleFileNameOverride(folder + "/hbpro");
        // Profile values come from ini files for this run. The last test relies on this, because
        // an existing settings file is what stops a second copy.
        hb::win::ini::UseFiles();
        NewApp();
        ASSERT_EQ(Start(), std::nullopt);
    }
    // The path of a sample as the build placed it, beside the program rather than in the documents
    // folder.
    static std::string Built(const std::string& name) {
        return hb::win::ApplicationFolder() + "/Samples/" + name;
    }
    // Tools > Radio Control with the first radio of the list chosen: its window.
    CRadioFrame* OpenFirstRadio() const {
        // Row 0 is selected without looking at names, so which radio opens depends on the list's
        // order; the first test expects Receiver.
        hb::afx::SetModalScript(CRadioSelectDlg::IDD, [](CDialog& dialog) {
            auto& select = dynamic_cast<CRadioSelectDlg&>(dialog);
            select.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            hb::afx::ClickButton(select, IDOK);
        });
        Command(ID_TOOLS_RADIO_CONTROL);
        // Null when the active frame after the command is not a radio window.
        return dynamic_cast<CRadioFrame*>(Main().GetActiveFrame());
    }
    static int SetupWizard(const char* radio) {
        // Defaults to 1 when the radio's section has no SetupWizard entry. A 0 therefore means
        // start-up wrote it, while a 1 can mean either set or absent.
        return static_cast<int>(AfxGetApp()->GetProfileInt(radio, "SetupWizard", 1));
    }
    // The channel frequencies of the group file, in bank order.
    static std::vector<std::uint32_t> Channels(const std::string& path, std::uint8_t radioType) {
        File file(path);
        file.abandon();
        const auto* group = dynamic_cast<const Group*>(file.root());
        EXPECT_NE(group, nullptr) << path << ": " << file.error();
        // EXPECT rather than ASSERT records the failure together with the file's error text and
        // lets the caller's comparison fail as well. The early return keeps the helper from using
        // a null group.
        if (!group) {
            return {};
        }
        EXPECT_EQ(group->radioType(), radioType) << path;
        std::vector<std::uint32_t> channels;
        for (const auto& bank : group->banks()) {
            for (const auto& member : bank->members()) {
                // Members with frequency 0 are skipped, and each filled member must have a name
                // other than sixteen spaces. For example, a bank holding 162400000, 0, 156550000
                // yields {162400000, 156550000}, in bank then member order.
                if (member->frequency() != 0) {
                    EXPECT_NE(member->record().text(Parm::kName), std::string(16, ' ')) << path;
                    channels.push_back(member->frequency());
                }
            }
        }
        return channels;
    }
    // Scans the radio's scan list as its radio window would, for `minutes` on the test clock,
    // and gives the frequencies that stopped the scan.
    static Frequencies Hits(CRig& rig, const std::string& list, int minutes) {
        // The roster is loaded and compiled into a scan program for the rig's radio and section,
        // which is handed to a single scan engine. The compiled buffer is freed with std::free
        // right after the engine is made, so the engine must not need it afterwards.
        File file(list);
        file.abandon();
        auto* roster = dynamic_cast<Roster*>(file.root());
        EXPECT_NE(roster, nullptr) << list;
        if (!roster) {
            return {};
        }
        EXPECT_EQ(roster->Load(0), 0);
        // The window gives the compiler and the engine a handle to post to. It is destroyed only
        // on return, after scan_destroy_engine, so it outlives the engine.
        hb::testkit::TestWindow window{hb::testkit::TestWindowOptions{}};
        std::uint8_t* program =
            roster->Compile(window.hwnd(), rig.m_radio, nullptr, rig.m_section, 0);
        const std::uint16_t engine =
            scan_create_single_engine(rig.m_name, program, window.hwnd(), 0);
        std::free(program);
        Frequencies hits;
        // The clock moves in 100 ms ticks: 3 minutes gives 3 × 60,000 / 100 = 1,800 ticks. After
        // each tick, every queued history record is drained until scan_get_history returns
        // non-zero.
        for (int ms = 0; ms < minutes * 60'000; ms += 100) {
            AdvanceAndPump(100);
            HistoryRecord record;
            while (scan_get_history(engine, record.data()) == 0) {
                // The set keeps each frequency once however often the scan stopped on it, so the
                // result compares with the group's channels regardless of order and repeats.
                hits.insert(record.get(HistoryRecord::kFrequency));
            }
        }
        EXPECT_EQ(scan_destroy_engine(engine), 0);
        return hits;
    }
};

TEST_F(SampleListsTest, AFirstRunCopiesEachRadiosListsAndRadioControlOpensThemWithoutTheWizard) {
    // The radio window shows the resource library's front panel.
    UseResourceLibrary();
    // The real application folder is used, so the samples are the ones the build wrote.
    StartFirstRun(hb::win::ApplicationFolder());
    for (const char* name : kListFiles) {
        // ReadBytes compares whole contents, so each copy must be identical to the build's file.
        EXPECT_EQ(ReadBytes(Doc(name)), ReadBytes(Built(name))) << name;
    }
    for (const char* radio : {"Receiver", "Trunk Tracker"}) {
        // Both radios have a group and a scan list, so their wizard is off both in the profile and
        // on the rig.
        EXPECT_EQ(SetupWizard(radio), 0) << radio;
        CRig* rig = CRig::FindByName(radio);
        ASSERT_NE(rig, nullptr) << radio;
        EXPECT_EQ(rig->m_setup_wizard, 0u) << radio;
        // Each list suits its radio, the trunk tracker's checks included.
        CString path;
        // Loading returns 0 and reports the path it chose, which must be the copy in the documents
        // folder rather than the one beside the program.
        EXPECT_EQ(rig->LoadScanList(CRig::kCommandScanListFiles, &path), 0) << radio;
        EXPECT_EQ(path, Doc(std::string(radio) + ".sws").c_str());
    }

    CRadioFrame* frame = OpenFirstRadio();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_rig, CRig::FindByName("Receiver"));
    EXPECT_EQ(frame->GetActiveDocument()->GetPathName(), Doc("Receiver.sws").c_str());
    // Opening the radio window on that list requests no wizard.
    EXPECT_EQ(frame->m_rig->m_wizard_requested, 0u);
}

TEST_F(SampleListsTest, TheReceiversWindowCountsEachStopInTheScanListsHitsAndAirTime) {
    UseResourceLibrary();
    StartFirstRun(hb::win::ApplicationFolder());
    CRadioFrame* frame = OpenFirstRadio();
    ASSERT_NE(frame, nullptr);
    // Starting the radio and then advancing 180 one-second ticks gives the simulated scan three
    // minutes, the same span the other test passes to Hits.
    frame->SendMessage(WM_COMMAND, ID_RADIO_START);
    for (int s = 0; s < 180; ++s) {
        AdvanceAndPump(1000);
    }
    auto* grid = dynamic_cast<CGroupGrid*>(frame->m_scanListView->GetGrid());
    ASSERT_NE(grid, nullptr);
    grid->SetSheetNumber(CGroupGrid::kChannelsSheet);
    // Five rows, one for each channel of the receiver's sample group; each must show at least one
    // hit and non-zero air time.
    ASSERT_EQ(grid->GetNumberRows(), 5);
    for (long row = 0; row < grid->GetNumberRows(); ++row) {
        EXPECT_NE(grid->QuickGetText(CGroupGrid::kHitsColumn, row), "0") << row;
        EXPECT_NE(grid->QuickGetText(CGroupGrid::kAirTimeColumn, row), "0:00:00") << row;
    }
}

TEST_F(SampleListsTest, EachSampleGroupHoldsItsChannelsAndScanningStopsOnEveryOne) {
    StartFirstRun(hb::win::ApplicationFolder());
    const std::vector<std::uint32_t> receiver = {162400000, 156550000, 118425000, 144390000,
                                                 462662500};
    const std::vector<std::uint32_t> tracker = {851012500, 851512500, 852037500, 854112500};
    // Order matters here because Channels keeps bank order, while the Hits checks below compare
    // sets.
    EXPECT_EQ(Channels(Built("Receiver.swg"), kReceiverType), receiver);
    EXPECT_EQ(Channels(Built("Trunk Tracker.swg"), 17), tracker);

    // The list names its group by its bare name, so the copy in the documents folder is scanned.
    EXPECT_EQ(Hits(*CRig::FindByName("Receiver"), Doc("Receiver.sws"), 3),
              Frequencies(receiver.begin(), receiver.end()));
    EXPECT_EQ(Hits(*CRig::FindByName("Trunk Tracker"), Doc("Trunk Tracker.sws"), 3),
              Frequencies(tracker.begin(), tracker.end()));
}

TEST_F(SampleListsTest, TheSampleReceiversGroupGoesToItsRadioAndComesBack) {
    UseResourceLibrary();
    StartFirstRun(hb::win::ApplicationFolder());
    // Opening the group file directly gives a group frame, whose document is checked below.
    AfxGetApp()->OpenDocumentFile(Doc("Receiver.swg").c_str());
    auto* frame = dynamic_cast<CGroupFrame*>(Main().GetActiveFrame());
    ASSERT_NE(frame, nullptr);
    auto* doc = dynamic_cast<CGroupDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    const std::vector<std::uint32_t> sample = {162400000, 156550000, 118425000, 144390000,
                                               462662500};
    // Lists only the first bank's filled members, each as frequency and name, so any change to
    // them in the window shows in the comparison.
    const auto shown = [doc] {
        std::vector<std::pair<std::uint32_t, std::string>> channels;
        for (const auto& member : doc->GetGroup()->banks().front()->members()) {
            if (member->frequency() != 0) {
                channels.emplace_back(member->frequency(), member->name());
            }
        }
        return channels;
    };
    const auto before = shown();
    // Before any transfer, the window must show exactly the five sample channels.
    ASSERT_EQ(before.size(), sample.size());

    // PC to Radio: the radio's first memories hold the sample's channels, names and all.
    hb::afx::SetModalScript(hb::resources::transfer::kWriteInfoDialog,
                            [](CDialog& dialog) { hb::afx::ClickButton(dialog.m_hWnd, IDOK); });
    // The write info dialog is scripted before the command so that its OK lets the transfer go on.
    frame->SendMessage(WM_COMMAND, kPcToRadio);
    const auto* radio = hb::engine::sim::FindMemoryRadio("Receiver");
    ASSERT_NE(radio, nullptr);
    // Memory n of the simulated radio holds sample channel n. The radio's stored name may be
    // longer or padded, so only as many characters as the window's name has are compared.
    for (std::uint16_t n = 0; n < sample.size(); ++n) {
        const auto memory = radio->Memory(n);
        ASSERT_TRUE(memory.has_value()) << n;
        EXPECT_EQ(memory->get(Parm::kFrequency), sample[n]) << n;
        EXPECT_EQ(memory->text(Parm::kName).substr(0, before[n].second.size()), before[n].second);
    }

    // The user retunes a channel in the window; Radio to PC brings back what the radio holds.
    Chan* first = doc->GetGroup()->banks().front()->members().front().get();
    // The record is copied, its frequency changed to 155,000,000 and set back, so the window's
    // first channel differs from memory 0 before the read.
    Parm retuned = first->record();
    retuned.set(Parm::kFrequency, 155'000'000u);
    first->SetParm(retuned);
    hb::afx::SetModalScript(hb::resources::transfer::kReadInfoDialog,
                            [](CDialog& dialog) { hb::afx::ClickButton(dialog.m_hWnd, IDOK); });
    frame->SendMessage(WM_COMMAND, kRadioToPc);
    // The read brings back the radio's value, so the window shows exactly what it showed before.
    // The document still counts as modified, so closing asks, and the box is answered with IDNO.
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(doc->IsModified());
    hb::win::ExpectBox({"Save changes", IDNO, ""});
}

TEST_F(SampleListsTest, AFirstRunCopiesTheDefaultScanListsSamplesAndANewRadiosListHoldsThem) {
    StartFirstRun(hb::win::ApplicationFolder());
    // Every default list the rig names must have been copied unchanged.
    for (const LPCSTR name : CRig::SampleLists()) {
        EXPECT_EQ(ReadBytes(Doc(name)), ReadBytes(Built(name))) << name;
    }
    EXPECT_EQ(Channels(Doc("HFSample.swg"), kReceiverType),
              (std::vector<std::uint32_t>{5000000, 10000000, 15000000, 6604000, 8291000}));
    EXPECT_EQ(Channels(Doc("GMRS.swg"), kReceiverType),
              (std::vector<std::uint32_t>{462562500, 462587500, 462612500, 462637500, 462662500}));
    // These groups are only required to hold at least four filled channels each.
    for (const char* name :
         {"VHFSample.swg", "Police.swg", "Fire.swg", "Medical.swg", "Maritime.swg"}) {
        EXPECT_GE(Channels(Doc(name), kReceiverType).size(), 4u) << name;
    }
    struct Expected {
        const char* file;
        std::uint32_t lower, upper, step;
        const char* name;
    };
    // Each range is checked for its bounds, step and name; Aviation, for example, runs from
    // 118,000,000 to 136,975,000 in steps of 25,000, which is 759 steps.
    for (const Expected& expected :
         {Expected{"PDUHF.swr", 460000000, 460650000, 12500, "Police UHF"},
          Expected{"Aviation.swr", 118000000, 136975000, 25000, "Aviation"},
          Expected{"Baggage.swr", 451000000, 452000000, 12500, "Baggage Handling"},
          Expected{"Railroad.swr", 160215000, 161565000, 5000, "Railroad"}}) {
        File file(Doc(expected.file));
        file.abandon();
        const auto* range = dynamic_cast<const Range*>(file.root());
        ASSERT_NE(range, nullptr) << expected.file << ": " << file.error();
        EXPECT_EQ(range->lower(), expected.lower) << expected.file;
        EXPECT_EQ(range->upper(), expected.upper) << expected.file;
        EXPECT_EQ(range->step(), expected.step) << expected.file;
        std::string name = range->record().text(Parm::kName);
        // The stored name is padded with spaces, so trailing spaces are cut before comparing. For
        // an all-space name, find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an
        // empty name.
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_EQ(name, expected.name) << expected.file;
    }

    // Neither sample radio is an HF one: in the VHF view a default list takes the VHF sample,
    // in another view the scanners' samples, all of them.
    CString report;
    // Each file of a default list takes the radio's name as a prefix to the sample it copies. The
    // report gives one tab-indented line per file, with the scan list last.
    EXPECT_EQ(CRig::FindByName("Receiver")->CreateDefaultScanList(&report), 0);
    EXPECT_EQ(report, "\tGroup:\t\tReceiver_VHFSample.swg\n"
                      "\tScan list:\tReceiver.sws\n");
    // With m_view_type set to 2, the tracker is out of the VHF view, so its default list takes
    // nine samples: five groups, then four ranges.
    CRig::FindByName("Trunk Tracker")->m_view_type = 2;
    EXPECT_EQ(CRig::FindByName("Trunk Tracker")->CreateDefaultScanList(&report), 0);
    EXPECT_EQ(report, "\tGroup:\t\tTrunk Tracker_Police.swg\n"
                      "\tGroup:\t\tTrunk Tracker_Fire.swg\n"
                      "\tGroup:\t\tTrunk Tracker_Medical.swg\n"
                      "\tGroup:\t\tTrunk Tracker_GMRS.swg\n"
                      "\tGroup:\t\tTrunk Tracker_Maritime.swg\n"
                      "\tRange:\t\tTrunk Tracker_PDUHF.swr\n"
                      "\tRange:\t\tTrunk Tracker_Aviation.swr\n"
                      "\tRange:\t\tTrunk Tracker_Baggage.swr\n"
                      "\tRange:\t\tTrunk Tracker_Railroad.swr\n"
                      "\tScan list:\tTrunk Tracker.sws\n");
}

TEST_F(SampleListsTest, AFileTheUserHasStaysAndARadioWithoutBothListsKeepsItsSetUp) {
    // A program folder made for this test, whose Samples hold a settings file naming two radios
    // and a few list files, so that each copy rule can be seen on its own.
    const std::string folder = Home() + "/program";
    std::filesystem::create_directories(folder + "/Samples");
    WriteBytes(folder + "/Samples/hbpro.ini", "[Radios]\nRadio#1=Alpha\nRadio#2=Bravo\n"
                                              "[Alpha]\nType=42\nPort=SIM\n"
                                              "[Bravo]\nType=42\nPort=SIM\n");
    // Bravo gets a group but no scan list, and of the default samples only Police and Fire exist.
    for (const char* name : {"Alpha.swg", "Alpha.sws", "Bravo.swg", "Police.swg", "Fire.swg"}) {
        WriteBytes(folder + "/Samples/" + name, std::string("sample ") + name);
    }
    std::filesystem::create_directories(Documents());
    // Files already in the documents folder before the first start must come through it unchanged.
    WriteBytes(Doc("Alpha.sws"), "the user's own list");
    WriteBytes(Doc("Police.swg"), "the user's own group");

    StartFirstRun(folder);
    EXPECT_EQ(ReadBytes(Doc("Alpha.swg")), "sample Alpha.swg");
    EXPECT_EQ(ReadBytes(Doc("Alpha.sws")), "the user's own list");
    EXPECT_EQ(ReadBytes(Doc("Bravo.swg")), "sample Bravo.swg");
    EXPECT_FALSE(std::filesystem::exists(Doc("Bravo.sws")));
    EXPECT_EQ(ReadBytes(Doc("Police.swg")), "the user's own group");
    EXPECT_EQ(ReadBytes(Doc("Fire.swg")), "sample Fire.swg");
    // A sample the program lacks is simply not there.
    EXPECT_FALSE(std::filesystem::exists(Doc("Medical.swg")));
    // Alpha has both lists, one of them the user's, so its wizard is off.
    EXPECT_EQ(SetupWizard("Alpha"), 0);
    // Without a scan list the radio still wants its set-up: the wizard makes one.
    EXPECT_EQ(SetupWizard("Bravo"), 1);
    EXPECT_EQ(CRig::FindByName("Bravo")->m_setup_wizard, 1u);

    // Once the settings file is there, nothing more is copied.
    std::filesystem::remove(Doc("Alpha.swg"));
    // With Alpha.swg removed and the settings file now present, a second start copies nothing
    // back.
    StartFirstRun(folder);
    EXPECT_FALSE(std::filesystem::exists(Doc("Alpha.swg")));
}

} // namespace
} // namespace hb::app::test
