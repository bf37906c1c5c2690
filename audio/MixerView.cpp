/*
 * Docked volume panel whose rows each take their control IDs from a per-kind base plus the row
 * index. The first rows are sound cards opened through the Windows mixer API, and the rows after
 * them are the application's audio loggers. BuildRows opens the eligible cards, fills their
 * speaker and wave-out sliders and mute state, hides unused rows and starts a timer. Each tick
 * then lays out logger rows when the logger count changes and refreshes their level, mute and
 * knob, or rebuilds everything when the MixerRebuild flag is set. Card changes made elsewhere
 * arrive as MM_MIXM_CONTROL_CHANGE, and user moves go back to the card or, through LoggerOf, to
 * the logger.
 */
#include "audio/MixerView.h"

#include "audio/AudioMainFrame.h"
#include "audio/MixerRebuild.h"
#include "platform/afx/CMDIFrameWnd.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/Ddx.h"
#include "platform/afx/EventSinkMap.h"
#include "platform/instruments/Dispids.h"
#include "platform/instruments/EventIds.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/audio/Mixer.h"
#include "platform/toolkit/CXTPDockingPaneManager.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/Messages.h"
#include "radioview/AppLook.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"
#include "rig/RigList.h"

#include <cmath>
#include <string_view>

namespace di = hb::instruments;

IMPLEMENT_DYNAMIC(CMixerView, CEnhancedFormView)

namespace {

constexpr UINT kMixerForm = 29592;
constexpr UINT kPicture = 28025;
constexpr UINT kHeading = 27587;
constexpr UINT kVolumeIcon = 27017;
constexpr UINT kMuteIcon = 26015;
constexpr UINT kShowIcon = 26049;
constexpr long kHeadingProperty = 14;
constexpr long kSliderProperty = 45;
constexpr const char* kCardCaption = "Sound Card Speaker Volume Control";

// The card a routing line names: its top byte.
UINT CardOfLine(std::int32_t line) {
    // A line of 0x03000012 shifts down to 0x03 and yields card 3. The unsigned cast keeps a
    // negative line from sign-extending.
    return (static_cast<std::uint32_t>(line) >> 24) & 0xFF;
}

} // namespace

// The knob and the two sliders of row `r`.
#define HB_MIXER_ROW_EVENTS(r)                                                                     \
    ON_EVENT(CMixerView, IDC_MIXER_KNOB + (r), di::knob::kOnPositionChangeUser,                    \
             &CMixerView::OnKnobEvent<r>)                                                          \
    ON_EVENT(CMixerView, IDC_MIXER_KNOB + (r), di::knob::kOnMouseDown,                             \
             &CMixerView::OnKnobDownEvent<r>)                                                      \
    ON_EVENT(CMixerView, IDC_MIXER_KNOB + (r), di::knob::kOnMouseUp,                               \
             &CMixerView::OnKnobUpEvent<r>)                                                        \
    ON_EVENT(CMixerView, IDC_MIXER_SPEAKER + (r), di::slider::kOnPositionChange,                   \
             &CMixerView::OnSpeakerEvent<r>)                                                       \
    ON_EVENT(CMixerView, IDC_MIXER_WAVE + (r), di::slider::kOnPositionChange,                      \
             &CMixerView::OnWaveEvent<r>)

// Mute, show and output handlers each take a range of ten IDs, matching the ten rows listed in the
// event sink map below.
BEGIN_MESSAGE_MAP(CMixerView, CEnhancedFormView)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(MM_MIXM_CONTROL_CHANGE, &CMixerView::OnMixerControlChange)
ON_COMMAND_RANGE(IDC_MIXER_MUTE, IDC_MIXER_MUTE + 9, &CMixerView::OnMuteCommand)
ON_COMMAND_RANGE(IDC_MIXER_SHOW, IDC_MIXER_SHOW + 9, &CMixerView::OnShowCommand)
HB_AFX_MAP_ENTRY(WM_COMMAND, CBN_SELCHANGE, IDC_MIXER_OUTPUT, IDC_MIXER_OUTPUT + 9,
                 HB_AFX_CALL(::hb::afx::sig::Id, &CMixerView::OnOutputCommand)(hbCall.id);
                 return true;)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CMixerView, CEnhancedFormView)
