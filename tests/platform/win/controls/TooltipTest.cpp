/*
 * Checks when and how a tooltip control asks its owner for text, shows it, hides it and drops
 * tools, driven by mouse messages and a test clock. The fixture answers every WM_NOTIFY from the
 * tip with "Squelch" and records which tool asked, so a test can count the asks and read the shown
 * text through the window text. Mouse moves reach the tip either through Relay, through posted
 * messages seen by the loop, or through a subclassed tool window. AdvanceAndPump moves the clock,
 * which lets a test stop just before or just at the hover delay.
 */
#include "ControlTest.h"

#include <cstring>
#include <string>

using hb::testkit::TestWindow;
using hb::win::DrawOp;
using hb::win::ParamFromHwnd;

namespace {

class TooltipTest : public ControlTest {
protected:
    TooltipTest() {
        // The handler captures this and reads tip when it runs, so it works although tip is set
        // after the constructor body has run. It checks that each notification is a text request
        // from this tip, records the tool id in order and writes the answer into the
        // notification's own buffer.
        parent.On(WM_NOTIFY, [this](WPARAM, LPARAM lParam) {
            auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
            EXPECT_EQ(info->hdr.code, TTN_NEEDTEXTA);
            EXPECT_EQ(info->hdr.hwndFrom, tip);
            asked.push_back(info->hdr.idFrom);
            std::strcpy(info->szText, "Squelch");
            return LRESULT{0};
        });
    }

