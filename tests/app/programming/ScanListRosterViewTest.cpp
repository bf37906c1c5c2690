// The scan view's "Scan List" tab: a row per entry of the list, the entry picker that changes an
// entry's file while the radio is stopped, the logging switch, the audio mode, titles and
// descriptions, the File button, and a list opened in place of the one shown.
#include "programming/ScanListRosterView.h"

#include "platform/afx/CFileDialog.h"
#include "platform/records/EngineCommands.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/RangeDoc.h"
#include "platform/tessary/model/Group.h"
#include "platform/win/core/Hooks.h"
#include "programming/ScanListGrid.h"
#include "radioview/RadioView.h"
#include "tests/app/programming/ScanListTabTest.h"
#include "tests/app/radiowindow/EngineNotificationsTest.h"

#include <filesystem>

namespace hb::app::test {
namespace {

namespace ids = hb::resources::scanlist;
using Column = CScanListGrid::Column;

// Each test starts on the scan view of Receiver.sws with a row per roster entry; SetUp has already
// rewritten entry 1 on disk to hold the full path of Air.swr.
class ScanListRosterViewTest : public ScanListTabTest {
protected:
    // The order matters: the base fixture's SetUp comes first, then the list is rewritten on disk,
    // and only then does Open(0) read it. If Open ran before the save, the view would show the
    // list as the base fixture left it.
    void SetUp() override {
        ScanListTabTest::SetUp();
        // The range's entry names its whole path.
        File read(Doc("Receiver.sws"));
        // release() hands the read root to the unique_ptr, which keeps the object alive through
        // the save below.
        std::unique_ptr<Object> root = read.release();
        // Entry 1 is the search range; it now holds Doc("Air.swr"), a full path, where before it
        // held a bare name.
        dynamic_cast<Roster&>(*root).entries()[1]->setFileName(Doc("Air.swr"));
        // An ASSERT in SetUp ends the test before any body runs when the rewritten list cannot be
        // saved.
        ASSERT_TRUE(File(Doc("Receiver.sws"), root.get()).save());
        Open(0);
    }
    // dynamic_cast on a reference throws std::bad_cast instead of returning null, so a view of
    // another class fails loudly.
    CScanListRosterView& RosterView() const { return dynamic_cast<CScanListRosterView&>(*view); }
    // Counts every call the engine simulator logged under "scan_reload_engine" so far; tests
    // compare this count before and after a step.
    static std::size_t Reloads() { return EngineSim::Calls("scan_reload_engine").size(); }
    // The entries of the list as saved.
    static std::vector<std::string> SavedFiles(const std::string& path) {
        File read(path);
        read.abandon();
        std::vector<std::string> files;
        for (const auto& entry : dynamic_cast<Roster&>(*read.root()).entries()) {
            // An inactive entry is reported as "-" instead of its file name, so a cleared entry
            // stands out from an empty one; after a Clear, element 0 reads "-".
            files.push_back(entry->isActive() ? entry->fileName() : "-");
        }
        return files;
    }
    // Picks the name from the picker's group list with a double click.
    static void PickGroup(const std::string& name) {
        // This only queues a script for the picker dialog. It runs when a later PressButton on the
        // Type column opens the picker, so PickGroup must come before that press.
        Picker([name](CScanListEntryDlg& picker) {
            ClickName(picker, ids::kGroupList, name);
            ::SendMessage(::GetDlgItem(picker.m_hWnd, ids::kGroupList), WM_LBUTTONDBLCLK, 0, 0);
        });
    }
};

TEST_F(ScanListRosterViewTest, EachEntryIsARowWithItsFileRelativeToTheDocumentsFolder) {
    EXPECT_EQ(Grid().GetDlgCtrlID(), 1234);
    EXPECT_EQ(Grid().GetNumberSheets(), 1);
    // ASSERT rather than EXPECT, so the Row(2) reads below never run on a grid with too few rows.
    ASSERT_EQ(Grid().GetNumberRows(), static_cast<long>(Roster::kDefaultEntries));
    // Row -1 is the heading row.
    EXPECT_EQ(Row(-1), (std::vector<std::string>{"Type", "Log", "Audio", "File", "Title", "Info"}));
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Group", "1", "All", "Receiver.swg", "Police",
                                                "County police"}));
    // The entry holds the full path from SetUp, yet the File cell shows only "Air.swr", relative
    // to the documents folder.
    EXPECT_EQ(Row(1),
              (std::vector<std::string>{"Search Range", "1", "All", "Air.swr", "Air band", ""}));
    // An empty entry still shows its Log and Audio values; only its file, title and info are
    // blank.
    EXPECT_EQ(Row(2), (std::vector<std::string>{"Empty", "1", "All", "", "", ""}));
    const std::vector<int> widths{100, 80, 80, 200, 200, 200};
    for (int col = 0; col < Column::kColumns; ++col) {
        // Streaming col names the failing column index in the message.
        EXPECT_EQ(Grid().GetColWidth(col), widths[static_cast<std::size_t>(col)]) << col;
    }
    CUGCell cell;
    Grid().GetCell(Column::kLogColumn, 1, &cell);
    // The cell's text reads "1" in Row(), but its label shows "On".
    EXPECT_EQ(cell.GetLabelText(), "On");
    EXPECT_EQ(cell.GetBackColor(), GetSysColor(COLOR_MENU));
    Grid().GetCell(Column::kFileColumn, 1, &cell);
    EXPECT_EQ(cell.GetBackColor(), app->Colors().alternateRow) << "every other row shaded";
    EXPECT_TRUE(cell.GetReadOnly());
    // Title and Info can be edited only on an entry with a file: row 0 is a group and row 2 is
    // empty.
    for (const int col : {Column::kTitleColumn, Column::kInfoColumn}) {
        Grid().GetCell(col, 0, &cell);
        EXPECT_FALSE(cell.GetReadOnly());
        Grid().GetCell(col, 2, &cell);
        EXPECT_TRUE(cell.GetReadOnly()) << "an empty entry has nothing to name";
    }
}

