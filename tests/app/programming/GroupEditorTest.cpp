// The group window's grid as the user edits it: sheets built from the group, cells typed, pasted
// and cleared through the grid's one edit path, the fixed-organisation toggle and printing.
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/CMDIFrameWnd.h"
#include "platform/afx/CPrintInfo.h"
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/afx/PrintJobs.h"
#include "platform/engine/EngineSim.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/RadioGroupSettings.h"
#include "platform/tessary/app/SelectRadio.h"
#include "platform/tessary/grid/GridFind.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Range.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/menu/Menus.h"
#include "programming/GroupFrame.h"
#include "programming/GroupView.h"
#include "resources/ResourceIds.h"
#include "tests/app/CommandState.h"
#include "tests/app/ProgramTest.h"
#include "tests/app/programming/AnsweredBoxes.h"

#include <array>
#include <cstring>
#include <vector>

namespace hb::app::test {
namespace {

using hb::records::Parm;

// Fixture for the group-window tests. Each test calls Start() itself, so the constructor only sets
// what must be in place before the program starts. The tests read the texts of the message boxes
// shown, as "Caption: text", from boxes, and script the replies through answers.
class GroupEditorTest : public ProgramTest, protected AnsweredBoxes {
protected:
    // The settings and the resource library are chosen here, before any test's Start(), so the
    // started program sees them.
    GroupEditorTest() {
        Settings(kTwoRadios);
        UseResourceLibrary();
    }

    // A group of radio type 42 with a bank of the named channels, opened through its template.
    CGroupView* OpenGroup(const std::vector<std::pair<std::uint32_t, std::string>>& channels) {
        // Each call writes the same file name. A test that calls OpenGroup again, or saves back to
        // Doc("Tower.swg"), works on this one file.
        const std::string path = Doc("Tower.swg");
        {
            // The document lives only in this block, so it is destroyed after saving and before
            // the template opens the same file as a new document.
            CGroupDoc doc;
            // NewGroup(kType) also gives the document its radio, which each channel below is reset
            // against.
            doc.NewGroup(kType);
            auto bank = std::make_unique<Bank>();
            // Bank number 1 named "Local" is what the Banks sheet checks expect in its first row.
            bank->number = 1;
            bank->setName("Local");
            // Channels are added in the order given, so grid row n is the n-th pair. A pair of 0
            // and an empty name makes a channel whose frequency cell shows empty text.
            for (const auto& [hz, name] : channels) {
                auto channel = std::make_unique<Chan>();
                // reset gives the channel the radio's defaults first. Its record is then copied,
                // changed and written back with SetParm, because record() is read as a value here.
                channel->reset(doc.GetRadio());
                Parm record = channel->record();
                // Frequencies are in Hz. For example, 162'550'000 is shown in the grid as
                // "162.550000".
                record.set(Parm::kFrequency, hz);
                record.setText(Parm::kName, name);
                channel->SetParm(record);
                bank->addMember(std::move(channel));
            }
            doc.GetGroup()->addBank(std::move(bank));
            // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
            // that return void, and this one returns a pointer.
            EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
        }
        return OpenFile(path);
    }
    // Opens the file through the template whose resource id is IDR_GROUP. It returns the view of
    // whatever MDI child is then active, or nullptr when that child is not a group frame.
    CGroupView* OpenFile(const std::string& path) {
        POSITION pos = app->GetFirstDocTemplatePosition();
        // GetNextDocTemplate advances pos, and the walk ends when pos becomes null.
        while (pos) {
            CDocTemplate* candidate = app->GetNextDocTemplate(pos);
            if (candidate->m_nIDResource == IDR_GROUP) {
                candidate->OpenDocumentFile(path.c_str(), TRUE);
            }
        }
        auto* main = static_cast<CMDIFrameWnd*>(app->m_pMainWnd);
        // dynamic_cast yields nullptr when no child is active or the active one is another kind of
        // frame. Callers therefore ASSERT_NE on the result.
        auto* frame = dynamic_cast<CGroupFrame*>(main->MDIGetActive());
        return frame ? dynamic_cast<CGroupView*>(frame->GetActiveView()) : nullptr;
    }
    // Types the text into the current cell and presses the key that ends the edit.
    static void Type(CUGCtrl& grid, const std::string& text, UINT endKey = VK_RETURN) {
        // The first character as WM_CHAR opens the cell's edit control. The whole text then
        // replaces the edit's contents, so that character is not doubled. The text must not be
        // empty, because front() is read.
        grid.SendMessage(WM_CHAR, static_cast<WPARAM>(text.front()));
        // A read-only cell opens no edit. The ASSERT then ends this helper, and the calling test
        // records a failure.
        ASSERT_NE(grid.GetEditCtrl(), nullptr);
        grid.GetEditCtrl()->SetWindowText(text.c_str());
        // With the default VK_RETURN, an accepted edit closes and the current row moves down one.
        // A refused one leaves the edit open.
        grid.GetEditCtrl()->SendMessage(WM_KEYDOWN, endKey);
    }

    // The radio-type list answers with the named model, or with Cancel for none.
    static void ChooseRadio(const std::string& name) {
        // The script runs when the next CSelectRadio dialog is shown modally. It selects the row
        // whose text equals name exactly and clicks OK. If no row matches, it clicks Cancel.
        hb::afx::SetModalScript("CSelectRadio", [name](CDialog& dialog) {
            const HWND list = ::GetDlgItem(dialog.m_hWnd, CSelectRadio::IDC_RADIOS);
            const auto rows = ::SendMessage(list, LB_GETCOUNT, 0, 0);
            for (LRESULT row = 0; row < rows; ++row) {
                // Zeroed so the text compared below is terminated even if the list writes nothing.
                char text[64] = {};
                ::SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(text));
                // std::string against a char array: an exact, case-sensitive comparison.
                if (name == text) {
                    ::SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
                    hb::afx::ClickButton(dialog.m_hWnd, IDOK);
                    // Returning here keeps the Cancel click below from also running after OK.
                    return;
                }
            }
            hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL);
        });
    }

    // The type every OpenGroup document is made with. The radio-type test treats "Receiver 42" in
    // the list as this type.
    static constexpr std::uint8_t kType = 42;
};

TEST_F(GroupEditorTest, TheGridShowsBanksAndChannelsAndOpensOnTheChannels) {
    ASSERT_EQ(Start(), std::nullopt);
    // Two channels make two rows on the Channels sheet. The one bank makes one row on the Banks
    // sheet.
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}});
    ASSERT_NE(view, nullptr);
    CGrid* grid = view->GetGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(::IsWindow(grid->m_hWnd));
    // The grid is found as a child control with this fixed id.
    EXPECT_EQ(grid->GetDlgCtrlID(), 1234);
    // A group of this type has two sheets. The trunk tracker groups in ElementCommandTest have
    // four.
    EXPECT_EQ(grid->GetNumberSheets(), 2);
    EXPECT_EQ(grid->GetTabName(0), "Banks");
    EXPECT_EQ(grid->GetTabName(1), "Channels");
    // The view opens on the Channels sheet, not on sheet 0.
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kChannelsSheet);
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // Row -1 is the heading row.
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kFrequencyColumn, -1), "Frequency");
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kFrequencyColumn, 0), "162.550000");
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kNameColumn, 1), "Marine 16");
    CRect client;
    grid->GetClientRect(&client);
    CRect viewClient;
    view->GetClientRect(&viewClient);
    // Only the sizes are compared, since the two rectangles are each in their own client
    // coordinates.
    EXPECT_EQ(client.Size(), viewClient.Size()) << "the grid fills the view";

    // A click on the Banks tab shows the bank.
    const CPoint tab = grid->TabRect(CGroupGrid::kBanksSheet).CenterPoint();
    // Button down then up at the tab's centre, in grid client coordinates, as one click.
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tab.x, tab.y));
    grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(tab.x, tab.y));
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kBanksSheet);
    ASSERT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kBankNameColumn, 0), "Local");
    // The bank's channel count: the two channels made above.
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kBankChannelsColumn, 0), "2");
}

