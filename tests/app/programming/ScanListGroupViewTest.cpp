// The standard view's "Scan List" tab: the list's one group in the radio's group grid under its
// file name, a group chosen or created through the file dialogs, the conversion question of the
// trunk radios, and a tuned channel stored into the group.
#include "programming/ScanListGroupView.h"

#include "platform/afx/CFileDialog.h"
#include "platform/afx/CPrintInfo.h"
#include "platform/afx/PrintJobs.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/Group.h"
#include "platform/win/core/Hooks.h"
#include "radioview/RadioView.h"
#include "tests/app/programming/ScanListTabTest.h"

#include <filesystem>

namespace hb::app::test {
namespace {

using hb::afx::FileDialogRequest;

// Builds on ScanListTabTest, whose Open, Grid, List, Entry, frame and view the tests use.
class ScanListGroupViewTest : public ScanListTabTest {
protected:
    // The file dialogs answer with the path for their title, else Cancel.
    static void AnswerDialogs(std::string title, std::string path) {
        // A dialog whose title equals title gets path; any other gets nullopt, which cancels it,
        // so AnswerDialogs("", "") cancels a dialog titled Select Group.
        hb::afx::SetFileDialogHook(
            [title, path](const FileDialogRequest& asked) -> std::optional<std::string> {
                if (asked.title == title) {
                    return path;
                }
                return std::nullopt;
            });
    }
    // The list's first entry must hold a Group, or the reference dynamic_cast throws.
    Group& TheGroup() const { return dynamic_cast<Group&>(*Entry(0).object()); }
    std::vector<std::string> Headings() const {
        std::vector<std::string> lines;
        // Each sheet is visited to read its top heading at column 0, row -2, and the sheet shown
        // before is restored; every sheet must have two top heading rows.
        const int shown = Grid().GetSheetNumber();
        for (int sheet = 0; sheet < Grid().GetNumberSheets(); ++sheet) {
            Grid().SetSheetNumber(sheet);
            EXPECT_EQ(Grid().GetTH_NumberRows(), 2);
            lines.push_back(Grid().QuickGetText(0, -2).str());
        }
        Grid().SetSheetNumber(shown);
        return lines;
    }
    // Stores the active VFO as 27219 does: the record naming the object of `handle`.
    void Store(std::uint32_t hz, std::uint32_t handle, const char* name, const char* info) {
        // Sets manual mode on the front panel, fills the active VFO with frequency, handle, name
        // and info, then sends the store command to the frame.
        CRadioView& panel = *frame->FrontPanel();
        panel.m_manualMode = 0xFF;
        parm& record = panel.m_vfos.Active();
        record.set(parm::kFrequency, hz);
        record.set(parm::kObjectHandle, handle);
        record.setText(parm::kName, name);
        panel.m_vfos.ActiveInfo() = info;
        frame->SendMessage(WM_COMMAND, 27219);
    }
};

// Opening the tab gives both sheets one heading of file name and radio type, and leaves the
// channels sheet shown.
TEST_F(ScanListGroupViewTest, TheGroupIsHeadedByItsFileOnEverySheetAndLaterEntriesAreEmptied) {
    Open(1);
    auto* grid = dynamic_cast<CGroupGrid*>(&Grid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetDlgCtrlID(), 1234);
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kChannelsSheet);
    EXPECT_EQ(Headings(), std::vector<std::string>(2, "File name: Receiver.swg [Receiver 42]"));
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kChannelsSheet);
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kNameColumn, 0), "Dispatch 1");

    EXPECT_EQ(List().m_groupView, 1u);
    EXPECT_EQ(Entry(0).log, RosterEntry::kOn);
    EXPECT_EQ(Entry(0).audio, RosterEntry::kAudioRecordField);
    EXPECT_EQ(Entry(0).further, RosterEntry::kOn);
    EXPECT_FALSE(Entry(1).isActive());
    EXPECT_EQ(Entry(1).fileName(), "");
    // Clearing the later entries and setting the first entry's fields is what leaves the list
    // modified.
    EXPECT_TRUE(List().IsModified());

    // An entry's change names its file again in the sheet's heading.
    Entry(0).setFileName(Doc("Harbour.swg"));
    // After the file name changes and the share update is sent, the shown sheet's heading is
    // rebuilt from the entry.
    List().ShareUpdate(&Entry(0), nullptr, 1695);
    EXPECT_EQ(grid->QuickGetText(0, -2), "File name: Harbour.swg [Receiver 42]");
    // The old name is restored before the close, whose save question is answered No.
    Entry(0).setFileName("Receiver.swg");
    ExpectBox("Save changes to Receiver?", IDNO);
}

