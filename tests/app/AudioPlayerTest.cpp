/*
 * Tests the audio player that Tools > Audio Player opens: one frame that holds the player, the
 * catalog of recordings and the index of the open file. Each test starts the program with two
 * radios, a fixed wall clock and a simulated sound card. Record writes recordings into the
 * documents folder, and clicks on catalog rows then play them. The helpers drive the player's
 * controls by sending the same WM_COMMAND and WM_NOTIFY messages a real control sends. Results are
 * read from the simulated card's output, the player's call log and the stored profile values.
 * EditNotice subclasses the player window to look at the recording at the moment the player
 * handles an edit notice.
 */
#include "audio/AudioPlayer.h"

#include "app/mainframe/MainFrame.h"
#include "audio/AudioManifest.h"
#include "audio/AudioPlayerFrame.h"
#include "platform/afx/CDockState.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/audio/AudioCalls.h"
#include "platform/tessary/audio/AudioFile.h"
#include "platform/tessary/audio/AudioPlayerView.h"
#include "platform/win/controls/DateTimePick.h"
#include "platform/win/core/Clock.h"
#include "platform/win/mm/SimAudio.h"
#include "resources/ResourceIds.h"
#include "tests/app/ProgramTest.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace hb::app::test {
namespace {

namespace fs = std::filesystem;
namespace sim = hb::win::mm::sim;

// The fixed wall time set in the constructor. Every recorded segment is stamped 60 seconds before
// it.
constexpr std::int64_t kNow = 1'800'000'000;
// Record fills every audio byte with this value, so PayloadPlayed can count how much of a
// recording reached the output.
constexpr std::uint8_t kPayload = 0x2A;

// What the recording held when the player had answered the catalog's notice of an edit.
struct EditNotice {
    // The player's own window procedure, which Proc replaced. Proc forwards every message to it,
    // and the test puts it back after the edit.
    static inline WNDPROC previous = nullptr;
    static inline std::string path;
    // These are static because Proc is installed as a plain function pointer and has no object to
    // hold them. subjects gets one entry for each edit notice that Proc sees.
    static inline const CAudioFile* playing = nullptr;
    static inline std::vector<std::string> subjects;

    // The player handles the message first. On an edit notice, Proc then opens the recording
    // separately and reads segment 1's name from its header. It notes whether the player's file
    // was still open at that moment. A result of "Dispatch (let go)" means the header was not yet
    // rewritten and the player had already closed the file.
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        const LRESULT result = CallWindowProc(previous, hwnd, message, wParam, lParam);
        if (message == WM_CATALOG_EDIT_FILE) {
            CAudioFile file;
            file.Open(path);
            file.GotoPlaySegment(1);
            subjects.push_back(file.CurrentHeader().get(wlseg::kDal).text(dal::kName1) +
                               (playing->IsOpen() ? " (still open)" : " (let go)"));
        }
        return result;
    }
};

class AudioPlayerTest : public ProgramTest {
protected:
    // Settings and the wall clock must be in place before Start, so they are set here in the
    // constructor. sim::Played(0) later reads the output of the card added here.
    AudioPlayerTest() {
        Settings(kTwoRadios);
        // The player's form comes from the resource library.
        UseResourceLibrary();
        hb::win::SetWallTime(kNow);
        sim::AddCard({"Radio", {"Receiver"}, {"Speaker"}});
    }

    // Two segments recorded a minute apart into a file of the documents folder.
    std::string Record(const std::string& name) {
        // The name may hold subfolders, for example "Police/rx1.swq". create_directories makes
        // them before the file is opened.
        const std::string path = app->GetDocFolder().str() + name;
        fs::create_directories(fs::path(path).parent_path());
        CAudioFile file;
        EXPECT_TRUE(file.Open(path));
        // The frequencies make the catalog rows show "155.0100" and "460.1250", which RowOf
        // searches for. Each segment carries 8000 payload bytes, so one segment played once counts
        // as 8000.
        for (const std::uint32_t frequency : {155'010'000u, 460'125'000u}) {
            dal record;
            record.set(dal::kKind, 2);
            record.set(dal::kState, 2);
            record.set(dal::kFrequency, frequency);
            record.set(dal::kTime, static_cast<std::uint32_t>(kNow - 60));
            record.setText(dal::kName1, "Dispatch");
            file.AppendSegment(record, 0);
            const std::vector<std::uint8_t> audio(8000, kPayload);
            file.AppendAudio(audio.data(), 8000);
        }
        file.Close();
        return path;
    }

