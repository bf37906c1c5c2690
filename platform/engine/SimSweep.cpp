/*
 * Runs the simulated receiver's sweep. Start checks the record's range, resets the counters and,
 * for a sweep driven by band activity, schedules a timer. Each timer tick or RunSteps call
 * measures steps through MeasureStep, which queues readings and, at the end of the range, hands
 * the sweep's levels to EndSweep. EndSweep posts them as a byte sweep or keeps them as a block for
 * TakeBlock, according to the report mode and the fast-mode flag. Step times come only from the
 * start clock and the rate, so late timers do not shift them.
 */
#include "platform/engine/SimSweep.h"

#include "platform/engine/EngineCodes.h"
#include "platform/engine/RadioSettings.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/SpanBlockHeader.h"
#include "platform/win/core/Clock.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace hb::engine {

namespace {

using hb::records::Parm;
using hb::records::SpanBlockHeader;
using hb::records::SpanPoint;

// The shortest timer period. Above 100 steps a second, each tick measures several steps as OnTimer
// catches up to the clock.
constexpr std::int64_t kTickMs = 10;
// StepTime and the block duration scale by this and divide by the rate: at 1000 steps a second,
// one step lasts 10,000 ticks.
constexpr std::uint64_t kTicksPerSecond = 10'000'000; // long time: 100-ns ticks
// Both SweepRate and SetRate are clamped to 1..kMaxRate, so no division by m_rate sees zero.
constexpr unsigned kMaxRate = 100'000;
// Readings nobody takes are dropped past this many, oldest first.
constexpr std::size_t kReadingLimit = 65'536;
// A clock that jumps far ahead is not caught up step by step beyond this many sweeps.
constexpr std::uint64_t kCatchUpSweeps = 4;
// A posted byte sweep names its buffer; the last ones stay alive, past the device's life too,
// so that a message still queued never reads freed memory.
constexpr std::size_t kKeptByteSweeps = 32;

// A function-local static shared by every SimSweep, so posted buffers outlive the sweep that made
// them; EndSweep trims it to kKeptByteSweeps.
std::deque<std::vector<std::uint8_t>>& KeptByteSweeps() {
    static std::deque<std::vector<std::uint8_t>> kept;
    return kept;
}

// Only 1 to 9 decimal digits are taken. An absent, signed, non-numeric or longer value gives the
// fallback. Nine digits stay below 10^9, so std::stoul cannot throw.
unsigned ReadNumber(const std::string& section, const char* key, unsigned fallback) {
    const std::string text = ReadSetting(SettingsFile(), section.c_str(), key);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 9) {
        return fallback;
    }
    return static_cast<unsigned>(std::stoul(text));
}

// An unset key gives 2, blocks, and so does any number above 2: a key of 7 reports blocks.
SweepReport ReadReport(const std::string& section) {
    const unsigned report = ReadNumber(section, "SweepReport", 2);
    return report <= 2 ? static_cast<SweepReport>(report) : SweepReport::Blocks;
}

// A low, uneven floor: the same for a frequency and step number on every run.
std::uint8_t Noise(std::uint32_t frequency, std::uint64_t stepNumber) {
    // The frequency goes above the step number's low 20 bits before scrambling, so a pair always
    // gives the same byte. x % 4 is 0..3, so the floor runs from kNoiseFloor - 3 to kNoiseFloor.
    std::uint64_t x = (std::uint64_t{frequency} << 20) ^ stepNumber;
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return static_cast<std::uint8_t>(SimSweep::kNoiseFloor - 3 + x % 4);
}

} // namespace

// A missing or unusable SweepRate gives kDefaultRate, and the result is clamped.
SimSweep::SimSweep(const std::string& section, const BandActivity& activity, Post post)
    : m_activity(&activity), m_post(std::move(post)) {
    m_rate = std::clamp(ReadNumber(section, "SweepRate", kDefaultRate), 1u, kMaxRate);
    m_report = ReadReport(section);
}

// The paced sweep keeps kDefaultRate until SetRate. With no activity, Schedule never starts a
// timer.
SimSweep::SimSweep(const std::string& section, LevelFunction level, Post post)
    : m_activity(nullptr), m_post(std::move(post)), m_report(ReadReport(section)),
      m_level(std::move(level)) {}

void SimSweep::SetRate(unsigned rate) {
    m_rate = std::clamp(rate, 1u, kMaxRate);
}

SimSweep::~SimSweep() {
    hb::win::Cancel(m_task);
}

