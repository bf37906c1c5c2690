/*
 * Wires the front panel's controls, instrument events and engine messages to CRadioView's
 * handlers, and holds the panel's class choice and lifetime steps. GetViewClass turns the rig's
 * radio type code and trunk flag into the class the frame creates. DoDataExchange then binds the
 * controls a given form has, choosing between two ID sets for the VSC knob and the VFO buttons.
 * OnCreate finds the PanelFrame, OnUpdate marks the panel busy for certain document hints,
 * OnDestroy stops the timers and records the scan list path, and the destructor stores the VFO
 * bank.
 */
#include "radioview/RadioView.h"

#include "platform/afx/CDocument.h"
#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/controls/CommonControls.h"
#include "radioview/BC2052View.h"
#include "radioview/BC780View.h"
#include "radioview/BC895View.h"
#include "radioview/BCT8View.h"
#include "radioview/BlandView.h"
#include "radioview/PanelCommands.h"
#include "radioview/PanelFrame.h"
#include "radioview/TrunkTrackerView.h"
#include "resources/ResourceIds.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

namespace di = hb::instruments;

// Dynamic creation lets the frame build the panel from the runtime class GetViewClass returns. In
// the event sink each setting knob sends its double click, user turn and release to its Reset,
// Apply and Save; most also send a press to OnInstrumentClick. The VSC and voice-inversion knobs
// apply on any position change, not only the user's.
IMPLEMENT_DYNCREATE(CRadioView, CEnhancedFormView)

BEGIN_MESSAGE_MAP(CRadioView, CEnhancedFormView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY_EX(TTN_NEEDTEXT, IDC_TOOL_TIPS, &CRadioView::OnToolTipNotify)
// Tuning.
ON_WM_TIMER()
ON_NOTIFY(UDN_DELTAPOS, IDC_STEP_SPIN, &CRadioView::OnStepSpin)
ON_EN_KILLFOCUS(IDC_STEP_ENTRY, &CRadioView::OnStepEntryKillFocus)
ON_BN_CLICKED(IDC_BAND_STEP_SNAP, &CRadioView::OnBandStepSnap)
ON_BN_CLICKED(IDC_TUNING_STEP_SNAP, &CRadioView::OnTuningStepSnap)
ON_BN_CLICKED(IDC_SNAP_TO_BAND, &CRadioView::OnSnapToBand)
ON_BN_CLICKED(IDC_SNAP_TO_STEP, &CRadioView::OnSnapToStep)
ON_BN_CLICKED(IDC_FREQUENCY_FOLLOWING, &CRadioView::OnFrequencyFollowing)
ON_BN_CLICKED(IDC_BAND_SELECT, &CRadioView::OnBandSelect)
ON_BN_CLICKED(IDC_MEMORY_STORE, &CRadioView::OnMemoryStore)
ON_BN_CLICKED(IDC_MEMORY_RECALL, &CRadioView::OnMemoryRecall)
ON_NOTIFY(UDN_DELTAPOS, IDC_MEMORY_SPIN, &CRadioView::OnMemorySpin)
ON_MESSAGE(WM_TUNE_DIGIT_STEP, &CRadioView::OnTuneDigitStep)
// Keypad, VFO buttons and manual mode.
ON_COMMAND_RANGE(IDC_DIGIT_0, IDC_DIGIT_POINT, &CRadioView::OnDigit)
ON_COMMAND(hb::radioview::kClearKeypadCommand, &CRadioView::OnClearKeypad)
ON_COMMAND(IDC_ENTER_MHZ, &CRadioView::OnEnterMhz)
ON_COMMAND(IDC_ENTER_KHZ, &CRadioView::OnEnterKhz)
ON_COMMAND_RANGE(IDC_VFO_1, IDC_VFO_5, &CRadioView::OnVfoButton)
ON_COMMAND_RANGE(IDC_TRUNK_VFO_1, IDC_TRUNK_VFO_1 + kVfoButtonCount - 1, &CRadioView::OnVfoButton)
ON_COMMAND(IDC_VSC_BUTTON, &CRadioView::OnVsc)
ON_COMMAND_RANGE(hb::radioview::kFirstDeviceControlCommand,
                 hb::radioview::kLastDeviceControlCommand, &CRadioView::OnDeviceControl)
// Engine notifications.
ON_MESSAGE(WM_RADIO_STATUS, &CRadioView::OnRadioStatus)
ON_MESSAGE(WM_RADIO_HISTORY, &CRadioView::OnRadioHistory)
ON_MESSAGE(WM_RADIO_DTMF, &CRadioView::OnRadioDtmf)
ON_MESSAGE(WM_ENGINE_STATUS, &CRadioView::OnRadioEngineStatus)
ON_MESSAGE(WM_RADIO_AUDIO_MODE, &CRadioView::OnAudioMode)
ON_MESSAGE(WM_RADIO_RESTART, &CRadioView::OnRestartRequest)
ON_MESSAGE(WM_RADIO_FLAG, &CRadioView::OnRadioFlag)
ON_MESSAGE(WM_RADIO_DEVICE_OPEN, &CRadioView::OnDeviceOpen)
ON_MESSAGE(WM_RADIO_BAD, &CRadioView::OnRadioBad)
ON_MESSAGE(WM_RADIO_RESET, &CRadioView::OnRadioReset)
ON_MESSAGE(WM_ENGINE_CHECK, &CRadioView::OnEngineCheckRequest)
ON_WM_SETFOCUS()
ON_COMMAND(CRadioView::kCommandLogNow, &CRadioView::OnLogNow)
// Status and audio.
ON_BN_CLICKED(IDC_RECORDING_MARK, &CRadioView::OnRecordingMark)
ON_BN_CLICKED(IDC_SHOW_IN_SCAN_LIST, &CRadioView::OnShowInScanList)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CRadioView, CEnhancedFormView)
// Tuning.
ON_EVENT(CRadioView, IDC_TUNING_KNOB, di::knob::kOnPositionChangeUser,
         &CRadioView::OnTuningKnobPosition)
