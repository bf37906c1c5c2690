/*
 * Exercises the toolkit's command bars in a running MDI app. The bars and the menu bar are built
 * from resources and laid out above the client area, and the tests cover hide flags, idle-time
 * enabling and checking along the frame's command route, image-manager icons, click routing,
 * merged document menus, quick clicks on the menu bar, access-key underlines, state and shortcuts
 * saved through the registry, and reset. The ToolkitAppTest fixture starts and finishes the app.
 * Repaint returns the draw records of a window, so painting can be checked, and Log() gathers what
 * the command handlers received.
 */
#include "platform/toolkit/CXTPImageManager.h"
#include "platform/win/gdi/FrameControls.h"
#include "tests/platform/toolkit/ToolkitApp.h"

#include <optional>
#include <utility>

namespace hb::toolkit::test {
namespace {

using Strings = std::vector<std::string>;

std::vector<int> VisibleIds(const CXTPCommandBar& bar) {
    std::vector<int> ids;
    // Controls are read by index until GetControl returns null; the visible ones' ids are kept in
    // bar order.
    for (int index = 0; const CXTPControl* control = bar.GetControl(index); ++index) {
        if (control->IsVisible()) {
            ids.push_back(control->GetID());
        }
    }
    return ids;
}

TEST_F(ToolkitAppTest, TheBarsAreBuiltFromTheResourcesAndStackAboveTheClientArea) {
    Start();
    CXTPMenuBar* menu = Bars().GetMenuBar();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetControlCount(), 3);
    EXPECT_EQ(menu->GetControl(0)->GetType(), xtpControlPopup);
    EXPECT_EQ(menu->GetControl(1)->GetCaption(), "&Tools");
    // The frame's own menu gave way to the bar.
    EXPECT_FALSE(GetMenu(Main().m_hWnd));

    // One button per command, in order, captioned with its tooltip; the separator opens a group.
    EXPECT_EQ(VisibleIds(MainBar()),
              (std::vector<int>{kViewCommand, kOrphanCommand, kCheckCommand, kFrameCommand}));
    EXPECT_EQ(MainBar().FindControl(kViewCommand)->GetCaption(), "View");
    EXPECT_EQ(MainBar().FindControl(kCheckCommand)->GetCaption(), "Mute");
    EXPECT_TRUE(MainBar().FindControl(kCheckCommand)->GetBeginGroup());
    EXPECT_EQ(MainBar().FindControl(kFrameCommand)->GetIconIndex(), 3);
    // An id that is not on the bar finds no control.
    EXPECT_EQ(MainBar().FindControl(27225), nullptr);

    // Bars on top in the order they came, the status bar at the bottom, the pane at the left.
    CRect client;
    Main().GetClientRect(&client);
    const CRect first = PlaceOf(Bars().GetAt(0)->m_hWnd);
    const CRect second = PlaceOf(Bars().GetAt(1)->m_hWnd);
    const CRect status = PlaceOf(Main().m_statusBar.m_hWnd);
    const CRect mdi = PlaceOf(Main().m_hWndMDIClient);
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(second.top, first.bottom);
    EXPECT_EQ(second.Height(), MainBar().GetRowHeight());
    EXPECT_EQ(status.bottom, client.bottom);
    // The MDI client fills the space between the second bar and the status bar, starting 120
    // pixels from the left where the pane sits.
    EXPECT_EQ(mdi, CRect(120, second.bottom, client.right, status.top));