HB_MIXER_ROW_EVENTS(0)
HB_MIXER_ROW_EVENTS(1)
HB_MIXER_ROW_EVENTS(2)
HB_MIXER_ROW_EVENTS(3)
HB_MIXER_ROW_EVENTS(4)
HB_MIXER_ROW_EVENTS(5)
HB_MIXER_ROW_EVENTS(6)
HB_MIXER_ROW_EVENTS(7)
HB_MIXER_ROW_EVENTS(8)
HB_MIXER_ROW_EVENTS(9)
END_EVENTSINK_MAP()

CMixerView::CMixerView() : CEnhancedFormView(kMixerForm) {}

// Binds each row's controls by the kind's base ID plus the row index.
void CMixerView::DoDataExchange(CDataExchange* pDX) {
    CEnhancedFormView::DoDataExchange(pDX);
    for (int i = 0; i < kRows; ++i) {
        DDX_ControlIfPresent(pDX, kKnobId + i, m_knobs[i]);
        DDX_ControlIfPresent(pDX, kLevelId + i, m_levels[i]);
        DDX_ControlIfPresent(pDX, kMuteId + i, m_muteButtons[i]);
        DDX_ControlIfPresent(pDX, kShowId + i, m_showButtons[i]);
        DDX_ControlIfPresent(pDX, kSpeakerId + i, m_speakerSliders[i]);
        DDX_ControlIfPresent(pDX, kWaveId + i, m_waveSliders[i]);
        DDX_ControlIfPresent(pDX, kOutputId + i, m_outputs[i]);
    }
}

void CMixerView::OnInitialUpdate() {
    CEnhancedFormView::OnInitialUpdate();
    BuildRows();
}

// Also sets the scroll range to the content size, so the scrolling always matches the size
// reported.
CSize CMixerView::GetContentSize() {
    SetScrollSizes(MM_TEXT, m_contentSize);
    return m_contentSize;
}

// Each opened handle is closed and zeroed, so a second call does nothing more.
void CMixerView::CloseMixers() {
    for (Row& row : m_rows) {
        if (row.mixer) {
            mixerClose(row.mixer);
            row.mixer = 0;
        }
    }
}

// Resets the row to defaults but keeps the open handle, so CloseMixers can still find and close
// it.
void CMixerView::ClearRow(Row& row) {
    const HMIXER mixer = row.mixer;
    row = Row{};
    row.mixer = mixer;
}

// Card rows show the caption, both sliders and their labels. Logger rows show the knob, level,
// show button and output list. The frame and mute button appear for either kind, and a row that is
// neither is fully hidden.
void CMixerView::ShowRowControls(int row, bool card, bool logger) {
    const auto show = [this](UINT id, bool on) {
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(on ? SW_SHOW : SW_HIDE);
        }
    };
    show(kFrameId + row, card || logger);
    show(kKnobId + row, logger);
    show(kLevelId + row, logger);
    show(kMuteId + row, card || logger);
    show(kShowId + row, logger);
    show(kCaptionId + row, card);
    show(kSpeakerId + row, card);
    show(kWaveId + row, card);
    show(kSpeakerLabelId + row, card);
    show(kWaveLabelId + row, card);
    show(kOutputId + row, logger);
}

void CMixerView::TakeFrameExtent(int row) {
    CWnd* frame = GetDlgItem(kFrameId + row);
    if (!frame) {
        return;
    }
    CRect frameRect;
    CRect viewRect;
    frame->GetWindowRect(&frameRect);
    GetWindowRect(&viewRect);
    // The content reaches the frame's bottom-right corner, measured from the view's top-left, plus
    // a 4-pixel margin. Each call replaces the size, so the last row laid out decides it.
    m_contentSize = CSize(frameRect.right - viewRect.left + 4, frameRect.bottom - viewRect.top + 4);
}

