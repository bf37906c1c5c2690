// The rig's engine and device operations and its link to the radio's audio logger. Results are
// the engine's 16-bit statuses; no forwarder checks them.
#include "platform/afx/CWnd.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/MixerLines.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/StatusCodes.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/audio/Mixer.h"
#include "platform/tessary/model/Radio.h"
#include "rig/Rig.h"
#include "rig/RigAudioLogger.h"
#include "rig/RigList.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using hb::records::EngineCommandRecord;
using hb::records::IsFailureStatus;

// A null window gives an empty handle, so the engine is then given no window to notify.
HWND HandleOf(const CWnd* window) {
    return window ? window->GetSafeHwnd() : HWND{};
}

// Copies the current channel out of a status record the engine filled.
template <class Field>
void CopyCurrentParm(parm& target, const void* status, Field field) {
    // Copies parm::kSize bytes from the field's kOffset, so `status` must be a whole status record
    // of the kind that defines the field.
    std::memcpy(target.data(), static_cast<const std::uint8_t*>(status) + field.kOffset,
                parm::kSize);
}

} // namespace

std::uint16_t CRig::Create(CreateFunction create, const std::uint8_t* program, CWnd* window) {
    // The rig counts as busy from before the create call; only a failure puts it back to idle
    // here.
    m_busy = kEngineBusy;
    const std::uint16_t result = create(m_name, program, HandleOf(window), 0);
    if (IsFailureStatus(result)) {
        // A failure status is no handle: the radio stays closed.
        m_engine = 0;
        m_busy = kIdle;
        return result;
    }
    m_engine = result;
    // The full engine status record is read to learn the device handles the engine opened.
    // EngineStatus also makes its current channel m_parm. If the read fails, m_device and
    // m_tone_device keep their earlier values.
    const auto status = std::make_unique<hb::records::EngineStatus>();
    if (EngineStatus(status->data()) == 0) {
        m_device = status->get(hb::records::EngineStatus::kDeviceHandle);
        m_tone_device = status->get(hb::records::EngineStatus::kToneDeviceHandle);
    }
    // m_engine is set by now, so IsOpen holds and the radio can be given its device status.
    OnDeviceOpened();
    // The driver feeds the logger only when the radio reports kDspWave, the input is the DSP wave
    // mixer line, a logger is linked, and the engine accepts the callback. The request goes out on
    // m_device, which is why the handle is read from the status first.
    if (m_radio && (m_radio->caps1() & Radio::kDspWave) &&
        m_audio_input == hb::records::kMixerLineDspWave && m_audio_log &&
        DeviceWaveInterface(&CAudioLog::DriverWaveInterface, m_audio_log) == 0) {
        m_audio_log->m_driverWave = m_radio->driverWave();
        m_audio_log->m_driverWaveBits = m_radio->driverWaveBits();
        m_audio_log->m_fedByDriver = TRUE;
    }
    // m_engine equals `result` here; the value is returned only after the device has been reported
    // and the wave link made.
    return m_engine;
}

std::uint16_t CRig::CreateEngine(const std::uint8_t* program, CWnd* window) {
    return Create(&scan_create_single_engine, program, window);
}

std::uint16_t CRig::CreateToneEngine(const std::uint8_t* program, CWnd* window) {
    return Create(&scan_create_single_tone, program, window);
}

std::uint16_t CRig::EngineCommand(const EngineCommandRecord* record) {
    const std::uint8_t code = record->get(EngineCommandRecord::kCode);
    // Only the two start codes mark the rig busy. Other commands leave m_busy as it is;
    // DestroyEngine and CloseDevice set it back to idle.
    if (code == hb::records::kEngineCmdStart || code == hb::records::kEngineCmdStartFirst) {
        m_busy = kEngineBusy;
    }
    return scan_engine_command(m_engine, record);
}

std::uint16_t CRig::EngineStatus(void* buffer) {
    const std::uint16_t result = scan_engine_status(m_engine, buffer);
    // m_parm changes only on status 0, so after a failed read it still holds the last known
    // channel.
    if (result == 0) {
        CopyCurrentParm(m_parm, buffer, hb::records::EngineStatus::kCurrentParm);
    }
    return result;
}

std::uint16_t CRig::ReloadEngine(const std::uint8_t* program) {
    return scan_reload_engine(m_engine, program);
}

void CRig::DestroyEngine() {
    m_busy = kIdle;
    // The logger hears of it while the engine can still be asked for its status.
    NotifyAudioLog(nullptr, 1);
    // The handle is saved first because both fields are cleared before the destroy call, so IsOpen
    // is already false while the engine is being destroyed.
    const std::uint16_t engine = m_engine;
    m_device = 0;
    m_engine = 0;
    scan_destroy_engine(engine);
}

std::uint16_t CRig::GetDtmf(void* record) {
    return scan_get_dtmf(m_engine, record);
}

std::uint16_t CRig::GetHistory(void* record) {
    return scan_get_history(m_engine, record);
}

