// The radio window's creation and layout.
#include "app/radiowindow/RadioFrame.h"

#include "app/HalbridgeApp.h"
#include "app/IsOneOf.h"
#include "app/radiowindow/ToolView.h"
#include "audio/AudioLogClient.h"
#include "audio/AudioView.h"
#include "platform/afx/CCreateContext.h"
#include "platform/engine/EngineApi.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/ToolkitMessages.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioPlayerView.h"
#include "platform/tessary/model/Decoder.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/sys/Paths.h"
#include "programming/ScanListGroupView.h"
#include "programming/ScanListRosterView.h"
#include "programming/ScanListView.h"
#include "radioview/ChannelRack.h"
#include "radioview/HistView.h"
#include "radioview/RadioView.h"
#include "radioview/SearchSlaveView.h"
#include "radioview/ToneDecoderRack.h"
#include "rig/App.h"
#include "rig/Rig.h"

#include <algorithm>

// Dynamic creation lets the document template build this frame from its runtime class. In the map
// below, the bar reset message goes to ApplySimpleMode. ID_SETTINGS_AUDIO_LOGGER has a real
// handler here, while the main frame maps it to OnNothing.
IMPLEMENT_DYNCREATE(CRadioFrame, CCommandBarsChildFrame)

BEGIN_MESSAGE_MAP(CRadioFrame, CCommandBarsChildFrame)
ON_WM_TIMER()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_COMMAND(CRig::kCommandStart, &CRadioFrame::OnRadioStart)
ON_COMMAND(CRig::kCommandStop, &CRadioFrame::OnRadioStop)
ON_MESSAGE(WM_RADIO_RESTART, &CRadioFrame::OnRadioRestart)
ON_MESSAGE(WM_ENGINE_CHECK, &CRadioFrame::OnEngineCheck)
ON_MESSAGE(WM_RADIO_TUNE, &CRadioFrame::OnRadioTune)
ON_MESSAGE(WM_RADIO_TUNE_FREQUENCY, &CRadioFrame::OnRadioTuneFrequency)
ON_MESSAGE(WM_RADIO_ENTRY_KEY, &CRadioFrame::OnRadioEntryKey)
ON_MESSAGE(WM_RADIO_GET_PARM, &CRadioFrame::OnRadioGetParm)
ON_MESSAGE(WM_RADIO_DEVICE_OPEN, &CRadioFrame::OnRadioDeviceOpen)
ON_MESSAGE(WM_TOOLKIT_BAR_RESET, &CRadioFrame::ApplySimpleMode)
// ---- Commands of the menu, the "Scan" bar, the tool view and the front panel.
ON_COMMAND(ID_RADIO_LOCK_OUT, &CRadioFrame::OnLockOut)
ON_COMMAND(ID_RADIO_TEMP_LOCK_OUT, &CRadioFrame::OnTempLockOut)
ON_COMMAND(IDC_KEY_RECORD, &CRadioFrame::OnToggleHold)
ON_UPDATE_COMMAND_UI(IDC_KEY_RECORD, &CRadioFrame::OnUpdateToggleHold)
ON_COMMAND(ID_RADIO_ID_SETTING, &CRadioFrame::OnToggleEngineSetting)
ON_COMMAND_RANGE(ID_RADIO_LOCK_OUT_ID, ID_RADIO_LOCK_OUT_ID, &CRadioFrame::OnStoreActiveId)
ON_COMMAND_RANGE(ID_RADIO_STORE_ID, ID_RADIO_STORE_ID, &CRadioFrame::OnStoreActiveId)
ON_COMMAND(IDC_KEY_RESET, &CRadioFrame::OnRackCommand)
ON_COMMAND_RANGE(ID_RADIO_OPEN_ANALYZER, ID_RADIO_OPEN_BAND_SCOPE_AT_CHANNEL,
                 &CRadioFrame::OnOpenSweepWindow)