ON_EVENT(CRadioView, IDC_TUNING_KNOB, di::knob::kOnDoubleClick, &CRadioView::OnTuningKnobTouched)
ON_EVENT(CRadioView, IDC_TUNING_KNOB, di::knob::kOnMouseDown, &CRadioView::OnTuningKnobMouse)
ON_EVENT(CRadioView, IDC_TUNING_KNOB, di::knob::kOnMouseUp, &CRadioView::OnTuningKnobMouse)
ON_EVENT(CRadioView, IDC_TUNING_KNOB, di::knob::kOnDragEnd, &CRadioView::OnTuningKnobTouched)
ON_EVENT(CRadioView, IDC_STEP_DOWN, di::ledRectangle::kOnMouseDown,
         &CRadioView::OnStepDownMouseDown)
ON_EVENT(CRadioView, IDC_STEP_DOWN, di::ledRectangle::kOnMouseMove,
         &CRadioView::OnStepDownMouseMove)
ON_EVENT(CRadioView, IDC_STEP_DOWN, di::ledRectangle::kOnMouseUp, &CRadioView::OnStepDownMouseUp)
ON_EVENT(CRadioView, IDC_STEP_UP, di::ledRectangle::kOnMouseDown, &CRadioView::OnStepUpMouseDown)
ON_EVENT(CRadioView, IDC_STEP_UP, di::ledRectangle::kOnMouseMove, &CRadioView::OnStepUpMouseMove)
ON_EVENT(CRadioView, IDC_STEP_UP, di::ledRectangle::kOnMouseUp, &CRadioView::OnStepUpMouseUp)
// Keypad, VFO buttons and the name field.
ON_EVENT(CRadioView, IDC_KEYPAD, di::phonePad::kOnKey, &CRadioView::OnKeypadKey)
ON_EVENT(CRadioView, IDC_NAME_FIELD, di::label::kOnMouseDown, &CRadioView::OnNameFieldMouseDown)
ON_EVENT(CRadioView, IDC_NAME_FIELD, di::label::kOnKey, &CRadioView::OnNameFieldKey)
ON_EVENT(CRadioView, IDC_NAME_FIELD, di::label::kOnChange, &CRadioView::OnNameFieldChange)
ON_EVENT(CRadioView, IDC_VFO_1 + 0, XTP_BUTTON_EVENT_MOUSEUP, &CRadioView::OnVfoButtonMouse<1>)
ON_EVENT(CRadioView, IDC_VFO_1 + 1, XTP_BUTTON_EVENT_MOUSEUP, &CRadioView::OnVfoButtonMouse<2>)
ON_EVENT(CRadioView, IDC_VFO_1 + 2, XTP_BUTTON_EVENT_MOUSEUP, &CRadioView::OnVfoButtonMouse<3>)
ON_EVENT(CRadioView, IDC_VFO_1 + 3, XTP_BUTTON_EVENT_MOUSEUP, &CRadioView::OnVfoButtonMouse<4>)
ON_EVENT(CRadioView, IDC_VFO_1 + 4, XTP_BUTTON_EVENT_MOUSEUP, &CRadioView::OnVfoButtonMouse<5>)
ON_EVENT(CRadioView, IDC_TRUNK_VFO_1 + 0, XTP_BUTTON_EVENT_MOUSEUP,
         &CRadioView::OnVfoButtonMouse<1>)