TEST_F(GroupEditorTest, TypedCellsAreCheckedByTheRadioBeforeTheChannelTakesThem) {
    ASSERT_EQ(Start(), std::nullopt);
    // Two empty channels, so rows 0 and 1 start with frequency 0 and an empty frequency cell.
    CGroupView* view = OpenGroup({{0, ""}, {0, ""}});
    ASSERT_NE(view, nullptr);
    CGrid& grid = *view->GetGrid();
    auto& groupGrid = dynamic_cast<CGroupGrid&>(grid);
    CDocument* doc = view->GetDocument();

    grid.GotoCell(CGroupGrid::kFrequencyColumn, 0);
    // "162.55" is read as MHz and stored as 162'550'000 Hz. The channel takes it only after the
    // radio accepts it.
    Type(grid, "162.55");
    EXPECT_EQ(groupGrid.ChannelAt(0)->frequency(), 162'550'000u);
    EXPECT_TRUE(doc->IsModified());
    // The accepted edit moved the current cell from row 0 to row 1, so the next Type writes row 1.
    EXPECT_EQ(grid.GetCurrentRow(), 1) << "Return moves down";
    EXPECT_EQ(grid.GetEditCtrl(), nullptr);

    // Outside the radio's coverage: a beep, the edit stays for mending, Escape keeps the cell.
    const std::size_t beeps = hb::win::Beeps().size();
    // 99999 MHz is refused. The edit stays open and the beep list grows by one.
    Type(grid, "99999");
    EXPECT_EQ(hb::win::Beeps().size(), beeps + 1);
    ASSERT_NE(grid.GetEditCtrl(), nullptr);
    // Escape drops the refused text. Row 1's channel keeps its frequency of 0 and its cell stays
    // empty.
    grid.GetEditCtrl()->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(grid.GetEditCtrl(), nullptr);
    EXPECT_EQ(groupGrid.ChannelAt(1)->frequency(), 0u);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kFrequencyColumn, 1), "");

    // Names are cut to what a channel holds; modes must be the radio's.
    grid.GotoCell(CGroupGrid::kNameColumn, 0);
    // The name is cut to its first 16 characters: "Weather radio of" is exactly 16.
    Type(grid, "Weather radio of the county");
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 0), "Weather radio of");
    grid.GotoCell(CGroupGrid::kModeColumn, 0);
    // "XYZ" is not one of the radio's modes, so the edit stays open. Escape closes it so later
    // messages reach the grid.
    Type(grid, "XYZ");
    ASSERT_NE(grid.GetEditCtrl(), nullptr) << "an unknown mode is refused";
    grid.GetEditCtrl()->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    // Read-only cells take nothing.
    grid.GotoCell(CGroupGrid::kHitsColumn, 0);
    // A character on the read-only hits cell opens no edit control.
    grid.SendMessage(WM_CHAR, '5');
    EXPECT_EQ(grid.GetEditCtrl(), nullptr);

    // A click on the L/O check box locks the channel out.
    const CPoint box = grid.CellRect(CGroupGrid::kLockOutColumn, 0).CenterPoint();
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.x, box.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(box.x, box.y));
    // Locked out is stored as 0xFF in the channel and shown as "1" in the grid.
    EXPECT_EQ(groupGrid.ChannelAt(0)->lockOut(), 0xFF);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kLockOutColumn, 0), "1");
}

TEST_F(GroupEditorTest, CopyPasteAndClearGoThroughTheGridAndSurviveSaving) {
    ASSERT_EQ(Start(), std::nullopt);
    // The third channel starts empty so that it can receive the text taken from the first two
    // rows.
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}, {0, ""}});
    ASSERT_NE(view, nullptr);
    CGrid& grid = *view->GetGrid();
    // Frequency to name of the first two rows onto the third.
    grid.GotoCell(CGroupGrid::kFrequencyColumn, 0);
    // The selection is the first row's frequency cell alone. The command sent next works on that.
    grid.SelectRange(CGroupGrid::kFrequencyColumn, 0, CGroupGrid::kFrequencyColumn, 0);
    view->SendMessage(WM_COMMAND, 57634);
    grid.GotoCell(CGroupGrid::kFrequencyColumn, 2);
    // Sent with row 2's frequency cell current. The check that follows shows row 0's frequency
    // landing there.
    view->SendMessage(WM_COMMAND, 57637);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kFrequencyColumn, 2), "162.550000");

    // Cut of a name clears it; the cleared row keeps its frequency.
    grid.GotoCell(CGroupGrid::kNameColumn, 1);
    // Sent on row 1's name. The cell is left empty, and the next command at row 2 brings "Marine
    // 16" back there.
    view->SendMessage(WM_COMMAND, 57635);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 1), "");
    grid.GotoCell(CGroupGrid::kNameColumn, 2);
    view->SendMessage(WM_COMMAND, 57637);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 2), "Marine 16");

    // Select all then clear: the read-only cells stay, and nothing more is asked.
    view->SendMessage(WM_COMMAND, 57642);
    EXPECT_TRUE(grid.IsSelected(0, 0));
    EXPECT_TRUE(grid.IsSelected(CGroupGrid::kLastHitColumn, 2));
    // After this command the selection is gone and no message box is added.
    view->SendMessage(WM_COMMAND, 27148);
    EXPECT_FALSE(grid.IsSelected(0, 0));

    // Written back to the file OpenGroup made, then read into a separate document so that the
    // file, not the open view, is checked.
    view->GetDocument()->OnSaveDocument(Doc("Tower.swg").c_str());
    CGroupDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(Doc("Tower.swg").c_str()));
    const auto& members = reread.GetGroup()->banks().at(0)->members();
    // Clearing removes no channels: the bank still holds all three.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[2]->frequency(), 162'550'000u);
    // Names are stored padded, so only the first nine characters are compared.
    EXPECT_EQ(members[2]->record().text(Parm::kName).substr(0, 9), "Marine 16");
    // find_first_not_of(' ') gives npos when the stored name is blanks only.
    EXPECT_EQ(members[1]->record().text(Parm::kName).find_first_not_of(' '), std::string::npos);
}

