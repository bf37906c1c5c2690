#pragma once
#include <cstdint>

namespace hb::win {

// How many modal dialogs and message boxes are running their loops now, one inside the other.
// Timers still fire inside those loops, so a window that moves the focus on a timer asks first.
int ModalDepth();

// The program is closing: every modal loop running now ends as if the person had cancelled it.
// Modal loops started afterwards run as usual.
void EndModalLoops();

// Counts one modal loop for as long as it lives.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // EndModalLoops was called while this loop ran: the loop is to end, cancelled.
    bool Ended() const;

private:
    std::uint64_t m_endingsAtStart;
};

} // namespace hb::win
