/*
 * Lays out a horizontal row of controls (image-list pictures, or captions with an optional own
 * icon), paints them, and turns a press and release over the same enabled control into a command
 * sent to the frame that hosts the bar. Layout is lazy: DelayLayout marks it dirty and
 * invalidates, and EnsureLayout runs from painting and hit tests before any control rectangle is
 * read. Idle updates route each button through the frame's update handlers. Hover drives the
 * frame's status text and tooltips, and the bar takes a strip of the frame's client area in
 * layout.
 */
#include "platform/toolkit/CXTPCommandBar.h"

#include "platform/afx/CCmdUI.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CPaintDC.h"
#include "platform/afx/res/AfxIds.h"
#include "platform/records/ToolkitMessages.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "platform/toolkit/CXTPImageManager.h"
#include "platform/toolkit/CommandText.h"
#include "platform/toolkit/Drawing.h"
#include "platform/toolkit/Strips.h"
#include "platform/win/menu/Menus.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CXTPCommandBar, CWnd)

BEGIN_MESSAGE_MAP(CXTPCommandBar, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, &CXTPCommandBar::OnMouseLeave)
ON_NOTIFY_EX(TTN_NEEDTEXT, IDC_TOOL_TIPS, &CXTPCommandBar::OnToolTipText)
ON_MESSAGE(WM_SIZEPARENT, &CXTPCommandBar::OnSizeParent)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CXTPCommandBar::OnIdleUpdate)
ON_MESSAGE(WM_SETFONT, &CXTPCommandBar::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CXTPCommandBar::OnGetFont)
END_MESSAGE_MAP()

namespace {

constexpr int kBorder = 2;
constexpr int kGroupGap = 8;
constexpr int kImagePadding = 8;
constexpr int kTextPadding = 16;
// A control's own icon (CXTPImageManager) is drawn small, before its caption.
constexpr int kOwnIconSize = 16;
constexpr int kOwnIconGap = 4;

// The state a command's update handler gives a control.
class CControlCmdUI : public CCmdUI {
public:
    // Holds the control by reference, so it lives only for one DoUpdate call.
    explicit CControlCmdUI(CXTPControl& control) : m_control(control) {}

    void Enable(BOOL bOn) override {
        // Records that a handler set the enabled state, so that state is not overridden when the
        // update finds no handler.
        m_bEnableChanged = TRUE;
        m_control.SetEnabled(bOn);
    }
    void SetCheck(int nCheck) override { m_control.SetChecked(nCheck != 0); }
    void SetText(LPCSTR lpszText) override { m_control.SetCaption(lpszText); }

private:
    CXTPControl& m_control;
};

SIZE ImageSize(HIMAGELIST images) {
    SIZE size{0, 0};
    if (images) {
        ::ImageList_GetIconSize(images, reinterpret_cast<int*>(&size.cx),
                                reinterpret_cast<int*>(&size.cy));
    }
    return size;
}

bool HasOwnIcon(const CXTPControl& control) {
    return control.GetIconId() != 0 &&
           XTPImageManager()->HasIcon(static_cast<UINT>(control.GetIconId()));
}

} // namespace

// Keeps the owner, title and position before creating the window. Creation fails, returning FALSE,
// when the owner has no site frame.
BOOL CXTPCommandBar::CreateBar(CXTPCommandBars* pCommandBars, LPCSTR lpszTitle,
                               XTPBarPosition position) {
    m_pCommandBars = pCommandBars;
    m_strTitle = lpszTitle;
    m_position = position;
    CFrameWnd* site = pCommandBars->GetSite();
    return site &&
           CreateEx(0, nullptr, lpszTitle, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), site,
                    0) &&
           EnableToolTips();
}

void CXTPCommandBar::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    SetWindowText(lpszTitle);
}

BOOL CXTPCommandBar::IsVisible() const {
    return m_hWnd && (GetStyle() & WS_VISIBLE) ? TRUE : FALSE;
}

void CXTPCommandBar::SetVisible(BOOL bVisible) {
    // Negating both sides compares them as truth values, so a BOOL of 2 and TRUE count as equal;
    // the frame relays out only on a real change.
    if (m_hWnd && !IsVisible() != !bVisible) {
        ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
        RecalcSiteLayout();
    }
}

void CXTPCommandBar::OnInitialUpdate() {
    // TRUE asks for commands with no update handler to be disabled.
    OnUpdateCmdUI(TRUE);
    DelayLayout();
}