    CMainFrame& Frame() { return static_cast<CMainFrame&>(Main()); }
    // Starts the program and opens Tools > Audio Player.
    bool OpenPlayer() {
        // Start gives std::nullopt on success and an exit code otherwise.
        if (Start() != std::nullopt) {
            return false;
        }
        Command(ID_TOOLS_AUDIO_PLAYER);
        return Player() != nullptr;
    }
    CAudioPlayerFrame* Player() { return dynamic_cast<CAudioPlayerFrame*>(Frame().m_pAudioPlayer); }
    // The first record row showing the text.
    int RowOf(const std::string& contains) {
        CXTPReportControl& report = Player()->m_catalog->GetReportCtrl();
        const std::vector<std::string> rows = report.RowTexts();
        for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
            if (!report.GetRow(index)->IsGroupRow() &&
                rows[static_cast<std::size_t>(index)].find(contains) != std::string::npos) {
                return index;
            }
        }
        return -1;
    }
    // A control of the player tells it of a change, as the control does.
    void Notify(UINT id, UINT code) {
        // Sends the notification code and the control id in wParam and the control's window handle
        // in lParam. The id must name a control of the player's dialog, because GetDlgItem is
        // dereferenced.
        CAudioPlayer& player = *Player()->m_player;
        player.SendMessage(WM_COMMAND, MAKEWPARAM(id, code),
                           hb::win::ParamFromHwnd(player.GetDlgItem(static_cast<int>(id))->m_hWnd));
    }
    void ChooseIn(CComboBox& box, int index, UINT id) {
        // SetCurSel sends no notification of its own, so the CBN_SELCHANGE a user's choice would
        // send is sent afterwards.
        box.SetCurSel(index);
        Notify(id, CBN_SELCHANGE);
    }
    // The player's calls in the order it made them. Tests take the size before an action and
    // compare only the calls added after it.
    static std::vector<std::string> CallsOf(CAudioPlayer& player) {
        return hb::tessary::AudioCallsOf(static_cast<CAudioLog*>(&player));
    }
    static std::string Chosen(CComboBox& box) {
        CString text;
        box.GetLBText(box.GetCurSel(), text);
        return text.str();
    }
    // A click on the date picker drops its calendar; a click on a day takes it and closes it.
    static void ChooseDay(CWnd& picker, int day) {
        // The first click, at (5,5) inside the picker, drops the calendar. The second click lands
        // on the requested day's cell.
        picker.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
        const POINT at = hb::win::DatePickerDayPoint(picker.GetSafeHwnd(), day);
        picker.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
    }
    static std::size_t PayloadPlayed() {
        const std::vector<std::uint8_t>& played = sim::Played(0);
        // A segment of Record's holds 8000 bytes of kPayload, so one complete segment adds exactly
        // 8000 to the count.
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), kPayload));
    }
};

