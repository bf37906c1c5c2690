// The file dialog as a person on a display answers it: clicks and double clicks on the list, the
// type of files, names and paths typed, the questions OK asks, Cancel and Esc. The scripts stand
// for the person; the display is only said to be there.
#include "platform/afx/FileChooserDialog.h"

#include "platform/afx/Afx.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/testkit/PlatformTest.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/store/Folders.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hb::afx::test {
namespace {

using Strings = std::vector<std::string>;
using Steps = std::function<void(CFileChooserDialog&)>;
using Dialog = CFileChooserDialog;

// A filter in the caption|pattern form CFileDialog takes, ended by a double bar: three types, the
// second of which joins two patterns with a semicolon.
constexpr LPCSTR kGroupFilter = "Groups (*.swg)|*.swg|Scan files (*.swg;*.swr)|*.swg;*.swr|All "
                                "Files (*.*)|*.*||";

// Holds what DoModal returned and the full path the dialog chose, which is empty when nothing was
// chosen.
struct Outcome {
    int result = 0;
    std::string path;
};

class FileChooserDialogTest : public hb::testkit::PlatformTest {
protected:
    FileChooserDialogTest() {
        // Marks the session interactive, the state in which these tests expect DoModal to put the
        // chooser up and run the script.
        hb::win::SetInteractive(true);
        // The files mix extension case, put one group file in a subfolder, and add a file of
        // another listed type, one of no listed type and a dot file, which no listing below shows.
        for (const char* name : {"Marine.swg", "police.swg", "Fire.SWG", "air.swr", "notes.txt",
                                 "Trunks/County.swg", ".hidden.swg"}) {
            // Parent folders are made first so that a nested name such as Trunks/County.swg can be
            // written.
            std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
            hb::testkit::WriteFileBytes(File(name), "x");
        }
    }

    std::string File(const std::string& name) const { return root.File(name); }

    // The dialog asked for as a caller asks, answered by `steps`.
    Outcome Run(BOOL open, LPCSTR extension, LPCSTR name, DWORD flags, const Steps& steps,
                LPCSTR filter = kGroupFilter) {
        // The script runs on the chooser that CFileDialog puts up and is keyed by its class name;
        // the cast gives the steps the chooser's own members.
        SetModalScript("CFileChooserDialog",
                       [steps](CDialog& dialog) { steps(static_cast<Dialog&>(dialog)); });
        CFileDialog dialog(open, extension, name, flags, filter);
        // Every run starts in the temporary folder, so the listings below are known in advance.
        dialog.m_ofn.lpstrInitialDir = root.Path().c_str();
        const int result = dialog.DoModal();
        // GetPathName is read after DoModal returns, so it holds what the dialog left behind,
        // which is empty after Cancel.
        return {result, dialog.GetPathName().str()};
    }