void CXTPCommandBar::OnUpdateCmdUI(BOOL bDisableIfNoHndler) {
    CFrameWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
    if (!site) {
        return;
    }
    // A handler may change the bar: each control is looked up afresh.
    for (int index = 0; CXTPControl* control = m_controls.GetAt(index); ++index) {
        // Only buttons with a command id, shown and not marked for manual update, go through
        // update handlers.
        if (control->GetType() != xtpControlButton || control->GetID() == 0 ||
            !control->IsVisible() || (control->GetFlags() & xtpFlagManualUpdate) != 0) {
            continue;
        }
        CControlCmdUI state(*control);
        state.m_nID = static_cast<UINT>(control->GetID());
        state.m_nIndex = static_cast<UINT>(index);
        state.DoUpdate(site, bDisableIfNoHndler);
    }
}

void CXTPCommandBar::DelayLayout() {
    // The controls move: a press no longer stands for the control under it.
    m_nPressed = -1;
    // While EnsureLayout is asking controls for their sizes, a control that changes the bar does
    // not mark the layout dirty again.
    if (m_bCalculating) {
        return;
    }
    m_bLayoutDirty = true;
    DelayRedraw();
}

void CXTPCommandBar::OnRecalcLayout() {
    DelayLayout();
    EnsureLayout();
}

void CXTPCommandBar::DelayRedraw() {
    if (m_hWnd) {
        Invalidate();
    }
}

HFONT CXTPCommandBar::GetBarFont() const {
    return hb::toolkit::detail::FontFor(m_font);
}

int CXTPCommandBar::GetRowHeight() const {
    const int text = hb::toolkit::detail::LineHeight(GetBarFont()) + 10;
    // Each of the text and the image gets 10 pixels of room. For example, a 13-pixel line and
    // 16-pixel images give max(23, 26) = 26, which includes the 2-pixel border at the top and at
    // the bottom.
    return std::max<int>(text, ImageSize(GetImageList()).cy + 10);
}

void CXTPCommandBar::EnsureLayout() {
    if (!m_bLayoutDirty) {
        return;
    }
    m_bCalculating = true;
    // A control may add or remove controls after itself: each is looked up afresh.
    for (int index = 0; CXTPControl* control = m_controls.GetAt(index); ++index) {
        // Dynamic sizes are settled before any rectangle is placed, because they can change
        // visibility, captions or the set of controls.
        control->OnCalcDynamicSize();
    }
    m_bCalculating = false;
    m_bLayoutDirty = false;
    const HFONT font = GetBarFont();
    const SIZE image = ImageSize(GetImageList());
    // Controls fill the row inside the top and bottom borders: a 26-pixel row gives controls 22
    // pixels in height.
    const int height = GetRowHeight() - 2 * kBorder;
    int x = kBorder;
    for (int index = 0; CXTPControl* control = m_controls.GetAt(index); ++index) {
        if (!control->IsVisible()) {
            // A hidden control gets an empty rectangle, so no hit test finds it.
            control->m_rect = CRect();
            continue;
        }
        // The group gap is added only after a control that was placed. With widths 40 and 30 and
        // the second starting a group, the rectangles run 2..42 and 50..80.
        if (control->GetBeginGroup() && x > kBorder) {
            x += kGroupGap;
        }
        const int width = ControlWidth(*control, font, image);
        control->m_rect = CRect(x, kBorder, x + width, kBorder + height);
        x += width;
    }
}

int CXTPCommandBar::ControlWidth(const CXTPControl& control, HFONT font, SIZE image) {
    // An image-list picture takes precedence over the caption, but only when the bar has an image
    // list.
    if (control.GetIconIndex() >= 0 && image.cx > 0) {
        return image.cx + kImagePadding;
    }
    const int text = hb::toolkit::detail::TextWidth(font, control.GetCaption()) + kTextPadding;
    // For example, text 40 wide gives 56, or 76 with an own icon. That covers 8 pixels on each
    // side, the 16-pixel icon and the 4-pixel gap, matching DrawOwnIconAndCaption.
    return HasOwnIcon(control) ? text + kOwnIconSize + kOwnIconGap : text;
}

int CXTPCommandBar::HitTest(CPoint point) {
    // The layout is settled first, because rectangles left over from before a change would give a
    // wrong hit.
    EnsureLayout();
    return ControlAt(point);
}

int CXTPCommandBar::ControlAt(CPoint point) const {
    for (int index = 0; const CXTPControl* control = m_controls.GetAt(index); ++index) {
        if (control->IsVisible() && control->m_rect.PtInRect(point)) {
            return index;
        }
    }
    return -1;
}

void CXTPCommandBar::OnMouseMove(UINT, CPoint point) {
    SetHot(HitTest(point));
}

LRESULT CXTPCommandBar::OnMouseLeave(WPARAM, LPARAM) {
    SetHot(-1);
    CancelToolTips();
    return 0;
}

