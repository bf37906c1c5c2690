#pragma once
// A radio driven through Hamlib, on a serial port or through a rigctld on another machine. It
// tunes, listens and takes the volume and squelch for the engine and the radio window; its
// worker talks to the radio, so nothing here waits on it. The squelch is open when the strength
// passes the panel's squelch setting and the radio, where it reports its squelch, says it is
// open. A sweep steps the radio through its band one reading at a time, at the radio's own pace.
// Memory transfers and raw commands keep the radio's own command family: on a serial port the
// device lets go of Hamlib's handle for them and takes the port over the request path until a
// request for Hamlib comes after the transfer ended; on a network port they answer "not
// supported". Once the link is lost every request for Hamlib answers "link lost".

#include "platform/engine/Device.h"
#include "platform/engine/SimSweep.h"
#include "platform/engine/device/RequestPath.h"
#include "platform/engine/device/WorkerPost.h"
#include "platform/engine/hamlib/HamlibRig.h"
#include "platform/win/core/ExternalWait.h"

#include <memory>
#include <optional>
#include <string>

namespace hb::engine {

class HamlibDevice : public Device {
public:
    // `rate` is the channels a second until the radio's own round trips are measured; `type`
    // the radio's model, whose command family its memory transfers use.
    // None when the library does not know the model.
    static std::unique_ptr<HamlibDevice> Open(std::string name, const RigOptions& options,
                                              unsigned rate, std::uint8_t type);
    ~HamlibDevice() override;
    HamlibDevice(const HamlibDevice&) = delete;
    HamlibDevice& operator=(const HamlibDevice&) = delete;

    void Tune(const Parm& record) override;
    bool Heard() const override;
    std::uint8_t Signal(std::int64_t nowMs) const override;
    unsigned ChannelsPerSecond() const override;
    Reply Handle(const Request& request) override;
    void TrunkCommand(const EngineCommandRecord&) override {}
    void FillStatus(DeviceStatus& status, std::int64_t nowMs) const override;
    std::uint16_t LinkStatus() const override;
    std::uint32_t SweepBlockSize() const override { return m_sweep.BlockSize(); }

private:
    HamlibDevice(std::string name, const RigOptions& options, unsigned rate, std::uint8_t type);
    bool StartRig();
    RigReading Latest() const;
    Reply Transfer(const Request& request);
    // Hamlib gets the port back from a transfer that has ended; false while one runs.
    bool TakeBackPort();
    void Arrived();
    std::uint8_t Level(const RigReading& reading) const;
    std::uint16_t StartSweep(const Parm& record);
    void TuneSweepStep();

    std::string m_name;
    RigOptions m_options;
    unsigned m_rate;
    std::uint8_t m_type;
    WorkerPost m_post;
    std::shared_ptr<HamlibRig> m_rig;
    Parm m_tuned;
    std::uint64_t m_tuning = 0;
    std::uint8_t m_volume = 0;
    std::uint8_t m_squelch = 0;
    std::uint32_t m_tunings = 0;
    // What the window heard last, so that it hears only of changes.
    std::uint8_t m_told = 0;
    bool m_toldLost = false;
    // Held from a tuning until its reading is in, so a test clock waits for the radio.
    std::optional<hb::win::ExternalWait> m_wait;
    SimSweep m_sweep;
    Parm m_sweepRecord;
    // The tuning of the sweep's step the radio is reading; 0 while no sweep runs.
    std::uint64_t m_sweepTuning = 0;
    // The memory transfer that holds the port instead of Hamlib.
    std::unique_ptr<RequestPath> m_transfer;
};

} // namespace hb::engine
