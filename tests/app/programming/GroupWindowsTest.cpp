/*
 * Tests the MDI child windows for group, range and database documents: their toolbars, the dock
 * layouts they save and restore, transfer commands, refusing to close during a transfer, and
 * documents shared with a roster list. The GroupWindowsTest fixture sets up two-radio settings and
 * the resource library. It also has helpers that find a template by resource id, write and open a
 * group file, get the active MDI child, count a template's open documents, measure where a toolbar
 * sits and remove one toolbar from the resource tables. Every test asserts that Start returns no
 * error before it opens any window. Resources are changed or dock state seeded before or after
 * Start, as each case needs.
 */
#include "platform/afx/CDialog.h"
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/CDockState.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/CMDIFrameWnd.h"
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/tessary/app/DbaseTable.h"
#include "platform/tessary/app/DbaseView.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/RangeDoc.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Roster.h"
#include "platform/tessary/model/RosterEntry.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/store/Registry.h"
#include "programming/DbaseFrame.h"
#include "programming/GroupFrame.h"
#include "programming/RadioLog.h"
#include "programming/RangeFrame.h"
#include "resources/ResourceIds.h"
#include "resources/program/TransferIds.h"
#include "tests/app/ProgramTest.h"
#include "tests/app/programming/TransferRefusal.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

namespace hb::app::test {
namespace {

class GroupWindowsTest : public ProgramTest {
protected:
    // Runs before each test body, so the settings and resource library are in place when the test
    // calls Start.
    GroupWindowsTest() {
        Settings(kTwoRadios);
        UseResourceLibrary();
    }

    // Walks the application's template list and returns the first template whose resource id
    // matches, or nullptr. Most callers dereference the result directly, so the template must
    // exist.
    CDocTemplate* Template(UINT id) const {
        POSITION pos = app->GetFirstDocTemplatePosition();
        while (pos) {
            CDocTemplate* candidate = app->GetNextDocTemplate(pos);
            if (candidate->m_nIDResource == id) {
                return candidate;
            }
        }
        return nullptr;
    }
    // A group file of the radio type, opened through its template.
    CGroupFrame* OpenGroup(std::uint8_t type) const {
        // The inner scope saves the new group and destroys its document before the template
        // reopens the file from disk. The result is nullptr when opening made no group frame.
        const std::string path = Doc("Tower.swg");
        {
            CGroupDoc doc;
            doc.NewGroup(type);
            EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
        }
        Template(IDR_GROUP)->OpenDocumentFile(path.c_str(), TRUE);
        return ActiveFrame<CGroupFrame>();
    }
    template <class Frame>
    Frame* ActiveFrame() const {
        // dynamic_cast yields nullptr both when no MDI child is active and when the active one is
        // another frame class, so tests can check that a window closed.
        auto* main = static_cast<CMDIFrameWnd*>(app->m_pMainWnd);
        return dynamic_cast<Frame*>(main->MDIGetActive());
    }
    // Counts by stepping GetNextDoc until the position becomes null; a template with no documents
    // gives zero.
    static std::size_t OpenDocuments(CDocTemplate* docTemplate) {
        std::size_t count = 0;
        for (POSITION pos = docTemplate->GetFirstDocPosition(); pos; docTemplate->GetNextDoc(pos)) {
            ++count;
        }
        return count;
    }
    // Converts the bar's screen rectangle into the frame's client coordinates, so a bar docked at
    // the frame's left edge starts at (0, 0).
    static CRect BarPlace(CFrameWnd& frame, CToolBar& bar) {
        CRect place;
        bar.GetWindowRect(&place);
        frame.ScreenToClient(&place);
        return place;
    }
    // Copies the program tables, erases every toolbar with the given id and installs the rest, so
    // a frame that loads that bar cannot create it.
    void UseProgramResourcesWithout(UINT toolBar) {
        hb::afx::ResourceTables tables = ProgramResourceTables();
        std::erase_if(tables.toolBars, [toolBar](const auto& bar) { return bar.id == toolBar; });
        UseProgramResources(std::move(tables));
    }
};

TEST_F(GroupWindowsTest, TheGroupWindowShowsGroupToolsWhereTheUserLeftIt) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupFrame* frame = OpenGroup(42);
    ASSERT_NE(frame, nullptr);
    CToolBar& bar = frame->m_wndToolBar;
    ASSERT_TRUE(::IsWindow(bar.m_hWnd));
    CString title;
    bar.GetWindowText(title);
    EXPECT_EQ(title, "Group Tools");
    EXPECT_EQ(bar.GetDockBarID(), AFX_IDW_DOCKBAR_TOP);
    // Command 27119 at index 0 is the first button; the tip for button 0 checks its label.
    EXPECT_EQ(bar.CommandToIndex(27119), 0) << "the transfers come first";
    EXPECT_GE(bar.CommandToIndex(27181), 0);
    EXPECT_EQ(bar.GetButtonTip(0), "Radio to PC");
    EXPECT_EQ(frame->m_bHFDisplay, 0xFF);

