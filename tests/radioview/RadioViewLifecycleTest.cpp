/*
 * Tests how the radio panel view opens and closes: the records each VFO gets on a first open, how
 * the VFO records, their info texts and the active index are written to the profile on close and
 * read back on reopen, which stored binary values are accepted, and how the stored options, tuning
 * step, update hints and scan list path are handled. Every test calls StartWith to pick the
 * receiver before OpenPanel opens the window and returns its panel. CloseWindow is what writes the
 * panel's state, so the profile checks come after it. Checked and StartRecord send each expected
 * record through the radio's own CheckRecord, so expected records match what the radio keeps.
 */
#include "platform/afx/CDocument.h"
#include "platform/tessary/audio/AudioPlayerView.h"
#include "platform/tessary/model/Radio.h"
#include "tests/radioview/FrontPanelTest.h"

#include <gtest/gtest.h>

namespace hb::app::test {
namespace {

// Passed to StartWith; for it the tests expect first-open VFOs at 162.55 MHz in mode 0 and memory
// channels capped at 999.
constexpr int kReceiver = 42;
// For this receiver a first open puts every VFO at 10 MHz in mode 1.
constexpr int kHfReceiver = 115;

class RadioViewLifecycleTest : public FrontPanelTest {
protected:
    // The record as the radio keeps it.
    static parm Checked(parm record) {
        // The record is a by-value copy, so CheckRecord's changes land only in the returned
        // record; AStoredVfoGoesThroughTheRadiosCheck depends on the check changing a record.
        CRig::FindByName(kSection)->m_radio->CheckRecord(record);
        return record;
    }
    // Frequency and mode, plus whatever the radio's check fills in, make the record every VFO
    // starts with on a first open.
    static parm StartRecord(std::uint32_t hz, std::uint8_t mode) {
        parm record;
        record.set(parm::kFrequency, hz);
        record.set(parm::kMode, mode);
        return Checked(record);
    }
    // The active VFO 0 takes the stored tuning step (100 Hz when none is stored).
    static void ExpectEveryVfo(const CRadioView& panel, std::uint32_t hz, std::uint8_t mode) {
        parm expected = StartRecord(hz, mode);
        // If the checked step were already 100, VFO 0's override would prove nothing.
        ASSERT_NE(expected.get(parm::kStep), 100u);
        // Counting down makes VFO 0 the last pass, so the 100 Hz step set there never reaches the
        // other VFOs' expected record.
        for (int n = CRadioView::kVfoCount - 1; n >= 0; --n) {
            if (n == 0) {
                expected.set(parm::kStep, 100);
            }
            // Frequency and mode are compared on their own first, so a failure names the field
            // before the whole record is compared.
            EXPECT_EQ(panel.m_vfos.Record(n).get(parm::kFrequency), hz);
            EXPECT_EQ(panel.m_vfos.Record(n).get(parm::kMode), mode);
            EXPECT_EQ(panel.m_vfos.Record(n), expected) << n;
        }
    }
};

TEST_F(RadioViewLifecycleTest, AFirstOpenStartsEveryVfoOnTheWeatherChannelInFm) {
    StartWith(kReceiver);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ExpectEveryVfo(*panel, 162'550'000, 0);
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 0u);
    // A first open also titles the document with the section name.
    EXPECT_STREQ(panel->GetDocument()->GetTitle(), kSection);
}

TEST_F(RadioViewLifecycleTest, AFirstOpenOfAnHfRadioStartsEveryVfoOnTenMegahertzInAm) {
    StartWith(kHfReceiver);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ExpectEveryVfo(*panel, 10'000'000, 1);
}

TEST_F(RadioViewLifecycleTest, ClosingAndReopeningRestoresEveryVfoButStartsOnVfoZero) {
    StartWith(kReceiver);
    // The records' own step, which VFO 0 takes when the window opens.
    app->WriteProfileInt(kSection, "TuningStep", 12'500);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    std::array<parm, CRadioView::kVfoCount> records;
    for (int n = 0; n < CRadioView::kVfoCount; ++n) {
        // Each VFO gets a distinct frequency 25 kHz apart, so n = 4 gives 144,100,000 Hz, and a
        // distinct name, so a record restored into the wrong slot fails.
        records[n] =
            Checked(Record(144'000'000 + n * 25'000, 0, ("Channel " + std::to_string(n)).c_str()));
        panel->m_vfos.Record(n) = records[n];
        panel->m_vfos.Info(n) = ("Info " + std::to_string(n)).c_str();
    }
    panel->m_vfos.SetActive(3);
    CloseWindow();
    // One sample of each kind of profile entry the close writes: the record's raw bytes, its info
    // text and the active index.
    EXPECT_EQ(Binary("VFO4"), BytesOf(records[4]));
    EXPECT_EQ(ProfileText("VFO4Info"), "Info 4");
    EXPECT_EQ(Profile("ActiveVFO"), 3);

    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    for (int n = 0; n < CRadioView::kVfoCount; ++n) {
        EXPECT_EQ(BytesOf(panel->m_vfos.Record(n)), BytesOf(records[n])) << n;
        EXPECT_EQ(panel->m_vfos.Info(n), ("Info " + std::to_string(n)).c_str()) << n;
    }
    // Every record and info comes back, but the active VFO of 3 does not: a reopen starts on VFO
    // 0.
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 0u);
}

TEST_F(RadioViewLifecycleTest, OnlyA129ByteBinaryValueIsTakenForAVfo) {
    StartWith(kReceiver);
    const parm stored = Checked(Record(146'520'000, 0, "Calling"));
    std::vector<BYTE> longer = BytesOf(stored);
    // One extra byte makes the value 130 bytes, so it is rejected for being the wrong length.
    longer.push_back(0);
    SetBinary("VFO2", REG_BINARY, longer);
    // Correct bytes under REG_SZ are rejected for the wrong type.
    SetBinary("VFO3", REG_SZ, BytesOf(stored));
    SetBinary("VFO4", REG_BINARY, BytesOf(stored));
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const parm start = StartRecord(162'550'000, 0);
    // A rejected value leaves that VFO on the first-open record.
    EXPECT_EQ(panel->m_vfos.Record(2), start);
    EXPECT_EQ(panel->m_vfos.Record(3), start);
    EXPECT_EQ(panel->m_vfos.Record(4), stored);
}

TEST_F(RadioViewLifecycleTest, AStoredVfoGoesThroughTheRadiosCheck) {
    StartWith(kReceiver);
    parm odd = Record(146'520'000, 15, "Odd mode");
    // Mode 15 and a zero step make a record the check changes; the assertion below keeps the test
    // meaningful.
    odd.set(parm::kStep, 0);
    ASSERT_NE(Checked(odd), odd);
    SetBinary("VFO1", REG_BINARY, BytesOf(odd));
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_vfos.Record(1), Checked(odd));
}

TEST_F(RadioViewLifecycleTest, AWindowThatFailsAfterMakingItsPanelLeavesTheStoredVfosAlone) {
    StartWith(kReceiver);
    const std::vector<BYTE> stored = BytesOf(Checked(Record(146'520'000, 0, "Calling")));
    SetBinary("VFO1", REG_BINARY, stored);
    app->WriteProfileStringA(kSection, "VFO1Info", "Simplex");
    CRuntimeClass* index = RUNTIME_CLASS(CAudioPlayerView);
    const auto create = index->m_pfnCreateObject;
    // The audio player view's factory is swapped for one that makes nothing, so window creation
    // fails after the radio panel exists.
    index->m_pfnCreateObject = [] { return static_cast<CObject*>(nullptr); };
    CRadioFrame* frame = OpenWindow();
    // The factory is put back straight away, so a failed assertion cannot leave it broken for
    // later tests.
    index->m_pfnCreateObject = create;
    ASSERT_EQ(frame, nullptr);
    // Lets any work the failed window queued run before the profile is read.
    PumpUntilIdle();

    // The half-built panel must not save its VFOs, infos or active index over what is stored.
    EXPECT_EQ(Binary("VFO1"), stored);
    EXPECT_TRUE(Binary("VFO0").empty());
    EXPECT_EQ(ProfileText("VFO1Info"), "Simplex");
    EXPECT_EQ(ProfileText("VFO0Info"), "<none>");
    EXPECT_EQ(Profile("ActiveVFO"), -7);
}

TEST_F(RadioViewLifecycleTest, TheStoredChoicesComeBackWithTheWindow) {
    StartWith(kReceiver);
    app->WriteProfileInt(kSection, "BandStepSnap", 1);
    app->WriteProfileInt(kSection, "TuningStepSnap", 1);
    app->WriteProfileInt(kSection, "FrequencyFollowing", 1);
    app->WriteProfileInt(kSection, "MemoryChannel", 5000);
    app->WriteProfileInt(kSection, "MiniStatus", 1);
    app->WriteProfileInt("Settings", "HFFreqDisplayMHz", 0);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);

    // Both snaps are stored as on, yet the panel never shows both checked; tuning-step snap is the
    // one kept.
    EXPECT_FALSE(panel->m_bandStepSnapButton.GetChecked() &&
                 panel->m_tuningStepSnapButton.GetChecked());
    EXPECT_TRUE(panel->m_tuningStepSnapButton.GetChecked());
    // An on state is held as 0xFF, not 1.
    EXPECT_EQ(panel->m_tuningStepSnap, 0xFFu);
    EXPECT_EQ(panel->m_bandStepSnap, 0u);
    EXPECT_TRUE(panel->m_followButton.GetChecked());
    // The receiver's channels are 0 to 999.
    EXPECT_EQ(panel->m_memoryChannel.GetValue(), 999);
    EXPECT_NE(RadioWindow()->m_miniStatus, nullptr);
    // The stored HFFreqDisplayMHz of 0 gives 0 here; without it being stored this test file
    // expects 0xFF.
    EXPECT_EQ(panel->m_mhzDisplay, 0u);
    // The first audio display painted the hold state.
    EXPECT_EQ(panel->m_holdShown, 0u);
}

TEST_F(RadioViewLifecycleTest, WithoutStoredChoicesNothingIsCheckedAndTheFirstChannelShows) {
    StartWith(kReceiver);
    // A negative stored channel is held to the first channel, 0.
    app->WriteProfileInt(kSection, "MemoryChannel", -3);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->m_bandStepSnapButton.GetChecked());
    EXPECT_FALSE(panel->m_tuningStepSnapButton.GetChecked());
    EXPECT_FALSE(panel->m_followButton.GetChecked());
    EXPECT_EQ(panel->m_memoryChannel.GetValue(), 0);
    EXPECT_EQ(RadioWindow()->m_miniStatus, nullptr);
    EXPECT_EQ(panel->m_mhzDisplay, 0xFFu);
}

