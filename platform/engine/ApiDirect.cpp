// Functions the program calls directly: product set-up, time, alarms, numbered messages, delay.

#include "platform/engine/AlarmWindow.h"
#include "platform/engine/EngineApi.h"
#include "platform/engine/EngineCodes.h"
#include "platform/engine/EngineTone.h"
#include "platform/engine/SimState.h"
#include "platform/records/StatusCodes.h"
#include "platform/records/TimerStatistics.h"
#include "platform/records/ToneReport.h"
#include "platform/win/core/Clock.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/core/Scheduler.h"
#include "platform/win/sys/ModuleVersion.h"

#include <cstring>
#include <fstream>
#include <string>

using namespace hb::engine;

HB_MODULE_VERSION(9, 1, 4, 17);

namespace {

// Title bar text of every numbered message box.
constexpr const char* kMessageCaption = "Radio Engine";

// Every numbered message the program shows, with its buttons: the questions before a transfer
// may lose data, so they offer Cancel beside OK; a retry is not the default, so that nobody to
// answer never means retrying for ever.
struct NumberedMessage {
    std::string text;
    // Messages that name no buttons get a single OK with an exclamation icon.
    UINT type = MB_OK | MB_ICONEXCLAMATION;
};

NumberedMessage MessageOf(std::uint32_t number) {
    // OK and Cancel with a stop icon; MessageBox returns IDOK or IDCANCEL.
    constexpr UINT kQuestion = MB_OKCANCEL | MB_ICONSTOP;
    switch (number) {
    case 1:
        return {"Rows cannot be cloned; copy and paste them instead."};
    case 9:
        return {"The entry is not valid. Correct it and try again."};
    case 10:
        return {"This radio cannot be read or written by this program."};
    case 12:
        return {"The radio's memory will be read into this group, replacing what the group "
                "holds. Continue?",
                kQuestion};
    case 33:
        return {"This group will be written into the radio, replacing what the radio's memory "
                "holds. Continue?",
                kQuestion};
    case 34:
        return {"The radio reported a user ID that cannot be converted with this bank's trunk "
                "settings. Press OK to correct the settings and try again, or Cancel to read no "
                "more IDs.",
                kQuestion};
    case 79:
        // MB_DEFBUTTON2 makes Cancel the default, so Enter cancels rather than retries.
        return {"The radio is still busy and does not show the ID list.",
                MB_RETRYCANCEL | MB_DEFBUTTON2 | MB_ICONEXCLAMATION};
    default:
        // Unknown numbers still show something: 7 gives "Radio engine message 7." with OK.
        return {"Radio engine message " + std::to_string(number) + "."};
    }
}

std::string Text(const char* text) {
    // Turns a null C string into an empty one, so no std::string is built from null.
    return text != nullptr ? text : "";
}

} // namespace

extern "C" {

std::uint16_t scan_set_product_info(std::uint16_t id1, std::uint16_t id2, std::uint8_t v0,
                                    std::uint8_t v1, std::uint8_t v2, std::uint8_t v3,
                                    std::uint32_t extra0, std::uint32_t extra1,
                                    std::uint32_t extra2) {
    Call call("scan_set_product_info", 0);
    // Each call replaces the product info stored before.
    SimState::Get().product = ProductInfo{id1, id2, {v0, v1, v2, v3}, {extra0, extra1, extra2}};
    return call.Done(0);
}

std::uint32_t scan_timer_read() {
    Call call("scan_timer_read", 0);
    // GetTickCount counts milliseconds since Windows started and wraps after about 49.7 days. The
    // value itself is returned, and Done's status is dropped.
    const std::uint32_t now = GetTickCount();
    call->value = now;
    call.Done(0);
    return now;
}

std::uint16_t scan_get_time(std::uint32_t* seconds) {
    Call call("scan_get_time", 0);
    if (seconds == nullptr) {
        return call.Done(kStatusInvalidArgument);
    }
    *seconds = static_cast<std::uint32_t>(hb::win::WallTime());
    call->value = *seconds;
    return call.Done(0);
}

std::uint16_t scan_alarm(std::uint32_t index, const char* title, const char* caption,
                         const char* text, const char* detail) {
    Call call("scan_alarm", 0);
    call->value = index;
    call->text = Text(title);
    auto& sim = SimState::Get();
    // Alarms are journalled only while the journal is on; the window is raised either way.
    if (sim.journalOn) {
        sim.alarms.push_back({index, Text(title), Text(caption), Text(text), Text(detail)});
    }
    // Raise returns null when no window could be made, but the call still reports 0.
    CAlarmWindow::Raise({Text(title), Text(caption), Text(text), Text(detail)});
    return call.Done(0);
}

int scan_message(HWND window, std::uint32_t number) {
    Call call("scan_message", 0);
    call->window = window;
    call->value = number;
    const NumberedMessage message = MessageOf(number);
    // MessageBox is modal and blocks this call until the user answers.
    const int answer = MessageBox(window, message.text.c_str(), kMessageCaption, message.type);
    if (SimState::Get().journalOn) {
        SimState::Get().messages.push_back({window, number, answer});
    }
    // The answer, cut to 16 bits, is journalled as the status; the caller gets the full int.
    call.Done(static_cast<std::uint16_t>(answer));
    return answer;
}

std::uint16_t scan_delay(std::uint32_t ms) {
    Call call("scan_delay", 0);
    call->value = ms;
    // Sleep blocks the calling thread for the whole delay.
    Sleep(ms);
    return call.Done(0);
}

std::uint16_t scan_trace_control(std::uint16_t op, const char* path) {
    // Op 1 asks whether tracing is on (1 or 0), 0 stops it, 255 starts it; any other op is not
    // supported.
    constexpr std::uint16_t kQuery = 1;
    constexpr std::uint16_t kStop = 0;
    constexpr std::uint16_t kStart = 255;
    Call call("scan_trace_control", 0);
    call->value = op;
    call->text = Text(path);
    auto& trace = SimState::Get().traceFile;
    switch (op) {
    case kQuery:
        return call.Done(trace ? 1 : 0);
    case kStop:
        trace.reset();
        return call.Done(0);
    case kStart:
        if (Text(path).empty()) {
            return call.Done(kStatusInvalidArgument);
        }
        // A new trace replaces the last one.
        if (!std::ofstream(path, std::ios::trunc)) {
            return call.Done(kStatusNoFile);
        }
        // Only the path is kept.
        trace = path;
        return call.Done(0);
    default:
        return call.Done(hb::records::kStatusNotSupported);
    }
}

std::uint16_t scan_api_call(std::uint32_t code, std::uint32_t handle, std::uint32_t, void* block,
                            std::uint32_t) {
    // The handle is cut to 16 bits: 0x10005 becomes 5.
    Call call("scan_api_call", static_cast<std::uint16_t>(handle));
    call->value = code;
    if (code == hb::records::kApiCallToneReport) {
        // The tone report finishes the call itself.
        return TakeToneReport(call, static_cast<std::uint16_t>(handle), block);
    }
    if (code != hb::records::kApiCallTimerStatistics) {
        return call.Done(hb::records::kStatusNotSupported);
    }
    if (block == nullptr) {
        return call.Done(kStatusInvalidArgument);
    }
    const auto& statistics = SimState::Get().timerStatistics;
    // Copies kSize bytes, so the caller's block must hold at least that many.
    std::memcpy(block, statistics.data(), statistics.kSize);
    return call.Done(0);
}

} // extern "C"
