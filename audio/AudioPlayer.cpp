/*
 * Plays recordings for the audio player window and carries the user's catalog choices to the
 * catalog view, which it finds through the parent frame. The sort, scope, date-range, group-header
 * and search controls each pass one setting to the catalog. The speaker line and the date range
 * are also written to the profile and read back in OnInitialUpdate. OnPlayCatalogEntry plays what
 * the catalog's m_playPath, m_playSegment and m_playOffset name, and OnCatalogEditFile closes the
 * file its m_editPath names. Segment news from the logger reaches the catalog through
 * UpdateSegment.
 */
#include "audio/AudioPlayer.h"

#include "audio/AudioMainFrame.h"
#include "audio/AudioManifest.h"
#include "audio/AudioPlayerFrame.h"
#include "platform/afx/Ddx.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioPlayerView.h"
#include "platform/tessary/audio/Mixer.h"
#include "platform/win/controls/DateTimePick.h"
#include "platform/win/core/Clock.h"
#include "platform/win/core/WaitCursor.h"
#include "resources/ResourceIds.h"

#include <array>

IMPLEMENT_DYNCREATE(CAudioPlayer, CAudioView)

BEGIN_MESSAGE_MAP(CAudioPlayer, CAudioView)
ON_WM_CREATE()
ON_MESSAGE(WM_PLAY_CATALOG_ENTRY, &CAudioPlayer::OnPlayCatalogEntry)
ON_MESSAGE(WM_CATALOG_EDIT_FILE, &CAudioPlayer::OnCatalogEditFile)
ON_BN_CLICKED(IDC_CATALOG_GROUP_HEADERS, &CAudioPlayer::OnGroupHeaders)
ON_CBN_SELCHANGE(IDC_PLAYER_SPEAKER, &CAudioPlayer::OnSpeakerChosen)
ON_CBN_SELCHANGE(IDC_CATALOG_SORT, &CAudioPlayer::OnSortChosen)
ON_CBN_SELCHANGE(IDC_CATALOG_SCOPE, &CAudioPlayer::OnScopeChosen)
ON_EN_KILLFOCUS(IDC_CATALOG_SEARCH, &CAudioPlayer::OnSearchLeft)
ON_NOTIFY(DTN_CLOSEUP, IDC_CATALOG_FROM, &CAudioPlayer::OnCalendarClosed)
ON_NOTIFY(DTN_CLOSEUP, IDC_CATALOG_TO, &CAudioPlayer::OnCalendarClosed)
END_MESSAGE_MAP()

namespace {

constexpr UINT kSortBox = 28622;
constexpr UINT kScopeBox = 28623;
constexpr UINT kSpeakerBox = 28549;
constexpr UINT kGroupHeaders = 28532;
constexpr UINT kSearchTerm = 28094;
constexpr UINT kFrom = 28624;
constexpr UINT kTo = 28625;
constexpr COLORREF kFromTitle = 0x00C000;
constexpr COLORREF kToTitle = 0x0000C0;
constexpr LPCSTR kCatalogSection = "AudioManifest";
constexpr int kLastSecondOfDay = 86399;
constexpr UINT kMuteIcon = 26015;
constexpr UINT kMutedIcon = 28504;
// The player's own pictures of Stop, Pause, Play, Rewind, Forward, Back and End, in the order of
// the view's transport buttons.
constexpr std::array<UINT, 7> kTransportIcons{28520, 27421, 27420, 28517, 28516, 28519, 28518};

// Each name's list index is stored as its item data, so index and value agree; OnCalendarClosed
// relies on this when it selects kDateRange by index. The default saved scope of 2 selects "One
// Week".
constexpr const char* kScopes[] = {"One Day",  "Two Days",     "One Week",  "One Month",
                                   "One Year", "All Recorded", "Date Range"};
// Item data is the list index, which is the value SetSort receives; the default sort of 2 selects
// "Frequency".
constexpr const char* kSorts[] = {"Date/Time", "Description", "Frequency", "ID Code"};

// Midnight of the time's local day.
std::int64_t StartOfDay(const CTime& time) {
    // CTime's hour, minute and second are local, so taking them off the epoch seconds gives local
    // midnight: 14:30:15 loses 14*3600 + 30*60 + 15 = 52215 seconds.
    return time.GetTime() - time.GetHour() * 3600 - time.GetMinute() * 60 - time.GetSecond();
}

} // namespace