ON_COMMAND(IDC_KEY_SCAN_LIST, &CRadioFrame::OnScanListFile)
ON_COMMAND(ID_RADIO_SAVE_SCAN_LIST_AS, &CRadioFrame::OnScanListSaveAs)
ON_COMMAND(ID_RADIO_RESET_SCAN_LIST, &CRadioFrame::OnResetScanList)
ON_COMMAND(ID_RADIO_UPLOAD_SCAN_LIST, &CRadioFrame::OnUploadScanList)
ON_COMMAND_RANGE(ID_RADIO_STORE_VFO_NEW, ID_RADIO_STORE_VFO, &CRadioFrame::OnStoreVfo)
ON_COMMAND_RANGE(ID_RADIO_STORE_VFO_START, ID_RADIO_STORE_VFO_START, &CRadioFrame::OnStoreVfo)
ON_COMMAND(ID_GRID_INSERT_ROW_BEFORE, &CRadioFrame::OnEditInsertBefore)
ON_COMMAND(ID_GRID_INSERT_ROW_AFTER, &CRadioFrame::OnEditInsertAfter)
ON_COMMAND(ID_EDIT_CUT, &CRadioFrame::OnEditCut)
ON_COMMAND(ID_EDIT_COPY, &CRadioFrame::OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, &CRadioFrame::OnEditPaste)
ON_COMMAND(ID_RADIO_CLEAR_HISTORY, &CRadioFrame::OnClearHistory)
ON_COMMAND(ID_RADIO_MINI_STATUS, &CRadioFrame::OnMiniStatus)
ON_UPDATE_COMMAND_UI(ID_RADIO_MINI_STATUS, &CRadioFrame::OnUpdateMiniStatus)
ON_COMMAND(ID_VIEW_DIAGNOSTICS, &CRadioFrame::OnDiagnostics)
ON_COMMAND(ID_RADIO_ACTIVITY_LOG, &CRadioFrame::OnActivityLog)
ON_COMMAND(ID_RADIO_GLOBAL_SETTINGS, &CRadioFrame::OnRadioGlobalSettings)
ON_COMMAND(ID_SETTINGS_AUDIO_LOGGER, &CRadioFrame::OnAudioLoggerSettings)
ON_COMMAND(IDC_AUDIO_ERASE, &CRadioFrame::OnEraseRecording)
ON_COMMAND(IDC_AUDIO_AUTO_FILE, &CRadioFrame::OnAutoFile)
ON_COMMAND(IDC_AUDIO_MUTE, &CRadioFrame::OnAudioButton)
ON_COMMAND(IDI_AUDIO_MUTE_PEERS, &CRadioFrame::OnAudioEvent)
ON_COMMAND(ID_RADIO_AUDIO_REQUEST, &CRadioFrame::OnAudioRequest)
ON_COMMAND(IDI_AUDIO_NO_ACTION, &CRadioFrame::OnNoCommand)
ON_COMMAND(ID_RADIO_VIEW_TYPE_SCAN, &CRadioFrame::OnViewTypeScan)
ON_UPDATE_COMMAND_UI(ID_RADIO_VIEW_TYPE_SCAN, &CRadioFrame::OnUpdateViewTypeScan)
ON_COMMAND(ID_RADIO_VIEW_TYPE_BROWSE, &CRadioFrame::OnViewTypeBrowse)
ON_UPDATE_COMMAND_UI(ID_RADIO_VIEW_TYPE_BROWSE, &CRadioFrame::OnUpdateViewTypeBrowse)
ON_COMMAND(ID_RADIO_VIEW_TYPE_SEARCH, &CRadioFrame::OnViewType2)
ON_UPDATE_COMMAND_UI(ID_RADIO_VIEW_TYPE_SEARCH, &CRadioFrame::OnUpdateViewType2)
ON_COMMAND(ID_RADIO_SCAN_BAR_LOCK, &CRadioFrame::OnToolBarLock)
ON_UPDATE_COMMAND_UI(ID_RADIO_SCAN_BAR_LOCK, &CRadioFrame::OnUpdateToolBarLock)
// Accepted and ignored; those with an update handler stay enabled.
ON_COMMAND(IDC_AUDIO_ZEROIZE, &CRadioFrame::OnNoCommand)
ON_COMMAND(ID_IGNORED_27041, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_27041, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_27187, &CRadioFrame::OnNoCommand)
ON_COMMAND(ID_IGNORED_27208, &CRadioFrame::OnNoCommand)
ON_COMMAND(ID_IGNORED_27210, &CRadioFrame::OnNoCommand)
ON_COMMAND(ID_IGNORED_28297, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28297, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_28794, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28794, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_28795, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28795, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_28796, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28796, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_28797, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28797, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_28798, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28798, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_28881, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28881, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_29364, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_29364, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_29397, &CRadioFrame::OnNoCommand)
ON_COMMAND(ID_IGNORED_29398, &CRadioFrame::OnNoCommand)
ON_COMMAND(ID_IGNORED_29806, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_29806, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_IGNORED_30093, &CRadioFrame::OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_IGNORED_30093, &CRadioFrame::OnUpdateNoCommand)
ON_COMMAND(ID_BEEP, &CRadioFrame::OnNoCommand)
END_MESSAGE_MAP()

