// Showing a step: the page's texts, choices, icon and range, and the sheet's buttons.
#include "app/IsOneOf.h"
#include "app/wizard/Wizard.h"
#include "app/wizard/WizardPages.h"
#include "app/wizard/WizardTexts.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/SweepSettings.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/sys/Files.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

namespace {

// ShowButtons tests this step before the last-step lists, so its page shows only Finish.
constexpr std::uint32_t kMismatchStep = 100;

// The steps whose page ends a task: Back and Finish.
constexpr std::uint32_t kLastStepsOfTrack0[] = {1003, 1011, 1201, 1301, 1501,
                                                1600, 1701, 1801, 1901};
// 1011 is in both lists; ShowButtons checks each list only against its own track.
constexpr std::uint32_t kLastStepsOfTrack1[] = {1001, 1011, 1102, 1112, 1201, 1204, 1301};

// Seed for a sweep range when no stored one is found, with limits in Hz. Step 1500 takes the first
// entry; ShowSweepRange gives every other step the second.
struct SweepDefault {
    std::uint32_t step;
    const char* name;
    std::uint32_t lower;
    std::uint32_t upper;
};
constexpr SweepDefault kSweepDefaults[] = {
    {1500, "UHF Police Band", 460'000'000, 460'625'000},
    {1800, "NOAA Weather", 162'400'000, 162'550'000},
};
// Both seeds use this step in Hz, which the page shows as 25 kHz.
constexpr std::uint32_t kSweepStep = 25'000;

// Stored values are in Hz: 460,000,000 / 1,000,000 shows as 460.0 MHz, and 25,000 / 1,000 shows as
// 25.0 kHz.
constexpr double kHzPerMHz = 1'000'000.0;
constexpr double kHzPerKHz = 1'000.0;

} // namespace

// Pages that are not wizard pages are ignored. The rig is settled first because the texts, sweep
// range and scan list depend on it. The buttons and UpdateData come last, after every member is
// set.
void CWizard::ShowStep(CPropertyPage* shown) {
    auto* page = dynamic_cast<CWizardPageBase*>(shown);
    if (!page) {
        return;
    }
    SetWindowText(CString(CScanApp::GetScanApp()->GetProductName()) + " Wizard");
    const WizardStepText* text = FindWizardStepText(track, step);
    // In track 0 a rig is chosen again on every step whose text names a rig title; in track 1 only
    // while none is held. A failed choice in track 0 leaves rig null, so later rig-dependent parts
    // are skipped.
    if (text && text->rigTitle && (track == 0 || !rig)) {
        rig = CRig::SelectRig(text->rigTitle, CRig::kNoWizardOffer, 0);
        if (!rig && track == 1) {
            // Without a radio there is no scan list to set up.
            EndDialog(IDCANCEL);
            return;
        }
    }
    if (text) {
        ShowTexts(*page, *text);
    }
    if (track == 0 && (step == 1500 || step == 1800)) {
        ShowSweepRange(*page);
    }
    if (track == 1 && step == 1300) {
        ShowExampleScanList(*page);
    }
    if (track == 1 && (step == 1204 || step == 1301) && rig) {
        // Example: a rig section "Scanner1" gives "Scanner1.sws".
        scanListName = rig->m_section + ".sws";
    }
    ShowButtons();
    page->UpdateData(FALSE);
}

// Every text passes through Expand. A CWizardPage9 gets its own fields and the icon, then returns
// before m_body and the choices.
void CWizard::ShowTexts(CWizardPageBase& page, const WizardStepText& text) {
    page.m_titleText = Expand(text.title);
    page.m_subtitleText = Expand(text.subtitle);
    if (auto* tools = dynamic_cast<CWizardPage9*>(&page)) {
        tools->text = Expand(text.body);
        tools->toolBarLine = Expand(text.toolBarLine);
        tools->finishLine = Expand(text.finishLine);
        ShowIcon(page, text.icon);
        return;
    }
    page.m_body = Expand(text.body);
    if (auto* choices = dynamic_cast<CWizardPage1*>(&page)) {
        for (std::size_t n = 0; n < CWizardPage1::kChoices; ++n) {
            const char* choice = text.choices[n];
            // For a trunking rig, the third choice of track 1, step 3 is replaced.
            if (track == 1 && step == 3 && n == 2 && rig && rig->m_trunk) {
                choice = "Create a new group file and enter frequencies manually.";
            }
            choices->choiceText[n] = Expand(choice);
            // A choice without text is hidden.
            choices->choiceShown[n] = choice ? 1 : 0;
        }
    }
}

