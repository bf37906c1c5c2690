/*
 * Shows a frame's menu as a row of menu-bar controls and merges a document menu into it. A
 * document popup whose text matches a popup of the main menu has copies of its items appended to
 * that popup, and the popup's own item count is recorded so the copies can be deleted again. Any
 * other document item becomes a control just before the Window popup. Painting adds access-key
 * underlines and the caption buttons of a maximized MDI child, and clicks on those buttons go to
 * the child as system commands.
 */
#include "platform/toolkit/CXTPMenuBar.h"

#include "platform/afx/CClientDC.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CMDIChildWnd.h"
#include "platform/afx/CMDIFrameWnd.h"
#include "platform/afx/res/ResourceLoading.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "platform/win/core/NonClient.h"
#include "platform/win/gdi/FrameControls.h"
#include "platform/win/menu/AccessKey.h"
#include "platform/win/menu/Menus.h"

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CXTPMenuBar, CXTPToolBar)

BEGIN_MESSAGE_MAP(CXTPMenuBar, CXTPToolBar)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// How far below a control's middle its caption's underline runs.
constexpr int kUnderlineBelowCentre = 6;

// The buttons are laid out from the child's style across the bar's client area; painting and
// clicks use the same layout, so they agree.
std::vector<hb::win::CaptionButton> ChildButtons(const CWnd& bar, const CMDIChildWnd& child) {
    CRect client;
    bar.GetClientRect(&client);
    return hb::win::LayOutMenuBarButtons(child.GetStyle(), client);
}

std::string MenuText(HMENU menu, int index) {
    const auto position = static_cast<UINT>(index);
    // The first call returns the text's length without its terminator; the second call's size
    // counts the terminator, which goes into the string's own terminating slot.
    std::string text(
        static_cast<std::size_t>(::GetMenuString(menu, position, nullptr, 0, MF_BYPOSITION)), '\0');
    ::GetMenuString(menu, position, text.data(), static_cast<int>(text.size()) + 1, MF_BYPOSITION);
    return text;
}

// The popup of `menu` with this text, or null.
HMENU PopupNamed(HMENU menu, const std::string& text) {
    for (int index = 0; index < ::GetMenuItemCount(menu); ++index) {
        // Texts are compared in full, access-key prefixes included.
        if (const HMENU popup = ::GetSubMenu(menu, index); popup && MenuText(menu, index) == text) {
            return popup;
        }
    }
    return nullptr;
}

void AppendCopies(HMENU from, HMENU to) {
    for (int index = 0; index < ::GetMenuItemCount(from); ++index) {
        const std::string text = MenuText(from, index);
        // Submenus are copied in depth, so deleting the copies later leaves the document menu's
        // own popups alone.
        if (const HMENU popup = ::GetSubMenu(from, index)) {
            const HMENU copy = ::CreatePopupMenu();
            AppendCopies(popup, copy);
            ::AppendMenu(to, MF_POPUP, copy.id(), text.c_str());
        } else {
            ::AppendMenu(to, ::GetMenuState(from, static_cast<UINT>(index), MF_BYPOSITION),
                         ::GetMenuItemID(from, index), text.c_str());
        }
    }
}

} // namespace

CXTPMenuBar::~CXTPMenuBar() {
    if (m_menu) {
        ::DestroyMenu(m_menu);
    }
    if (m_documentMenu) {
        ::DestroyMenu(m_documentMenu);
    }
}

BOOL CXTPMenuBar::LoadMenuBar(UINT nIDMenu) {
    const LPCSTR name = MAKEINTRESOURCE(nIDMenu);
    // When loading fails, the current menu and controls stay as they were.
    const HMENU menu = ::LoadMenu(AfxFindResourceHandle(name, RT_MENU), name);
    if (!menu) {
        return FALSE;
    }
    if (m_menu) {
        // The lent copies go with the menu.
        m_lent.clear();
        ::DestroyMenu(m_menu);
    }
    m_menu = menu;
    BuildControls();
    return TRUE;
}

void CXTPMenuBar::ShowDocumentMenu(UINT nIDMenu) {
    // The same id is a no-op, so asking again for an active child's menu does not rebuild the bar.
    if (nIDMenu == m_nIDDocumentMenu) {
        return;
    }
    // The copies come out of the main menu before the menu that they were taken from is destroyed.
    TakeBackLentItems();
    if (m_documentMenu) {
        ::DestroyMenu(m_documentMenu);
    }
    const LPCSTR name = MAKEINTRESOURCE(nIDMenu);
    m_documentMenu = nIDMenu ? ::LoadMenu(AfxFindResourceHandle(name, RT_MENU), name) : HMENU{};
    // A failed load records 0, so a later request for the same id tries again.
    m_nIDDocumentMenu = m_documentMenu ? nIDMenu : 0;
    // Without a main menu nothing is built; LoadMenuBar builds later.
    if (m_menu) {
        BuildControls();
        Invalidate();
    }
}

void CXTPMenuBar::BuildControls() {
    // The old controls and lent copies go first, so a rebuild never stacks merged items twice.
    GetControls()->RemoveAll();
    TakeBackLentItems();
    const int count = ::GetMenuItemCount(m_menu);
    const HMENU windowMenu = CMDIFrameWnd::GetWindowMenuPopup(m_menu);
    int windowPopup = 0;
    // Finds the Window popup's position; without one, the position is the item count, and document
    // items go at the end. For example, File Edit Window Help with a document View gives File Edit
    // View Window Help.
    while (windowPopup < count &&
           !(windowMenu && ::GetSubMenu(m_menu, windowPopup) == windowMenu)) {
        ++windowPopup;
    }
    AddItems(m_menu, 0, windowPopup);
    AddDocumentItems();
    AddItems(m_menu, windowPopup, count);
    RecalcSiteLayout();
}

