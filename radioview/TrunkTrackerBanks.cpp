// The trunk-tracker panel's banks: the bank buttons and strips, the ID-group matrix and the
// scan/search mode column, as the user asks for them and as the scanner reports them.
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineCommands.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "radioview/TrunkTrackerView.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

#include <algorithm>

namespace {

using hb::records::DeviceStatus;
using hb::records::EngineCommandRecord;

// Only bit 0 through bit 9 (banks 1–10) are compared when deciding whether the radio has caught up
// with a sent bank mask.
constexpr std::uint32_t kLowBanks = 0x3FF;
// Within an ID-bank word, bits 10–13 are kept from the view's copy. kFromRadio covers every other
// bit, so together the two masks partition the 16 bits.
constexpr std::uint16_t kFromView = 0x3C00;
constexpr std::uint16_t kFromRadio = 0xC3FF;
constexpr std::uint16_t kModeBits =
    CTrunkTrackerView::kIdScanRequested | CTrunkTrackerView::kIdScanning;
// Each LED strip has ten cells, so the second strip starts at bank index 10.
constexpr int kStripCells = 10;

} // namespace

int CTrunkTrackerView::BankCount() const {
    const Radio* radio = Model();
    // The count is capped at the number of bank buttons, and is 0 when no radio model is loaded.
    return radio ? std::min<int>(radio->organisation().banks, kBankCount) : 0;
}

void CTrunkTrackerView::OnBankButton(UINT id) {
    if (static_cast<int>(id - IDC_BANK_1) >= BankCount()) {
        return;
    }
    CXTButton& button = m_banks[id - IDC_BANK_1];
    // Flipping one button re-sends the whole mask built from every button, not just the bank that
    // changed.
    button.SetChecked(!button.GetChecked());
    button.RedrawNoErase();
    SendBankMask();
}

void CTrunkTrackerView::SendBankMask() {
    std::uint32_t mask = 0;
    // When the eleventh button has no window, only the first ten banks are sent. For example, a
    // model with 20 banks but no eleventh button gives a count of 10.
    const int count = std::min(m_banks[10].m_hWnd ? kBankCount : 10, BankCount());
    for (int i = 0; i < count; ++i) {
        if (m_banks[i].m_hWnd && m_banks[i].GetChecked()) {
            mask |= 1u << i;
        }
    }
    EngineCommandRecord record =
        EngineCommandRecord::Make(hb::records::kEngineCmdBankMask, 0, mask);
    Send(record);
    // The sent mask is remembered and marked pending. This stops ShowBanks from overwriting the
    // buttons with the radio's older flags until the radio echoes the same low ten bits.
    m_pendingBankMask = static_cast<std::uint16_t>(mask);
    m_bankPending = kOn;
}

void CTrunkTrackerView::OnIdMatrixClick(long row, long column) {
    if (!m_idMatrix.m_hWnd || row < 0 ||
        row >= std::min<long>(m_idMatrix.GetRowCount(), BankCount()) || column < 0 ||
        column >= m_idMatrix.GetColCount()) {
        return;
    }
    GoLive();
    m_idMatrix.SetIndicatorActive(row, column, !m_idMatrix.GetIndicatorActive(row, column));
    std::uint32_t mask = 0;
    // At most the first ten columns of the clicked row form the ID-group mask. The row index goes
    // in the record's last field.
    for (long j = 0; j < std::min(10L, m_idMatrix.GetColCount()); ++j) {
        if (m_idMatrix.GetIndicatorActive(row, j)) {
            mask |= 1u << j;
        }
    }
    EngineCommandRecord record = EngineCommandRecord::Make(hb::records::kEngineCmdIdGroups, 0, mask,
                                                           0, static_cast<std::uint16_t>(row));
    Send(record);
}

void CTrunkTrackerView::OnBankModeClick(long row, long) {
    if (row < 0 || row >= BankCount()) {
        return;
    }
    GoLive();
    std::uint16_t& word = m_idBanks[static_cast<std::size_t>(row)];
    std::uint8_t subCode = 0;
    // If no scan was requested, a scan is requested with sub-code 0xFF; otherwise the request is
    // withdrawn with sub-code 0. In both cases kIdPending is set, so ShowIdBanks keeps showing the
    // requested colour until the radio agrees.
    if (!(word & kIdScanRequested)) {
        subCode = 0xFF;
        word |= kIdScanRequested;
    } else {
        word &= static_cast<std::uint16_t>(~kIdScanRequested);
    }
    word |= kIdPending;
    ShowModeRow(static_cast<int>(row), (word & kIdScanRequested) ? "Scan" : "Srch",
                (word & kIdScanRequested) ? kScanRequestedColor : kSearchRequestedColor);
    EngineCommandRecord record = EngineCommandRecord::Make(
        hb::records::kEngineCmdIdBankMode, subCode, 0, 0, static_cast<std::uint16_t>(row));
    Send(record);
}

