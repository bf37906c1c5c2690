/*
 * Holds the tables behind the trunk scanners' channel words and looks them up both ways: word to
 * value when a command is read, value to word when a reply is written. Each word function runs the
 * generic Lookup over one table, matching one member of a row and returning another. The tone
 * functions instead treat the CTCSS and DCS tables as one numbered list, positions 1 to 38 and 39
 * to 142, and convert positions to tones and back.
 */
#include "platform/engine/sim/SimTrunkWords.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace hb::engine::sim {

namespace {

// The only row kSteps45 lacks is 6,250 Hz, so SimStepOfWord refuses "6.25K" with kSimSteps45 but
// accepts it with kSimSteps63.
constexpr std::array<SimStepWord, 8> kSteps63{{{5'000, "5K"},
                                               {6'250, "6.25K"},
                                               {7'500, "7.5K"},
                                               {10'000, "10K"},
                                               {12'500, "12.5K"},
                                               {25'000, "25K"},
                                               {50'000, "50K"},
                                               {100'000, "100K"}}};
constexpr std::array<SimStepWord, 7> kSteps45{{{5'000, "5K"},
                                               {7'500, "7.5K"},
                                               {10'000, "10K"},
                                               {12'500, "12.5K"},
                                               {25'000, "25K"},
                                               {50'000, "50K"},
                                               {100'000, "100K"}}};

struct ModeWord {
    SimMode mode;
    std::string_view word;
};
constexpr std::array<ModeWord, 4> kModes{
    {{SimMode::kAm, "AM"}, {SimMode::kFm, "FM"}, {SimMode::kWfm, "WFM"}, {SimMode::kNfm, "NFM"}}};

struct DelayWord {
    SimDelay delay;
    std::string_view word;
};
constexpr std::array<DelayWord, 7> kDelays{{{SimDelay::kPlus1, "+1"},
                                            {SimDelay::kPlus2, "+2"},
                                            {SimDelay::kPlus4, "+4"},
                                            {SimDelay::kPlusMinus, "+-"},
                                            {SimDelay::kMinus2, "-2"},
                                            {SimDelay::kMinus5, "-5"},
                                            {SimDelay::kMinus10, "-10"}}};
// This is kept apart from kDelays so that the menu's order need not follow the word table; here
// both orders match.
constexpr std::array<SimDelay, 7> kMenuDelays{
    SimDelay::kPlus1,  SimDelay::kPlus2,  SimDelay::kPlus4,  SimDelay::kPlusMinus,
    SimDelay::kMinus2, SimDelay::kMinus5, SimDelay::kMinus10};

// Positions 1 to 38.
constexpr std::array<std::uint16_t, 38> kCtcss{
    670,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035,
    1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1622,
    1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};
// Positions 39 to 142, written in octal as the codes are named.
constexpr std::array<std::uint16_t, 104> kDcs{
    023,  025,  026,  031,  032,  036,  043,  047,  051,  053,  054,  065,  071,  072,  073,
    074,  0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155, 0156, 0162,
    0165, 0172, 0174, 0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252, 0255,
    0261, 0263, 0265, 0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351,
    0356, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455,
    0462, 0464, 0465, 0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624,
    0627, 0631, 0632, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754};
// The position of the first DCS code: 1 + 38 = 39.
constexpr unsigned kFirstDcs = 1 + kCtcss.size();

// The `to` of the row whose `from` is the key; none when no row has it.
template <class Rows, class Key, class From, class To>
auto Lookup(const Rows& rows, const Key& key, From from, To to)
    -> std::optional<std::remove_cvref_t<decltype((*rows.begin()).*to)>> {
    // ranges::find compares the key with each row's `from` member, used as a projection, and the
    // first match wins; no table here repeats a value on either side.
    const auto found = std::ranges::find(rows, key, from);
    if (found == rows.end()) {
        return std::nullopt;
    }
    return (*found).*to;
}

} // namespace

const SimStepWords kSimSteps63{kSteps63, "A"};
const SimStepWords kSimSteps45{kSteps45, "AUTO"};

std::optional<std::uint32_t> SimStepOfWord(const SimStepWords& words, std::string_view word) {
    // The automatic word is checked before the table and maps to 0 Hz, which SimWordOfStep maps
    // back to it: with kSimSteps63, "A" gives 0 and "12.5K" gives 12,500.
    if (word == words.automatic) {
        return 0;
    }
    return Lookup(words.steps, word, &SimStepWord::word, &SimStepWord::hz);
}

std::string_view SimWordOfStep(const SimStepWords& words, std::uint32_t hz) {
    // Any hertz value not in the table falls back to the automatic word, not only 0; for example,
    // 6,250 Hz with kSimSteps45 is written "AUTO".
    return Lookup(words.steps, hz, &SimStepWord::hz, &SimStepWord::word).value_or(words.automatic);
}

std::optional<SimMode> SimModeOfWord(std::string_view word) {
    return Lookup(kModes, word, &ModeWord::word, &ModeWord::mode);
}

std::string_view SimWordOfMode(SimMode mode) {
    // This is dereferenced unchecked because kModes has a row for each of the four SimMode values.
    return *Lookup(kModes, mode, &ModeWord::mode, &ModeWord::word);
}

std::optional<SimDelay> SimDelayOfWord(std::string_view word) {
    return Lookup(kDelays, word, &DelayWord::word, &DelayWord::delay);
}

std::string_view SimWordOfDelay(SimDelay delay) {
    // kOff and kOn have no row, so both give an empty word.
    return Lookup(kDelays, delay, &DelayWord::delay, &DelayWord::word).value_or("");
}

std::string SimDelayAnswer(SimDelay delay) {
    if (delay == SimDelay::kOff) {
        return "F";
    }
    const std::string_view word = SimWordOfDelay(delay);
    // kOn, whose word is empty, is answered as a bare "N"; kMinus5 is answered as "N -5".
    return word.empty() ? "N" : "N " + std::string(word);
}

std::span<const SimDelay> SimMenuDelays() {
    return kMenuDelays;
}

std::optional<SimTone> SimToneAt(unsigned position) {
    // Position 0 is a tone of kind kNone, which differs from the nullopt returned past the list's
    // end.
    if (position == 0) {
        return SimTone{};
    }
    if (position < kFirstDcs) {
        // Position 1 gives the first CTCSS entry and 38 the last; 39 gives kDcs[0], 142 gives
        // kDcs[103], and 143 or above gives none.
        return SimTone{SimTone::Kind::kCtcss, kCtcss[position - 1]};
    }
    if (position < kFirstDcs + kDcs.size()) {
        return SimTone{SimTone::Kind::kDcs, kDcs[position - kFirstDcs]};
    }
    return std::nullopt;
}

unsigned SimPositionOfTone(const SimTone& tone) {
    // Only the table of the tone's own kind is searched, so equal CTCSS and DCS numbers never
    // collide; a value in neither table, or kind kNone, gives 0, the same as no tone.
    if (tone.kind == SimTone::Kind::kCtcss) {
        const auto found = std::ranges::find(kCtcss, tone.value);
        return found == kCtcss.end() ? 0 : static_cast<unsigned>(found - kCtcss.begin()) + 1;
    }
    if (tone.kind == SimTone::Kind::kDcs) {
        const auto found = std::ranges::find(kDcs, tone.value);
        // The offset by kFirstDcs puts the first DCS code at position 39, which inverts SimToneAt.
        return found == kDcs.end() ? 0 : static_cast<unsigned>(found - kDcs.begin()) + kFirstDcs;
    }
    return 0;
}

} // namespace hb::engine::sim
