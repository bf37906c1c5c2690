#pragma once
// How the program's own codes and levels meet Hamlib's.

#include "platform/records/Parm.h"

#include <hamlib/rig.h>

#include <cstdint>

namespace hb::engine {

// The passband a channel asks for: its own bandwidth when it names one, else the mode's
// narrow, normal or wide filter.
enum class Passband { Normal, Narrow, Wide };

struct RigMode {
    rmode_t mode = RIG_MODE_FM;
    Passband passband = Passband::Normal;
};

// The Hamlib mode of one of the program's mode codes (taken modulo 16, as the program names them).
RigMode RigModeOf(std::uint8_t code);

// The status byte of a strength in dB relative to S9: two steps a dB from S0 (S9 - 54 dB) up, so
// S0 is 0, S9 is 108 and S9 + 60 dB is 228; stronger signals stay at 255.
std::uint8_t SignalByteOf(int strengthDb);

// A panel level, 0 to 255, as Hamlib's 0.0 to 1.0.
float RigLevelOf(std::uint32_t level);

// Whether a failure of a Hamlib call means the radio can no longer be reached, rather than that
// it does not do what was asked.
bool IsLinkFailure(int code);

} // namespace hb::engine
