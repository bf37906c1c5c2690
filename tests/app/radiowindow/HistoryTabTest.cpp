/*
 * Checks that the history tab's list-view column widths survive closing and reopening a receiver's
 * window, and that once the tab is shown its last column takes the width the others leave, so the
 * nine columns fit inside the client area.
 */
#include "radioview/HistView.h"
#include "tests/app/radiowindow/RadioWindowTest.h"

namespace hb::app::test {
namespace {

class HistoryTabTest : public RadioWindowTest {};

TEST_F(HistoryTabTest, TheReceiversHistoryKeepsItsColumnWidthsAcrossClosingTheWindow) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    CHistView* history = frame->m_historyView;
    ASSERT_NE(history, nullptr);
    // The program's own resources hold the tab's icon.
    const auto icon = hb::win::GetImageInfo(history->GetIcon(TRUE));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->resourceId, IDI_HISTORY);
    // Column 3 starts at 100 pixels. Only columns 3 and 6 are changed, so column 0 still reading
    // 100 after reopening shows that only edited widths are stored.
    EXPECT_EQ(history->SendMessage(LVM_GETCOLUMNWIDTH, 3), 100);
    history->SendMessage(LVM_SETCOLUMNWIDTH, 3, MAKELPARAM(180, 0));
    history->SendMessage(LVM_SETCOLUMNWIDTH, 6, MAKELPARAM(40, 0));
    frame->SendMessage(WM_CLOSE);

    frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    history = frame->m_historyView;
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->SendMessage(LVM_GETCOLUMNWIDTH, 3), 180);
    EXPECT_EQ(history->SendMessage(LVM_GETCOLUMNWIDTH, 6), 40);
    EXPECT_EQ(history->SendMessage(LVM_GETCOLUMNWIDTH, 0), 100);
    // Shown, the filler takes what the others leave: columns that fit bring no horizontal bar.
    frame->Tabs().SetActiveIndex(1);
    int total = 0;
    // Sums all nine column widths. The total must not exceed the client width, yet column 8 must
    // still be wider than zero, so it shrinks to fit rather than vanishing.
    for (int column = 0; column < 9; ++column) {
        total += static_cast<int>(history->SendMessage(LVM_GETCOLUMNWIDTH, column));
    }
    CRect client;
    history->GetClientRect(&client);
    EXPECT_LE(total, client.Width());
    EXPECT_GT(history->SendMessage(LVM_GETCOLUMNWIDTH, 8), 0);
}

} // namespace
} // namespace hb::app::test