ON_EVENT(CRadioView, IDC_TRUNK_VFO_1 + 1, XTP_BUTTON_EVENT_MOUSEUP,
         &CRadioView::OnVfoButtonMouse<2>)
ON_EVENT(CRadioView, IDC_TRUNK_VFO_1 + 2, XTP_BUTTON_EVENT_MOUSEUP,
         &CRadioView::OnVfoButtonMouse<3>)
ON_EVENT(CRadioView, IDC_TRUNK_VFO_1 + 3, XTP_BUTTON_EVENT_MOUSEUP,
         &CRadioView::OnVfoButtonMouse<4>)
ON_EVENT(CRadioView, IDC_TRUNK_VFO_1 + 4, XTP_BUTTON_EVENT_MOUSEUP,
         &CRadioView::OnVfoButtonMouse<5>)
// Setting knobs: reset, apply, save, and a press that takes the radio over.
ON_EVENT(CRadioView, IDC_SQUELCH_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetSquelch)
ON_EVENT(CRadioView, IDC_SQUELCH_KNOB, di::knob::kOnPositionChangeUser, &CRadioView::ApplySquelch)
ON_EVENT(CRadioView, IDC_SQUELCH_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveSquelch)
ON_EVENT(CRadioView, IDC_VOLUME_SETTING, di::knob::kOnDoubleClick, &CRadioView::ResetVolume)
ON_EVENT(CRadioView, IDC_VOLUME_SETTING, di::knob::kOnPositionChangeUser, &CRadioView::ApplyVolume)
ON_EVENT(CRadioView, IDC_VOLUME_SETTING, di::knob::kOnMouseUp, &CRadioView::SaveVolume)
ON_EVENT(CRadioView, IDC_BFO_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetBFO)
ON_EVENT(CRadioView, IDC_BFO_KNOB, di::knob::kOnPositionChangeUser, &CRadioView::ApplyBFO)
ON_EVENT(CRadioView, IDC_BFO_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveBFO)
ON_EVENT(CRadioView, IDC_BFO_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_GAIN_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetGain)
ON_EVENT(CRadioView, IDC_GAIN_KNOB, di::knob::kOnPositionChangeUser, &CRadioView::ApplyGain)
ON_EVENT(CRadioView, IDC_GAIN_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveGain)
ON_EVENT(CRadioView, IDC_GAIN_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_FILTER_2_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetFilter2)
ON_EVENT(CRadioView, IDC_FILTER_2_KNOB, di::knob::kOnPositionChangeUser, &CRadioView::ApplyFilter2)
ON_EVENT(CRadioView, IDC_FILTER_2_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveFilter2)
ON_EVENT(CRadioView, IDC_FILTER_2_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_FILTER_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetFilter)
ON_EVENT(CRadioView, IDC_FILTER_KNOB, di::knob::kOnPositionChangeUser, &CRadioView::ApplyFilter)
ON_EVENT(CRadioView, IDC_FILTER_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveFilter)
ON_EVENT(CRadioView, IDC_FILTER_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_NOTCH_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetNotch)
ON_EVENT(CRadioView, IDC_NOTCH_KNOB, di::knob::kOnPositionChangeUser, &CRadioView::ApplyNotch)
ON_EVENT(CRadioView, IDC_NOTCH_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveNotch)
ON_EVENT(CRadioView, IDC_NOTCH_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_VSC_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetVSC)
ON_EVENT(CRadioView, IDC_VSC_KNOB, di::knob::kOnPositionChange, &CRadioView::ApplyVSC)
ON_EVENT(CRadioView, IDC_VSC_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveVSC)
ON_EVENT(CRadioView, hb::radioview::kVscKnobAlternative, di::knob::kOnDoubleClick,
         &CRadioView::ResetVSC)
