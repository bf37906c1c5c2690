// Finish: what each task's last step makes, opens or transfers.
#include "app/wizard/Wizard.h"
#include "app/wizard/WizardPages.h"
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/CWinApp.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/ObjectKind.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Roster.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"
#include "rig/Rig.h"

namespace {

constexpr LPCSTR kSection = "Wizard";
// SaveResumeState starts this timer on the main window at this interval in milliseconds.
constexpr UINT kResumeTimer = 2;
constexpr UINT kResumeInterval = 1000;

} // namespace

// Controls are read into the page first. Track 1 finishes the scan list setup, and every other
// track finishes Getting Started. TRUE closes the sheet.
BOOL CWizard::OnFinish(CPropertyPage* shown) {
    if (shown) {
        shown->UpdateData(TRUE);
    }
    return track == 1 ? FinishScanListSetup() : FinishGettingStarted();
}

// The ready steps open the radio window on scanListName when there is both a rig and a list. Every
// step returns TRUE.
BOOL CWizard::FinishScanListSetup() {
    switch (step) {
    case 1001:
    case 1011:
    case 1102:
    case 1112:
    case 1204:
    case 1301:
        if (!rig || scanListName.IsEmpty()) {
            return TRUE;
        }
        OpenRadioWindowScanning(scanListName);
        return TRUE;
    case 1201:
        if (rig && !fileName.IsEmpty() && SaveNewGroup()) {
            OpenGroupWindow();
            // The saved step is 1202, so when the wizard resumes, Next moves it to 1203 and the
            // chosen group becomes the scan list.
            SaveResumeState(8, step + 1);
        }
        return TRUE;
    default:
        return TRUE;
    }
}

BOOL CWizard::FinishGettingStarted() {
    switch (step) {
    case 1003:
        if (rig && !fileName.IsEmpty() && SaveNewGroup()) {
            OpenGroupWindow();
            // The group file is kept for the resumed task and cleared again at step 1011.
            App().WriteProfileStringA(kSection, "InitialGroupFile", fileName);
            // The wizard resumes on page 4 at step 1010, whose Next sends the group to the radio.
            SaveResumeState(4, 1010);
        }
        return TRUE;
    case 1011: {
        App().WriteProfileStringA(kSection, "InitialGroupFile", "");
        if (fileName.IsEmpty() || !rig) {
            return TRUE;
        }
        CRosterDoc list;
        RosterEntry& entry = *list.GetRoster()->entries().front();
        entry.active = RosterEntry::kOn;
        entry.tag = static_cast<std::uint32_t>(hb::records::ObjectKind::Group);
        entry.setFileName(fileName.str());
        // This roster is saved under the rig's m_name, whereas UseGroupAsScanList uses m_section.
        CString path = rig->m_name + ".sws";
        App().MakeDocPath(path);
        if (list.OnSaveDocument(path)) {
            OpenRadioWindowScanning(path);
        }
        return TRUE;
    }
    case 1301:
        if (rig && !fileName.IsEmpty() && SaveNewGroup()) {
            OpenGroupWindow();
        }
        return TRUE;
    case 1501:
    case 1801:
        // FALSE keeps the sheet open so the user can retry or cancel.
        if (!SaveSweep()) {
            return FALSE;
        }
        if (rig) {
            rig->m_opener = step == 1501 ? IDR_BAND_SCOPE : IDR_SPECTRUM_ANALYZER;
            OpenWithTemplate(rig->m_opener, fileName);
        }
        return TRUE;
    case 1201:
        AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_TOOLS_WEB_GRABBER);
        return TRUE;
    case 1600:
        AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_TOOLS_AUDIO_PLAYER);
        return TRUE;
    case 1701:
        if (!PcToRadio(true)) {
            // PcToRadio has set step 100, so the file page shows again for another group.
            SetActivePage(8);
            return FALSE;
        }
        return TRUE;
    case 1901:
        if (rig && !fileName.IsEmpty() && SaveNewGroup()) {
            RadioToPc();
        }
        return TRUE;
    default:
        return TRUE;
    }
}

// The caller must have checked rig. Returns false without a radio. The new empty group takes the
// radio's type code and is marked modified so that saving writes it over fileName.
bool CWizard::SaveNewGroup() {
    if (!rig->m_radio) {
        return false;
    }
    CGroupDoc doc;
    doc.NewModelGroup(static_cast<std::uint8_t>(rig->m_radio->RadioTypeCode()));
    doc.SetModifiedFlag(TRUE);
    return doc.OnSaveDocument(fileName) != FALSE;
}

void CWizard::OpenGroupWindow() {
    OpenWithTemplate(IDR_GROUP, fileName);
}

void CWizard::SaveResumeState(int page, std::uint32_t resumeStep) {
    App().WriteProfileInt(kSection, "SavePage", page);
    App().WriteProfileInt(kSection, "SaveStep", static_cast<int>(resumeStep));
    App().WriteProfileInt(kSection, "SaveTrack", track);
    App().WriteProfileStringA(kSection, "SaveRig", rig->m_section);
    App().WriteProfileStringA(kSection, "SaveFileName", fileName);
    App().WriteProfileStringA(kSection, "SaveScanList", scanListName);
    if (CWnd* main = AfxGetMainWnd()) {
        main->SetTimer(kResumeTimer, kResumeInterval);
    }
}

// The path is expanded into the document folder, and the first template with a matching ID opens
// it. Returns null for an empty path or when no template matches.
CDocument* CWizard::OpenWithTemplate(UINT templateId, const CString& path) {
    if (path.IsEmpty()) {
        return nullptr;
    }
    CString full = path;
    App().MakeDocPath(full);
    for (POSITION pos = App().GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = App().GetNextDocTemplate(pos);
        if (docTemplate->m_nIDResource == templateId) {
            return docTemplate->OpenDocumentFile(full, TRUE);
        }
    }
    return nullptr;
}

void CWizard::OpenRadioWindowScanning(const CString& path) {
    // The opener is set before opening.
    rig->m_opener = CRig::kCommandScanListFiles;
    // A list with nothing to scan opens no engine; the window has said so already.
    if (!OpenWithTemplate(IDR_RADIO, path) || !rig->IsEngineOpen()) {
        return;
    }
    // The window's own start may leave the radio paused (the standard view does); the start pair
    // queued behind that pause sets it scanning.
    for (const std::uint8_t code :
         {hb::records::kEngineCmdStartFirst, hb::records::kEngineCmdStart}) {
        const auto record = EngineCommandRecord::Make(code);
        rig->EngineCommand(&record);
    }
}
