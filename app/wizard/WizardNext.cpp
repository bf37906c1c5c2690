// Next and Back: the file checks, the step tables, the transfers and the sweep range.
#include "app/wizard/Wizard.h"
#include "app/wizard/WizardPages.h"
#include "platform/afx/CWinApp.h"
#include "platform/records/ObjectKind.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/Rounding.h"
#include "platform/tessary/model/SweepSettings.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/sys/Files.h"
#include "programming/Loader.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr UINT kGroupKind = static_cast<UINT>(hb::records::ObjectKind::Group);
// The object kind track 1 gives at step 1010, the trunk system choice.
constexpr UINT kTrunkSystemKind = 0x330CDB5;
// The step PcToRadio sets when the radio refuses the group's type. Back from it goes to task
// selection.
constexpr std::uint32_t kMismatchStep = 100;
// Track 1's "Ready to Start Scanning" after an existing group became the scan list.
constexpr std::uint32_t kReadyToScan = 1001;
// The view types of track 1's choices 1 to 3.
constexpr std::uint8_t kViewTypes[] = {1, 2, 0};

// OnNext results: stay on the page, or let the sheet move to the next page in order.
constexpr LRESULT kStay = -1;
constexpr LRESULT kNextInOrder = 0;

// Page numbers map onto consecutive template IDs: Show(9) is IDD_WIZARD_PAGE_0 + 9.
constexpr LRESULT Show(int page) {
    return static_cast<LRESULT>(IDD_WIZARD_PAGE_0 + page);
}

void Refuse() {
    MessageBeep(MB_ICONASTERISK);
}

// Lengths are compared first. Characters go through unsigned char, because tolower is undefined
// for negative values.
bool SameTextNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Text longer than the buffer is cut at 1023 characters.
std::string FormatBox(const char* format, const CString& name) {
    char text[1024];
    std::snprintf(text, sizeof text, format, name.GetString());
    return text;
}

} // namespace

// Returns -1 for pages that are not CWizardPage1, which every choice table refuses.
int CWizard::ChoiceOf(CWizardPageBase& page) const {
    const auto* choices = dynamic_cast<CWizardPage1*>(&page);
    return choices ? choices->choice : -1;
}

// Pages without a file field pass. The name is stripped of the document folder, refused when
// empty, then put back into the folder. The kind's extension is appended in lower case when
// missing: MyList with extension abc becomes MyList.abc. New-file kinds ask before overwriting,
// and existing-file kinds require the file to exist.
bool CWizard::CheckFileName(CWizardPageBase& page) {
    auto* file = dynamic_cast<CWizardFilePage*>(&page);
    if (!file) {
        return true;
    }
    CString name = file->fileName;
    App().RemoveDocPath(name);
    fileName = name;
    if (fileName.IsEmpty()) {
        Refuse();
        return false;
    }
    App().MakeDocPath(fileName);
    const std::string extension = std::string(".") + file->FileKind().extension;
    // The comparison ignores case, so an entered "LIST.ABC" keeps its extension.
    if (!SameTextNoCase(std::filesystem::path(fileName.str()).extension().string(), extension)) {
        fileName += CString(extension.c_str()).MakeLower();
    }
    CString shown = fileName;
    App().RemoveDocPath(shown);
    const bool exists = GetFileAttributes(fileName) != INVALID_FILE_ATTRIBUTES;
    if (file->FileKind().newFile && exists) {
        Refuse();
        const std::string text = FormatBox(
            "The file you selected, %s, already exists. If you continue, the contents of this "
            "file will be lost. If this is really what you want to do, press OK, otherwise press "
            "CANCEL to select another file.",
            shown);
        return MessageBox(m_hWnd, text.c_str(), "WARNING: File Already Exists",
                          MB_OKCANCEL | MB_ICONHAND) == IDOK;
    }
    if (!file->FileKind().newFile && !exists) {
        Refuse();
        const std::string text = FormatBox("The file you selected, %s, does not exist. You must "
                                           "select an existing group file to continue.",
                                           shown);
        MessageBox(m_hWnd, text.c_str(), "File Not Found", MB_ICONHAND);
        return false;
    }
    return true;
}

