#pragma once
// The radio engine's numbered questions (its boxes with more than an OK button), kept apart from a
// fixture's other boxes: answered in turn from a queue, then with their default button, and the
// texts asked kept in order.
#include "platform/win/core/MessageBox.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace hb::app::test {

struct EngineQuestions {
    static constexpr const char* kCaption = "Radio Engine";

    // The answer to a question of the engine; none for any other box.
    std::optional<int> Take(const hb::win::BoxRequest& box) {
        if (box.caption != kCaption || (box.type & MB_TYPEMASK) == MB_OK) {
            return std::nullopt;
        }
        asked.push_back(box.text);
        if (answers.empty()) {
            return hb::win::DefaultBoxAnswer(box.type);
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<int> answers;
    std::vector<std::string> asked;
};

} // namespace hb::app::test