namespace {

// The source name used by the trace calls.
constexpr LPCSTR kSource = "RadioFrame";
// Stored as m_opener on both rigs once the frame takes them.
constexpr UINT kRadioControl = 27019;
// The engine's message for a radio that cannot be controlled from its window.
constexpr std::uint32_t kMessageNoRadioControl = 10;
// Equal to WS_MAXIMIZE. Create removes it from the style, so the frame never opens maximized
// because of its style.
constexpr DWORD kMaximize = 0x01000000;
// The window style of the tab control inside the splitter.
constexpr DWORD kTabStyle = 0x50008243;
// The window style of the tone panel racks.
constexpr DWORD kRackStyle = 0x50402830;
constexpr UINT kAudioRecorderForm = 28497;
constexpr UINT kAudioRecorderId = 1;
constexpr UINT kChannelRackForm = 27386;
constexpr UINT kToneDecoderRackForm = 27252;
// The DSP role set on the audio log when a tone decoder rack is made. It replaces the rig's own
// role, which is set just before CreateTonePanel.
constexpr int kToneDecoderRole = 2;
// The size each first splitter view is made with, before SetPaneSizes gives the real sizes.
constexpr SIZE kInitialPane{100, 100};
// The least width of the tool column in the compact layout.
constexpr int kMinToolWidth = 10;
// The least height of the front panel row in the full layout.
constexpr int kMinPanelHeight = 100;

// The tone reader types that have a channel rack, and those that decode through the logger.
constexpr std::uint16_t kChannelRackReaders[] = {3, 12, 13, 25, 39, 40};
// Membership is tested with IsOneOf, and a type in neither list gets no tone panel.
constexpr std::uint16_t kToneDecoderReaders[] = {72, 73};

// Returns false when there is no app, so the full layout is the default.
bool CompactLayout() {
    const CHalbridgeApp* app = CHalbridgeApp::Get();
    return app && app->m_compactView;
}

} // namespace

CRadioFrame::CRadioFrame() = default;

CRadioFrame::~CRadioFrame() {
    CScanApp::Trace(kSource, __LINE__);
}

// The maximize bit is taken out of the style whatever the caller passes; everything else goes
// unchanged to the base class.
BOOL CRadioFrame::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                         const RECT& rect, CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    return CCommandBarsChildFrame::Create(lpszClassName, lpszWindowName, dwStyle & ~kMaximize, rect,
                                          pParentWnd, pContext);
}

// The rigs come first from CRig::s_selection, then from a .sws document whose file name without
// extension names a rig, and last from the selection dialog. A rig that is already open is never
// used: for "Base.sws" with rig "Base" open, the dialog is shown, and a busy choice there beeps
// and returns false. Only the first and last sources check the second rig through PairIsFree.
bool CRadioFrame::ChooseRigs() {
    m_rig = CRig::s_selection[0];
    m_rig2 = CRig::s_selection[1];
    // A rig another window uses is never taken over: the user chooses again.
    if (m_rig && m_rig->IsOpen()) {
        m_rig = nullptr;
        m_rig2 = nullptr;
    }
    if (m_rig) {
        return PairIsFree();
    }
    const std::string path = App().GetPathName().str();
    if (hb::win::PathHasExtension(path, ".sws")) {
        m_rig = CRig::FindByName(hb::win::PathStem(path).c_str());
        if (m_rig && m_rig->IsOpen()) {
            m_rig = nullptr;
        }
    }
    if (m_rig) {
        return true;
    }
    CRig* chosen = CRig::SelectRig("Radio Control", 0, 0);
    if (!chosen) {
        return false;
    }
    if (chosen->IsOpen()) {
        MessageBeep(MB_ICONASTERISK);
        return false;
    }
    // The selection is read again after the dialog, for both rigs.
    m_rig = CRig::s_selection[0];
    m_rig2 = CRig::s_selection[1];
    return PairIsFree();
}

// Returns true when there is no second rig or it is not open. Otherwise both rigs are cleared with
// a beep.
bool CRadioFrame::PairIsFree() {
    // A pair whose second radio another window runs could neither start nor be told apart from
    // that window's radio: it is refused as a busy radio is.
    if (!m_rig2 || !m_rig2->IsOpen()) {
        return true;
    }
    MessageBeep(MB_ICONASTERISK);
    m_rig = nullptr;
    m_rig2 = nullptr;
    return false;
}