    // Docking left before closing makes the layout saved on close differ from the default top
    // position, so the reopen below proves it was restored.
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    frame->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(ActiveFrame<CGroupFrame>(), nullptr);

    frame = OpenGroup(42);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_wndToolBar.GetDockBarID(), AFX_IDW_DOCKBAR_LEFT);
    const CRect place = BarPlace(*frame, frame->m_wndToolBar);
    EXPECT_EQ(place.TopLeft(), CPoint(0, 0));
    // A bar docked left lays its buttons out vertically, so it is taller than it is wide.
    EXPECT_GT(place.Height(), place.Width()) << "a column of buttons";
}

TEST_F(GroupWindowsTest, ALayoutNamingABarTheWindowLacksIsDroppedAndTheWindowOpens) {
    ASSERT_EQ(Start(), std::nullopt);
    CDockState foreign;
    foreign.m_sizeScreen = CSize(1024, 768);
    // Seeds a saved layout whose only entry names bar 27999 docked right. The group frame has no
    // such bar.
    foreign.m_arrBarInfo = {{27999, TRUE, FALSE, CPoint(), AFX_IDW_DOCKBAR_RIGHT}};
    foreign.SaveState("GroupToolBar");

    CGroupFrame* frame = OpenGroup(42);
    ASSERT_NE(frame, nullptr);
    // The unknown entry is ignored, and the real bar keeps its default top dock.
    EXPECT_EQ(frame->m_wndToolBar.GetDockBarID(), AFX_IDW_DOCKBAR_TOP);
    frame->SendMessage(WM_CLOSE);
    Pump();
    CDockState saved;
    ASSERT_TRUE(saved.LoadState("GroupToolBar"));
    ASSERT_EQ(saved.m_arrBarInfo.size(), 1u);
    // Closing replaces the foreign layout with a single entry for the frame's own toolbar.
    EXPECT_EQ(saved.m_arrBarInfo[0].nBarID, AFX_IDW_TOOLBAR);
}

TEST_F(GroupWindowsTest, AGroupWindowWithoutItsBarIsNotMadeAndKeepsNoDocument) {
    CDockState left;
    left.m_arrBarInfo = {{AFX_IDW_TOOLBAR, TRUE, FALSE, CPoint(), AFX_IDW_DOCKBAR_LEFT}};
    // Toolbar 27346 is removed before Start, so the group frame cannot build its bar.
    UseProgramResourcesWithout(27346);
    ASSERT_EQ(Start(), std::nullopt);
    left.SaveState("GroupToolBar");

    // The failed frame leaves no window, no open document and an untouched saved layout.
    EXPECT_EQ(OpenGroup(42), nullptr);
    Pump();
    EXPECT_EQ(OpenDocuments(Template(IDR_GROUP)), 0u);
    CDockState saved;
    ASSERT_TRUE(saved.LoadState("GroupToolBar"));
    EXPECT_EQ(saved.m_arrBarInfo, left.m_arrBarInfo) << "the saved layout is kept";
}

