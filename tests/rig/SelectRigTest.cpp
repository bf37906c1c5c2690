/*
 * Tests CRig::SelectRig and the radio select dialog it shows. When there is nothing to choose, no
 * dialog opens and SelectRig returns the only matching rig or nullptr. Otherwise the dialog, built
 * from a template made in code, lists the radios that match the type filter, the pairs whose
 * radios all exist, and Cancel. Test scripts drive it with hit-tested mouse messages and button
 * clicks, and the results land in the return value and CRig::s_selection. The fixture seeds pair
 * A, naming Alpha and Delta, and pair B, naming an unconfigured radio.
 */
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/afx/res/BitmapLookup.h"
#include "platform/afx/res/ResourceLoading.h"
#include "rig/RadioSelectDlg.h"
#include "tests/rig/RigTest.h"

#include <functional>

namespace hb::app::test {
namespace {

using Rows = std::vector<std::pair<std::string, int>>;

// Builds the select dialog in code; the legend list is added only when asked for.
hb::afx::DialogTemplate SelectTemplate(bool withLegend) {
    constexpr DWORD kChild = WS_CHILD | WS_TABSTOP;
    // A single-selection report list without column headers, shared by the radio list and the
    // legend.
    constexpr DWORD kList = kChild | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER;
    hb::afx::DialogTemplate dialog{
        .id = CRadioSelectDlg::IDD,
        .caption = "Select Radio",
        .style = WS_POPUP | WS_CAPTION,
        .cx = 220,
        .cy = 150,
        .controls = {{CRadioSelectDlg::kListId, WC_LISTVIEW, "", kList, 0, 7, 7, 120, 110},
                     {CRadioSelectDlg::kWizardId, "Button", "Wizard", kChild | BS_AUTOCHECKBOX, 0,
                      7, 122, 120, 10},
                     {IDOK, "Button", "OK", kChild | WS_VISIBLE, 0, 160, 110, 50, 14},
                     {IDCANCEL, "Button", "Cancel", kChild | WS_VISIBLE, 0, 160, 128, 50, 14}}};
    if (withLegend) {
        dialog.controls.push_back(
            {CRadioSelectDlg::kLegendId, WC_LISTVIEW, "", kList, 0, 135, 7, 75, 90});
    }
    return dialog;
}

// Collects each row's first-column text together with its image index.
Rows RowsOf(const CListCtrl& list) {
    Rows rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        // Only the image is asked for, so GetItem fills iImage for this row alone.
        LVITEM item;
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        list.GetItem(&item);
        rows.emplace_back(list.GetItemText(row, 0).str(), item.iImage);
    }
    return rows;
}

// The mouse on a row's label, as the user clicks or double-clicks it.
void MouseOnRow(CListCtrl& list, int row, UINT message) {
    // Walks down the column at x = 30 until the list's own hit test names the row, then sends the
    // message at that point, so the click takes the list's normal mouse path.
    for (int y = 0; y < 400; ++y) {
        LVHITTESTINFO hit;
        hit.pt = {30, y};
        if (list.SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == row) {
            list.SendMessage(message, 0, MAKELPARAM(30, y));
            return;
        }
    }
    // If no point hits the row, the test fails but goes on.
    ADD_FAILURE() << "row " << row << " is not shown";
}

class SelectRigTest : public RigTest {
protected:
    SelectRigTest() {
        // Legend on by default; one test rebuilds the resources without it.
        UseResources(true);
        // Pair "A" names Alpha with a comment after it and in another case; pair "B" names a
        // radio that is not configured.
        Settings("[MultiRadio]\nA=1\nA1=alpha,main\nA2=Delta\nB=1\nB1=Bravo\nB2=Echo\n");
    }

