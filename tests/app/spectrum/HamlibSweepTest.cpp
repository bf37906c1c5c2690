// The band scope of a radio driven through Hamlib: its sweep tunes Hamlib's dummy radio step by
// step, and what the radio's meter reads is drawn.
#include "platform/records/Parm.h"
#include "platform/win/core/Clock.h"
#include "platform/win/core/MessageLoop.h"
#include "resources/BandScopeIds.h"
#include "spectrum/RFBandScopeView.h"
#include "tests/app/spectrum/SweepFixture.h"

namespace hb::app::test {
namespace {

using hb::records::Parm;

constexpr std::int64_t kPatienceMs = 60'000;

class HamlibSweepTest : public SweepFixture {};

TEST_F(HamlibSweepTest, TheBandScopeDrawsWhatTheDummyRadiosMeterReads) {
    Radios("[Radios]\nRadio#1=Receiver\n[Receiver]\nType=42\nPort=/dev/null\nRigModel=1\n"
           "RigConfig=static_data=1\n",
           {{"Receiver", 42}});
    CRadioFrame* radio = Opened();
    ASSERT_NE(radio, nullptr);
    radio->SendMessage(WM_COMMAND, 27024);
    PumpUntilIdle();
    auto* frame = dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame());
    auto* view =
        frame != nullptr ? dynamic_cast<CRFBandScopeView*>(frame->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);

    // Four steps, so that the test does not wait on many round trips.
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    view->Settings().set(Parm::kStart, 146'000'000);
    view->Settings().set(Parm::kEnd, 146'100'000);
    view->Settings().set(Parm::kStep, 25'000);
    view->SendMessage(WM_COMMAND, ID_SCOPE_RESTART);
    const auto count = static_cast<int>(view->StepCount());
    ASSERT_EQ(count, 4);

    const std::int64_t limit = hb::win::NowMs() + kPatienceMs;
    hb::win::RunNestedLoop([view, count, limit] {
        return view->Plot().Channel(0).Count() < count && hb::win::NowMs() < limit;
    });
    ASSERT_EQ(view->Plot().Channel(0).Count(), count);
    // The dummy's meter is steady, so every step stands at one height above the floor.
    const auto* traces = view->Traces();
    const int first = view->Plot().Channel(0).YAt(0);
    EXPECT_GT(first, traces->Floor());
    for (int i = 1; i < count; ++i) {
        EXPECT_EQ(view->Plot().Channel(0).YAt(i), first) << i;
    }
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    PumpUntilIdle();
}

} // namespace
} // namespace hb::app::test