    static HWND List(Dialog& dialog) { return ::GetDlgItem(dialog.m_hWnd, Dialog::kEntries); }
    // Reads every row of the list box: LB_GETTEXTLEN sizes each string and LB_GETTEXT then fills
    // it.
    static Strings Listed(Dialog& dialog) {
        Strings rows;
        for (WPARAM index = 0;
             index < static_cast<WPARAM>(::SendMessage(List(dialog), LB_GETCOUNT, 0, 0)); ++index) {
            std::string row(
                static_cast<std::size_t>(::SendMessage(List(dialog), LB_GETTEXTLEN, index, 0)),
                '\0');
            ::SendMessage(List(dialog), LB_GETTEXT, index, reinterpret_cast<LPARAM>(row.data()));
            rows.push_back(row);
        }
        return rows;
    }
    static std::string Text(Dialog& dialog, UINT id) {
        CString text;
        dialog.GetDlgItemText(static_cast<int>(id), text);
        return text.str();
    }
    // Clicks the centre of the row's rectangle; a double click sends down, up, double-click, up,
    // the order Windows delivers them. A row that is not listed fails the test instead of clicking
    // elsewhere.
    static void ClickRow(Dialog& dialog, const std::string& row, bool twice = false) {
        const Strings rows = Listed(dialog);
        const auto found = std::ranges::find(rows, row);
        ASSERT_NE(found, rows.end()) << row;
        RECT box{};
        ::SendMessage(List(dialog), LB_GETITEMRECT, static_cast<WPARAM>(found - rows.begin()),
                      reinterpret_cast<LPARAM>(&box));
        const LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        ::SendMessage(List(dialog), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessage(List(dialog), WM_LBUTTONUP, 0, at);
        if (twice) {
            ::SendMessage(List(dialog), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            ::SendMessage(List(dialog), WM_LBUTTONUP, 0, at);
        }
    }
    // Types into the file name and presses Enter there.
    static void Enter(Dialog& dialog, const std::string& typed) {
        CWnd* edit = dialog.GetDlgItem(Dialog::kFileName);
        // Focus goes to the name box first, so Return is handled where a person would press it.
        edit->SetFocus();
        edit->SetWindowText(typed.c_str());
        PressKey(edit->m_hWnd, VK_RETURN);
    }

    hb::testkit::TempFolder root{"hb-files"};
};

TEST_F(FileChooserDialogTest, TheListShowsTheFoldersThenTheFilesOfTheTypeAndAClickedFileIsTaken) {
    const Outcome chosen =
        Run(TRUE, "swg", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, [this](Dialog& dialog) {
            EXPECT_TRUE(dialog.IsWindowVisible());
            EXPECT_EQ(dialog.GetFolder().str(), root.Path());
            EXPECT_EQ(Text(dialog, Dialog::kFolder), root.Path());
            EXPECT_EQ(Text(dialog, IDOK), "Open");
            // The rows are [..] and the folders in brackets, then the files of the first type
            // sorted without regard to case. notes.txt, air.swr and the dot file are left out.
            EXPECT_EQ(Listed(dialog),
                      (Strings{"[..]", "[Trunks]", "Fire.SWG", "Marine.swg", "police.swg"}));
            EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(Dialog::kFileName));

            ClickRow(dialog, "police.swg");
            EXPECT_EQ(Text(dialog, Dialog::kFileName), "police.swg");
            // Clicking a folder row leaves the name box as it was.
            ClickRow(dialog, "[Trunks]");
            EXPECT_EQ(Text(dialog, Dialog::kFileName), "police.swg") << "a folder is no name";
            ClickRow(dialog, "Marine.swg");
            ClickButton(dialog, IDOK);
        });
    EXPECT_EQ(chosen.result, IDOK);
    EXPECT_EQ(chosen.path, File("Marine.swg"));
    // The log holds one modal loop, the chooser itself, captioned Open.
    ASSERT_EQ(ModalLog().size(), 1u);
    EXPECT_EQ(ModalLog()[0].caption, "Open");
}

TEST_F(FileChooserDialogTest, DoubleClicksAndEnterGoIntoFoldersAndUpAndADoubleClickTakesAFile) {
    const Outcome chosen = Run(TRUE, "swg", nullptr, OFN_FILEMUSTEXIST, [this](Dialog& dialog) {
        // A double click on a folder enters it and lists its contents under [..], and a double
        // click on [..] goes back up.
        ClickRow(dialog, "[Trunks]", true);
        EXPECT_EQ(dialog.GetFolder().str(), File("Trunks"));
        EXPECT_EQ(Listed(dialog), (Strings{"[..]", "County.swg"}));
        ClickRow(dialog, "[..]", true);
        EXPECT_EQ(dialog.GetFolder().str(), root.Path());

        ClickRow(dialog, "[Trunks]");
        // Return in the list on a folder row enters the folder without ending the dialog.
        PressKey(List(dialog), VK_RETURN);
        EXPECT_EQ(dialog.GetFolder().str(), File("Trunks"));
        EXPECT_FALSE(dialog.IsEnded());
        // A double click on a file takes it and ends the dialog with IDOK.
        ClickRow(dialog, "County.swg", true);
    });
    EXPECT_EQ(chosen.result, IDOK);
    EXPECT_EQ(chosen.path, File("Trunks/County.swg"));
}

TEST_F(FileChooserDialogTest, TheTypeOfFilesAndATypedPatternPickTheFilesListed) {
    Run(TRUE, "swg", nullptr, 0, [this](Dialog& dialog) {
        CWnd* types = dialog.GetDlgItem(Dialog::kFileType);
        EXPECT_EQ(Text(dialog, Dialog::kFileType), "Groups (*.swg)");
        // Down in the type box moves to the next type and relists, so air.swr joins the group
        // files.
        PressKey(types->m_hWnd, VK_DOWN);
        EXPECT_EQ(Text(dialog, Dialog::kFileType), "Scan files (*.swg;*.swr)");
        EXPECT_EQ(Listed(dialog),
                  (Strings{"[..]", "[Trunks]", "air.swr", "Fire.SWG", "Marine.swg", "police.swg"}));
        PressKey(types->m_hWnd, VK_DOWN);
        // All Files gives 7 rows: [..], [Trunks] and the five files whose names do not start with
        // a dot.
        EXPECT_EQ(Listed(dialog).size(), 7u) << "all files";

        // A typed pattern relists in place without ending the dialog, and a pattern after a folder
        // name enters that folder too.
        Enter(dialog, "*.swr");
        EXPECT_FALSE(dialog.IsEnded());
        EXPECT_EQ(Listed(dialog), (Strings{"[..]", "[Trunks]", "air.swr"}));
        Enter(dialog, "Trunks/*.swg");
        EXPECT_EQ(dialog.GetFolder().str(), File("Trunks"));
        EXPECT_EQ(Listed(dialog), (Strings{"[..]", "County.swg"}));
        // Esc in the name box ends the dialog; the result is not needed here.
        PressKey(dialog.GetDlgItem(Dialog::kFileName)->m_hWnd, VK_ESCAPE);
    });
}

TEST_F(FileChooserDialogTest, TheProgramsTypeListsTheFilesTheUserMayRunWhateverTheirNames) {
    // Three files get the owner's execute bit: one with no extension, one with an extension, and
    // one in the subfolder.
    for (const char* name : {"viewer", "run.sh", "Trunks/decoder"}) {
        hb::testkit::WriteFileBytes(File(name), "#!/bin/sh\n");
        std::filesystem::permissions(File(name), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    const std::string filter =
        std::string("Programs|") + kProgramsPattern + "|All Files (*.*)|*.*||";
    const Outcome chosen = Run(
        TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST,
        [this](Dialog& dialog) {
            EXPECT_EQ(Text(dialog, Dialog::kFileType), "Programs");
            // Programs lists the executable files whatever their names and leaves out the
            // fixture's files. All Files then shows 9 rows: the earlier seven plus viewer and
            // run.sh.
            EXPECT_EQ(Listed(dialog), (Strings{"[..]", "[Trunks]", "run.sh", "viewer"}));
            PressKey(dialog.GetDlgItem(Dialog::kFileType)->m_hWnd, VK_DOWN);
            EXPECT_EQ(Listed(dialog).size(), 9u) << "all files";
            // Up returns to Programs before entering the subfolder, so decoder is the only file
            // listed there.
            PressKey(dialog.GetDlgItem(Dialog::kFileType)->m_hWnd, VK_UP);
            ClickRow(dialog, "[Trunks]", true);
            EXPECT_EQ(Listed(dialog), (Strings{"[..]", "decoder"}));
            ClickRow(dialog, "decoder", true);
        },
        filter.c_str());
    EXPECT_EQ(chosen.result, IDOK);
    EXPECT_EQ(chosen.path, File("Trunks/decoder"));
}

TEST_F(FileChooserDialogTest, ATypedNameIsTakenInTheFolderAndAPathFromItOrWhole) {
    // Each case types one text and expects a path: the caller's extension is added, spaces are
    // trimmed, .. is resolved, a backslash works as a separator, and a whole path is taken as it
    // is.
    const struct {
        std::string typed;
        std::string chosen;
    } cases[] = {
        {"police", File("police.swg")},
        // The caller's extension stands for the file's, whatever its case.
        {"  Marine  ", File("Marine.swg")},
        {"Trunks/../Fire", File("Fire.SWG")},
        {"Trunks\\County.swg", File("Trunks/County.swg")},
        {File("notes.txt"), File("notes.txt")},
    };
    for (const auto& typed : cases) {
        // Each case is a separate run of the dialog, so typing always starts in the root folder.
        const Outcome chosen = Run(TRUE, "SWG", nullptr, OFN_FILEMUSTEXIST,
                                   [&typed](Dialog& dialog) { Enter(dialog, typed.typed); });
        EXPECT_EQ(chosen.result, IDOK) << typed.typed;
        EXPECT_EQ(chosen.path, typed.chosen) << typed.typed;
    }
}

TEST_F(FileChooserDialogTest, ATypedFolderIsEnteredAndTheNameClearedForTheNext) {
    const Outcome chosen = Run(TRUE, "swg", nullptr, OFN_FILEMUSTEXIST, [this](Dialog& dialog) {
        // A trailing slash makes the text a folder, which is entered while the name box is
        // cleared. Then .. goes up and a whole folder path is entered as well.
        Enter(dialog, "Trunks/");
        EXPECT_EQ(dialog.GetFolder().str(), File("Trunks"));
        EXPECT_EQ(Text(dialog, Dialog::kFileName), "");
        Enter(dialog, "..");
        EXPECT_EQ(dialog.GetFolder().str(), root.Path());
        Enter(dialog, File("Trunks"));
        Enter(dialog, "County");
    });
    EXPECT_EQ(chosen.path, File("Trunks/County.swg"));
}

TEST_F(FileChooserDialogTest, OpenRefusesAMissingFileOrAsksToMakeIt) {
    // ExpectBox queues the boxes in the order they must appear, each with the answer it gets. The
    // third argument here is the caption the steps set below.
    ExpectBox("Nowhere.swg\nFile not found.", IDOK, "Open Group");
    // A missing folder is reported twice: once for a name under it and once for a pattern under
    // it.
    ExpectBox("The folder " + File("Gone") + " does not exist", IDOK);
    ExpectBox("The folder " + File("Gone") + " does not exist", IDOK);
    const Outcome refused = Run(TRUE, "swg", nullptr, OFN_FILEMUSTEXIST, [](Dialog& dialog) {
        dialog.SetWindowText("Open Group");
        Enter(dialog, "Nowhere");
        EXPECT_FALSE(dialog.IsEnded());
        Enter(dialog, "Gone/Nowhere");
        EXPECT_FALSE(dialog.IsEnded());
        Enter(dialog, "Gone/*.swg");
        // The failed pattern leaves the listing as it was: [..], [Trunks] and the three group
        // files.
        EXPECT_EQ(Listed(dialog).size(), 5u) << "the files of the folder shown still";
        ClickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(refused.result, IDCANCEL);

    // With OFN_CREATEPROMPT a missing file asks first. No keeps the dialog open, and Yes takes the
    // name with the extension added.
    ExpectBox("Nowhere.swg does not exist.\nDo you want to create it?", IDNO);
    ExpectBox("Nowhere.swg does not exist.", IDYES);
    const Outcome made = Run(TRUE, "swg", nullptr, OFN_CREATEPROMPT, [](Dialog& dialog) {
        Enter(dialog, "Nowhere");
        EXPECT_FALSE(dialog.IsEnded());
        Enter(dialog, "Nowhere");
    });
    EXPECT_EQ(made.result, IDOK);
    EXPECT_EQ(made.path, File("Nowhere.swg"));
    // Boxes counts across both runs, so index 3 is the first prompt of the second run.
    EXPECT_EQ(Boxes()[3].type, UINT{MB_YESNO | MB_ICONQUESTION});
}

TEST_F(FileChooserDialogTest, SaveAsksBeforeReplacingAFile) {
    // OK on an existing name asks before replacing it. No leaves the dialog open, and Yes ends it.
    ExpectBox("Marine.swg already exists.\nDo you want to replace it?", IDNO, "Save As");
    ExpectBox("Marine.swg already exists.", IDYES);
    const Outcome replaced =
        Run(FALSE, "swg", "Marine", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, [](Dialog& dialog) {
            // The given name is shown as passed, without the extension, and the OK button reads
            // Save.
            EXPECT_EQ(Text(dialog, Dialog::kFileName), "Marine");
            EXPECT_EQ(Text(dialog, IDOK), "Save");
            ClickButton(dialog, IDOK);
            EXPECT_FALSE(dialog.IsEnded());
            ClickButton(dialog, IDOK);
        });
    EXPECT_EQ(replaced.result, IDOK);
    EXPECT_EQ(replaced.path, File("Marine.swg"));
    // No is the answer Enter gives.
    EXPECT_EQ(Boxes()[0].type, UINT{MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2});

    // A name that does not exist yet raises no box, so the count stays at the two above.
    const Outcome fresh = Run(FALSE, "swg", nullptr, OFN_OVERWRITEPROMPT,
                              [](Dialog& dialog) { Enter(dialog, "Harbour"); });
    EXPECT_EQ(fresh.path, File("Harbour.swg"));
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(FileChooserDialogTest, CancelEscAndAnEmptyOkChooseNothing) {
    for (const bool escape : {false, true}) {
        const Outcome chosen = Run(TRUE, "swg", "Marine", 0, [escape](Dialog& dialog) {
            // An empty name with Return does nothing. Cancel and Esc alike return IDCANCEL with an
            // empty path, whatever name was given at the start.
            Enter(dialog, "");
            EXPECT_FALSE(dialog.IsEnded());
            if (escape) {
                PressKey(List(dialog), VK_ESCAPE);
            } else {
                ClickButton(dialog, IDCANCEL);
            }
        });
        EXPECT_EQ(chosen.result, IDCANCEL);
        EXPECT_EQ(chosen.path, "");
    }
}

TEST_F(FileChooserDialogTest, ItStartsInTheNamesFolderElseTheInitialOneElseTheDocuments) {
    // A name that holds a folder and a pattern starts the dialog in that folder with the name box
    // empty.
    Run(TRUE, "swg", (File("Trunks") + "/*.swg").c_str(), 0, [this](Dialog& dialog) {
        EXPECT_EQ(dialog.GetFolder().str(), File("Trunks"));
        EXPECT_EQ(Text(dialog, Dialog::kFileName), "") << "a pattern is no name";
        EXPECT_EQ(Listed(dialog), (Strings{"[..]", "County.swg"}));
        ClickButton(dialog, IDCANCEL);
    });
    // When the name's folder is missing, the initial folder is used and the file part of the name
    // is kept.
    Run(TRUE, "swg", (File("Gone") + "/Receiver.swg").c_str(), 0, [this](Dialog& dialog) {
        EXPECT_EQ(dialog.GetFolder().str(), root.Path());
        EXPECT_EQ(Text(dialog, Dialog::kFileName), "Receiver.swg");
        ClickButton(dialog, IDCANCEL);
    });
    // With no name and no initial folder the chooser starts in the documents folder. A trailing
    // slash is added on both sides so that either form compares equal.
    SetModalScript("CFileChooserDialog", [](CDialog& dialog) {
        const std::string documents = hb::win::DocumentsFolder();
        EXPECT_EQ(static_cast<Dialog&>(dialog).GetFolder().str() + "/",
                  documents.ends_with('/') ? documents : documents + "/");
        EXPECT_EQ(Listed(static_cast<Dialog&>(dialog)).size(), 1u) << "only [..]";
        ClickButton(dialog, IDCANCEL);
    });
    // A save dialog built with no other arguments still runs the script and gets the Save As
    // caption.
    CFileDialog bare(FALSE);
    EXPECT_EQ(bare.DoModal(), IDCANCEL);
    EXPECT_EQ(ModalLog().back().caption, "Save As");
}

TEST_F(FileChooserDialogTest, TabMovesBetweenTheControlsAndEnterPicksFromAnOpenListOfTypes) {
    Run(TRUE, "swg", nullptr, 0, [](Dialog& dialog) {
        const HWND edit = dialog.GetDlgItem(Dialog::kFileName)->m_hWnd;
        const HWND types = dialog.GetDlgItem(Dialog::kFileType)->m_hWnd;
        // Tab and Shift+Tab move focus between the name box and the type box.
        PressKey(edit, VK_TAB);
        EXPECT_EQ(::GetFocus(), types);
        PressKey(types, VK_TAB, FSHIFT);
        EXPECT_EQ(::GetFocus(), edit);

        // F4 opens the type list, and Return then picks the highlighted type and relists to 6 rows
        // without pressing OK.
        PressKey(types, VK_F4);
        PressKey(types, VK_DOWN);
        PressKey(types, VK_RETURN);
        EXPECT_FALSE(dialog.IsEnded());
        EXPECT_EQ(Text(dialog, Dialog::kFileType), "Scan files (*.swg;*.swr)");
        EXPECT_EQ(Listed(dialog).size(), 6u);
        PressKey(types, VK_F4);
        PressKey(types, VK_ESCAPE);
        EXPECT_FALSE(dialog.IsEnded()) << "Esc closes the open list only";
        // With the list closed, Esc ends the dialog.
        PressKey(types, VK_ESCAPE);
        EXPECT_TRUE(dialog.IsEnded());
    });
}

TEST_F(FileChooserDialogTest, ALongFolderLosesItsFirstFoldersSoItsOwnNameStaysInView) {
    // Nested folders are added until the path passes 200 characters, then a last folder named
    // Groups.
    std::string deep = root.Path();
    while (deep.size() < 200) {
        deep += "/a-folder-of-the-documents";
    }
    deep += "/Groups";
    std::filesystem::create_directories(deep);
    Run(TRUE, "swg", (deep + "/*.swg").c_str(), 0, [&deep](Dialog& dialog) {
        const std::string shown = Text(dialog, Dialog::kFolder);
        // The shown folder keeps its tail and puts .../ in place of the front. From the slash on
        // it is a suffix of the real path, so only leading folders were dropped.
        EXPECT_TRUE(shown.starts_with(".../")) << shown;
        EXPECT_TRUE(shown.ends_with("/a-folder-of-the-documents/Groups")) << shown;
        EXPECT_TRUE(deep.ends_with(shown.substr(3))) << shown;
        ClickButton(dialog, IDCANCEL);
    });
}

} // namespace
} // namespace hb::afx::test