std::uint16_t CRig::JoinEngine(CRig* other) {
    return scan_engine_join(m_engine, other->m_engine);
}

std::uint16_t CRig::OpenDevice(CWnd* window) {
    // A successful open leaves m_busy unchanged; only a failure resets it to idle.
    const std::uint16_t result = scan_open_device(m_name, HandleOf(window), 0);
    if (IsFailureStatus(result)) {
        m_device = 0;
        m_busy = kIdle;
        return result;
    }
    m_device = result;
    OnDeviceOpened();
    return m_device;
}

void CRig::CloseDevice() {
    m_busy = kIdle;
    // The logger is told while m_device is still valid, so it can get the device status. Both
    // handles are cleared afterwards, so IsOpen is false when this returns.
    NotifyAudioLog(nullptr, 1);
    scan_close_device(m_device);
    m_device = 0;
    m_engine = 0;
}

std::uint16_t CRig::DeviceStatus(void* buffer) {
    const std::uint16_t result = scan_device_status(m_device, buffer);
    if (result == 0) {
        CopyCurrentParm(m_parm, buffer, hb::records::DeviceStatus::kCurrentParm);
    }
    return result;
}

void CRig::DeviceHwnd(CWnd* window) {
    const int owner = SlotOf(m_owner);
    HWND target = HandleOf(window);
    // With no window, the handle the owner's slot recorded when it attached is used. When the
    // owner holds no slot, nothing is recorded and the engine gets the window's handle, or none.
    if (!window && owner >= 0) {
        target = m_slots.hwnd[static_cast<std::size_t>(owner)];
    }
    if (owner >= 0) {
        m_slots.notify[static_cast<std::size_t>(owner)] = target;
    }
    scan_device_hwnd(m_device, target);
}

int CRig::OnDeviceOpened() {
    // A permanent rig, a closed one, and a radio without kDeviceNotify all get 0 and no status
    // read.
    if (!m_radio || !(m_radio->caps1() & Radio::kDeviceNotify) || !IsOpen() || m_permanent) {
        return 0;
    }
    // The read also makes the device's current channel m_parm on success. The radio is handed
    // m_device_status whatever the read returned.
    DeviceStatus(m_device_status.data());
    m_radio->OnDeviceStatus(m_device_status);
    if (const int owner = SlotOf(m_owner); owner >= 0) {
        // The message is sent synchronously, and only while the owner slot's notify window still
        // exists.
        if (const HWND notify = LiveNotify(static_cast<std::size_t>(owner))) {
            ::SendMessage(notify, WM_RADIO_DEVICE_OPEN, 0, 0);
        }
    }
    return 1;
}

std::uint16_t CRig::DeviceStop() {
    return scan_device_stop(m_device);
}

std::uint16_t CRig::DeviceWaveInterface(scan_wave_callback callback, void* context) {
    return scan_device_wave_interface(m_device, callback, context);
}

std::uint16_t CRig::DeviceWait() {
    return scan_device_wait(m_device);
}

std::uint16_t CRig::DeviceBreak() {
    // The break's own status is discarded; the caller sees only the result of the stop.
    scan_device_break(m_device);
    return scan_device_stop(m_device);
}

std::uint16_t CRig::VfoFastWrite(const parm* record) {
    // The record becomes m_parm before the request, so m_parm holds it even when the device
    // rejects it.
    m_parm = *record;
    return scan_device_vfo_fast_write(m_device, record);
}

std::uint16_t CRig::CacheVfo(const parm* record) {
    m_parm = *record;
    // The result is always kStatusNotSupported, even though m_parm has been updated.
    return hb::records::kStatusNotSupported;
}

std::uint16_t CRig::DeviceControl(std::uint32_t control) {
    return scan_device_control(m_device, control);
}

std::uint16_t CRig::DeviceMonitor(const parm* record) {
    m_parm = *record;
    return scan_device_monitor(m_device, record);
}

std::uint16_t CRig::MemWrite(const parm* record) {
    m_parm = *record;
    return scan_device_mem_write(m_device, record);
}

std::uint16_t CRig::MemRead(const parm* record) {
    // Unlike the other channel requests, a read does not change m_parm.
    return scan_device_mem_read(m_device, record);
}

std::uint16_t CRig::MemToVfo(parm* record) {
    m_parm = *record;
    return scan_device_mem_to_vfo(m_device, record);
}

std::uint16_t CRig::SetVolume(const std::uint32_t* value) {
    return scan_device_set_volume(m_device, value);
}

std::uint16_t CRig::SetSquelch(const std::uint32_t* value) {
    return scan_device_set_squelch(m_device, value);
}

std::uint16_t CRig::SetVsc(std::uint32_t value) {
    return scan_device_set_vsc(m_device, value);
}

std::uint16_t CRig::GetVolume() {
    return scan_device_get_volume(m_device);
}

std::uint16_t CRig::GetSquelch() {
    return scan_device_get_squelch(m_device);
}

std::uint16_t CRig::PreUpload(parm* record) {
    return scan_device_pre_upload(m_device, record);
}

