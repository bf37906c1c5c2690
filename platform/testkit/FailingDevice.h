#pragma once
// A device a test wraps around the one a handle opened, to make its requests fail: the next
// request of any kind, or every VFO write, answers in the device's place without reaching it.

#include "platform/engine/Device.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace hb::engine {

class FailingDevice : public Device {
public:
    explicit FailingDevice(std::unique_ptr<Device> inner) : m_inner(std::move(inner)) {}

    // Wraps the device opened under `handle`; the wrapper lives as long as the handle. The test
    // fails when the handle names no device.
    static FailingDevice& Install(std::uint16_t handle);

    // The next request answers `status` once.
    void FailNextRequest(std::uint16_t status) { m_failNext = status; }
    // Every VFO write answers `status` until it is set back to 0.
    void SetVfoFastWriteResult(std::uint16_t status) { m_vfoResult = status; }

    Reply Handle(const Request& request) override;

    bool Holds(const Device* device) const override {
        return Device::Holds(device) || m_inner->Holds(device);
    }
    void Tune(const Parm& record) override { m_inner->Tune(record); }
    bool Heard() const override { return m_inner->Heard(); }
    std::uint8_t Signal(std::int64_t nowMs) const override { return m_inner->Signal(nowMs); }
    unsigned ChannelsPerSecond() const override { return m_inner->ChannelsPerSecond(); }
    void TrunkCommand(const EngineCommandRecord& record) override { m_inner->TrunkCommand(record); }
    UserId CallId(std::int64_t nowMs) const override { return m_inner->CallId(nowMs); }
    std::string Dtmf(std::int64_t startMs) const override { return m_inner->Dtmf(startMs); }
    void FillStatus(DeviceStatus& status, std::int64_t nowMs) const override {
        m_inner->FillStatus(status, nowMs);
    }
    void StatusRead() override { m_inner->StatusRead(); }
    bool EngineStep() override { return m_inner->EngineStep(); }
    bool TrunkedCall() const override { return m_inner->TrunkedCall(); }
    std::uint32_t SweepBlockSize() const override { return m_inner->SweepBlockSize(); }
    std::uint16_t LinkStatus() const override { return m_inner->LinkStatus(); }

private:
    std::unique_ptr<Device> m_inner;
    std::optional<std::uint16_t> m_failNext;
    std::uint16_t m_vfoResult = 0;
};

} // namespace hb::engine
