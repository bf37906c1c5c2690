/*
 * Carries every device request from the C interface to its device. Each helper first notes its
 * value or record in the Call's journal entry, then builds a Request and hands it to Forward.
 * Forward looks up the handle, rejects missing arguments and asks the device. When the device
 * reports a change, it posts WM_RADIO_STATUS to the slot's window.
 */
#include "platform/engine/DeviceCalls.h"

#include "platform/engine/EngineCodes.h"
#include "platform/engine/Registry.h"
#include "platform/records/PrivateMessages.h"

namespace hb::engine {

std::uint16_t Forward(Call& call, std::uint16_t handle, const Request& request,
                      bool argumentsGiven) {
    DeviceSlot* slot = Registry::Get().FindDevice(handle);
    if (slot == nullptr) {
        // The handle is checked before the arguments, so an unknown handle given null arguments
        // reports an invalid handle.
        return call.Done(kStatusInvalidHandle);
    }
    if (!argumentsGiven) {
        return call.Done(kStatusInvalidArgument);
    }
    const Reply reply = slot->device->Handle(request);
    if (reply.changed) {
        Registry::Get().Post(handle, WM_RADIO_STATUS);
    }
    // The device's 32-bit status is cut to the 16 bits of the C interface.
    return call.Done(static_cast<std::uint16_t>(reply.status));
}

std::uint16_t Plain(std::string_view function, std::uint16_t handle, RequestKind kind,
                    std::uint32_t value) {
    Call call(function, handle);
    call->value = value;
    return Forward(call, handle, {kind, nullptr, value, nullptr});
}

std::uint16_t WithRecord(std::string_view function, std::uint16_t handle, RequestKind kind,
                         parm* record) {
    Call call(function, handle);
    if (record != nullptr) {
        call->record = *record;
    }
    return Forward(call, handle, {kind, record, 0, nullptr}, record != nullptr);
}

std::uint16_t WithInput(std::string_view function, std::uint16_t handle, RequestKind kind,
                        const parm* record) {
    if (record == nullptr) {
        return WithRecord(function, handle, kind, nullptr);
    }
    // The device may write into its record, so it gets a local copy and the caller's const record
    // is left alone.
    parm copy = *record;
    return WithRecord(function, handle, kind, &copy);
}

std::uint16_t WithLevel(std::string_view function, std::uint16_t handle, RequestKind kind,
                        const std::uint32_t* value) {
    Call call(function, handle);
    if (value != nullptr) {
        call->value = *value;
    }
    // A null pointer sends 0, but Forward rejects the call before the device sees it.
    return Forward(call, handle, {kind, nullptr, value != nullptr ? *value : 0, nullptr},
                   value != nullptr);
}

} // namespace hb::engine