std::uint16_t CRig::PostUpload(parm* record) {
    return scan_device_post_upload(m_device, record);
}

std::uint16_t CRig::PreDownload(parm* record) {
    return scan_device_pre_download(m_device, record);
}

std::uint16_t CRig::PostDownload(parm* record) {
    return scan_device_post_download(m_device, record);
}

std::uint16_t CRig::GetBankName(parm* record) {
    return scan_device_get_bank_name(m_device, record);
}

std::uint16_t CRig::SetBankName(const parm* record) {
    return scan_device_set_bank_name(m_device, record);
}

std::uint16_t CRig::RawCommand(const char* text) {
    return scan_device_raw_command(m_device, text);
}

std::uint16_t CRig::StartSweep(const parm* record) {
    // A nonzero sweep kind gives kSweepingKind (4), and zero gives kSweeping (3). The busy state
    // is set before the request and stays set whatever the request returns.
    m_busy = record->get(parm::kSweepKind) ? kSweepingKind : kSweeping;
    m_parm = *record;
    return scan_spectrum(m_device, record);
}

std::uint16_t CRig::SpanGetData(SpanPoint* point) {
    return span_get_data(m_device, point);
}

std::uint16_t CRig::SpanGetBlock(void* buffer, std::uint32_t reserved) {
    // The result is cut to its low 16 bits, which still keep bit 15, the "no block" flag.
    return static_cast<std::uint16_t>(span_get_block(m_device, buffer, reserved));
}

std::uint32_t CRig::SpanGetBlockSize(std::uint32_t reserved) {
    return span_get_block_size(m_device, reserved);
}

CRigAudioLogger* CRig::LogClient() const {
    // Null both when no logger is linked and when the linked logger does not implement
    // CRigAudioLogger.
    return dynamic_cast<CRigAudioLogger*>(m_audio_log);
}

CAudioLog* CRig::AttachAudioLog(CWnd*, CAudioLog* log) {
    CScanApp::Trace(__FILE__, __LINE__);
    // The first logger to be linked stays linked. A second one, or a null one, is refused and the
    // caller gets the one already linked, which may be null.
    if (m_audio_log || !log) {
        return m_audio_log;
    }
    // The output line is derived from the input line before the logger is given its lines.
    m_audio_output = CMixer::MapInputToOutput(m_audio_input);
    m_audio_log = log;
    log->SetInputLine(m_audio_input);
    log->SetOutputLine(m_audio_output);
    log->SetMonitorLine(m_audio_monitor);
    log->DSPRole(m_audio_dsp_role);
    log->SetRole(1);
    return log;
}

void CRig::DetachAudioLog(CAudioLog* log) {
    if (!log) {
        return;
    }
    // Rigs are searched in list order and the search stops at the first rig holding `log`. A
    // logger that no rig holds changes nothing.
    for (CRig* rig : CRigList::Get()) {
        if (rig->m_audio_log != log) {
            continue;
        }
        rig->m_audio_log = nullptr;
        // Only a real line is a source of the mixer; the negative values are none or special.
        if (hb::records::HasMixerSource(rig->m_audio_input)) {
            CMixer::SetSourceInUse(rig->m_audio_input, 0);
        }
        return;
    }
}

BYTE CRig::AudioLogState() const {
    const CRigAudioLogger* client = LogClient();
    return client ? client->GetChannelState() : 1;
}

void CRig::NotifyAudioLog(const dal* record, BYTE flag) {
    CRigAudioLogger* const client = LogClient();
    if (!client) {
        return;
    }
    // With neither handle open, the flag is forced to 1 whatever the caller passed.
    if (!IsEngineOpen() && !m_device) {
        flag = 1;
    }
    // The engine takes precedence. If both m_engine and m_device are set, the logger gets the
    // engine status. Each call reads the status afresh, which also updates m_parm.
    if (IsEngineOpen()) {
        EngineStatus(m_engine_status.data());
        client->OnEngineStatus(this, record, m_engine_status.data(), flag);
    } else if (m_device) {
        DeviceStatus(m_device_status.data());
        client->OnDeviceStatus(this, record, m_device_status.data(), flag);
    } else {
        client->OnDeviceStatus(this, nullptr, nullptr, flag);
    }
}

void CRig::NotifyAudioLogByName(const CString* name, BYTE flag) {
    dal record;
    char text[dal::kName1.kWidth] = {};
    // "%-16.16s" pads a short name with blanks and cuts a long one at 16 characters; for example,
    // "Air" becomes "Air" and 13 blanks. A null name gives 16 blanks.
    std::snprintf(text, sizeof text, "%-16.16s", name ? name->GetString() : "");
    record.setText(dal::kName1, text);
    NotifyAudioLog(&record, flag);
}

void CRig::SetAudioLogMode(WPARAM, BYTE flag) {
    if (m_audio_log) {
        // A nonzero flag gives ProcessSpecial(6) and zero gives ProcessSpecial(1). Without a
        // logger the call does nothing.
        m_audio_log->ProcessSpecial(flag ? 6 : 1);
    }
}