// Needs m_rig to be set. Returns true only when the rig has a radio with the control feature bit.
// Otherwise the user hears a beep and the engine's no-control message is passed to scan_message
// with no owner window.
bool CRadioFrame::HasRadioControl() {
    if (m_rig->m_radio && (m_rig->m_radio->features() & Radio::kFeatureControl)) {
        return true;
    }
    MessageBeep(MB_ICONASTERISK);
    scan_message(HWND{}, kMessageNoRadioControl);
    return false;
}

// The order of steps matters. The rigs are chosen and checked before any window is made, and the
// view type is fixed before AddTabs picks the list view. The audio log exists before
// CreateTonePanel runs, and the panes exist before SetPaneSizes. Returning FALSE makes MFC fail
// the frame's creation.
BOOL CRadioFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    CScanApp::Trace(kSource, __LINE__);
    const bool chosen = ChooseRigs();
    CScanApp::Trace(kSource, __LINE__);
    // When choosing or the control check fails, the rigs are cleared, so the frame keeps no rig it
    // did not open.
    if (!chosen) {
        m_rig = nullptr;
        m_rig2 = nullptr;
        return FALSE;
    }
    CScanApp::Trace(kSource, __LINE__);
    if (!HasRadioControl()) {
        m_rig = nullptr;
        m_rig2 = nullptr;
        return FALSE;
    }
    CScanApp::Trace(kSource, __LINE__);
    // The rigs are marked as opened by this window only after both checks pass.
    m_rig->m_opener = kRadioControl;
    if (m_rig2) {
        m_rig2->m_opener = kRadioControl;
    }
    CScanApp::Trace(kSource, __LINE__);
    m_viewType = m_rig->m_view_type;
    // With DisableScanMode set for the machine, view type 0 becomes 1, and AddTabs then makes the
    // group list view.
    if (App().GetMachineProfileInt("Settings", "DisableScanMode", 0) != 0 && m_viewType == 0) {
        m_viewType = 1;
    }
    CScanApp::Trace(kSource, __LINE__);
    EnableDocking(CBRS_ALIGN_ANY);
    CScanApp::Trace(kSource, __LINE__);
    if (!CreatePanes(pContext) || !AddTabs(pContext)) {
        return FALSE;
    }
    CScanApp::Trace(kSource, __LINE__);
    // The rig's role goes to the log before CreateTonePanel, which may replace it with
    // kToneDecoderRole.
    if (CAudioLog* log = m_rig->GetAudioLog()) {
        log->DSPRole(m_rig->m_audio_dsp_role);
    }
    CScanApp::Trace(kSource, __LINE__);
    CreateTonePanel();
    CScanApp::Trace(kSource, __LINE__);
    m_activityLog.Start(m_rig->m_name);
    CString caption;
    caption.Format("%s Scan Logging", m_rig->m_name.GetString());
    m_activityLog.SetCaption(caption);
    CScanApp::Trace(kSource, __LINE__);
    SetTimer(kTimerId, kRadioTimerMs);
    CScanApp::Trace(kSource, __LINE__);
    // Shows the tab last used for this rig, read from its profile section, or tab 0 when there is
    // no entry.
    m_tabs.SetActiveIndex(App().GetProfileIntA(m_rig->m_section, "ActiveView", 0));
    CScanApp::Trace(kSource, __LINE__);
    // The Scan tool bar is made only for a non-trunk rig in the full layout.
    if (m_rig->m_trunk == 0 && !m_compact) {
        CreateScanToolBar();
    }
    CScanApp::Trace(kSource, __LINE__);
    SetPaneSizes();
    CScanApp::Trace(kSource, __LINE__);
    // Set only after every step has succeeded.
    m_created = true;
    return TRUE;
}

CRuntimeClass* CRadioFrame::PanelClass() const {
    return CRadioView::GetViewClass(m_rig);
}

