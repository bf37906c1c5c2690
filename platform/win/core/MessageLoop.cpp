/*
 * Serves GetMessage, PeekMessage and the test pumps from one process-wide loop state. Each
 * retrieval first runs due tasks and lets the wait source dispatch input, then takes a posted
 * message, or else a due timer turned into WM_TIMER. When nothing is ready, the real clock blocks
 * until a post, a deadline or input arrives. The manual clock instead jumps to the next due time,
 * unless that passes the auto-advance limit measured from the last test step; that case is
 * reported as a deadlock. Posts held for the outermost loop are released only when no nested loop
 * or modal runs, and ResetLoop restores every default.
 */
#include "platform/win/core/MessageLoop.h"

#include "platform/win/core/Clock.h"
#include "platform/win/core/ExternalWait.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/Internal.h"
#include "platform/win/core/LastError.h"
#include "platform/win/core/MessageQueue.h"
#include "platform/win/core/Messages.h"
#include "platform/win/core/ModalDepth.h"
#include "platform/win/core/OuterLoop.h"
#include "platform/win/core/TaskQueue.h"
#include "platform/win/core/TimerTable.h"
#include "platform/win/core/WaitSource.h"
#include "platform/win/core/Window.h"

#include <algorithm>
#include <vector>

using namespace hb::win::detail;

namespace {

// 3,600,000 ms, one hour: the most the manual clock may run past the last test step before a wait
// or sleep is reported.
constexpr std::int64_t kDefaultAutoAdvanceLimit = 60 * 60 * 1000;
// A pump that dispatches this many messages without the queue ever running dry is a runaway.
constexpr std::size_t kRunawayMessages = 10'000'000;

// Shared by every loop and pump in this file; ResetLoop replaces it whole.
struct LoopState {
    std::int64_t autoAdvanceLimit = kDefaultAutoAdvanceLimit;
    // Clock time at the last MarkTestStep, the base the auto-advance limit is measured from.
    std::int64_t lastTestStep = 0;
    // Keeps NoteSleepUntil to one report per test step.
    bool sleepReported = false;
    hb::win::WaitSource* source = nullptr;
    // Nested loops running now, one inside the other.
    int nested = 0;
    // Posts held for the outermost loop.
    std::vector<MSG> held;
};

LoopState& State() {
    static LoopState state;
    return state;
}

enum class Next { Message, Quit, Stopped };

// The earlier of two optional times; an empty one is ignored, so two empty ones give empty.
std::optional<std::int64_t> Earliest(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    if (a && b) {
        return std::min(*a, *b);
    }
    return a ? a : b;
}

// Timers count only when the filter admits WM_TIMER, so a filtered wait neither wakes nor moves
// the clock for timers it could not return.
std::optional<std::int64_t> NextDue(const MessageFilter& filter) {
    return Earliest(Tasks().NextDue(), filter.Accepts(WM_TIMER) ? Timers().NextDue(filter.hwnd)
                                                                : std::optional<std::int64_t>());
}

// Posted messages come before due timers. The queue's Take fills in generation, and the wait that
// follows compares against it to notice a post made after this look.
std::optional<MSG> Retrieve(const MessageFilter& filter, bool remove, std::uint64_t& generation) {
    if (auto msg = Queue().Take(filter, remove, generation)) {
        return msg;
    }
    if (!filter.Accepts(WM_TIMER)) {
        return std::nullopt;
    }
    const auto timer = Timers().TakeDue(filter.hwnd, hb::win::NowMs(), remove);
    if (!timer) {
        return std::nullopt;
    }
    // The timer becomes an ordinary WM_TIMER whose lParam carries its callback, stamped with the
    // real tick count.
    return MSG{timer->hwnd,    WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->proc),
               GetTickCount(), {}};
}

// Counts a RunNestedLoop while it lives, so ReleaseOuterLoopPosts keeps holding posts during any
// nested loop.
class NestedLoop {
public:
    NestedLoop() { ++State().nested; }
    ~NestedLoop() { --State().nested; }
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
};

void ReportDeadlock(const std::string& reason) {
    hb::win::ReportFailure("message loop deadlock: " + reason + "\n" + hb::win::DescribeState());
}

