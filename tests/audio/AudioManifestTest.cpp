/*
 * Tests for CAudioManifest, the report view that catalogs the recording files under the documents
 * folder. Each test writes files with CAudioFile, opens the view inside a test frame together with
 * a CAudioView player, and checks the row texts, the profile values, the messages sent to the
 * player and the painted or printed output. The wall clock is fixed at kNow, so a take's age
 * determines exactly which time windows it falls into. Rebuilds, ticks and NotifySegment calls
 * drive how the catalog rereads files, and the player's play state decides whether notifications
 * are applied at once or queued.
 */
#include "audio/AudioManifest.h"

#include "audio/AudioManifestItem.h"
#include "audio/AudioView.h"
#include "audio/ReportTextItem.h"
#include "platform/afx/PrintJobs.h"
#include "platform/afx/res/AfxIds.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioFile.h"
#include "platform/testkit/PlatformTest.h"
#include "platform/testkit/TestWindow.h"
#include "platform/toolkit/XTPReportDefines.h"
#include "platform/win/core/Clock.h"
#include "platform/win/gdi/Painting.h"
#include "platform/win/sys/ChangeNotification.h"
#include "resources/ResourceIds.h"
#include "resources/program/ProgramResources.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Fixed wall time; each take is stamped kNow minus its age, so window bounds such as kNow - 86400
// hit takes exactly.
constexpr std::int64_t kNow = 1'800'000'000;
// Column indexes as they appear in a row's text: Play, Info, then Freq at 3, which are the targets
// for clicks and edits.
constexpr int kPlayColumn = 0;
constexpr int kInfoColumn = 1;
constexpr int kFreqColumn = 3;

// Defaults for one recorded take; audioBytes sets the length cell, where 16,000 bytes show 0:01
// and 16,001 show 0:02.
struct Take {
    std::uint32_t frequency = 155'010'000;
    std::int64_t age = 60; // seconds before now
    const char* name = "Dispatch";
    std::uint32_t audioBytes = 16'000;
};

class AudioManifestTest : public hb::testkit::PlatformTest {
protected:
    AudioManifestTest() {
        UseProgramResources(ProgramResourceTables());
        hb::win::SetWallTime(kNow);
        docs = app.GetDocFolder().str();
        fs::create_directories(docs);
        // The frame hosts both the catalog view and the player window; the player is subclassed
        // here so it exists before Open hands it to the view.
        frame.Create({.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      .rect = {0, 0, 1200, 500},
                      .text = "Audio Player"});
        playerWindow.Create({.style = WS_CHILD, .parent = frame.hwnd(), .rect = {0, 0, 10, 10}});
        player = new CAudioView;
        player->SubclassWindow(playerWindow.hwnd());
    }

    // Records the takes into a recording file with the recorder's own writer.
    std::string Record(const std::string& name, const std::vector<Take>& takes) {
        // Creating the parent directory lets names such as "Police/rx2.swq" place files in
        // subfolders of the documents folder.
        const std::string path = docs + name;
        fs::create_directories(fs::path(path).parent_path());
        CAudioFile file;
        EXPECT_TRUE(file.Open(path));
        for (const Take& take : takes) {
            dal record;
            record.set(dal::kKind, 2);
            record.set(dal::kState, 2);
            record.set(dal::kFrequency, take.frequency);
            record.set(dal::kTime, static_cast<std::uint32_t>(kNow - take.age));
            record.setText(dal::kName1, take.name);
            record.setText(dal::kRadioName, "Rx1");
            // Each take is one segment header followed by its audio, filled with 0x10 bytes.
            file.AppendSegment(record, 0);
            const std::vector<std::uint8_t> audio(take.audioBytes, 0x10);
            file.AppendAudio(audio.data(), take.audioBytes);
        }
        file.Close();
        return path;
    }