CAudioPlayer::CAudioPlayer()
    : CAudioView(kSection, "Audio Player", kForm, CAudioFile::Access::Play) {
    // The player only plays. Its logger reads the mode setting again at every role change, and
    // the recorder's default of record mode would have it record into the file it plays.
    if (CScanApp* app = CScanApp::GetScanApp()) {
        app->WriteProfileInt(kSection, "Mode", kModePlay);
    }
}

// The parent window becomes the log's owner, and the log is created on it before the view itself
// is created.
int CAudioPlayer::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    CWnd* parent = CWnd::FromHandle(lpCreateStruct->hwndParent);
    m_owner = parent;
    CAudioLog::Create(parent, WS_CHILD | WS_VISIBLE);
    return CAudioView::OnCreate(lpCreateStruct);
}

// The three boxes bind only when the form has them. The group check box is exchanged only when it
// is present, and the date pickers only as a pair, so m_windowBegin and m_windowEnd change
// together.
void CAudioPlayer::DoDataExchange(CDataExchange* pDX) {
    CAudioView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, kSortBox, m_sortBox);
    DDX_ControlIfPresent(pDX, kScopeBox, m_scopeBox);
    DDX_ControlIfPresent(pDX, kSpeakerBox, m_speakerBox);
    if (GetDlgItem(kGroupHeaders)) {
        DDX_Check(pDX, kGroupHeaders, m_groupHeaders);
    }
    if (GetDlgItem(kFrom) && GetDlgItem(kTo)) {
        DDX_DateTimeCtrl(pDX, kFrom, m_windowBegin);
        DDX_DateTimeCtrl(pDX, kTo, m_windowEnd);
    }
}

void CAudioPlayer::OnInitialUpdate() {
    CScanApp* app = CScanApp::GetScanApp();
    // The saved speaker line is set before the base view's initial update runs; OnSpeakerChosen
    // writes the same key.
    SetMonitorLine(app ? app->GetProfileIntA("Settings", "AudioPlayerSpeaker", kDefaultSpeaker)
                       : kDefaultSpeaker);
    CAudioView::OnInitialUpdate();
    SetLargeIcons();
    SendDlgItemMessage(kFrom, DTM_SETMCCOLOR, MCSC_TITLEBK, kFromTitle);
    SendDlgItemMessage(kTo, DTM_SETMCCOLOR, MCSC_TITLEBK, kToTitle);
    FillLists();
    // Without a frame or the app, the catalog settings are not loaded and the scope and sort boxes
    // stay unselected.
    if (!GetParentFrame() || !app) {
        return;
    }
    // Seconds since the epoch, narrowed to int because the window ends are saved with
    // WriteProfileInt; with nothing saved, both pickers show now.
    const auto now = static_cast<int>(hb::win::WallTime());
    m_groupHeaders = app->GetProfileIntA(kCatalogSection, "Group", 1);
    const int scope = app->GetProfileIntA(kCatalogSection, "Scope", 2);
    const int sort = app->GetProfileIntA(kCatalogSection, "Sort", 2);
    m_windowBegin = CTime(app->GetProfileIntA(kCatalogSection, "TimeWindowBegin", now));
    m_windowEnd = CTime(app->GetProfileIntA(kCatalogSection, "TimeWindowEnd", now));
    // Passing false leaves a box with no selection when the saved value is not among its item
    // data.
    SelectValue(m_scopeBox, static_cast<DWORD_PTR>(scope), false);
    SelectValue(m_sortBox, static_cast<DWORD_PTR>(sort), false);
    UpdateData(FALSE);
}

void CAudioPlayer::SetLargeIcons() {
    const CSize large(32, 32);
    if (m_muteButton.GetSafeHwnd()) {
        m_muteButton.SetIcon(large, kMuteIcon, kMutedIcon);
    }
    for (std::size_t i = 0; i < kTransportIcons.size(); ++i) {
        if (m_transport[i].GetSafeHwnd()) {
            m_transport[i].SetIcon(large, kTransportIcons[i]);
        }
    }
}