    // The buttons show their cells of the bar's bitmap.
    std::vector<int> cells;
    for (const auto& record : Repaint(MainBar().m_hWnd)) {
        if (record.op == hb::win::DrawOp::ImageListDraw) {
            EXPECT_EQ(record.image.resourceId, kMainId);
            cells.push_back(record.image.index);
        }
    }
    // The four buttons draw cells 0 to 3 of the main bitmap, in order.
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ToolkitAppTest, HideFlagsTakeControlsOffTheBarUntilEveryFlagIsCleared) {
    Start();
    CXTPControl* orphan = MainBar().FindControl(kOrphanCommand);
    CXTPControl* check = MainBar().FindControl(kCheckCommand);
    const CRect before = check->GetRect();
    // A single hide flag is enough: the control's rect empties, and the next button moves left by
    // the 16 + 8 = 24 pixels the hidden one took.
    orphan->SetHideFlags(orphan->GetHideFlags() | xtpHideCustomize);
    EXPECT_FALSE(orphan->IsVisible());
    EXPECT_TRUE(orphan->GetRect().IsRectEmpty());
    EXPECT_EQ(check->GetRect().left, before.left - (16 + 8));

    orphan->SetVisible(FALSE);
    // SetVisible(FALSE) adds the generic flag on top of the customize flag.
    EXPECT_EQ(orphan->GetHideFlags(), DWORD{xtpHideCustomize | xtpHideGeneric});
    orphan->SetVisible(TRUE);
    // SetVisible(TRUE) clears only the generic flag, so the customize flag still hides the
    // control.
    EXPECT_FALSE(orphan->IsVisible());
    orphan->SetHideFlag(xtpHideCustomize, FALSE);
    EXPECT_TRUE(orphan->IsVisible());
    // Once the last flag is cleared, the following button returns to its earlier place.
    EXPECT_EQ(check->GetRect(), before);
}

TEST_F(ToolkitAppTest, TheIdlePassEnablesAndChecksTheButtonsAlongTheRoute) {
    Start();
    // Pumping runs the idle update that sets each button's enabled and checked state.
    Pump();
    // No view yet: its command has no handler; the orphan never has one.
    EXPECT_FALSE(MainBar().FindControl(kViewCommand)->GetEnabled());
    EXPECT_FALSE(MainBar().FindControl(kOrphanCommand)->GetEnabled());
    EXPECT_TRUE(MainBar().FindControl(kFrameCommand)->GetEnabled());
    EXPECT_FALSE(MainBar().FindControl(kCheckCommand)->GetChecked());

    ASSERT_NE(OpenChild(), nullptr);
    // The checked flag in the log makes the check command's update handler check the button.
    Log().checked = true;
    Pump();
    EXPECT_TRUE(MainBar().FindControl(kViewCommand)->GetEnabled());
    EXPECT_TRUE(MainBar().FindControl(kCheckCommand)->GetChecked());
    EXPECT_FALSE(MainBar().FindControl(kOrphanCommand)->GetEnabled());

    // Checked and disabled buttons look so: sunken, and their picture greyed.
    const hb::win::DisplayList& paint = Repaint(MainBar().m_hWnd);
    const CRect checked = MainBar().FindControl(kCheckCommand)->GetRect();
    const CRect orphan = MainBar().FindControl(kOrphanCommand)->GetRect();
    bool sunken = false;
    bool greyed = false;
    for (const auto& record : paint) {
        // A sunken edge drawn on exactly the checked button's rect.
        sunken = sunken || (record.op == hb::win::DrawOp::DrawEdge && record.rect == checked &&
                            record.flags == EDGE_SUNKEN);
        // A greyed icon from the main bitmap drawn where the orphan button's centre lies.
        greyed = greyed || (record.op == hb::win::DrawOp::DrawIcon &&
                            record.flags2 == DSS_DISABLED && record.image.resourceId == kMainId &&
                            CRect(record.rect).PtInRect(orphan.CenterPoint()));
    }
    EXPECT_TRUE(sunken);
    EXPECT_TRUE(greyed);
}

TEST_F(ToolkitAppTest, AButtonWithAnIconOfTheImageManagerShowsItSmallBeforeItsCaption) {
    Start();
    // A 32 by 32 icon is stored under id 8000; the button shows it at 16 by 16.
    XTPImageManager()->SetIcon(hb::win::CreateIconHandle(32, 32, 0, "program"), 8000);
    CXTPControl* plain = MainBar().GetControls()->Add(xtpControlButton, kFrameCommand, "Tool");
    CXTPControl* tool = MainBar().GetControls()->Add(xtpControlButton, kFrameCommand, "Tool");
    tool->SetFlags(xtpFlagManualUpdate);
    // An id the image manager has no icon for shows the caption alone.
    tool->SetIconId(8001);
    EXPECT_EQ(tool->GetRect().Width(), plain->GetRect().Width());
    tool->SetIconId(8000);
    // The icon widens the button by 16 for the icon plus 4 for the gap before the caption.
    EXPECT_EQ(tool->GetRect().Width(), plain->GetRect().Width() + 16 + 4);

    // Keeps the last icon whose top-left and the last "Tool" caption whose centre fall inside
    // place, and copies them out so the results outlive the draw list they came from.
    const auto drawn = [this](const CRect& place) {
        const hb::win::DrawRecord* icon = nullptr;
        const hb::win::DrawRecord* caption = nullptr;
        for (const auto& record : Repaint(MainBar().m_hWnd)) {
            if (record.op == hb::win::DrawOp::DrawIcon &&
                place.PtInRect(CRect(record.rect).TopLeft())) {
                icon = &record;
            }
            if (record.op == hb::win::DrawOp::DrawText && record.text == "Tool" &&
                place.PtInRect(CRect(record.rect).CenterPoint())) {
                caption = &record;
            }
        }
        return std::pair{icon ? std::optional(*icon) : std::nullopt,
                         caption ? std::optional(*caption) : std::nullopt};
    };
    const CRect place = tool->GetRect();
    auto [icon, caption] = drawn(place);
    ASSERT_TRUE(icon && caption);
    EXPECT_EQ(icon->image.picture, "program");
    EXPECT_EQ(CRect(icon->rect).Size(), CSize(16, 16));
    EXPECT_EQ(icon->flags2, 0u);
    // The icon is centred vertically and ends at least 4 pixels before the caption.
    EXPECT_EQ(CRect(icon->rect).CenterPoint().y, place.CenterPoint().y);
    EXPECT_LE(CRect(icon->rect).right + 4, caption->rect.left);
    // The plain button, without an icon id, draws no icon.
    EXPECT_FALSE(drawn(plain->GetRect()).first);

    // Disabled, the icon is greyed.
    tool->SetEnabled(FALSE);
    icon = drawn(place).first;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->flags2, static_cast<UINT>(DSS_DISABLED));
}

