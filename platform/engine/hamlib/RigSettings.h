#pragma once
// The keys of a radio's section that name a radio driven through Hamlib:
//   RigModel  = Hamlib's number of the radio's model, as `rigctl -l` lists them; with it the
//               radio scans and tunes through Hamlib, on a serial "Port" or at a "Port" of the
//               form host:port, a rigctld on another machine (model 2)
//   RigConfig = Hamlib's own settings of the model, "name=value" pairs separated by commas

#include "platform/engine/hamlib/HamlibRig.h"

#include <string>

namespace hb::engine {

struct RigSettings {
    long model = 0; // 0: the section names none
    std::string config;
};

RigSettings ReadRigSettings(const std::string& path, const std::string& section);

// What Hamlib is given to open the radio of the section: its model and settings, "Port", "Baud"
// and "ReplyTimeout".
RigOptions ReadRigOptions(const std::string& path, const std::string& section);

} // namespace hb::engine
