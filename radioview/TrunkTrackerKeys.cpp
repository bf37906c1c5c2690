// The trunk-tracker panel's keys that carry more than their key code: "Hold", "Att", "L/O",
// "Reset", "Mini Bar", "Scan List", "Record", "@", the digits and the service search.
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/model/Chan.h"
#include "programming/ScanListView.h"
#include "radioview/PanelFrame.h"
#include "radioview/ServiceSearchDlg.h"
#include "radioview/TrunkTrackerView.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

#include <memory>

namespace {

using hb::records::DeviceStatus;
using hb::records::EngineCommandRecord;
using hb::records::EngineStatus;

// This is the tone field of the channel parameters embedded in the device status.
constexpr auto kCurrentTone = hb::records::Within(DeviceStatus::kCurrentParm, parm::Channel::kTone);
// Scanner key sub-codes.
constexpr std::uint8_t kHoldChannel = 3;
constexpr std::uint8_t kServiceKey = 7;
constexpr std::uint8_t kDigitKey = 14;
constexpr std::uint8_t kHoldBank = 25;
constexpr std::uint8_t kLockOutOn = 8;
constexpr std::uint8_t kAttOn = 17;
constexpr std::uint8_t kAttOff = 18;
constexpr std::uint8_t kLockOutOff = 19;
// The channel number the scan-list view can show.
constexpr std::uint32_t kLastListedChannel = 1000;
// The Record key toggles the audio log between these two modes only.
constexpr BYTE kLoggerLive = 1;
constexpr BYTE kLoggerReplay = 2;

} // namespace

void CTrunkTrackerView::StartAgainIfManual() {
    // A restart is issued only in manual mode, and only when the panel has a frame.
    if (m_manualMode && m_frame) {
        m_frame->OnRadioStart();
    }
}

