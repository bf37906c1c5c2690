/*
 * Checks the raw keys of each configured radio's section and words one line for each value that is
 * not used as written. ReportRadioSettings shows the lines not already shown in one warning box.
 * It remembers the shown lines in SimState's settingsTold set, so a line appears once however
 * often the file is taken up. A key that is missing or empty is never reported, because RawValue
 * gives nothing for both. Each line names the key, its section, what is wrong and what is used
 * instead.
 */
#include "platform/engine/RadioSettingsCheck.h"

#include "platform/engine/RadioList.h"
#include "platform/engine/SimState.h"
#include "platform/engine/device/LinkSettings.h"
#include "platform/engine/hamlib/RigSettings.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/store/PrivateProfile.h"
#include "platform/win/sys/Files.h"

#include <sys/stat.h>

#include <charconv>
#include <optional>

namespace hb::engine {

namespace {

constexpr const char* kCaption = "Radio Settings";

std::optional<std::string> RawValue(const std::string& path, const std::string& section,
                                    const char* key) {
    const std::string value = ReadSetting(path, section.c_str(), key, MAX_PATH);
    return value.empty() ? std::nullopt : std::optional(value);
}

// The whole text must be a decimal number. "40 ", "40x", "+40" and a number too large for a long
// all give nothing.
std::optional<long> Number(const std::string& text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value)
                                                                    : std::nullopt;
}

// For example, ("Scan", "Rate", "abc", "is bad", "40 is used instead") gives "Rate=abc in section
// [Scan] is bad; 40 is used instead.".
std::string Line(const std::string& section, const char* key, const std::string& value,
                 const std::string& why, const std::string& instead) {
    return std::string(key) + "=" + value + " in section [" + section + "] " + why + "; " +
           instead + ".";
}

void CheckRadio(const std::string& path, const std::string& name, std::vector<std::string>& out) {
    if (const auto baud = RawValue(path, name, "Baud")) {
        const auto value = Number(*baud);
        // The value is cast to unsigned only after it is known to be positive.
        if (!value || *value <= 0 || !IsStandardBaud(static_cast<unsigned>(*value))) {
            out.push_back(Line(name, "Baud", *baud,
                               "is not a rate a serial port runs at (1200 to 115200)",
                               std::to_string(kDefaultBaud) + " is used instead"));
        }
    }
    if (const auto timeout = RawValue(path, name, "ReplyTimeout")) {
        const auto value = Number(*timeout);
        if (!value || *value <= 0) {
            out.push_back(Line(name, "ReplyTimeout", *timeout,
                               "is not a number of milliseconds above 0",
                               std::to_string(kDefaultReplyTimeoutMs) + " is used instead"));
        }
    }
    if (const auto rate = RawValue(path, name, "Rate")) {
        const auto value = Number(*rate);
        // The fallback named depends on the value. 5000 gives "1000 is used instead", while "0",
        // "-3" and "abc" give the default of 40.
        if (!value || *value <= 0 || *value > static_cast<long>(kMaxScanRate)) {
            out.push_back(Line(
                name, "Rate", *rate,
                "is not a number of channels a second from 1 to " + std::to_string(kMaxScanRate),
                value && *value > 0 ? std::to_string(kMaxScanRate) + " is used instead"
                                    : std::to_string(kDefaultScanRate) + " is used instead"));
        }
    }
    const auto model = RawValue(path, name, "RigModel");
    // A RigModel is reported only when it is present as text and still reads as model 0.
    if (model && ReadRigSettings(path, name).model == 0) {
        out.push_back(Line(name, "RigModel", *model, "is not a Hamlib model number",
                           "the radio is not driven through Hamlib"));
    }
    // A missing Port reads as empty, which is not under /dev/, so it is not checked.
    const std::string port = ReadSetting(path, name.c_str(), "Port", MAX_PATH);
    // A device not plugged in yet may come; a folder or a plain file never answers. A host:port
    // is a rigctld, no path at all.
    if (struct stat st{};
        IsSerialPort(port) && stat(port.c_str(), &st) == 0 && !S_ISCHR(st.st_mode)) {
        // A /dev/ path that does not exist yet is not reported, because stat fails on it.
        out.push_back(Line(name, "Port", port, "is not a serial device",
                           "the radio is not opened until it names one"));
    }
}

} // namespace

std::vector<std::string> CheckRadioSettings(const std::string& path) {
    std::vector<std::string> lines;
    // The lines follow the order of ConfiguredRadios and the order of the checks within each
    // radio.
    for (const ConfiguredRadio& radio : ConfiguredRadios(path)) {
        CheckRadio(path, radio.section.name, lines);
    }
    return lines;
}

void ReportRadioSettings(const std::string& path) {
    auto& told = SimState::Get().settingsTold;
    std::string text;
    for (const std::string& line : CheckRadioSettings(path)) {
        // insert fails for a line already told, whether in an earlier call or earlier in this
        // list, so a repeated line is dropped.
        if (told.insert(line).second) {
            text += (text.empty() ? "" : "\n") + line;
        }
    }
    // When every line was told before, no box is shown. The box has no owner window.
    if (!text.empty()) {
        MessageBox(
            HWND{},
            ("The settings file " + path + " holds values that cannot be used:\n" + text).c_str(),
            kCaption, MB_ICONEXCLAMATION);
    }
}

} // namespace hb::engine
