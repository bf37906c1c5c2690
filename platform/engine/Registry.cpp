/*
 * Keeps the process-wide table of live engines and devices, keyed by 16-bit handles from one pool
 * shared by both kinds, from 1 to kLastHandle. A device slot's owner ties it to an engine:
 * destroying the engine removes the devices it owns, and closing an owned device destroys that
 * engine. Post and PostFrom send notifications to the window held in a device slot, and an
 * engine's handle is first turned into its device's handle. WriteStatus lays the patches a test
 * set over a status record before copying it out.
 */
#include "platform/engine/Registry.h"

#include "platform/engine/EngineCodes.h"
#include "platform/engine/EnginePair.h"
#include "platform/win/core/Messages.h"
#include "platform/win/core/Window.h"

#include <cstring>

namespace hb::engine {

Registry& Registry::Get() {
    // The one registry is built on first use and shared by every caller.
    static Registry registry;
    return registry;
}

bool Registry::InUse(std::uint16_t handle) const {
    return m_engines.contains(handle) || m_devices.contains(handle);
}

bool Registry::HasRoom(std::size_t count) const {
    // Engines and devices draw on the same pool, so both maps count toward the room left.
    return m_engines.size() + m_devices.size() + count <= kLastHandle;
}

std::uint16_t Registry::Allocate() {
    // Handles go round, so one that was just closed is not met again soon.
    while (InUse(m_next)) {
        // The wrap goes back to 1, never to 0. 0 is never a handle, and a device slot's owner of 0
        // means no owner.
        m_next = m_next == kLastHandle ? 1 : m_next + 1;
    }
    const std::uint16_t handle = m_next;
    m_next = m_next == kLastHandle ? 1 : m_next + 1;
    return handle;
}

void Registry::AddDevice(std::uint16_t handle, DeviceSlot slot) {
    // emplace leaves an existing entry with the same handle in place.
    m_devices.emplace(handle, std::move(slot));
}

void Registry::AddEngine(std::uint16_t handle, EngineSlot slot) {
    m_engines.emplace(handle, std::move(slot));
}

DeviceSlot* Registry::FindDevice(std::uint16_t handle) {
    const auto it = m_devices.find(handle);
    return it == m_devices.end() ? nullptr : &it->second;
}

EngineSlot* Registry::FindEngine(std::uint16_t handle) {
    const auto it = m_engines.find(handle);
    return it == m_engines.end() ? nullptr : &it->second;
}

Patches* Registry::PatchesOf(std::uint16_t handle) {
    if (auto* engine = FindEngine(handle)) {
        return &engine->patches;
    }
    if (auto* device = FindDevice(handle)) {
        return &device->patches;
    }
    return nullptr;
}

void Registry::DestroyEngine(std::uint16_t handle) {
    UnjoinEngine(*this, handle);
    // The engine goes first: it uses its receiver to the end.
    m_engines.erase(handle);
    // Each device whose owner is this engine goes too. Unowned devices stay.
    std::erase_if(m_devices, [handle](const auto& item) { return item.second.owner == handle; });
}

void Registry::CloseDevice(std::uint16_t handle) {
    const DeviceSlot* slot = FindDevice(handle);
    if (slot && slot->owner != 0) {
        // The caller forgets the engine along with its device, so the engine ends too.
        DestroyEngine(slot->owner);
    } else {
        // An unowned device is erased alone. An unknown handle changes nothing.
        m_devices.erase(handle);
    }
}

void Registry::Post(std::uint16_t handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const EngineSlot* engine = FindEngine(handle)) {
        // A message for an engine goes to the window of the device it scans with.
        handle = engine->engine->device();
    }
    const DeviceSlot* slot = FindDevice(handle);
    // A window that has been destroyed is skipped, and the message is dropped.
    if (slot && IsWindow(slot->window)) {
        PostMessage(slot->window, message, wParam, lParam);
    }
}

void Registry::PostFrom(const Device* device, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const auto& [handle, slot] : m_devices) {
        // Each slot whose device holds `device` is notified, so one device held by several slots
        // reaches every window.
        if (slot.device->Holds(device) && IsWindow(slot.window)) {
            PostMessage(slot.window, message, wParam, lParam);
        }
    }
}

void Registry::Clear() {
    m_engines.clear(); // before the devices the engines use
    m_devices.clear();
    // Handles start again from 1 after a clear.
    m_next = 1;
}

void WriteStatus(std::span<std::uint8_t> record, const Patches& patches, void* buffer) {
    for (const auto& [offset, byte] : patches) {
        // Each offset must lie inside the record. The record is changed in place, and `buffer`
        // must hold record.size() bytes.
        record[offset] = byte;
    }
    std::memcpy(buffer, record.data(), record.size());
}

} // namespace hb::engine