    void UseResources(bool withLegend) {
        UseProgramResources(
            {.dialogs = {SelectTemplate(withLegend)},
             .bitmaps = {
                 {.id = CRadioSelectDlg::kIconStrip, .cx = 16 * 13, .cy = 16, .cells = 13}}});
    }
    void FourRigs() {
        alpha = AddRig("Alpha", kReceiver);
        bravo = AddRig("Bravo", kReceiver);
        // Charlie is a scanner, so the kReceiver filter hides it, and no test needs its pointer.
        AddRig("Charlie", kScanner);
        delta = AddRig("Delta", kReceiver);
    }
    static void OnDialog(std::function<void(CRadioSelectDlg&)> script) {
        hb::afx::SetModalScript(CRadioSelectDlg::IDD, [script](CDialog& dialog) {
            script(dynamic_cast<CRadioSelectDlg&>(dialog));
        });
    }
    // Selects the row with a mouse press, then confirms it with OK.
    static void ChooseRow(int row) {
        OnDialog([row](CRadioSelectDlg& dlg) {
            MouseOnRow(dlg.m_list, row, WM_LBUTTONDOWN);
            hb::afx::ClickButton(dlg, IDOK);
        });
    }

    CRig* alpha = nullptr;
    CRig* bravo = nullptr;
    CRig* delta = nullptr;
};

TEST_F(SelectRigTest, WithoutAChoiceToMakeNoDialogIsShown) {
    // With no rigs at all, nullptr comes back.
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0xFF, 0), nullptr);
    CRig* only = AddRig("Alpha", kReceiver);
    CRig::s_selection[1] = only;
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0xFF, 0), only);
    // A single matching rig is returned at once and later selection slots are cleared.
    EXPECT_EQ(CRig::s_selection[1], nullptr);
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0xFF, kScanner), nullptr);
    CRig* scanner = AddRig("Charlie", kScanner);
    EXPECT_EQ(CRig::SelectRig("Band Scope", CRig::kNoWizardOffer, kScanner), scanner);
    // Neither rig is a trunk tracker, so nothing matches.
    EXPECT_EQ(CRig::SelectRig("Band Scope", CRig::kNoWizardOffer, kTrunkTracker), nullptr);
    app.SetParsePathNameResult(1);
    // Once SetParsePathNameResult is set to 1, SelectRig returns nullptr even though a scanner
    // matches.
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0xFF, kScanner), nullptr);
    // None of these calls opened a dialog.
    EXPECT_TRUE(hb::afx::ModalLog().empty());
}

TEST_F(SelectRigTest, TheDialogListsTheMatchingRadiosThePairsWhoseRadiosExistAndCancel) {
    FourRigs();
    OnDialog([](CRadioSelectDlg& dlg) {
        // The wizard box is shown when the second argument is 0xFF.
        EXPECT_TRUE(dlg.GetDlgItem(CRadioSelectDlg::kWizardId)->IsWindowVisible());
        EXPECT_EQ(RowsOf(dlg.m_legend), (Rows{{"Local", 10},
                                              {"Dial-Up", 3},
                                              {"Network", 2},
                                              {"Remote", 7},
                                              {"IEEE-488", 4},
                                              {"Multi-Radio", 12}}));
        // The filter hides Charlie; pair A is shown with Alpha as the settings write it, and pair
        // B has no row because Echo is not configured.
        EXPECT_EQ(RowsOf(dlg.m_list), (Rows{{"Alpha", 10},
                                            {"Bravo", 10},
                                            {"Delta", 10},
                                            {"alpha & Delta", 12},
                                            {"Cancel", 11}}));
        EXPECT_EQ(dlg.m_images.GetImageCount(), 13);
        // The first row starts selected.
        EXPECT_EQ(dlg.m_list.GetSelectionMark(), 0);
        dlg.CheckDlgButton(CRadioSelectDlg::kWizardId, BST_CHECKED);
        MouseOnRow(dlg.m_list, 3, WM_LBUTTONDOWN);
        hb::afx::ClickButton(dlg, IDOK);
    });
    alpha->m_setup_wizard = 0;
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0xFF, kReceiver), alpha);
    // Pair A returns Alpha and puts Delta in the second slot; the third slot stays empty.
    EXPECT_EQ(CRig::s_selection[1], delta);
    EXPECT_EQ(CRig::s_selection[2], nullptr);
    EXPECT_EQ(alpha->m_setup_wizard, 1u);
    // The caption is the dialog's own caption, a dash, then the title passed in.
    EXPECT_EQ(hb::afx::ModalLog().back().caption, "Select Radio - Radio Control");

    // Pair "B" has no row, so the row after pair "A" is "Cancel", not pair "B".
    ChooseRow(4);
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0, kReceiver), nullptr);
    EXPECT_EQ(CRig::s_selection[0], nullptr);
    // With 0 as the second argument the wizard box is hidden.
    OnDialog([](CRadioSelectDlg& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(CRadioSelectDlg::kWizardId)->IsWindowVisible());
        hb::afx::ClickButton(dlg, IDCANCEL);
    });
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0, 0), nullptr);
    // The log records -1 as the result of this dialog.
    EXPECT_EQ(hb::afx::ModalLog().back().result, -1);

    // Without a filter the scanner is listed too.
    ChooseRow(3);
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0, 0), delta);
}