TEST_F(ScanListRosterViewTest, AColumnWidthTheUserDragsIsBackWhenTheWindowOpensAgain) {
    // Column -1 of a CellRect call is the row heading and row -1 the column heading; this is the
    // Type column's heading cell.
    const CRect heading = Grid().CellRect(Column::kTypeColumn, -1);
    const int y = heading.CenterPoint().y;
    // Pressing on the heading's right edge and dragging 40 pixels widens the column from its
    // default 100 to 140.
    Grid().SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(heading.right, y));
    Grid().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(heading.right + 40, y));
    Grid().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(heading.right + 40, y));
    EXPECT_EQ(Grid().GetColWidth(Column::kTypeColumn), 140);
    // Closing and pumping lets the frame finish tearing down, which is when the width is stored,
    // before Open(0) builds a new view.
    frame->SendMessage(WM_CLOSE);
    Pump();

    Open(0);
    EXPECT_EQ(Grid().GetColWidth(Column::kTypeColumn), 140);
    // The width is kept in the profile under the Receiver-ScanList section, keyed by column index,
    // so ColumnWidth0 is the Type column.
    EXPECT_EQ(app->GetProfileIntA("Receiver-ScanList", "ColumnWidth0", 0), 140);
    // A row heading takes no click.
    Grid().GotoCell(Column::kTitleColumn, 0);
    // Row 1's heading cell is clicked; the current cell must stay at (Title, 0).
    Click(Grid().CellRect(-1, 1).CenterPoint());
    EXPECT_FALSE(Grid().IsSelected(Column::kTitleColumn, 1));
    EXPECT_TRUE(Grid().IsSelected(Column::kTitleColumn, 0));
}

TEST_F(ScanListRosterViewTest, TheFileButtonOpensTheGroupOrRangeSharedWithTheList) {
    PressButton(Column::kFileColumn, 0);
    auto* group = dynamic_cast<CGroupDoc*>(Main().GetActiveFrame()->GetActiveDocument());
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsShared());
    // The document shows the very object the list entry holds, not a copy read from its file.
    EXPECT_EQ(group->GetGroup(), Entry(0).object());

    PressButton(Column::kFileColumn, 1);
    auto* range = dynamic_cast<CRangeDoc*>(Main().GetActiveFrame()->GetActiveDocument());
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(range->IsShared());
    EXPECT_EQ(range->GetRange(), Entry(1).object());

    // The active frame is remembered so the empty entry's press can be shown to open no new
    // window.
    CFrameWnd* active = Main().GetActiveFrame();
    PressButton(Column::kFileColumn, 2);
    EXPECT_EQ(Main().GetActiveFrame(), active) << "an empty entry opens nothing";
}