ON_EVENT(CRadioView, hb::radioview::kVscKnobAlternative, di::knob::kOnPositionChange,
         &CRadioView::ApplyVSC)
ON_EVENT(CRadioView, hb::radioview::kVscKnobAlternative, di::knob::kOnMouseUp, &CRadioView::SaveVSC)
ON_EVENT(CRadioView, IDC_VOICE_INVERSION_KNOB, di::knob::kOnDoubleClick,
         &CRadioView::ResetVoiceInversion)
ON_EVENT(CRadioView, IDC_VOICE_INVERSION_KNOB, di::knob::kOnPositionChange,
         &CRadioView::ApplyVoiceInversion)
ON_EVENT(CRadioView, IDC_VOICE_INVERSION_KNOB, di::knob::kOnMouseUp,
         &CRadioView::SaveVoiceInversion)
ON_EVENT(CRadioView, IDC_VOICE_INVERSION_KNOB, di::knob::kOnMouseDown,
         &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_IF_SHIFT_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetIFShift)
ON_EVENT(CRadioView, IDC_IF_SHIFT_KNOB, di::knob::kOnPositionChangeUser, &CRadioView::ApplyIFShift)
ON_EVENT(CRadioView, IDC_IF_SHIFT_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveIFShift)
ON_EVENT(CRadioView, IDC_IF_SHIFT_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_AGC_ATTACK_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetAGCAttack)
ON_EVENT(CRadioView, IDC_AGC_ATTACK_KNOB, di::knob::kOnPositionChangeUser,
         &CRadioView::ApplyAGCAttack)