// ActiveView 1 is stored before start, so the frame opens on the second tab. The index view and
// the player's file point at each other.
TEST_F(AudioPlayerTest, TheWindowHoldsThePlayerAboveTheCatalogAndRemembersItsTab) {
    UserValue("AudioPlayer", "ActiveView", 1);
    ASSERT_EQ(Start(), std::nullopt);
    Command(ID_TOOLS_AUDIO_PLAYER);
    CAudioPlayerFrame* frame = Player();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->m_player, nullptr);
    ASSERT_NE(frame->m_catalog, nullptr);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Audio Player");
    EXPECT_EQ(frame->Tabs().GetCaption(0), "Audio Manifest");
    EXPECT_EQ(frame->Tabs().GetCaption(1), "Current Index");
    EXPECT_EQ(frame->Tabs().GetActiveIndex(), 1);
    EXPECT_EQ(frame->m_indexView->m_log, frame->m_player);
    EXPECT_EQ(frame->m_player->m_file.m_indexView, frame->m_indexView);
    // A first start shows the catalog's own order: by frequency, with group headers.
    EXPECT_EQ(frame->m_player->m_sortBox.GetCurSel(), 2);
    EXPECT_EQ(frame->m_player->m_groupHeaders, 1);
    EXPECT_EQ(frame->m_player->m_scopeBox.GetCurSel(), 2);
    EXPECT_EQ(frame->m_player->m_scopeBox.GetCount(), 7);

    // With tab 0 active, the same command closes the frame. The close stores 0 as the active tab
    // and writes the dock state.
    frame->Tabs().SetActiveIndex(0);
    Command(ID_TOOLS_AUDIO_PLAYER);
    EXPECT_EQ(Frame().m_pAudioPlayer, nullptr);
    EXPECT_EQ(app->GetProfileIntA("AudioPlayer", "ActiveView", -1), 0);
    CDockState state;
    EXPECT_TRUE(state.LoadState(CAudioPlayerFrame::kDockState)) << "the dock state is written";
}

// A click on the 460.1250 row opens the file and plays record 2. Twenty ticks of 100 ms give 2 s
// of pumped time, and exactly 8000 payload bytes must come out: the clicked segment once, and
// nothing of the first segment.
TEST_F(AudioPlayerTest, APlayClickOpensTheFileAndPlaysThatSegment) {
    const std::string path = Record("Police/rx1.swq");
    ASSERT_TRUE(OpenPlayer());
    CAudioPlayer& player = *Player()->m_player;
    CAudioManifest& catalog = *Player()->m_catalog;
    const int row = RowOf("460.1250");
    ASSERT_GE(row, 0);
    catalog.GetReportCtrl().ClickCell(row, 0);
    EXPECT_EQ(player.m_file.m_name, path);
    EXPECT_EQ(player.m_mode, CAudioLog::kModePlay);
    EXPECT_EQ(player.m_file.m_currentRecord, 2u);
    const int handle = player.m_file.m_handle;
    for (int tick = 0; tick < 20; ++tick) {
        AdvanceAndPump(100);
    }
    EXPECT_EQ(PayloadPlayed(), 8000u) << "the second segment's payload, once";

    // The same file in other letters is not opened again.
    catalog.m_playPath = CString(path.c_str()).MakeUpper();
    player.SendMessage(WM_PLAY_CATALOG_ENTRY, catalog.m_playSegment,
                       static_cast<LPARAM>(catalog.m_playOffset));
    EXPECT_EQ(player.m_file.m_handle, handle);
    // A request that is not the catalog's is ignored.
    player.SendMessage(WM_PLAY_CATALOG_ENTRY, 1, 0);
    EXPECT_EQ(player.m_file.m_currentRecord, 2u);
    // A file that cannot be opened leaves the player without one.
    catalog.m_playPath = (app->GetDocFolder() + "No such folder/rx9.swq");
    player.SendMessage(WM_PLAY_CATALOG_ENTRY, catalog.m_playSegment,
                       static_cast<LPARAM>(catalog.m_playOffset));
    EXPECT_FALSE(player.m_file.IsOpen());
}

// A segment's audio as the recorder wrote it: a pattern no other stretch of the file repeats.
std::vector<std::uint8_t> Pattern(std::uint32_t bytes, std::uint8_t seed) {
    // Byte i is (7i + i/251 + seed) mod 256. With seed 10: i=0 gives 10, i=1 gives 17, and i=251
    // gives (1757 + 1 + 10) mod 256 = 232.
    std::vector<std::uint8_t> audio(bytes);
    for (std::uint32_t i = 0; i < bytes; ++i) {
        audio[i] = static_cast<std::uint8_t>((i * 7 + i / 251 + seed) & 0xFF);
    }
    return audio;
}