// File > Save and Ctrl+S reach the active group window's document; Save As asks for a name.
TEST_F(GroupEditorTest, SaveAndSaveAsWriteTheEditedGroupAndNameTheWindow) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}});
    ASSERT_NE(view, nullptr);
    CDocument& doc = *view->GetDocument();
    CFrameWnd& main = *static_cast<CFrameWnd*>(app->m_pMainWnd);
    // Sent to the view, this marks the document modified and sets kFlagFixed, so the save below
    // has something to write.
    view->SendMessage(WM_COMMAND, 27161);
    ASSERT_TRUE(doc.IsModified());
    // CommandState reports whether the main frame enables ID_FILE_SAVE while this group window is
    // active.
    EXPECT_TRUE(CommandState(main, ID_FILE_SAVE).enabled);

    // Sent to the main frame: the save must be routed to the active group window's document.
    main.SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_FALSE(doc.IsModified());
    CGroupDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(Doc("Tower.swg").c_str()));
    EXPECT_TRUE(saved.GetGroup()->flags() & Group::kFlagFixed);
    // The document already has a path, so the save shows no file dialog.
    EXPECT_TRUE(hb::afx::FileDialogLog().empty()) << "the file's own name, not asked";

    // The same command again clears the flag and marks the document modified once more.
    view->SendMessage(WM_COMMAND, 27161);
    // Every file dialog from here on answers with Copy.swg.
    hb::afx::SetFileDialogHook(
        [this](const hb::afx::FileDialogRequest&) { return std::optional(Doc("Copy.swg")); });
    main.SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    ASSERT_EQ(hb::afx::FileDialogLog().size(), 1u);
    EXPECT_FALSE(doc.IsModified());
    // The document now takes the new path, and its window title names it.
    EXPECT_EQ(doc.GetPathName(), Doc("Copy.swg").c_str());
    CString title;
    view->GetParentFrame()->GetWindowText(title);
    EXPECT_NE(title.str().find("Copy.swg"), std::string::npos) << title.str();
    CGroupDoc copy;
    ASSERT_TRUE(copy.OnOpenDocument(Doc("Copy.swg").c_str()));
    // Copy.swg holds the group with the flag cleared.
    EXPECT_FALSE(copy.GetGroup()->flags() & Group::kFlagFixed);
    // Tower.swg is read again into the same document object to show that Save As left it as first
    // saved.
    ASSERT_TRUE(saved.OnOpenDocument(Doc("Tower.swg").c_str()));
    EXPECT_TRUE(saved.GetGroup()->flags() & Group::kFlagFixed) << "the first file as saved";
}

TEST_F(GroupEditorTest, TheFixedOrganisationToggleMarksTheDocumentAndChecksTheButton) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}});
    ASSERT_NE(view, nullptr);
    auto& doc = *static_cast<CGroupDoc*>(view->GetDocument());
    // Taken before the first toggle, so the second toggle can be checked to give back the exact
    // flags.
    const std::uint32_t flags = doc.GetGroup()->flags();
    auto* frame = static_cast<CGroupFrame*>(view->GetParentFrame());
    // CommandToIndex gives -1 when no button carries the command, hence the ASSERT_GE.
    const int button = frame->m_wndToolBar.CommandToIndex(27161);
    ASSERT_GE(button, 0);

    view->SendMessage(WM_COMMAND, 27161);
    EXPECT_TRUE(doc.GetGroup()->flags() & Group::kFlagFixed);
    // The tool bar takes its checked state from the update handlers only when this idle update is
    // sent. Without it the style would not change.
    frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    EXPECT_TRUE(frame->m_wndToolBar.GetButtonStyle(button) & TBBS_CHECKED);
    view->SendMessage(WM_COMMAND, 27161);
    // The second toggle restores the flags exactly...
    EXPECT_EQ(doc.GetGroup()->flags(), flags);
    // ...but the document stays modified: toggling back does not clear it.
    EXPECT_TRUE(doc.IsModified());
    frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    EXPECT_FALSE(frame->m_wndToolBar.GetButtonStyle(button) & TBBS_CHECKED);
}

TEST_F(GroupEditorTest, PrintingPrintsThePagesTheGridCountsWithTheHeadingsFirst) {
    ASSERT_EQ(Start(), std::nullopt);
    std::vector<std::pair<std::uint32_t, std::string>> channels;
    for (int index = 0; index < 120; ++index) {
        // Channel n is at 150'000'000 + 12'500·n Hz. For example, index 0 gives "150.000000" and
        // index 119 gives 151'487'500 Hz.
        channels.emplace_back(150'000'000 + 12'500 * index, "Ch " + std::to_string(index));
    }
    CGroupView* view = OpenGroup(channels);
    ASSERT_NE(view, nullptr);
    // Every print job is accepted by this hook. The job's pages are kept in PrintLog.
    hb::afx::SetPrintPreparation([](CPrintInfo&) { return true; });
    // One command must make exactly one print job.
    view->SendMessage(WM_COMMAND, 57607);
    ASSERT_EQ(hb::afx::PrintLog().size(), 1u);
    const hb::afx::PrintJob& job = hb::afx::PrintLog()[0];
    CGrid& grid = *view->GetGrid();
    // PrintInit over every column and row, with no device contexts, gives the page count the grid
    // computes. The job must have that many pages.
    const int pages =
        grid.PrintInit(nullptr, nullptr, 0, 0, grid.GetNumberCols() - 1, grid.GetNumberRows() - 1);
    EXPECT_GT(pages, 2) << "120 rows and 13 columns do not fit one page";
    EXPECT_EQ(job.pages.size(), static_cast<std::size_t>(pages));
    std::vector<std::string> firstPage;
    // Only the draw records that carry text are kept, so the first page's headings and cells can
    // be looked up by text.
    for (const hb::win::DrawRecord& record : job.pages.at(0).list) {
        if (!record.text.empty()) {
            firstPage.push_back(record.text);
        }
    }
    EXPECT_NE(std::ranges::find(firstPage, "Frequency"), firstPage.end());
    EXPECT_NE(std::ranges::find(firstPage, "150.000000"), firstPage.end());
    EXPECT_NE(std::ranges::find(firstPage, "Ch 0"), firstPage.end());
    // The preparation hook is emptied again, so that later tests print without it.
    hb::afx::SetPrintPreparation({});
}

TEST_F(GroupEditorTest, ElementCommandsRefuseAFixedGroupAndSayWhatToSelect) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}});
    ASSERT_NE(view, nullptr);
    auto& grid = dynamic_cast<CGroupGrid&>(*view->GetGrid());
    auto& doc = *static_cast<CGroupDoc*>(view->GetDocument());
    Group& group = *doc.GetGroup();

    // A fixed organisation takes no bank or channel more or less.
    group.setFlags(group.flags() | Group::kFlagFixed);
    // Each of the six commands is refused with one box. Their texts are then read by position: 0
    // for the first, 3 for the fourth, 5 for the sixth.
    for (const UINT command : {27153u, 27152u, 27155u, 28735u, 28738u, 27137u}) {
        view->SendMessage(WM_COMMAND, command);
    }
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0], "Fixed Group Size: This group has a fixed channel and bank organization. "
                        "You cannot add or remove banks.");
    EXPECT_EQ(boxes[3], "Fixed Group Size: This group has a fixed channel and bank organization. "
                        "You cannot add or remove channels.");
    EXPECT_EQ(boxes[5], boxes[3]) << "inserting a row is refused the same way";
    // The refusal beeps with MB_ICONASTERISK.
    EXPECT_EQ(hb::win::Beeps().back(), MB_ICONASTERISK);
    EXPECT_EQ(grid.GetNumberRows(), 2);
    EXPECT_EQ(group.banks().size(), 1u);
    EXPECT_FALSE(doc.IsModified());
    // The flag is cleared again so that the commands below can change the group.
    group.setFlags(group.flags() & ~Group::kFlagFixed);

    // Bank commands on the channels sheet: no bank is selected.
    boxes.clear();
    // On the Channels sheet no bank can be selected, so this command only shows the box.
    view->SendMessage(WM_COMMAND, 27152);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "No Banks Selected: Select one or more banks first.");
    EXPECT_FALSE(doc.IsModified());

    // Two channels: one deleted, the other duplicated.
    grid.GotoCell(CGroupGrid::kNameColumn, 0);
    // With row 0 current, this command removes it and "Marine 16" moves up to row 0.
    view->SendMessage(WM_COMMAND, 28735);
    ASSERT_EQ(grid.GetNumberRows(), 1);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 0), "Marine 16");
    EXPECT_TRUE(doc.IsModified());
    // This command adds a second "Marine 16" as row 1, after the current row 0.
    view->SendMessage(WM_COMMAND, 28738);
    ASSERT_EQ(grid.GetNumberRows(), 2);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 1), "Marine 16");

    // A bank inserted before the selected one, then the two merged into the first.
    grid.SetSheetNumber(CGroupGrid::kBanksSheet);
    grid.GotoCell(CGroupGrid::kBankNameColumn, 0);
    // With only one bank selected, this command is refused and shows the box checked next.
    view->SendMessage(WM_COMMAND, 27155);
    EXPECT_EQ(boxes.back(), "No Banks Selected: Select two or more banks to merge.");
    // The new bank comes before "Local", which moves to index 1 and shows number 2.
    view->SendMessage(WM_COMMAND, 27153);
    ASSERT_EQ(group.banks().size(), 2u);
    EXPECT_EQ(group.banks()[1]->name(), "Local");
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kBankNumberColumn, 1), "2");
    // Every bank column of rows 0 and 1, so both banks are selected.
    grid.SelectRange(0, 0, CGroupGrid::kBankColumns - 1, 1);
    view->SendMessage(WM_COMMAND, 27155);
    ASSERT_EQ(group.banks().size(), 1u);
    // The merged bank holds the two "Marine 16" channels.
    EXPECT_EQ(group.banks()[0]->members().size(), 2u);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kBankChannelsColumn, 0), "2");
}

