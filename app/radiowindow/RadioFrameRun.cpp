// Starting and pausing the radio of a radio window.
#include "app/radiowindow/RadioFrame.h"
#include "platform/engine/EngineApi.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStates.h"
#include "platform/records/EngineStatus.h"
#include "platform/records/ProgHeader.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/core/MessageBox.h"
#include "radioview/RadioView.h"
#include "rig/App.h"
#include "rig/EngineView.h"
#include "rig/Rig.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using hb::records::DeviceStatus;
using hb::records::EngineStatus;
using hb::records::ProgHeader;

// Source name given to the error report when an engine fails to open.
constexpr LPCSTR kSource = "RadioFrame";
// Both failure codes carry the failure bit, so one bit test catches them before telling them
// apart.
constexpr std::uint16_t kEmptyScanList = 0xA500;
constexpr std::uint16_t kDecoderFailure = 0x9C00;
constexpr std::uint16_t kFailureBit = 0x8000;
constexpr std::uint8_t kToneEngineKind = 2;
constexpr int kTrunkCompileMode = 2;

// Builds one engine command record and passes its address to the rig; the sub-code defaults to 0.
void Send(CRig& rig, std::uint8_t code, std::uint8_t subCode = 0) {
    const auto record = EngineCommandRecord::Make(code, subCode);
    rig.EngineCommand(&record);
}

// Frees the compiled program and lets the next start in, however a start ends.
class StartScope {
public:
    // Sets the starting flag to 0xFF for the scope's life, so OnRadioStart refuses to run again
    // inside a start.
    explicit StartScope(std::uint8_t& starting) : m_starting(starting) { m_starting = 0xFF; }
    // Runs on every return path of a start, freeing whatever program was compiled and reopening
    // the start guard.
    ~StartScope() {
        std::free(program);
        m_starting = 0;
    }
    StartScope(const StartScope&) = delete;
    StartScope& operator=(const StartScope&) = delete;

    // Released with std::free; left null when no program was compiled.
    std::uint8_t* program = nullptr;

private:
    std::uint8_t& m_starting;
};

} // namespace

// Needs m_rig set. Returns null when there is no scan list document or roster, and otherwise the
// compiled program, owned by the caller.
std::uint8_t* CRadioFrame::CompileScanList() {
    CRosterDoc* doc = ScanListDoc();
    Roster* roster = doc ? doc->GetRoster() : nullptr;
    if (!roster) {
        return nullptr;
    }
    roster->AssignTag(nullptr, nullptr);
    std::uint8_t* program =
        roster->Compile(m_hWnd, m_rig->m_radio, m_rig->m_decoder, m_rig->m_section,
                        m_rig->m_trunk ? kTrunkCompileMode : 0);
    if (program) {
        ProgHeader head;
        // The header is edited in a copy and written back, so only its first kSize bytes change.
        std::memcpy(head.data(), program, ProgHeader::kSize);
        // Only the low 8 bits of the scan timer are kept as the start stamp.
        head.set(ProgHeader::kStartStamp, static_cast<std::uint8_t>(scan_timer_read()));
        std::memcpy(program, head.data(), ProgHeader::kSize);
    }
    return program;
}

void CRadioFrame::ShowEmptyScanList() {
    MessageBeep(MB_ICONASTERISK);
    MessageBox(m_hWnd,
               "The radio could not be started because the selected scan list is empty. Please "
               "select a different scan list.",
               "Empty Scan List", MB_ICONASTERISK);
    if (CRosterDoc* doc = ScanListDoc()) {
        doc->SetModifiedFlag(FALSE);
    }
}

// Reports the empty list to the user as a side effect before returning true.
bool CRadioFrame::IsEmptyProgram(const std::uint8_t* program) {
    ProgHeader head;
    std::memcpy(head.data(), program, ProgHeader::kSize);
    if (head.get(ProgHeader::kEntryCount) != 0) {
        return false;
    }
    ShowEmptyScanList();
    return true;
}

// Hands the program out through the reference, so the caller's StartScope frees it even when this
// returns false.
bool CRadioFrame::CreateEngines(std::uint8_t*& program) {
    program = CompileScanList();
    if (!program || IsEmptyProgram(program)) {
        return false;
    }
    for (CRig* rig : {m_rig, m_rig2}) {
        if (!rig) {
            continue;
        }
        // A rig with a decoder, or a radio of the tone engine kind, gets a tone engine instead of
        // the plain one.
        const bool tone =
            rig->m_decoder || (rig->m_radio && rig->m_radio->engineKind() == kToneEngineKind);
        const std::uint16_t result = tone ? rig->CreateToneEngine(program, m_frontPanel)
                                          : rig->CreateEngine(program, m_frontPanel);
        // The first failing rig ends the loop, so a failure on m_rig leaves m_rig2 untried.
        if (result & kFailureBit) {
            if (result == kEmptyScanList) {
                ShowEmptyScanList();
            } else {
                // For example, 0x9C00 is reported as a decoder failure and any other code with the
                // bit set as a radio failure.
                App().ErrorMessage(result == kDecoderFailure ? "Decoder" : "Radio", "Engine Open",
                                   kSource, __LINE__, result, 0x10, 0);
            }
            return false;
        }
    }
    // Diagnostics views already open are bound to the rigs whose engines now exist.
    if (m_searchDiagnostics) {
        m_searchDiagnostics->m_rig = m_rig;
    }
    if (m_monitorDiagnostics) {
        m_monitorDiagnostics->m_rig = m_rig2;
    }
    // A fresh engine needs no reload, so the pending check is cleared.
    m_check_mark = 0;
    m_check_time = 0;
    return true;
}

