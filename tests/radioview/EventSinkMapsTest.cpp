// Every event-sink map of the program, read from its sources: one user gesture on a control runs
// its handler once. A gesture fires every event id its kind publishes for it (a knob's position
// change fires 4 and 18), so a map that binds two of them on one control runs twice per change.
#include "platform/instruments/KindInfo.h"
#include "platform/toolkit/CXTPButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Binding {
    std::string control;
    long dispid;
    std::string handler;
};

struct SinkMap {
    std::string base;
    std::vector<Binding> bindings;
    // The ON_EVENT entries written in the map and in the helper macros it uses.
    std::size_t entries = 0;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The event ids by the names the maps give them, "knob::kOnMouseUp", read from the instruments'
// header; the toolkit button's one by its own name.
const std::map<std::string, long>& EventIdsByName() {
    static const std::map<std::string, long> ids = [] {
        std::map<std::string, long> read{{"XTP_BUTTON_EVENT_MOUSEUP", XTP_BUTTON_EVENT_MOUSEUP}};
        std::istringstream header(
            ReadAll(fs::path(HB_SOURCE_DIR) / "platform" / "instruments" / "EventIds.h"));
        const std::regex kind(R"(namespace (\w+) \{)");
        const std::regex id(R"(inline constexpr long (\w+) = (\d+);)");
        std::string current;
        std::smatch match;
        for (std::string line; std::getline(header, line);) {
            if (std::regex_match(line, match, kind)) {
                current = match[1];
            } else if (std::regex_match(line, match, id)) {
                read[current + "::" + match[1].str()] = std::stol(match[2]);
            }
        }
        return read;
    }();
    return ids;
}

// The name without its namespaces above the kind's: "di::knob::kOnMouseUp" is "knob::kOnMouseUp".
std::string EventName(const std::string& qualified) {
    const std::size_t last = qualified.rfind("::");
    if (last == std::string::npos || last == 0) {
        return qualified;
    }
    const std::size_t kind = qualified.rfind("::", last - 1);
    return kind == std::string::npos ? qualified : qualified.substr(kind + 2);
}

const std::regex kOnEvent(
    R"(ON_EVENT\(\s*\w+\s*,\s*([^,]+?)\s*,\s*([\w:]+)\s*,\s*&\s*\w+::(\w+(?:<[^>]*>)?)\s*\))");

// Every entry of `text`, a map's body or a macro's (continued lines joined); an entry whose event
// has no known name is given the id -1.
std::vector<Binding> BindingsIn(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\\\n)"), " ");
    std::vector<Binding> found;
    for (std::sregex_iterator it(text.begin(), text.end(), kOnEvent), end; it != end; ++it) {
        const auto id = EventIdsByName().find(EventName((*it)[2]));
        found.push_back({(*it)[1], id == EventIdsByName().end() ? -1 : id->second, (*it)[3]});
    }
    return found;
}

std::size_t EntriesIn(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("ON_EVENT("); at != std::string::npos;
         at = text.find("ON_EVENT(", at + 1)) {
        ++count;
    }
    return count;
}

// The maps by class, with the ON_EVENT lists that helper macros give the maps that use them.
std::map<std::string, SinkMap> ProgramSinkMaps() {
    std::vector<std::string> texts;
    for (const char* folder : {"rig", "app", "radioview", "audio", "spectrum", "programming"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(HB_SOURCE_DIR) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
                texts.push_back(ReadAll(entry.path()));
            }
        }
    }
    std::map<std::string, SinkMap> helpers;
    const std::regex helper(R"(#define\s+(\w+)\(\w+\)((?:[^\n]*\\\n)+[^\n]*))");
    for (const std::string& text : texts) {
        for (std::sregex_iterator it(text.begin(), text.end(), helper), end; it != end; ++it) {
            if (const std::size_t entries = EntriesIn((*it)[2]); entries > 0) {
                helpers[(*it)[1]] = {{}, BindingsIn((*it)[2]), entries};
            }
        }
    }
    std::map<std::string, SinkMap> maps;
    const std::regex map(
        R"(BEGIN_EVENTSINK_MAP\(\s*(\w+)\s*,\s*(\w+)\s*\)([\s\S]*?)END_EVENTSINK_MAP\(\))");
    for (const std::string& text : texts) {
        for (std::sregex_iterator it(text.begin(), text.end(), map), end; it != end; ++it) {
            SinkMap& sink = maps[(*it)[1]];
            sink.base = (*it)[2];
            const std::string body = (*it)[3];
            sink.bindings = BindingsIn(body);
            sink.entries = EntriesIn(body);
            for (const auto& [name, used] : helpers) {
                if (body.find(name + "(") != std::string::npos) {
                    sink.bindings.insert(sink.bindings.end(), used.bindings.begin(),
                                         used.bindings.end());
                    sink.entries += used.entries;
                }
            }
        }
    }
    return maps;
}