// Pages that are not wizard pages stay. The file check runs for every page before the track's step
// table.
LRESULT CWizard::OnNext(CPropertyPage* shown) {
    auto* page = dynamic_cast<CWizardPageBase*>(shown);
    if (!page) {
        return kStay;
    }
    page->UpdateData(TRUE);
    if (!CheckFileName(*page)) {
        return kStay;
    }
    return track == 1 ? NextOnScanListSetup(*page) : NextOnGettingStarted(*page);
}

// Step 0 is the welcome page, step 1 task selection, step 2 more tasks, and steps from 1000 are
// inside a task.
LRESULT CWizard::NextOnGettingStarted(CWizardPageBase& page) {
    const int choice = ChoiceOf(page);
    switch (step) {
    case 0:
        step = 1;
        // The choice is reset so ChoiceOf does not read the last pick on the next visit.
        static_cast<CWizardPage1*>(Page(1))->choice = -1;
        return Show(1);
    case 1: {
        constexpr struct {
            std::int32_t track;
            std::uint32_t step;
            int page;
        } kTasks[] = {{0, 1001, 8}, {1, 0, 8}, {0, 1200, 8}, {0, 1300, 2}, {0, 2, 1}};
        if (choice < 0 || choice >= static_cast<int>(std::size(kTasks))) {
            Refuse();
            return kStay;
        }
        track = kTasks[choice].track;
        step = kTasks[choice].step;
        static_cast<CWizardPage1*>(Page(1))->choice = -1;
        // Choice 1 moves to track 1. A radio whose scan list already suits it skips straight to
        // the ready page at step 1001. Otherwise track 1 starts at step 0 on page 8.
        // ChooseRadioWithScanList may already have ended the dialog.
        if (track == 1 && ChooseRadioWithScanList()) {
            step = kReadyToScan;
            return Show(9);
        }
        return Show(kTasks[choice].page);
    }
    case 2: {
        constexpr struct {
            std::uint32_t step;
            int page;
        } kMoreTasks[] = {{1700, 5}, {1800, 3}, {1900, 2}, {1500, 3}, {1600, 9}};
        if (choice < 0 || choice >= static_cast<int>(std::size(kMoreTasks))) {
            Refuse();
            return kStay;
        }
        step = kMoreTasks[choice].step;
        return Show(kMoreTasks[choice].page);
    }
    case 1001:
        step = 1002;
        return Show(2);
    case 1002:
        step = 1003;
        return Show(9);
    // This is the resumed step. On a type mismatch the step is 100 and the file page shows again.
    case 1010:
        if (!PcToRadio(true)) {
            return Show(8);
        }
        step = 1011;
        return Show(9);
    case 1200:
    case 1300:
        ++step;
        return Show(9);
    case 1500:
    case 1800:
        // The range is checked and stored before the finish page.
        if (!CheckSweepRange(page)) {
            return kStay;
        }
        ++step;
        return Show(9);
    case 1700:
    case 1900:
        ++step;
        return Show(4);
    // Steps with no case advance by one and let the sheet show the next page in order.
    default:
        ++step;
        return kNextInOrder;
    }
}