std::string LimitExceeded(const char* who, std::int64_t target) {
    return std::string(who) + " would move the clock " +
           std::to_string(target - State().lastTestStep) + " ms past the test's last step (limit " +
           std::to_string(State().autoAdvanceLimit) + " ms)";
}

void DispatchInput() {
    if (hb::win::WaitSource* source = State().source) {
        source->Dispatch();
    }
}

// Blocks on the real clock until a post, the next due timer or task, or the wait source's input.
// The source prepares first, since its work (painting) may post or schedule something.
void WaitOnRealClock(const MessageFilter& filter, std::uint64_t generation) {
    // A source that declines to prepare skips the wait, and the caller loops back to look again.
    if (hb::win::WaitSource* source = State().source; source && !source->PrepareToWait()) {
        return;
    }
    const auto next = NextDue(filter);
    // With nothing due there is no deadline: only a post or input ends the wait.
    const auto deadline = next ? std::optional(SteadyDeadline(*next)) : std::nullopt;
    if (hb::win::WaitSource* source = State().source) {
        Queue().WaitForPostOrInput(generation, deadline, source->Descriptor());
    } else {
        Queue().WaitForPost(generation, deadline);
    }
}

// Returns false for a deadlock, which it has reported.
bool WaitForWork(const MessageFilter& filter, std::uint64_t generation) {
    if (!hb::win::IsManualClock()) {
        WaitOnRealClock(filter, generation);
        return true;
    }
    // While an external wait is held, another thread gets up to ExternalWaitLimit ms of real time
    // to post; a changed generation means something arrived, and the caller retries.
    if (hb::win::ExternalWaitHeld()) {
        // Another thread may post the answer a held wait is for: give it real time first.
        Queue().WaitForPost(generation,
                            std::chrono::steady_clock::now() +
                                std::chrono::milliseconds(hb::win::ExternalWaitLimit()));
        if (Queue().Generation() != generation) {
            return true;
        }
    }
    const auto next = NextDue(filter);
    // On the manual clock nothing arrives by itself, so an empty schedule can never end the wait.
    if (!next) {
        ReportDeadlock("the queue is empty and nothing is scheduled");
        return false;
    }
    // Example: last step at 1000 with the default limit, an item due at 3,601,000 is reached,
    // while one due at 3,601,001 is refused.
    if (*next - State().lastTestStep > State().autoAdvanceLimit) {
        ReportDeadlock(LimitExceeded("waiting for a message", *next));
        return false;
    }
    // Moving the clock makes that item due, so the next pass runs or retrieves it.
    MoveManualClockTo(*next);
    return true;
}

// wanted is checked after tasks and input on every pass, since either may finish what the caller
// waits for; Stopped takes no message.
Next NextMessage(MSG& msg, const MessageFilter& filter, const std::function<bool()>& wanted) {
    for (;;) {
        RunDueTasks();
        DispatchInput();
        if (!wanted()) {
            return Next::Stopped;
        }
        std::uint64_t generation = 0;
        if (auto got = Retrieve(filter, true, generation)) {
            msg = *got;
            return msg.message == WM_QUIT ? Next::Quit : Next::Message;
        }
        if (!WaitForWork(filter, generation)) {
            // A deadlock becomes a WM_QUIT with wParam 0, so GetMessage returns FALSE and loops
            // unwind.
            msg = MSG{};
            msg.message = WM_QUIT;
            return Next::Quit;
        }
    }
}

} // namespace

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    // Like Win32, returns -1 when the window filter names a window that does not exist.
    if (hwnd && !IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    MSG got;
    const Next next = NextMessage(got, {hwnd, filterMin, filterMax}, [] { return true; });
    if (msg) {
        *msg = got;
    }
    // FALSE for WM_QUIT, including a reported deadlock; the message is still copied out, so wParam
    // is readable.
    return next == Next::Message;
}

// Never waits: once tasks and input have run, it returns FALSE if nothing is ready, and without
// PM_REMOVE the message stays where it was.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    RunDueTasks();
    DispatchInput();
    std::uint64_t generation = 0;
    const auto got =
        Retrieve({hwnd, filterMin, filterMax}, (removeFlags & PM_REMOVE) != 0, generation);
    if (!got) {
        return FALSE;
    }
    if (msg) {
        *msg = *got;
    }
    return TRUE;
}

