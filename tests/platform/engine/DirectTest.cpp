/*
 * Exercises the engine's direct calls one at a time: the call trace, numbered message boxes, the
 * clocks, alarms, product info and the numbered API call. Each test checks the status codes the
 * scan_ functions return, then what landed in the trace file, the box handler or box log, and
 * EngineSim. The trace runs only between a start with code 255 and a path and a stop with code 0.
 * scan_message gets its answer from the handler or from the queued expectations in place when it
 * is called.
 */
#include "EngineTest.h"
#include "platform/records/TimerStatistics.h"
#include "platform/testkit/TempFolder.h"
#include "platform/win/core/MessageBox.h"

namespace hb::engine {
namespace {

class DirectTest : public EngineTest {};

// The file starts with stale content, so the test can see that the start truncates it. The
// expected file holds three lines, one for each call from the start through the first timer read.
TEST_F(DirectTest, TheTraceWritesEachCallToItsFileFromStartToStop) {
    hb::testkit::TempFolder folder;
    const std::string path = folder.File("Engine.dmp");
    hb::testkit::WriteFileBytes(path, "an older trace\n");
    // Code 1 asks whether a trace is running: 0 before the start, nonzero while running.
    EXPECT_EQ(scan_trace_control(1, nullptr), 0);

    EXPECT_EQ(scan_trace_control(255, path.c_str()), 0);
    EXPECT_NE(scan_trace_control(1, nullptr), 0);
    scan_timer_read();
    // Code 0 stops the trace. The query after it answers 0 again, and the second timer read leaves
    // no line in the file.
    EXPECT_EQ(scan_trace_control(0, nullptr), 0);
    EXPECT_EQ(scan_trace_control(1, nullptr), 0);
    scan_timer_read();

    // The older trace is gone; the stop and the calls after it are not written.
    EXPECT_EQ(hb::testkit::ReadFileBytes(path), "scan_trace_control 0 0\n"
                                                "scan_trace_control 0 1\n"
                                                "scan_timer_read 0 0\n");
}

// After each failed start, the query with code 1 still answers 0, so no trace was left running.
TEST_F(DirectTest, TheTraceDoesNotStartWithoutAWritableFile) {
    hb::testkit::TempFolder folder;
    EXPECT_EQ(scan_trace_control(255, nullptr), kStatusInvalidArgument);
    EXPECT_EQ(scan_trace_control(255, ""), kStatusInvalidArgument);
    // The folder named missing is never made, so the file cannot be created.
    EXPECT_EQ(scan_trace_control(255, folder.File("missing/Engine.dmp").c_str()), kStatusNoFile);
    EXPECT_EQ(scan_trace_control(1, nullptr), 0);
    EXPECT_EQ(scan_trace_control(7, nullptr), hb::records::kStatusNotSupported);
}

TEST_F(DirectTest, EveryNumberedMessageIsABoxWithTheButtonsOfItsQuestion) {
    struct Case {
        std::uint32_t number;
        const char* says;
        std::vector<int> buttons;
        // The answer expected with no handler set and strict mode off, that is, the box's default
        // button.
        int headless;
    };
    const Case cases[] = {
        {1, "cannot be cloned", {IDOK}, IDOK},
        {9, "not valid", {IDOK}, IDOK},
        {10, "cannot be read or written", {IDOK}, IDOK},
        {12, "read into this group", {IDOK, IDCANCEL}, IDOK},
        {33, "written into the radio", {IDOK, IDCANCEL}, IDOK},
        {34, "cannot be converted", {IDOK, IDCANCEL}, IDOK},
        // Nobody to answer never retries for ever.
        {79, "still busy", {IDRETRY, IDCANCEL}, IDCANCEL},
    };
    // For each case exactly one box is shown over the fixture's window with the engine's caption.
    // The handler's IDCANCEL comes back from scan_message and into EngineSim's message log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::vector<hb::win::BoxRequest> shown;
        hb::win::SetMessageBoxHandler([&](const hb::win::BoxRequest& box) {
            shown.push_back(box);
            return IDCANCEL;
        });
        EXPECT_EQ(scan_message(m_window.hwnd(), c.number), IDCANCEL);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].owner, m_window.hwnd());
        EXPECT_EQ(shown[0].caption, "Radio Engine");
        EXPECT_NE(shown[0].text.find(c.says), std::string::npos) << shown[0].text;
        EXPECT_EQ(hb::win::BoxButtons(shown[0].type), c.buttons);
        EXPECT_EQ(EngineSim::Messages().back().number, c.number);
        EXPECT_EQ(EngineSim::Messages().back().answer, IDCANCEL);

        // Headless, with nobody to ask, the default button answers.
        hb::win::SetMessageBoxHandler({});
        // With the handler cleared and strict mode off, the box falls back to its default. Strict
        // mode goes back on so the next case starts as this one did.
        hb::win::SetStrictMode(false);
        EXPECT_EQ(scan_message(m_window.hwnd(), c.number), c.headless);
        hb::win::SetStrictMode(true);
    }
}