// A lone carriage return survives the clipboard's line split, and a typed text may hold any
// byte: the cell and the channel keep a blank in its place.
TEST_F(GroupEditorTest, AControlCharacterPastedOrTypedIntoACellIsKeptAsABlank) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}});
    ASSERT_NE(view, nullptr);
    CGrid& grid = *view->GetGrid();
    // A carriage return with no line feed after it, so the clipboard text stays one line.
    const std::string pasted = "Police\rAC";
    ASSERT_TRUE(OpenClipboard(view->m_hWnd));
    EmptyClipboard();
    // One byte more than the text, for the terminating null copied with it.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, pasted.size() + 1);
    std::memcpy(GlobalLock(block), pasted.c_str(), pasted.size() + 1);
    GlobalUnlock(block);
    // From here the clipboard holds the block.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    grid.GotoCell(CGroupGrid::kNameColumn, 0);
    view->SendMessage(WM_COMMAND, 57637);
    grid.GotoCell(CGroupGrid::kNameColumn, 1);
    // A tab inside the name and a DEL byte at its end.
    Type(grid, "Fire\tDept\x7f");

    const auto& members = view->GetGroupDoc()->GetGroup()->banks().at(0)->members();
    // The carriage return shows as a blank: "Police\rAC" becomes "Police AC".
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 0), "Police AC");
    // The record holds the name padded. Its first ten bytes are the nine shown characters and a
    // blank.
    EXPECT_EQ(members[0]->record().text(Parm::kName).substr(0, 10), "Police AC ");
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 1), "Fire Dept");
    // The grid text ends at "Dept", while the record's first ten bytes end in a blank where the
    // DEL was.
    EXPECT_EQ(members[1]->record().text(Parm::kName).substr(0, 10), "Fire Dept ");
    // The document is marked unmodified before the test ends.
    view->GetDocument()->SetModifiedFlag(FALSE);
}

TEST_F(GroupEditorTest, InsertedRowsAreEmptyChannelsOfTheCurrentBank) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}});
    ASSERT_NE(view, nullptr);
    CGrid& grid = *view->GetGrid();
    grid.GotoCell(CGroupGrid::kNameColumn, 1);
    // With row 1 current, this command adds an empty channel as row 1, and "Marine 16" moves to
    // row 2.
    view->SendMessage(WM_COMMAND, 27138);
    ASSERT_EQ(grid.GetNumberRows(), 3);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 1), "");
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kFrequencyColumn, 1), "");
    // A second new row puts "Marine 16" last, at row 3.
    view->SendMessage(WM_COMMAND, 27137);
    ASSERT_EQ(grid.GetNumberRows(), 4);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 3), "Marine 16");

    // Sorting by frequency puts the empty channels last.
    view->SendMessage(WM_COMMAND, 27146);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 0), "Marine 16");
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 1), "NOAA");
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kFrequencyColumn, 3), "");
    EXPECT_TRUE(view->GetDocument()->IsModified());
}

TEST_F(GroupEditorTest, ATrunkScannersSearchRangesBesideItsBanksAreEditedOnTheirSheet) {
    ASSERT_EQ(Start(), std::nullopt);
    const std::string path = Doc("Trunk35.swg");
    {
        CGroupDoc doc;
        // Type 35's group is conformed to its radio, which leaves it with exactly one search range
        // in extras.
        doc.NewGroup(35);
        doc.GetRadio()->ConformGroup(*doc.GetGroup());
        ASSERT_EQ(doc.GetGroup()->extras().size(), 1u);
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    }
    CGroupView* view = OpenFile(path);
    ASSERT_NE(view, nullptr);
    auto& grid = dynamic_cast<CGroupGrid&>(*view->GetGrid());
    Group& group = *view->GetGroupDoc()->GetGroup();
    // Range rows map to the group's extras in order, so row 0 is extras()[0].
    grid.SetSheetNumber(CGroupGrid::kRangesSheet);
    ASSERT_EQ(grid.GetNumberRows(), 1);
    grid.GotoCell(CGroupGrid::kRangeNameColumn, 0);
    Type(grid, "Air");
    EXPECT_EQ(group.extras()[0]->name(), "Air");

    // Cleared in case conforming set it, because a fixed group refuses the add and delete commands
    // used below.
    group.setFlags(group.flags() & ~Group::kFlagFixed);
    grid.GotoCell(0, 0);
    // This command adds a range after the selected one, so "Air" stays at index 0.
    view->SendMessage(WM_COMMAND, 28734);
    ASSERT_EQ(group.extras().size(), 2u);
    EXPECT_EQ(group.extras()[0]->name(), "Air") << "the new range follows the selected one";
    EXPECT_EQ(grid.GetNumberRows(), 2);
    grid.GotoCell(0, 0);
    // This command, with row 0 current, removes "Air" and leaves only the new range.
    view->SendMessage(WM_COMMAND, 28737);
    ASSERT_EQ(group.extras().size(), 1u);
    EXPECT_NE(group.extras()[0]->name(), "Air");
    EXPECT_EQ(grid.GetNumberRows(), 1);
}