TEST_F(SelectRigTest, TheFirstRadioIsSelectedSoOkAtOnceTakesItAndADoubleClickChooses) {
    UseResources(false);
    FourRigs();
    OnDialog([](CRadioSelectDlg& dlg) {
        // Without the legend in the template, the legend control has no window.
        EXPECT_FALSE(dlg.m_legend.GetSafeHwnd());
        EXPECT_EQ(dlg.m_list.GetNextItem(-1, LVNI_SELECTED), 0);
        hb::afx::ClickButton(dlg, IDOK);
    });
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0xFF, kReceiver), alpha);
    // OK with the preselected row is accepted without a beep.
    EXPECT_TRUE(Beeps().empty());

    // A double-click ends the dialog by itself; no OK is clicked.
    OnDialog([](CRadioSelectDlg& dlg) { MouseOnRow(dlg.m_list, 1, WM_LBUTTONDBLCLK); });
    EXPECT_EQ(CRig::SelectRig("Radio Control", 0xFF, kReceiver), bravo);
}

TEST_F(SelectRigTest, ADialogEndedOtherwiseThanByOkChoosesNoRadio) {
    alpha = AddRig("Alpha", kReceiver);
    bravo = AddRig("Bravo", kReceiver);
    AddRig("Charlie", kReceiver);
    // It is made the application's main window so that closing it can be one of the endings.
    OwnerWindow main;
    app.m_pMainWnd = &main.wnd;
    // Each ending picks the third row first, whose index is also IDCANCEL's.
    const std::function<void(CRadioSelectDlg&)> endings[] = {
        [](CRadioSelectDlg&) { PostQuitMessage(0); },
        [](CRadioSelectDlg& dlg) { dlg.DestroyWindow(); },
        [](CRadioSelectDlg& dlg) { hb::afx::PressKey(dlg.m_list.GetSafeHwnd(), VK_ESCAPE); },
        [](CRadioSelectDlg& dlg) { dlg.SendMessage(WM_CLOSE); },
        [&main](CRadioSelectDlg&) { main.wnd.PostMessage(WM_CLOSE); },
    };
    for (const auto& ending : endings) {
        OnDialog([&ending](CRadioSelectDlg& dlg) {
            MouseOnRow(dlg.m_list, 2, WM_LBUTTONDOWN);
            ending(dlg);
        });
        EXPECT_EQ(CRig::SelectRig("Radio Control", 0, 0), nullptr);
        EXPECT_EQ(CRig::s_selection[0], nullptr);
        MSG quit;
        // Removes any WM_QUIT that an ending left in the queue, so it cannot end the next dialog.
        PeekMessage(&quit, HWND{}, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    // The ending that posts WM_CLOSE to the main window is expected to destroy it.
    EXPECT_FALSE(::IsWindow(main.wnd.GetSafeHwnd()));
    // Cleared once the main window is gone, so the application keeps no pointer to it.
    app.m_pMainWnd = nullptr;

    // The same row confirmed with OK is the third radio.
    ChooseRow(2);
    EXPECT_NE(CRig::SelectRig("Radio Control", 0, 0), nullptr);
    // With three receivers and no filter, row 2 is Charlie.
    EXPECT_EQ(CRig::s_selection[0]->m_name, "Charlie");
}

} // namespace
} // namespace hb::app::test