ON_EVENT(CRadioView, IDC_AGC_ATTACK_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveAGCAttack)
ON_EVENT(CRadioView, IDC_AGC_ATTACK_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_AGC_HANG_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetAGCHang)
ON_EVENT(CRadioView, IDC_AGC_HANG_KNOB, di::knob::kOnPositionChangeUser, &CRadioView::ApplyAGCHang)
ON_EVENT(CRadioView, IDC_AGC_HANG_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveAGCHang)
ON_EVENT(CRadioView, IDC_AGC_HANG_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
ON_EVENT(CRadioView, IDC_AGC_DECAY_KNOB, di::knob::kOnDoubleClick, &CRadioView::ResetAGCDecay)
ON_EVENT(CRadioView, IDC_AGC_DECAY_KNOB, di::knob::kOnPositionChangeUser,
         &CRadioView::ApplyAGCDecay)
ON_EVENT(CRadioView, IDC_AGC_DECAY_KNOB, di::knob::kOnMouseUp, &CRadioView::SaveAGCDecay)
ON_EVENT(CRadioView, IDC_AGC_DECAY_KNOB, di::knob::kOnMouseDown, &CRadioView::OnInstrumentClick)
// Engine notifications.
ON_EVENT(CRadioView, IDC_STATUS_LAMP, di::ledRectangle::kOnClickUser,
         &CRadioView::OnStatusLampClick)
// Status and audio.
ON_EVENT(CRadioView, IDC_HOLD_SWITCH, di::switchToggle::kOnChange, &CRadioView::OnHoldSwitch)
ON_EVENT(CRadioView, IDC_VOLUME_KNOB, di::knob::kOnPositionChangeUser,
         &CRadioView::OnVolumeKnobPosition)
ON_EVENT(CRadioView, IDC_VOLUME_KNOB, di::knob::kOnMouseDown, &CRadioView::OnVolumeKnobMouseDown)
ON_EVENT(CRadioView, IDC_VOLUME_KNOB, di::knob::kOnMouseUp, &CRadioView::OnVolumeKnobMouseUp)
ON_EVENT(CRadioView, IDC_VOLUME_KNOB, di::knob::kOnDragEnd, &CRadioView::OnVolumeKnobDragEnd)
END_EVENTSINK_MAP()

namespace {

// Document updates that mark the panel busy.
constexpr LPARAM kFirstBusyHint = 1000;
// Both ends count: hints 1000 through 1072, and 1111 on its own, set m_busy.
constexpr LPARAM kLastBusyHint = 1072;
constexpr LPARAM kBusyHint = 1111;
// The types that count as the generic receiver.
constexpr std::uint16_t kGenericType = 28;

// Radio type codes that have a dedicated trunk-tracking panel; several codes share one class. Any
// other code, 0 and 28 included, gives null, which GetViewClass turns into the plain CRadioView.
CRuntimeClass* TrunkClassOf(std::uint16_t type) {
    switch (type) {
    case 17:
        return RUNTIME_CLASS(CBC895View);
    case 35:
    case 45:
    case 51:
        return RUNTIME_CLASS(CBC780View);
    case 43:
        return RUNTIME_CLASS(CBC2052View);
    case 63:
    case 64:
    case 70:
    case 71:
    case 89:
    case 90:
    case 91:
    case 92:
        return RUNTIME_CLASS(CTrunkTrackerView);
    case 99:
        return RUNTIME_CLASS(CBCT8View);
    default:
        return nullptr;
    }
}

} // namespace

// The default constructor uses the plain receiver form; derived panels pass their own template.
CRadioView::CRadioView() : CRadioView(IDD_RADIO_VIEW) {}

CRadioView::CRadioView(UINT nIDTemplate) : CEnhancedFormView(nIDTemplate) {
    // A bold 12-pixel font created once per panel; the CFont member releases it with the view.
    m_boldFont.CreateFont(12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS,
                          "MS Sans Serif");
}

CRadioView::~CRadioView() {
    CScanApp::Trace("radioview", __LINE__);
    // The VFO bank is written back only when the first update loaded it, so a panel that never
    // started leaves the stored records alone; it is also skipped once the application object is
    // gone.
    if (m_vfos.Loaded() && CScanApp::GetScanApp()) {
        SaveVfos();
    }
}

CRuntimeClass* CRadioView::GetViewClass(CRig* rig) {
    // A null rig or radio gives type 0, which has no trunk class, so rig is dereferenced below
    // only when a trunk class was found, and that needs a nonzero type. Types 1 and 2 are folded
    // into 28 first. A listed type gets its trunk class only when the rig has a trunk attached,
    // else CBlandView. E.g. type 43 with m_trunk set gives CBC2052View and without it CBlandView;
    // type 28 gives CRadioView.
    std::uint16_t type = rig && rig->m_radio ? rig->m_radio->RadioTypeCode() : 0;
    if (type == 1 || type == 2) {
        type = kGenericType;
    }
    CRuntimeClass* trunkClass = TrunkClassOf(type);
    if (!trunkClass) {
        return RUNTIME_CLASS(CRadioView);
    }
    return rig->m_trunk ? trunkClass : RUNTIME_CLASS(CBlandView);
}

// Called through UpdateData, first during the form's initial update, to attach the member wrappers
// to the form's child windows.
void CRadioView::DoDataExchange(CDataExchange* pDX) {
    CEnhancedFormView::DoDataExchange(pDX);
    // These three are bound without a presence check, so every form the panel classes use must
    // contain them.
    DDX_Control(pDX, IDC_TUNING_KNOB, m_tuningKnob);
    DDX_Control(pDX, IDC_KEYPAD_ENTRY, m_keypadEntry);
    DDX_Control(pDX, IDC_FREQUENCY_DISPLAY, m_frequencyDisplay);
    // Each entry pairs a control ID with the member it binds; DDX_ControlIfPresent skips IDs the
    // form lacks, so one table serves every model's form.
    const struct {
        UINT id;
        CWnd& control;
    } optional[] = {
        {IDC_ENTER_MHZ, m_enterButton},
        {IDC_ENTER_KHZ, m_khzButton},
        {IDC_FREQUENCY_FOLLOWING, m_followButton},
        {IDC_BAND_STEP_SNAP, m_bandStepSnapButton},
        {IDC_TUNING_STEP_SNAP, m_tuningStepSnapButton},
        {IDC_SNAP_TO_BAND, m_snapToBandButton},
        {IDC_SNAP_TO_STEP, m_snapToStepButton},
        {IDC_SHOW_IN_SCAN_LIST, m_scanListButton},
        {IDC_MEMORY_STORE, m_storeButton},
        {IDC_MEMORY_RECALL, m_recallButton},
        {IDC_MEMORY_CHANNEL, m_memoryChannel},
        {IDC_MEMORY_SPIN, m_memorySpin},
        {IDC_STEP_SPIN, m_stepSpin},
        {IDC_STEP_ENTRY, m_stepEntry},
        {IDC_STEP_DOWN, m_stepDown},
        {IDC_STEP_UP, m_stepUp},
        {IDC_KHZ_LAMP, m_khzLamp},
        {IDC_MHZ_LAMP, m_mhzLamp},
        {IDC_S_METER, m_sMeter},
        {IDC_VU_BAR, m_vuBar},
        {IDC_VOLUME_KNOB, m_volumeKnob},
        {IDC_HOLD_SWITCH, m_holdSwitch},
        {IDC_LIVE_PLAY_LAMP, m_livePlayLamp},
        {IDC_RECORDER_STATUS, m_recorderStatus},
        {IDC_LIVE_LED, m_liveLed},
        {IDC_HOLD_LED, m_holdLed},
        {IDC_RADIO_NAME, m_radioName},
        {IDC_CHANNEL_LABEL, m_channelLabel},
        {IDC_NAME_FIELD, m_nameField},
        {IDC_KEYPAD, m_keypad},
        {IDC_SIGNAL_LAMP, m_signalLamp},
        {IDC_SCANNING_LAMP, m_scanningLamp},
        {IDC_STOPPED_LAMP, m_stoppedLamp},
        {IDC_HIT_LAMP, m_hitLamp},
        {IDC_CHANGE_LED, m_changeLed},
        {IDC_STATUS_LAMP, m_statusLamp},
        {IDC_ACTIVITY_LAMP_1, m_activityLamp1},
        {IDC_ACTIVITY_LAMP_2, m_activityLamp2},
        {IDC_STEP_LABEL, m_stepLabel},
        {IDC_SIGNAL_VALUE, m_signalValue},
        {IDC_BAND_SELECT, m_bandSelectButton},
        {IDC_RECORDING_MARK, m_recordingMarkButton},
        {IDC_VOLUME_SETTING, m_volumeSetting},
        {IDC_SQUELCH_KNOB, m_squelchKnob},
        {IDC_GAIN_KNOB, m_gainKnob},
        {IDC_BFO_KNOB, m_bfoKnob},
        {IDC_IF_SHIFT_KNOB, m_ifShiftKnob},
        {IDC_VOICE_INVERSION_KNOB, m_voiceInversionKnob},
        {IDC_NOTCH_KNOB, m_notchKnob},
        {IDC_AGC_ATTACK_KNOB, m_agcAttackKnob},
        {IDC_AGC_HANG_KNOB, m_agcHangKnob},
        {IDC_AGC_DECAY_KNOB, m_agcDecayKnob},
        {IDC_FILTER_KNOB, m_filterKnob},
        {IDC_FILTER_2_KNOB, m_filter2Knob},
        {IDC_VSC_BUTTON, m_vscButton},
        {IDC_LOCAL_REMOTE_LAMP, m_localRemoteLamp},
    };
    for (const auto& [id, control] : optional) {
        DDX_ControlIfPresent(pDX, static_cast<int>(id), control);
    }
    // The VSC knob binds under IDC_VSC_KNOB when the form has it, else under the alternative ID,
    // which the event sink routes to the same VSC handlers.
    DDX_ControlIfPresent(pDX,
                         static_cast<int>(HasChild(IDC_VSC_KNOB)
                                              ? IDC_VSC_KNOB
                                              : hb::radioview::kVscKnobAlternative),
                         m_vscKnob);
    // Only V1's ID is tested: a form with it binds the five IDs from IDC_VFO_1 up, any other form
    // the five from IDC_TRUNK_VFO_1. Both sets must be consecutive, as the message map's command
    // ranges also assume.
    const UINT firstVfo = HasChild(IDC_VFO_1) ? IDC_VFO_1 : IDC_TRUNK_VFO_1;
    for (UINT n = 0; n < kVfoButtonCount; ++n) {
        DDX_ControlIfPresent(pDX, static_cast<int>(firstVfo + n), m_vfoButtons[n]);
    }
}

// Asks the window directly with ::GetDlgItem, so it needs the form's window to exist and does not
// depend on an MFC object being attached to the child.
bool CRadioView::HasChild(UINT id) const {
    return ::GetDlgItem(m_hWnd, static_cast<int>(id)) != nullptr;
}

int CRadioView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Runs while the view window is created, before the first update; null when the parent frame
    // does not implement PanelFrame.
    m_frame = dynamic_cast<PanelFrame*>(GetParentFrame());
    // Any base failure becomes -1, any success 0.
    return CEnhancedFormView::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CRadioView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    // Updates without a hint object take the base path; hinted updates never reach it, so they
    // only mark busy and stamp the time.
    if (!pHint) {
        CEnhancedFormView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    // E.g. hint 1050 or 1111 sets m_busy to kOn, 1073 does not; nothing here clears it again.
    if ((lHint >= kFirstBusyHint && lHint <= kLastBusyHint) || lHint == kBusyHint) {
        m_busy = kOn;
    }
    m_updateTick = GetTickCount();
}

void CRadioView::OnDestroy() {
    // The step LEDs' repeat timers are keyed by their control IDs, so those are killed alongside
    // the three panel timers; KillTimer simply fails for one that was never set.
    for (UINT_PTR timer :
         {kPanelTimer, kStatusTimer, kFrequencyTimer, static_cast<UINT_PTR>(IDC_STEP_DOWN),
          static_cast<UINT_PTR>(IDC_STEP_UP)}) {
        KillTimer(timer);
    }
    // The scan list path is written while the view is still attached to its document.
    WriteScanListFile();
    CEnhancedFormView::OnDestroy();
}

void CRadioView::WriteScanListFile() {
    // Stores the document's path as "ScanListFile" in the rig's own section, so each radio keeps
    // its own scan list; nothing is written without a rig or a document.
    if (m_rig && GetDocument()) {
        CScanApp::GetScanApp()->WriteProfileStringA(m_rig->m_section, "ScanListFile",
                                                    GetDocument()->GetPathName());
    }
}

LRESULT CRadioView::OnDeviceOpen(WPARAM, LPARAM) {
    // The result is always 0.
    RefreshFromDevice();
    return 0;
}

ParmChangeCode CRadioView::CompareParm(const parm& a, const parm& b) {
    // The frequency is compared on its own first so OnFrequencyChanged runs before the full
    // comparison; the result is the shared ::CompareParm's.
    if (a.get(parm::kFrequency) != b.get(parm::kFrequency)) {
        OnFrequencyChanged();
    }
    return ::CompareParm(a, b);
}

void CRadioView::UpdateTitle() {
    // Without a rig or a document the title stays as it is.
    if (m_rig && GetDocument()) {
        GetDocument()->SetTitle(m_rig->m_section);
    }
}

// Hooks that do nothing for the receiver panel; model panels that need them override them.
void CRadioView::NormaliseParm(parm*) {}
void CRadioView::EmptyOperation() {}
void CRadioView::ShowAnnotation(CAudioLog*, const wlseg*) {}
void CRadioView::ShowRecordTime(const dal*, std::uint32_t, BYTE) {}
void CRadioView::ShowAudioTime(CAudioLog*, std::uint32_t, int) {}