LRESULT CWizard::NextOnScanListSetup(CWizardPageBase& page) {
    const int choice = ChoiceOf(page);
    switch (step) {
    case 0:
        // Radios with the trunk system list capability go through steps 11 and 12, and others go
        // through 1 to 3.
        step = rig && rig->m_radio && (rig->m_radio->caps1() & Radio::kTrunkSystemList) ? 11 : 1;
        return Show(8);
    case 1:
        step = 2;
        return Show(1);
    case 2:
        // Choices 1 to 3 set and save the view type. Other choices leave it as it was.
        if (rig && choice >= 1 && choice <= 3) {
            rig->m_view_type = kViewTypes[choice - 1];
            App().WriteProfileInt(rig->m_section, "ViewType", rig->m_view_type);
        }
        step = 3;
        return Show(1);
    case 3:
        switch (choice) {
        case 0:
            step = 1000;
            return Show(5);
        case 1:
            step = 1100;
            return Show(2);
        case 2:
            // On a trunk rig, choice 2 picks a file on page 2. Other rigs get step 1300 on page 8.
            if (rig && rig->m_trunk) {
                step = 1200;
                return Show(2);
            }
            step = 1300;
            return Show(8);
        default:
            Refuse();
            return kStay;
        }
    case 11:
        step = 12;
        return Show(1);
    case 12:
        if (choice == 0) {
            step = 1010;
            return Show(10);
        }
        if (choice == 1) {
            step = 1110;
            return Show(11);
        }
        Refuse();
        return kStay;
    case 1000:
    case 1010:
        // Step 1000 uses the group kind and 1010 the trunk kind. A refusal stays on the page, and
        // the user has already been told.
        if (UseGroupAsScanList(fileName, step == 1000 ? kGroupKind : kTrunkSystemKind) != 0) {
            return kStay;
        }
        ++step;
        return Show(9);
    case 1100:
    case 1110:
        ++step;
        return Show(4);
    case 1101:
        // The radio is read into the file first, and then that file becomes the scan list.
        RadioToPc();
        if (UseGroupAsScanList(fileName, kGroupKind) != 0) {
            return kStay;
        }
        step = 1102;
        return Show(9);
    case 1111:
    case 1200:
        ++step;
        return Show(9);
    case 1202:
        step = 1203;
        return Show(4);
    case 1203:
        // A refused file goes back to step 1200 on page 2. An accepted file is sent to the radio
        // without the type check.
        if (UseGroupAsScanList(fileName, kGroupKind) != 0) {
            step = 1200;
            return Show(2);
        }
        PcToRadio(false);
        step = 1204;
        return Show(9);
    default:
        ++step;
        return kNextInOrder;
    }
}

// Returns true, doing nothing, when there is no rig or file, the file will not open, or it holds
// no group. Only a refused radio type returns false, with step set to 100.
bool CWizard::PcToRadio(bool checkType) {
    if (!rig || fileName.IsEmpty()) {
        return true;
    }
    CGroupDoc doc;
    if (!doc.OnOpenDocument(fileName)) {
        return true;
    }
    doc.SetPathName(fileName, FALSE);
    Group* group = doc.GetGroup();
    if (group->kind() != Object::Kind::Group) {
        return true;
    }
    if (checkType && rig->m_radio && !rig->m_radio->AcceptsRadioType(group->radioType())) {
        Refuse();
        step = kMismatchStep;
        return false;
    }
    CLoader().Download(group, rig, &doc, AfxGetMainWnd());
    rig->DetachView(AfxGetMainWnd(), 0xFF);
    return true;
}

// A new group of the radio's type is filled by the upload and saved over fileName. The rig then
// detaches the view as PcToRadio does.
void CWizard::RadioToPc() {
    if (!rig || !rig->m_radio || fileName.IsEmpty()) {
        return;
    }
    CGroupDoc doc;
    doc.NewModelGroup(static_cast<std::uint8_t>(rig->m_radio->RadioTypeCode()));
    doc.SetPathName(fileName, TRUE);
    CLoader().Upload(doc.GetGroup(), rig, &doc, AfxGetMainWnd());
    doc.SetModifiedFlag(TRUE);
    doc.OnSaveDocument(fileName);
    rig->DetachView(AfxGetMainWnd(), 0xFF);
}

