// The panel's first update and the VFO records it keeps in the radio's section.
#include "platform/afx/CDocument.h"
#include "platform/records/ModeNames.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "radioview/PanelFrame.h"
#include "radioview/RadioView.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"
#include "rig/DeviceFrame.h"
#include "rig/ParmValue.h"
#include "rig/Rig.h"

#include <algorithm>
#include <string>

namespace {

constexpr UINT kPanelTimerMs = 200;
constexpr UINT kStatusTimerMs = 1000;
constexpr UINT kDisplayTimerMs = 250;
constexpr int kDefaultTuningStep = 100;
constexpr UINT kRecordingMarkIcon = 28703;
constexpr std::uint32_t kHfStartFrequency = 10'000'000;
constexpr std::uint32_t kStartFrequency = 162'550'000;

std::string VfoName(int n) {
    return "VFO" + std::to_string(n);
}

std::string VfoInfoName(int n) {
    return VfoName(n) + "Info";
}

} // namespace

// Without a rig, only tooltips and button icons are set up. Otherwise the order matters: start
// values come first, then the stored VFOs over them, then the working record copied from VFO 0,
// before the radio starts and the controls are built from the active record. The saved step is
// applied after those steps and written back, so a negative stored step is replaced by 100 in the
// profile too. Timers start only after all this set-up.
void CRadioView::OnInitialUpdate() {
    CEnhancedFormView::OnInitialUpdate();
    RegisterToolTips();
    if (m_bandSelectButton.m_hWnd) {
        m_bandSelectButton.SetIcon(CSize(16, 16), IDC_BAND_SELECT);
    }
    if (m_recordingMarkButton.m_hWnd) {
        m_recordingMarkButton.SetIcon(CSize(16, 16), kRecordingMarkIcon);
        m_recordingMarkButton.ShowWindow(SW_HIDE);
    }
    // Without a radio there is nothing to start, show or keep.
    if (!m_rig) {
        return;
    }
    WriteScanListFile();
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->ShowWindow(SW_SHOWNORMAL);
    }
    // The MHz display is switched on when the setting is missing or non-zero. A zero leaves
    // m_mhzDisplay as it was.
    if (App().GetProfileIntA("Settings", "HFFreqDisplayMHz", 1) != 0) {
        m_mhzDisplay = kOn;
    }
    SetStartVfos();
    LoadVfos();
    // Nothing is recalled or sent yet: the manual VFO is what the panel starts from.
    m_vfos.Working() = m_vfos.Record(0);
    const CString section = Section();
    // The device opening and the knob set-up below write a step of their own: the user's step is
    // taken first.
    int tuningStep = App().GetProfileIntA(section, "TuningStep", kDefaultTuningStep);
    if (tuningStep < 0) {
        tuningStep = kDefaultTuningStep;
    }
    StartRadio();
    SetupControls();
    UpdateControlsFromParm(&m_vfos.Active(), &m_vfos.ActiveInfo());
    ShowMemoryChannel();
    m_vfos.Active().set(parm::kStep, static_cast<std::uint32_t>(tuningStep));
    ShowStep(static_cast<UINT>(tuningStep));
    App().WriteProfileInt(section, "TuningStep", tuningStep);
    if (m_followButton.m_hWnd) {
        m_followButton.SetChecked(App().GetProfileIntA(section, "FrequencyFollowing", 0) != 0);
    }
    m_bandCache = band();
    RestoreSnaps();
    ShowAudioState(m_rig->GetAudioLog());
    SetTimer(kPanelTimer, kPanelTimerMs, nullptr);
    SetTimer(kStatusTimer, kStatusTimerMs, nullptr);
    SetTimer(kDisplayTimer, kDisplayTimerMs, nullptr);
    if (m_frame && App().GetProfileIntA(section, "MiniStatus", 0) != 0) {
        m_frame->OnMiniStatus();
    }
    UpdateTitle();
}

// Returns an empty section name when there is no rig.
CString CRadioView::Section() const {
    return m_rig ? m_rig->m_section : CString();
}

// Leaves the record untouched when there is no rig or radio. CheckRecord's result is not used
// here.
void CRadioView::CheckVfo(parm& record) const {
    if (m_rig && m_rig->m_radio) {
        m_rig->m_radio->CheckRecord(record);
    }
}

