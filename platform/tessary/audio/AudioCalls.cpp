/*
 * Keeps one process-wide list of audio calls and builds each entry's text. RecordAudioCall formats
 * "Name(a, b)" and appends it, AudioCalls and AudioCallsOf read the same list, and ResetAudio
 * empties it along with the master mute and the mixer.
 */
#include "platform/tessary/audio/AudioCalls.h"

#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/audio/Mixer.h"

namespace hb::tessary {
namespace {

// The list is a function-local static, so it exists on first use whatever order globals start up
// in.
std::vector<AudioCall>& Calls() {
    static std::vector<AudioCall> calls;
    return calls;
}

} // namespace

const std::vector<AudioCall>& AudioCalls() {
    return Calls();
}

std::vector<std::string> AudioCallsOf(const void* object) {
    std::vector<std::string> texts;
    for (const AudioCall& call : Calls()) {
        if (call.object == object) {
            texts.push_back(call.text);
        }
    }
    return texts;
}

namespace detail {

void RecordAudioCall(const void* object, const char* name,
                     std::initializer_list<std::string> args) {
    std::string text = std::string(name) + "(";
    const char* separator = "";
    for (const std::string& arg : args) {
        text += separator + arg;
        separator = ", ";
    }
    std::vector<AudioCall>& calls = Calls();
    // When the list reaches 8192 entries it is cut to the newest 4095, and the push below brings
    // it to 4096. Trimming in batches keeps the erase rare.
    if (calls.size() >= 2 * kKeptAudioCalls) {
        calls.erase(calls.begin(), calls.end() - static_cast<std::ptrdiff_t>(kKeptAudioCalls) + 1);
    }
    calls.push_back({object, text + ")"});
}

void ResetAudio() {
    Calls().clear();
    CAudioLog::al_monitor_master_mute = 0;
    CMixer::ResetForTests();
}

} // namespace detail
} // namespace hb::tessary