TEST_F(GroupWindowsTest, TransfersRunTheLoaderButTypeSeventyFiveAsksItsModel) {
    ASSERT_EQ(Start(), std::nullopt);
    CGroupFrame* frame = OpenGroup(42);
    ASSERT_NE(frame, nullptr);
    // The receiver's own memory transfer is not available: each direction says so.
    for (int i = 0; i < 3; ++i) {
        ExpectRefusedTransfer();
    }
    frame->SendMessage(WM_COMMAND, 27119);
    frame->SendMessage(WM_COMMAND, 27118);
    frame->SendMessage(WM_GROUP_TRANSFER_REQUEST, 3, 0);
    EXPECT_EQ(TransferRefusals(), 3u);
    // Accepted and ignored.
    frame->SendMessage(WM_COMMAND, 27140);
    frame->SendMessage(WM_COMMAND, 27141);
    frame->SendMessage(WM_CLOSE);
    Pump();

    frame = OpenGroup(75);
    ASSERT_NE(frame, nullptr);
    // For type 75 the request returns 0 and the refusal count stays at 3, so the loader is not
    // run.
    EXPECT_EQ(frame->SendMessage(WM_GROUP_TRANSFER_REQUEST, 3, 0), 0);
    EXPECT_EQ(TransferRefusals(), 3u);
}