    void Open() {
        // SetPlayer runs before WM_INITIALUPDATE; the first test shows the catalog's first build
        // happens during Open.
        view = new CAudioManifest;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 500),
                                 CWnd::FromHandle(frame.hwnd()), AFX_IDW_PANE_FIRST, nullptr));
        view->SetPlayer(player);
        view->SendMessage(WM_INITIALUPDATE);
    }

    CXTPReportControl& Report() { return view->GetReportCtrl(); }
    std::vector<std::string> Rows() { return Report().RowTexts(); }
    // The record rows, without group rows.
    std::vector<std::string> Records() {
        std::vector<std::string> records;
        for (const std::string& row : Rows()) {
            // Group rows are the texts that start with '['; every other row is a record.
            if (row.front() != '[') {
                records.push_back(row);
            }
        }
        return records;
    }
    // Returns the index of the first record row whose text contains `contains`, or -1 when there
    // is none.
    int RowOf(const std::string& contains) {
        for (int index = 0; index < Report().GetRowCount(); ++index) {
            if (Rows()[static_cast<std::size_t>(index)].find(contains) != std::string::npos &&
                !Report().GetRow(index)->IsGroupRow()) {
                return index;
            }
        }
        return -1;
    }
    // Advances the clock by one catalog timer interval and pumps messages, so each Tick allows one
    // timer pass.
    void Tick() { AdvanceAndPump(CAudioManifest::kTimerMs); }

    // Adds a segment to a file that is already there, as a recorder going on would.
    static wlseg Append(const std::string& path, const char* name, std::uint32_t mark = 0) {
        CAudioFile file;
        EXPECT_TRUE(file.Open(path));
        dal record;
        record.set(dal::kKind, 2);
        record.set(dal::kState, 2);
        record.set(dal::kFrequency, 162'000'000);
        record.set(dal::kTime, static_cast<std::uint32_t>(kNow - 1));
        record.setText(dal::kName1, name);
        file.AppendSegment(record, mark);
        const wlseg header = file.LastHeader();
        file.Close();
        return header;
    }

    // Changes a segment's subject in place; the file keeps its size.
    static void Rename(const std::string& path, std::uint32_t segment, const char* name) {
        CAudioFile file;
        ASSERT_TRUE(file.Open(path));
        ASSERT_TRUE(file.GotoPlaySegment(segment));
        wlseg header = file.CurrentHeader();
        dal record = header.get(wlseg::kDal);
        record.setText(dal::kName1, name);
        header.set(wlseg::kDal, record);
        ASSERT_TRUE(file.SegmentHeaderWrite(header, CAudioFile::kWriteInPlace));
        file.Close();
    }

    static dal StoredRecord(const std::string& path, std::uint32_t segment) {
        CAudioFile file;
        EXPECT_TRUE(file.Open(path));
        EXPECT_TRUE(file.GotoPlaySegment(segment));
        const dal record = file.CurrentHeader().get(wlseg::kDal);
        file.Close();
        return record;
    }

    bool Shows(const std::string& text) { return RowOf(text) >= 0; }

    // Declared first so the app exists before the constructor uses it to find the documents folder
    // and set up profiles.
    CScanApp app{"Halbridge Pro"};
    std::string docs;
    hb::testkit::TestWindow frame;
    hb::testkit::TestWindow playerWindow;
    CAudioView* player = nullptr;
    CAudioManifest* view = nullptr;
};

