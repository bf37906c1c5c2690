/*
 * Builds the setup wizard's sheet and holds the helpers its steps share. The constructor makes
 * each page from its runtime class name and adds it in order, so page n sits at index n. It then
 * sets the starting page and state from the mode: the welcome page, track 1 on page 8 for a given
 * radio, or the page, step, track, files and radio saved in the "Wizard" profile section. Expand
 * fills placeholders in step texts, and UseGroupAsScanList turns one group file into the radio's
 * scan list. AbandonSweep drops an unsaved sweep file and also runs when the sheet is destroyed.
 */
#include "app/wizard/Wizard.h"

#include "app/wizard/WizardPages.h"
#include "app/wizard/WizardTexts.h"
#include "platform/afx/CRuntimeClass.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "rig/App.h"
#include "rig/Rig.h"

#include <cstdio>
#include <string>

IMPLEMENT_DYNAMIC(CWizard, CPropertySheet)

namespace {

constexpr LPCSTR kSection = "Wizard";

} // namespace

CWizard::CWizard(int mode, CWnd* parent, CRig* chosen) : CPropertySheet("", parent, 0) {
    SetWizardMode();
    for (int n = 0; n < kPageCount; ++n) {
        // The pages are created as "CWizardPage0" through "CWizardPage11". Page() and
        // SetActivePage rely on this order.
        const std::string name = "CWizardPage" + std::to_string(n);
        m_pages[n].reset(static_cast<CWizardPageBase*>(CRuntimeClass::CreateObject(name.c_str())));
        AddPage(m_pages[n].get());
    }
    int first = 0;
    switch (mode) {
    case kModeStart:
        break;
    case kModeScanList:
        track = 1;
        rig = chosen;
        first = 8;
        break;
    case kModeResume:
        step = static_cast<std::uint32_t>(App().GetProfileIntA(kSection, "SaveStep", 0));
        track = App().GetProfileIntA(kSection, "SaveTrack", 0);
        fileName = App().GetProfileStringA(kSection, "SaveFileName", "");
        scanListName = App().GetProfileStringA(kSection, "SaveScanList", "");
        rig = CRig::FindByName(App().GetProfileStringA(kSection, "SaveRig", ""));
        // A saved page outside 0 to kPageCount-1 falls back to the welcome page. The saved step
        // and track are taken as they are.
        first = App().GetProfileIntA(kSection, "SavePage", 0);
        if (first < 0 || first >= kPageCount) {
            first = 0;
        }
        break;
    // Any other mode becomes the track: mode 2, for example, gives track 2 starting on page 0.
    default:
        track = mode;
        break;
    }
    SetActivePage(first);
}

CWizard::~CWizard() {
    AbandonSweep();
}

CWizardPageBase* CWizard::Page(int number) const {
    return number >= 0 && number < kPageCount ? m_pages[number].get() : nullptr;
}

// Replaces each {P} with the product name and each {S} with the rig's section, which is empty
// without a rig. The search resumes after the inserted value, so a value that contains its own
// field is not expanded again. For example, "Set up {S}" with section Rig1 gives "Set up Rig1".
CString CWizard::Expand(const char* text) const {
    std::string expanded = text ? text : "";
    const std::pair<std::string, std::string> fields[] = {
        {"{P}", App().GetProductName()}, {"{S}", rig ? rig->m_section.str() : std::string()}};
    for (const auto& [field, value] : fields) {
        for (std::size_t at = expanded.find(field); at != std::string::npos;
             at = expanded.find(field, at + value.size())) {
            expanded.replace(at, field.size(), value);
        }
    }
    return expanded.c_str();
}

// scanListName is cleared first, so it is set only on success. The code writes a new roster whose
// first entry is the file with the given kind, saves it as "<section>.sws" in the document folder,
// and has the rig load it. A failed save and a failed load give the same message.
int CWizard::UseGroupAsScanList(CString file, UINT objectKind) {
    scanListName.Empty();
    if (!rig) {
        // Nothing can take the file: the user must go back or cancel.
        MessageBeep(MB_ICONASTERISK);
        return 1;
    }
    CRosterDoc doc;
    RosterEntry& entry = *doc.GetRoster()->entries().front();
    CString path = file;
    App().MakeDocPath(path);
    entry.active = RosterEntry::kOn;
    entry.setFileName(path.str());
    entry.tag = objectKind;
    doc.SetModifiedFlag(TRUE);
    CString listPath = rig->m_section + ".sws";
    App().MakeDocPath(listPath);
    if (doc.OnSaveDocument(listPath)) {
        CString loaded = listPath;
        if (rig->LoadScanList(CRig::kCommandScanListFiles, &loaded) == 0) {
            scanListName = listPath;
            return 0;
        }
    }
    MessageBeep(MB_ICONASTERISK);
    CString bare = file;
    App().RemoveDocPath(bare);
    char text[1024];
    std::snprintf(text, sizeof text,
                  "%s is unable to use %s because this group is empty, or is not set up for the "
                  "same type of radio. Please select a different group, or press CANCEL.",
                  App().GetProductName(), bare.GetString());
    MessageBox(m_hWnd, text, "Unable to Use Group File", MB_ICONHAND);
    return 1;
}

// The file is abandoned before it is deleted, and the pointer is cleared, so a second call does
// nothing.
void CWizard::AbandonSweep() {
    if (sweepFile) {
        sweepFile->abandon();
        delete sweepFile;
        sweepFile = nullptr;
    }
    m_newRange.reset();
}

// The selection prompt uses the rig title of step text (1, 0). A rig with a non-zero
// m_setup_wizard returns false without loading anything.
bool CWizard::ChooseRadioWithScanList() {
    if (!rig) {
        const WizardStepText* scanListStart = FindWizardStepText(1, 0);
        rig =
            CRig::SelectRig(scanListStart ? scanListStart->rigTitle : "", CRig::kNoWizardOffer, 0);
    }
    if (!rig) {
        EndDialog(IDCANCEL);
        return false;
    }
    CString path;
    if (rig->m_setup_wizard != 0 || rig->LoadScanList(CRig::kCommandScanListFiles, &path) != 0) {
        return false;
    }
    scanListName = path;
    return true;
}
