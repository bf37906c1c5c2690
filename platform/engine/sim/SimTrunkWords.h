#pragma once
// The channel words of the simulated trunk scanners of types 45, 51 and 63 to 92, written from the
// radios' command lists as the radios' own data: the steps ("ST 12.5K"), modes ("RM NFM"), delays
// ("DLN -5") and squelch-tone positions ("CS021") they take, and what each stands for in the
// radio: a step in hertz, a mode, a delay, a tone in tenths of a hertz or a DCS code. The
// simulated radios read what they are sent and write their replies by these alone.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hb::engine::sim {

// The letter after a switch's command word, on or off ("LON", "ATF", "BAN").
constexpr char SimSwitchLetter(bool on) {
    return on ? 'N' : 'F';
}

enum class SimMode { kAm, kFm, kWfm, kNfm };

// Off, on with the radio's own wait (the models that know only on and off), or one of the waits
// of the full table: +1, +2 and +4 seconds, "+-", -2, -5 and -10.
enum class SimDelay { kOff, kOn, kPlus1, kPlus2, kPlus4, kPlusMinus, kMinus2, kMinus5, kMinus10 };

struct SimTone {
    enum class Kind { kNone, kCtcss, kDcs };

    Kind kind = Kind::kNone;
    // Tenths of a hertz for CTCSS; a DCS code as the number its octal digits write (023 is 19).
    std::uint16_t value = 0;

    bool operator==(const SimTone&) const = default;
};

struct SimStepWord {
    std::uint32_t hz;
    std::string_view word;
};
// A family's steps and the word of the step the radio chooses itself (kept as 0 Hz).
struct SimStepWords {
    std::span<const SimStepWord> steps;
    std::string_view automatic;
};
// Types 63 to 92 know 6.25 kHz and say "A"; types 45 and 51 do not, and say "AUTO".
extern const SimStepWords kSimSteps63;
extern const SimStepWords kSimSteps45;

// None for a word the family does not know.
std::optional<std::uint32_t> SimStepOfWord(const SimStepWords& words, std::string_view word);
// The automatic word for a step of the radio's own choosing (0 Hz).
std::string_view SimWordOfStep(const SimStepWords& words, std::uint32_t hz);

std::optional<SimMode> SimModeOfWord(std::string_view word);
std::string_view SimWordOfMode(SimMode mode);

// "F", "N" or "N +2": the delay as "DL" answers it after its word.
std::string SimDelayAnswer(SimDelay delay);
// A wait of the full table by the word after "DLN" ("+1" ... "-10"); none for another word.
std::optional<SimDelay> SimDelayOfWord(std::string_view word);
// The word after "DLN" for a wait of the full table; empty for off and plain on.
std::string_view SimWordOfDelay(SimDelay delay);
// The full table's waits in the order of the bank menu's delay list, after "0 SEC".
std::span<const SimDelay> SimMenuDelays();

// The tone at a position of the radios' tone list (0 is none); none past its end.
std::optional<SimTone> SimToneAt(unsigned position);
// The position of a tone the list holds; 0 for none.
unsigned SimPositionOfTone(const SimTone& tone);

} // namespace hb::engine::sim