// Reloads engines that are already open with a recompiled list. It fails without touching the
// engines if the status can't be read.
bool CRadioFrame::ReloadEngines(std::uint8_t*& program) {
    const auto status = std::make_unique<EngineStatus>();
    if (m_rig->EngineStatus(status->data()) != 0) {
        return false;
    }
    CRosterDoc* doc = ScanListDoc();
    if (Roster* roster = doc ? doc->GetRoster() : nullptr) {
        // The maps of the program the engine runs now are unloaded before the list is compiled
        // again.
        roster->UnloadMaps(status->get(EngineStatus::kProgramId));
    }
    StopDevices();
    program = CompileScanList();
    if (!program) {
        return false;
    }
    // A list emptied while the radio ran is said once; the next start compiles it again.
    if (IsEmptyProgram(program)) {
        m_check_time = 0;
        return false;
    }
    for (CRig* rig : {m_rig, m_rig2}) {
        if (rig) {
            rig->ReloadEngine(program);
        }
    }
    m_check_mark = 0;
    m_check_time = 0;
    return true;
}

// A start either creates engines, reloads them when a check is pending, or only sends the start
// commands.
void CRadioFrame::OnRadioStart() {
    if (m_starting || !m_rig) {
        return;
    }
    StartScope scope(m_starting);
    m_state[1] = 0;
    m_state[2] = 0;
    // Browsing opens on a paused radio; a radio the user starts afterwards stays running.
    const bool pauseAfter = m_viewType == 1 && m_rig->m_trunk == 0 && !m_rig->IsEngineOpen();
    for (CRig* rig : {m_rig, m_rig2}) {
        // A non-zero result from either rig's attach aborts the whole start.
        if (rig && rig->AttachView(CRig::kCommandScanListFiles, this) != 0) {
            return;
        }
    }
    for (CRig* rig : {m_rig, m_rig2}) {
        // A device left open without an engine is closed before the engine takes it over.
        if (rig && !rig->IsEngineOpen() && rig->IsOpen()) {
            rig->CloseDevice();
        }
    }
    const auto device = std::make_unique<DeviceStatus>();
    for (CRig* rig : {m_rig, m_rig2}) {
        if (rig && rig->IsOpen()) {
            rig->DeviceStatus(device->data());
            // A busy device is stopped before the engine is started on it.
            if (device->get(DeviceStatus::kBusy) != 0) {
                rig->DeviceStop();
            }
        }
    }
    if (!m_rig->IsEngineOpen()) {
        if (!CreateEngines(scope.program)) {
            return;
        }
    } else if (m_check_mark) {
        if (!ReloadEngines(scope.program)) {
            return;
        }
    }
    if (scope.program) {
        ProgHeader head;
        std::memcpy(head.data(), scope.program, ProgHeader::kSize);
        // A freshly compiled program passes its start stamp on; a non-zero result aborts before
        // the engines are joined.
        if (m_rig->NoDevice(head.get(ProgHeader::kStartStamp)) != 0) {
            return;
        }
    } else if (!m_skipStartPair) {
        Send(*m_rig, hb::records::kEngineCmdStartFirst);
        Send(*m_rig, hb::records::kEngineCmdStart);
        if (m_rig2) {
            Send(*m_rig2, hb::records::kEngineCmdStart);
        }
    }
    // The skip flag lasts for one start only.
    m_skipStartPair = 0;
    const auto status = std::make_unique<EngineStatus>();
    m_rig->EngineStatus(status->data());
    m_rig->DeviceHwnd(m_frontPanel);
    if (m_rig2) {
        m_rig->JoinEngine(m_rig2);
        m_rig2->EngineStatus(status->data());
        m_rig2->DeviceHwnd(m_frontPanel);
    }
    CRosterDoc* doc = ScanListDoc();
    // A scan list edited before this start is saved to its own path.
    if (doc && doc->IsModified()) {
        doc->OnSaveDocument(doc->GetPathName());
    }
    if (pauseAfter) {
        OnRadioStop();
    }
}

void CRadioFrame::OnRadioStop() {
    if (!m_rig || !m_rig->IsEngineOpenFor(this)) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    const auto status = std::make_unique<EngineStatus>();
    m_rig->EngineStatus(status->data());
    // Pausing an engine that is already paused is skipped.
    if (status->get(EngineStatus::kState) == hb::records::kEnginePaused) {
        return;
    }
    Send(*m_rig, hb::records::kEngineCmdPause, hb::records::kEngineSubPause);
    m_rig->EngineStatus(status->data());
}