// Controls without a command id are never hot, so moving onto one counts as leaving the hot
// control.
void CXTPCommandBar::SetHot(int index) {
    const CXTPControl* control = m_controls.GetAt(index);
    if (control && control->GetID() == 0) {
        control = nullptr;
        index = -1;
    }
    if (index == m_nHot) {
        return;
    }
    m_nHot = index;
    if (control) {
        // Leave tracking is armed so that WM_MOUSELEAVE clears the hot control and tooltips once
        // the pointer leaves the bar.
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        ::TrackMouseEvent(&track);
    }
    if (CFrameWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr) {
        // The frame shows the command's prompt, or its idle message when nothing is hot.
        site->SendMessage(WM_SETMESSAGESTRING,
                          control ? static_cast<WPARAM>(control->GetID()) : AFX_IDS_IDLEMESSAGE);
    }
}

INT_PTR CXTPCommandBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    const int index = ControlAt(point);
    const CXTPControl* control = m_controls.GetAt(index);
    // Controls without a command id get no tooltip.
    if (!control || control->GetID() == 0) {
        return -1;
    }
    if (pTI) {
        pTI->hwnd = m_hWnd;
        // The tool id is the index plus one, so the first control is not 0; OnToolTipText
        // subtracts the one again.
        pTI->uId = static_cast<UINT_PTR>(index) + 1;
        pTI->rect = control->m_rect;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return control->GetID();
}

BOOL CXTPCommandBar::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    const CXTPControl* control = m_controls.GetAt(static_cast<int>(pNMHDR->idFrom) - 1);
    // The text is kept in a member because the notification only points at it, and it must outlast
    // this call.
    m_strTip =
        control ? hb::toolkit::detail::CommandTip(static_cast<UINT>(control->GetID())) : CString();
    info->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_strTip));
    *pResult = 0;
    return TRUE;
}

void CXTPCommandBar::OnPaint() {
    CPaintDC dc(this);
    EnsureLayout();
    CRect client;
    GetClientRect(&client);
    // The whole client area is filled with the button face first, so controls that draw no face
    // show on it.
    dc.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
    dc.SelectObject(CFont::FromHandle(GetBarFont()));
    for (int index = 0; index < m_controls.GetCount(); ++index) {
        DrawControl(dc, index);
    }
}

void CXTPCommandBar::DrawControl(CDC& dc, int index) {
    using namespace hb::toolkit::detail;
    const CXTPControl& control = *m_controls.GetAt(index);
    if (!control.IsVisible()) {
        return;
    }
    const CRect& rect = control.m_rect;
    if (control.GetBeginGroup() && rect.left > kBorder) {
        const CRect line(rect.left - kGroupGap / 2 - 1, rect.top + 2, rect.left - kGroupGap / 2 + 1,
                         rect.bottom - 2);
        CRect edge = line;
        dc.DrawEdge(edge, EDGE_ETCHED, BF_LEFT);
    }
    const FaceLook look{index == m_nPressed, control.GetChecked() != FALSE,
                        control.GetEnabled() != FALSE};
    // Only pressed or checked controls get a face; any other control is drawn on the bar's
    // background in the text colour that goes with its state.
    if (look.pressed || look.checked) {
        DrawFace(dc, rect, look);
    } else {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    }
    const HIMAGELIST images = GetImageList();
    const SIZE image = ImageSize(images);
    // Without an image-list picture the control shows its own icon and caption, or its caption
    // alone.
    if (control.GetIconIndex() < 0 || image.cx == 0) {
        if (HasOwnIcon(control)) {
            DrawOwnIconAndCaption(dc, control, look.enabled);
        } else {
            DrawCentredText(dc, rect, control.GetCaption());
        }
        return;
    }
    // The picture is centred in the control's rectangle.
    const CRect place(CPoint(rect.left + (rect.Width() - image.cx) / 2,
                             rect.top + (rect.Height() - image.cy) / 2),
                      image);
    // An index past the image list's end draws a placeholder that uses the caption instead.
    if (control.GetIconIndex() >= ::ImageList_GetImageCount(images)) {
        DrawImagePlaceholder(dc, place, control.GetCaption());
    } else if (look.enabled) {
        ::ImageList_Draw(images, control.GetIconIndex(), dc, place.left, place.top,
                         ILD_TRANSPARENT);
    } else {
        // A disabled command shows its own picture, greyed.
        const HICON icon = ::ImageList_GetIcon(images, control.GetIconIndex(), ILD_TRANSPARENT);
        ::DrawState(dc, HBRUSH{}, nullptr, hb::win::ParamFromHandle(icon), 0, place.left, place.top,
                    image.cx, image.cy, DST_ICON | DSS_DISABLED);
        ::DestroyIcon(icon);
    }
}

