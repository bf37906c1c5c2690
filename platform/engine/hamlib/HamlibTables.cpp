#include "platform/engine/hamlib/HamlibTables.h"

#include "platform/records/ModeNames.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace hb::engine {

namespace {

constexpr int kS0Db = -54;
constexpr int kStepsPerDb = 2;
constexpr std::uint32_t kPanelLevelTop = 255;

// In the order of the program's mode names.
constexpr std::array<RigMode, hb::records::kModeNames.size()> kModes = {{
    {RIG_MODE_FM, Passband::Normal},      // FM
    {RIG_MODE_AM, Passband::Normal},      // AM
    {RIG_MODE_WFM, Passband::Normal},     // FM-W
    {RIG_MODE_USB, Passband::Normal},     // USB
    {RIG_MODE_LSB, Passband::Normal},     // LSB
    {RIG_MODE_CW, Passband::Normal},      // CW
    {RIG_MODE_RTTY, Passband::Normal},    // RTTY
    {RIG_MODE_FAX, Passband::Normal},     // FAX
    {RIG_MODE_ECSSUSB, Passband::Normal}, // ECSS-U
    {RIG_MODE_ECSSLSB, Passband::Normal}, // ECSS-L
    {RIG_MODE_USB, Passband::Normal},     // SSB: the upper side band unless a channel says
    {RIG_MODE_FM, Passband::Narrow},      // FM-N
    {RIG_MODE_AM, Passband::Narrow},      // AM-N
    {RIG_MODE_SAM, Passband::Normal},     // AM-SYN
    {RIG_MODE_AM, Passband::Wide},        // AM-W
    {RIG_MODE_CW, Passband::Narrow},      // CW-N
}};

} // namespace

RigMode RigModeOf(std::uint8_t code) {
    return kModes[code % kModes.size()];
}

std::uint8_t SignalByteOf(int strengthDb) {
    return static_cast<std::uint8_t>(std::clamp((strengthDb - kS0Db) * kStepsPerDb, 0, 255));
}

float RigLevelOf(std::uint32_t level) {
    return static_cast<float>(std::min(level, kPanelLevelTop)) / kPanelLevelTop;
}

bool IsLinkFailure(int code) {
    switch (-std::abs(code)) {
    case 0:
    case -RIG_EINVAL:
    case -RIG_ENIMPL:
    case -RIG_ENAVAIL:
    case -RIG_ENTARGET:
    case -RIG_ERJCTED:
    case -RIG_EDOM:
    case -RIG_EVFO:
    case -RIG_ETRUNC:
    case -RIG_EDEPRECATED:
        return false;
    default:
        return true;
    }
}

} // namespace hb::engine
