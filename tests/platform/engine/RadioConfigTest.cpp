/*
 * Tests the radio configuration dialog by seeding a virtual INI file, running the dialog modally
 * under a script that works its controls through window messages, and then reading back what the
 * dialog wrote to the file. Run registers the script under "CRadioConfig" before the dialog is
 * built, and the script receives the dialog's window. After the script returns, the dialog is
 * ended with IDOK, so DoModal returns as soon as the script is done. The helpers select list rows,
 * read control text and pick combo box entries. SetAndOpen also pumps a nested loop until the
 * library's open finishes, so the state line it reads holds the answer.
 */
#include "EngineTest.h"
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/engine/CRadioConfig.h"
#include "platform/testkit/Rigctld.h"
#include "platform/win/core/ExternalWait.h"
#include "platform/win/core/MessageLoop.h"

#include <string>
#include <vector>

namespace hb::engine {
namespace {

class RadioConfigTest : public EngineTest {
protected:
    // Every test seeds this one path with ini::Seed before the dialog is built, so the dialog
    // loads the seeded radios, and the checks afterwards read the same path.
    static constexpr const char* kPath = "/virtual/Config.ini";

    // Runs the dialog under `script`, which gets the dialog's window.
    static int Run(std::function<void(HWND)> script) {
        // Ending the dialog with IDOK right after the script makes DoModal return IDOK, which
        // ListsTheRadiosAndAddsASimulatedOne checks.
        hb::afx::SetModalScript("CRadioConfig", [script](CDialog& dialog) {
            script(dialog.m_hWnd);
            dialog.EndDialog(IDOK);
        });
        CRadioConfig dialog(kPath);
        return dialog.DoModal();
    }