TEST_F(AudioManifestTest, TheFirstRebuildListsEverySegmentWithTheDefaults) {
    Record("RX1_AUDIO.SWQ", {{.frequency = 155'010'000, .name = "North"},
                             {.frequency = 460'125'000, .name = "South", .audioBytes = 16'001}});
    Record("Police/rx2.swq", {{.frequency = 154'000'000, .age = 3 * 86400, .name = "Unit 7"}});
    Record("Catalog/rx3.swq", {{.name = "Hidden"}});
    Record("CATALOG/rx4.swq", {{.name = "Hidden too"}});
    Open();
    // Defaults after the first build; the window spans 604,800 s, which is 7 × 86,400, so the
    // three-day-old take in Police is included.
    EXPECT_EQ(view->GetScope(), 2);
    EXPECT_EQ(view->GetSort(), 2);
    EXPECT_EQ(view->GetGroup(), 1);
    EXPECT_EQ(view->GetReverse(), 255);
    EXPECT_EQ(view->GetDispositionFilter(), 7);
    EXPECT_EQ(view->GetWindowEnd(), kNow);
    EXPECT_EQ(view->GetWindowStart(), kNow - 604800);
    // Grouped by frequency, highest first.
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{
                  "[460.1250:]",
                  "2 | South | 2027/01/15 07:59:00 | 460.1250 |  |  | 0:02 | Rx1 | RX1_AUDIO.SWQ",
                  "[155.0100:]",
                  "1 | North | 2027/01/15 07:59:00 | 155.0100 |  |  | 0:01 | Rx1 | RX1_AUDIO.SWQ",
                  "[154.0000:]",
                  "1 | Unit 7 | 2027/01/12 08:00:00 | 154.0000 |  |  | 0:01 | Rx1 | Police/rx2.swq",
              }));
    // The busy message is logged once during the build and the busy period has ended by the time
    // Open returns.
    EXPECT_EQ(
        app.BusyPeriodLog(),
        (std::vector<std::string>{"1687 Building Recordings Catalog: Searching - please wait.."}));
    EXPECT_FALSE(app.IsBusyPeriod());
}

TEST_F(AudioManifestTest, ScopesChooseTheirWindowsInclusively) {
    Record("rx1.swq", {{.age = 86400, .name = "A day"},
                       {.age = 86401, .name = "Older"},
                       {.age = 40 * 86400, .name = "Forty days"},
                       {.age = kNow, .name = "Stamp zero"},
                       {.frequency = 0, .name = "No frequency"}});
    Open();
    // Sets a scope with FALSE and counts the record rows that remain.
    const auto shown = [this](BYTE scope) {
        view->SetScope(scope, FALSE);
        return Records().size();
    };
    EXPECT_EQ(shown(0), 1u) << "both ends count; no row without a frequency or a time stamp";
    EXPECT_EQ(view->GetWindowStart(), kNow - 86400);
    // Scopes 1 and 3 add Older (86,401 s old); scopes 4 and 5 also add Forty days; Stamp zero and
    // No frequency never appear.
    EXPECT_EQ(shown(1), 2u);
    EXPECT_EQ(shown(3), 2u);
    EXPECT_EQ(shown(4), 3u);
    EXPECT_EQ(shown(5), 3u) << "every row with a time stamp and a frequency";
    const int populated = view->PopulateCount();
    // ApplyFilter(FALSE) with nothing changed does not repopulate; ApplyFilter(TRUE) repopulates
    // exactly once.
    view->ApplyFilter(FALSE);
    EXPECT_EQ(view->PopulateCount(), populated) << "nothing changed";
    view->ApplyFilter(TRUE);
    EXPECT_EQ(view->PopulateCount(), populated + 1);
    // A custom window becomes scope 6 and keeps both ends: Older at kNow - 86401 and A day at kNow
    // - 86400 give two records, and the start is saved to the profile.
    view->SetTimeWindow(static_cast<std::int32_t>(kNow - 86401),
                        static_cast<std::int32_t>(kNow - 86400), FALSE);
    EXPECT_EQ(view->GetScope(), 6);
    EXPECT_EQ(Records().size(), 2u);
    EXPECT_EQ(app.GetProfileIntA("AudioManifest", "WindowStart", 0), kNow - 86401);
}

TEST_F(AudioManifestTest, FilesComeGoAndComeBackWithoutDuplicates) {
    const std::string path = Record("RX1_AUDIO.SWQ", {{.name = "First"}});
    Open();
    ASSERT_EQ(Records().size(), 1u);
    // Once the file is deleted, a rebuild drops its rows and its mapping, but the catalog keeps
    // its slot in Files().
    fs::remove(path);
    view->Rebuild();
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(view->MappedIndex(path.c_str()), -1);
    EXPECT_EQ(view->Files().size(), 1u) << "the slot stays";
    Record("RX1_AUDIO.SWQ", {{.name = "Again"}});
    // Two rebuilds after the file comes back still list its segment once, and the path maps again.
    view->Rebuild();
    view->Rebuild();
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_NE(Records()[0].find("Again"), std::string::npos);
    EXPECT_EQ(view->MappedIndex(path.c_str()), 1);
    Record("Fire/new.swq", {{.name = "New folder"}});
    view->Rebuild();
    EXPECT_EQ(Records().size(), 2u);
}

TEST_F(AudioManifestTest, AnUnchangedRebuildChangesNothingAndAnUnchangedSizeIsNotReadAgain) {
    const std::string path = Record("rx1.swq", {{.name = "One"}, {.name = "Two"}});
    Record("Police/rx2.swq", {{.name = "Three"}});
    Open();
    // A rebuild with no file changes leaves the populate count and every row text the same.
    const int populated = view->PopulateCount();
    const std::vector<std::string> rows = Rows();
    view->Rebuild();
    EXPECT_EQ(view->PopulateCount(), populated) << "nothing was repopulated";
    EXPECT_EQ(Rows(), rows);
    // After an in-place rename the file size is the same, so the next rebuild keeps the old "One"
    // text.
    Rename(path, 1, "Renamed");
    view->Rebuild();
    EXPECT_TRUE(Shows("| One |")) << "the size is unchanged, so the file is not read";
    EXPECT_FALSE(Shows("Renamed"));
}

TEST_F(AudioManifestTest, GrownFilesReadOnlyTheirNewRecordsAndShrunkOnesReadAgain) {
    const std::string path = Record("rx1.swq", {{.name = "One"}});
    Open();
    // lastRecord marks how far the file has been read; the kept pointer checks that the entry of
    // segment 1 survives the reread.
    const std::uint64_t first = view->Files()[0].lastRecord;
    Append(path, "Two");
    const CatalogSegmentEntry* kept = view->Files()[0].segments[0].get();
    // Renamed after the append, yet "One" still shows, because the rebuild reads only the record
    // past lastRecord.
    Rename(path, 1, "Changed behind");
    view->Rebuild();
    EXPECT_EQ(Records().size(), 2u);
    EXPECT_GT(view->Files()[0].lastRecord, first);
    EXPECT_EQ(view->Files()[0].segments[0].get(), kept) << "the old entry is kept";
    EXPECT_TRUE(Shows("| One |")) << "only the new record was read";
    EXPECT_TRUE(Shows("| Two |"));
    // A file rewritten shorter is read from its first record again.
    Record("rx1.swq.tmp", {{.name = "Rewritten", .audioBytes = 10}});
    fs::rename(docs + "rx1.swq.tmp", path);
    view->Rebuild();
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].find("Rewritten"), std::string::npos);
}