void CTrunkTrackerView::ShowBanks(const BYTE* deviceStatus) {
    DeviceStatus device;
    std::copy_n(deviceStatus, DeviceStatus::kSize, device.data());
    const std::uint32_t flags = device.get(DeviceStatus::kTrunkFlags);
    // Example: after sending mask 0x005, a report with flags 0x405 matches in the low ten bits, so
    // the pending state ends and the buttons follow the radio again.
    if (m_bankPending && (m_pendingBankMask & kLowBanks) == (flags & kLowBanks)) {
        m_bankPending = 0;
    }
    const bool sixth = m_banks[5].m_hWnd != nullptr;
    const bool eleventh = m_banks[10].m_hWnd != nullptr;
    if (!m_bankPending) {
        for (int i = 0; i < kBankCount; ++i) {
            CXTButton& button = m_banks[i];
            // Buttons for banks 6–10 are skipped when the sixth button is absent, and buttons for
            // bank 11 onward are skipped when the eleventh is absent.
            if (!button.m_hWnd || (i >= 5 && i < 10 && !sixth) || (i >= 10 && !eleventh)) {
                continue;
            }
            button.SetChecked((flags >> i) & 1 ? TRUE : FALSE);
            button.RedrawNoErase();
        }
    }
    const Radio* radio = Model();
    const int banks = radio ? radio->organisation().banks : 0;
    // While scanning, the index -1 matches no cell, so no cell gets the current-bank colour.
    const int current = m_scanningFlag ? -1 : device.get(DeviceStatus::kBankIndex);
    const hb::tessary::NamedColors& colors = CScanApp::GetScanApp()->Colors();
    auto paint = [&](CiLedMatrixX& strip, int first) {
        if (!strip.m_hWnd) {
            return;
        }
        for (int i = 0; i < std::min<int>(kStripCells, strip.GetColCount()); ++i) {
            const int index = first + i;
            // On a radio with nine banks or fewer, the first strip stops after five cells.
            if (i >= 5 && banks <= 9 && first == 0) {
                break;
            }
            strip.SetIndicatorColor(0, i,
                                    index == current ? colors.bankStripOn : colors.bankStripOff);
            strip.SetIndicatorActive(0, i, (flags >> index) & 1 ? TRUE : FALSE);
        }
    };
    paint(m_bankStrip, 0);
    paint(m_bankStrip2, kStripCells);
    if (CXTPButton* trunk = Key(IDC_KEY_TRUNK)) {
        trunk->SetChecked((flags & DeviceStatus::kTrunkKeyOn) != 0);
    }
}

void CTrunkTrackerView::ShowIdBanks(const BYTE* deviceStatus) {
    const Radio* radio = Model();
    if (!radio || !m_rig) {
        return;
    }
    DeviceStatus device;
    std::copy_n(deviceStatus, DeviceStatus::kSize, device.data());
    const int banks = std::min<int>(radio->organisation().banks, kBankCount);
    for (int i = 0; i < banks; ++i) {
        const std::uint16_t r = device.get(DeviceStatus::kIdBankWords, static_cast<std::size_t>(i));
        std::uint16_t w = m_idBanks[static_cast<std::size_t>(i)];
        // A row is repainted and saved to the profile as "TrunkIDBank<i>" only when the radio
        // flags new data that differs from the stored word.
        if ((r & kIdNewData) && r != w) {
            ShowIdRow(i, r);
            CString entry;
            entry.Format("TrunkIDBank%d", i);
            CScanApp::GetScanApp()->WriteProfileInt(m_rig->m_section, entry, r);
            // Example: w = 0x1401 and r = 0x8003 give (0x1401 & 0x3C00) | (0x8003 & 0xC3FF) =
            // 0x1400 | 0x8003 = 0x9403.
            w = static_cast<std::uint16_t>((w & kFromView) | (r & kFromRadio));
        }
        // The view's pending request ends once the radio is no longer pending and its scanning bit
        // agrees with its scan-requested bit.
        if ((w & kIdPending) && !(r & kIdPending) &&
            ((r & kIdScanning) != 0) == ((r & kIdScanRequested) != 0)) {
            w &= static_cast<std::uint16_t>(~kIdPending);
        }
        // Once settled, the row shows the radio's actual mode and copies the radio's mode bits.
        // While still pending, the row shows the requested mode in the requested colour.
        if (!(w & kIdPending)) {
            const bool scan = (r & kIdScanning) != 0;
            ShowModeRow(i, scan ? "Scan" : "Srch", scan ? kScanColor : kSearchColor);
            w = static_cast<std::uint16_t>((w & ~(kModeBits | kIdPending)) | (r & kModeBits));
        } else {
            const bool scan = (w & kIdScanRequested) != 0;
            ShowModeRow(i, scan ? "Scan" : "Srch",
                        scan ? kScanRequestedColor : kSearchRequestedColor);
        }
        m_idBanks[static_cast<std::size_t>(i)] = w;
    }
}