// Every VFO record starts at 10 MHz AM on an HF radio and 162.55 MHz FM otherwise, checked against
// the radio, so any VFO that LoadVfos cannot read keeps these values.
void CRadioView::SetStartVfos() {
    const bool hf = m_rig && m_rig->m_radio && (m_rig->m_radio->features() & Radio::kFeatureHf);
    for (parm& record : m_vfos.Records()) {
        record.set(parm::kFrequency, hf ? kHfStartFrequency : kStartFrequency);
        record.set(parm::kMode, hf ? hb::records::kModeAm : hb::records::kModeFm);
        CheckVfo(record);
    }
}

// With no rig or no section key, nothing is read and MarkLoaded is not called. Each stored record
// that reads back is checked against the radio, and one that does not read keeps its start values.
// Info texts come from the profile and are empty when missing.
void CRadioView::LoadVfos() {
    if (!m_rig) {
        return;
    }
    HKEY key = App().GetSectionKey(m_rig->m_section);
    if (!key) {
        return;
    }
    for (int n = 0; n < kVfoCount; ++n) {
        if (ReadParmValue(key, VfoName(n).c_str(), m_vfos.Record(n))) {
            CheckVfo(m_vfos.Record(n));
        }
    }
    RegCloseKey(key);
    m_vfos.MarkLoaded();
    for (int n = 0; n < kVfoCount; ++n) {
        m_vfos.Info(n) = App().GetProfileStringA(m_rig->m_section, VfoInfoName(n).c_str(), "");
    }
}

// The active index and every info text are always written. Records go to the section key only when
// it opens.
void CRadioView::SaveVfos() {
    const CString section = Section();
    App().WriteProfileInt(section, "ActiveVFO", m_vfos.ActiveIndex());
    if (HKEY key = App().GetSectionKey(section)) {
        for (int n = 0; n < kVfoCount; ++n) {
            // A record without a frequency never replaces the one the user left.
            if (m_vfos.Record(n).get(parm::kFrequency) != 0) {
                StoreParmValue(key, VfoName(n).c_str(), m_vfos.Record(n));
            }
        }
        RegCloseKey(key);
    }
    for (int n = 0; n < kVfoCount; ++n) {
        App().WriteProfileStringA(section, VfoInfoName(n).c_str(), m_vfos.Info(n));
    }
}

void CRadioView::StartRadio() {
    if (m_frame) {
        m_frame->Window()->m_state[1] = kOn;
        m_frame->OnRadioStart();
    }
}

// Returns early when the radio has no memories, which also keeps last from falling below first for
// std::clamp. The saved channel is clamped into the radio's range: first 1 with 500 memories gives
// 1 to 500, so a saved 900 shows as 500.
void CRadioView::ShowMemoryChannel() {
    const Radio* radio = m_rig ? m_rig->m_radio : nullptr;
    if (!m_memoryChannel.m_hWnd || !radio || radio->memoryCount() == 0) {
        return;
    }
    const int first = radio->firstMemory();
    const int last = first + radio->memoryCount() - 1;
    const int channel =
        std::clamp(App().GetProfileIntA(Section(), "MemoryChannel", first), first, last);
    m_memoryChannel.SetSegmentColor(App().Color(kDisplayForeground));
    m_memoryChannel.SetBackGroundColor(App().Color(kDisplayBackground));
    m_memoryChannel.SetValue(channel);
}

void CRadioView::RestoreSnaps() {
    const CString section = Section();
    // Only one snap is on, even when both settings say so: the later one wins, as its button does.
    if (m_bandStepSnapButton.m_hWnd) {
        SetSnap(m_bandStepSnap, m_bandStepSnapButton, m_tuningStepSnap, m_tuningStepSnapButton,
                App().GetProfileIntA(section, "BandStepSnap", 0) != 0);
    }
    if (m_tuningStepSnapButton.m_hWnd) {
        SetSnap(m_tuningStepSnap, m_tuningStepSnapButton, m_bandStepSnap, m_bandStepSnapButton,
                App().GetProfileIntA(section, "TuningStepSnap", 0) != 0);
    }
}

// Turning a snap on clears the other one and unchecks its button. Turning it off leaves the other
// as it is.
void CRadioView::SetSnap(std::uint8_t& snap, CXTPButton& button, std::uint8_t& other,
                         CXTPButton& otherButton, bool on) {
    snap = on ? kOn : 0;
    button.SetChecked(on);
    if (on) {
        other = 0;
        if (otherButton.m_hWnd) {
            otherButton.SetChecked(FALSE);
        }
    }
}