TEST_F(GroupEditorTest, ADuplicatedBankKeepsItsRangesAndIdsWhole) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}});
    ASSERT_NE(view, nullptr);
    auto& grid = dynamic_cast<CGroupGrid&>(*view->GetGrid());
    Group& group = *view->GetGroupDoc()->GetGroup();
    Bank& bank = *group.banks().at(0);
    auto range = std::make_unique<Range>();
    // Limits in Hz with a 12.5 kHz step, compared again in the copy.
    range->setLimits(150'000'000, 151'000'000, 12'500);
    range->setName("Air");
    range->setOptions(Range::kOptionStoreHits | Range::kOptionLockOutHits);
    // Fetches or makes the range's lock-out blob and marks one of its bytes. The copy must carry
    // the same byte.
    scan_fetch_blob(range->records(), static_cast<std::uint32_t>(hb::records::BlobTag::LockOutMap),
                    0, 16)
        ->data.at(9) = 0x5A;
    auto found = std::make_unique<Chan>(Object::Kind::StandaloneChannel);
    found->setName("Found");
    // The found channel is owned by the range. The copy's found channel must point to the copied
    // range as its parent.
    range->addFound(std::move(found));
    bank.addMember(std::move(range));
    auto id = std::make_unique<UserIdEntry>();
    id->setTag("Dispatch");
    id->setOptions(UserIdEntry::kOptionLockedOut);
    bank.addUserId(std::move(id));
    // These members were added to the model directly, not by grid commands, so the grid is rebuilt
    // from it.
    view->RefreshGrid();

    grid.SetSheetNumber(CGroupGrid::kBanksSheet);
    grid.GotoCell(CGroupGrid::kBankNameColumn, 0);
    // With the bank current on the Banks sheet, this command appends a duplicate of it as bank
    // index 1.
    view->SendMessage(WM_COMMAND, 28740);
    ASSERT_EQ(group.banks().size(), 2u);
    const Bank& copy = *group.banks()[1];
    // The channel from OpenGroup plus the range, in the same order as in the first bank.
    ASSERT_EQ(copy.members().size(), 2u);
    const auto* copied = dynamic_cast<const Range*>(copy.members()[1].get());
    ASSERT_NE(copied, nullptr) << "the range stays a range";
    EXPECT_EQ(copied->name(), "Air");
    EXPECT_EQ(copied->upper(), 151'000'000u);
    EXPECT_EQ(copied->options(), Range::kOptionStoreHits | Range::kOptionLockOutHits);
    ASSERT_EQ(copied->records().size(), 1u);
    EXPECT_EQ(copied->records()[0]->data.at(9), 0x5A);
    ASSERT_EQ(copied->found().size(), 1u);
    EXPECT_EQ(copied->found()[0]->name(), "Found");
    EXPECT_EQ(copied->found()[0]->parent(), copied);
    ASSERT_EQ(copy.userIds().size(), 1u);
    EXPECT_EQ(copy.userIds()[0]->tag(), "Dispatch");
    EXPECT_EQ(copy.userIds()[0]->options(), UserIdEntry::kOptionLockedOut);
    // A separate user ID object, not one shared with the first bank.
    EXPECT_NE(copy.userIds()[0].get(), bank.userIds()[0].get());
}

// Counts the models of one type alive, so that a test sees none outlive a command.
class CountedRadio : public Radio {
public:
    // The model must be known, since FindRadioModel's result is dereferenced. live counts the
    // instances that exist, across all tests.
    explicit CountedRadio(std::uint8_t type) : Radio(*hb::records::FindRadioModel(type)) { ++live; }
    ~CountedRadio() override { --live; }
    static inline int live = 0;
};

TEST_F(GroupEditorTest, ChangingTheRadioTypeAsksStoresConformsAndClosesTheWindow) {
    constexpr std::uint8_t kFixedType = 1; // "Scanner 1": ten banks of ten channels, fixed
    // Type 1 is made as a CountedRadio. Every other type gets nullptr from this factory.
    hb::tessary::SetRadioFactory([](std::uint8_t type) -> std::unique_ptr<Radio> {
        return type == kFixedType ? std::make_unique<CountedRadio>(type) : nullptr;
    });
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}});
    ASSERT_NE(view, nullptr);
    auto& doc = *view->GetGroupDoc();
    Group& group = *doc.GetGroup();

    // The group's own type: nothing is asked.
    ChooseRadio("Receiver 42");
    // Choosing the group's own type shows no box.
    view->SendMessage(WM_COMMAND, 27181);
    EXPECT_TRUE(boxes.empty());
    // A model that needs a fixed organisation asks twice; Cancel on the second keeps the type.
    ChooseRadio("Scanner 1");
    // The answers are given to the boxes in the order they come up: OK to the first question,
    // Cancel to the warning.
    answers = {IDOK, IDCANCEL};
    view->SendMessage(WM_COMMAND, 27181);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Change Radio Type - Tower.swg to Scanner 1: Press OK to change the "
                        "associated radio to Scanner 1. If you press OK, the file will be saved. "
                        "The radio type will be changed the next time you open this file.");
    // Only the warning's start and one phrase from later in it are compared.
    EXPECT_EQ(boxes[1].substr(0, 66),
              "Warning: Possible Data Loss: The Scanner 1 radio requires a fixed ");
    EXPECT_NE(boxes[1].find("than the Scanner 1 has."), std::string::npos);
    EXPECT_EQ(group.radioType(), kType);
    EXPECT_FALSE(doc.IsModified());
    // Cancel on the first question, and Cancel in the list.
    answers = {IDCANCEL};
    view->SendMessage(WM_COMMAND, 27181);
    ChooseRadio("");
    view->SendMessage(WM_COMMAND, 27181);
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(group.radioType(), kType);
    // Every CountedRadio made while choosing is gone once the commands return.
    EXPECT_EQ(CountedRadio::live, 0) << "the chosen model goes with the command";

    // OK twice: stored, conformed, modified; the window closes after the save question.
    boxes.clear();
    ChooseRadio("Scanner 1");
    // OK, OK, then No to the save question raised when the window closes.
    answers = {IDOK, IDOK, IDNO};
    view->SendMessage(WM_COMMAND, 27181);
    EXPECT_EQ(group.radioType(), kFixedType);
    // Conforming to Scanner 1 gives ten banks of ten channels and sets the fixed flag.
    EXPECT_EQ(group.banks().size(), 10u);
    EXPECT_EQ(group.banks()[0]->members().size(), 10u);
    EXPECT_TRUE(group.flags() & Group::kFlagFixed);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(CountedRadio::live, 0);
    // The document's radio is still type 42. Only the stored type changed.
    EXPECT_EQ(doc.GetRadio()->RadioTypeCode(), kType) << "the old model stays until reopening";
    // The window closes only when pending messages are handled. The save question is added then.
    Pump();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2], "Halbridge Pro: Save changes to Tower.swg?");
    auto* main = static_cast<CMDIFrameWnd*>(app->m_pMainWnd);
    // No active MDI child: the group window is closed.
    EXPECT_EQ(main->MDIGetActive(), nullptr);
    hb::tessary::SetRadioFactory(nullptr);
}

TEST_F(GroupEditorTest, ANewGroupIsForTheChosenRadioTypeAndCancelOpensNothing) {
    ASSERT_EQ(Start(), std::nullopt);
    auto* main = static_cast<CMDIFrameWnd*>(app->m_pMainWnd);
    // Cancel in the radio list opens no window, but the list was shown once.
    ChooseRadio("");
    Command(ID_FILE_NEW_GROUP);
    EXPECT_EQ(main->MDIGetActive(), nullptr);
    ASSERT_EQ(hb::afx::ModalLog().size(), 1u);
    EXPECT_EQ(hb::afx::ModalLog()[0].caption, "Select Radio Type");

    // The group is made for type 43, and the document's radio is type 43 as well.
    ChooseRadio("Trunk Tracker 43");
    Command(ID_FILE_NEW_GROUP);
    auto* frame = dynamic_cast<CGroupFrame*>(main->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    auto* doc = dynamic_cast<CGroupDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetGroup()->radioType(), 43);
    ASSERT_NE(doc->GetRadio(), nullptr);
    EXPECT_EQ(doc->GetRadio()->RadioTypeCode(), 43);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(GroupEditorTest, ResettingStatisticsAsksFirstAndClearsTheGroupOrTheSheet) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}});
    ASSERT_NE(view, nullptr);
    auto& doc = *view->GetGroupDoc();
    Bank& bank = *doc.GetGroup()->banks().at(0);
    // Adds one hit to each channel and to the first user ID. The user ID must exist first, because
    // at(0) is read.
    const auto hit = [&] {
        for (const auto& member : bank.members()) {
            member->statistics().addHit(65'000, 1'700'000'000);
        }
        bank.userIds().at(0)->statistics().addHit(3'000, 1'700'000'000);
    };
    // One user ID so that the reset of the whole group has a non-channel element to clear.
    bank.addUserId(std::make_unique<UserIdEntry>());
    hit();
    // The hits were set on the model directly, so the grid is rebuilt to show "1".
    view->RefreshGrid();
    CGrid& grid = *view->GetGrid();
    ASSERT_EQ(grid.QuickGetText(CGroupGrid::kHitsColumn, 0), "1");
    const auto hits = [&] {
        return std::vector<std::uint32_t>{bank.members()[0]->statistics().hitCount,
                                          bank.members()[1]->statistics().hitCount,
                                          bank.userIds()[0]->statistics().hitCount};
    };

    // Cancel changes nothing.
    answers = {IDCANCEL};
    // Cancel to the caution box: the counts stay {1, 1, 1} and the document stays unmodified.
    view->SendMessage(WM_COMMAND, 27156);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Caution - Resetting Statistics: Reset air time, hit count and recent log "
                        "history.");
    EXPECT_EQ(hb::win::Beeps().back(), MB_ICONASTERISK);
    EXPECT_EQ(hits(), (std::vector<std::uint32_t>{1, 1, 1}));
    EXPECT_FALSE(doc.IsModified());

    // On the channels sheet: the channels only, and the grid shows it.
    view->SendMessage(WM_COMMAND, 27157);
    EXPECT_EQ(hits(), (std::vector<std::uint32_t>{0, 0, 1}));
    EXPECT_EQ(bank.members()[0]->statistics().airTime, 0u);
    EXPECT_EQ(bank.members()[0]->statistics().lastHit, 0);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kHitsColumn, 0), "0");
    EXPECT_TRUE(doc.IsModified());

    // The whole group: channels and user IDs.
    hit();
    view->SendMessage(WM_COMMAND, 27156);
    EXPECT_EQ(hits(), (std::vector<std::uint32_t>{0, 0, 0}));
    EXPECT_EQ(bank.userIds()[0]->statistics().airTime, 0u);
}

