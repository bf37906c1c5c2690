/*
 * Tests how the radio window drains the history records that the simulated engine hands out. A hit
 * becomes a history row, counts on its channel's or range's statistics, and adds an activity line
 * when its roster entry logs. The tests cover quiet and empty records, the limits on rows and
 * recent entries, DTMF digits carried with the next hit, lock-out maps and flags, the scan list
 * grid and group file, and logging by hand. Each test opens the window through the fixture, queues
 * records, and reads the rows, cells and lines back.
 */
#include "platform/records/DtmfRecord.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/Blob.h"
#include "platform/tessary/model/File.h"
#include "programming/ScanListView.h"
#include "tests/app/radiowindow/EngineNotificationsTest.h"

namespace hb::app::test {
namespace {

using HistoryDrainTest = EngineNotificationsTest;

TEST_F(HistoryDrainTest, TheReceiversOwnHitsBecomeRowsRangeLogsAndActivityLines) {
    // The scan view scans at once; the seed makes about one channel in eight busy.
    Open("Dtmf=\n", 0);
    AdvanceAndPump(30'000);

    // In its first 30 s the receiver only gets into the airband range.
    const Range& air = RangeAt(118'000'000);
    // Each row is one hit on the range and one entry in its recent list, so the three totals must
    // match. At least two rows let the order check below compare two different entries.
    const int rows = Rows();
    ASSERT_GE(rows, 2);
    EXPECT_EQ(air.statistics().hitCount, static_cast<std::uint32_t>(rows));
    const auto& recent = air.statistics().recent();
    ASSERT_EQ(recent.size(), static_cast<std::size_t>(rows));
    // Newest on top.
    CString newest;
    // The top cell shows the newest entry's frequency in MHz to six places; for example, 118025000
    // Hz becomes 118.025000.
    newest.Format("%.6f", recent.back()->frequency / 1e6);
    EXPECT_EQ(Cell(0, 0), newest.str());
    EXPECT_LT(recent.front()->time, recent.back()->time);
    EXPECT_EQ(recent.back()->lastHit, air.statistics().lastHit);
    // Each row also adds one activity line, and that line carries the range's name.
    EXPECT_EQ(Lines(), std::vector<std::string>(static_cast<std::size_t>(rows), air.name()));
}

TEST_F(HistoryDrainTest, OnlyEntriesThatLogReachTheActivityLogAndQuietRecordsLeaveNothing) {
    Open();
    Chan& channel = At(kDispatch);
    Queue(Hit(&channel, kDispatch));
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dispatch 1"});

    // With logging off on the roster entry, the hit still adds a row and a recent entry, but it
    // adds no activity line.
    Entry().log = 0;
    Queue(Hit(&channel, kDispatch));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(channel.statistics().recent().size(), 2u);
    EXPECT_EQ(Lines().size(), 1u);

    Entry().log = RosterEntry::kOn;
    // Records with either quiet flag add no row, no hit and no line, so every count stays where it
    // was.
    Queue(Hit(&channel, kDispatch, HistoryRecord::kFlagQuiet40));
    Queue(Hit(&channel, kDispatch, HistoryRecord::kFlagQuiet20));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(channel.statistics().hitCount, 2u);
    EXPECT_EQ(Lines().size(), 1u);
    // Taken from the engine all the same.
    HistoryRecord left;
    EXPECT_NE(rig->GetHistory(left.data()), 0);
}

TEST_F(HistoryDrainTest, AHitWithoutChannelOrNamesIsManuallyTunedAndKeepsNoEntry) {
    Open();
    // With no target and no name, the row's fourth column and the activity line both read Manually
    // Tuned.
    Queue(Hit(nullptr, 162'550'000));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 3), "Manually Tuned");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Manually Tuned"});