void CXTPMenuBar::AddDocumentItems() {
    const int count = m_documentMenu ? ::GetMenuItemCount(m_documentMenu) : 0;
    for (int index = 0; index < count; ++index) {
        const HMENU popup = ::GetSubMenu(m_documentMenu, index);
        const HMENU own = popup ? PopupNamed(m_menu, MenuText(m_documentMenu, index)) : nullptr;
        if (!own) {
            AddItems(m_documentMenu, index, index + 1);
            continue;
        }
        // For example, a main "&File" with 5 items and a document "&File" with 2 leave File with 7
        // items, and 5 is recorded.
        m_lent.push_back({own, ::GetMenuItemCount(own)});
        AppendCopies(popup, own);
    }
}

void CXTPMenuBar::TakeBackLentItems() {
    for (const LentItems& lent : m_lent) {
        // Deleting at the first lent position shifts each later item down, until only the popup's
        // own items remain.
        while (::GetMenuItemCount(lent.popup) > lent.ownItems) {
            ::DeleteMenu(lent.popup, static_cast<UINT>(lent.ownItems), MF_BYPOSITION);
        }
    }
    m_lent.clear();
}

void CXTPMenuBar::AddItems(HMENU menu, int first, int last) {
    CXTPControls& controls = *GetControls();
    for (int index = first; index < last; ++index) {
        const std::string text = MenuText(menu, index);
        if (const HMENU popup = ::GetSubMenu(menu, index)) {
            // The control points to the menu's popup itself, so merged copies show in it.
            controls.Add(xtpControlPopup, 0, CString(text.c_str()))->SetPopupMenu(popup);
        } else if (const UINT id = ::GetMenuItemID(menu, index); id != 0) {
            controls.Add(xtpControlButton, static_cast<int>(id), CString(text.c_str()));
        }
    }
}

void CXTPMenuBar::OnExecute(CXTPControl& control) {
    CFrameWnd* site = GetCommandBars() ? GetCommandBars()->GetSite() : nullptr;
    // Buttons, and any control when there is no site, take the toolbar's press path.
    if (control.GetType() != xtpControlPopup || !site) {
        CXTPToolBar::OnExecute(control);
        return;
    }
    CRect place = control.GetRect();
    ClientToScreen(&place);
    ::TrackPopupMenu(control.GetPopupMenu(), TPM_LEFTALIGN, place.left, place.bottom, 0,
                     site->m_hWnd, nullptr);
}

CMDIChildWnd* CXTPMenuBar::MaximizedChild() const {
    auto* mdi =
        DYNAMIC_DOWNCAST(CMDIFrameWnd, GetCommandBars() ? GetCommandBars()->GetSite() : nullptr);
    BOOL maximized = FALSE;
    CMDIChildWnd* child = mdi ? mdi->MDIGetActive(&maximized) : nullptr;
    // Only a child with a frame gets caption buttons on the bar.
    return child && maximized && hb::win::HasFrame(child->GetStyle()) ? child : nullptr;
}

void CXTPMenuBar::ShowAccessKeys(bool show) {
    // Repaints only on a change, because PreTranslateMessage calls this on every Alt message.
    if (show != m_showAccessKeys) {
        m_showAccessKeys = show;
        Invalidate();
    }
}

void CXTPMenuBar::UnderlineAccessKeys(CDC& dc) {
    dc.SelectObject(CFont::FromHandle(GetBarFont()));
    for (int index = 0; const CXTPControl* control = GetControl(index); ++index) {
        const auto key = hb::win::AccessKeyOf(control->GetCaption().str());
        if (!control->IsVisible() || !key) {
            continue;
        }
        // The caption is drawn centred in the control, its prefixes left out.
        const CRect rect = control->GetRect();
        // Start of the centred text, plus the width of what comes before the key letter. For
        // example, a 60-pixel control at 10 with a shown text 30 wide and a 12-pixel lead gives 10
        // + 15 + 12 = 37.
        const int left = rect.left + (rect.Width() - dc.GetTextExtent(key->shown.c_str()).cx) / 2 +
                         dc.GetTextExtent(key->before.c_str()).cx;
        const int baseline = rect.CenterPoint().y + kUnderlineBelowCentre;
        dc.FillSolidRect(
            CRect(left, baseline, left + dc.GetTextExtent(key->letter.c_str()).cx, baseline + 1),
            ::GetSysColor(control->GetEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    }
}

void CXTPMenuBar::OnPaint() {
    // The base paint validates the area, so the extras are drawn through a separate client DC over
    // what it painted.
    CXTPToolBar::OnPaint();
    CClientDC dc(this);
    if (m_showAccessKeys) {
        UnderlineAccessKeys(dc);
    }
    const CMDIChildWnd* child = MaximizedChild();
    if (!child) {
        return;
    }
    for (hb::win::CaptionButton& button : ChildButtons(*this, *child)) {
        ::DrawFrameControl(dc, &button.rect, DFC_CAPTION, hb::win::CaptionButtonOf(button.command));
    }
}

void CXTPMenuBar::OnLButtonDown(UINT nFlags, CPoint point) {
    if (CMDIChildWnd* child = MaximizedChild()) {
        for (const hb::win::CaptionButton& button : ChildButtons(*this, *child)) {
            if (::PtInRect(&button.rect, point)) {
                // The button's command reaches the child as a system command.
                child->PostMessage(WM_SYSCOMMAND, button.command);
                return;
            }
        }
    }
    // Clicks that miss the buttons are ordinary presses on the bar.
    CXTPToolBar::OnLButtonDown(nFlags, point);
}
