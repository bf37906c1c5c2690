/*
 * Tests storing a parm record as one registry binary value and reading it back. Each test gets a
 * fresh key that the fixture opens in its constructor and closes in its destructor. SetRaw plants
 * malformed values directly, so reads can be checked against values StoreParmValue would never
 * write.
 */
#include "rig/ParmValue.h"

#include "platform/testkit/PlatformTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ParmValueTest : public hb::testkit::PlatformTest {
protected:
    ParmValueTest() {
        // The key is opened with full access so that both StoreParmValue and SetRaw can write to
        // it.
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Corvanta\\Halbridge Pro\\Radio 1", 0,
                                 nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr),
                  ERROR_SUCCESS);
    }
    ~ParmValueTest() override { RegCloseKey(m_key); }

    // An ASSERT here ends only this helper, not the calling test.
    void SetRaw(LPCSTR name, DWORD type, const std::vector<BYTE>& data) {
        ASSERT_EQ(RegSetValueEx(m_key, name, 0, type, data.data(), static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
    }

    HKEY m_key{};
};

// Fills fields near the start and the very last byte, so a byte-for-byte comparison covers the
// whole record.
parm Sample() {
    parm p;
    p.set(parm::kFrequency, 162'550'000);
    p.set(parm::kLockOut, 0xFF);
    p.setText(parm::kName, "NOAA WX");
    p.bytes()[parm::kSize - 1] = 0x7F;
    return p;
}

TEST_F(ParmValueTest, StoredRecordReadsBackByteForByte) {
    const parm stored = Sample();
    ASSERT_TRUE(StoreParmValue(m_key, "VFO3", stored));

    DWORD type = REG_NONE;
    DWORD size = 0;
    ASSERT_EQ(RegQueryValueEx(m_key, "VFO3", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    // The stored value is a REG_BINARY of exactly 129 bytes, the size ReadParmValue later insists
    // on.
    EXPECT_EQ(size, 129u);

    parm read;
    EXPECT_TRUE(ReadParmValue(m_key, "VFO3", read));
    EXPECT_EQ(read, stored);

    // The next registry write fails with access denied, and StoreParmValue reports that as false.
    hb::win::registry::FailNext(hb::win::registry::Op::Set, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(StoreParmValue(m_key, "SpanParm", stored));
}

TEST_F(ParmValueTest, OnlyA129ByteBinaryValueReplacesTheDefault) {
    const parm fallback = Sample();
    const std::vector<BYTE> full(129, 0x55);
    SetRaw("Short", REG_BINARY, std::vector<BYTE>(128, 0x55));
    SetRaw("Long", REG_BINARY, std::vector<BYTE>(130, 0x55));
    SetRaw("Empty", REG_BINARY, {});
    SetRaw("Text", REG_SZ, [] {
        std::vector<BYTE> text(129, 'a');
        text.back() = 0;
        return text;
    }());
    // Wrong size, wrong type, empty and absent values all return false and leave the caller's
    // record exactly as it was.
    for (LPCSTR name : {"Short", "Long", "Empty", "Text", "Missing"}) {
        parm p = fallback;
        EXPECT_FALSE(ReadParmValue(m_key, name, p)) << name;
        EXPECT_EQ(p, fallback) << name;
    }

    SetRaw("Exact", REG_BINARY, full);
    parm p = fallback;
    EXPECT_TRUE(ReadParmValue(m_key, "Exact", p));
    // Each byte is 0x55, so the four frequency bytes read as 0x55555555 whatever their order,
    // showing the raw bytes are copied unchanged.
    EXPECT_EQ(p.get(parm::kFrequency), 0x55555555u);
}

} // namespace
