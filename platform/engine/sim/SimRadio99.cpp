/*
 * Simulates the type-99 trunk scanner on top of SimTrunkRadio35 and registers a factory for it
 * under type 99. The constructor clears the memory and adds commands for programming a memory's
 * frequency, for per-bank trunking, trunk-code, priority and AF settings, and for reading a bank's
 * trunk code and band plans. Settings that SimTrunkRadio35 does not hold are kept in m_settings,
 * which has one entry per bank indexed from bank A. Erase rebuilds that list, so it must run
 * before any bank command can find its entry.
 */
#include "platform/engine/sim/SimRadio99.h"

#include "platform/afx/NumberText.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/records/ModeNames.h"

#include <array>
#include <cstdio>

namespace hb::engine::sim {

namespace {

using hb::afx::ParseNumber;

constexpr std::uint8_t kType = 99;
constexpr std::array<std::uint8_t, 1> kTypes{kType};
// Stored as a memory's trunk word when PM marks the frequency with T; unmarked frequencies store
// 0.
constexpr std::uint16_t kTrunkMark = 0x80;
// The air band, which the radio receives in AM.
constexpr std::uint32_t kAirBandLow = 108'000'000;
// The upper bound is exclusive: 137'000'000 Hz itself is received in FM.
constexpr std::uint32_t kAirBandHigh = 137'000'000;

std::unique_ptr<SimRadio> Make(std::uint8_t) {
    return std::make_unique<SimRadio99>();
}

// Registration happens as a side effect of initialising this constant, which is never read.
[[maybe_unused]] const bool kRegistered = RegisterSimRadio(kTypes, &Make);

} // namespace

SimRadio99::SimRadio99() : SimTrunkRadio35(kType) {
    // Called with qualification so this class's Erase runs, sizing m_settings to BankCount()
    // before any command can index it.
    SimRadio99::Erase();
    Define("PM", [this](std::string_view arguments) { return Programme(arguments); });
    Define("TB", [this](std::string_view arguments) -> std::optional<std::string> {
        const Words words = Split(arguments);
        const Bank* bank = words.size() == 1 ? BankLettered(words[0]) : nullptr;
        if (bank == nullptr) {
            return std::string(kRefused);
        }
        char reply[16];
        std::snprintf(reply, sizeof reply, "TB %c %u", words[0][0],
                      static_cast<unsigned>(bank->trunkCode));
        return reply;
    });
    Define("TBN", [this](std::string_view arguments) {
        const Words words = Split(arguments);
        BankSettings* settings = words.size() == 1 ? SettingsLettered(words[0]) : nullptr;
        if (settings != nullptr) {
            settings->trunking = true;
        }
        return Accepted(settings != nullptr);
    });
    Define("TCN", [this](std::string_view arguments) {
        const Words words = Split(arguments);
        BankSettings* settings = words.size() == 2 ? SettingsLettered(words[0]) : nullptr;
        // The code must be P followed by a number, so "TCN A P3" sets bank A's tc to 3; a missing
        // P or an unparsable number is not accepted.
        const auto tc = settings && words[1].starts_with('P')
                            ? ParseNumber<std::uint8_t>(words[1].substr(1))
                            : std::nullopt;
        if (tc) {
            settings->tc = *tc;
        }
        return Accepted(tc.has_value());
    });
    Define("TCF", [this](std::string_view arguments) {
        const Words words = Split(arguments);
        BankSettings* settings = words.size() == 1 ? SettingsLettered(words[0]) : nullptr;
        if (settings != nullptr) {
            settings->tc = 0;
        }
        return Accepted(settings != nullptr);
    });
    Define("PC", [this](std::string_view arguments) {
        const Words words = Split(arguments);
        // The single word is a bank letter and three digits, so "PC A005" gives bank A priority
        // channel 5.
        BankSettings* settings = words.size() == 1 && words[0].size() == 4
                                     ? SettingsLettered(words[0].substr(0, 1))
                                     : nullptr;
        const auto channel =
            settings ? ParseNumber<std::uint16_t>(words[0].substr(1)) : std::nullopt;
        if (channel) {
            settings->priority = *channel;
        }
        return Accepted(channel.has_value());
    });
    for (const bool on : {true, false}) {
        Define(on ? "AFN" : "AFF", [this, on](std::string_view arguments) {
            if (!arguments.empty() || Selected() == nullptr) {
                return Accepted(false);
            }
            // CurrentBank() counts from 1, so bank 1 uses m_settings entry 0; at() throws rather
            // than writing past the list.
            m_settings.at(CurrentBank() - 1).af = on;
            return Accepted(true);
        });
    }
    Define("BC", [this](std::string_view arguments) { return AnswerBandPlan(arguments); });
}

void SimRadio99::Erase() {
    SimTrunkRadio35::Erase();
    m_settings.assign(BankCount(), BankSettings{});
}

SimRadio99::BankSettings* SimRadio99::SettingsLettered(std::string_view letter) {
    if (BankLettered(letter) == nullptr) {
        return nullptr;
    }
    // BankLettered has already accepted the letter, and the list is indexed by its distance from
    // 'A'.
    return &m_settings.at(static_cast<std::size_t>(letter[0] - 'A'));
}

std::optional<std::string> SimRadio99::Programme(std::string_view arguments) {
    // "001T08510125": memory, trunk mark, frequency.
    constexpr std::size_t kMarkAt = 3;
    constexpr std::size_t kFrequencyAt = 4;
    constexpr std::size_t kWidth = 12;
    // An argument shorter than three characters is cut short here, and the memory parse sees fewer
    // digits.
    const auto memory = ParseNumber<std::uint16_t>(arguments.substr(0, kMarkAt));
    Channel* channel = memory ? MemoryNumbered(*memory) : nullptr;
    const auto frequency = arguments.size() == kWidth
                               ? ParseNumber<std::uint32_t>(arguments.substr(kFrequencyAt))
                               : std::nullopt;
    const char mark = arguments.size() == kWidth ? arguments[kMarkAt] : '\0';
    if (channel == nullptr || !frequency || (mark != 'T' && mark != ' ')) {
        return Accepted(false);
    }
    // The line gives hundreds of hertz, so "001T08510125" stores 851,012,500 Hz in memory 1 with
    // the trunk mark, received in FM.
    channel->frequency = *frequency * 100;
    channel->trunkWord = mark == 'T' ? kTrunkMark : 0;
    channel->mode = channel->frequency >= kAirBandLow && channel->frequency < kAirBandHigh
                        ? hb::records::kModeAm
                        : hb::records::kModeFm;
    return Accepted(true);
}

std::optional<std::string> SimRadio99::AnswerBandPlan(std::string_view arguments) {
    const Words words = Split(arguments);
    const Bank* bank =
        words.size() == 1 && words[0].size() == 2 ? BankLettered(words[0].substr(0, 1)) : nullptr;
    const auto plan = bank ? ParseNumber<std::uint8_t>(words[0].substr(1)) : std::nullopt;
    // Plans are numbered from 1, so "BC A2" reads entry 1 of bank A's plans, and plan 0 is
    // refused.
    if (!plan || *plan < 1 || *plan > bank->plans.size()) {
        return std::string(kRefused);
    }
    const auto& values = bank->plans[*plan - 1U];
    char reply[40];
    // Base and spacing are sent in hundreds of hertz; %.2s echoes just the bank letter and plan
    // digit.
    std::snprintf(reply, sizeof reply, "BC %.2s %08u %04u %03u", words[0].data(), values.base / 100,
                  values.spacing / 100, static_cast<unsigned>(values.offset));
    return reply;
}

} // namespace hb::engine::sim