TEST_F(ScanListGroupViewTest, AChannelFirstAsksForAGroupAndCancelLeavesTheFirstEntryEmpty) {
    // The list's only active entry is a standalone channel, not a group, so opening the tab first
    // asks for a group file.
    auto weather = Channel(162'550'000, "Weather", Object::Kind::StandaloneChannel);
    ASSERT_TRUE(File(Doc("Weather.swc"), weather.get()).save());
    Roster list;
    list.entries()[0]->active = RosterEntry::kOn;
    list.entries()[0]->setFileName("Weather.swc");
    ASSERT_TRUE(File(Doc("Receiver.sws"), &list).save());
    AnswerDialogs("", "");
    Open(1);
    const auto& asked = hb::afx::FileDialogLog();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].open);
    EXPECT_EQ(asked[0].title, "Select Group");
    EXPECT_EQ(asked[0].defaultExtension, "SWG");
    EXPECT_EQ(asked[0].fileName, Doc("*.swg"));
    EXPECT_EQ(asked[0].initialFolder, Documents() + "/");
    EXPECT_EQ(asked[0].filter, "Scan groups (*.swg)|*.swg||");
    EXPECT_EQ(asked[0].flags, OFN_CREATEPROMPT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);

    // Cancel leaves the first entry switched off, with no object and no tag, and the heading shows
    // an empty file name.
    EXPECT_FALSE(Entry(0).isActive());
    EXPECT_EQ(Entry(0).object(), nullptr);
    EXPECT_FALSE(Entry(0).tagAssigned());
    EXPECT_TRUE(List().IsModified());
    EXPECT_EQ(Grid().QuickGetText(0, -2), "File name:  [Receiver 42]");
    ExpectBox("Save changes to Receiver?", IDNO);
}

TEST_F(ScanListGroupViewTest, AGroupFileThatIsGoneIsMadeAgainAsANewGroupOfTheRadio) {
    File read(Doc("Receiver.sws"));
    std::unique_ptr<Object> root = read.release();
    // The entry is retagged as a group and its file deleted, so opening must build a new group of
    // the radio's type and write it under the same name.
    dynamic_cast<Roster&>(*root).entries()[0]->tag =
        static_cast<std::uint32_t>(Object::Kind::Group);
    ASSERT_TRUE(File(Doc("Receiver.sws"), root.get()).save());
    std::filesystem::remove(Doc("Receiver.swg"));
    Open(1);
    EXPECT_EQ(TheGroup().name(), "Scan List Group for Receiver 42.");
    EXPECT_TRUE(std::filesystem::exists(Doc("Receiver.swg")));
    EXPECT_EQ(Headings(), std::vector<std::string>(2, "File name: Receiver.swg [Receiver 42]"));
    ExpectBox("Save changes to Receiver?", IDNO);
}

TEST_F(ScanListGroupViewTest, AGroupOfAnotherTypeIsMadeTheRadiosAndItsListChanged) {
    File read(Doc("Receiver.swg"));
    std::unique_ptr<Object> root = read.release();
    // Type 17 differs from the tab's radio type 42; opening converts the group to 42 and marks the
    // list modified.
    dynamic_cast<Group&>(*root).setRadioType(17);
    ASSERT_TRUE(File(Doc("Receiver.swg"), root.get()).save());
    Open(1);
    EXPECT_EQ(TheGroup().radioType(), 42);
    EXPECT_TRUE(List().IsModified());
    ExpectBox("Save changes to Receiver?", IDNO);
}