// Start and end are entered in MHz and become Hz, rounded: 144.5 becomes 144500000. The step is
// entered in kHz and becomes Hz, truncated: 12.5 becomes 12500. Each limit must pass CheckCoverage
// with 0.
bool CWizard::CheckSweepRange(CWizardPageBase& page) {
    auto* entries = dynamic_cast<CWizardPage3*>(&page);
    if (!rig || !rig->m_radio || !entries) {
        return true;
    }
    const std::uint32_t lower = hb::tessary::RoundToU32(entries->start * 1'000'000.0);
    const std::uint32_t upper = hb::tessary::RoundToU32(entries->end * 1'000'000.0);
    const std::uint32_t stepHz = hb::tessary::TruncateToU32(entries->step * 1'000.0);
    if (rig->m_radio->CheckCoverage(lower) != 0) {
        Refuse();
        MessageBox(m_hWnd,
                   "The starting frequency you entered is outside the tuning range of this radio. "
                   "Please enter a valid frequency.",
                   "Invalid Start Frequency", MB_ICONHAND);
        return false;
    }
    if (rig->m_radio->CheckCoverage(upper) != 0) {
        Refuse();
        MessageBox(m_hWnd,
                   "The ending frequency you entered is outside the tuning range of this radio. "
                   "Please enter a valid frequency.",
                   "Invalid Ending Frequency", MB_ICONHAND);
        return false;
    }
    // Kept until Finish: Cancel leaves the file as it was. A file that could not be read has none
    // to keep them.
    Object* root = sweepFile ? sweepFile->root() : nullptr;
    // Roots of any other type are left as they are, and the check still passes.
    if (auto* range = dynamic_cast<Range*>(root)) {
        range->setLimits(lower, upper, stepHz);
    } else if (auto* settings = dynamic_cast<SweepSettings*>(root)) {
        hb::records::Parm& record = settings->record();
        record.set(hb::records::Parm::kStart, lower);
        record.set(hb::records::Parm::kEnd, upper);
        record.set(hb::records::Parm::kStep, stepHz);
    }
    return true;
}

// Returns the address of the root's own record, so it is valid only while the root lives.
const hb::records::Parm* CWizard::StoredSweep(Object* root) {
    if (const auto* range = dynamic_cast<const Range*>(root)) {
        return &range->record();
    }
    if (const auto* settings = dynamic_cast<const SweepSettings*>(root)) {
        return &settings->record();
    }
    return nullptr;
}

// Without a sweep file there is nothing to write, and the result is true. After a save the file
// object is freed through AbandonSweep.
bool CWizard::SaveSweep() {
    if (!sweepFile) {
        return true;
    }
    if (!sweepFile->save()) {
        Refuse();
        MessageBox(m_hWnd, (sweepFile->error() + ".").c_str(), "Halbridge Pro Wizard", MB_ICONHAND);
        return false;
    }
    AbandonSweep();
    m_newRange.reset();
    return true;
}

// On track 0 the sweep steps discard the edited file and reshow page 3 without changing the step.
// Other steps move back by one.
LRESULT CWizard::OnBack(CPropertyPage* shown) {
    if (shown) {
        shown->UpdateData(TRUE);
    }
    if (track == 0 && (step == 1500 || step == 1800)) {
        AbandonSweep();
        return Show(3);
    }
    if (step > 0) {
        --step;
    }
    // A task's first step minus one ends in 99, as 1100 becomes 1099 and the mismatch step 100
    // becomes 99. That lands on task selection: step 1 on track 0, step 3 on track 1.
    if (step % 100 == 99) {
        step = track == 0 ? 1 : 3;
    }
    if (track == 0) {
        switch (step) {
        case 0:
            return Show(0);
        case 1:
        case 2:
            return Show(1);
        case 1001:
        case 1100:
        case 1201:
            return Show(8);
        case 1002:
        case 1101:
        case 1301:
        case 1900:
            return Show(2);
        case 1010:
        case 1102:
            return Show(4);
        case 1500:
        case 1800:
            return Show(3);
        case 1700:
            return Show(5);
        default:
            // Task Selection again, also where a task's first step was.
            step = 1;
            return Show(1);
        }
    }
    switch (step) {
    case 0:
    case 1:
    case 11:
        return Show(8);
    case 2:
    case 3:
        return Show(1);
    // Back from step 11 returns to the start of track 1.
    case 10:
        step = 0;
        return Show(8);
    case 1000:
        return Show(5);
    case 1001:
    case 1011:
    case 1102:
    case 1112:
    case 1201:
    case 1301:
        return Show(9);
    // Back from the trunk tasks' first steps returns to the trunk choice.
    case 1009:
    case 1109:
        step = 12;
        return Show(1);
    case 1100:
    case 1110:
    case 1200:
        return Show(2);
    case 1101:
    case 1111:
    case 1203:
        return Show(4);
    case 1202:
    case 1300:
        return Show(8);
    default:
        return kNextInOrder;
    }
}