TEST_F(RadioViewLifecycleTest, TheUsersTuningStepSurvivesEveryReopening) {
    StartWith(kReceiver);
    app->WriteProfileInt(kSection, "TuningStep", 12'500);
    // Two rounds show that closing writes back the step it read, so each reopen gets 12,500 again
    // rather than a default.
    for (int round = 0; round < 2; ++round) {
        CRadioView* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_vfos.Record(0).get(parm::kStep), 12'500u);
        EXPECT_EQ(Profile("TuningStep"), 12'500);
        CloseWindow();
    }
    // A step that cannot be one gives the usual 100 Hz.
    app->WriteProfileInt(kSection, "TuningStep", -5);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_vfos.Record(0).get(parm::kStep), 100u);
    // The 100 Hz replacement is also written back over the stored -5.
    EXPECT_EQ(Profile("TuningStep"), 100);
}

TEST_F(RadioViewLifecycleTest, OnlyAnUpdateWithAnObjectMarksThePanelBusyAndStampsIt) {
    StartWith(kReceiver);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    CDocument& doc = *panel->GetDocument();
    // Moves the tick count on by 5000 ms, so a stamp can be told apart from the initial 0.
    AdvanceAndPump(5000);
    // An update with hint 1018 and no object changes neither the busy flag nor the stamp.
    doc.UpdateAllViews(nullptr, 1018, nullptr);
    EXPECT_EQ(panel->m_busy, 0u);
    EXPECT_EQ(panel->m_updateTick, 0u);

    CCmdTarget hint;
    // With an object, hint 999 stamps the update time but leaves the panel idle.
    doc.UpdateAllViews(nullptr, 999, &hint);
    EXPECT_EQ(panel->m_busy, 0u);
    EXPECT_EQ(panel->m_updateTick, GetTickCount());
    // 100 ms more, so the next stamp differs from the previous one.
    AdvanceAndPump(100);
    // With an object, hints 1018 and 1111 both set busy to 0xFF and stamp the time.
    doc.UpdateAllViews(nullptr, 1018, &hint);
    EXPECT_EQ(panel->m_busy, 0xFFu);
    EXPECT_EQ(panel->m_updateTick, GetTickCount());
    // Busy is cleared by hand so the 1111 update must set it again.
    panel->m_busy = 0;
    doc.UpdateAllViews(nullptr, 1111, &hint);
    EXPECT_EQ(panel->m_busy, 0xFFu);
}

TEST_F(RadioViewLifecycleTest, AfterCloseTheScanListFileIsTheDocumentsPath) {
    StartWith(kReceiver);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const std::string path = panel->GetDocument()->GetPathName().str();
    ASSERT_FALSE(path.empty());
    // A different stored path shows that closing overwrites ScanListFile with the document's own
    // path.
    app->WriteProfileStringA(kSection, "ScanListFile", "elsewhere.sws");
    CloseWindow();
    EXPECT_EQ(ProfileText("ScanListFile"), path);
}

} // namespace
} // namespace hb::app::test
