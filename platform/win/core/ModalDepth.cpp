/*
 * Counts nested modal loops and ends them by bumping a count that each scope compares with its
 * value at the start.
 */
#include "platform/win/core/ModalDepth.h"

namespace hb::win {
namespace {

int g_depth = 0;
std::uint64_t g_endings = 0;

} // namespace

int ModalDepth() {
    return g_depth;
}

void EndModalLoops() {
    ++g_endings;
}

ModalScope::ModalScope() : m_endingsAtStart(g_endings) {
    ++g_depth;
}

ModalScope::~ModalScope() {
    --g_depth;
}

bool ModalScope::Ended() const {
    return g_endings != m_endingsAtStart;
}

} // namespace hb::win
