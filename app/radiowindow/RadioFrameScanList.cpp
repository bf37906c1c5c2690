// The radio window's scan list commands: another list, save as, reset, the upload from the radio,
// storing the tuned VFO, the radio's group settings and the list's edit commands.
#include "app/radiowindow/RadioFrame.h"
#include "platform/tessary/app/RadioGroupSettings.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/core/WaitCursor.h"
#include "programming/Loader.h"
#include "programming/ScanListView.h"
#include "radioview/RadioView.h"
#include "rig/App.h"
#include "rig/EngineCheckHold.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = hb::records::ObjectKind;

// Command ids: store as a new channel, and store then start the radio.
constexpr UINT kStoreAsNew = 27218;
constexpr UINT kStoreAndStart = 27226;
// Flag passed to StoreChannel for a store as a new channel; 0 otherwise.
constexpr BYTE kStoreNew = 0xFF;
constexpr std::uint8_t kGroupViewType = 1;
// Largest value that fits the record's 16-bit field.
constexpr double kMaxVoiceInversion = 65535;

// The group of the scan list's first entry, when the entry holds one.
Group* FirstGroup(Roster& roster) {
    if (roster.entries().empty()) {
        return nullptr;
    }
    const RosterEntry& entry = *roster.entries().front();
    Object* object = entry.object();
    if (entry.tag != static_cast<std::uint32_t>(Kind::Group) || !object ||
        object->kind() != Kind::Group) {
        return nullptr;
    }
    return static_cast<Group*>(object);
}

// The value the logger gives the VFO's voice inversion: its inversion frequency while it plays,
// kept within the record's 16 bits.
std::uint16_t VoiceInversion(const CAudioLog& log) {
    if (log.GetMode() != CAudioLog::kModePlay) {
        return 0;
    }
    // For example, 1234.7 gives 1234 and 70000 gives 65535; zero, negative or NaN fail the test
    // below and give 0.
    const double hz = std::trunc(log.m_invertFrequency);
    if (!(hz > 0)) {
        return 0;
    }
    return static_cast<std::uint16_t>(std::min(hz, kMaxVoiceInversion));
}

} // namespace

CRosterDoc* CRadioFrame::ScanListDoc() const {
    return m_frontPanel ? m_frontPanel->ScanListDoc() : nullptr;
}

// Stops devices, then asks the view to pick a list through the given member. A non-zero result
// marks the engine check pending, so the start below reloads the engines with the new list and
// stores its path. The radio is started whether or not a list was taken.
void CRadioFrame::TakeScanList(int (CScanListView::*choose)()) {
    StopDevices();
    if (m_scanListView && (m_scanListView->*choose)() != 0) {
        m_check_mark = kCheckPending;
        if (m_frontPanel) {
            m_frontPanel->UpdateTitle();
        }
        if (CRosterDoc* doc = ScanListDoc(); doc && m_rig) {
            App().WriteProfileStringA(m_rig->m_section, "ScanListFile", doc->GetPathName());
        }
    }
    OnRadioStart();
}

void CRadioFrame::OnScanListFile() {
    TakeScanList(&CScanListView::OpenGroup);
}

void CRadioFrame::OnScanListSaveAs() {
    // In the group view, Save As picks a new group; otherwise it opens an existing one.
    TakeScanList(m_viewType == kGroupViewType ? &CScanListView::ChooseNewGroup
                                              : &CScanListView::OpenGroup);
}

void CRadioFrame::OnResetScanList() {
    // In the group view a reset only opens another list.
    if (m_viewType == kGroupViewType) {
        OnScanListFile();
        return;
    }
    OnRadioStop();
    StopDevices();
    EngineCheckHold hold(*this, true);
    CRosterDoc* doc = ScanListDoc();
    if (Roster* roster = doc ? doc->GetRoster() : nullptr) {
        // The roster is unloaded before it is reset, then marked modified and shared so other
        // views show the empty list.
        roster->Unload();
        roster->reset();
        doc->SetModifiedFlag(TRUE);
        doc->ShareUpdate(nullptr, nullptr, 0);
    }
    if (m_scanListView) {
        m_scanListView->Refresh();
    }
}