TEST_F(ScanListRosterViewTest, PickingTheSameFileAgainLeavesTheRadioScanning) {
    bool shown = false;
    Picker([&](CScanListEntryDlg& picker) {
        shown = true;
        // The picker starts on entry 0's file, named relative to the folder.
        EXPECT_EQ(Text(picker, ids::kFileName), "Receiver.swg");
        EXPECT_EQ(Text(picker, ids::kKind), "Group");
        // Each list holds the documents folder's files of one extension; there is no .swc file, so
        // the channel list is empty.
        EXPECT_EQ(Listed(picker, ids::kGroupList),
                  (std::vector<std::string>{"Fire.swg", "Receiver.swg"}));
        EXPECT_EQ(Listed(picker, ids::kRangeList), std::vector<std::string>{"Air.swr"});
        EXPECT_TRUE(Listed(picker, ids::kChannelList).empty());
        EXPECT_EQ(Text(picker, ids::kFolder), Documents());
        // Clicking a range switches the kind, and clicking back on the group clears the range
        // list's selection, since only one list holds the choice.
        ClickName(picker, ids::kRangeList, "Air.swr");
        EXPECT_EQ(Text(picker, ids::kKind), "Search Range");
        ClickName(picker, ids::kGroupList, "Receiver.swg");
        EXPECT_EQ(picker.SendDlgItemMessage(ids::kRangeList, LB_GETCURSEL), -1);
        hb::afx::ClickButton(picker.m_hWnd, IDOK);
    });
    PressButton(Column::kTypeColumn, 0);
    EXPECT_TRUE(shown);
    // Picking the file the entry already holds sends no engine command and leaves the list
    // unmodified.
    EXPECT_TRUE(EngineCodes().empty());
    EXPECT_FALSE(List().IsModified());
    EXPECT_EQ(Entry(0).fileName(), "Receiver.swg");
}

TEST_F(ScanListRosterViewTest, ANewGroupStopsTheRadioChangesTheEntryAndReloadsTheEngine) {
    PickGroup("Fire.swg");
    PressButton(Column::kTypeColumn, 0);
    const auto codes = EngineCodes();
    // Guards the begin()+3 slice below against a shorter code list.
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(std::vector<std::uint8_t>(codes.begin(), codes.begin() + 3),
              (std::vector<std::uint8_t>{hb::records::kEngineCmdPause, hb::records::kEngineCmdStop,
                                         hb::records::kEngineCmdStart}));
    const auto reloads = EngineSim::Calls("scan_reload_engine");
    ASSERT_EQ(reloads.size(), 1u);
    // The reload saw two program entries: Fire's channel and the range in entry 1.
    EXPECT_EQ(reloads[0].programEntries, 2) << "Fire's channel and the range";

    // The entry keeps the full path, while the row below shows only "Fire.swg".
    EXPECT_EQ(Entry(0).fileName(), Doc("Fire.swg"));
    EXPECT_EQ(Entry(0).tag, static_cast<std::uint32_t>(Object::Kind::Group));
    EXPECT_EQ(Row(0),
              (std::vector<std::string>{"Group", "1", "All", "Fire.swg", "Fire", "County fire"}));
    // The start saved the changed list.
    EXPECT_EQ(SavedFiles(Doc("Receiver.sws"))[0], Doc("Fire.swg"));
    EXPECT_FALSE(List().IsModified());
    // After the restart, the frame's first state slot and its check mark are zero and a check time
    // is set. The unreadable-file test expects the same two zeros with the radio left stopped.
    EXPECT_EQ(frame->m_state[0], 0u);
    EXPECT_EQ(frame->m_check_mark, 0u);
    EXPECT_NE(frame->m_check_time, 0u);
}