namespace hb::win {

// Returns the quit code, after posting WM_QUIT again so the enclosing loop also ends, or nullopt
// once keepGoing turns false.
std::optional<int> RunNestedLoop(const std::function<bool()>& keepGoing,
                                 const std::function<bool(const MSG&)>& preTranslate) {
    const NestedLoop nested;
    MSG msg;
    while (keepGoing()) {
        switch (NextMessage(msg, {}, keepGoing)) {
        case Next::Stopped:
            return std::nullopt;
        case Next::Quit: {
            const int code = static_cast<int>(msg.wParam);
            PostQuitMessage(code);
            return code;
        }
        case Next::Message:
            // A preTranslate that returns true consumes the message, skipping translation and
            // dispatch.
            if (!preTranslate || !preTranslate(msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            break;
        }
    }
    return std::nullopt;
}

// Dispatches until nothing is ready now, never waiting or moving the clock, and returns the count;
// the test step it marks resets the auto-advance base.
std::size_t PumpUntilIdle() {
    MarkTestStep();
    std::size_t count = 0;
    for (;;) {
        // Checked on every pass, since a dispatch may close a modal and let the held posts go.
        ReleaseOuterLoopPosts();
        RunDueTasks();
        std::uint64_t generation = 0;
        const auto msg = Retrieve({}, true, generation);
        if (!msg) {
            break;
        }
        if (msg->message == WM_QUIT) {
            // The quit stops this pump but is posted again, so the next loop still sees it.
            PostQuitMessage(static_cast<int>(msg->wParam));
            break;
        }
        TranslateMessage(&*msg);
        DispatchMessage(&*msg);
        // At 10,000,000 dispatches in a single pump, the queue is judged never to run dry.
        if (++count == kRunawayMessages) {
            ReportFailure("PumpUntilIdle: the queue never runs dry\n" + DescribeState());
            break;
        }
    }
    return count;
}

std::size_t AdvanceAndPump(std::int64_t ms) {
    if (!IsManualClock()) {
        ReportFailure("AdvanceAndPump needs the manual clock");
        return 0;
    }
    // Example: at 100 with ms 50 the target is 150; items due at 120 and 140 are each reached by
    // moving the clock and pumping, and then the clock goes to 150.
    const std::int64_t target = NowMs() + ms;
    std::size_t count = PumpUntilIdle();
    // Something still due after a pump is held back by a pending WM_QUIT: stop stepping then.
    for (auto next = NextDue({}); next && *next <= target && *next > NowMs(); next = NextDue({})) {
        MoveManualClockTo(*next);
        count += PumpUntilIdle();
    }
    // Covers the rest of the way to the target, running tasks that fall due on the way.
    AdvanceClockRunningTasks(target);
    count += PumpUntilIdle();
    return count;
}

void PostToOuterLoop(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Time 0 and no point; the message sits in held until it is released.
    State().held.push_back(MSG{hwnd, message, wParam, lParam, 0, {}});
}

void ReleaseOuterLoopPosts() {
    auto& state = State();
    // Kept while any nested loop or modal runs, and released by a later call from the outermost
    // loop.
    if (state.held.empty() || state.nested > 0 || ModalDepth() > 0) {
        return;
    }
    // Moved out and cleared before posting, so held is left empty and in a known state.
    const std::vector<MSG> held = std::move(state.held);
    state.held.clear();
    for (const MSG& msg : held) {
        PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    }
}

void SetAutoAdvanceLimit(std::int64_t ms) {
    // Applies both to manual-clock waits and to NoteSleepUntil.
    State().autoAdvanceLimit = ms;
}

void SetWaitSource(WaitSource* source) {
    State().source = source;
}

WaitSource* GetWaitSource() {
    return State().source;
}

namespace detail {

void MarkTestStep() {
    State().lastTestStep = NowMs();
    State().sleepReported = false;
}

// Only reports; the sleep itself goes ahead.
void NoteSleepUntil(std::int64_t target) {
    auto& state = State();
    if (!state.sleepReported && target - state.lastTestStep > state.autoAdvanceLimit) {
        state.sleepReported = true;
        hb::win::ReportFailure("runaway clock: " + LimitExceeded("Sleep", target) + "\n" +
                               hb::win::DescribeState());
    }
}

void ResetLoop() {
    State() = LoopState{};
}

} // namespace detail
} // namespace hb::win