    // A record with neither time nor air time is no hit.
    HistoryRecord empty = Hit(nullptr, 162'550'000);
    empty.set(HistoryRecord::kTime, 0);
    empty.set(HistoryRecord::kAirTime, 0);
    Queue(empty);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(HistoryDrainTest, TheHistoryKeeps51RowsAndAChannelItsLatest20Entries) {
    Open();
    Chan& channel = At(kCarToCar);
    // The 52 hits have air times of 0 s to 51 s. The grid keeps 51 rows with the newest on top, so
    // the first row shows 51.0, the last shows 1.0, and the 0 s hit has dropped out.
    for (int n = 0; n < 52; ++n) {
        HistoryRecord rec = Hit(&channel, kCarToCar);
        rec.set(HistoryRecord::kAirTime, static_cast<std::uint32_t>(n * 1000));
        Queue(rec);
    }
    EXPECT_EQ(Rows(), 51);
    EXPECT_EQ(Cell(0, 6), "51.0");
    EXPECT_EQ(Cell(50, 6), "1.0");
    const auto& recent = channel.statistics().recent();
    ASSERT_EQ(recent.size(), 20u);
    // The channel keeps entries with air times of 32 s through 51 s, which is 20 entries, while
    // its hit count still counts all 52.
    EXPECT_EQ(recent.front()->airTime, 32'000u);
    EXPECT_EQ(recent.back()->airTime, 51'000u);
    EXPECT_EQ(channel.statistics().hitCount, 52u);
    // Each entry stores the running hit count at the time of its hit.
    EXPECT_EQ(recent.back()->hitCount, 52u);
    // A first hit number of 0 is made 1.
    EXPECT_EQ(recent.back()->hitNumber1, 1u);
}

TEST_F(HistoryDrainTest, DtmfDigitsHeardBeforeAHitGoWithItThenAreCleared) {
    Open();
    Chan& channel = At(kDispatch);
    DtmfRecord digits;
    digits.setText(DtmfRecord::kText, "123#");
    // Both DTMF records arrive before any hit, and their texts are joined in the order they came.
    EngineSim::QueueDtmf(engine, digits);
    digits.setText(DtmfRecord::kText, "ABCD0123456789*#");
    EngineSim::QueueDtmf(engine, digits);
    PumpUntilIdle();
    Queue(Hit(&channel, kDispatch));
    Queue(Hit(&channel, kDispatch));

    const auto& recent = channel.statistics().recent();
    ASSERT_EQ(recent.size(), 2u);
    ASSERT_NE(recent[0]->dtmf, nullptr);
    // Only the first hit takes the joined digits, stamped with its own time and marked by the DTMF
    // flag. The second hit gets none, and the panel's pending text is emptied.
    EXPECT_EQ(recent[0]->dtmf->text, "123#ABCD0123456789*#");
    EXPECT_EQ(recent[0]->dtmf->time, recent[0]->time);
    EXPECT_TRUE(recent[0]->flags & HistoryRecord::kFlagDtmf);
    EXPECT_EQ(recent[1]->dtmf, nullptr);
    EXPECT_FALSE(recent[1]->flags & HistoryRecord::kFlagDtmf);
    EXPECT_TRUE(panel->m_dtmfText.IsEmpty());
}

TEST_F(HistoryDrainTest, ARangeHitMarksItsStepInsideTheMapOnly) {
    Open();
    // 156-157 MHz in 25 kHz steps: 40 steps, a multiple of 8, so the end needs a byte of its own.
    Range& range = RangeAt(156'000'000);
    // Step 40, at the 157 MHz end, shows as 0x01 in byte 13, and step 1 shows as 0x02 in byte 8.
    // The third hit carries no lock-out flag and marks nothing.
    Queue(Hit(&range, 157'000'000, HistoryRecord::kFlagLockOut));
    Queue(Hit(&range, 156'025'000, HistoryRecord::kFlagLockOut));
    Queue(Hit(&range, 156'050'000));
    const Blob* map = scan_fetch_blob(range.records(), 53'420'000, 255, 0);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->data.size(), 14u);
    EXPECT_EQ(map->data[13], 0x01);
    EXPECT_EQ(map->data[8], 0x02);

    // A map made for a narrower range is never written past its end.
    Range& other = RangeAt(118'000'000);
    Blob* small = scan_fetch_blob(other.records(), 53'420'000, 255, 9);
    // The hit at 136.975 MHz lies past the small map's bytes and the one at 117 MHz lies below the
    // range. Neither grows the 9-byte map, but 118.025 MHz still sets 0x02 in byte 8.
    Queue(Hit(&other, 136'975'000, HistoryRecord::kFlagLockOut));
    Queue(Hit(&other, 117'000'000, HistoryRecord::kFlagLockOut));
    ASSERT_EQ(small->data.size(), 9u);
    Queue(Hit(&other, 118'025'000, HistoryRecord::kFlagLockOut));
    EXPECT_EQ(small->data[8], 0x02);
    // All six hits make rows, whether they carry a lock-out flag or not.
    EXPECT_EQ(Rows(), 6);
}

TEST_F(HistoryDrainTest, ChannelLockOutFlagsSetItsStateAndShareTheChangeOnce) {
    Open();
    Chan& channel = At(kDispatch);
    Queue(Hit(&channel, kDispatch, HistoryRecord::kFlagLockOut));
    // The lock-out flag alone gives 0xFF; with the temporary flag added it gives 1, and the
    // refresh flag brings it back to 0.
    EXPECT_EQ(channel.lockOut(), 0xFF);
    Queue(Hit(&channel, kDispatch, HistoryRecord::kFlagLockOut | HistoryRecord::kFlagTempLockOut));
    EXPECT_EQ(channel.lockOut(), 1);
    Queue(Hit(&channel, kDispatch, HistoryRecord::kFlagLockOutRefresh));
    EXPECT_EQ(channel.lockOut(), 0);

    // The shared change marks the panel busy: one engine check 2 s later, not one a tick.
    ASSERT_EQ(panel->m_busy, CRadioView::kOn);
    // After the mark is cleared and 2.4 s pass, one engine check is pending and the panel is no
    // longer busy. Another second with the mark cleared leaves both the mark and the check time
    // untouched.
    frame->m_check_mark = 0;
    AdvanceAndPump(2'400);
    EXPECT_EQ(frame->m_check_mark, CRadioFrame::kCheckPending);
    EXPECT_EQ(panel->m_busy, 0);
    const std::uint32_t stamp = frame->m_check_time;
    frame->m_check_mark = 0;
    AdvanceAndPump(1'000);
    EXPECT_EQ(frame->m_check_mark, 0);
    EXPECT_EQ(frame->m_check_time, stamp);
}

TEST_F(HistoryDrainTest, HitsShowInTheScanListAsTheyComeAndReachTheGroupFile) {
    // The standard view shows the list's group; each hit is 25 s long.
    Open();
    Chan& carToCar = At(kCarToCar);
    for (int n = 0; n < 3; ++n) {
        HistoryRecord rec = Hit(&carToCar, kCarToCar);
        rec.set(HistoryRecord::kAirTime, 25'000);
        Queue(rec);
    }

    auto* grid = dynamic_cast<CGroupGrid*>(frame->m_scanListView->GetGrid());
    ASSERT_NE(grid, nullptr);
    grid->SetSheetNumber(CGroupGrid::kChannelsSheet);
    long row = -1;
    // The car-to-car row is found by its frequency rather than taken from a fixed index.
    for (long n = 0; n < grid->GetNumberRows(); ++n) {
        if (grid->ChannelAt(n) && grid->ChannelAt(n)->frequency() == kCarToCar) {
            row = n;
        }
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kHitsColumn, row), "3");
    // Three hits of 25 s each make 75 s, shown as 0:01:15. The other row, which had no hits, shows
    // 0.
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kAirTimeColumn, row), "0:01:15");
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kHitsColumn, row == 0 ? 1 : 0), "0");

