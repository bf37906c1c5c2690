/*
 * Connects a channel rack to its rig's audio log: on creation the rack registers itself with the
 * log's fast decoder, and on destruction it unregisters. Each callback (ReportDecoded,
 * CanDecodeFrequency, ChannelText) finds the owning rig through the owner window. Each callback
 * gives up quietly when there is no rig, when the rig is permanent, or when the engine or decoder
 * is not open for that window. OnDecoderSetting resets the rack and stores a new decode mode and
 * value taken from a posted message.
 */
#include "radioview/ToneDecoderRack.h"

#include "platform/engine/EngineApi.h"
#include "platform/records/EngineStatus.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/ToneReport.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/model/Object.h"
#include "platform/tessary/model/Radio.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

IMPLEMENT_DYNAMIC(CToneDecoderRack, CChannelRack)

BEGIN_MESSAGE_MAP(CToneDecoderRack, CChannelRack)
ON_WM_TIMER()
ON_MESSAGE(WM_TONE_DECODER_SETTING, &CToneDecoderRack::OnDecoderSetting)
END_MESSAGE_MAP()

using hb::records::EngineStatus;
using hb::records::ToneReport;

BOOL CToneDecoderRack::Create(CWnd* parent, UINT templateId, UINT style) {
    const BOOL created = CChannelRack::Create(parent, templateId, style);
    if (created && AudioLog()) {
        AudioLog()->DSPAttachFastDecoder(this);
    }
    return created;
}

void CToneDecoderRack::OnDestroy() {
    // When the radio window closes, its recorder tab takes the logger away first.
    CRig* rig = OwnerRig();
    // The log is released only while the rig still holds this same log. If the rig has already
    // moved to another log, the other log is never told to drop this rack.
    if (rig && AudioLog() && rig->GetAudioLog() == AudioLog()) {
        AudioLog()->DSPAttachFastDecoder(nullptr);
    }
    CChannelRack::OnDestroy();
}

void CToneDecoderRack::OnTimer(UINT_PTR nIDEvent) {
    OnTimerTick();
    CChannelRack::OnTimer(nIDEvent);
}

LRESULT CToneDecoderRack::OnDecoderSetting(WPARAM wParam, LPARAM lParam) {
    // The rack is cleared before the new setting is stored, so nothing decoded under the old mode
    // survives. The mode is the low byte of wParam: for example, 0x1203 gives mode 3.
    Clear();
    m_decodeValue = static_cast<std::uint32_t>(lParam);
    m_decodeMode = static_cast<BYTE>(wParam & 0xFF);
    return 0;
}

CRig* CToneDecoderRack::OwnerRig() const {
    // Only a CDeviceFrame owner yields a rig. With any other owner, every callback below returns
    // early or reports 0 or null.
    auto* frame = dynamic_cast<CDeviceFrame*>(owner);
    return frame ? frame->m_rig : nullptr;
}

void CToneDecoderRack::ReportDecoded(BYTE* record) {
    CRig* rig = OwnerRig();
    if (!rig || !record || rig->IsPermanent() || !rig->IsDecoderOpenFor(owner)) {
        return;
    }
    ToneReport report;
    // The record is round-tripped through a ToneReport so that this rack's window handle is
    // written into the kWindow field. The caller's buffer then goes to the tone device carrying
    // that handle.
    std::memcpy(report.data(), record, ToneReport::kSize);
    report.set(ToneReport::kWindow, static_cast<std::uint32_t>(hb::win::ParamFromHwnd(m_hWnd)));
    std::memcpy(record, report.data(), ToneReport::kSize);
    scan_api_call(hb::records::kApiCallToneReport, rig->m_tone_device, 0, record, 0);
}

int CToneDecoderRack::CanDecodeFrequency() {
    CRig* rig = OwnerRig();
    if (!rig || !rig->m_radio) {
        return 0;
    }
    EngineStatus status;
    rig->EngineStatus(status.data());
    // Returns 1 only when the engine's current frequency is strictly below the radio's
    // tone-decoder limit; a frequency equal to the limit gives 0.
    return status.get(EngineStatus::kCurrentFrequency) < rig->m_radio->toneDecoderLimit() ? 1 : 0;
}

const char* CToneDecoderRack::ChannelText() {
    CRig* rig = OwnerRig();
    if (!rig || rig->IsPermanent() || !rig->IsEngineOpenFor(owner)) {
        return nullptr;
    }
    auto* document =
        DYNAMIC_DOWNCAST(CRosterDoc, static_cast<CFrameWnd*>(owner)->GetActiveDocument());
    if (!document || !document->GetRoster()) {
        return nullptr;
    }
    EngineStatus status;
    rig->EngineStatus(status.data());
    const Object* channel = Object::Find(status.get(EngineStatus::kCurrentObject));
    return channel ? channel->name().c_str() : nullptr;
}