void CWizard::ShowIcon(CWizardPageBase& page, UINT icon) {
    // Icon id 0 sends a null handle, which clears the picture.
    const HICON handle = icon ? AfxGetApp()->LoadIcon(icon) : HICON{};
    page.SendDlgItemMessage(IDC_WIZARD_ICON, STM_SETICON,
                            static_cast<WPARAM>(hb::win::ParamFromHandle(handle)));
}

// Defaults to Back and Next. Step 0 shows only Next, the mismatch step only Finish, and a track's
// last steps Back and Finish.
void CWizard::ShowButtons() {
    DWORD buttons = PSWIZB_BACK | PSWIZB_NEXT;
    if (step == 0) {
        buttons = PSWIZB_NEXT;
    } else if (step == kMismatchStep) {
        buttons = PSWIZB_FINISH;
    } else if ((track == 0 && IsOneOf(step, kLastStepsOfTrack0)) ||
               (track == 1 && IsOneOf(step, kLastStepsOfTrack1))) {
        buttons = PSWIZB_BACK | PSWIZB_FINISH;
    }
    PostMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(buttons));
}

void CWizard::ShowSweepRange(CWizardPageBase& page) {
    auto* range = dynamic_cast<CWizardPage3*>(&page);
    const bool band = step == 1500;
    // The step field and its label are shown only for step 1500, even when there is no rig or the
    // page is not a CWizardPage3.
    for (const UINT id : {IDC_WIZARD_STEP, IDC_WIZARD_STEP_LABEL}) {
        if (CWnd* control = page.GetDlgItem(static_cast<int>(id))) {
            control->ShowWindow(band ? SW_SHOW : SW_HIDE);
        }
    }
    if (!rig || !range) {
        return;
    }
    // A file left open by an earlier showing is dropped unstored.
    AbandonSweep();
    // Example: rig name "Scanner1" gives "Scanner1.swa" inside the documents folder.
    fileName = rig->m_name + ".swa";
    CScanApp::GetScanApp()->MakeDocPath(fileName);
    sweepFile = new File(fileName.str());
    const hb::records::Parm* stored = StoredSweep(sweepFile->root());
    if (!stored) {
        const SweepDefault& seed = band ? kSweepDefaults[0] : kSweepDefaults[1];
        // Runs again before sweepFile may be replaced below.
        AbandonSweep();
        m_newRange = std::make_unique<Range>();
        m_newRange->setName(seed.name);
        m_newRange->setLimits(seed.lower, seed.upper, kSweepStep);
        // A file that is there but cannot be read stays as it is: the window that opens it says
        // why.
        if (GetFileAttributes(fileName) == INVALID_FILE_ATTRIBUTES) {
            // Only a missing file is created, seeded with the new range.
            sweepFile = new File(fileName.str(), m_newRange.get());
        }
        // The pointer stays valid because m_newRange is a member that outlives this call.
        stored = &m_newRange->record();
    }
    range->start = stored->get(hb::records::Parm::kStart) / kHzPerMHz;
    range->end = stored->get(hb::records::Parm::kEnd) / kHzPerMHz;
    range->step = stored->get(hb::records::Parm::kStep) / kHzPerKHz;
}

void CWizard::ShowExampleScanList(CWizardPageBase& page) {
    if (!rig) {
        return;
    }
    CString report;
    rig->CreateDefaultScanList(&report);
    page.m_body += report + "\nThese files contain frequencies that should yield traffic in most "
                            "areas.";
}