// What a class's window runs per control and event id: its own map first, then its bases'.
std::map<std::string, std::map<long, std::string>>
Effective(const std::map<std::string, SinkMap>& maps, std::string name) {
    std::map<std::string, std::map<long, std::string>> handlers;
    for (auto found = maps.find(name); found != maps.end(); found = maps.find(found->second.base)) {
        for (const Binding& binding : found->second.bindings) {
            handlers[binding.control].emplace(binding.dispid, binding.handler);
        }
    }
    return handlers;
}

// Two events of one control that one gesture fires together: some kind fires both for one
// gesture, and either both run the same handler or no kind tells the two apart.
bool FiredTogether(long first, long second, bool sameHandler) {
    bool together = false;
    bool apart = false;
    for (const hb::instruments::KindInfo& kind : hb::instruments::Kinds()) {
        const hb::instruments::EventSpec* a = nullptr;
        const hb::instruments::EventSpec* b = nullptr;
        for (const hb::instruments::EventSpec& event : kind.events) {
            a = event.dispid == first ? &event : a;
            b = event.dispid == second ? &event : b;
        }
        if (a && b) {
            (a->gesture == b->gesture ? together : apart) = true;
        }
    }
    return together && (sameHandler || !apart);
}

TEST(EventSinkMapsTest, EveryEntryOfEveryMapNamesAnEventOfTheInstruments) {
    std::set<std::string> unread;
    for (const auto& [name, sink] : ProgramSinkMaps()) {
        if (sink.bindings.size() != sink.entries) {
            unread.insert(name + ": " + std::to_string(sink.entries - sink.bindings.size()) +
                          " entries not read");
        }
        for (const Binding& binding : sink.bindings) {
            if (binding.dispid < 0) {
                unread.insert(name + " " + binding.control + " " + binding.handler);
            }
        }
    }
    EXPECT_EQ(unread, std::set<std::string>{});
}

TEST(EventSinkMapsTest, NoControlOfAnyMapRunsAHandlerTwicePerUserChange) {
    const auto maps = ProgramSinkMaps();
    // The panels, the trunk trackers, the racks, the audio and the sweep views all have one.
    ASSERT_GE(maps.size(), 20u);
    std::set<std::string> twice;
    for (const auto& [name, sink] : maps) {
        for (const auto& [control, handlers] : Effective(maps, name)) {
            for (auto a = handlers.begin(); a != handlers.end(); ++a) {
                for (auto b = std::next(a); b != handlers.end(); ++b) {
                    if (FiredTogether(a->first, b->first, a->second == b->second)) {
                        twice.insert(name + " " + control + " " + std::to_string(a->first) + "/" +
                                     std::to_string(b->first));
                    }
                }
            }
        }
    }
    EXPECT_EQ(twice, std::set<std::string>{});
}

TEST(EventSinkMapsTest, AKnobBoundToOneHandlerForBothPositionEventsIsFound) {
    // The check itself: what it must find in a map and what it must let pass.
    EXPECT_TRUE(FiredTogether(4, 18, true));
    EXPECT_TRUE(FiredTogether(4, 18, false));
    // A four-way switch's arrows are four gestures, each to its own handler.
    EXPECT_FALSE(FiredTogether(1, 4, false));
    EXPECT_FALSE(FiredTogether(9, 11, true));
}

} // namespace