void CXTPCommandBar::DrawOwnIconAndCaption(CDC& dc, const CXTPControl& control, bool enabled) {
    const CRect& rect = control.m_rect;
    // The icon sits half the text padding in from the left and is centred vertically.
    const CRect place(
        CPoint(rect.left + kTextPadding / 2, rect.top + (rect.Height() - kOwnIconSize) / 2),
        CSize(kOwnIconSize, kOwnIconSize));
    // The created icon is destroyed as soon as it is drawn.
    const HICON icon = XTPImageManager()->CreateIcon(static_cast<UINT>(control.GetIconId()));
    ::DrawState(dc, HBRUSH{}, nullptr, hb::win::ParamFromHandle(icon), 0, place.left, place.top,
                kOwnIconSize, kOwnIconSize, DST_ICON | (enabled ? DSS_NORMAL : DSS_DISABLED));
    ::DestroyIcon(icon);
    // The caption is centred in the space between the icon's gap and the right padding.
    const CRect text(place.right + kOwnIconGap, rect.top, rect.right - kTextPadding / 2,
                     rect.bottom);
    hb::toolkit::detail::DrawCentredText(dc, text, control.GetCaption());
}

void CXTPCommandBar::OnLButtonDown(UINT, CPoint point) {
    const int hit = HitTest(point);
    const CXTPControl* control = m_controls.GetAt(hit);
    // Only an enabled control can be pressed. A later layout change clears the press in
    // DelayLayout, so a release after it does nothing.
    m_nPressed = control && control->GetEnabled() ? hit : -1;
    DelayRedraw();
}

// A quick second click on the bar is a click like the first: it goes the way of a press, through
// the map of the bar's own class.
void CXTPCommandBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CXTPCommandBar::OnLButtonUp(UINT, CPoint point) {
    // The press is cleared before anything runs, so a command that leads back into this bar sees
    // no press.
    const int pressed = std::exchange(m_nPressed, -1);
    DelayRedraw();
    CXTPControl* control = m_controls.GetAt(pressed);
    // A command runs only when the release lands on the pressed control and that control is still
    // enabled.
    if (control && pressed == HitTest(point) && control->GetEnabled()) {
        OnExecute(*control);
    }
}

void CXTPCommandBar::OnRButtonUp(UINT, CPoint point) {
    if (!m_pCommandBars || !m_pCommandBars->IsCustomizationEnabled()) {
        return;
    }
    constexpr UINT kCustomize = 1;
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenu(menu, MF_STRING, kCustomize, "Customize...");
    ClientToScreen(&point);
    const UINT chosen = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD, point.x, point.y, 0, m_hWnd, nullptr));
    ::DestroyMenu(menu);
    if (chosen == kCustomize) {
        m_pCommandBars->ShowCustomizeSheet();
    }
}

void CXTPCommandBar::OnExecute(CXTPControl& control) {
    CFrameWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
    if (!site) {
        return;
    }
    // Named by the control's id rather than by the bar's window.
    NMXTPCONTROL notify{};
    notify.hdr.idFrom = static_cast<UINT_PTR>(control.GetID());
    notify.hdr.code = COMMANDBAR_NOTIFY_EXECUTE;
    notify.pControl = &control;
    // The frame may handle the execute notification itself: a non-zero result stops the command.
    if (site->SendMessage(WM_NOTIFY, static_cast<WPARAM>(control.GetID()),
                          reinterpret_cast<LPARAM>(&notify)) != 0) {
        return;
    }
    // Otherwise the command is posted, so it is handled after the current mouse message returns.
    site->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.GetID()), 0), 0);
}

LRESULT CXTPCommandBar::OnSizeParent(WPARAM, LPARAM lParam) {
    // A hidden bar takes no part of the frame's client area.
    if (IsVisible()) {
        using hb::toolkit::detail::Edge;
        // Takes a strip one row high from the top or bottom of the space left, then moves the bar
        // into it.
        MoveWindow(hb::toolkit::detail::TakeStrip(
            *reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam),
            m_position == xtpBarTop ? Edge::Top : Edge::Bottom, GetRowHeight()));
    }
    return 0;
}

LRESULT CXTPCommandBar::OnIdleUpdate(WPARAM wParam, LPARAM) {
    if (IsVisible()) {
        // wParam carries the disable-when-no-handler flag through to the update.
        OnUpdateCmdUI(static_cast<BOOL>(wParam));
    }
    return 0;
}

LRESULT CXTPCommandBar::OnSetFont(WPARAM wParam, LPARAM lParam) {
    // The row height depends on the font, so the frame is laid out again.
    m_font = hb::win::HandleFromParam<HFONT>(wParam);
    DelayLayout();
    RecalcSiteLayout();
    // A non-zero lParam asks for an immediate repaint, as WM_SETFONT defines.
    if (lParam) {
        UpdateWindow();
    }
    return 0;
}

LRESULT CXTPCommandBar::OnGetFont(WPARAM, LPARAM) {
    return static_cast<LRESULT>(hb::win::ParamFromHandle(m_font));
}

void CXTPCommandBar::RecalcSiteLayout() const {
    if (CFrameWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr) {
        site->RecalcLayout();
    }
}