    // The same window and id name the same tool, so adding them again replaces the tool rather
    // than adding a second one.
    void AddTool(UINT flags, UINT_PTR id, LPSTR text, RECT rect = {}) {
        TOOLINFO info;
        info.uFlags = flags;
        info.hwnd = parent.hwnd();
        info.uId = id;
        info.rect = rect;
        info.lpszText = text;
        ASSERT_TRUE(SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
    }

    void Relay(HWND hwnd, UINT message, int x = 5, int y = 5) {
        // The point goes into lParam as a mouse message carries it, in the client coordinates of
        // hwnd.
        const MSG msg{hwnd, message, 0, MAKELPARAM(x, y), GetTickCount(), {}};
        SendMessage(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    }

    // The tip's window text is its current text, and it stays empty until a tip has been shown, so
    // "" means nothing is on show.
    std::string Tip() const {
        char text[100] = {};
        GetWindowText(tip, text, sizeof text);
        return text;
    }

    // The knob covers 100..150 on both axes in the parent.
    TestWindow knob{{.style = WS_CHILD | WS_VISIBLE,
                     .parent = parent.hwnd(),
                     .id = 27321,
                     .rect = {100, 100, 150, 150}}};
    HWND tip = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, "ignored", WS_POPUP | TTS_ALWAYSTIP, 0,
                              0, 0, 0, parent.hwnd(), 0, nullptr);
    // Tool ids from each text request, in the order they came.
    std::vector<UINT_PTR> asked;
};

// The delay runs from the first move. At 300 ms plus 199 ms nothing has been asked, and the one
// further millisecond reaches 500 ms.
TEST_F(TooltipTest, TheOwnerIsAskedForTheTextOnlyAfterTheHoverDelay) {
    AddTool(TTF_IDISHWND, static_cast<UINT_PTR>(ParamFromHwnd(knob.hwnd())), LPSTR_TEXTCALLBACK);
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(Tip(), "");
    Relay(knob.hwnd(), WM_MOUSEMOVE);
    AdvanceAndPump(300);
    Relay(knob.hwnd(), WM_MOUSEMOVE, 9, 9); // moving on the same tool keeps the delay running
    AdvanceAndPump(199);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(IsWindowVisible(tip));

    AdvanceAndPump(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(hb::win::HwndFromParam(asked[0]), knob.hwnd());
    EXPECT_EQ(Tip(), "Squelch");
    EXPECT_TRUE(IsWindowVisible(tip));
    RECT where;
    GetWindowRect(tip, &where);
    // 109 is the knob's left edge of 100 plus the last relayed x of 9.
    EXPECT_EQ(where.left, 109);                  // under the mouse, sized to the text
    EXPECT_EQ(where.right - where.left, 40 + 8); // "Squelch" and the margins
    const auto painted = hb::win::PaintWindowTree(tip);
    EXPECT_EQ(painted.at(0).list.back().text, "Squelch");

    // While the tip stays up, no further time passing asks the owner again.
    AdvanceAndPump(5000);
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(TooltipTest, APressHidesTheTipUntilTheMouseComesBack) {
    AddTool(TTF_IDISHWND, static_cast<UINT_PTR>(ParamFromHwnd(knob.hwnd())), LPSTR_TEXTCALLBACK);
    Relay(knob.hwnd(), WM_MOUSEMOVE);
    AdvanceAndPump(500);
    Relay(knob.hwnd(), WM_LBUTTONDOWN);
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_EQ(Tip(), "");
    // A move over the same tool after the press does not start the delay again, even 1000 ms
    // later.
    Relay(knob.hwnd(), WM_MOUSEMOVE);
    AdvanceAndPump(1000);
    EXPECT_EQ(asked.size(), 1u);

    // Only leaving every tool clears the pressed state, so the next move on the knob asks a second
    // time.
    Relay(parent.hwnd(), WM_MOUSEMOVE, 300, 250); // off every tool
    Relay(knob.hwnd(), WM_MOUSEMOVE);
    AdvanceAndPump(500);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(Tip(), "Squelch");
}

TEST_F(TooltipTest, TheTipGoesOnceTheMouseIsOverAWindowOutsideItsTool) {
    AddTool(TTF_IDISHWND, static_cast<UINT_PTR>(ParamFromHwnd(knob.hwnd())), LPSTR_TEXTCALLBACK);
    TestWindow tabs{
        {.style = WS_CHILD | WS_VISIBLE, .parent = parent.hwnd(), .rect = {0, 200, 400, 300}}};
    // The mouse moves onto the knob, as the program's loop hands it its moves.
    PostMessage(knob.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    Relay(knob.hwnd(), WM_MOUSEMOVE);
    AdvanceAndPump(500);
    ASSERT_TRUE(IsWindowVisible(tip));
    // Resting there keeps the tip.
    PostMessage(knob.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
    AdvanceAndPump(1000);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(Tip(), "Squelch");

    // The knob's window hears nothing of the mouse leaving it for another window.
    PostMessage(tabs.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    AdvanceAndPump(100);
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_EQ(Tip(), "");

    // Back on the knob, the tip comes again after the delay.
    PostMessage(knob.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    Relay(knob.hwnd(), WM_MOUSEMOVE);
    AdvanceAndPump(500);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(TooltipTest, RectangleToolsShowTheirOwnTextWithoutAsking) {
    char volume[] = "Volume";
    AddTool(0, 7, volume, {10, 10, 50, 30});
    // The later "Volume" check would read "Xolume" had the tool kept this buffer.
    volume[0] = 'X'; // the tooltip kept its own copy
    Relay(parent.hwnd(), WM_MOUSEMOVE, 20, 20);
    AdvanceAndPump(100);
    // x of 60 is past the rectangle's right edge of 50, and it comes 100 ms in, well before the
    // 500 ms delay.
    Relay(parent.hwnd(), WM_MOUSEMOVE, 60, 20); // left before the delay
    AdvanceAndPump(1000);
    EXPECT_EQ(Tip(), "");

    Relay(parent.hwnd(), WM_MOUSEMOVE, 20, 20);
    AdvanceAndPump(500);
    EXPECT_EQ(Tip(), "Volume");
    // A tool with its own text never sends a text request.
    EXPECT_TRUE(asked.empty());
}

TEST_F(TooltipTest, DeletedToolsAndAnInactiveTooltipShowNothing) {
    AddTool(TTF_IDISHWND, static_cast<UINT_PTR>(ParamFromHwnd(knob.hwnd())), LPSTR_TEXTCALLBACK);
    AddTool(0, 8, LPSTR_TEXTCALLBACK, {0, 0, 50, 50});
    AddTool(0, 8, LPSTR_TEXTCALLBACK, {0, 0, 60, 60}); // the same tool again replaces it
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 2);

    SendMessage(tip, TTM_ACTIVATE, FALSE, 0);
    Relay(knob.hwnd(), WM_MOUSEMOVE);
    AdvanceAndPump(1000);
    EXPECT_TRUE(asked.empty());

    SendMessage(tip, TTM_ACTIVATE, TRUE, 0);
    // The point 55,55 lies only in the 60 by 60 replacement, so a hit here shows the replacement
    // took effect.
    Relay(parent.hwnd(), WM_MOUSEMOVE, 55, 55);
    AdvanceAndPump(200);
    TOOLINFO info;
    info.hwnd = parent.hwnd();
    info.uId = 8;
    // The delete comes 200 ms into the delay, so the tool is gone before the owner would have been
    // asked.
    SendMessage(tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    AdvanceAndPump(1000);
    EXPECT_TRUE(asked.empty());
}

TEST_F(TooltipTest, SubclassedToolsRelayTheirOwnMouseMessages) {
    AddTool(TTF_IDISHWND | TTF_SUBCLASS, static_cast<UINT_PTR>(ParamFromHwnd(knob.hwnd())),
            LPSTR_TEXTCALLBACK);
    // Sent straight to the knob with no Relay, so the subclass alone passes the move to the tip.
    SendMessage(knob.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(knob.Count(WM_MOUSEMOVE), 1u); // the window still gets its messages
    AdvanceAndPump(500);
    EXPECT_EQ(asked.size(), 1u);

    parent.On(WM_NOTIFY, [](WPARAM, LPARAM lParam) {
        // This answer hands over a pointer to its own text instead of filling szText, and the new
        // tip shows that text.
        reinterpret_cast<NMTTDISPINFO*>(lParam)->lpszText = const_cast<LPSTR>("Attenuator");
        return LRESULT{0};
    });
    DestroyWindow(tip);
    tip =
        CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP, 0, 0, 0, 0, parent.hwnd(), 0, nullptr);
    AddTool(TTF_IDISHWND | TTF_SUBCLASS, static_cast<UINT_PTR>(ParamFromHwnd(knob.hwnd())),
            LPSTR_TEXTCALLBACK);
    SendMessage(knob.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    AdvanceAndPump(500);
    EXPECT_EQ(Tip(), "Attenuator");
}

} // namespace