TEST_F(ToolkitAppTest, AClickedButtonsCommandTakesTheFramesRouteToTheActiveView) {
    Start();
    ASSERT_NE(OpenChild(), nullptr);
    Pump();
    Click(MainBar().FindControl(kViewCommand));
    Click(MainBar().FindControl(kFrameCommand));
    // A disabled button does nothing, and neither does a release away from the pressed button.
    Click(MainBar().FindControl(kOrphanCommand));
    const CPoint pressed = MainBar().FindControl(kViewCommand)->GetRect().CenterPoint();
    const CPoint released = MainBar().FindControl(kFrameCommand)->GetRect().CenterPoint();
    MainBar().SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(pressed.x, pressed.y));
    MainBar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(released.x, released.y));
    Pump();
    // Only the two real clicks reach handlers, and the view command carries the active document's
    // name.
    EXPECT_EQ(Log().commands, (Strings{"view Doc1", "frame"}));

    // A menu-bar popup opens its menu, updated along the same route.
    hb::win::ExpectPopupMenu(kViewCommand);
    Click(Bars().GetMenuBar()->GetControl(1));
    ASSERT_EQ(hb::win::PopupMenuLog().size(), 1u);
    // While the popup is open, only the view and frame items are enabled, so it is updated by the
    // same route as the buttons.
    EXPECT_EQ(hb::win::PopupMenuLog()[0].enabled, (std::vector<UINT>{kViewCommand, kFrameCommand}));
    EXPECT_EQ(Log().commands, (Strings{"view Doc1", "frame", "view Doc1"}));
}

