/*
 * Dispatches each text line a simulated radio receives. A framing word sent alone is remembered by
 * its two-letter prefix. KEY lines go to the radio's Key override, and any other leading word runs
 * the command registered for it with Define.
 */
#include "platform/engine/sim/SimTextRadio.h"

#include <algorithm>

namespace hb::engine::sim {

namespace {

constexpr std::string_view kFramingWords[] = {"IDF", "IDN", "QUF", "QUN", "MUN", "MUA", "CDF",
                                              "CDN", "DMF", "HAF", "HAN", "HPF", "HPN"};
constexpr std::string_view kKeyWord = "KEY";

std::string_view CommandWord(std::string_view line) {
    // The command word is the run of capital letters at the start, so "PM001T0851" gives "PM" and
    // "TCN A P3" gives "TCN".
    const auto end = std::ranges::find_if(line, [](char c) { return c < 'A' || c > 'Z'; });
    return line.substr(0, static_cast<std::size_t>(end - line.begin()));
}

} // namespace

std::string SimTextRadio::Framing(std::string_view word) const {
    // Framing words share a state by their first two letters, so "IDN" replaces an earlier "IDF";
    // an empty string means none was ever set.
    const auto it = m_framing.find(word.substr(0, 2));
    return it != m_framing.end() ? it->second : std::string();
}

std::vector<std::string_view> SimTextRadio::Words(std::string_view arguments) {
    std::vector<std::string_view> words;
    // Runs of blanks separate words and are dropped, so "  A  5 " gives "A" and "5".
    for (std::size_t at = arguments.find_first_not_of(' '); at != std::string_view::npos;
         at = arguments.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(arguments.find(' ', at), arguments.size());
        words.push_back(arguments.substr(at, end - at));
        at = end;
    }
    return words;
}

void SimTextRadio::Define(std::string word, Command command) {
    // Defining the same word again replaces its earlier command.
    m_commands[std::move(word)] = std::move(command);
}

std::optional<std::string> SimTextRadio::Answer(std::string_view line) {
    const std::string_view word = CommandWord(line);
    // A framing word counts only when it is the whole line; followed by anything else, it is
    // looked up as a command instead.
    if (line == word && std::ranges::find(kFramingWords, word) != std::end(kFramingWords)) {
        m_framing[std::string(word.substr(0, 2))] = std::string(word);
        return std::string(kAccepted);
    }
    if (word == kKeyWord) {
        // Cleared before each key so that a refusal from an earlier key does not carry over into
        // this reply.
        m_keyRefused = false;
        Key(line.substr(word.size()));
        return std::string(m_keyRefused ? kRefused : kAccepted);
    }
    if (const auto command = m_commands.find(word); command != m_commands.end()) {
        return command->second(line.substr(word.size()));
    }
    return std::nullopt;
}

} // namespace hb::engine::sim
