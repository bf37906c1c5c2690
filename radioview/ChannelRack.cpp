/*
 * The channel rack shows the current ID, a tone-kind lamp, the reader's name and a line of decoded
 * text. UpdateStatus fills the ID and the lamp from each pair of engine and device status records.
 * AppendDecodedText adds each decoded record's text and keeps only the newest kDecodedLength
 * characters. RefreshAppearance sets the reader name and the colours, and it removes the text
 * field for the readers that HasNoDigits names.
 */
#include "radioview/ChannelRack.h"

#include "platform/afx/Ddx.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/DtmfRecord.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/model/Decoder.h"
#include "radioview/AppLook.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CChannelRack, CRadioRack)

namespace {

using hb::records::DeviceStatus;
using hb::records::EngineStatus;
using hb::records::UserId;

// Readers that decode no digits.
bool HasNoDigits(std::uint16_t type) {
    // Readers with these type codes have their decoded-text field destroyed by RefreshAppearance.
    return type == 25 || type == 72 || type == 73;
}

// Engine states in which the current ID belongs to the channel being received.
bool IsOnChannel(BYTE state) {
    // In any other state, the ID display and the tone lamp are cleared.
    return state == 0 || (state >= 5 && state <= 8) || (state >= 26 && state <= 33);
}

const char* ToneKindCaption(BYTE kind) {
    switch (kind) {
    case hb::records::kIdKindMotorola:
    case hb::records::kIdKindMotorolaTypeII:
        return "MOT";
    case hb::records::kIdKindLtr:
        return "LTR";
    case hb::records::kIdKindCtcss:
        return "PL";
    case hb::records::kIdKindDcs:
        return "DPL";
    case hb::records::kIdKindPpt:
        return "PPT";
    default:
        // Null leaves the tone lamp inactive with an empty caption.
        return nullptr;
    }
}

} // namespace

void CChannelRack::DoDataExchange(CDataExchange* pDX) {
    DDX_ControlIfPresent(pDX, IDC_DECODER_TEXT, m_decodedText);
    DDX_ControlIfPresent(pDX, IDC_RADIO_NAME, m_readerName);
    DDX_ControlIfPresent(pDX, IDC_DECODER_DISPLAY, m_idDisplay);
    DDX_ControlIfPresent(pDX, IDC_AUDIO_KIND_LAMP, m_toneLamp);
}

void CChannelRack::RefreshAppearance() {
    // Once destroyed, the text field stays gone, and later calls skip it because GetSafeHwnd is
    // null.
    if (toneReader && HasNoDigits(toneReader->TypeCode()) && m_decodedText.GetSafeHwnd()) {
        m_decodedText.DestroyWindow();
    }
    if (m_readerName.GetSafeHwnd()) {
        m_readerName.SetCaption(toneReader ? toneReader->name() : "");
    }
    // Colours are applied only when the application provides a look.
    if (!Look()) {
        return;
    }
    const COLORREF foreground = App().Colors().segmentForeground;
    const COLORREF background = App().Colors().segmentBackground;
    if (m_idDisplay.GetSafeHwnd()) {
        m_idDisplay.SetIndicatorActiveColor(foreground);
        m_idDisplay.SetProperty(hb::instruments::kBackColor, background);
    }
    if (m_decodedText.GetSafeHwnd()) {
        m_decodedText.SetFontColor(foreground);
        m_decodedText.SetBackGroundColor(background);
    }
}

void CChannelRack::UpdateStatus(const BYTE* engineStatus, const BYTE* deviceStatus) {
    // A missing status record or an off-channel state clears both the ID and the tone lamp.
    if (!engineStatus || !deviceStatus ||
        !IsOnChannel(engineStatus[EngineStatus::kState.kOffset])) {
        m_idDisplay.ShowID(nullptr);
        ShowToneKind(nullptr);
        return;
    }
    UserId id;
    std::memcpy(id.data(), engineStatus + EngineStatus::kCurrentId.kOffset, UserId::kSize);
    m_idDisplay.ShowID(&id);
    // The tone kind shows only while the squelch is open.
    ShowToneKind(deviceStatus[DeviceStatus::kSquelchOpen.kOffset] != 0 ? id.data() : nullptr);
}

void CChannelRack::ShowToneKind(const BYTE* idRecord) {
    if (!m_toneLamp.GetSafeHwnd()) {
        return;
    }
    const char* caption = idRecord ? ToneKindCaption(idRecord[UserId::kKind.kOffset]) : nullptr;
    m_toneLamp.SetActive(caption != nullptr);
    m_toneLamp.SetCaption(caption ? caption : "");
}

void CChannelRack::AppendDecodedText(const BYTE* record) {
    if (!record || !m_decodedText.GetSafeHwnd()) {
        return;
    }
    // The record's text fills its field without a NUL when it is 16 characters long.
    const auto* text = reinterpret_cast<const char*>(record + DtmfRecord::kText.kOffset);
    std::string line(m_decodedText.GetCaption());
    // strnlen stops at the field width, so a full 16-character field without a NUL is still read
    // safely within its bounds.
    line.append(text, strnlen(text, hb::records::kDtmfTextWidth));
    // The oldest characters are dropped from the front, so the newest kDecodedLength remain.
    if (line.size() > kDecodedLength) {
        line.erase(0, line.size() - kDecodedLength);
    }
    m_decodedText.SetCaption(line.c_str());
}