TEST_F(AudioManifestTest, ANotificationDuringPlaybackWaitsForThePlayerToStop) {
    const std::string path = Record("rx1.swq", {{.name = "One"}});
    Open();
    // Playing state is set directly on the player's log client; both notifications are queued
    // rather than applied, and one Tick while playing leaves the single record in place.
    player->GetLogClient()->m_playState = CAudioLog::kPlayPlaying;
    const wlseg header = Append(path, "Live", 1);
    view->NotifySegment(path.c_str(), &header, 0);
    view->NotifySegment(path.c_str(), nullptr, 0);
    EXPECT_EQ(view->QueuedNotifications(), 2u);
    Tick();
    EXPECT_EQ(Records().size(), 1u);
    // Once paused, the queue drains over the following ticks.
    player->GetLogClient()->m_playState = CAudioLog::kPlayPaused;
    Tick();
    Tick();
    EXPECT_EQ(view->QueuedNotifications(), 0u);
    EXPECT_TRUE(Records().empty()) << "the file went stale after its new segment";
    // With the player paused, this notification is applied immediately and lists Live beside One.
    view->NotifySegment(path.c_str(), &header, 0);
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 2u);
    const int live = RowOf("Live");
    ASSERT_GE(live, 0);
    EXPECT_NE(Rows()[static_cast<std::size_t>(live)].find("| Yes |"), std::string::npos);
    auto* row = static_cast<CAudioManifestItem*>(Report().GetRow(live)->GetRecord());
    // Live was appended with mark 1, and its Notes cell gets icon index 27.
    EXPECT_EQ(row->Notes()->GetIconIndex(), 27);
}

