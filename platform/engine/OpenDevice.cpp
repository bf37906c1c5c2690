/*
 * Builds the Device that a radio section of the settings file asks for and returns it as an
 * OpenedDevice, which holds either a device with status 0 or no device with a failure status. The
 * choice is made in order: a maker a test installed in SimState for the section, then the
 * simulated receiver or trunk scanner on a "SIM" port, then a Hamlib radio when the section has a
 * nonzero rig model, and last a plain serial device. Every step reads from the path SettingsFile
 * returns at the time of the call.
 */
#include "platform/engine/OpenDevice.h"

#include "platform/engine/RadioSettings.h"
#include "platform/engine/SimReceiver.h"
#include "platform/engine/SimState.h"
#include "platform/engine/SimTrunkScanner.h"
#include "platform/engine/device/LinkSettings.h"
#include "platform/engine/hamlib/HamlibDevice.h"
#include "platform/engine/hamlib/NetworkPort.h"
#include "platform/engine/hamlib/RigSettings.h"
#include "platform/engine/serial/SerialDevice.h"
#include "platform/engine/serial/SerialLink.h"
#include "platform/engine/sim/SimLink.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/records/StatusCodes.h"

#include <sys/stat.h>

namespace hb::engine {

namespace {

// The capability bits of the trunk-tracking radios of the model table.
constexpr std::uint32_t kTrunkCaps = 0x80 | 0x100;

// A radio whose section names a Hamlib model, on a serial device or at host:port of a rigctld.
OpenedDevice OpenHamlibDevice(const std::string& section, const RadioSection& radio) {
    // A host:port goes straight to Hamlib. Only a local path must be under /dev/ and exist, and
    // anything else is refused.
    if (!IsNetworkPort(radio.port)) {
        if (!IsSerialPort(radio.port)) {
            return {nullptr, hb::records::kStatusNotSupported};
        }
        // Only existence is checked here. A path that exists but is not a character device still
        // goes on to Hamlib.
        if (struct stat st{}; stat(radio.port.c_str(), &st) != 0) {
            return {nullptr, hb::records::kStatusNoSuchPort};
        }
    }
    auto device = HamlibDevice::Open(section, ReadRigOptions(SettingsFile(), section), radio.rate,
                                     static_cast<std::uint8_t>(radio.type));
    // When Hamlib cannot make the device, the result is "not supported" and not the open's own
    // reason.
    if (!device) {
        return {nullptr, hb::records::kStatusNotSupported};
    }
    return {std::move(device), 0};
}

} // namespace

OpenedDevice OpenDevice(const std::string& section, DeviceRole role) {
    // A maker is keyed by the exact section name. It skips the file entirely, including the type
    // check, so a section missing from the file still opens.
    const auto& makers = SimState::Get().deviceMakers;
    if (const auto maker = makers.find(section); maker != makers.end()) {
        return {maker->second(), 0};
    }
    RadioSection radio = ReadRadioSection(SettingsFile(), section);
    // A tone reader must be in the decoder table, while Radio and ScanningRadio must be in the
    // radio table. Both are matched by the type's low 8 bits.
    const bool known = role == DeviceRole::ToneReader ? IsKnownDecoderType(radio.type)
                                                      : IsKnownRadioType(radio.type);
    if (!known) {
        return {nullptr, hb::records::kStatusNotSupported};
    }
    const auto type = static_cast<std::uint8_t>(radio.type);
    const LinkSettings settings = ReadLinkSettings(SettingsFile(), section);
    if (IsSimulatedPort(radio.port)) {
        auto link = std::make_unique<sim::SimLink>(
            sim::RadioNamed(section), settings.baud != 0 ? settings.baud : kDefaultBaud);
        // busy and dtmf are moved out of `radio` here, so nothing below may read them from
        // `radio`.
        BandActivity activity(radio.seed, std::move(radio.busy), std::move(radio.dtmf));
        const hb::records::RadioModel* model = hb::records::FindRadioModel(type);
        // A type missing from the model table gets the plain receiver and not the trunk scanner.
        if (model && (model->caps1 & kTrunkCaps) != 0) {
            return {std::make_unique<SimTrunkScanner>(
                        section, std::move(activity), radio.rate, type, std::move(link),
                        settings.replyTimeoutMs, model->organisation, radio.seed,
                        radio.talkgroups.value_or(std::vector<std::uint32_t>{})),
                    0};
        }
        return {std::make_unique<SimReceiver>(section, std::move(activity), radio.rate, type,
                                              std::move(link), settings.replyTimeoutMs),
                0};
    }
    // A nonzero rig model wins over the port kind, so a /dev/ path with RigModel goes through
    // Hamlib. A tone reader is never driven through Hamlib.
    if (ReadRigSettings(SettingsFile(), section).model != 0) {
        if (role == DeviceRole::ToneReader) {
            return {nullptr, hb::records::kStatusNotSupported};
        }
        return OpenHamlibDevice(section, radio);
    }
    // Without Hamlib, only the Radio role may use a serial port. ScanningRadio and ToneReader are
    // refused here.
    if (role != DeviceRole::Radio || !IsSerialPort(radio.port)) {
        return {nullptr, hb::records::kStatusNotSupported};
    }
    auto opened = SerialPort::Open(radio.port, settings.baud);
    if (!opened.port) {
        // The serial open's own status is passed back, for example a port that is busy or missing.
        return {nullptr, opened.status};
    }
    return {std::make_unique<SerialDevice>(section, type,
                                           std::make_unique<SerialLink>(std::move(opened.port)),
                                           settings.replyTimeoutMs),
            0};
}

} // namespace hb::engine