// The compact layout is one row of two columns: the tool view on the left and the tab control on
// the right, with the front panel as its first tab, named Radio. The full layout is two rows: the
// front panel on top and the tab control below. The tab control takes the splitter's pane id for
// its place, so the splitter sizes it as a pane. The caller's context is copied so that only the
// copy gets the panel class.
bool CRadioFrame::CreatePanes(CCreateContext* pContext) {
    CRuntimeClass* panelClass = PanelClass();
    CScanApp::Trace(kSource, __LINE__);
    m_compact = CompactLayout();
    CCreateContext panelContext;
    if (pContext) {
        panelContext = *pContext;
    }
    // Each view made from panelContext is of the panel class.
    panelContext.m_pNewViewClass = panelClass;
    if (m_compact) {
        if (!m_splitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) ||
            !m_splitter.CreateView(0, 0, RUNTIME_CLASS(CToolView), kInitialPane, &panelContext)) {
            return false;
        }
        // Null if the pane is not a CToolView; SetPaneSizes then uses a width of 0.
        m_toolView = DYNAMIC_DOWNCAST(CToolView, m_splitter.GetPane(0, 0));
        m_splitter.SetSplitterStyle(XT_SPLIT_FLAT);
        if (!m_tabs.Create(nullptr, nullptr, kTabStyle, CRect(), &m_splitter,
                           static_cast<UINT>(m_splitter.IdFromRowCol(0, 1)), nullptr)) {
            return false;
        }
        m_tabs.AddView(panelClass, &panelContext, "Radio", -1);
        m_frontPanel = DYNAMIC_DOWNCAST(CRadioView, m_tabs.GetView(0));
    } else {
        if (!m_splitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) ||
            !m_splitter.CreateView(0, 0, panelClass, kInitialPane, &panelContext)) {
            return false;
        }
        m_frontPanel = DYNAMIC_DOWNCAST(CRadioView, m_splitter.GetPane(0, 0));
        if (!m_tabs.Create(nullptr, nullptr, kTabStyle, CRect(), &m_splitter,
                           static_cast<UINT>(m_splitter.IdFromRowCol(1, 0)), nullptr)) {
            return false;
        }
    }
    CScanApp::Trace(kSource, __LINE__);
    // Either layout needs the front panel to be a CRadioView.
    if (!m_frontPanel) {
        return false;
    }
    m_frontPanel->m_rig = m_rig;
    return true;
}

// Each view's index is the tab count just before it is added, so GetView(next) is the new view; in
// the compact layout Radio is 0, Scan List 1 and History 2. View type 1 gives the group list and
// any other type the roster. The Multi-Radio tab exists only with a second rig and is not checked.
// With audio logging unavailable, no audio tab is made and the result is true.
bool CRadioFrame::AddTabs(CCreateContext* pContext) {
    CRuntimeClass* listClass =
        m_viewType == 1 ? RUNTIME_CLASS(CScanListGroupView) : RUNTIME_CLASS(CScanListRosterView);
    int next = m_tabs.GetItemCount();
    m_tabs.AddView(listClass, pContext, "Scan List", -1);
    m_scanListView = DYNAMIC_DOWNCAST(CScanListView, m_tabs.GetView(next));
    if (!m_scanListView) {
        return false;
    }
    m_scanListView->m_rig = m_rig;
    m_scanListView->m_radio = m_rig->m_radio;
    CScanApp::Trace(kSource, __LINE__);
    next = m_tabs.GetItemCount();
    m_tabs.AddView(RUNTIME_CLASS(CHistView), pContext, "History", -1);
    m_historyView = DYNAMIC_DOWNCAST(CHistView, m_tabs.GetView(next));
    if (!m_historyView) {
        return false;
    }
    CScanApp::Trace(kSource, __LINE__);
    if (m_rig2) {
        next = m_tabs.GetItemCount();
        m_tabs.AddView(RUNTIME_CLASS(CSearchSlaveView), pContext, "Multi-Radio", -1);
        m_multiRadioView = DYNAMIC_DOWNCAST(CSearchSlaveView, m_tabs.GetView(next));
    }
    CScanApp::Trace(kSource, __LINE__);
    return App().IsAudioLoggingUnavailable() || AddAudioTabs();
}