TEST_F(GroupEditorTest, GlobalSettingsMarkTheGroupOnlyWhenTakenAndRowsAreNotCloned) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}});
    ASSERT_NE(view, nullptr);
    CDocument& doc = *view->GetDocument();
    // The record as a radio of another family left it: LM on as 1, CT 4, bank A's priority 7.
    Group& group = *dynamic_cast<CGroupDoc&>(doc).GetGroup();
    // A reference into the group's own record, so that changes made by the dialog show up in
    // record.
    std::vector<std::uint8_t>& record = scan_fetch_blob(group.records(), 53420009, 255, 2732)->data;
    record[2226] = 1;
    record[2230] = 4;
    record[430] = 7;
    // Kept to compare against: Cancel must leave every byte as it was.
    const std::vector<std::uint8_t> before = record;
    using Settings = CRadioGroupSettings;
    const auto type = [](CDialog& dialog, UINT id, const char* text) {
        ::SetWindowText(::GetDlgItem(dialog.m_hWnd, static_cast<int>(id)), text);
    };
    // Bank A's priority 12, BP on, and on bank C plan 1 at 851.0125 MHz, 12.5 kHz apart.
    const auto edit = [&](CDialog& dialog) {
        CString shown;
        // The priority field shows the value stored for bank A.
        dialog.GetDlgItemText(static_cast<int>(Settings::IDC_PRIORITY), shown);
        EXPECT_EQ(shown, "7");
        type(dialog, Settings::IDC_PRIORITY, "12");
        ::SendMessage(::GetDlgItem(dialog.m_hWnd, Settings::IDC_BP), BM_CLICK, 0, 0);
        // Two presses of Down in the bank list move the selection from bank A to bank C.
        for (int bank = 0; bank < 2; ++bank) {
            hb::afx::PressKey(::GetDlgItem(dialog.m_hWnd, Settings::IDC_BANK), VK_DOWN);
        }
        dialog.GetDlgItemText(static_cast<int>(Settings::IDC_PRIORITY), shown);
        EXPECT_EQ(shown, "0") << "bank C has none";
        type(dialog, Settings::IDC_PLAN_FIRST, "851.0125");
        // IDC_PLAN_FIRST + 1 is the field after IDC_PLAN_FIRST.
        type(dialog, Settings::IDC_PLAN_FIRST + 1, "12.5");
    };
    hb::afx::SetModalScript("CRadioGroupSettings", [&](CDialog& dialog) {
        edit(dialog);
        hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, 27139);
    EXPECT_EQ(record, before);
    EXPECT_FALSE(doc.IsModified());

    // OK without a change keeps the group unmodified; a value that is not a number keeps the
    // dialog open.
    hb::afx::SetModalScript("CRadioGroupSettings", [&](CDialog& dialog) {
        type(dialog, Settings::IDC_TC, "3x");
        hb::afx::ClickButton(dialog.m_hWnd, IDOK);
        // "3x" is not a number, so OK leaves the dialog open. The value is then set to "0" and OK
        // is pressed again.
        EXPECT_FALSE(dialog.IsEnded());
        type(dialog, Settings::IDC_TC, "0");
        hb::afx::ClickButton(dialog.m_hWnd, IDOK);
    });
    view->SendMessage(WM_COMMAND, 27139);
    EXPECT_EQ(record, before);
    EXPECT_FALSE(doc.IsModified());

    hb::afx::SetModalScript("CRadioGroupSettings", [&](CDialog& dialog) {
        edit(dialog);
        hb::afx::ClickButton(dialog.m_hWnd, IDOK);
    });
    view->SendMessage(WM_COMMAND, 27139);
    EXPECT_TRUE(doc.IsModified());
    // Starts from the record as it was, so only the bytes the dialog wrote differ.
    std::vector<std::uint8_t> expected = before;
    expected[430] = 12;
    expected[2227] = 0xFF;
    // 851,012,500 Hz and 12,500 Hz, little-endian, in bank C's entries of plan 1.
    for (const auto& [at, bytes] :
         {std::pair{8, std::array<std::uint8_t, 4>{0x94, 0x6B, 0xB9, 0x32}},
          std::pair{48, std::array<std::uint8_t, 4>{0xD4, 0x30, 0, 0}}}) {
        // Each pair gives an offset and four bytes that the dialog must have written there.
        std::copy(bytes.begin(), bytes.end(), expected.begin() + at);
    }
    EXPECT_EQ(record, expected);
    // The document is marked unmodified before the next command.
    doc.SetModifiedFlag(FALSE);

    view->SendMessage(WM_COMMAND, 27158);
    // One message reaches the engine simulation, with number 1 and the view's window.
    ASSERT_EQ(hb::engine::EngineSim::Messages().size(), 1u);
    EXPECT_EQ(hb::engine::EngineSim::Messages()[0].number, 1u);
    EXPECT_EQ(hb::engine::EngineSim::Messages()[0].window, view->m_hWnd);
    EXPECT_EQ(boxes.back(), "Radio Engine: Rows cannot be cloned; copy and paste them instead.");
}

TEST_F(GroupEditorTest, ARightClickOffersTheGridMenuWithTheSheetsElementCommands) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}});
    ASSERT_NE(view, nullptr);
    CGrid& grid = *view->GetGrid();
    const CPoint cell = grid.CellRect(CGroupGrid::kFrequencyColumn, 0).CenterPoint();
    // The next popup menu answers by choosing 28735.
    hb::win::ExpectPopupMenu(28735);
    grid.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(cell.x, cell.y));
    grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
    // The menu and the command it returns are handled only when pending messages are pumped.
    Pump();
    ASSERT_EQ(hb::win::PopupMenuLog().size(), 1u);
    // The commands the menu enabled. Each command listed below must be among them.
    const std::vector<UINT>& offered = hb::win::PopupMenuLog()[0].enabled;
    EXPECT_EQ(hb::win::PopupMenuLog()[0].owner, view->m_hWnd);
    for (const UINT command :
         {57634u, 27137u, 27138u, 27158u, 27051u, 27058u, 27181u, 27139u, 28735u, 28738u}) {
        EXPECT_NE(std::ranges::find(offered, command), offered.end()) << command;
    }
    // 27152 is not offered on the Channels sheet.
    EXPECT_EQ(std::ranges::find(offered, 27152u), offered.end()) << "a bank command";
    // The chosen command ran: the clicked channel is gone.
    ASSERT_EQ(grid.GetNumberRows(), 1);
    EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 0), "Marine 16");
}