TEST_F(AudioManifestTest, TheQueueIsReplayedOnlyInPlayStatesThatDoNotPlay) {
    const std::string path = Record("rx1.swq", {{.name = "One"}});
    Open();
    // In the starting and playing states a notification stays queued through a tick; a stopped
    // player drains it on the next tick, and the kWholeFile notification is then applied
    // immediately.
    for (const BYTE held : {CAudioLog::kPlayStarting, CAudioLog::kPlayPlaying}) {
        player->GetLogClient()->m_playState = held;
        view->NotifySegment(path.c_str(), nullptr, 0);
        Tick();
        EXPECT_EQ(view->QueuedNotifications(), 1u) << "held in state " << int{held};
        player->GetLogClient()->m_playState = CAudioLog::kPlayStopped;
        Tick();
        view->NotifySegment(path.c_str(), CAudioManifest::kWholeFile, 0);
    }
    // For each state that does not play, a segment queued while playing is replayed on a single
    // tick.
    for (const BYTE state : {CAudioLog::kPlayStopped, CAudioLog::kPlayPaused,
                             CAudioLog::kPlaySegmentEnd, CAudioLog::kPlayFileEnd}) {
        player->GetLogClient()->m_playState = CAudioLog::kPlayPlaying;
        const wlseg header = Append(path, "Queued");
        view->NotifySegment(path.c_str(), &header, 0);
        ASSERT_EQ(view->QueuedNotifications(), 1u);
        player->GetLogClient()->m_playState = state;
        Tick();
        EXPECT_EQ(view->QueuedNotifications(), 0u) << "replayed in state " << int{state};
    }
    // One plus the four Queued segments, each listed once.
    EXPECT_EQ(Records().size(), 5u) << "every queued segment listed once";
}

TEST_F(AudioManifestTest, ARecordPastTheNextOneLeavesTheRestForTheNextReading) {
    const std::string path = Record("rx1.swq", {{.name = "One"}});
    Open();
    const std::uint64_t first = view->Files()[0].lastRecord;
    Append(path, "Between");
    const wlseg beyond = Append(path, "Beyond");
    // Notifying Beyond lists it without reading Between, and lastRecord does not move.
    view->NotifySegment(path.c_str(), &beyond, 0);
    EXPECT_TRUE(Shows("Beyond"));
    EXPECT_FALSE(Shows("Between"));
    EXPECT_EQ(view->Files()[0].lastRecord, first) << "the reading has not moved on";
    // The rebuild reads on from lastRecord, adds Between, skips Beyond as already listed, and
    // stops at Beyond's own offset.
    view->Rebuild();
    EXPECT_TRUE(Shows("Between"));
    EXPECT_EQ(Records().size(), 3u) << "the notified record is not listed twice";
    EXPECT_EQ(view->Files()[0].lastRecord, beyond.get(wlseg::kOwnOffset));
}

TEST_F(AudioManifestTest, ASignalledWatchRebuildsAndClosingFreesEveryRow) {
    const std::string path = Record("rx1.swq", {{.name = "One"}});
    Open();
    // The first Tick establishes the watch; appending later changes no directory entry, so ticks
    // alone do not show Grown until the change notifications are signalled.
    Tick();
    // A grown file changes no name in the folder: only the signal tells the catalog.
    Append(path, "Grown");
    Tick();
    EXPECT_FALSE(Shows("Grown"));
    hb::win::SignalChangeNotifications();
    Tick();
    Tick();
    EXPECT_TRUE(Shows("Grown"));
    EXPECT_GT(hb::toolkit::LiveRecordData(), 0u);
    // Destroying the view frees every row's record data, bringing the live count back to 0.
    view->DestroyWindow();
    view = nullptr;
    EXPECT_EQ(hb::toolkit::LiveRecordData(), 0u);
}