Strings Captions(const CXTPCommandBar& bar) {
    Strings captions;
    for (int index = 0; const CXTPControl* control = bar.GetControl(index); ++index) {
        captions.push_back(control->GetCaption().str());
    }
    return captions;
}

TEST_F(ToolkitAppTest, TheActiveChildsDocumentMenuStandsBeforeTheWindowMenuWhileItIsOpen) {
    Start();
    CXTPMenuBar& bar = *Bars().GetMenuBar();
    const Strings own{"&File", "&Tools", "&Window"};
    EXPECT_EQ(Captions(bar), own);

    CDocument* first = OpenChild();
    ASSERT_NE(first, nullptr);
    Pump();
    // The open child's "&Doc" menu goes in just before "&Window".
    EXPECT_EQ(Captions(bar), (Strings{"&File", "&Tools", "&Doc", "&Window"}));
    // Its "Tools" items join the bar's own, after them.
    const HMENU tools = bar.GetControl(1)->GetPopupMenu();
    // The document's "Tools" items follow the bar's own, which makes kOrphanCommand the third
    // item.
    ASSERT_EQ(::GetMenuItemCount(tools), 3);
    EXPECT_EQ(::GetMenuItemID(tools, 2), kOrphanCommand);
    // Its commands take the route of every other command, to the active view first.
    hb::win::ExpectPopupMenu(kViewCommand);
    Click(bar.GetControl(2));
    EXPECT_EQ(Log().commands, (Strings{"view Doc1"}));

    // A second child of the same type keeps the menu; the last one closed takes it away.
    CDocument* second = OpenChild();
    ASSERT_NE(second, nullptr);
    Pump();
    // A second child of the same type adds no second "&Doc".
    EXPECT_EQ(bar.GetControlCount(), 4);
    second->OnCloseDocument();
    Pump();
    EXPECT_EQ(Captions(bar), (Strings{"&File", "&Tools", "&Doc", "&Window"}));
    EXPECT_EQ(::GetMenuItemCount(tools), 3);
    first->OnCloseDocument();
    Pump();
    EXPECT_EQ(Captions(bar), own);
    // When the last child closes, "Tools" is back to its own two items.
    EXPECT_EQ(::GetMenuItemCount(bar.GetControl(1)->GetPopupMenu()), 2);
}

TEST_F(ToolkitAppTest, AQuickSecondClickOnTheMenuBarIsAClickLikeTheFirst) {
    Start();
    CXTPMenuBar& bar = *Bars().GetMenuBar();
    const CPoint tools = bar.GetControl(1)->GetRect().CenterPoint();
    // Both times the menu is left without a choice.
    hb::win::ExpectPopupMenu(0);
    hb::win::ExpectPopupMenu(0);
    Click(bar.GetControl(1));
    // The second press of a quick pair comes as a double-click.
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(tools.x, tools.y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(tools.x, tools.y));
    Pump();
    EXPECT_EQ(hb::win::PopupMenuLog().size(), 2u);

    // So does a press on a maximized child's restore button right after another on the bar.
    ASSERT_NE(OpenChild(), nullptr);
    Pump();
    CMDIChildWnd* child = Main().MDIGetActive();
    ASSERT_NE(child, nullptr);
    Main().MDIMaximize(child);
    Pump();
    ASSERT_TRUE(::IsZoomed(child->m_hWnd));
    CRect client;
    bar.GetClientRect(&client);
    // With the child maximized, the bar lays out three buttons for it, and index 1 is restore.
    const auto buttons = hb::win::LayOutMenuBarButtons(child->GetStyle(), client);
    ASSERT_EQ(buttons.size(), 3u);
    ASSERT_EQ(buttons[1].command, SC_RESTORE);
    const CPoint restore = CRect(buttons[1].rect).CenterPoint();
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(restore.x, restore.y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(restore.x, restore.y));
    Pump();
    // A double-click on restore still restores the child.
    EXPECT_FALSE(::IsZoomed(child->m_hWnd));
}