TEST_F(ScanListGroupViewTest, ANewGroupNamedInTheSaveDialogIsCreatedWithADatedBank) {
    Open(1);
    // Only the dialog titled Select New Scan List Group Name gets Harbour.swg; any other is
    // cancelled.
    AnswerDialogs("Select New Scan List Group Name", Doc("Harbour.swg"));
    // The new group has nothing to scan yet, which the start says.
    ExpectBox("scan list is empty", IDOK, "Empty Scan List");
    // The new group is created and opened, and the empty-list box, answered OK, comes before the
    // file is checked.
    frame->SendMessage(WM_COMMAND, 27007);
    const auto& asked = hb::afx::FileDialogLog();
    ASSERT_EQ(asked.size(), 1u);
    // The name came from a save dialog, not an open one, with SWG as the default extension.
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].defaultExtension, "SWG");

    File made(Doc("Harbour.swg"));
    made.abandon();
    auto* group = dynamic_cast<Group*>(made.root());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "Scan List Group for Receiver 42.");
    EXPECT_EQ(group->description(), "Created by Halbridge Pro.");
    EXPECT_EQ(group->radioType(), 42);
    ASSERT_EQ(group->banks().size(), 1u);
    EXPECT_EQ(group->banks()[0]->name(), "Created Thursday, January 01, 2026 00:00:01 UTC.");

    EXPECT_EQ(Entry(0).fileName(), Doc("Harbour.swg"));
    EXPECT_EQ(TheGroup().name(), "Scan List Group for Receiver 42.");
    EXPECT_EQ(Headings(), std::vector<std::string>(2, "File name: Harbour.swg [Receiver 42]"));
    // The radio's profile keeps the list file, not the new group file.
    EXPECT_EQ(app->GetProfileStringA("Receiver", "ScanListFile", ""), Doc("Receiver.sws").c_str());
}

TEST_F(ScanListGroupViewTest, ATunedChannelIsStoredInPlaceOrIntoTheFirstEmptyChannel) {
    Open(1);
    // Cleared so the first store is seen to set the modified flag.
    List().SetModifiedFlag(FALSE);
    Chan& dispatch = *TheGroup().banks()[0]->members()[0];
    // The banks sheet is shown first, to prove a store switches back to the channels sheet.
    Grid().SetSheetNumber(CGroupGrid::kBanksSheet);
    // The record carries dispatch's handle, so that channel is overwritten in place and named from
    // the info text Main dispatch, not the record's name.
    Store(155'100'000, dispatch.handle(), "Dispatch", "Main dispatch");
    EXPECT_EQ(dispatch.frequency(), 155'100'000u);
    EXPECT_EQ(dispatch.name(), "Main dispatch");
    EXPECT_TRUE(List().IsModified());
    EXPECT_EQ(Grid().GetSheetNumber(), CGroupGrid::kChannelsSheet);
    EXPECT_EQ(Grid().QuickGetText(CGroupGrid::kFrequencyColumn, 0), "155.100000");

    const std::size_t beeps = Beeps().size();
    // A record of no object fills the first channel of frequency 0, named by the record.
    Chan& empty = *TheGroup().banks()[1]->members()[0];
    // Handle 0 names no object, so the first channel of frequency 0, the first of bank 1, is
    // filled and named from the record, padded to sixteen places: Weather and nine blanks.
    Store(162'550'000, 0, "Weather", "");
    EXPECT_EQ(empty.frequency(), 162'550'000u);
    EXPECT_EQ(empty.name(), "Weather         ");
    EXPECT_TRUE(List().IsModified());
    // That channel is row 2 on the channels sheet, and the active VFO now carries its handle.
    EXPECT_EQ(Grid().GetCurrentRow(), 2);
    EXPECT_EQ(Grid().QuickGetText(CGroupGrid::kFrequencyColumn, 2), "162.550000");
    EXPECT_EQ(frame->FrontPanel()->m_vfos.Active().get(parm::kObjectHandle), empty.handle());

    // Now the group is full.
    Store(163'000'000, 0, "Full", "");
    // No channel of frequency 0 is left, so this store adds exactly one beep.
    EXPECT_EQ(Beeps().size(), beeps + 1);
    ExpectBox("Save changes to Receiver?", IDNO);
}

