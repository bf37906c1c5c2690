// Names between the group window and the trunk scanners of types 45, 63 and 64, each served on a
// pseudo-terminal: a name typed into the group window's grid goes to the radio and comes back
// into the grid after Radio to PC, and a control character in any name, from a file, never
// reaches the wire.
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/engine/sim/SimRadio45.h"
#include "platform/engine/sim/SimRadioHost.h"
#include "platform/engine/sim/SimTrunkRadio63.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/UserIdEntry.h"
#include "platform/win/core/MessageBox.h"
#include "programming/Loader.h"
#include "resources/program/ProgramResources.h"
#include "resources/program/TransferIds.h"
#include "tests/app/programming/EngineQuestions.h"
#include "tests/rig/RigTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hb::app::test {
namespace {

namespace tr = hb::resources::transfer;
using hb::engine::sim::SimRadio;
using hb::engine::sim::SimRadioHost;
using hb::records::Parm;

std::unique_ptr<SimRadio> MakeScanner(std::uint8_t type) {
    if (type == 45) {
        return std::make_unique<hb::engine::sim::SimRadio45>(type);
    }
    return std::make_unique<hb::engine::sim::SimTrunkRadio63>(type);
}

class RadioNamesTest : public RigTest, public ::testing::WithParamInterface<std::uint8_t> {
protected:
    void SetUp() override {
        UseProgramResources(ProgramResourceTables());
        // The engine's question before each transfer is answered OK; every other box is kept.
        hb::win::SetMessageBoxHandler([this](const hb::win::BoxRequest& box) {
            if (const auto answer = questions.Take(box)) {
                return *answer;
            }
            boxes.push_back(box.caption + ": " + box.text);
            return IDOK;
        });
        host = SimRadioHost::Start(MakeScanner(GetParam()), {});
        ASSERT_TRUE(host) << "no pseudo-terminal";
        Settings("[Radios]\nRadio#1=Trunk\n[Trunk]\nType=" + std::to_string(GetParam()) +
                 "\nPort=" + host->SlavePath() + "\n");
        rig = AddRig("Trunk", GetParam());
        NewGroup(doc);
    }
    void TearDown() override {
        if (host) {
            host->Close();
        }
        hb::win::SetMessageBoxHandler({});
        RigTest::TearDown();
    }
    // A group of the radio's type, laid out as the radio is.
    static void NewGroup(CGroupDoc& into) {
        into.NewGroup(GetParam());
        Radio::CreateRadio(GetParam())->ConformGroup(*into.GetGroup());
    }
    Bank& FirstBank() const { return *doc.GetGroup()->banks().at(0); }

    // The group window's grid on the document, on its channels.
    std::unique_ptr<CGroupGrid> GridOn(CGroupDoc& shown) {
        auto grid = std::make_unique<CGroupGrid>();
        grid->m_doc = &shown;
        grid->m_radio = shown.GetRadio();
        grid->CreateGrid(WS_CHILD, CRect(0, 0, 900, 600), &owner.wnd, 1);
        grid->SetupGrid();
        return grid;
    }
    // Types the text into the cell and presses Enter, as the user does.
    static void Type(CGroupGrid& grid, int col, long row, const std::string& text) {
        grid.GotoCell(col, row);
        grid.SendMessage(WM_CHAR, static_cast<WPARAM>(text.front()));
        ASSERT_NE(grid.GetEditCtrl(), nullptr);
        grid.GetEditCtrl()->SetWindowText(text.c_str());
        grid.GetEditCtrl()->SendMessage(WM_KEYDOWN, VK_RETURN);
    }

    // A whole transfer of bank A alone, without the settings, as the group window starts it.
    void Transfer(bool reading, CGroupDoc& moved) {
        hb::afx::SetModalScript(tr::kBankDialog, [](CDialog& dialog) {
            for (std::size_t n = 0; n < tr::kBankCount; ++n) {
                dialog.CheckDlgButton(static_cast<int>(tr::kBankA + n), n == 0 ? 1 : 0);
            }
            dialog.CheckDlgButton(tr::kSettings, 0);
            hb::afx::ClickButton(dialog.m_hWnd, IDOK);
        });
        CLoader loader;
        if (reading) {
            loader.Upload(moved.GetGroup(), nullptr, &moved, &owner.wnd);
        } else {
            loader.Download(moved.GetGroup(), nullptr, &moved, &owner.wnd);
        }
    }
    std::vector<std::string> Journal() {
        return host->WithRadio([](const SimRadio& radio) { return radio.Journal(); });
    }
    bool Sent(const std::string& line) {
        const std::vector<std::string> sent = Journal();
        return std::ranges::find(sent, line) != sent.end();
    }

    std::unique_ptr<SimRadioHost> host;
    OwnerWindow owner;
    CRig* rig = nullptr;
    CGroupDoc doc;
    EngineQuestions questions;
    std::vector<std::string> boxes;
};

TEST_P(RadioNamesTest, ANameTypedInTheGridGoesToTheRadioAndComesBackIntoTheGrid) {
    {
        const auto grid = GridOn(doc);
        Type(*grid, CGroupGrid::kFrequencyColumn, 0, "154.43");
        Type(*grid, CGroupGrid::kNameColumn, 0, "County Fire");
        ASSERT_EQ(grid->QuickGetText(CGroupGrid::kNameColumn, 0), "County Fire");
    }
    Transfer(false, doc);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_TRUE(Sent("TA C 001 County Fire" + std::string(5, ' ')));

    CGroupDoc fresh;
    NewGroup(fresh);
    Transfer(true, fresh);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    const Chan& read = *fresh.GetGroup()->banks().at(0)->members().at(0);
    EXPECT_EQ(read.frequency(), 154'430'000u);
    EXPECT_EQ(read.name(), "County Fire");
    const auto grid = GridOn(fresh);
    EXPECT_EQ(grid->QuickGetText(CGroupGrid::kNameColumn, 0), "County Fire");
}

TEST_P(RadioNamesTest, AControlCharacterInANameFromAFileNeverReachesTheWire) {
    Bank& bank = FirstBank();
    bank.setName("Police\rAC");
    bank.trunkType = 2;
    Chan& channel = *bank.members().at(0);
    Parm record = channel.record();
    record.set(Parm::kFrequency, 154'430'000);
    record.setText(Parm::kName, "Fire\rAC\x7f");
    channel.SetParm(record);
    auto entry = std::make_unique<UserIdEntry>();
    entry->id().set(hb::records::UserId::kValue, 4512);
    entry->id().set(hb::records::UserId::kKind, 2);
    entry->setTag("Dispatch\nAC");
    bank.addUserId(std::move(entry));

    Transfer(false, doc);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    const std::vector<std::string> sent = Journal();
    EXPECT_EQ(std::ranges::count(sent, "AC"), 0);
    // Each name in its sixteen places, the control characters as blanks.
    EXPECT_TRUE(Sent("TA B A Police AC" + std::string(7, ' ')));
    EXPECT_TRUE(Sent("TA C 001 Fire AC" + std::string(9, ' ')));
    EXPECT_TRUE(Sent("TA I A A1 Dispatch AC" + std::string(5, ' ')));
}

INSTANTIATE_TEST_SUITE_P(Types, RadioNamesTest, ::testing::Values(45, 63, 64),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

} // namespace
} // namespace hb::app::test