void CTrunkTrackerView::OnHoldKey() {
    if (!m_rig) {
        return;
    }
    const std::uint8_t state = m_rig->m_engine_status.get(EngineStatus::kState);
    const DeviceStatus& device = m_rig->m_device_status;
    EngineCommandRecord record;
    // Engine states 5–7 hold the current channel, and states 26–27 hold the current bank. In any
    // other state the key beeps and nothing is sent.
    if (state >= 5 && state <= 7) {
        record = EngineCommandRecord::Make(
            hb::records::kEngineCmdScannerKey, kHoldChannel, 0, 0,
            static_cast<std::uint16_t>(device.get(DeviceStatus::kCurrentChannel)));
    } else if (state == 26 || state == 27) {
        record = EngineCommandRecord::Make(hb::records::kEngineCmdScannerKey, kHoldBank, 0, 0,
                                           device.get(DeviceStatus::kBankIndex));
    } else {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    // These are filled in after Make so that both hold commands carry the current tone and
    // frequency.
    record.set(EngineCommandRecord::kFirst, device.get(kCurrentTone));
    record.set(EngineCommandRecord::kSecond, device.get(DeviceStatus::kCurrentFrequency));
    Send(record);
}

void CTrunkTrackerView::OnAttKey() {
    ToggleChannelFlag(parm::Channel::kAttenuator.kOffset, kAttOn, kAttOff);
}

void CTrunkTrackerView::OnLockOutKey() {
    ToggleChannelFlag(parm::kLockOut.kOffset, kLockOutOn, kLockOutOff);
}

void CTrunkTrackerView::ToggleChannelFlag(std::size_t offset, std::uint8_t on, std::uint8_t off) {
    if (!m_rig) {
        return;
    }
    // The command is always addressed to the rig's last memory channel, whether or not a channel
    // object is found.
    const std::uint32_t last = m_rig->m_parm.get(parm::kMemoryChannel);
    std::uint8_t subCode = 0;
    // With a current channel object, the flag byte is flipped in its record and saved, and the
    // scan list is refreshed. Example: the attenuator byte is 1, so kAttOff (18) is sent and the
    // byte becomes 0.
    if (Chan* channel = CurrentChannel()) {
        parm record = channel->record();
        const bool set = record.data()[offset] != 0;
        subCode = set ? off : on;
        record.data()[offset] = set ? 0 : 1;
        channel->SetParm(record);
        if (m_frame && m_frame->ScanListView()) {
            m_frame->ScanListView()->RefreshObject(channel);
        }
    } else {
        // Without a channel object, the sub-code is chosen from the rig's own parameters, which
        // are left unchanged.
        subCode = m_rig->m_parm.data()[offset] != 0 ? off : on;
    }
    EngineCommandRecord command = EngineCommandRecord::Make(
        hb::records::kEngineCmdScannerKey, subCode, 0, 0, static_cast<std::uint16_t>(last));
    Send(command);
    // The document is marked modified even when only the rig's parameters were consulted.
    if (auto* document = DYNAMIC_DOWNCAST(CObjectDoc, GetDocument())) {
        document->SetModifiedFlag(1);
    }
}

void CTrunkTrackerView::OnResetKey() {
    if (!m_rig || !m_rig->IsEngineOpenFor(WindowOf(m_frame))) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    auto status = std::make_unique<EngineStatus>();
    m_rig->EngineStatus(status->data());
    // The reset is sent first; the manual-mode restart and going live follow it.
    EngineCommandRecord record = EngineCommandRecord::Make(hb::records::kEngineCmdReset);
    Send(record);
    StartAgainIfManual();
    GoLive();
}

void CTrunkTrackerView::OnMiniBarKey() {
    if (m_frame) {
        m_frame->OnMiniStatus();
    }
    GoLive();
}

void CTrunkTrackerView::OnScanListKey() {
    if (m_frame) {
        m_frame->OnScanListFile();
    }
    GoLive();
}

void CTrunkTrackerView::OnRecordKey() {
    if (!m_audioLog) {
        return;
    }
    // Any mode other than live or replay is left as it is.
    if (m_audioLog->GetMode() == kLoggerReplay) {
        m_audioLog->SetMode(kLoggerLive);
    } else if (m_audioLog->GetMode() == kLoggerLive) {
        m_audioLog->SetMode(kLoggerReplay);
    }
}

void CTrunkTrackerView::OnGoToKey() {
    Chan* channel = CurrentChannel();
    const std::uint32_t last = m_rig ? m_rig->m_parm.get(parm::kMemoryChannel) : 0;
    // The key only beeps unless all of these hold: a current channel exists, the rig's memory
    // channel is at most 1000 and equals that channel's own, and the scan-list view is open.
    if (!channel || last > kLastListedChannel ||
        last != channel->record().get(parm::kMemoryChannel) || !m_frame ||
        !m_frame->ScanListView()) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    m_frame->ScanListView()->GoToObject(channel);
}

void CTrunkTrackerView::OnDigitKey(UINT id) {
    EngineCommandRecord record =
        EngineCommandRecord::Make(hb::records::kEngineCmdScannerKey, kDigitKey, 0, 0,
                                  static_cast<std::uint16_t>(id - IDC_DIGIT_0));
    Send(record);
}

std::uint16_t CTrunkTrackerView::ServiceDigit(int selection) const {
    // Example mappings: selection 0 gives 1, 8 gives 9, and 9 wraps to 0.
    return static_cast<std::uint16_t>((selection + 1) % 10);
}

void CTrunkTrackerView::OnServiceKey() {
    if (!m_rig) {
        return;
    }
    CScanApp& app = *CScanApp::GetScanApp();
    const int stored = app.GetProfileIntA(m_rig->m_section, "ServiceSearch", 1);
    CServiceSearchDlg dialog(m_rig->m_radio, this);
    // A stored selection outside the dialog's range falls back to 1, which is also the default
    // when nothing is stored.
    dialog.m_selection = stored >= 0 && stored < CServiceSearchDlg::kServices ? stored : 1;
    // Cancelling, or returning a negative selection, sends nothing and leaves the stored choice
    // unchanged.
    if (dialog.DoModal() != IDOK || dialog.m_selection < 0) {
        return;
    }
    SendServiceKey(ServiceDigit(dialog.m_selection));
    // The choice is stored only after the key has been sent.
    app.WriteProfileInt(m_rig->m_section, "ServiceSearch", dialog.m_selection);
}

void CTrunkTrackerView::SendServiceKey(std::uint16_t digit) {
    StartAgainIfManual();
    EngineCommandRecord record =
        EngineCommandRecord::Make(hb::records::kEngineCmdScannerKey, kServiceKey, 0, 0, digit);
    Send(record);
}
