/*
 * Simulates the type 35 trunk scanner on top of SimTrunkRadio35 and registers it for that type.
 * The constructor starts from the erased state and defines commands that act on the selected
 * memory (MW, ATN/ATF, DL), on the current bank (TB, IC), on the set of scanned banks (SB) and on
 * two search limits (LL, LU). Key lets "13H" followed by a "KEY02" digit change the current bank.
 * Erase resets the base first, then this class's own scan set, limits and bank-choice flag.
 */
#include "platform/engine/sim/SimRadio35.h"

#include "platform/afx/NumberText.h"
#include "platform/engine/sim/SimRadios.h"

#include <cstdio>

namespace hb::engine::sim {

namespace {

constexpr std::uint8_t kType = 35;
constexpr std::array<std::uint8_t, 1> kTypes{kType};
constexpr std::size_t kLimitDigits = 8;

std::unique_ptr<SimRadio> Make(std::uint8_t) {
    return std::make_unique<SimRadio35>();
}

// Registration runs during static initialization; the stored value is never read.
[[maybe_unused]] const bool kRegistered = RegisterSimRadio(kTypes, &Make);

} // namespace

SimRadio35::SimRadio35() : SimTrunkRadio35(kType) {
    // This runs this class's Erase, so the bank scan set and the limits start as they are after an
    // erase.
    SimRadio35::Erase();
    Define("MW", [this](std::string_view arguments) {
        Channel* selected = Selected();
        const auto channel =
            arguments.starts_with(' ') ? Channel::Read(arguments.substr(1)) : std::nullopt;
        if (selected != nullptr && channel) {
            // The written record replaces the whole selected channel, but the channel's own memory
            // number is put back, so a write cannot move it.
            const std::uint16_t memory = selected->memory;
            *selected = *channel;
            selected->memory = memory;
        }
        return Accepted(selected != nullptr && channel);
    });
    for (const bool on : {true, false}) {
        Define(on ? "ATN" : "ATF", [this, on](std::string_view arguments) {
            Channel* selected = Selected();
            if (selected != nullptr && arguments.empty()) {
                selected->attenuator = on;
            }
            return Accepted(selected != nullptr && arguments.empty());
        });
    }
    Define("DL", [this](std::string_view arguments) -> std::optional<std::string> {
        const Channel* selected = Selected();
        if (selected == nullptr || !arguments.empty()) {
            return std::string(kRefused);
        }
        return "DL " + selected->DelayLine();
    });
    Define("TB", [this](std::string_view arguments) -> std::optional<std::string> {
        if (!arguments.empty()) {
            return std::string(kRefused);
        }
        char reply[16];
        // Bank 1 is 'A' ('@' + 1): bank 2 with code 1 answers "TB B 1".
        std::snprintf(reply, sizeof reply, "TB %c %u", static_cast<char>('@' + CurrentBank()),
                      static_cast<unsigned>(BankNumbered(CurrentBank()).trunkCode));
        return reply;
    });
    Define("IC", [this](std::string_view arguments) { return IdSlot(arguments); });
    Define("MD", [](std::string_view arguments) { return Accepted(arguments.empty()); });
    Define("SB", [this](std::string_view arguments) {
        const Words words = Split(arguments);
        if (words.size() != 1) {
            return Accepted(false);
        }
        // Every bank is switched off first, then each letter switches its bank on, and letters
        // past the bank count are skipped. "SB AC" scans only banks 1 and 3.
        m_scanning.assign(m_scanning.size(), false);
        for (const char letter : words[0]) {
            const auto index = static_cast<std::size_t>(letter - 'A');
            if (letter >= 'A' && index < m_scanning.size()) {
                m_scanning[index] = true;
            }
        }
        return Accepted(true);
    });
    Define("LL", [this](std::string_view arguments) { return Limit(0, "LL", arguments); });
    Define("LU", [this](std::string_view arguments) { return Limit(1, "LU", arguments); });
}

void SimRadio35::Key(std::string_view key) {
    if (key == "13H") {
        // The flag lasts for one key only, because any following key clears it at the end of Key.
        m_choosingBank = true;
        return;
    }
    const auto digit =
        key.starts_with("02 ") ? hb::afx::ParseNumber<std::uint8_t>(key.substr(3)) : std::nullopt;
    if (m_choosingBank && digit && *digit <= 9) {
        // Digit 0 chooses bank 10. A bank above BankCount is ignored, and the current bank stays.
        const std::size_t bank = *digit == 0 ? 10 : *digit;
        if (bank <= BankCount()) {
            SetCurrentBank(bank);
        }
    }
    m_choosingBank = false;
}

void SimRadio35::Erase() {
    SimTrunkRadio35::Erase();
    m_scanning.assign(BankCount(), true);
    m_limits = {};
    m_choosingBank = false;
}

std::optional<std::string> SimRadio35::IdSlot(std::string_view arguments) {
    // While m_idRefusals is above zero, each IC is refused and uses up one count.
    if (m_idRefusals > 0) {
        --m_idRefusals;
        return std::string(kRefused);
    }
    // The chosen bank's slot, as "TG" answers it.
    const std::string bank(1, static_cast<char>('@' + CurrentBank()));
    // The slot is asked as "TG" would ask it, with the current bank's letter placed before the
    // arguments. The "TG" of the answer is then replaced by "IC".
    const auto reply = UserId(" " + bank + std::string(arguments));
    if (!reply || !reply->starts_with("TG ")) {
        return std::string(kRefused);
    }
    return "IC" + reply->substr(2);
}

std::optional<std::string> SimRadio35::Limit(std::size_t index, std::string_view word,
                                             std::string_view arguments) {
    if (arguments.empty()) {
        char reply[16];
        // The limit is kept in hertz and answered in hundreds of hertz as eight digits: 150000000
        // answers "LL01500000".
        std::snprintf(reply, sizeof reply, "%.2s%08u", word.data(), m_limits[index] / 100);
        return reply;
    }
    const auto limit = hb::afx::ParseNumber<std::uint32_t>(arguments);
    // Setting needs exactly eight digits, read as hundreds of hertz, so "LL01500000" keeps
    // 150000000 Hz.
    if (arguments.size() != kLimitDigits || !limit) {
        return Accepted(false);
    }
    m_limits[index] = *limit * 100;
    return Accepted(true);
}

} // namespace hb::engine::sim