TEST_F(ScanListGroupViewTest, TheEditCommandsReachTheGridAndPrintingShowsTheFileName) {
    Open(1);
    Grid().GotoCell(CGroupGrid::kNameColumn, 0);
    // The first command on row 0 and the second on row 2 leave Dispatch 1 in row 2; the third, on
    // row 1, blanks its name in the grid and leaves sixteen spaces in the record.
    view->SendMessage(WM_COMMAND, 57634);
    Grid().GotoCell(CGroupGrid::kNameColumn, 2);
    view->SendMessage(WM_COMMAND, 57637);
    EXPECT_EQ(Grid().QuickGetText(CGroupGrid::kNameColumn, 2), "Dispatch 1");
    Grid().GotoCell(CGroupGrid::kNameColumn, 1);
    view->SendMessage(WM_COMMAND, 57635);
    EXPECT_EQ(Grid().QuickGetText(CGroupGrid::kNameColumn, 1), "");
    EXPECT_EQ(TheGroup().banks()[0]->members()[1]->record().text(parm::kName),
              std::string(16, ' '));

    // The first printed page carries the file-name heading and a channel name, and the view's
    // printing flag is off afterwards.
    hb::afx::SetPrintPreparation([](CPrintInfo&) { return true; });
    view->SendMessage(WM_COMMAND, 57607);
    hb::afx::SetPrintPreparation({});
    ASSERT_EQ(hb::afx::PrintLog().size(), 1u);
    std::vector<std::string> texts;
    for (const auto& record : hb::afx::PrintLog()[0].pages.at(0).list) {
        texts.push_back(record.text);
    }
    EXPECT_NE(std::ranges::find(texts, "File name: Receiver.swg [Receiver 42]"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "Dispatch 1"), texts.end());
    EXPECT_FALSE(view->m_printing);
    ExpectBox("Save changes to Receiver?", IDNO);
}

// A trunk tracker asks before it takes a group of another radio's type.
class ScanListConversionTest : public RadioWindowTest {
protected:
    // A type 17 tracker is configured while Receiver.swg holds a type 42 group, and every file
    // dialog answers with that file, so choosing it meets the conversion question.
    void SetUp() override {
        Radios("[Radios]\nRadio#1=Tracker\n[Tracker]\nType=17\nPort=SIM\n", {{"Tracker", 17}});
        auto other = SampleGroup();
        other->setRadioType(42);
        ASSERT_TRUE(File(Doc("Receiver.swg"), other.get()).save());
        hb::afx::SetFileDialogHook([this](const FileDialogRequest&) -> std::optional<std::string> {
            return Doc("Receiver.swg");
        });
        frame = OpenWindow();
        ASSERT_NE(frame, nullptr);
        Pump();
    }
    // The first roster entry of the radio window's scan list view.
    RosterEntry& First() const { return *frame->m_scanListView->GetRoster()->entries().front(); }
    static constexpr const char* kQuestion =
        "This group is associated with a different type of radio than currently in use. Press OK "
        "to convert to the new radio type or cancel to abort.\n\nNOTE: some data may be lost in "
        "the conversion process.";

    CRadioFrame* frame = nullptr;
};

TEST_F(ScanListConversionTest, ARefusedConversionLeavesTheFileByteForByteAndOkConvertsIt) {
    const std::string before = ReadBytes(Doc("Receiver.swg"));
    // Cancel must leave the file's bytes untouched and the entry on Tracker.swg; the question is
    // an OK/Cancel box with a hand icon.
    ExpectBox(kQuestion, IDCANCEL, "Receiver.swg");
    frame->SendMessage(WM_COMMAND, 27879);
    EXPECT_EQ(ReadBytes(Doc("Receiver.swg")), before);
    EXPECT_EQ(First().fileName(), Doc("Tracker.swg"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].type, static_cast<UINT>(MB_OKCANCEL | MB_ICONHAND));

    // OK converts the group to type 17, writes it to the file and puts it in the entry.
    ExpectBox(kQuestion, IDOK, "Receiver.swg");
    frame->SendMessage(WM_COMMAND, 27879);
    EXPECT_EQ(First().fileName(), Doc("Receiver.swg"));
    File converted(Doc("Receiver.swg"));
    converted.abandon();
    EXPECT_EQ(dynamic_cast<Group&>(*converted.root()).radioType(), 17);
    EXPECT_EQ(dynamic_cast<Group&>(*First().object()).radioType(), 17);
    // Taken with the next start, which saved the list.
    EXPECT_EQ(app->GetProfileStringA("Tracker", "ScanListFile", ""), Doc("Tracker.sws").c_str());
}

} // namespace
} // namespace hb::app::test