bool CRadioFrame::AddAudioTabs() {
    // The recorder's name is the rig's section with a suffix added.
    CString name = m_rig->m_section + "_AudioRecorder";
    auto* recorder = new CAudioView(name, m_rig->GetNameString(), kAudioRecorderForm);
    // A recorder that cannot be made is deleted here, and the frame's creation fails.
    if (!recorder->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), &m_tabs,
                          kAudioRecorderId, nullptr)) {
        delete recorder;
        return false;
    }
    m_tabs.AddControl(recorder, "Audio Recorder", -1);
    recorder->m_rig = m_rig;
    recorder->GetLogClient()->m_rig = m_rig;
    // The rig is given the recorder's log client before its audio log is read.
    m_rig->AttachAudioLog(this, recorder->GetLogClient());
    CAudioLog* log = m_rig->GetAudioLog();
    // With no log the frame has the recorder tab only, which still counts as success.
    if (!log) {
        return true;
    }
    const int next = m_tabs.GetItemCount();
    m_tabs.AddView(RUNTIME_CLASS(CAudioPlayerView), nullptr, "Audio Index", -1);
    auto* index = DYNAMIC_DOWNCAST(CAudioPlayerView, m_tabs.GetView(next));
    if (!index) {
        return false;
    }
    // The index view and the log's file point at each other, and the view is bound to that file as
    // its document.
    log->m_file.m_indexView = index;
    index->m_log = log;
    index->m_file = &log->m_file;
    index->BindDocument(&log->m_file);
    return true;
}

// Does nothing when audio logging is unavailable or the rig has no decoder. Channel rack types get
// a CChannelRack. Tone decoder types get a CToneDecoderRack only when the rig has an audio log,
// and that log is then switched to kToneDecoderRole. For type 12 a channel rack is made; for type
// 72 without a log, none is.
void CRadioFrame::CreateTonePanel() {
    if (App().IsAudioLoggingUnavailable() || !m_rig->m_decoder) {
        return;
    }
    const std::uint16_t type = m_rig->m_decoder->TypeCode();
    CAudioLog* log = m_rig->GetAudioLog();
    if (IsOneOf(type, kChannelRackReaders)) {
        m_tonePanel = new CChannelRack;
        m_tonePanel->toneReader = m_rig->m_decoder;
        m_tonePanel->Create(this, kChannelRackForm, kRackStyle);
        m_tonePanel->RefreshAppearance();
    } else if (IsOneOf(type, kToneDecoderReaders) && log) {
        m_tonePanel = new CToneDecoderRack(log);
        m_tonePanel->toneReader = m_rig->m_decoder;
        m_tonePanel->Create(this, kToneDecoderRackForm, kRackStyle);
        m_tonePanel->RefreshAppearance();
        log->DSPRole(kToneDecoderRole);
    }
}

// Needs m_frontPanel, which CreatePanes guarantees. In the compact layout the panel width grows by
// the tool column and the splitter gap, so a 400-wide panel beside a 120-wide tool view asks for
// 520 plus the gap. In the full layout the top row takes the panel's height, and the width is the
// panel's alone.
void CRadioFrame::SetPaneSizes() {
    int panelWidth = m_frontPanel->GetTotalSize().cx;
    if (m_compact) {
        const int width = m_toolView ? m_toolView->GetTotalSize().cx : 0;
        m_splitter.SetColumnInfo(0, width, kMinToolWidth);
        panelWidth += width + CSplitterWnd::kSplitterGap;
    } else {
        m_splitter.SetRowInfo(0, m_frontPanel->GetTotalSize().cy, kMinPanelHeight);
    }
    // A window that needs no widening keeps its size: the panes take their sizes here.
    m_splitter.RecalcLayout();
    WidenToShow(panelWidth);
}

// Only ever widens the window, leaving its height and top unchanged.
void CRadioFrame::WidenToShow(int clientWidth) {
    // The window opens wide enough to show the whole panel, as far as the main window's client
    // area allows: docking panes that stand beside the workspace now (a first start puts them
    // away soon after) do not make it narrower. A panel still wider than its pane scrolls.
    const HWND workspace = ::GetParent(m_hWnd);
    CRect window;
    CRect client;
    CRect main;
    CRect area;
    GetWindowRect(&window);
    GetClientRect(&client);
    ::GetClientRect(::GetParent(workspace), &main);
    ::GetClientRect(workspace, &area);
    // The window width needed is the client width wanted plus the frame's borders, which are the
    // window width less the client width. For 500 wanted with borders of 20, that gives 520. A
    // main client 1000 wide leaves it at 520, and a window already 520 or wider returns.
    const int wanted = clientWidth + window.Width() - client.Width();
    const int width = std::min(wanted, static_cast<int>(main.Width()));
    if (width <= window.Width()) {
        return;
    }
    POINT place{window.left, window.top};
    ::ScreenToClient(workspace, &place);
    // The left edge stays where it is unless the right edge would pass the workspace, and it never
    // goes below 0. For an area 800 wide, a width of 520 and x of 400, x becomes 280.
    const int x = std::max(0, std::min(static_cast<int>(place.x), area.Width() - width));
    SetWindowPos(nullptr, x, place.y, width, window.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
