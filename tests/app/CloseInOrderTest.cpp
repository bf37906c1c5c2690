// A request to close the program (a signal) that comes while a message box, a dialog or the wizard
// is up: the modal ends first, and the main window closes only once the code that opened it has
// returned, never inside the modal's loop.
#include "platform/afx/CloseInOrder.h"

#include "platform/display/MessageBoxWindow.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/core/Scheduler.h"
#include "tests/app/radiowindow/RadioWindowTest.h"

namespace hb::app::test {
namespace {

class CloseInOrderTest : public RadioWindowTest {
protected:
    // The request comes while the modal's loop runs, as the signal's thread posts it.
    static void CloseRequestedSoon() {
        hb::win::ScheduleAfter(
            10, [] { hb::afx::CloseApplicationInOrder(); }, "signal");
    }
    bool MainWindowUp() const { return app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->m_hWnd); }
    // The modal ran inside `open`; afterwards the program closes at the next turn of its loop.
    void ExpectClosedOnlyAfter(const std::function<void()>& open) {
        open();
        EXPECT_TRUE(MainWindowUp());
        Pump();
        EXPECT_FALSE(MainWindowUp());
    }
};

TEST_F(CloseInOrderTest, ABoxOnScreenIsDismissedAndTheWindowThatShowedItOutlivesIt) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    CRig::FindByName("Receiver")->m_view_type = 0;
    Roster empty;
    ASSERT_TRUE(File(Doc("Receiver.sws"), &empty).save());
    std::vector<std::string> boxes;
    bool upAfterBox = false;
    hb::win::SetMessageBoxHandler([&](const hb::win::BoxRequest& box) {
        boxes.push_back(box.caption);
        CloseRequestedSoon();
        const int answer = hb::display::ShowMessageBox(box);
        upAfterBox = MainWindowUp() && RadioWindow() != nullptr;
        return answer;
    });
    ExpectClosedOnlyAfter([&] { app->OpenDocumentFile(Doc("Receiver.sws").c_str()); });
    hb::win::SetMessageBoxHandler(nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"Empty Scan List"});
    EXPECT_TRUE(upAfterBox);
}

TEST_F(CloseInOrderTest, ADialogEndsCancelledBeforeTheProgramCloses) {
    Radios(kTwoRadios, {{"Receiver", 42}, {"Tracker", 17}});
    hb::afx::SetModalScript(CRadioSelectDlg::IDD, [](CDialog&) { CloseRequestedSoon(); });
    ExpectClosedOnlyAfter([&] { Command(ID_TOOLS_RADIO_CONTROL); });
    ASSERT_FALSE(hb::afx::ModalLog().empty());
    EXPECT_EQ(hb::afx::ModalLog().back().className, "CRadioSelectDlg");
    EXPECT_EQ(hb::afx::ModalLog().back().result, IDCANCEL);
}

TEST_F(CloseInOrderTest, TheWizardEndsCancelledBeforeTheProgramCloses) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    hb::afx::SetModalScript("CWizard", [](CDialog&) { CloseRequestedSoon(); });
    ExpectClosedOnlyAfter([&] { Command(ID_TOOLS_WIZARD); });
    ASSERT_FALSE(hb::afx::ModalLog().empty());
    EXPECT_EQ(hb::afx::ModalLog().back().className, "CWizard");
    EXPECT_EQ(hb::afx::ModalLog().back().result, IDCANCEL);
}

} // namespace
} // namespace hb::app::test