TEST_F(ScanListRosterViewTest,
       AnUnreadableFileIsNotAvailableAndLeavesTheRadioStoppedAndTheListAsSaved) {
    WriteBytes(Doc("Broken.swg"), "not a group");
    // Byte snapshots taken before the pick, so the end of the test can show that no file was
    // rewritten.
    const std::string group = ReadBytes(Doc("Receiver.swg"));
    const std::string list = ReadBytes(Doc("Receiver.sws"));
    PickGroup("Broken.swg");
    // The box is queued before the press so that the picker's failed load finds its answer.
    ExpectBox("The file you selected may be in use, or can not be read. Please select another "
              "file.",
              IDOK, "File Not Available");
    // Beeps are counted from here on, so any earlier beep does not matter.
    const std::size_t beeps = Beeps().size();
    PressButton(Column::kTypeColumn, 0);
    ASSERT_EQ(Beeps().size(), beeps + 1);
    EXPECT_EQ(Beeps().back(), static_cast<UINT>(MB_ICONASTERISK));

    // The entry that failed to load is shown as empty, and its title cell becomes read-only like
    // any empty entry's.
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Empty", "1", "All", "", "", ""}));
    CUGCell title;
    Grid().GetCell(Column::kTitleColumn, 0, &title);
    EXPECT_TRUE(title.GetReadOnly());
    EXPECT_FALSE(List().IsModified());
    EXPECT_EQ(frame->m_state[0], 0u);
    EXPECT_EQ(frame->m_check_mark, 0u);
    // Stopped, and the engine check leaves it so.
    AdvanceAndPump(10'000);
    for (const std::uint8_t code : EngineCodes()) {
        EXPECT_NE(code, hb::records::kEngineCmdStartFirst);
    }
    EXPECT_EQ(Reloads(), 0u);
    EXPECT_EQ(ReadBytes(Doc("Receiver.swg")), group);
    EXPECT_EQ(ReadBytes(Doc("Broken.swg")), "not a group");
    EXPECT_EQ(ReadBytes(Doc("Receiver.sws")), list);
}

TEST_F(ScanListRosterViewTest, ClearingEmptiesTheEntryAndNamesKeepTheirCase) {
    // A copy whose name and extension mix upper and lower case, used for entry 2 below.
    std::filesystem::copy_file(Doc("Fire.swg"), Doc("MixedCase.SWG"));
    Picker([](CScanListEntryDlg& picker) {
        // Clear empties the picker's file name and sets the kind to Empty before OK.
        hb::afx::ClickButton(picker.m_hWnd, ids::kClear);
        EXPECT_EQ(Text(picker, ids::kFileName), "");
        EXPECT_EQ(Text(picker, ids::kKind), "Empty");
        hb::afx::ClickButton(picker.m_hWnd, IDOK);
    });
    PressButton(Column::kTypeColumn, 0);
    EXPECT_FALSE(Entry(0).isActive());
    EXPECT_EQ(Entry(0).object(), nullptr);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Empty", "1", "All", "", "", ""}));
    EXPECT_EQ(SavedFiles(Doc("Receiver.sws"))[0], "-");
    // Clearing changes the entry, so the engine is reloaded once, as after a new group.
    EXPECT_EQ(Reloads(), 1u);

    PickGroup("MixedCase.SWG");
    PressButton(Column::kTypeColumn, 2);
    // The case of the chosen name is kept in the entry and in the grid; it is not folded.
    EXPECT_EQ(Entry(2).fileName(), Doc("MixedCase.SWG"));
    EXPECT_EQ(Row(2)[Column::kFileColumn], "MixedCase.SWG");
}

TEST_F(ScanListRosterViewTest, ThePickersButtonsChooseByFileDialogAndTheKindIsPassedOver) {
    // The hook answers only the group dialog. For the others it returns nullopt, which these tests
    // treat as a cancelled dialog.
    hb::afx::SetFileDialogHook(
        [this](const hb::afx::FileDialogRequest& request) -> std::optional<std::string> {
            if (request.title == "Select Group") {
                return Doc("Fire.swg");
            }
            return std::nullopt;
        });
    Picker([](CScanListEntryDlg& picker) {
        hb::afx::ClickButton(picker.m_hWnd, ids::kChooseChannel);
        // Cancelling the channel dialog leaves the kind as it was.
        EXPECT_EQ(Text(picker, ids::kKind), "Group") << "cancelled: unchanged";
        hb::afx::ClickButton(picker.m_hWnd, ids::kChooseRange);
        hb::afx::ClickButton(picker.m_hWnd, ids::kChooseGroup);
        EXPECT_EQ(Text(picker, ids::kKind), "Group");
        // The kind is not typed: the focus moves on.
        const HWND kind = ::GetDlgItem(picker.m_hWnd, ids::kKind);
        ::SetFocus(kind);
        // Focus set on the kind field does not stay there, but it stays inside the picker.
        EXPECT_NE(::GetFocus(), kind);
        EXPECT_TRUE(::IsChild(picker.m_hWnd, ::GetFocus()));
        hb::afx::ClickButton(picker.m_hWnd, IDOK);
    });
    PressButton(Column::kTypeColumn, 0);
    const auto& asked = hb::afx::FileDialogLog();
    // Three dialogs were asked for, in button order: channel, range, group. Each is an open dialog
    // with the same flags and its own extension, folder pattern, title and filter.
    ASSERT_EQ(asked.size(), 3u);
    const std::vector<std::vector<std::string>> expected{
        {"SWC", Doc("*.swc"), "Select Channel", "Channels (*.swc)|*.swc||"},
        {"SWR", Doc("*.swr"), "Select Search Range", "Search ranges (*.swr)|*.swr||"},
        {"SWG", Doc("*.swg"), "Select Group", "Scan groups (*.swg)|*.swg||"}};
    for (std::size_t n = 0; n < asked.size(); ++n) {
        EXPECT_TRUE(asked[n].open);
        EXPECT_EQ((std::vector<std::string>{asked[n].defaultExtension, asked[n].fileName,
                                            asked[n].title, asked[n].filter}),
                  expected[n]);
        EXPECT_EQ(asked[n].flags, OFN_CREATEPROMPT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    }
    EXPECT_EQ(Entry(0).fileName(), Doc("Fire.swg"));
}

TEST_F(ScanListRosterViewTest, LogAudioTitleAndInfoChangeTheEntryAndItsObject) {
    // A single click on the log box turns the entry's log off (1 to 0), shows "Off" and marks the
    // list modified.
    Click(Grid().CellRect(Column::kLogColumn, 0).CenterPoint());
    EXPECT_EQ(Entry(0).log, 0);
    CUGCell log;
    Grid().GetCell(Column::kLogColumn, 0, &log);
    EXPECT_EQ(log.GetLabelText(), "Off");
    EXPECT_TRUE(List().IsModified());

    // A double click steps the drop list on: None, Record Field, All.
    const CPoint audio = Grid().CellRect(Column::kAudioColumn, 0).CenterPoint();
    // Starting from All, each double click moves one step and wraps: None, Record Field, then All
    // again.
    for (const std::uint8_t mode :
         {RosterEntry::kAudioNone, RosterEntry::kAudioRecordField, RosterEntry::kAudioAll}) {
        Click(audio, WM_LBUTTONDBLCLK);
        EXPECT_EQ(Entry(0).audio, mode);
    }

    Object& group = *Entry(0).object();
    // Typing 'x' opens the cell's edit control. Its text is then replaced, and Return commits it
    // while Escape discards it.
    const auto type = [&](int col, const char* text, UINT key) {
        Grid().GotoCell(col, 0);
        Grid().SendMessage(WM_CHAR, 'x');
        // An ASSERT inside a lambda returns only from the lambda, so the test body carries on
        // after a failure here.
        ASSERT_NE(Grid().GetEditCtrl(), nullptr);
        Grid().GetEditCtrl()->SetWindowText(text);
        Grid().GetEditCtrl()->SendMessage(WM_KEYDOWN, key);
    };
    type(Column::kTitleColumn, "Harbour", VK_RETURN);
    EXPECT_EQ(group.name(), "Harbour");
    EXPECT_EQ(Row(0)[Column::kTitleColumn], "Harbour");
    type(Column::kInfoColumn, "Never kept", VK_ESCAPE);
    // Escape left both the object's description and the cell unchanged.
    EXPECT_EQ(group.description(), "County police");
    EXPECT_EQ(Row(0)[Column::kInfoColumn], "County police");

    // The group goes back to its file with the window.
    ExpectBox("Save changes to Receiver?", IDNO);
    frame->SendMessage(WM_CLOSE);
    Pump();
    File saved(Doc("Receiver.swg"));
    saved.abandon();
    ASSERT_NE(saved.root(), nullptr);
    EXPECT_EQ(saved.root()->name(), "Harbour");
}

TEST_F(ScanListRosterViewTest, AListThatCannotBeOpenedLeavesTheOneShownUnmodified) {
    WriteBytes(Doc("Broken.sws"), "not a list");
    // The box expected for the failed open carries the file name as its text.
    ExpectBox("Broken.sws", IDOK);
    const std::size_t beeps = Beeps().size();
    RosterView().OpenScanList("Broken.sws");
    EXPECT_EQ(Beeps().size(), beeps + 1);
    EXPECT_FALSE(List().IsModified());
    EXPECT_EQ(List().GetPathName(), Doc("Receiver.sws").c_str());
    // The grid still shows the old list's rows, read again from Receiver.sws.
    EXPECT_EQ(Row(0)[Column::kTypeColumn], "Group") << "read again";
    EXPECT_EQ(ReadBytes(Doc("Broken.sws")), "not a list");

    // Another list is opened into the same document, and the one shown is saved first.
    Roster other;
    // The other list holds one active group with a bare file name; entry 0's log is changed in
    // memory before opening it.
    other.entries()[0]->active = RosterEntry::kOn;
    other.entries()[0]->setFileName("Fire.swg");
    ASSERT_TRUE(File(Doc("Other.sws"), &other).save());
    Entry(0).log = 0;
    view->OpenFile("Other.sws");
    // Opening into the same document leaves it modified, and row 0 now shows Fire's title.
    EXPECT_TRUE(List().IsModified());
    EXPECT_EQ(Row(0)[Column::kTitleColumn], "Fire");
    ExpectBox("Save changes to Receiver?", IDNO);
}

TEST_F(ScanListRosterViewTest, ATunedChannelIsStoredOnlyIntoTheChannelItCameFrom) {
    CRadioView& panel = *frame->FrontPanel();
    panel.m_manualMode = 0xFF;
    parm& record = panel.m_vfos.Active();
    // Each store sets the active record's frequency, its object handle and the info text, then
    // sends the command to the frame.
    const auto store = [&](UINT command, std::uint32_t handle, const char* info) {
        record.set(parm::kFrequency, 155'100'000);
        record.set(parm::kObjectHandle, handle);
        panel.m_vfos.ActiveInfo() = info;
        frame->SendMessage(WM_COMMAND, command);
    };
    // The scan view cannot place a new channel, nor one in what is no channel of the list.
    Group& group = dynamic_cast<Group&>(*Entry(0).object());
    Chan stranger;
    const std::size_t beeps = Beeps().size();
    // Three requests, each answered with a beep and no change: the first command with a channel
    // handle, the second with the group's own handle, and the second with a channel from outside
    // the list.
    store(27218, group.banks()[0]->members()[0]->handle(), "New");
    store(27219, group.handle(), "Group");
    store(27219, stranger.handle(), "Stranger");
    EXPECT_EQ(Beeps().size(), beeps + 3);
    EXPECT_FALSE(List().IsModified());

    Chan& dispatch = *group.banks()[0]->members()[0];
    // With the handle of a channel in the list, the frequency and the info text land in that
    // channel, with no beep, and the list becomes modified.
    store(27219, dispatch.handle(), "Main dispatch");
    EXPECT_EQ(Beeps().size(), beeps + 3);
    EXPECT_EQ(dispatch.frequency(), 155'100'000u);
    EXPECT_EQ(dispatch.name(), "Main dispatch");
    EXPECT_TRUE(List().IsModified());
    ExpectBox("Save changes to Receiver?", IDNO);
}

using ScanListLogTest = EngineNotificationsTest;

TEST_F(ScanListLogTest, AnEntryWithLogOffWritesNoActivityLine) {
    Open("Busy=\n", 0);
    // This fixture opens the list with the given settings text and reaches the grid through the
    // frame's scan list view.
    CGrid& grid = *frame->m_scanListView->GetGrid();
    const CPoint box = grid.CellRect(CScanListGrid::kLogColumn, 0).CenterPoint();
    // A down and up on the log box of entry 0 turns its log off.
    grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(box.x, box.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(box.x, box.y));
    ASSERT_EQ(Entry().log, 0);
    Chan& channel = At(kDispatch);
    // A hit on the dispatch channel while logging is off writes no activity line.
    Queue(Hit(&channel, kDispatch));
    EXPECT_TRUE(Lines().empty());

    // The same click turns logging back on, and the next hit writes "Dispatch 1".
    grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(box.x, box.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(box.x, box.y));
    Queue(Hit(&channel, kDispatch));
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dispatch 1"});
    ExpectBox("Save changes to Receiver?", IDNO);
}

} // namespace
} // namespace hb::app::test
