// The front panel of a radio driven through Hamlib whose rigctld is not there: the radio's lost
// link reaches the window, and the panel says so where the channel text goes.
#include "platform/testkit/Rigctld.h"
#include "platform/win/core/ExternalWait.h"
#include "platform/win/core/MessageLoop.h"
#include "tests/radioview/FrontPanelTest.h"

namespace hb::app::test {
namespace {

constexpr const char* kLost = "The connection to the radio was lost.";

class LinkLostDisplayTest : public FrontPanelTest {};

TEST_F(LinkLostDisplayTest, ARadioWhoseServerIsGoneSaysTheConnectionWasLost) {
    Radios("[Radios]\nRadio#1=Receiver\n[Receiver]\nType=42\nRigModel=2\nPort=127.0.0.1:" +
               std::to_string(hb::testkit::Rigctld::FreePort()) + "\n",
           {{kSection, 42}});
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // The radio's worker finds nobody at the port; the window hears of it.
    hb::win::RunNestedLoop([] { return hb::win::ExternalWaitHeld(); });
    PumpUntilIdle();
    EXPECT_EQ(panel->m_channelLabel.GetCaption(), kLost);
}

} // namespace
} // namespace hb::app::test
