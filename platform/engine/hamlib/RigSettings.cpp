/*
 * Reads a radio's Hamlib keys from its settings section and joins them with the section's port and
 * link settings into the options HamlibRig::Start takes.
 */
#include "platform/engine/hamlib/RigSettings.h"

#include "platform/engine/RadioSettings.h"
#include "platform/engine/device/LinkSettings.h"
#include "platform/win/sys/Files.h"

#include <charconv>

namespace hb::engine {

RigSettings ReadRigSettings(const std::string& path, const std::string& section) {
    RigSettings settings;
    const std::string model = ReadSetting(path, section.c_str(), "RigModel");
    long number = 0;
    const auto [end, error] = std::from_chars(model.data(), model.data() + model.size(), number);
    // Only a whole positive number counts: "12" is taken, while "12a", "-3", "0" or an empty value
    // leave the model 0.
    if (error == std::errc() && end == model.data() + model.size() && number > 0) {
        settings.model = number;
    }
    settings.config = ReadSetting(path, section.c_str(), "RigConfig", MAX_PATH);
    return settings;
}

// Baud and reply timeout come from the link settings; Start passes them on only when nonzero or
// positive, so 0 leaves the library's own value.
RigOptions ReadRigOptions(const std::string& path, const std::string& section) {
    const RigSettings rig = ReadRigSettings(path, section);
    const LinkSettings link = ReadLinkSettings(path, section);
    RigOptions options;
    options.model = static_cast<rig_model_t>(rig.model);
    options.port = ReadRadioSection(path, section).port;
    options.baud = link.baud;
    options.timeoutMs = link.replyTimeoutMs;
    options.config = rig.config;
    return options;
}

} // namespace hb::engine
