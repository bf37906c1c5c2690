/*
 * Checks that the manual-mode command built from a VFO record copies only the record's object
 * handle.
 */
#include "radioview/ManualModeCommand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(ManualModeCommand, CarriesOnlyTheObjectHandle) {
    parm p;
    p.set(parm::kFrequency, 162'550'000);
    p.set(parm::kLockOut, 0xFF);
    p.setText(parm::kName, "NOAA WX");
    p.bytes()[parm::kSize - 1] = 0x7F;
    p.set(parm::kObjectHandle, 0xA1B2C3D4);
    const EngineCommandRecord command = ManualModeCommand(p);
    // The handle appears in bytes 2 to 5, low byte first. The frequency, lock-out, name and the
    // record's last byte are all left out.
    const std::vector<std::uint8_t> expected = {26, 0, 0xD4, 0xC3, 0xB2, 0xA1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(command.bytes().begin(), command.bytes().end()), expected);
}

} // namespace