void CAudioPlayer::FillLists() {
    if (m_scopeBox.GetSafeHwnd()) {
        m_scopeBox.ResetContent();
        for (int value = 0; value < static_cast<int>(std::size(kScopes)); ++value) {
            m_scopeBox.SetItemData(m_scopeBox.AddString(kScopes[value]),
                                   static_cast<DWORD_PTR>(value));
        }
    }
    if (m_sortBox.GetSafeHwnd()) {
        m_sortBox.ResetContent();
        for (int value = 0; value < static_cast<int>(std::size(kSorts)); ++value) {
            m_sortBox.SetItemData(m_sortBox.AddString(kSorts[value]),
                                  static_cast<DWORD_PTR>(value));
        }
    }
    if (m_speakerBox.GetSafeHwnd()) {
        CMixer::EnumerateOutputs(&m_speakerBox, nullptr);
        // Selects the entry whose item data is the current monitor line, and falls back to the
        // last entry when none matches.
        SelectValue(m_speakerBox, static_cast<DWORD_PTR>(static_cast<std::int64_t>(m_monitorLine)),
                    true);
    }
}

// Picks the first entry whose item data equals value. With no match, the last entry is chosen, or
// the selection is cleared when lastWhenNone is false. An empty box gets -1 either way, since
// GetCount() - 1 is -1.
void CAudioPlayer::SelectValue(CComboBox& box, DWORD_PTR value, bool lastWhenNone) {
    if (!box.GetSafeHwnd()) {
        return;
    }
    for (int index = 0; index < box.GetCount(); ++index) {
        if (box.GetItemData(index) == value) {
            box.SetCurSel(index);
            return;
        }
    }
    box.SetCurSel(lastWhenNone ? box.GetCount() - 1 : -1);
}

CAudioManifest* CAudioPlayer::Catalog() const {
    // Null when the frame is not a CAudioPlayerFrame, so every caller checks the result.
    auto* frame = dynamic_cast<CAudioPlayerFrame*>(GetParentFrame());
    return frame ? frame->m_catalog : nullptr;
}

bool CAudioPlayer::IsOpenFile(const char* path) const {
    // False for a null path or a closed file; the names are compared without regard to case.
    return path && m_file.IsOpen() && CString(m_file.m_name.c_str()).CompareNoCase(path) == 0;
}

void CAudioPlayer::ReleaseFile() {
    // The role is kept across Reset and put back afterwards. The RecordingFile setting is emptied
    // before SetRole, the reverse of what OpenFile stores, and the index view then reloads.
    const int role = m_role;
    Reset();
    m_file.Close();
    m_file.m_name.clear();
    if (CScanApp* app = CScanApp::GetScanApp()) {
        app->WriteProfileStringA(m_section.c_str(), "RecordingFile", "");
    }
    SetRole(role);
    if (m_indexView) {
        m_indexView->Reload();
    }
}

bool CAudioPlayer::OpenFile(const CString& path) {
    // Opens nothing itself: it stores the path as RecordingFile, re-enters the role it had before
    // Reset, binds the index view to m_file and reports whether m_file is open afterwards.
    const int role = m_role;
    Reset();
    if (CScanApp* app = CScanApp::GetScanApp()) {
        app->WriteProfileStringA(m_section.c_str(), "RecordingFile", path);
    }
    SetRole(role);
    if (m_indexView) {
        m_indexView->BindDocument(&m_file);
    }
    return m_file.IsOpen();
}

LRESULT CAudioPlayer::OnPlayCatalogEntry(WPARAM wParam, LPARAM lParam) {
    hb::win::WaitCursor wait;
    CAudioManifest* catalog = Catalog();
    // The message's wParam and lParam must equal the catalog's current segment and offset; a
    // message that no longer matches is dropped.
    if (!catalog || catalog->m_playSegment != static_cast<std::uint32_t>(wParam) ||
        catalog->m_playOffset != static_cast<std::uint64_t>(lParam)) {
        return 0;
    }
    // A file already open under that path is not reopened, so playing another segment of it keeps
    // the open file.
    if (!IsOpenFile(catalog->m_playPath) && !OpenFile(catalog->m_playPath)) {
        return 0;
    }
    // Our file goes to a segment by its number, which the catalog names with its offset. A player
    // that is not playing starts at that segment, so the output is not started on the first one
    // and reset at once.
    OnGotoSegment(catalog->m_playSegment, 255);
    // Grid rows count from 0 and segment numbers are one higher: segment 3 selects row 2, and
    // segment 0 moves no row.
    if (m_indexView && catalog->m_playSegment != 0) {
        m_indexView->GetGrid().GotoRow(static_cast<long>(catalog->m_playSegment) - 1);
    }
    return 0;
}