TEST_F(GroupEditorTest, FindMovesToTheNextCellHoldingTheTextAndBeepsWhenNoneDoes) {
    ASSERT_EQ(Start(), std::nullopt);
    // The third name is lower case, so the search without case finds it and the search with case
    // does not.
    CGroupView* view =
        OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}, {156'450'000, "marine 9"}});
    ASSERT_NE(view, nullptr);
    CGrid& grid = *view->GetGrid();
    grid.GotoCell(0, 0);
    std::vector<std::pair<int, long>> found;
    std::string caption;
    hb::afx::SetModalScript("CGridFind", [&](CDialog& dialog) {
        caption = hb::afx::ModalLog().back().caption;
        // The Find form has no replace field.
        EXPECT_EQ(dialog.GetDlgItem(CGridFind::IDC_REPLACE_TEXT), nullptr);
        dialog.SetDlgItemText(CGridFind::IDC_FIND_TEXT, "MARINE");
        // Without case matching, the three presses find row 1, then row 2, then wrap round to row
        // 1.
        for (int press = 0; press < 3; ++press) {
            hb::afx::ClickButton(dialog.m_hWnd, CGridFind::IDC_FIND_NEXT);
            found.emplace_back(grid.GetCurrentCol(), grid.GetCurrentRow());
        }
        // With the case matched only the second channel's name holds it, and "MARINE" none.
        dialog.CheckDlgButton(CGridFind::IDC_MATCH_CASE, BST_CHECKED);
        const std::size_t beeps = hb::win::Beeps().size();
        // With case matching, "MARINE" matches nothing: a beep, and the current cell stays.
        hb::afx::ClickButton(dialog.m_hWnd, CGridFind::IDC_FIND_NEXT);
        EXPECT_EQ(hb::win::Beeps().size(), beeps + 1);
        dialog.SetDlgItemText(CGridFind::IDC_FIND_TEXT, "Marine");
        // From row 1, "Marine" with case matching skips "marine 9" and wraps round to row 1.
        hb::afx::ClickButton(dialog.m_hWnd, CGridFind::IDC_FIND_NEXT);
        found.emplace_back(grid.GetCurrentCol(), grid.GetCurrentRow());
        hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    // 27142 opens the form with the caption "Find". The script above drives it.
    view->SendMessage(WM_COMMAND, 27142);
    EXPECT_EQ(caption, "Find");
    const std::vector<std::pair<int, long>> expected{{CGroupGrid::kNameColumn, 1},
                                                     {CGroupGrid::kNameColumn, 2},
                                                     {CGroupGrid::kNameColumn, 1},
                                                     {CGroupGrid::kNameColumn, 1}};
    EXPECT_EQ(found, expected) << "the search goes round the sheet";
    EXPECT_FALSE(view->GetDocument()->IsModified());
}

TEST_F(GroupEditorTest, ReplacedTextAndColoursSurviveSavingAndReopening) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view =
        OpenGroup({{162'550'000, "NOAA"}, {156'800'000, "Marine 16"}, {156'450'000, "Marine 9"}});
    ASSERT_NE(view, nullptr);
    CGrid& grid = *view->GetGrid();
    grid.GotoCell(0, 0);
    hb::afx::SetModalScript("CGridFind", [&](CDialog& dialog) {
        EXPECT_EQ(hb::afx::ModalLog().back().caption, "Replace");
        // "marine" without case matching finds "Marine 16" in row 1.
        dialog.SetDlgItemText(CGridFind::IDC_FIND_TEXT, "marine");
        dialog.SetDlgItemText(CGridFind::IDC_REPLACE_TEXT, "Ship");
        // Replace moves to the first match, then replaces it and moves on.
        hb::afx::ClickButton(dialog.m_hWnd, CGridFind::IDC_REPLACE);
        EXPECT_EQ(grid.GetCurrentRow(), 1);
        hb::afx::ClickButton(dialog.m_hWnd, CGridFind::IDC_REPLACE);
        EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 1), "Ship 16");
        EXPECT_EQ(grid.GetCurrentRow(), 2);
        // A frequency the radio cannot take is refused with a beep, the cell kept.
        dialog.SetDlgItemText(CGridFind::IDC_FIND_TEXT, "162.");
        dialog.SetDlgItemText(CGridFind::IDC_REPLACE_TEXT, "99999.");
        const std::size_t beeps = hb::win::Beeps().size();
        // Replacing "162." with "99999." would make "99999.550000", which the radio refuses: a
        // beep, and the cell is kept.
        hb::afx::ClickButton(dialog.m_hWnd, CGridFind::IDC_REPLACE_ALL);
        EXPECT_EQ(hb::win::Beeps().size(), beeps + 1);
        EXPECT_EQ(grid.QuickGetText(CGroupGrid::kFrequencyColumn, 0), "162.550000");
        dialog.SetDlgItemText(CGridFind::IDC_FIND_TEXT, "Marine");
        dialog.SetDlgItemText(CGridFind::IDC_REPLACE_TEXT, "Ship");
        // "Marine" now matches only row 2's name, which becomes "Ship 9".
        hb::afx::ClickButton(dialog.m_hWnd, CGridFind::IDC_REPLACE_ALL);
        EXPECT_EQ(grid.QuickGetText(CGroupGrid::kNameColumn, 2), "Ship 9");
        hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, 57641);

    // The second and third channels in red.
    grid.SelectRange(0, 1, CGroupGrid::kNameColumn, 2);
    // This command colours the selection RGB(192, 0, 0). Row 0 stays black.
    view->SendMessage(WM_COMMAND, 27052);
    CUGCell cell;
    ASSERT_TRUE(grid.GetCell(CGroupGrid::kNameColumn, 2, &cell));
    EXPECT_EQ(cell.GetTextColor(), RGB(192, 0, 0));
    ASSERT_TRUE(grid.GetCell(CGroupGrid::kNameColumn, 0, &cell));
    EXPECT_EQ(cell.GetTextColor(), RGB(0, 0, 0));
    EXPECT_TRUE(view->GetDocument()->IsModified());
    ASSERT_TRUE(view->GetDocument()->OnSaveDocument(Doc("Tower.swg").c_str()));
    // The frame is closed after saving, and the close is handled when messages are pumped, so the
    // reopen starts afresh.
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();

    view = OpenFile(Doc("Tower.swg"));
    ASSERT_NE(view, nullptr);
    CGrid& reopened = *view->GetGrid();
    ASSERT_EQ(reopened.GetNumberRows(), 3);
    EXPECT_EQ(reopened.QuickGetText(CGroupGrid::kNameColumn, 1), "Ship 16");
    EXPECT_EQ(reopened.QuickGetText(CGroupGrid::kNameColumn, 2), "Ship 9");
    // The colour is read again after reopening, so it must have been kept in the file.
    ASSERT_TRUE(reopened.GetCell(CGroupGrid::kFrequencyColumn, 1, &cell));
    EXPECT_EQ(cell.GetTextColor(), RGB(192, 0, 0));
    ASSERT_TRUE(reopened.GetCell(CGroupGrid::kFrequencyColumn, 0, &cell));
    EXPECT_EQ(cell.GetTextColor(), RGB(0, 0, 0));
}