// Each file has segments at 155 MHz and 460 MHz plus its offset, seeded seed and seed+1. So alpha
// has 155.0100 with seed 10 and 460.0100 with seed 11, and bravo has 155.0300 with seed 20 and
// 460.0300 with seed 21. This explains the seeds each case expects.
TEST_F(AudioPlayerTest, EveryByteOfAPlayedSegmentReachesTheOutputWhateverPlayedBefore) {
    // Two and a half seconds of audio in each segment.
    constexpr std::uint32_t kBytes = 40'000;
    const auto recordFile = [this](const std::string& name, std::uint8_t seed, std::uint32_t khz) {
        const std::string path = app->GetDocFolder().str() + name;
        CAudioFile file;
        EXPECT_TRUE(file.Open(path));
        for (const std::uint32_t frequency : {155'000'000u + khz, 460'000'000u + khz}) {
            dal record;
            record.set(dal::kKind, 2);
            record.set(dal::kState, 2);
            record.set(dal::kFrequency, frequency);
            record.set(dal::kTime, static_cast<std::uint32_t>(kNow - 60));
            file.AppendSegment(record, 0);
            const std::vector<std::uint8_t> audio = Pattern(kBytes, seed++);
            file.AppendAudio(audio.data(), kBytes);
        }
        file.Close();
    };
    recordFile("alpha.swq", 10, 10'000);
    recordFile("bravo.swq", 20, 30'000);
    ASSERT_TRUE(OpenPlayer());
    CAudioManifest& catalog = *Player()->m_catalog;
    struct Case {
        const char* before; // the row playing first, or none
        const char* played;
        std::uint8_t seed;
    };
    // Fresh, after another file, after the same file's other segment, and back to the first file.
    for (const Case& c : {Case{nullptr, "460.0300", 21}, Case{"155.0100", "460.0300", 21},
                          Case{"155.0300", "460.0300", 21}, Case{"460.0300", "155.0100", 10}}) {
        // Labels any failure with the case, for example "155.0100 then 460.0300".
        SCOPED_TRACE(std::string(c.before ? c.before : "nothing") + " then " + c.played);
        if (c.before) {
            // The earlier row plays for one second, so it is cut off partway when the next click
            // comes.
            catalog.GetReportCtrl().ClickCell(RowOf(c.before), 0);
            AdvanceAndPump(1'000);
        }
        // The heard audio starts at the output's size before the click. It must open with the
        // clicked segment's first byte, so no leftover bytes of the earlier playback may come out
        // after the click.
        const std::size_t from = sim::Played(0).size();
        catalog.GetReportCtrl().ClickCell(RowOf(c.played), 0);
        // Forty ticks are 4 s, which is longer than the 2.5 s segment.
        for (int tick = 0; tick < 40; ++tick) {
            AdvanceAndPump(100);
        }
        const std::vector<std::uint8_t>& played = sim::Played(0);
        const std::vector<std::uint8_t> segment = Pattern(kBytes, c.seed);
        const std::vector<std::uint8_t> heard(played.begin() + static_cast<long>(from),
                                              played.end());
        // Checked first so that first(kBytes) stays within heard.
        ASSERT_GE(heard.size(), kBytes);
        EXPECT_TRUE(std::ranges::equal(std::span(heard).first(kBytes), segment))
            << "from its first byte to its last, once";
    }
}

// The second command closes the player and the third opens it again. After that, the documents
// folder must hold no regular file and the player must have no file open.
TEST_F(AudioPlayerTest, ThePlayerMakesNoFileOfItsOwn) {
    ASSERT_TRUE(OpenPlayer());
    Command(ID_TOOLS_AUDIO_PLAYER);
    Command(ID_TOOLS_AUDIO_PLAYER);
    ASSERT_NE(Player(), nullptr);
    std::vector<std::string> made;
    for (const auto& entry : fs::recursive_directory_iterator(app->GetDocFolder().str())) {
        if (entry.is_regular_file()) {
            made.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(made, std::vector<std::string>{});
    EXPECT_FALSE(Player()->m_player->m_file.IsOpen());
}

// Played recordings stay as they are: one the user may not write, one whose last segment was cut
// short by a recorder that stopped.
TEST_F(AudioPlayerTest, ARecordingPlaysWithoutBeingWritten) {
    // cut is the number of bytes trimmed from the end of the file. mode is the set of permission
    // bits applied with chmod. played is the number of payload bytes expected. The 460.1250
    // segment is the last one, so cutting 100 bytes leaves 7900.
    struct Case {
        const char* what;
        std::size_t cut;
        mode_t mode;
        std::size_t played;
    };
    ASSERT_EQ(Start(), std::nullopt);
    for (const Case& c : {Case{"read-only", 0, 0444, 8000}, Case{"cut short", 100, 0644, 7900}}) {
        SCOPED_TRACE(c.what);
        // The bytes after the cut and the chmod are the reference that the file must still match
        // after it is played and the player is closed.
        const std::string path = Record(std::string(c.what) + ".swq");
        const std::string whole = ReadBytes(path);
        WriteBytes(path, whole.substr(0, whole.size() - c.cut));
        chmod(path.c_str(), c.mode);
        const std::string before = ReadBytes(path);
        Command(ID_TOOLS_AUDIO_PLAYER);
        ASSERT_NE(Player(), nullptr);
        CAudioPlayer& player = *Player()->m_player;
        const int row = RowOf("460.1250");
        ASSERT_GE(row, 0);
        Player()->m_catalog->GetReportCtrl().ClickCell(row, 0);
        ASSERT_TRUE(player.m_file.IsOpen());
        const std::size_t earlier = PayloadPlayed();
        for (int tick = 0; tick < 20; ++tick) {
            AdvanceAndPump(100);
        }
        EXPECT_EQ(PayloadPlayed() - earlier, c.played);
        // Closes the player, so the next case opens it again. The case's file is then removed
        // before the next case records its own.
        Command(ID_TOOLS_AUDIO_PLAYER);
        EXPECT_EQ(ReadBytes(path), before);
        fs::remove(path);
    }
}

// The player must close a file it has open whenever that file changes under it. A changed file is
// either an edit of its row in the catalog or an UpdateSegment naming its path. When it closes the
// file, it clears the stored RecordingFile and empties the index.
TEST_F(AudioPlayerTest, AStaleOpenFileIsLetGoAndItsRowsHide) {
    const std::string path = Record("rx1.swq");
    ASSERT_TRUE(OpenPlayer());
    CAudioPlayer& player = *Player()->m_player;
    CAudioManifest& catalog = *Player()->m_catalog;
    catalog.GetReportCtrl().ClickCell(RowOf("155.0100"), 0);
    ASSERT_TRUE(player.m_file.IsOpen());

    // An "Info" edit of the open file's row lets the file go before the header is written.
    EditNotice::path = path;
    EditNotice::playing = &player.m_file;
    // SetWindowLongPtr returns the procedure it replaces. That value is kept so Proc can forward
    // to it and the test can restore it before checking results.
    EditNotice::previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        player.GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditNotice::Proc)));
    catalog.GetReportCtrl().EditCell(RowOf("155.0100"), 1, "Edited");
    SetWindowLongPtr(player.GetSafeHwnd(), GWLP_WNDPROC,
                     reinterpret_cast<LONG_PTR>(EditNotice::previous));
    EXPECT_EQ(EditNotice::subjects, std::vector<std::string>{"Dispatch (let go)"})
        << "let go while the header is not yet written";
    EXPECT_FALSE(player.m_file.IsOpen());
    EXPECT_EQ(app->GetProfileStringA("AudioPlayer", "RecordingFile", "unset"), "");
    EXPECT_EQ(Player()->m_indexView->GetGrid().GetNumberRows(), 0);
    EXPECT_NE(RowOf("Edited"), -1) << "the rows stay";

    catalog.GetReportCtrl().ClickCell(RowOf("155.0100"), 0);
    ASSERT_TRUE(player.m_file.IsOpen());
    // The upper-case path must match the open file too. Only the call with the exact path makes
    // the catalog hide the file's rows.
    std::string upper = path;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    player.UpdateSegment(upper.c_str(), nullptr, 0);
    EXPECT_FALSE(player.m_file.IsOpen());
    EXPECT_EQ(app->GetProfileStringA("AudioPlayer", "RecordingFile", "unset"), "");
    player.UpdateSegment(path.c_str(), nullptr, 0);
    EXPECT_EQ(RowOf("155.0100"), -1) << "the catalog hides the file's rows";
}

// The stored speaker 12345 matches no line, so the last entry is chosen. Entry 0 then stores -4 as
// the monitor line.
TEST_F(AudioPlayerTest, TheFiltersReachTheCatalog) {
    Record("rx1.swq");
    UserValue("Settings", "AudioPlayerSpeaker", 12345);
    ASSERT_TRUE(OpenPlayer());
    CAudioPlayer& player = *Player()->m_player;
    CAudioManifest& catalog = *Player()->m_catalog;
    EXPECT_EQ(player.m_speakerBox.GetCurSel(), player.m_speakerBox.GetCount() - 1)
        << "no line has the stored value";
    ChooseIn(player.m_speakerBox, 0, 28549);
    EXPECT_EQ(player.m_monitorLine, -4);
    EXPECT_EQ(app->GetProfileIntA("Settings", "AudioPlayerSpeaker", 0), -4);

    ChooseIn(player.m_sortBox, 0, 28622);
    EXPECT_EQ(catalog.GetSort(), 0);
    ChooseIn(player.m_scopeBox, 4, 28623);
    EXPECT_EQ(catalog.GetScope(), 4);

    // A date range takes in the whole of both days.
    player.m_windowBegin = CTime(2027, 3, 5, 14, 20, 0);
    player.m_windowEnd = CTime(2027, 3, 7, 9, 0, 0);
    player.UpdateData(FALSE);
    // Clearing the member after UpdateData(FALSE) means the range has to be read back from the
    // controls when the calendar closes.
    player.m_windowBegin = CTime();
    // Closing a calendar chooses the date range.
    NMHDR closed{
        .hwndFrom = player.GetDlgItem(28625)->GetSafeHwnd(), .idFrom = 28625, .code = DTN_CLOSEUP};
    player.SendMessage(WM_NOTIFY, 28625, reinterpret_cast<LPARAM>(&closed));
    EXPECT_EQ(player.m_scopeBox.GetCurSel(), CAudioPlayer::kDateRange);
    EXPECT_EQ(catalog.GetScope(), CAudioPlayer::kDateRange);
    // The start is moved back to 00:00 of its day and the end forward to 23:59:59 of its day. Both
    // are stored as well as being passed to the catalog.
    EXPECT_EQ(catalog.GetWindowStart(), CTime(2027, 3, 5, 0, 0, 0).GetTime());
    EXPECT_EQ(catalog.GetWindowEnd(), CTime(2027, 3, 7, 23, 59, 59).GetTime());
    EXPECT_EQ(app->GetProfileIntA("AudioManifest", "TimeWindowBegin", 0),
              CTime(2027, 3, 5, 0, 0, 0).GetTime());
    EXPECT_EQ(app->GetProfileIntA("AudioManifest", "TimeWindowEnd", 0),
              CTime(2027, 3, 7, 23, 59, 59).GetTime());

    player.CheckDlgButton(28532, BST_UNCHECKED);
    Notify(28532, BN_CLICKED);
    EXPECT_EQ(catalog.GetGroup(), 0);

    // The filter text reaches the catalog only when the edit box loses focus.
    player.GetDlgItem(28094)->SetWindowText("dispatch");
    Notify(28094, EN_KILLFOCUS);
    EXPECT_EQ(catalog.GetReportCtrl().GetFilterText(), "dispatch");
}

// The stored state refers to a bar id that no bar has, so it cannot be applied. The state saved
// when the player closes must have an empty bar list.
TEST_F(AudioPlayerTest, AStoredDockStateThatCannotBeAppliedGivesTheClearedOne) {
    CDockState stored;
    CDockBarInfo missing;
    missing.nBarID = 59999;
    stored.m_arrBarInfo.push_back(missing);
    stored.SaveState(CAudioPlayerFrame::kDockState);
    ASSERT_TRUE(OpenPlayer());
    EXPECT_NE(Player()->m_player->m_mode, CAudioLog::kModeRecord) << "a player never records";
    Command(ID_TOOLS_AUDIO_PLAYER);
    CDockState saved;
    ASSERT_TRUE(saved.LoadState(CAudioPlayerFrame::kDockState));
    EXPECT_TRUE(saved.m_arrBarInfo.empty());
}

// Each view's factory is replaced in turn with one that returns null. Opening then has to fail
// with no frame and no extra entry in CAudioLog::al_list. It must also leave the stored tab and
// the dock state untouched.
TEST_F(AudioPlayerTest, AFrameWithoutItsCatalogOrIndexFailsAndLeavesNothing) {
    UserValue("AudioPlayer", "ActiveView", 1);
    ASSERT_EQ(Start(), std::nullopt);
    const std::size_t loggers = CAudioLog::al_list.size();
    for (CRuntimeClass* missing :
         {RUNTIME_CLASS(CAudioManifest), RUNTIME_CLASS(CAudioPlayerView)}) {
        // The original factory is put back so that the next pass, and the final open, create real
        // objects. The lambda captures nothing, so it converts to the factory's function pointer.
        const auto create = missing->m_pfnCreateObject;
        missing->m_pfnCreateObject = [] { return static_cast<CObject*>(nullptr); };
        Command(ID_TOOLS_AUDIO_PLAYER);
        missing->m_pfnCreateObject = create;
        EXPECT_EQ(Frame().m_pAudioPlayer, nullptr) << missing->m_lpszClassName;
        EXPECT_EQ(CAudioLog::al_list.size(), loggers) << "no logger is left behind";
    }
    EXPECT_EQ(app->GetProfileIntA("AudioPlayer", "ActiveView", -1), 1);
    CDockState saved;
    EXPECT_FALSE(saved.LoadState(CAudioPlayerFrame::kDockState)) << "nothing written";
    Command(ID_TOOLS_AUDIO_PLAYER);
    EXPECT_NE(Player(), nullptr) << "the slot still works";
}

// Row -1 is the header row. After the click the index shows both segments, and the played one,
// record 2, sits at row 1.
TEST_F(AudioPlayerTest, TheIndexListsTheSegmentsAndThePlayedOneIsSelected) {
    const std::string path = Record("rx1.swq");
    ASSERT_TRUE(OpenPlayer());
    CAudioPlayer& player = *Player()->m_player;
    CAudioManifest& catalog = *Player()->m_catalog;
    CUGCtrl& index = Player()->m_indexView->GetGrid();
    EXPECT_EQ(index.GetNumberRows(), 0) << "no file open";
    EXPECT_EQ(index.QuickGetText(CAudioPlayerView::kFrequencyColumn, -1), "Frequency");

    catalog.GetReportCtrl().ClickCell(RowOf("460.1250"), 0);
    ASSERT_EQ(index.GetNumberRows(), 2);
    EXPECT_EQ(index.QuickGetText(CAudioPlayerView::kNumberColumn, 1), "2");
    EXPECT_EQ(index.QuickGetText(CAudioPlayerView::kFrequencyColumn, 1), " 460.1250");
    EXPECT_EQ(index.QuickGetText(CAudioPlayerView::kNamesColumn, 0), "Dispatch");
    EXPECT_EQ(index.QuickGetText(CAudioPlayerView::kLengthColumn, 0), "0:01");
    EXPECT_EQ(index.QuickGetText(CAudioPlayerView::kTimeColumn, 0), "2027/01/15 07:59:00");
    EXPECT_EQ(index.GetCurrentRow(), 1);

    // The same file in other letters goes straight to the segment.
    const std::size_t before = CallsOf(player).size();
    catalog.m_playPath = CString(path.c_str()).MakeUpper();
    catalog.m_playSegment = 1;
    catalog.m_playOffset = player.m_file.m_dataStart;
    player.SendMessage(WM_PLAY_CATALOG_ENTRY, 1, static_cast<LPARAM>(catalog.m_playOffset));
    const std::vector<std::string> calls = CallsOf(player);
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()),
              std::vector<std::string>{"OnGotoSegment(1, 255)"})
        << "not opened again";
    EXPECT_EQ(index.GetCurrentRow(), 0);
    // Segment 0 selects no row.
    catalog.m_playSegment = 0;
    player.SendMessage(WM_PLAY_CATALOG_ENTRY, 0, static_cast<LPARAM>(catalog.m_playOffset));
    EXPECT_EQ(index.GetCurrentRow(), 0);
}