TEST_F(ToolkitAppTest, TheMenuBarUnderlinesItsAccessKeysWhileAltIsHeld) {
    Start();
    CXTPMenuBar& bar = *Bars().GetMenuBar();
    // The underlines: one-pixel-high solid fills, each under the letter after the '&'.
    const auto underlines = [&] {
        std::vector<CRect> lines;
        for (const auto& record : Repaint(bar.m_hWnd)) {
            if (record.op == hb::win::DrawOp::ExtTextOut &&
                record.rect.bottom - record.rect.top == 1) {
                lines.emplace_back(record.rect);
            }
        }
        return lines;
    };
    EXPECT_TRUE(underlines().empty());
    MSG alt{Main().m_hWnd, WM_SYSKEYDOWN, VK_MENU, 0, 0, {}};
    // Alt is sent through the frame's PreTranslateMessage, the way a key press reaches it.
    Main().PreTranslateMessage(&alt);
    const auto shown = underlines();
    // Three underlines, one for each menu caption, in caption order.
    ASSERT_EQ(shown.size(), 3u);
    // "&Tools": under its first letter, inside its control.
    const CRect tools = bar.GetControl(1)->GetRect();
    EXPECT_GT(shown[1].left, tools.left);
    EXPECT_LT(shown[1].right, tools.CenterPoint().x);
    EXPECT_GT(shown[1].top, tools.CenterPoint().y);
    EXPECT_LT(shown[1].bottom, tools.bottom);
    alt.message = WM_SYSKEYUP;
    // Releasing Alt removes the underlines again.
    Main().PreTranslateMessage(&alt);
    EXPECT_TRUE(underlines().empty());
}

std::vector<std::string> BinaryValuesWritten(const std::string& section) {
    std::vector<std::string> names;
    // Keeps the names of binary values written to keys whose path ends in the given section, in
    // the order they were written.
    for (const auto& entry : hb::win::registry::Journal()) {
        if (entry.change == hb::win::registry::Change::SetValue && entry.type == REG_BINARY &&
            entry.keyPath.ends_with("\\" + section)) {
            names.push_back(entry.valueName);
        }
    }
    return names;
}

TEST_F(ToolkitAppTest, BarStateAndShortcutsSurviveARestartThroughTheRegistry) {
    Start();
    MainBar().FindControl(kOrphanCommand)->SetHideFlag(xtpHideCustomize, TRUE);
    MainBar().GetControls()->MoveTo(MainBar().FindControl(kFrameCommand), 0);
    Bars().GetShortcutManager()->SetShortcuts({{FVIRTKEY | FCONTROL, VK_F3, kFrameCommand}});
    // Finish returns 0 and saves options, bar state and shortcuts, in that order.
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(BinaryValuesWritten("CommandBars"),
              (Strings{"CommandBarOptions", "CommandBarState", "CommandBarShortcuts"}));

    Start();
    // After the restart, the frame button still leads the bar, and the orphan stays hidden by the
    // customize flag alone.
    EXPECT_EQ(VisibleIds(MainBar()),
              (std::vector<int>{kFrameCommand, kViewCommand, kCheckCommand}));
    EXPECT_EQ(MainBar().FindControl(kOrphanCommand)->GetHideFlags(), DWORD{xtpHideCustomize});
    // The menu resource's shortcuts until the saved ones are loaded.
    CXTPShortcutManager& shortcuts = *Bars().GetShortcutManager();
    ASSERT_EQ(shortcuts.GetShortcuts().size(), 1u);
    // Until LoadShortcuts is called, the bar holds the menu resource's F2.
    EXPECT_EQ(shortcuts.GetShortcuts()[0].key, VK_F2);
    ASSERT_TRUE(shortcuts.LoadShortcuts("CommandBars"));
    EXPECT_EQ(shortcuts.GetShortcuts()[0].key, VK_F3);

    // With the frame's own table dropped, the bars' shortcuts rule.
    Main().m_hAccelTable = HACCEL{};
    // Ctrl+F3 now reaches the frame command, through the bars' shortcuts alone.
    EXPECT_TRUE(hb::afx::PressKey(Main().m_hWnd, VK_F3, FCONTROL));
    EXPECT_EQ(Log().commands, Strings{"frame"});
}