// Stops the running sweep first, so a new Start drops the old readings and block. The 64-bit count
// rounds up without overflow: start 100, step 10 and end 130 or 125 both give 3 steps. The first
// step is the record's frequency when it lies in range, else start. A first sweep started
// mid-range still counts as a whole sweep, and its earlier slots report 0.
std::uint16_t SimSweep::Start(const Parm& record) {
    Stop();
    const std::uint32_t start = record.get(Parm::kStart);
    const std::uint32_t end = record.get(Parm::kEnd);
    const std::uint32_t step = record.get(Parm::kStep);
    if (step == 0 || start >= end) {
        return kStatusInvalidArgument;
    }
    m_record = record;
    m_start = start;
    m_end = end;
    m_step = step;
    m_count = static_cast<std::uint32_t>((std::uint64_t{end} - start + step - 1) / step);
    const std::uint32_t first = record.get(Parm::kFrequency);
    m_next = first >= start && first < end ? first : start;
    m_sweeps = 0;
    m_stepsDone = 0;
    m_sweepFirstStep = 0;
    // Both clocks are read once here; every step's times derive from them.
    m_startMs = hb::win::NowMs();
    m_startLongTime = hb::win::LongTimeNow();
    m_levels.assign(m_count, 0);
    m_running = true;
    Schedule();
    return 0;
}

// Exchanging the id leaves m_task at 0 after the cancel.
void SimSweep::Stop() {
    m_running = false;
    hb::win::Cancel(std::exchange(m_task, 0));
    m_readings.clear();
    m_lastBlock.reset();
}

// Readings come out oldest first; an empty queue gives kStatusNoRecord.
std::uint16_t SimSweep::TakeReading(SpanPoint& point) {
    if (m_readings.empty()) {
        return kStatusNoRecord;
    }
    point = m_readings.front();
    m_readings.pop_front();
    return 0;
}

// The header plus one byte per step: 3 steps give kSize + 3. It stays 0 until the first Start.
std::uint32_t SimSweep::BlockSize() const {
    return m_count == 0 ? 0 : static_cast<std::uint32_t>(SpanBlockHeader::kSize + m_count);
}

// The caller's header supplies only kBufferSize. The rest of the header is rewritten with the
// block's times, range and count, and the levels follow. kCount gives every step even when fewer
// fit: a kBufferSize of kSize + 2 with 3 levels copies 2 bytes. A block is taken once, and a
// second call gives kStatusNoRecord until the next sweep ends.
std::uint16_t SimSweep::TakeBlock(std::uint8_t* buffer) {
    if (!m_lastBlock) {
        return kStatusNoRecord;
    }
    SpanBlockHeader header;
    std::memcpy(header.data(), buffer, SpanBlockHeader::kSize);
    // The caller says how large its buffer is; the levels never run past it.
    const std::uint32_t size = header.get(SpanBlockHeader::kBufferSize);
    const std::size_t room = size > SpanBlockHeader::kSize ? size - SpanBlockHeader::kSize : 0;
    const auto count = static_cast<std::uint32_t>(m_lastBlock->levels.size());
    header.set(SpanBlockHeader::kFirstStepTime, m_lastBlock->firstTime);
    header.set(SpanBlockHeader::kDuration, m_lastBlock->duration);
    header.set(SpanBlockHeader::kStart, m_start);
    header.set(SpanBlockHeader::kStep, m_step);
    header.set(SpanBlockHeader::kCount, count);
    header.set(SpanBlockHeader::kLevelAddressSlot, 0);
    std::memcpy(buffer, header.data(), SpanBlockHeader::kSize);
    std::memcpy(buffer + SpanBlockHeader::kLevelsOffset, m_lastBlock->levels.data(),
                std::min<std::size_t>(count, room));
    m_lastBlock.reset();
    return 0;
}

// Stops early once the sweep is no longer running. WM_ENGINE_STATUS goes out only when the queue
// turns from empty to non-empty, so an undrained queue brings no second message.
void SimSweep::RunSteps(std::uint32_t count) {
    const bool queuedBefore = !m_readings.empty();
    for (std::uint32_t i = 0; i < count && m_running; ++i) {
        MeasureStep();
    }
    if (!queuedBefore && !m_readings.empty()) {
        m_post(WM_ENGINE_STATUS, 0, 0);
    }
}

SweepState SimSweep::State() const {
    return {m_running, m_start,           m_end,   m_step, m_count, m_next,
            m_sweeps,  m_readings.size(), m_report};
}

// Only the activity-driven sweep has a timer. The period is 1000/rate ms but no less than kTickMs:
// 20 ms at 50 steps a second, 10 ms at 1000.
void SimSweep::Schedule() {
    if (m_activity == nullptr) {
        return;
    }
    m_task = hb::win::ScheduleAfter(
        std::max<std::int64_t>(kTickMs, 1000 / m_rate), [this] { OnTimer(); }, "sweep");
}