// The stored -4 shows as "Default Output". Choosing entry 1 must call SetMonitorLine with that
// entry's data and then SetRole(1), and must store the line.
TEST_F(AudioPlayerTest, TheSpeakerAndScopeChoicesAndEitherCalendarReachTheirTargets) {
    Record("rx1.swq");
    UserValue("Settings", "AudioPlayerSpeaker", -4);
    ASSERT_TRUE(OpenPlayer());
    CAudioPlayer& player = *Player()->m_player;
    CAudioManifest& catalog = *Player()->m_catalog;
    EXPECT_EQ(Chosen(player.m_speakerBox), "Default Output");
    ASSERT_GE(player.m_speakerBox.GetCount(), 2);
    const std::size_t before = CallsOf(player).size();
    ChooseIn(player.m_speakerBox, 1, 28549);
    const auto line = static_cast<int>(player.m_speakerBox.GetItemData(1));
    const std::vector<std::string> calls = CallsOf(player);
    ASSERT_GE(calls.size(), before + 2);
    EXPECT_EQ(
        std::vector<std::string>(calls.begin() + static_cast<long>(before),
                                 calls.begin() + static_cast<long>(before) + 2),
        (std::vector<std::string>{"SetMonitorLine(" + std::to_string(line) + ")", "SetRole(1)"}));
    EXPECT_EQ(app->GetProfileIntA("Settings", "AudioPlayerSpeaker", 0), line);
    // A speaker chosen while a file plays keeps the player playing; it records nothing.
    catalog.GetReportCtrl().ClickCell(RowOf("155.0100"), 0);
    // While a file plays, a change of speaker keeps play mode and adds no record to the file,
    // which still has 2.
    ChooseIn(player.m_speakerBox, 0, 28549);
    EXPECT_EQ(player.m_mode, CAudioLog::kModePlay);
    for (int tick = 0; tick < 5; ++tick) {
        AdvanceAndPump(100);
    }
    EXPECT_EQ(player.m_file.m_recordCount, 2u);

    for (int scope = 0; scope <= 5; ++scope) {
        ChooseIn(player.m_scopeBox, scope, 28623);
        EXPECT_EQ(catalog.GetScope(), scope);
    }
    ChooseIn(player.m_scopeBox, 1, 28623);
    player.m_windowEnd = CTime(2027, 3, 7, 9, 0, 0);
    player.m_windowBegin = CTime(2027, 3, 5, 14, 20, 0);
    player.UpdateData(FALSE);
    // Clicking day 4 on the start picker chooses the date range. The start becomes that day at
    // 00:00, and the end keeps the value from its control.
    ChooseDay(*player.GetDlgItem(28624), 4);
    EXPECT_EQ(player.m_scopeBox.GetCurSel(), CAudioPlayer::kDateRange);
    EXPECT_EQ(catalog.GetWindowStart(), CTime(2027, 3, 4, 0, 0, 0).GetTime());
    EXPECT_EQ(catalog.GetWindowEnd(), CTime(2027, 3, 7, 23, 59, 59).GetTime());
}

} // namespace
} // namespace hb::app::test