LRESULT CAudioPlayer::OnCatalogEditFile(WPARAM, LPARAM) {
    // Releases the file only when it is the one the catalog's edit is about to write, so the edit
    // writes a file the player has closed.
    CAudioManifest* catalog = Catalog();
    if (catalog && IsOpenFile(catalog->m_editPath)) {
        ReleaseFile();
    }
    return 0;
}

void CAudioPlayer::UpdateSegment(const char* file, const wlseg* segment, std::uint32_t n) {
    // A null header marks the file as stale; when it is the open file, it is released before the
    // catalog hears of it.
    if (!segment && IsOpenFile(file)) {
        ReleaseFile();
    }
    // The catalog is reached through the main window's player frame, not this view's parent. It
    // hears nothing when either one is missing or file is null.
    auto* main = dynamic_cast<AudioMainFrame*>(AfxGetMainWnd());
    auto* frame = main ? dynamic_cast<CAudioPlayerFrame*>(main->AudioPlayerWindow()) : nullptr;
    if (frame && frame->m_catalog && file) {
        frame->m_catalog->NotifySegment(file, segment, static_cast<LPARAM>(n));
    }
}

void CAudioPlayer::OnGroupHeaders() {
    // UpdateData(TRUE) reads the check box into m_groupHeaders before the value is handed on.
    UpdateData(TRUE);
    if (CAudioManifest* catalog = Catalog()) {
        catalog->SetGroup(m_groupHeaders);
    }
}

void CAudioPlayer::OnSpeakerChosen() {
    const int chosen = m_speakerBox.GetCurSel();
    if (chosen < 0) {
        return;
    }
    const auto line = static_cast<std::int32_t>(m_speakerBox.GetItemData(chosen));
    // The chosen entry's item data is the output line. After setting it, the view re-enters role
    // 1, and the line is saved for the next OnInitialUpdate.
    SetMonitorLine(line);
    SetRole(1);
    if (CScanApp* app = CScanApp::GetScanApp()) {
        app->WriteProfileInt("Settings", "AudioPlayerSpeaker", line);
    }
}

void CAudioPlayer::OnSortChosen() {
    hb::win::WaitCursor wait;
    const int chosen = m_sortBox.GetCurSel();
    if (CAudioManifest* catalog = Catalog(); catalog && chosen >= 0) {
        catalog->SetSort(static_cast<BYTE>(m_sortBox.GetItemData(chosen)), FALSE);
    }
}

void CAudioPlayer::OnScopeChosen() {
    hb::win::WaitCursor wait;
    CAudioManifest* catalog = Catalog();
    const int chosen = m_scopeBox.GetCurSel();
    if (!catalog || chosen < 0) {
        return;
    }
    const auto scope = static_cast<int>(m_scopeBox.GetItemData(chosen));
    // Every scope but the date range goes straight to SetScope; the date range reads the pickers
    // and sends a time window instead.
    if (scope != kDateRange) {
        catalog->SetScope(static_cast<BYTE>(scope), FALSE);
        return;
    }
    UpdateData(TRUE);
    // The range takes in the whole of its last day.
    const std::int64_t begin = StartOfDay(m_windowBegin);
    // A begin picked at 10:15 becomes midnight of its day. An end picked at 08:00 becomes its own
    // midnight plus 86399 seconds, which is 23:59:59.
    const std::int64_t end = StartOfDay(m_windowEnd) + kLastSecondOfDay;
    catalog->SetTimeWindow(static_cast<std::int32_t>(begin), static_cast<std::int32_t>(end), FALSE);
    if (CScanApp* app = CScanApp::GetScanApp()) {
        // The ends are saved as the seconds sent, and OnInitialUpdate turns them back into the
        // pickers' values.
        app->WriteProfileInt(kCatalogSection, "TimeWindowBegin", static_cast<int>(begin));
        app->WriteProfileInt(kCatalogSection, "TimeWindowEnd", static_cast<int>(end));
    }
}

void CAudioPlayer::OnCalendarClosed(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // Closing either calendar selects the date range by list index and applies it at once.
    m_scopeBox.SetCurSel(kDateRange);
    OnScopeChosen();
}

void CAudioPlayer::OnSearchLeft() {
    CString text;
    // The text is passed when the field loses focus; without the field, an empty text is passed.
    if (CWnd* field = GetDlgItem(kSearchTerm)) {
        field->GetWindowText(text);
    }
    if (CAudioManifest* catalog = Catalog()) {
        catalog->SetFilterText(text);
    }
}