void CRadioFrame::OnUploadScanList() {
    if (!m_rig) {
        return;
    }
    // A permanent rig asks first; anything but OK abandons the upload.
    if (m_rig->IsPermanent()) {
        MessageBeep(MB_ICONASTERISK);
        if (MessageBox(m_hWnd,
                       "This is a remotely connected radio. This transfer could take a long time.",
                       "Warning - Remote Radio", MB_OKCANCEL | MB_ICONHAND) != IDOK) {
            return;
        }
    }
    CRosterDoc* doc = ScanListDoc();
    Roster* roster = doc ? doc->GetRoster() : nullptr;
    // Upload needs the list's first entry to be a group.
    Group* group = roster ? FirstGroup(*roster) : nullptr;
    if (!group) {
        return;
    }
    OnRadioStop();
    StopDevices();
    EngineCheckHold hold(*this, true);
    CLoader().Upload(group, m_rig, doc, this);
    hb::win::WaitCursor wait;
    doc->ShareUpdate(nullptr, nullptr, 0);
    if (!m_scanListView) {
        return;
    }
    // The roster view would open the group's file into the scan list's document: it shows the
    // list it holds instead.
    if (m_viewType == kGroupViewType) {
        m_scanListView->OpenFile(group->fileName().c_str());
    } else {
        m_scanListView->Refresh();
    }
}

void CRadioFrame::OnStoreVfo(UINT nID) {
    if (!m_frontPanel || !m_frontPanel->IsManualMode() || !m_scanListView) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    // The active index is clamped to the last VFO, so an out-of-range index stores the last one.
    const std::size_t vfo =
        std::min<std::size_t>(m_frontPanel->m_vfos.ActiveIndex(), CRadioView::kVfoCount - 1);
    parm& record = m_frontPanel->m_vfos.Record(vfo);
    // The voice inversion is written only when the rig has an audio log.
    if (const CAudioLog* log = m_rig ? m_rig->GetAudioLog() : nullptr) {
        record.set(parm::kVoiceInversion, VoiceInversion(*log));
    }
    const BYTE flag = nID == kStoreAsNew ? kStoreNew : 0;
    // A zero result beeps, but store-and-start still starts the radio below.
    if (m_scanListView->StoreChannel(&record, m_frontPanel->m_vfos.Info(vfo), static_cast<int>(vfo),
                                     flag) == 0) {
        MessageBeep(MB_ICONASTERISK);
    }
    if (nID == kStoreAndStart) {
        OnRadioStart();
    }
}

void CRadioFrame::OnRadioGlobalSettings() {
    CRosterDoc* doc = ScanListDoc();
    Roster* roster = doc ? doc->GetRoster() : nullptr;
    if (!roster || roster->entries().empty() || !m_rig) {
        return;
    }
    const RosterEntry& entry = *roster->entries().front();
    if (entry.tag != static_cast<std::uint32_t>(Kind::Group) || !entry.object()) {
        return;
    }
    // Only a result of 1 from the dialog reports the settings record as changed.
    if (CRadioGroupSettings(entry.object(), m_rig->m_radio, this).Run() == 1) {
        doc->SettingsRecordChanged(*entry.object());
    }
}

// Each edit command forwards to the scan list view and does nothing when there is none.
void CRadioFrame::OnEditInsertBefore() {
    if (m_scanListView) {
        m_scanListView->InsertBefore();
    }
}

void CRadioFrame::OnEditInsertAfter() {
    if (m_scanListView) {
        m_scanListView->InsertAfter();
    }
}

void CRadioFrame::OnEditCut() {
    if (m_scanListView) {
        m_scanListView->Cut();
    }
}

void CRadioFrame::OnEditCopy() {
    if (m_scanListView) {
        m_scanListView->Copy();
    }
}

void CRadioFrame::OnEditPaste() {
    if (m_scanListView) {
        m_scanListView->Paste();
    }
}