TEST_F(ToolkitAppTest, UnreadableSavedStatesLeaveTheBarsAsBuilt) {
    Start();
    Bars().EnableCustomization(FALSE);
    Bars().SaveOptions("Locked");
    Bars().EnableCustomization(TRUE);
    ASSERT_TRUE(Bars().LoadOptions("Locked"));
    // Options saved while customization was off turn it off again when loaded.
    EXPECT_FALSE(Bars().IsCustomizationEnabled());

    MainBar().FindControl(kOrphanCommand)->SetVisible(FALSE);
    Bars().SaveBarState("Saved");
    MainBar().FindControl(kOrphanCommand)->SetVisible(TRUE);
    BYTE* data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(app->GetProfileBinary("Saved", "CommandBarState", &data, &size));
    std::vector<BYTE> blob(data, data + size);
    delete[] data;

    const auto loadsWith = [&](std::vector<BYTE> bytes) {
        app->WriteProfileBinary("Saved", "CommandBarState", bytes.data(),
                                static_cast<UINT>(bytes.size()));
        return Bars().LoadBarState("Saved");
    };
    // A blob with one byte changed, one a byte short and one a byte longer are each refused.
    std::vector<BYTE> otherVersion = blob;
    otherVersion[6] = 2;
    std::vector<BYTE> cut(blob.begin(), blob.end() - 1);
    std::vector<BYTE> padded = blob;
    padded.push_back(0);
    EXPECT_FALSE(loadsWith(otherVersion));
    EXPECT_FALSE(loadsWith(cut));
    EXPECT_FALSE(loadsWith(padded));
    EXPECT_FALSE(Bars().LoadBarState("Missing"));
    // None of the refused loads, including the missing section, changed the bar.
    EXPECT_TRUE(MainBar().FindControl(kOrphanCommand)->IsVisible());
    EXPECT_TRUE(loadsWith(blob));
    // The unchanged blob loads and hides the orphan, as it was when saved.
    EXPECT_FALSE(MainBar().FindControl(kOrphanCommand)->IsVisible());
}

TEST_F(ToolkitAppTest, AResetRebuildsTheBarAndTellsTheSiteUnlessTheBarsAreLocked) {
    Start();
    MainBar().FindControl(kOrphanCommand)->SetHideFlag(xtpHideCustomize, TRUE);
    Bars().EnableCustomization(FALSE);
    // Locked bars refuse the reset: the call returns false, the orphan stays hidden and the site
    // is not told.
    EXPECT_FALSE(MainBar().Reset());
    EXPECT_FALSE(MainBar().FindControl(kOrphanCommand)->IsVisible());
    EXPECT_EQ(Log().barResets, 0);

    Bars().EnableCustomization(TRUE);
    EXPECT_TRUE(MainBar().Reset());
    EXPECT_TRUE(MainBar().FindControl(kOrphanCommand)->IsVisible());
    // Unlocked, the reset rebuilds the bar from its resource, which brings the orphan back, and
    // the site is told once.
    EXPECT_EQ(Log().barResets, 1);
}

} // namespace
} // namespace hb::toolkit::test