void CMixerView::SizePane() {
    auto* main = dynamic_cast<AudioMainFrame*>(GetParentFrame());
    if (!main) {
        return;
    }
    if (CXTPDockingPane* pane = main->DockingPanes().FindPane(GetDlgCtrlID())) {
        const CSize size = GetContentSize();
        // Equal minimum and maximum track sizes pin the pane to the content size.
        pane->SetMinTrackSize(size);
        pane->SetMaxTrackSize(size);
        // A hidden pane takes no room: laying the frame out again would only repaint it all.
        if (!pane->IsHidden()) {
            main->DockingPanes().RecalcFrameLayout(pane, FALSE);
            main->DockingPanes().RedrawPanes();
        }
    }
}

bool CMixerView::IsEligible(UINT mixer, BOOL inUse) const {
    // With fewer than two wave-out devices, or a card marked in use, the card is always shown.
    // Otherwise it is shown only when some rig routes its output or monitor line to it.
    if (waveOutGetNumDevs() < 2 || inUse) {
        return true;
    }
    for (const CRig* rig : CRigList::Get()) {
        if (CardOfLine(rig->m_audio_output) == mixer || CardOfLine(rig->m_audio_monitor) == mixer) {
            return true;
        }
    }
    return false;
}

DWORD CMixerView::FindControl(HMIXER mixer, DWORD line, DWORD type, MIXERCONTROLA* found) const {
    MIXERCONTROLA control;
    MIXERLINECONTROLSA controls;
    controls.dwLineID = line;
    controls.dwControlType = type;
    controls.pamxctrl = &control;
    // Asks for the single control of the given type on the line. Any failure returns kNoControl,
    // which ReadControl and WriteControl then skip.
    if (mixerGetLineControlsA(mixer, &controls,
                              MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
        MMSYSERR_NOERROR) {
        return kNoControl;
    }
    if (found) {
        *found = control;
    }
    return control.dwControlID;
}

bool CMixerView::ReadControl(HMIXER mixer, DWORD control, DWORD& value) const {
    if (control == kNoControl) {
        return false;
    }
    MIXERCONTROLDETAILS_UNSIGNED detail;
    MIXERCONTROLDETAILS details;
    details.dwControlID = control;
    details.paDetails = &detail;
    // Reads one unsigned value. It returns false for kNoControl or an API error and then leaves
    // value unchanged.
    if (mixerGetControlDetailsA(mixer, &details, MIXER_OBJECTF_HMIXER) != MMSYSERR_NOERROR) {
        return false;
    }
    value = detail.dwValue;
    return true;
}

void CMixerView::WriteControl(HMIXER mixer, DWORD control, DWORD value) const {
    if (control == kNoControl) {
        return;
    }
    // A failure from mixerSetControlDetails is not reported to the caller.
    MIXERCONTROLDETAILS_UNSIGNED detail{value};
    MIXERCONTROLDETAILS details;
    details.dwControlID = control;
    details.paDetails = &detail;
    mixerSetControlDetails(mixer, &details, MIXER_OBJECTF_HMIXER);
}

void CMixerView::SetUpCardRow(int i, HMIXER mixer, DWORD speakerLine) {
    Row& row = m_rows[i];
    const auto setUpSlider = [&](CiSliderX& slider, DWORD line) {
        MIXERCONTROLA volume;
        const DWORD id = FindControl(mixer, line, MIXERCONTROL_CONTROLTYPE_VOLUME, &volume);
        DWORD value = 0;
        // The slider takes the control's own bounds and position only when the control exists and
        // can be read. The id is returned either way.
        if (id != kNoControl && ReadControl(mixer, id, value)) {
            slider.SetPositionMin(volume.Bounds.dwMinimum);
            slider.SetPositionMax(volume.Bounds.dwMaximum);
            slider.SetPosition(value);
        }
        return id;
    };
    row.speakerVolume = setUpSlider(m_speakerSliders[i], speakerLine);
    row.speakerMute = FindControl(mixer, speakerLine, MIXERCONTROL_CONTROLTYPE_MUTE);
    DWORD value = 0;
    if (ReadControl(mixer, row.speakerMute, value)) {
        // value is shared between reads, but each result is used only when its own read succeeded.
        row.speakerMuted = value != 0;
    }
    MIXERLINEA wave;
    wave.dwComponentType = MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT;
    // The wave-out source line is found by component type. A card without one keeps no wave
    // controls.
    if (mixerGetLineInfoA(mixer, &wave, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) ==
        MMSYSERR_NOERROR) {
        row.waveVolume = setUpSlider(m_waveSliders[i], wave.dwLineID);
        row.waveMute = FindControl(mixer, wave.dwLineID, MIXERCONTROL_CONTROLTYPE_MUTE);
        if (ReadControl(mixer, row.waveMute, value)) {
            row.waveMuted = value != 0;
        }
    }
    if (m_muteButtons[i].GetSafeHwnd()) {
        // One button stands for both lines: it is checked when either line is muted.
        m_muteButtons[i].SetChecked(row.speakerMuted || row.waveMuted);
    }
}

void CMixerView::BuildRows() {
    if (auto* rebuild = dynamic_cast<MixerRebuild*>(AfxGetApp())) {
        // The due flag is cleared first, so a request made during the rebuild causes another
        // rebuild.
        rebuild->SetMixerRebuildDue(false);
    }
    const HICON volumeIcon = AfxGetApp()->LoadIcon(kVolumeIcon);
    SendDlgItemMessage(kPicture, STM_SETICON,
                       static_cast<WPARAM>(hb::win::ParamFromHandle(volumeIcon)));
    if (CWnd* heading = GetDlgItem(kHeading)) {
        hb::instruments::InstrumentWrapper label;
        label.Attach(heading->m_hWnd);
        label.SetProperty(kHeadingProperty, 1);
        label.Detach();
    }
    for (int i = 0; i < kRows; ++i) {
        if (m_muteButtons[i].GetSafeHwnd()) {
            if (AppLook* look = Look()) {
                look->ApplyButtonTheme(&m_muteButtons[i], nullptr);
            }
            m_muteButtons[i].SetIcon(CSize(32, 32), kMuteIcon);
        }
        if (m_showButtons[i].GetSafeHwnd()) {
            m_showButtons[i].SetIcon(CSize(32, 32), kShowIcon);
        }
        m_speakerSliders[i].SetProperty(kSliderProperty, 1);
        m_waveSliders[i].SetProperty(kSliderProperty, 1);
    }
    // Old handles must be closed before the rows are reset, or the reset would lose them.
    CloseMixers();
    for (Row& row : m_rows) {
        row = Row{};
    }
    m_cardRows = 0;
    m_rowsLaidOut = 0;
    m_contentSize = CSize(100, 100);
    for (const CMixer::Source& card : CMixer::m_mix_list) {
        // Cards beyond the row count are dropped.
        if (m_cardRows >= kRows) {
            break;
        }
        if (!IsEligible(card.mixer, card.inUse)) {
            continue;
        }
        HMIXER mixer = 0;
        // CALLBACK_WINDOW makes the mixer post MM_MIXM_CONTROL_CHANGE to this view, where
        // OnMixerControlChange handles it.
        if (mixerOpen(&mixer, card.mixer, static_cast<DWORD_PTR>(hb::win::ParamFromHandle(m_hWnd)),
                      0, CALLBACK_WINDOW) != MMSYSERR_NOERROR) {
            continue;
        }
        MIXERLINEA speaker;
        speaker.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
        if (mixerGetLineInfoA(mixer, &speaker,
                              MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) !=
            MMSYSERR_NOERROR) {
            // A card with no speaker destination line is closed and gets no row.
            mixerClose(mixer);
            continue;
        }
        // Rows are filled densely, with no gaps for skipped cards, so row i is the i-th accepted
        // card.
        const int i = m_cardRows;
        m_rows[i].mixer = mixer;
        SetDlgItemText(kFrameId + i, card.name.c_str());
        SetDlgItemText(kCaptionId + i, kCardCaption);
        ShowRowControls(i, true, false);
        TakeFrameExtent(i);
        SetUpCardRow(i, mixer, speaker.dwLineID);
        if (CWnd* frame = GetDlgItem(kFrameId + i)) {
            frame->Invalidate();
        }
        ++m_cardRows;
    }
    m_rowsLaidOut = m_cardRows;
    // Rows after the cards start hidden. Their knobs get the 0–100 range that RefreshLoggerRow
    // fills with a percentage volume.
    for (int i = m_cardRows; i < kRows; ++i) {
        ShowRowControls(i, false, false);
        m_knobs[i].SetPositionMin(0);
        m_knobs[i].SetPositionMax(100);
    }
    SizePane();
    // Logger rows are not built here. The timer adds them when the logger count differs from
    // m_loggersLaidOut.
    SetTimer(kTimerId, kTimerMs, nullptr);
}

void CMixerView::BuildLoggerRows() {
    const auto& logs = CAudioLog::al_list;
    int i = m_cardRows;
    // Loggers fill the rows right after the cards; loggers that do not fit are not shown.
    for (std::size_t n = 0; n < logs.size() && i < kRows; ++n, ++i) {
        Row& row = m_rows[i];
        // Clearing the shown name forces RefreshLoggerRow to rewrite the captions.
        row.shownName.clear();
        ShowRowControls(i, false, true);
        row.shownMute = 0;
        row.dragging = 0;
        row.holdOff = 0;
        TakeFrameExtent(i);
        if (m_outputs[i].GetSafeHwnd()) {
            CMixer::EnumerateOutputs(&m_outputs[i], "");
            // Selects the entry whose item data equals the logger's monitor line. With several
            // matches, the last one stays selected.
            for (int item = 0; item < m_outputs[i].GetCount(); ++item) {
                if (static_cast<std::int32_t>(m_outputs[i].GetItemData(item)) ==
                    logs[n]->m_monitorLine) {
                    m_outputs[i].SetCurSel(item);
                }
            }
        }
        RefreshLoggerRow(i, logs[n]);
    }
    m_rowsLaidOut = i;
    for (; i < kRows; ++i) {
        m_rows[i].shownName.clear();
        ShowRowControls(i, false, false);
    }
    SizePane();
    // The full logger count is stored, even when some loggers did not fit, so the next tick does
    // not lay the rows out again.
    m_loggersLaidOut = logs.size();
}

void CMixerView::RefreshLoggerRow(int i, CAudioLog* log) {
    if (i < m_cardRows || i >= kRows || !log) {
        return;
    }
    Row& row = m_rows[i];
    // Captions are rewritten only when the logger's name text changes, so a tick does not repaint
    // the frame.
    if (row.shownName != log->GetNameText()) {
        const std::string_view display = log->GetDisplayName();
        CString caption;
        if (display == "Audio Manager") {
            caption = log->GetDisplayName();
        } else {
            // A role of 2 gets the Remote RX prefix, and any other role gets Local RX.
            caption.Format(log->m_role == 2 ? "Remote RX %s" : "Local RX %s",
                           log->GetDisplayName());
        }
        SetDlgItemText(kCaptionId + i, caption);
        SetDlgItemText(kFrameId + i, log->GetDisplayName());
        if (CWnd* frame = GetDlgItem(kFrameId + i)) {
            frame->Invalidate();
        }
        row.shownName = log->GetNameText();
    }
    m_levels[i].SetPosition(log->m_level);
    const BYTE muted = log->m_muted ? 1 : 0;
    if (muted != row.shownMute) {
        if (m_muteButtons[i].GetSafeHwnd()) {
            m_muteButtons[i].SetChecked(muted);
        }
        row.shownMute = muted;
    }
    if (!row.dragging) {
        if (row.holdOff > 0) {
            --row.holdOff;
        }
        if (row.holdOff == 0) {
            // After a knob release, holdOff suppresses refreshes. With holdOff 2, the first tick
            // drops it to 1 and skips, and the second drops it to 0 and sets the knob. The volume
            // scales to the knob's range, so 0.75 becomes 75.
            m_knobs[i].SetPosition(std::lround(log->m_volume * 100));
        }
    }
}

CAudioLog* CMixerView::LoggerOf(int row) const {
    if (row < m_cardRows || row >= kRows) {
        return nullptr;
    }
    // Rows after the cards map in order onto the logger list: with 2 card rows, row 3 is logger 1.
    const std::size_t place = static_cast<std::size_t>(row - m_cardRows);
    return place < CAudioLog::al_list.size() ? CAudioLog::al_list[place] : nullptr;
}

void CMixerView::OnTimer(UINT_PTR id) {
    // Other timer IDs go to the base class.
    if (id != kTimerId) {
        CEnhancedFormView::OnTimer(id);
        return;
    }
    const auto* rebuild = dynamic_cast<MixerRebuild*>(AfxGetApp());
    if (rebuild && rebuild->MixerRebuildDue()) {
        KillTimer(kTimerId);
        // The mixers stay for BuildRows to close.
        for (Row& row : m_rows) {
            ClearRow(row);
        }
        m_loggersLaidOut = 0;
        BuildRows();
        return;
    }
    // A changed logger count lays the logger rows out again before they are refreshed.
    if (CAudioLog::al_list.size() != m_loggersLaidOut) {
        BuildLoggerRows();
    }
    // No refresh runs while the view is hidden, but the rebuild and layout checks above still do.
    if (IsWindowVisible()) {
        for (std::size_t n = 0; n < CAudioLog::al_list.size(); ++n) {
            RefreshLoggerRow(m_cardRows + static_cast<int>(n), CAudioLog::al_list[n]);
        }
    }
}

void CMixerView::OnDestroy() {
    KillTimer(kTimerId);
    CloseMixers();
    CEnhancedFormView::OnDestroy();
}

LRESULT CMixerView::OnMixerControlChange(WPARAM wParam, LPARAM lParam) {
    // wParam carries the mixer handle, and lParam carries the ID of the control that changed.
    const auto mixer = static_cast<HMIXER>(wParam);
    const auto control = static_cast<DWORD>(lParam);
    // Only card rows hold mixers. The changed control updates its slider or the shared mute
    // button.
    for (int i = 0; i < m_cardRows; ++i) {
        Row& row = m_rows[i];
        if (row.mixer != mixer) {
            continue;
        }
        DWORD value = 0;
        if (!ReadControl(mixer, control, value)) {
            continue;
        }
        if (control == row.speakerVolume) {
            m_speakerSliders[i].SetPosition(value);
        } else if (control == row.waveVolume) {
            m_waveSliders[i].SetPosition(value);
        } else if (control == row.speakerMute || control == row.waveMute) {
            (control == row.speakerMute ? row.speakerMuted : row.waveMuted) = value != 0;
            if (m_muteButtons[i].GetSafeHwnd()) {
                m_muteButtons[i].SetChecked(row.speakerMuted || row.waveMuted);
            }
        }
    }
    return 0;
}

void CMixerView::SetSpeakerVolume(int row) {
    // Only card rows have speaker sliders. The rounded position lies in the control's own range,
    // set up in SetUpCardRow.
    if (row < m_cardRows) {
        WriteControl(m_rows[row].mixer, m_rows[row].speakerVolume,
                     static_cast<DWORD>(std::lround(m_speakerSliders[row].GetPosition())));
    }
}

void CMixerView::SetWaveVolume(int row) {
    if (row < m_cardRows) {
        WriteControl(m_rows[row].mixer, m_rows[row].waveVolume,
                     static_cast<DWORD>(std::lround(m_waveSliders[row].GetPosition())));
    }
}

void CMixerView::OnMuteButton(int row) {
    if (row < 0 || row >= kRows) {
        return;
    }
    CXTPButton& button = m_muteButtons[row];
    // Logger rows toggle the logger's own mute flag instead of the button's checked state.
    if (row >= m_cardRows) {
        if (CAudioLog* log = LoggerOf(row)) {
            const BOOL mute = log->m_muted ? 0 : 1;
            log->Mute(mute);
            if (button.GetSafeHwnd()) {
                button.SetChecked(mute);
            }
            // Else the next refresh would not see a change made outside back to the old state.
            m_rows[row].shownMute = static_cast<BYTE>(mute);
        }
        return;
    }
    // Card rows toggle from the button's state. Muting writes only the speaker mute; unmuting
    // clears both speaker and wave mute, so the button, which reflects either, ends unchecked.
    const BOOL mute = button.GetChecked() ? FALSE : TRUE;
    button.SetChecked(mute);
    WriteControl(m_rows[row].mixer, m_rows[row].speakerMute, mute ? 1 : 0);
    if (!mute) {
        WriteControl(m_rows[row].mixer, m_rows[row].waveMute, 0);
    }
}

void CMixerView::ShowLogger(int row) {
    CAudioLog* log = LoggerOf(row);
    if (!log) {
        return;
    }
    // Peers are always muted. The logger's frame is activated only when it has an owner window and
    // the main window is an AudioMainFrame MDI frame.
    log->MutePeers();
    CFrameWnd* frame = log->m_owner ? log->m_owner->GetParentFrame() : nullptr;
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    auto* panes = dynamic_cast<AudioMainFrame*>(main);
    if (frame && main && panes) {
        main->MDIActivate(frame);
        // A pane in an auto-hide window would cover the window just brought forward.
        CXTPDockingPane* pane = panes->DockingPanes().FindPane(GetDlgCtrlID());
        if (pane && pane->IsAutoHide()) {
            pane->Hide();
        }
    }
}

void CMixerView::OnOutputChange(int row) {
    CAudioLog* log = LoggerOf(row);
    if (!log || !m_outputs[row].GetSafeHwnd()) {
        return;
    }
    const int chosen = m_outputs[row].GetCurSel();
    // With no selection, the output line stays as it is.
    if (chosen < 0) {
        return;
    }
    log->ChangeMonitorOutputLine(static_cast<std::int32_t>(m_outputs[row].GetItemData(chosen)));
    // The flag makes the next tick rebuild every row, since a new output line can change which
    // cards are eligible.
    if (auto* rebuild = dynamic_cast<MixerRebuild*>(AfxGetApp())) {
        rebuild->SetMixerRebuildDue(true);
    }
}

void CMixerView::OnKnobDown(int row) {
    // While dragging, RefreshLoggerRow stops moving the knob to the logger's volume.
    m_rows[row].dragging = 1;
}

void CMixerView::OnKnobUp(int row) {
    m_rows[row].dragging = 0;
    // The hold-off keeps a volume read before the drag ended from snapping the knob back.
    m_rows[row].holdOff = kHoldOffTicks;
}

void CMixerView::OnKnobTurned(int row) {
    if (CAudioLog* log = LoggerOf(row)) {
        // The knob's position, 0–100, goes to the logger rounded to a whole number.
        log->Volume(static_cast<int>(std::lround(m_knobs[row].GetPosition())));
    }
}
