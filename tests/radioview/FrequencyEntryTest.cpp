/*
 * Tests FrequencyEntry on an edit field inside a bare window. Digit commands and pad keys type
 * characters, Take parses the text in MHz or kHz and checks it against the radio's coverage, and
 * EnterUnit picks the unit the Enter key uses. Radios are copies of model 42 with coverage rows
 * and feature bits replaced, so each case sets the range being checked.
 */
#include "radioview/FrequencyEntry.h"

#include "platform/afx/Afx.h"
#include "platform/records/RadioModel.h"
#include "platform/tessary/model/Radio.h"
#include "platform/testkit/PlatformTest.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using hb::radioview::FrequencyEntry;

constexpr std::uint32_t kMhz = 1'000'000;
constexpr UINT kKeypadField = 28031;
// These coverage rows run from 25 MHz to 1300 MHz and from 100 kHz to 30 MHz, so 14.2 MHz lies
// outside the first and inside the second.
constexpr hb::records::CoverageRow kVhfUhf[] = {{25 * kMhz, 1300 * kMhz, 5000}};
constexpr hb::records::CoverageRow kHf[] = {{100'000, 30 * kMhz, 1000}};

// The receiver of type 42 with the coverage and feature word given.
Radio MakeRadio(std::span<const hb::records::CoverageRow> coverage, std::uint32_t features) {
    // Dereferences the lookup, so model 42 must exist. Only the local copy is changed.
    hb::records::RadioModel model = *hb::records::FindRadioModel(42);
    model.coverage = coverage;
    model.features = features;
    return Radio(model);
}

// A panel holding the keypad entry field, typed into as the front panel does.
class FrequencyEntryTest : public hb::testkit::PlatformTest {
protected:
    // Members are built before this body runs, so entry already exists when the windows are
    // created here.
    FrequencyEntryTest() {
        panel.CreateEx(0, nullptr, "Panel", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 100),
                       nullptr, 0);
        field.Create(WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), &panel, kKeypadField);
    }

    void Show(std::string_view text) { field.SetWindowText(std::string(text).c_str()); }
    CString Shown() const {
        CString text;
        field.GetWindowText(text);
        return text;
    }

    CWnd panel;
    CEdit field;
    FrequencyEntry entry{field};
};

TEST_F(FrequencyEntryTest, TheDigitCommandsAndThePhonePadTypeIntoTheField) {
    // Digit commands are offsets from IDC_DIGIT_0 and pad keys are plain numbers, and both write
    // the same characters. The second point is kept as well, giving "146.5.0", so typing itself
    // checks nothing.
    entry.TypeDigit(IDC_DIGIT_0 + 1);
    entry.TypeKey(4);
    entry.TypeDigit(IDC_DIGIT_0 + 6);
    entry.TypeKey(FrequencyEntry::kPointKey);
    entry.TypeKey(5);
    entry.TypeDigit(IDC_DIGIT_POINT);
    entry.TypeDigit(IDC_DIGIT_0);
    EXPECT_EQ(Shown(), "146.5.0");
}

TEST_F(FrequencyEntryTest, KeysOutsideThePadTypeNothingAndClearEmptiesTheField) {
    Show("146.52");
    // Keys 12 and -1 are expected to type nothing; kClearKey and Clear() both empty the field.
    entry.TypeKey(12);
    entry.TypeKey(-1);
    EXPECT_EQ(Shown(), "146.52");
    entry.TypeKey(FrequencyEntry::kClearKey);
    EXPECT_EQ(Shown(), "");
    Show("7");
    entry.Clear();
    EXPECT_EQ(Shown(), "");
}

struct TakeCase {
    const char* name;
    const char* text;
    char unit;
    std::optional<std::uint32_t> hz;
};

class FrequencyEntryTakeTest : public FrequencyEntryTest,
                               public ::testing::WithParamInterface<TakeCase> {};

TEST_P(FrequencyEntryTakeTest, TheFieldGivesTheFrequencyTheRadioCovers) {
    const Radio radio = MakeRadio(kVhfUhf, Radio::kFeatureControl);
    Show(GetParam().text);
    // nullopt is expected for empty or non-numeric text and for 14.2 or 2000 MHz, which lie
    // outside 25–1300 MHz. Unit 'K' turns 162550 into 162550000 Hz.
    EXPECT_EQ(entry.Take(GetParam().unit, &radio), GetParam().hz);
    // Taking leaves the text for the panel to clear once it has tuned.
    EXPECT_EQ(Shown(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Entries, FrequencyEntryTakeTest,
                         ::testing::Values(TakeCase{"Megahertz", "146.52", 'M', 146'520'000u},
                                           TakeCase{"Kilohertz", "162550", 'K', 162'550'000u},
                                           TakeCase{"Empty", "", 'M', std::nullopt},
                                           TakeCase{"NoNumber", "abc", 'M', std::nullopt},
                                           TakeCase{"BelowCoverage", "14.2", 'M', std::nullopt},
                                           TakeCase{"AboveCoverage", "2000", 'M', std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no radio there is no coverage to check, so 14.2 MHz is taken.
TEST_F(FrequencyEntryTest, WithoutARadioAnyFrequencyIsTaken) {
    Show("14.2");
    EXPECT_EQ(entry.Take('M', nullptr), 14'200'000u);
}

struct UnitCase {
    const char* name;
    bool hf;
    bool mhzDisplay;
    char unit;
};

class FrequencyEntryUnitTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(FrequencyEntryUnitTest, EnterTakesKilohertzOnlyOnAnHfRadioShowingKilohertz) {
    const Radio radio = GetParam().hf ? MakeRadio(kHf, Radio::kFeatureControl | Radio::kFeatureHf)
                                      : MakeRadio(kVhfUhf, Radio::kFeatureControl);
    // 'K' is expected only for the radio with the HF feature while the display is in kilohertz;
    // the other three cases give 'M'.
    EXPECT_EQ(FrequencyEntry::EnterUnit(&radio, GetParam().mhzDisplay), GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(Radios, FrequencyEntryUnitTest,
                         ::testing::Values(UnitCase{"HfShowingKilohertz", true, false, 'K'},
                                           UnitCase{"HfShowingMegahertz", true, true, 'M'},
                                           UnitCase{"VhfShowingKilohertz", false, false, 'M'},
                                           UnitCase{"VhfShowingMegahertz", false, true, 'M'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrequencyEntryUnit, WithoutARadioEnterTakesMegahertz) {
    // A null radio is treated like a radio without the HF feature.
    EXPECT_EQ(FrequencyEntry::EnterUnit(nullptr, false), 'M');
}

} // namespace