TEST_F(GroupWindowsTest, AGroupInTransferStaysOpenThroughEveryWayOfClosingIt) {
    // A single type-74 radio on the SIM port, so command 27119 reaches the read-info dialog.
    Settings("[Radios]\nRadio#1=Receiver\n[Receiver]\nType=74\nPort=SIM\n");
    ASSERT_EQ(Start(), std::nullopt);
    CGroupFrame* frame = OpenGroup(74);
    ASSERT_NE(frame, nullptr);
    CDocument* doc = frame->GetActiveDocument();
    // The modified flag would normally make closing ask to save; that question must wait until the
    // transfer ends.
    doc->SetModifiedFlag(TRUE);
    bool asked = false;
    hb::afx::SetModalScript(hb::resources::transfer::kReadInfoDialog, [&](CDialog& dialog) {
        asked = true;
        // Beeps are counted from here so that only the three close attempts below are checked,
        // each giving one asterisk beep.
        const std::size_t beeps = Beeps().size();
        // File/Close asks the document to save first; closing the window or the program asks
        // whether the frame may close. No question is put while the transfer runs.
        EXPECT_FALSE(doc->SaveModified());
        frame->SendMessage(WM_CLOSE);
        app->m_pMainWnd->SendMessage(WM_CLOSE);
        EXPECT_TRUE(::IsWindow(frame->m_hWnd));
        EXPECT_TRUE(::IsWindow(app->m_pMainWnd->m_hWnd));
        EXPECT_EQ(OpenDocuments(Template(IDR_GROUP)), 1u);
        EXPECT_EQ(Beeps().size(), beeps + 3);
        EXPECT_TRUE(std::all_of(Beeps().begin() + static_cast<std::ptrdiff_t>(beeps), Beeps().end(),
                                [](UINT beep) { return beep == MB_ICONASTERISK; }));
        // Cancel ends the transfer, and control returns to the SendMessage that started it.
        hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    frame->SendMessage(WM_COMMAND, 27119);
    EXPECT_TRUE(asked);
    // Once it is over the group closes as any other, asking to save first.
    hb::win::ExpectBox({"Save changes", IDNO, ""});
    frame->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(OpenDocuments(Template(IDR_GROUP)), 0u);
}

// A type-75 model that counts what the group window asks of it.
class OwnTransferRadio : public Radio {
public:
    // The model record for type 75 is passed to Radio. m_calls refers to the test's vector, so
    // that vector must outlive the radio.
    OwnTransferRadio(int answer, std::vector<std::tuple<Radio*, CObjectDoc*, CWnd*, WPARAM>>& calls)
        : Radio(*hb::records::FindRadioModel(75)), m_answer(answer), m_calls(calls) {}
    // Records the arguments with this radio's address and returns the answer fixed at
    // construction.
    int TransferFromRadio(CObjectDoc* doc, CWnd* frame, WPARAM argument) override {
        m_calls.emplace_back(this, doc, frame, argument);
        return m_answer;
    }

private:
    // Copied when the factory builds the radio, so each opened group sees the loop's current
    // answer.
    int m_answer;
    std::vector<std::tuple<Radio*, CObjectDoc*, CWnd*, WPARAM>>& m_calls;
};

TEST_F(GroupWindowsTest, TypeSeventyFiveAsksTheGroupsOwnModelAndRepaintsOnlyWhenItRead) {
    std::vector<std::tuple<Radio*, CObjectDoc*, CWnd*, WPARAM>> calls;
    int answer = 1;
    // Returns nullptr for every other type; the factory is cleared after the loop.
    hb::tessary::SetRadioFactory([&](std::uint8_t type) -> std::unique_ptr<Radio> {
        return type == 75 ? std::make_unique<OwnTransferRadio>(answer, calls) : nullptr;
    });
    ASSERT_EQ(Start(), std::nullopt);
    // An answer of 1 should make the window repaint; an answer of 0 should not.
    for (const int answered : {1, 0}) {
        answer = answered;
        calls.clear();
        CGroupFrame* frame = OpenGroup(75);
        ASSERT_NE(frame, nullptr);
        auto* doc = dynamic_cast<CGroupDoc*>(frame->GetActiveDocument());
        ASSERT_NE(doc, nullptr);
        Pump();
        ::ValidateRect(frame->m_hWnd, nullptr);
        EXPECT_EQ(frame->SendMessage(WM_GROUP_TRANSFER_REQUEST, 7, 0), 0);
        ASSERT_EQ(calls.size(), 1u);
        // The call must carry the document's own radio, the document, the frame and the request's
        // wParam 7.
        EXPECT_EQ(calls[0], std::make_tuple(doc->GetRadio(), static_cast<CObjectDoc*>(doc),
                                            static_cast<CWnd*>(frame), WPARAM{7}))
            << "the document's own model is asked";
        EXPECT_EQ(::GetUpdateRect(frame->m_hWnd, nullptr, FALSE) != FALSE, answered != 0);
        EXPECT_EQ(TransferRefusals(), 0u) << "the loader is never run";
        frame->SendMessage(WM_CLOSE);
        Pump();
    }
    hb::tessary::SetRadioFactory(nullptr);
}

TEST_F(GroupWindowsTest, TheRangeWindowKeepsItsViewWhenItsBarCannotBeMade) {
    ASSERT_EQ(Start(), std::nullopt);
    Template(IDR_RANGE)->OpenDocumentFile(nullptr, TRUE);
    auto* frame = ActiveFrame<CRangeFrame>();
    ASSERT_NE(frame, nullptr);
    CString title;
    frame->m_wndToolBar.GetWindowText(title);
    EXPECT_EQ(title, "Range Tools");
    EXPECT_GE(frame->m_wndToolBar.CommandToIndex(27324), 0);
    // Docking at the bottom and closing saves a layout different from the default.
    frame->DockControlBar(&frame->m_wndToolBar, AFX_IDW_DOCKBAR_BOTTOM);
    frame->SendMessage(WM_CLOSE);
    Pump();
    CDockState saved;
    ASSERT_TRUE(saved.LoadState("RangeToolBar"));
    ASSERT_EQ(saved.m_arrBarInfo.size(), 1u);
    EXPECT_EQ(saved.m_arrBarInfo[0].nDockBarID, AFX_IDW_DOCKBAR_BOTTOM);

    // Without toolbar 27355 the range frame still opens with its view and document, but has no bar
    // window.
    UseProgramResourcesWithout(27355);
    Template(IDR_RANGE)->OpenDocumentFile(nullptr, TRUE);
    frame = ActiveFrame<CRangeFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->m_wndToolBar.m_hWnd);
    ASSERT_NE(frame->GetActiveView(), nullptr);
    EXPECT_EQ(OpenDocuments(Template(IDR_RANGE)), 1u);
    frame->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_TRUE(saved.LoadState("RangeToolBar"));
    // A frame that made no bar leaves the earlier saved layout in place when it closes.
    EXPECT_EQ(saved.m_arrBarInfo[0].nDockBarID, AFX_IDW_DOCKBAR_BOTTOM) << "not overwritten";
}

TEST_F(GroupWindowsTest, TheDatabaseWindowReadsItsTableAgainOnRefresh) {
    // An Xbase driver installed makes the database template.
    ASSERT_TRUE(hb::win::registry::Seed(HKEY_LOCAL_MACHINE,
                                        "HalbridgeRegistry 1\n[SOFTWARE]\n"
                                        "[SOFTWARE\\Microsoft]\n[SOFTWARE\\Microsoft\\Jet]\n"
                                        "[SOFTWARE\\Microsoft\\Jet\\4.0]\n"
                                        "[SOFTWARE\\Microsoft\\Jet\\4.0\\ISAM Formats]\n"
                                        "[SOFTWARE\\Microsoft\\Jet\\4.0\\ISAM Formats\\Xbase]\n"
                                        "\"Engine\"=sz:\"Xbase\"\n"
                                        "End\n"));
    const std::string path = Doc("Log.dbf");
    {
        DbaseTable table;
        // Two character fields; FREQ is column 0 and NAME is column 1 in the grid.
        ASSERT_TRUE(table.Create(path, {{"FREQ", 'C', 12, 0}, {"NAME", 'C', 16, 0}}, nullptr));
        ASSERT_TRUE(table.Append({std::string("162.550"), std::string("NOAA")}));
        ASSERT_TRUE(table.Flush());
    }
    ASSERT_EQ(Start(), std::nullopt);
    ASSERT_NE(Template(IDR_DATABASE_XBASE), nullptr);
    Template(IDR_DATABASE_XBASE)->OpenDocumentFile(path.c_str(), TRUE);
    auto* frame = ActiveFrame<CDbaseFrame>();
    ASSERT_NE(frame, nullptr);
    CString title;
    frame->m_wndToolBar.GetWindowText(title);
    EXPECT_EQ(title, "Database Tools");
    auto* view = dynamic_cast<CDbaseView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CDbaseGrid* grid = view->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetDlgCtrlID(), 1234);
    ASSERT_EQ(grid->GetNumberRows(), 1);
    // Row -1 holds the column headings and row 0 the first record.
    EXPECT_EQ(grid->QuickGetText(1, -1), "NAME");
    EXPECT_EQ(grid->QuickGetText(1, 0), "NOAA");

    {
        // A second record is written through a separate table object while the window is open, so
        // only a re-read can show it.
        DbaseTable table;
        ASSERT_TRUE(table.Open(path, nullptr));
        ASSERT_TRUE(table.Append({std::string("156.800"), std::string("Marine 16")}));
        ASSERT_TRUE(table.Flush());
    }
    // Without the database view active the command does nothing.
    frame->SetActiveView(nullptr);
    frame->SendMessage(WM_COMMAND, 1642);
    EXPECT_EQ(grid->GetNumberRows(), 1);
    frame->SetActiveView(view);
    frame->SendMessage(WM_COMMAND, 1642);
    // With the view active, command 1642 reloads the table and shows the new record as row 1.
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->QuickGetText(1, 1), "Marine 16");
}

