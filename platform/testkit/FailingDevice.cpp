/*
 * Swaps a FailingDevice in for the device registered under a handle, and answers requests with
 * planted failure statuses before passing the rest on to the wrapped device.
 */
#include "platform/testkit/FailingDevice.h"

#include "platform/engine/Registry.h"

#include <gtest/gtest.h>

#include <utility>

namespace hb::engine {

FailingDevice& FailingDevice::Install(std::uint16_t handle) {
    DeviceSlot* slot = Registry::Get().FindDevice(handle);
    if (slot == nullptr) {
        ADD_FAILURE() << "no device " << handle << " to wrap";
        // The test has already failed here, but the caller still needs a reference. It gets a
        // shared wrapper around no device.
        static FailingDevice unused(nullptr);
        return unused;
    }
    // The slot's device moves into the wrapper and the slot then owns the wrapper, so the returned
    // reference lives as long as the slot does.
    auto wrapper = std::make_unique<FailingDevice>(std::move(slot->device));
    FailingDevice& installed = *wrapper;
    slot->device = std::move(wrapper);
    return installed;
}

Reply FailingDevice::Handle(const Request& request) {
    // exchange clears the one-shot failure, so exactly one request gets it. It takes precedence
    // over the VFO write result.
    if (const auto failure = std::exchange(m_failNext, std::nullopt)) {
        return {*failure, false};
    }
    if (request.kind == RequestKind::VfoFastWrite && m_vfoResult != 0) {
        return {m_vfoResult, false};
    }
    return m_inner->Handle(request);
}

} // namespace hb::engine
