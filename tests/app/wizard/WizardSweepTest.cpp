/*
 * Drives the wizard's band activity search and spectrum analysis tasks and checks the range page's
 * defaults, its refusal of frequencies outside the radio, and what reaches the radio's .swa file.
 * SetUp starts the program with one receiver. ToSweep reaches the range page, and Enter edits its
 * entries through the page's data exchange, so Next validates what the controls hold. Entries are
 * shown in MHz and stored in Hz, and the step is shown in kHz: 460.0125 becomes 460'012'500, and
 * 25.0 becomes 25'000. The file is written only on Finish; Cancel, Back and an unreadable file
 * leave it as it was.
 */
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/SweepSettings.h"
#include "tests/app/wizard/WizardTest.h"

#include <filesystem>

namespace hb::app::test {
namespace {

class WizardSweepTest : public WizardTest {
protected:
    void SetUp() override { StartWith(kOneReceiver); }
    // Welcome, then more tasks, then the band activity search (3) or spectrum analysis (1).
    static void ToSweep(CWizard& wizard, int task) {
        // Choice 4 on the second page leads to the task list; the task choice then lands on the
        // range page at step 1500 for the search or step 1800 for analysis.
        Next(wizard);
        Choose(wizard, 4);
        Next(wizard);
        Choose(wizard, task);
        Next(wizard);
    }
    static CWizardPage3& Entries(CWizard& wizard) {
        return *static_cast<CWizardPage3*>(wizard.Page(3));
    }
    // Types into the page's entries as the user would, through the controls.
    static void Enter(CWizard& wizard, double start, double end) {
        CWizardPage3& page = Entries(wizard);
        // Reading the controls first keeps the fields not set here, such as the step, at their
        // shown values when the data is written back.
        page.UpdateData(TRUE);
        page.start = start;
        page.end = end;
        page.UpdateData(FALSE);
    }
};

TEST_F(WizardSweepTest, TheBandSearchShowsItsDefaultRangeAndRefusesFrequenciesOutsideTheRadio) {
    const int result = Run(CWizard::kModeStart, nullptr, [this](CWizard& wizard) {
        ToSweep(wizard, 3);
        ExpectAt(wizard, 3, 1500);
        CWizardPage3& page = Entries(wizard);
        page.UpdateData(TRUE);
        // With no .swa file the search starts from its default band: 460.0 to 460.625 MHz in 25
        // kHz steps.
        EXPECT_DOUBLE_EQ(page.start, 460.0);
        EXPECT_DOUBLE_EQ(page.end, 460.625);
        EXPECT_DOUBLE_EQ(page.step, 25.0);
        EXPECT_TRUE(page.GetDlgItem(IDC_WIZARD_STEP)->IsWindowVisible());

        // Each box is armed before the Next that raises it; each refusal keeps the wizard on step
        // 1500.
        ExpectBox("starting frequency you entered is outside", IDOK, "Invalid Start Frequency");
        Enter(wizard, 5000, 460.625);
        Next(wizard);
        ExpectBox("starting frequency you entered is outside", IDOK, "Invalid Start Frequency");
        Enter(wizard, -1, 460.625);
        Next(wizard);
        ExpectBox("ending frequency you entered is outside", IDOK, "Invalid Ending Frequency");
        Enter(wizard, 460, 1e12);
        Next(wizard);
        ExpectAt(wizard, 3, 1500);
        EXPECT_FALSE(std::filesystem::exists(Doc("Receiver.swa")));

        // Valid entries move on to the final page at step 1501, but the file is still not written.
        Enter(wizard, 460.0125, 461);
        Next(wizard);
        ExpectAt(wizard, 9, 1501);
        EXPECT_FALSE(std::filesystem::exists(Doc("Receiver.swa"))) << "written at Finish only";
        Finish(wizard);
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    ExpectBeeps(3);
    const std::unique_ptr<Range> range = ReadRoot<Range>(Doc("Receiver.swa"));
    ASSERT_NE(range, nullptr);
    // 460.0125 MHz times 1,000,000 gives 460'012'500 Hz, and the 25 kHz step gives 25'000 Hz.
    EXPECT_EQ(range->lower(), 460'012'500u);
    EXPECT_EQ(range->upper(), 461'000'000u);
    EXPECT_EQ(range->step(), 25'000u);
    // The name comes from the default band even though the range was edited.
    EXPECT_EQ(range->name(), "UHF Police Band");
    EXPECT_EQ(CRig::FindByName("Receiver")->m_opener, IDR_BAND_SCOPE);
    EXPECT_NE(Main().GetActiveFrame(), &Main());
    // The window's new settings took the radio's type; the program closes without them.
    ExpectBox("Save changes", IDNO, "Halbridge Pro");
}

TEST_F(WizardSweepTest, BackAndCancelStoreNothing) {
    Run(CWizard::kModeStart, nullptr, [](CWizard& wizard) {
        ToSweep(wizard, 1);
        ExpectAt(wizard, 3, 1800);
        // Only the band search shows the step entry.
        EXPECT_FALSE(Entries(wizard).GetDlgItem(IDC_WIZARD_STEP)->IsWindowVisible());
        Back(wizard);
        // Back on the range page does not move to another page or step.
        ExpectAt(wizard, 3, 1800);
        Cancel(wizard);
    });
    EXPECT_FALSE(std::filesystem::exists(Doc("Receiver.swa")));

    auto kept = SearchRange(150'000'000, 151'000'000, 12'500);
    // Saved range of 150 to 151 MHz; the next run must load it and leave it unchanged after
    // Cancel.
    ASSERT_TRUE(File(Doc("Receiver.swa"), kept.get()).save());
    const std::string before = ReadBytes(Doc("Receiver.swa"));
    Run(CWizard::kModeStart, nullptr, [](CWizard& wizard) {
        ToSweep(wizard, 1);
        CWizardPage3& page = Entries(wizard);
        page.UpdateData(TRUE);
        // The page's start comes from the saved file, not from the default band.
        EXPECT_DOUBLE_EQ(page.start, 150.0);
        Enter(wizard, 152, 153);
        Cancel(wizard);
    });
    EXPECT_EQ(ReadBytes(Doc("Receiver.swa")), before);
}

TEST_F(WizardSweepTest, TheSpectrumAnalyzerOpensOnTheStoredRange) {
    Run(CWizard::kModeStart, nullptr, [](CWizard& wizard) {
        ToSweep(wizard, 1);
        CWizardPage3& page = Entries(wizard);
        page.UpdateData(TRUE);
        // With no file, the analyzer's defaults are 162.4 to 162.55 MHz.
        EXPECT_DOUBLE_EQ(page.start, 162.4);
        EXPECT_DOUBLE_EQ(page.end, 162.55);
        Next(wizard);
        ExpectAt(wizard, 9, 1801);
        Finish(wizard);
    });
    const std::unique_ptr<Range> range = ReadRoot<Range>(Doc("Receiver.swa"));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->name(), "NOAA Weather");
    // Finish stores the range and records which window the radio opens with.
    EXPECT_EQ(CRig::FindByName("Receiver")->m_opener, IDR_SPECTRUM_ANALYZER);
    ExpectBox("Save changes", IDNO, "Halbridge Pro");
}

// The analyzer saves its whole settings in the radio's file; the wizard sets only the range.
TEST_F(WizardSweepTest, TheAnalyzersSettingsAreShownAndKeptByBothTasks) {
    SweepSettings saved;
    saved.setRadioType(42);
    saved.setAlertSound(3);
    // Start, end and step become the page's entries: 144'000'000 Hz shows as 144.0, and 12'500 Hz
    // shows as a 12.5 kHz step.
    saved.record().set(hb::records::Parm::kStart, 144'000'000);
    saved.record().set(hb::records::Parm::kEnd, 146'000'000);
    saved.record().set(hb::records::Parm::kStep, 12'500);
    saved.record().set(hb::records::Parm::kFrequency, 145'000'000);
    ASSERT_TRUE(File(Doc("Receiver.swa"), &saved).save());
    const std::string before = ReadBytes(Doc("Receiver.swa"));
    struct Task {
        int choice;
        std::uint32_t step;
        double end;
    };
    for (const Task task : {Task{3, 1500, 145.5}, Task{1, 1800, 147.0}}) {
        // Tags failures with the task's step, so it is clear which task failed.
        SCOPED_TRACE(task.step);
        // Cancel after Next, on the last page.
        Run(CWizard::kModeStart, nullptr, [&](CWizard& wizard) {
            ToSweep(wizard, task.choice);
            ExpectAt(wizard, 3, task.step);
            CWizardPage3& page = Entries(wizard);
            page.UpdateData(TRUE);
            EXPECT_DOUBLE_EQ(page.start, 144.0);
            EXPECT_DOUBLE_EQ(page.end, 146.0);
            EXPECT_DOUBLE_EQ(page.step, 12.5);
            Enter(wizard, 145, task.end);
            Next(wizard);
            // Each task's final page is one step past its range page: 1501 or 1801.
            ExpectAt(wizard, 9, task.step + 1);
            Cancel(wizard);
        });
        EXPECT_EQ(ReadBytes(Doc("Receiver.swa")), before);
    }

    Run(CWizard::kModeStart, nullptr, [&](CWizard& wizard) {
        ToSweep(wizard, 1);
        // The step is not entered, so it keeps its loaded value of 12.5 kHz.
        Enter(wizard, 145, 147);
        Next(wizard);
        Finish(wizard);
    });
    const std::unique_ptr<SweepSettings> settings = ReadRoot<SweepSettings>(Doc("Receiver.swa"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->record().get(hb::records::Parm::kStart), 145'000'000u);
    EXPECT_EQ(settings->record().get(hb::records::Parm::kEnd), 147'000'000u);
    EXPECT_EQ(settings->record().get(hb::records::Parm::kStep), 12'500u);
    // Only start and end change; the frequency, radio type and alert sound keep their saved
    // values.
    EXPECT_EQ(settings->record().get(hb::records::Parm::kFrequency), 145'000'000u);
    EXPECT_EQ(settings->radioType(), 42);
    EXPECT_EQ(settings->alertSound(), 3);
}

TEST_F(WizardSweepTest, ASweepFileThatCannotBeReadIsNotWrittenOver) {
    // Bytes that are not sweep settings, so the page falls back to its defaults.
    WriteBytes(Doc("Receiver.swa"), "no sweep settings in here");
    Run(CWizard::kModeStart, nullptr, [](CWizard& wizard) {
        ToSweep(wizard, 1);
        CWizardPage3& page = Entries(wizard);
        page.UpdateData(TRUE);
        EXPECT_DOUBLE_EQ(page.start, 162.4);
        ExpectBox("ending frequency you entered is outside", IDOK, "Invalid Ending Frequency");
        Enter(wizard, 162.4, 1e12);
        Next(wizard);
        // Refused; the wizard stays on the range page.
        ExpectAt(wizard, 3, 1800);
        Enter(wizard, 162.4, 163);
        Next(wizard);
        // The window that opens the file says what is wrong with it.
        ExpectBox("Receiver.swa", IDOK);
        Finish(wizard);
    });
    ExpectBeeps(1);
    // Finish leaves the unreadable file byte for byte as it was.
    EXPECT_EQ(ReadBytes(Doc("Receiver.swa")), "no sweep settings in here");
}

} // namespace
} // namespace hb::app::test