// With no database driver installed, File > Open > Database Files > DBase Files shows the
// activity log's table, which the window only reads.
TEST_F(GroupWindowsTest, TheActivityLogsTableOpensInTheDatabaseWindow) {
    const std::string path = Doc("Logs/Receiver.dbf");
    // The Logs folder must exist before the table file is created in it.
    std::filesystem::create_directories(Doc("Logs"));
    {
        DbaseTable table;
        // Built from the activity log's own field list, where NAME is column 3.
        ASSERT_TRUE(table.Create(path, CRadioLog().DatabaseFields(), nullptr));
        ASSERT_TRUE(table.Append(
            {std::string("Receiver"), 162.55, std::string(), std::string("NOAA Weather")}));
    }
    // The file is made read-only and its bytes are captured before the window opens, so the final
    // comparison shows the window wrote nothing.
    chmod(path.c_str(), 0444);
    const std::string before = ReadBytes(path);
    ASSERT_EQ(Start(), std::nullopt);
    hb::afx::SetFileDialogHook(
        [&](const hb::afx::FileDialogRequest&) { return std::optional(path); });
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_OPEN_DBASE);
    Pump();
    auto* frame = ActiveFrame<CDbaseFrame>();
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CDbaseView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CDbaseGrid* grid = view->GetGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->QuickGetText(3, -1), "NAME");
    EXPECT_EQ(grid->QuickGetText(3, 0), "NOAA Weather");
    frame->SendMessage(WM_CLOSE);
    Pump();
    // The file is unchanged after the window closes.
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(GroupWindowsTest, SharedWindowsShowTheScanListsObjectsAndCloseBeforeTheList) {
    ASSERT_EQ(Start(), std::nullopt);
    const std::string group = Doc("Tower.swg");
    const std::string range = Doc("Air.swr");
    {
        CGroupDoc doc;
        doc.NewGroup(42);
        EXPECT_TRUE(doc.OnSaveDocument(group.c_str()));
        CRangeDoc rangeDoc;
        // Limits of 118 to 137 million with a 25,000 step give the range file some content to
        // load.
        rangeDoc.GetRange()->setLimits(118'000'000, 137'000'000, 25'000);
        EXPECT_TRUE(rangeDoc.OnSaveDocument(range.c_str()));
    }
    auto list = std::make_unique<CRosterDoc>();
    // Turning auto-delete off lets OnCloseDocument close the list without deleting it, so the
    // unique_ptr stays its only owner.
    list->m_bAutoDelete = FALSE;
    for (const std::string& path : {group, range}) {
        auto entry = std::make_unique<RosterEntry>();
        entry->active = RosterEntry::kOn;
        entry->setFileName(path);
        list->GetRoster()->addEntry(std::move(entry));
    }
    // The group and range entries were added last, so they are the final two entries after
    // loading.
    ASSERT_EQ(list->GetRoster()->Load(0), 0);
    const auto& entries = list->GetRoster()->entries();
    Object* sharedGroup = entries[entries.size() - 2]->object();
    Object* sharedRange = entries.back()->object();
    ASSERT_NE(sharedGroup, nullptr);

    // The prefixed path opens the group as a document shared with the list, as the next checks
    // show.
    Template(IDR_GROUP)->OpenDocumentFile(("\\[]\\" + group).c_str(), TRUE);
    CGroupFrame* frame = ActiveFrame<CGroupFrame>();
    ASSERT_NE(frame, nullptr);
    auto* doc = dynamic_cast<CGroupDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsShared());
    EXPECT_EQ(doc->GetOwner(), list.get());
    EXPECT_EQ(doc->GetGroup(), sharedGroup);
    // The type of a shared group is the list's to change.
    frame->GetActiveView()->SendMessage(WM_COMMAND, 27181);
    EXPECT_TRUE(hb::afx::ModalLog().empty());

    Template(IDR_RANGE)->OpenDocumentFile(("\\[]\\" + range).c_str(), TRUE);
    auto* rangeFrame = ActiveFrame<CRangeFrame>();
    ASSERT_NE(rangeFrame, nullptr);
    auto* rangeDoc = dynamic_cast<CRangeDoc*>(rangeFrame->GetActiveDocument());
    ASSERT_NE(rangeDoc, nullptr);
    EXPECT_EQ(rangeDoc->GetRange(), sharedRange);
    // The list has no radio window: its lock-out map is nobody's to edit.
    rangeFrame->GetActiveView()->SendMessage(WM_COMMAND, 27186);
    EXPECT_TRUE(hb::afx::ModalLog().empty());

    // Saved, a shared object goes to its own file.
    EXPECT_EQ(doc->GetTitle(), "Tower.swg");
    sharedGroup->setName("Saved");
    // Saving writes the shared object to the group file, as rereading it shows.
    ASSERT_TRUE(doc->OnSaveDocument(doc->GetPathName()));
    CGroupDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(group.c_str()));
    EXPECT_EQ(reread.GetGroup()->name(), "Saved");

    // Closing the sharers of one file leaves the others; the list going closes the rest first,
    // without asking, even when they changed.
    list->ShareClose(range.c_str());
    EXPECT_EQ(OpenDocuments(Template(IDR_RANGE)), 0u);
    EXPECT_EQ(OpenDocuments(Template(IDR_GROUP)), 1u);
    doc->SetModifiedFlag(TRUE);
    // The group is modified, but no box is expected, so closing the list must close it without
    // asking.
    list->OnCloseDocument();
    Pump();
    EXPECT_EQ(OpenDocuments(Template(IDR_GROUP)), 0u);
    EXPECT_EQ(OpenDocuments(Template(IDR_RANGE)), 0u);
    // No MDI child of any kind is left once the list has closed.
    EXPECT_EQ(ActiveFrame<CMDIChildFrame>(), nullptr);
}

} // namespace
} // namespace hb::app::test