// Queued expectations are met in call order: message 10 is answered IDOK and message 33 IDCANCEL.
// The null owner is passed through unchanged.
TEST_F(DirectTest, AMessageIsABoxOverTheWindowAnsweredAsEveryBoxIs) {
    hb::win::ExpectBox(
        {"This radio cannot be read or written by this program.", IDOK, "Radio Engine"});
    hb::win::ExpectBox({"written into the radio", IDCANCEL, "Radio Engine"});
    EXPECT_EQ(scan_message(HWND{}, 10), IDOK);
    EXPECT_EQ(scan_message(m_window.hwnd(), 33), IDCANCEL);

    ASSERT_EQ(hb::win::BoxLog().size(), 2u);
    EXPECT_EQ(hb::win::BoxLog()[0].owner, HWND{});
    EXPECT_EQ(hb::win::BoxLog()[0].type, MB_OK | MB_ICONEXCLAMATION);
    ASSERT_EQ(EngineSim::Messages().size(), 2u);
    EXPECT_EQ(EngineSim::Messages()[0].number, 10u);
    EXPECT_EQ(EngineSim::Messages()[0].answer, IDOK);

    // Whoever answers boxes answers it, over the window it was given.
    std::vector<HWND> owners;
    hb::win::SetMessageBoxHandler([&](const hb::win::BoxRequest& box) {
        owners.push_back(box.owner);
        return IDOK;
    });
    EXPECT_EQ(scan_message(m_window.hwnd(), 10), IDOK);
    EXPECT_EQ(owners, std::vector<HWND>{m_window.hwnd()});
}

TEST_F(DirectTest, TimeAlarmsAndProductInfo) {
    EXPECT_EQ(scan_timer_read(), GetTickCount());
    std::uint32_t seconds = 0;
    EXPECT_EQ(scan_get_time(&seconds), 0);
    EXPECT_EQ(seconds, hb::win::WallTime());
    EXPECT_EQ(scan_get_time(nullptr), kStatusInvalidArgument);

    // The delay runs the engine's work as the clock passes.
    const std::uint16_t engine = Create(m_window.hwnd());
    const std::uint32_t before = scan_timer_read();
    // scan_delay advances the test clock by exactly its argument, 250 ms here, and the new engine
    // is scanning by the end of it.
    EXPECT_EQ(scan_delay(250), 0);
    EXPECT_EQ(scan_timer_read() - before, 250u);
    EXPECT_EQ(State(engine), kEngineScanning);

    // One alarm is recorded, with index 3, an empty text and the last argument as its detail.
    EXPECT_EQ(scan_alarm(3, "Fire", "Channel 1", nullptr, "Dispatch"), 0);
    ASSERT_EQ(EngineSim::Alarms().size(), 1u);
    EXPECT_EQ(EngineSim::Alarms()[0].index, 3u);
    EXPECT_EQ(EngineSim::Alarms()[0].text, "");
    EXPECT_EQ(EngineSim::Alarms()[0].detail, "Dispatch");

    // Traced through the record: the second argument 0x5678 lands in id2, the sixth (17) in
    // version[3] and the eighth (255) in extra[1].
    EXPECT_EQ(scan_set_product_info(0x1234, 0x5678, 9, 1, 4, 17, 0, 255, 0), 0);
    ASSERT_TRUE(EngineSim::Product());
    EXPECT_EQ(EngineSim::Product()->id2, 0x5678);
    EXPECT_EQ(EngineSim::Product()->version[3], 17);
    EXPECT_EQ(EngineSim::Product()->extra[1], 255u);
}

TEST_F(DirectTest, TheTimerStatisticsAreTheOnlyNumberedCall) {
    using hb::records::TimerStatistics;
    TimerStatistics block;
    EXPECT_EQ(scan_api_call(hb::records::kApiCallTimerStatistics, 0, 0, block.data(), 0), 0);
    EXPECT_EQ(block.get(TimerStatistics::kPeriod), kStepMs);
    EXPECT_EQ(block.get(TimerStatistics::kLateCount), 0);

    TimerStatistics scripted;
    scripted.set(TimerStatistics::kEarlyTotal, -40);
    // Once statistics are scripted, the call returns them unchanged in place of the engine's own.
    EngineSim::SetTimerStatistics(scripted);
    EXPECT_EQ(scan_api_call(hb::records::kApiCallTimerStatistics, 0, 0, block.data(), 0), 0);
    EXPECT_EQ(block, scripted);

    EXPECT_EQ(scan_api_call(hb::records::kApiCallTimerStatistics, 0, 0, nullptr, 0),
              kStatusInvalidArgument);
    // Number 31 is refused, and the block keeps what the previous call wrote.
    EXPECT_EQ(scan_api_call(31, 0, 0, block.data(), 0), hb::records::kStatusNotSupported);
    EXPECT_EQ(block, scripted);
}

} // namespace
} // namespace hb::engine