    // Only the selected bit is changed, because stateMask names only LVIS_SELECTED. Rows are
    // zero-based: row 1 in RemovesTheSelectedRadioAndItsSection is the second seeded radio, B.
    static void Select(HWND dialog, int row) {
        LVITEM item{};
        item.stateMask = LVIS_SELECTED;
        item.state = LVIS_SELECTED;
        ::SendMessage(::GetDlgItem(dialog, CRadioConfig::IDC_RADIO_LIST), LVM_SETITEMSTATE,
                      static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }

    // The buffer starts empty and holds at most 255 characters, so longer text is cut and a
    // control that cannot be read gives "".
    static std::string Text(HWND dialog, int id) {
        char text[256] = "";
        ::GetWindowText(::GetDlgItem(dialog, id), text, sizeof text);
        return text;
    }

    // The model box's entry shown now.
    static std::string ShownModel(HWND dialog) {
        const HWND box = ::GetDlgItem(dialog, CRadioConfig::IDC_RIG_MODEL);
        // CB_GETCURSEL gives CB_ERR (-1) when no entry is selected; CB_GETLBTEXT then fails and
        // the empty buffer is returned.
        const auto item = ::SendMessage(box, CB_GETCURSEL, 0, 0);
        char text[256] = "";
        ::SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        return text;
    }

    // With -1 as the start index, CB_SELECTSTRING searches the whole list for the first entry
    // beginning with the given text, ignoring case.
    static void ChooseModel(HWND dialog, const char* model) {
        ::SendMessage(::GetDlgItem(dialog, CRadioConfig::IDC_RIG_MODEL), CB_SELECTSTRING,
                      static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(model));
    }

    // Sets the port and model of the first radio and waits for Hamlib's answer; the state line.
    static std::string SetAndOpen(const char* port, const char* model) {
        std::string state;
        Run([&](HWND dialog) {
            Select(dialog, 0);
            ::SetWindowText(::GetDlgItem(dialog, CRadioConfig::IDC_PORT), port);
            ChooseModel(dialog, model);
            hb::afx::ClickButton(dialog, CRadioConfig::IDC_SET_PORT);
            // Clicking Set port starts the open. The nested loop pumps messages while
            // ExternalWaitHeld is true, so the state line is read only after the library has
            // answered.
            hb::win::RunNestedLoop([] { return hb::win::ExternalWaitHeld(); });
            state = Text(dialog, CRadioConfig::IDC_RIG_STATE);
        });
        return state;
    }

    static int RowCount(HWND dialog) {
        return static_cast<int>(::SendMessage(::GetDlgItem(dialog, CRadioConfig::IDC_RADIO_LIST),
                                              LVM_GETITEMCOUNT, 0, 0));
    }
};

TEST_F(RadioConfigTest, ListsTheRadiosAndAddsASimulatedOne) {
    // The only radio sits under the key Radio#2, so key Radio#1 is free for the simulated radio
    // that the check below expects to find there.
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#2=Pro\n[Pro]\nType=42\nPort=SIM\n");
    int rowsBefore = -1;
    int rowsAfter = -1;
    EXPECT_EQ(Run([&](HWND dialog) {
                  rowsBefore = RowCount(dialog);
                  hb::afx::ClickButton(dialog, CRadioConfig::IDC_ADD_SIMULATED);
                  rowsAfter = RowCount(dialog);
              }),
              IDOK);
    EXPECT_EQ(rowsBefore, 1);
    EXPECT_EQ(rowsAfter, 2);
    char name[32];
    GetPrivateProfileString("Radios", "Radio#1", "", name, sizeof name, kPath);
    EXPECT_STREQ(name, "Simulated Radio");
    // After the addition, the whole file must still pass the configuration check.
    EXPECT_EQ(scan_config_check(kPath), 0);
}

TEST_F(RadioConfigTest, RemovesTheSelectedRadioAndItsSection) {
    // The keys skip Radio#2, so row 1 is B even though B's key is Radio#3.
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=A\nRadio#3=B\n[A]\nType=2\nPort=SIM\n"
                              "[B]\nType=2\nPort=SIM\n");
    Run([](HWND dialog) {
        Select(dialog, 1);
        hb::afx::ClickButton(dialog, CRadioConfig::IDC_REMOVE);
    });
    char value[32];
    // GetPrivateProfileString returns the number of characters copied; with the default "", a
    // result of 0 means the key is gone.
    EXPECT_EQ(GetPrivateProfileString("Radios", "Radio#3", "", value, sizeof value, kPath), 0u);
    EXPECT_EQ(GetPrivateProfileString("B", "Type", "", value, sizeof value, kPath), 0u);
    EXPECT_GT(GetPrivateProfileString("Radios", "Radio#1", "", value, sizeof value, kPath), 0u);
}

TEST_F(RadioConfigTest, SetsTheChosenPortAndBeepsWithoutASelection) {
    // The port only appears in the port box once the simulated engine knows it, so CB_SELECTSTRING
    // can find it.
    EngineSim::AddComPort("/dev/ttyUSB7");
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=A\n[A]\nType=2\nPort=SIM\n");
    // Only the first click, made before any row is selected, may beep.
    ExpectBeeps(1);
    Run([](HWND dialog) {
        hb::afx::ClickButton(dialog, CRadioConfig::IDC_SET_PORT); // nothing selected: a beep
        Select(dialog, 0);
        ::SendMessage(::GetDlgItem(dialog, CRadioConfig::IDC_PORT), CB_SELECTSTRING,
                      static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("/dev/ttyUSB7"));
        hb::afx::ClickButton(dialog, CRadioConfig::IDC_SET_PORT);
    });
    char port[32];
    GetPrivateProfileString("A", "Port", "", port, sizeof port, kPath);
    EXPECT_STREQ(port, "/dev/ttyUSB7");
}

TEST_F(RadioConfigTest, TakesATypedPortAndTheChosenBaudRate) {
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=A\n[A]\nType=2\nPort=SIM\n");
    Run([](HWND dialog) {
        Select(dialog, 0);
        ::SetWindowText(::GetDlgItem(dialog, CRadioConfig::IDC_PORT), " /dev/pts/7 ");
        ::SendMessage(::GetDlgItem(dialog, CRadioConfig::IDC_BAUD), CB_SELECTSTRING,
                      static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("19200"));
        hb::afx::ClickButton(dialog, CRadioConfig::IDC_SET_PORT);
    });
    char value[32];
    GetPrivateProfileString("A", "Port", "", value, sizeof value, kPath);
    EXPECT_STREQ(value, "/dev/pts/7");
    EXPECT_EQ(GetPrivateProfileInt("A", "Baud", 0, kPath), 19200);
}

TEST_F(RadioConfigTest, OffersHamlibsModelsAndShowsTheModelOfTheChosenRadio) {
    // A has no RigModel key, and B has RigModel=2.
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=A\nRadio#2=B\n[A]\nType=2\nPort=SIM\n"
                              "[B]\nType=2\nPort=127.0.0.1:4532\nRigModel=2\n");
    std::vector<std::string> shown;
    int models = 0;
    Run([&](HWND dialog) {
        shown.push_back(ShownModel(dialog));
        Select(dialog, 1);
        shown.push_back(ShownModel(dialog));
        Select(dialog, 0);
        shown.push_back(ShownModel(dialog));
        models = static_cast<int>(
            ::SendMessage(::GetDlgItem(dialog, CRadioConfig::IDC_RIG_MODEL), CB_GETCOUNT, 0, 0));
    });
    // Before any selection the box shows "(none)". Selecting B shows model 2 by its name, and
    // going back to A shows "(none)" again.
    EXPECT_EQ(shown, (std::vector<std::string>{"(none)", "Hamlib NET rigctl", "(none)"}));
    // The library knows a few hundred radios.
    EXPECT_GT(models, 100);
}

TEST_F(RadioConfigTest, AHamlibModelIsWrittenAndTheRadioOpenedOrTheLibrarysReasonShown) {
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=A\n[A]\nType=2\nPort=SIM\n");
    EXPECT_EQ(SetAndOpen("/dev/null", "Hamlib Dummy"), "The radio answers through Hamlib.");
    // Choosing "Hamlib Dummy" stores model number 1.
    EXPECT_EQ(GetPrivateProfileInt("A", "RigModel", 0, kPath), 1);

    // Nobody serves the network radio's port: Hamlib says why.
    const std::string address = "127.0.0.1:" + std::to_string(hb::testkit::Rigctld::FreePort());
    EXPECT_EQ(SetAndOpen(address.c_str(), "Hamlib NET rigctl"),
              "The radio cannot be opened: IO error");
    EXPECT_EQ(GetPrivateProfileInt("A", "RigModel", 0, kPath), 2);

    // No model: the radio is no longer driven through Hamlib.
    EXPECT_EQ(SetAndOpen("SIM", "(none)"), "");
    char value[32];
    EXPECT_EQ(GetPrivateProfileString("A", "RigModel", "", value, sizeof value, kPath), 0u);
}

} // namespace
} // namespace hb::engine