// What each element command works on, and by how much it changes their number when done.
struct ElementCase {
    // The command id sent to the view.
    UINT id;
    // The sheet whose elements the command works on.
    int sheet;
    // How much the command changes the number of elements on that sheet, positive or negative.
    int change;
    // The plural used in the fixed-group refusal, "You cannot add or remove <kind>."
    std::string kind;
    // The box text when nothing of the kind is selected. caption is the box's caption.
    std::string noneSelected;
    std::string caption;
};

// Lets gtest print a case as its command id in failure messages.
std::ostream& operator<<(std::ostream& out, const ElementCase& c) {
    return out << c.id;
}

// Runs the same checks for each ElementCase against a group of a trunk tracker.
class ElementCommandTest : public GroupEditorTest,
                           public ::testing::WithParamInterface<ElementCase> {
protected:
    // A group of a trunk tracker, which keeps user IDs and search ranges: two banks, each with a
    // channel, a user ID and a range.
    CGroupView* OpenTrunkGroup(const std::string& path) {
        {
            CGroupDoc doc;
            // Type 43, with two banks numbered 1 and 2. Each bank holds one channel, one range and
            // one user ID, so each of the four sheets starts with two rows.
            doc.NewGroup(43);
            for (std::uint16_t number = 1; number <= 2; ++number) {
                auto bank = std::make_unique<Bank>();
                bank->number = number;
                // addMember returns the added member, which is reset to the radio's defaults.
                bank->addMember(std::make_unique<Chan>()).reset(doc.GetRadio());
                bank->addMember(std::make_unique<Range>()).reset(doc.GetRadio());
                bank->addUserId(std::make_unique<UserIdEntry>());
                doc.GetGroup()->addBank(std::move(bank));
            }
            EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
        }
        return OpenFile(path);
    }
};

// Counts the elements one sheet shows: banks on the Banks sheet; members that are not ranges on
// Channels; range members on Search Ranges; user IDs on User IDs. Any other sheet value gives 0.
// For OpenTrunkGroup's group, each of the four sheets counts 2.
std::size_t Count(const Group& group, int sheet) {
    std::size_t count = sheet == CGroupGrid::kBanksSheet ? group.banks().size() : 0;
    for (const auto& bank : group.banks()) {
        for (const auto& member : bank->members()) {
            const bool range = member->kind() == Object::Kind::SearchRange;
            // A bool adds as 0 or 1.
            count += (sheet == CGroupGrid::kChannelsSheet && !range) ||
                     (sheet == CGroupGrid::kRangesSheet && range);
        }
        count += sheet == CGroupGrid::kUserIdsSheet ? bank->userIds().size() : 0;
    }
    return count;
}

TEST_P(ElementCommandTest, RefusesAFixedGroupSaysWhatToSelectAndElseChangesTheGroup) {
    const ElementCase& c = GetParam();
    ASSERT_EQ(Start(), std::nullopt);
    CGroupView* view = OpenTrunkGroup(Doc("Trunk.swg"));
    ASSERT_NE(view, nullptr);
    auto& grid = dynamic_cast<CGroupGrid&>(*view->GetGrid());
    ASSERT_EQ(grid.GetNumberSheets(), 4);
    EXPECT_EQ(grid.GetTabName(CGroupGrid::kUserIdsSheet), "User IDs");
    EXPECT_EQ(grid.GetTabName(CGroupGrid::kRangesSheet), "Search Ranges");
    CGroupDoc& doc = *view->GetGroupDoc();
    Group& group = *doc.GetGroup();
    const std::size_t before = Count(group, c.sheet);

    group.setFlags(group.flags() | Group::kFlagFixed);
    grid.SetSheetNumber(c.sheet);
    // Two rows are selected, so the refusal comes from the fixed flag and not from an empty
    // selection.
    grid.SelectRange(0, 0, 0, 1);
    const std::size_t beeps = hb::win::Beeps().size();
    view->SendMessage(WM_COMMAND, c.id);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Fixed Group Size: This group has a fixed channel and bank organization. "
                        "You cannot add or remove " +
                            c.kind + ".");
    // One beep with the refusal, and no element added or removed.
    EXPECT_EQ(hb::win::Beeps().size(), beeps + 1);
    EXPECT_EQ(Count(group, c.sheet), before);
    EXPECT_FALSE(doc.IsModified());
    group.setFlags(group.flags() & ~Group::kFlagFixed);

    // Nothing of the kind is selected while another sheet is shown.
    grid.SetSheetNumber(c.sheet == CGroupGrid::kBanksSheet ? CGroupGrid::kChannelsSheet
                                                           : CGroupGrid::kBanksSheet);
    view->SendMessage(WM_COMMAND, c.id);
    ASSERT_EQ(boxes.size(), 2u);
    // The box reads as "<caption>: <text>".
    EXPECT_EQ(boxes[1], c.caption + ": " + c.noneSelected);
    EXPECT_FALSE(doc.IsModified());

    // The first element selected (two banks for a merge).
    grid.SetSheetNumber(c.sheet);
    grid.GotoCell(0, 0);
    // A merge needs two banks. Every other command works with the first element current.
    if (c.id == 27155) {
        grid.SelectRange(0, 0, 0, 1);
    }
    view->SendMessage(WM_COMMAND, c.id);
    // No further box: the command ran.
    EXPECT_EQ(boxes.size(), 2u);
    // For example, removing a bank: 2 + (-1) = 1.
    EXPECT_EQ(static_cast<long>(Count(group, c.sheet)), static_cast<long>(before) + c.change);
    EXPECT_EQ(grid.GetNumberRows(), static_cast<long>(Count(group, c.sheet))) << "and shown";
    EXPECT_TRUE(doc.IsModified());
}

const std::string kNoBanks = "Select one or more banks first.";
const std::string kNoChannels = "Select one or more channels first.";
const std::string kNoIds = "Select one or more user IDs first.";
const std::string kNoRanges = "Select one or more search ranges first.";
constexpr int kBanks = CGroupGrid::kBanksSheet;
constexpr int kChannels = CGroupGrid::kChannelsSheet;
constexpr int kIds = CGroupGrid::kUserIdsSheet;
constexpr int kRanges = CGroupGrid::kRangesSheet;

// Fourteen cases, one for each command id listed.
INSTANTIATE_TEST_SUITE_P(
    AllFourteen, ElementCommandTest,
    ::testing::Values(
        ElementCase{27153, kBanks, 1, "banks", kNoBanks, "No Banks Selected"},
        ElementCase{27154, kBanks, 1, "banks", kNoBanks, "No Banks Selected"},
        ElementCase{27152, kBanks, -1, "banks", kNoBanks, "No Banks Selected"},
        ElementCase{28740, kBanks, 1, "banks", kNoBanks, "No Banks Selected"},
        ElementCase{27155, kBanks, -1, "banks", "Select two or more banks to merge.",
                    "No Banks Selected"},
        ElementCase{28735, kChannels, -1, "channels", kNoChannels, "No Channels Selected"},
        ElementCase{28738, kChannels, 1, "channels", kNoChannels, "No Channels Selected"},
        ElementCase{28731, kIds, 1, "user IDs", kNoIds, "No User IDs Selected"},
        ElementCase{28732, kIds, 1, "user IDs", kNoIds, "No User IDs Selected"},
        ElementCase{28736, kIds, -1, "user IDs", kNoIds, "No User IDs Selected"},
        ElementCase{28739, kIds, 1, "user IDs", kNoIds, "No User IDs Selected"},
        ElementCase{28733, kRanges, 1, "search ranges", kNoRanges, "No Search Ranges Selected"},
        ElementCase{28734, kRanges, 1, "search ranges", kNoRanges, "No Search Ranges Selected"},
        ElementCase{28737, kRanges, -1, "search ranges", kNoRanges, "No Search Ranges Selected"}));

} // namespace
} // namespace hb::app::test