TEST_F(AudioManifestTest, RowsShowTheMarkAndPlayImagesOfTheirStrip) {
    const std::string path = Record("rx1.swq", {{.name = "One"}});
    Open();
    const wlseg marked = Append(path, "Marked", 1);
    // Marked is appended with mark 1 and notified, so two rows are painted; the redraw runs before
    // the paint log is read.
    view->NotifySegment(path.c_str(), &marked, 0);
    RedrawWindow(Report().GetSafeHwnd(), nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::vector<std::pair<int, std::string>> images;
    for (const auto& record : hb::win::LastPaint(Report().GetSafeHwnd())) {
        // Only images from the row strip are counted, as pairs of strip cell and picture name.
        if (record.image.resourceId == IDB_MANIFEST_ROWS) {
            images.emplace_back(record.image.cell, record.image.picture);
        }
    }
    const auto drawn = [&](int cell, const std::string& picture) {
        return std::ranges::count(images, std::pair{cell, picture});
    };
    // Cell 49 holds the play picture and appears once per row; cell 27, the recording mark,
    // appears only on the marked row.
    EXPECT_EQ(drawn(49, "play"), 2) << "one Play image per row";
    EXPECT_EQ(drawn(27, "recording-mark"), 1);
}

TEST_F(AudioManifestTest, APlayClickAsksThePlayerAndOtherColumnsDoNot) {
    const std::string path = Record("RX1_AUDIO.SWQ", {{.name = "One"}, {.name = "Two"}});
    Open();
    std::vector<std::pair<WPARAM, LPARAM>> requests;
    // Captures the play requests that the view sends to the player window.
    playerWindow.On(WM_PLAY_CATALOG_ENTRY, [&](WPARAM w, LPARAM l) -> LRESULT {
        requests.emplace_back(w, l);
        return 0;
    });
    const int two = RowOf("Two");
    // A click two columns past Play sends nothing; a click on Play for the second take sends
    // wParam 2 and lParam equal to m_playOffset.
    Report().ClickCell(two, kPlayColumn + 2);
    EXPECT_TRUE(requests.empty());
    Report().ClickCell(two, kPlayColumn);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 2u);
    EXPECT_EQ(static_cast<std::uint64_t>(requests[0].second), view->m_playOffset);
    EXPECT_EQ(view->m_playPath, path.c_str()) << "the path as on disk";
    // With no player set, a click on Play sends nothing.
    view->SetPlayer(nullptr);
    Report().ClickCell(two, kPlayColumn);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(AudioManifestTest, AnInfoEditWritesTheHeaderAndAFailedOneRestoresTheCell) {
    const std::string path = Record("rx1.swq", {{.name = "Old name"}});
    Open();
    std::vector<UINT> seen;
    playerWindow.On(WM_CATALOG_EDIT_FILE, [&](WPARAM, LPARAM) -> LRESULT {
        seen.push_back(WM_CATALOG_EDIT_FILE);
        return 0;
    });
    // The 60-character name is stored cut to 50 characters; the second name stays empty, the
    // frequency is unchanged, and the player is told once.
    const std::string longName(60, 'n');
    Report().EditCell(RowOf("Old name"), kInfoColumn, longName.c_str());
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(view->m_editPath, path.c_str());
    CAudioFile file;
    ASSERT_TRUE(file.Open(path));
    ASSERT_TRUE(file.GotoPlaySegment(1));
    const dal written = file.CurrentHeader().get(wlseg::kDal);
    file.Close();
    EXPECT_EQ(written.text(dal::kName1), std::string(50, 'n'));
    EXPECT_EQ(written.text(dal::kName2), "");
    EXPECT_EQ(written.get(dal::kFrequency), 155'010'000u);

    // The file is removed before a Freq edit: the edit beeps once, the cell goes back to 155.0100,
    // and no new file is made.
    fs::remove(path);
    ExpectBeeps(1);
    Report().EditCell(RowOf(std::string(50, 'n')), kFreqColumn, "300.5");
    EXPECT_NE(Rows()[static_cast<std::size_t>(RowOf(std::string(50, 'n')))].find("155.0100"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(path)) << "a failed edit makes no file";
}

TEST_F(AudioManifestTest, AFreqEditWritesOnlyTheFrequencyAfterThePlayerWasTold) {
    const std::string path = Record("rx1.swq", {{.name = "Old name"}});
    const std::string longSecond(50, 's');
    {
        CAudioFile file;
        ASSERT_TRUE(file.Open(path));
        ASSERT_TRUE(file.GotoPlaySegment(1));
        wlseg header = file.CurrentHeader();
        dal record = header.get(wlseg::kDal);
        // A name may fill its whole field.
        hb::records::WriteFixedText(record.view(dal::kName2), 0, hb::records::kDalNameWidth,
                                    longSecond, '\0');
        record.setText(dal::kName3, "Third");
        header.set(wlseg::kDal, record);
        ASSERT_TRUE(file.SegmentHeaderWrite(header, CAudioFile::kWriteInPlace));
    }
    Open();
    std::vector<std::uint32_t> frequencyWhenTold;
    // Reads the stored frequency at the moment the player is told, which shows that the message
    // comes before the write.
    playerWindow.On(WM_CATALOG_EDIT_FILE, [&](WPARAM, LPARAM) -> LRESULT {
        frequencyWhenTold.push_back(StoredRecord(path, 1).get(dal::kFrequency));
        return 0;
    });
    Report().EditCell(RowOf("Old name"), kFreqColumn, "300.5");
    EXPECT_EQ(frequencyWhenTold, std::vector<std::uint32_t>{155'010'000u}) << "told before";
    const dal written = StoredRecord(path, 1);
    // "300.5" MHz is stored as 300,500,000 Hz.
    EXPECT_EQ(written.get(dal::kFrequency), 300'500'000u);
    // The names stay whole, even where the joined list is longer than one name's field.
    EXPECT_EQ(written.text(dal::kName1), "Old name");
    EXPECT_EQ(written.text(dal::kName2), longSecond);
    EXPECT_EQ(written.text(dal::kName3), "Third");
    EXPECT_TRUE(Shows("300.5000"));
    EXPECT_TRUE(Shows("Old name, " + longSecond + ", Third"));

    // A second edit of the same row still keeps them.
    Report().EditCell(RowOf("Old name"), kFreqColumn, "301");
    EXPECT_EQ(StoredRecord(path, 1).text(dal::kName3), "Third");
    // "301" is stored as 301,000,000 Hz.
    EXPECT_EQ(StoredRecord(path, 1).get(dal::kFrequency), 301'000'000u);
}

TEST_F(AudioManifestTest, AFailedSeekOrWriteRestoresTheCellAndBeeps) {
    const std::string path = Record("rx1.swq", {{.name = "Kept"}});
    Open();
    std::uint64_t firstRecord = 0;
    {
        CAudioFile file;
        ASSERT_TRUE(file.Open(path));
        // Offset of the first segment record; it is used later to cut the file back so it holds no
        // segment.
        firstRecord = file.m_dataStart;
    }
    // No write may reach the file: the header cannot go back.
    rlimit limit{};
    // File-size limit of 1 byte with SIGXFSZ ignored: a write that would grow the file fails with
    // an error instead of killing the process; both the limit and the handler are restored right
    // after the edit.
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = 1;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    ExpectBeeps(1);
    Report().EditCell(RowOf("Kept"), kInfoColumn, "Not written");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(Shows("Kept"));
    EXPECT_FALSE(Shows("Not written"));
    // The failed write leaves both the cell and the stored header showing "Kept", and there was
    // exactly one beep.
    EXPECT_EQ(StoredRecord(path, 1).text(dal::kName1), "Kept");
    EXPECT_EQ(Beeps().size(), 1u);

    // The file was rewritten holding no segment: the edit finds none to go to.
    fs::resize_file(path, firstRecord);
    ExpectBeeps(2);
    Report().EditCell(RowOf("Kept"), kFreqColumn, "300.5");
    EXPECT_TRUE(Shows("155.0100"));
    EXPECT_EQ(fs::file_size(path), firstRecord);
}

TEST_F(AudioManifestTest, AFileMadeInASubfolderAppearsThroughTheChangeWatch) {
    Open();
    // The first Tick sets up the watch; the file is then created in a new subfolder and appears
    // within three ticks.
    Tick();
    EXPECT_TRUE(Records().empty());
    Record("Sheriff/rx9.swq", {{.name = "Watched"}});
    Tick();
    Tick();
    Tick();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_NE(Records()[0].find("Watched"), std::string::npos);
}

TEST_F(AudioManifestTest, ColumnWidthsRoundTripAndTheViewAnswersItsMessages) {
    Open();
    // A message the view does not act on returns 0.
    EXPECT_EQ(view->SendMessage(CAudioManifest::kHandledNothing), 0);
    Report().GetColumns()->GetAt(1)->SetWidth(300);
    // Column widths are saved to the profile when the view is destroyed; column 0, never resized,
    // saves its default of 45, and reopening restores 300 for column 1.
    view->DestroyWindow();
    view = nullptr;
    EXPECT_EQ(app.GetProfileIntA("AudioManifest", "ColumnWidth1", 0), 300);
    EXPECT_EQ(app.GetProfileIntA("AudioManifest", "ColumnWidth0", 0), 45);
    Open();
    EXPECT_EQ(Report().GetColumns()->GetAt(1)->GetWidth(), 300);
}

TEST_F(AudioManifestTest, PrintingRunsEveryRowOverAsManyPagesAsItTakes) {
    std::vector<Take> takes;
    // Frequencies step by 12,500 Hz from 150 MHz, so take 59 is 150,737,500 Hz, shown as
    // "150.7375"; with the highest group first, that is the first frequency printed and 150.0000
    // the last.
    for (int index = 0; index < 60; ++index) {
        takes.push_back({.frequency = 150'000'000u + static_cast<std::uint32_t>(index) * 12'500u,
                         .name = "Printed"});
    }
    Record("rx1.swq", takes);
    Open();
    const int rows = Report().GetRowCount();
    ASSERT_EQ(rows, 120) << "60 records under 60 group rows";
    // The preparation hook returns true so both jobs run without a dialog; the print job is logged
    // first and the preview second.
    hb::afx::SetPrintPreparation([](CPrintInfo&) { return true; });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_EQ(hb::afx::PrintLog().size(), 2u);
    const hb::afx::PrintJob& job = hb::afx::PrintLog()[0];
    EXPECT_FALSE(job.preview);
    ASSERT_GE(job.pages.size(), 2u);
    const auto texts = [](const hb::afx::PrintedPage& page) {
        std::vector<std::string> found;
        for (const auto& record : page.list) {
            if (!record.text.empty()) {
                found.push_back(record.text);
            }
        }
        return found;
    };
    // Every page starts with the header; the records' frequencies appear once each, in order.
    std::vector<std::string> frequencies;
    for (const hb::afx::PrintedPage& page : job.pages) {
        const std::vector<std::string> found = texts(page);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), "Play") << "page " << page.number;
        for (const std::string& text : found) {
            // Keeps 8-character texts with '.' at index 3 that start with '1', such as "150.7375";
            // the 11-character group labels like "[150.7375:]" do not match.
            if (text.size() == 8 && text[3] == '.' && text.front() == '1') {
                frequencies.push_back(text);
            }
        }
    }
    EXPECT_EQ(frequencies.size(), 60u) << "each record's frequency cell printed once";
    EXPECT_EQ(frequencies.front(), "150.7375");
    EXPECT_EQ(frequencies.back(), "150.0000");
    EXPECT_TRUE(hb::afx::PrintLog()[1].preview);
}

} // namespace