    // Closing the window keeps the counts in the group file the scan list names.
    const std::string groupFile = Entry().fileName();
    frame->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    File file(groupFile);
    auto* group = dynamic_cast<Group*>(file.root());
    ASSERT_NE(group, nullptr);
    std::uint32_t saved = 0;
    group->forEachScannable([&](Chan& chan) {
        if (chan.frequency() == kCarToCar) {
            saved = chan.statistics().hitCount;
        }
    });
    file.abandon();
    EXPECT_EQ(saved, 3u);
}

TEST_F(HistoryDrainTest, LoggingByHandNeedsTheEngine) {
    Open();
    Chan& channel = At(kCarToCar);
    StandOn(&channel, 5);
    const std::size_t beeps = Beeps().size();
    // The next status call fails, so the first log command only beeps and adds no row.
    EngineSim::FailNext("scan_engine_status", 0x8001);
    frame->SendMessage(WM_COMMAND, CRadioView::kCommandLogNow);
    EXPECT_EQ(Beeps().size(), beeps + 1);
    EXPECT_EQ(Rows(), 0);

    frame->SendMessage(WM_COMMAND, CRadioView::kCommandLogNow);
    ASSERT_EQ(Rows(), 1);
    ASSERT_EQ(channel.statistics().recent().size(), 1u);
    // The second try logs the channel the radio stands on, under its name, and flags the entry as
    // taken by hand.
    EXPECT_TRUE(channel.statistics().recent()[0]->flags & HistoryRecord::kFlagByHand);
    EXPECT_EQ(Cell(0, 3), "Car to car");

    // Without an engine there is nothing to log.
    rig->DestroyEngine();
    frame->SendMessage(WM_COMMAND, CRadioView::kCommandLogNow);
    // With the engine destroyed, the command beeps once more and adds neither a row nor a hit.
    EXPECT_EQ(Beeps().size(), beeps + 2);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(channel.statistics().hitCount, 1u);
}

} // namespace
} // namespace hb::app::test
