// The radio window's mini status command: a small always-on-top window with the radio's S-meter,
// set up like the front panel's meter.
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/CCmdUI.h"
#include "platform/instruments/CiAngularGaugeX.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "radioview/MiniStatusWnd.h"
#include "radioview/RadioView.h"
#include "rig/Rig.h"

#include <cmath>

namespace {

// Passed to the gauge as its major tick count when the scale is built from the radio rather than
// copied.
constexpr long kScaleSetting = 5;
// COLORREF values are 0x00BBGGRR, so the three sections run green, yellow, red from the low end
// up.
constexpr COLORREF kSectionColors[] = {0x00FF00, 0x00FFFF, 0x0000FF};
// Distance below the meter ceiling at which each section ends, in the same order as the colors.
constexpr double kSectionOffsets[] = {40, 20, 0};

// Copies range, tick count, sections and needle position, so the mini meter reads like the front
// panel's.
void CopyGauge(const CiAngularGaugeX& from, CiAngularGaugeX& to) {
    to.SetPositionMin(from.GetPositionMin());
    to.SetPositionMax(from.GetPositionMax());
    to.SetTickMajorCount(from.GetTickMajorCount());
    to.SetSectionCount(from.GetSectionCount());
    // Sections are numbered from 1, and every slot up to the maximum is copied, not just the used
    // ones.
    for (int section = 1; section <= hb::instruments::angularGauge::kMaxSections; ++section) {
        to.SetSectionEnd(section, from.GetSectionEnd(section));
        to.SetSectionColor(section, from.GetSectionColor(section));
    }
    to.SetPosition(from.GetPosition());
}

// The scale reaches out to whole tens beyond the radio's meter range.
void SetUpGauge(const Radio& radio, CiAngularGaugeX& gauge) {
    const double floor = radio.meterFloor();
    const double ceiling = radio.meterCeiling();
    // With a floor of -127 and a ceiling of -33, the scale runs from -130 to -30.
    gauge.SetPositionMin(std::floor(floor / 10) * 10);
    gauge.SetPositionMax(std::ceil(ceiling / 10) * 10);
    gauge.SetTickMajorCount(kScaleSetting);
    // The needle rests at the radio's lowest reading until a real level arrives.
    gauge.SetPosition(floor);
    gauge.SetSectionCount(std::size(kSectionColors));
    for (std::size_t n = 0; n < std::size(kSectionColors); ++n) {
        // With a ceiling of -33, the sections end at -73, -53 and -33.
        gauge.SetSectionEnd(static_cast<int>(n) + 1, ceiling - kSectionOffsets[n]);
        gauge.SetSectionColor(static_cast<int>(n) + 1, kSectionColors[n]);
    }
    gauge.SetCaption("S - dBm");
}

} // namespace

// Toggles the window: a second call destroys the open one and forgets it.
void CRadioFrame::OnMiniStatus() {
    if (m_miniStatus) {
        m_miniStatus->DestroyWindow();
        m_miniStatus = nullptr;
        return;
    }
    if (!m_rig) {
        return;
    }
    auto* mini = new CMiniStatusWnd(this, m_rig->m_name);
    // A window that failed to create is deleted here and never stored.
    if (!mini->GetSafeHwnd()) {
        delete mini;
        return;
    }
    m_miniStatus = mini;
    CScanApp::GetScanApp()->WriteProfileInt(m_rig->m_section, "MiniStatus", 1);
    CiAngularGaugeX& gauge = mini->panel.m_sMeter;
    if (!gauge.GetSafeHwnd()) {
        return;
    }
    // The front panel's meter is copied when it exists; otherwise the scale is derived from the
    // radio's meter range.
    if (m_frontPanel && m_frontPanel->m_sMeter.GetSafeHwnd()) {
        CopyGauge(m_frontPanel->m_sMeter, gauge);
    } else if (m_rig->m_radio) {
        SetUpGauge(*m_rig->m_radio, gauge);
    }
}

// Clears the pointer only for the window held now, so a late close notice from an older window
// leaves a newer one alone.
void CRadioFrame::MiniStatusClosed(CWnd* window) {
    if (m_miniStatus == window) {
        m_miniStatus = nullptr;
    }
}

void CRadioFrame::OnUpdateMiniStatus(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_miniStatus ? 1 : 0);
}