// The fired task's id is cleared first. The steps due are those the clock allows since Start: at
// rate 1000 with 250 ms elapsed, 250 are due, and the loop measures those not yet done.
void SimSweep::OnTimer() {
    m_task = 0;
    if (!m_running) {
        return;
    }
    const auto elapsed =
        static_cast<std::uint64_t>(std::max<std::int64_t>(0, hb::win::NowMs() - m_startMs));
    std::uint64_t due = elapsed * m_rate / 1000;
    // For example, 100 steps a sweep allow 400 steps of lag. With 1000 due and 100 done, the
    // counter jumps to 600 and only 400 are measured. Skipped steps still use up step numbers, so
    // later times follow the clock, but m_next does not move for them.
    const std::uint64_t limit = std::uint64_t{m_count} * kCatchUpSweeps;
    if (due > m_stepsDone + limit) {
        // Far behind the clock: what was missed is not measured.
        m_stepsDone = due - limit;
    }
    const bool queuedBefore = !m_readings.empty();
    while (m_running && m_stepsDone < due) {
        MeasureStep();
    }
    if (!queuedBefore && !m_readings.empty()) {
        m_post(WM_ENGINE_STATUS, 0, 0);
    }
    if (m_running) {
        Schedule();
    }
}

// The step's long time and clock instant come from its number, not from when it runs, so steps
// measured in a burst stay evenly spaced.
void SimSweep::MeasureStep() {
    const std::uint32_t frequency = m_next;
    const std::uint64_t number = m_stepsDone++;
    const std::uint64_t time = StepTime(number);
    const std::int64_t atMs = m_startMs + static_cast<std::int64_t>(number * 1000 / m_rate);
    std::uint8_t raw = 0;
    bool onAir = false;
    // A level function marks a step on the air when it returns above kNoiseFloor. Band activity
    // marks it on the air for any nonzero level, and the noise only raises the byte reported.
    if (m_level) {
        raw = m_level(frequency, atMs);
        onAir = raw > kNoiseFloor;
    } else {
        const std::uint8_t heard = m_activity->Level(frequency, atMs);
        onAir = heard != 0;
        raw = std::max(heard, Noise(frequency, number));
    }
    // Stores the raw level in the step's slot for EndSweep.
    const std::uint32_t index = (frequency - m_start) / m_step;
    if (index < m_levels.size()) {
        m_levels[index] = raw;
    }
    const bool fast = FastMode();
    // In fast mode, only on-air steps queue, whatever the report. Otherwise every step queues, but
    // only in the Readings report. A full queue drops its oldest reading first.
    if ((fast && onAir) || (!fast && m_report == SweepReport::Readings)) {
        SpanPoint point;
        point.set(SpanPoint::kTime, time);
        point.set(SpanPoint::kFrequency, frequency);
        point.set(SpanPoint::kRawLevel, raw);
        point.set(SpanPoint::kLevelKind, SpanPoint::kLevelKindByte);
        point.set(SpanPoint::kLevelCopy1, raw);
        point.set(SpanPoint::kLevelCopy2, raw);
        point.set(SpanPoint::kFlags, onAir ? SpanPoint::kFlagActivity : 0);
        if (m_readings.size() == kReadingLimit) {
            m_readings.pop_front();
        }
        m_readings.push_back(point);
    }
    // Summed in 64 bits so that a step near the top of the 32-bit range cannot wrap below end.
    // Reaching end wraps to start and ends the sweep.
    const std::uint64_t next = std::uint64_t{frequency} + m_step;
    if (next >= m_end) {
        m_next = m_start;
        EndSweep();
    } else {
        m_next = static_cast<std::uint32_t>(next);
    }
}

// The first step's number is saved for the block's first time. The levels move out and m_levels
// restarts zeroed. Fast mode ends the sweep without a report. A byte sweep's message points into
// the kept deque. A new block replaces one not taken. The duration covers a whole sweep: 100 steps
// at 1000 a second give 1,000,000 ticks.
void SimSweep::EndSweep() {
    ++m_sweeps;
    const std::uint64_t first = m_sweepFirstStep;
    m_sweepFirstStep = m_stepsDone;
    std::vector<std::uint8_t> levels(m_count, 0);
    levels.swap(m_levels);
    if (FastMode()) {
        return;
    }
    if (m_report == SweepReport::ByteSweeps) {
        auto& kept = KeptByteSweeps();
        kept.push_back(std::move(levels));
        if (kept.size() > kKeptByteSweeps) {
            kept.pop_front();
        }
        m_post(WM_SPAN_SWEEP, kept.back().size(), reinterpret_cast<LPARAM>(kept.back().data()));
    } else if (m_report == SweepReport::Blocks) {
        m_lastBlock = std::make_unique<Block>();
        m_lastBlock->firstTime = StepTime(first);
        m_lastBlock->duration =
            static_cast<std::int64_t>(std::uint64_t{m_count} * kTicksPerSecond / m_rate);
        m_lastBlock->levels = std::move(levels);
        m_post(WM_SPAN_BLOCK, 0, 0);
    }
}

// Step 5 at rate 1000 falls 50,000 ticks after the start.
std::uint64_t SimSweep::StepTime(std::uint64_t stepNumber) const {
    return m_startLongTime + stepNumber * kTicksPerSecond / m_rate;
}

// Read from the record kept by the last Start.
bool SimSweep::FastMode() const {
    return (m_record.get(Parm::kRequestFlags) & Parm::Sweep::kFlagFastMode) != 0;
}

} // namespace hb::engine
