// What a transfer asks before it starts: the engine's question and the bank choice for the
// command families, the options and the summary for the others, and a transfer narrowed to the
// memories selected in the group.
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/engine/EngineSim.h"
#include "platform/tessary/model/Group.h"
#include "programming/TransferCursor.h"
#include "resources/program/TransferIds.h"
#include "tests/app/programming/TransferTest.h"

namespace hb::app::test {
namespace {

namespace tr = hb::resources::transfer;
using hb::afx::ClickButton;

// The member column that marks a channel as selected.
constexpr std::size_t kSelectedColumn = 1;

// Fixture that runs PrepareTransfer against a new radio of a given type. Each test reads the
// cursor it fills, the engine messages, `questions` (the scripted answers and the texts asked) and
// the modal log, to see which dialogs came up and in what order.
class LoadPrepareTest : public TransferTest {
protected:
    // Rebuilds the loader's radio and resets the cursor on every call, so several prepares in one
    // test each start clean. The group's radio type is set to match the new radio before
    // PrepareTransfer runs, and its return code is passed back unchanged (0, 1 or -1 in these
    // tests).
    int Prepare(std::uint8_t type, std::uint8_t direction) {
        loader.m_radio = Radio::CreateRadio(type);
        loader.m_owner = &owner.wnd;
        cursor = TransferCursor{};
        cursor.direction = direction;
        group.setRadioType(type);
        return loader.PrepareTransfer(owner.wnd.m_hWnd, cursor, &group);
    }
    // Scripts the modal dialog of this template to close itself by clicking `button`, so the test
    // knows which exit PrepareTransfer sees from that dialog.
    static void Answer(UINT templateId, int button) {
        hb::afx::SetModalScript(templateId,
                                [button](CDialog& dialog) { ClickButton(dialog.m_hWnd, button); });
    }
    // Count of modal dialogs shown so far. Tests compare it before and after a prepare to prove
    // whether a dialog appeared at all.
    std::size_t Shown() const { return hb::afx::ModalLog().size(); }

    TransferCursor cursor;
    Group group;
};

TEST_F(LoadPrepareTest, ACommandFamilyAsksTheEngineThenForTheBanks) {
    // Answers pushed here are the button values of the engine's box; 1 and 2 are the Win32 values
    // of IDOK and IDCANCEL.
    questions.answers.push_back(1);
    hb::afx::SetModalScript(tr::kBankDialog, [](CDialog& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Transfer Radio to PC");
        // For radio type 43 the bank dialog shows its twentieth bank button (kBankA + 19).
        EXPECT_TRUE(::IsWindowVisible(dialog.GetDlgItem(tr::kBankA + 19)->m_hWnd));
        ClickButton(dialog.m_hWnd, IDOK);
    });
    // An accepted read with the default mode leaves the cursor at bank 1, channel 1, both indexes
    // 0, total 1000, replace set and partial clear.
    EXPECT_EQ(Prepare(43, TransferPosition::kRadioToPc), 0);
    EXPECT_EQ(cursor.radio, loader.m_radio.get());
    EXPECT_EQ(cursor.total, 1000);
    EXPECT_EQ(cursor.bank, 1);
    EXPECT_EQ(cursor.channel, 1);
    EXPECT_EQ(cursor.bankIndex, 0);
    EXPECT_EQ(cursor.channelIndex, 0);
    EXPECT_EQ(cursor.partial, 0);
    EXPECT_NE(cursor.replace, 0);

    // Cancel of the engine's question ends it before any dialog.
    questions.answers.push_back(2);
    // Taken before the prepare so the comparison after it proves the cancelled question led to no
    // dialog.
    const std::size_t shown = Shown();
    EXPECT_EQ(Prepare(43, TransferPosition::kPcToRadio), -1);
    EXPECT_EQ(Shown(), shown);

    questions.answers.push_back(1);
    hb::afx::SetModalScript(tr::kBankDialog, [](CDialog& dialog) {
        // For radio type 99 the bank buttons stop after the fifth: kBankA + 4 is visible and
        // kBankA + 5 hidden. Cancel on the bank dialog also returns -1.
        EXPECT_TRUE(::IsWindowVisible(dialog.GetDlgItem(tr::kBankA + 4)->m_hWnd));
        EXPECT_FALSE(::IsWindowVisible(dialog.GetDlgItem(tr::kBankA + 5)->m_hWnd));
        ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(Prepare(99, TransferPosition::kRadioToPc), -1);

    // Each question is a box of the engine's with OK and Cancel, over the owner.
    std::vector<std::uint32_t> numbers;
    // One engine message per prepare: 12 for both reads and 33 for the write, so the number
    // depends on the direction, not on the radio type.
    for (const auto& message : EngineSim::Messages()) {
        numbers.push_back(message.number);
    }
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{12, 33, 12}));
    ASSERT_EQ(questions.asked.size(), 3u);
    EXPECT_NE(questions.asked[0].find("read into this group"), std::string::npos);
    EXPECT_NE(questions.asked[1].find("written into the radio"), std::string::npos);
    // The questions went through the engine, not through an ordinary message box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LoadPrepareTest, OtherRadiosShowTheSummaryAndSomeTheOptionsFirst) {
    Answer(tr::kReadInfoDialog, IDOK);
    // Type 2 skips the engine's question and goes straight to the read summary; OK on it gives 0.
    EXPECT_EQ(Prepare(2, TransferPosition::kRadioToPc), 0);
    EXPECT_EQ(hb::afx::ModalLog().back().templateId, tr::kReadInfoDialog);
    Answer(tr::kWriteInfoDialog, IDCANCEL);
    // Cancel on a summary returns 1, unlike Cancel on the engine's question or the bank dialog,
    // which return -1.
    EXPECT_EQ(Prepare(2, TransferPosition::kPcToRadio), 1);

    Answer(tr::kOptionsDialog, IDCANCEL);
    const std::size_t shown = Shown();
    // For type 18 the options dialog comes first. Cancelling it returns 1 after exactly one
    // dialog, so the summary is never reached.
    EXPECT_EQ(Prepare(18, TransferPosition::kRadioToPc), 1);
    EXPECT_EQ(Shown(), shown + 1);

    // The radio that is only asked.
    questions.answers.push_back(2);
    // Type 42 only asks the engine's question: Cancel gives -1, and OK gives 0 with no dialog
    // scripted.
    EXPECT_EQ(Prepare(42, TransferPosition::kRadioToPc), -1);
    questions.answers.push_back(1);
    EXPECT_EQ(Prepare(42, TransferPosition::kPcToRadio), 0);
}

TEST_F(LoadPrepareTest, SelectedMemoriesNarrowTheTransferToThemAndItRuns) {
    // Two banks as the radio has them, five channels of the second selected.
    for (int b = 0; b < 2; ++b) {
        // Twenty channels per bank with distinct frequencies, 12.5 kHz apart.
        auto bank = std::make_unique<Bank>();
        for (int c = 0; c < 20; ++c) {
            Chan& channel = bank->addMember(Channel(150'000'000 + 12'500 * c, "Channel"));
            // Channels 3 to 7 of the second bank get 1 in the selected column: five in all, none
            // in the first bank.
            channel.setValue(kSelectedColumn, b == 1 && c >= 3 && c < 8 ? 1 : 0);
        }
        group.addBank(std::move(bank));
    }
    hb::afx::SetModalScript(tr::kReadInfoDialog, [](CDialog& dialog) {
        CString total;
        dialog.GetDlgItemText(tr::kTotal, total);
        // The summary's total is the count of selected memories, not the radio's capacity.
        EXPECT_EQ(total, "5");
        ClickButton(dialog.m_hWnd, IDOK);
    });
    EXPECT_EQ(Prepare(2, TransferPosition::kRadioToPc), 0);
    EXPECT_EQ(cursor.total, 5);
    EXPECT_NE(cursor.partial, 0);
    // The start is the first selected channel: bankIndex 1, channelIndex 3. docStartChannel 24
    // matches 20 channels of bank 0 plus the fourth of bank 1, counted from one.
    EXPECT_EQ(cursor.docStartBank, 1);
    EXPECT_EQ(cursor.docStartChannel, 24);
    EXPECT_EQ(cursor.bankIndex, 1);
    EXPECT_EQ(cursor.channelIndex, 3);

    std::vector<Chan*> records;
    // Walks the transfer as a run would: locate the record for the cursor, then step, ending when
    // no record is found or the step returns nonzero.
    for (Chan* record = loader.LocateRecord(&group, cursor); record;
         record = loader.LocateRecord(&group, cursor)) {
        records.push_back(record);
        if (loader.StepProgress(cursor) != 0) {
            break;
        }
    }
    // Exactly the five selected channels are visited, in order. The bank still holds 20 members,
    // so the narrowed walk created no channels.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0], group.banks()[1]->members()[3].get());
    EXPECT_EQ(records[4], group.banks()[1]->members()[7].get());
    EXPECT_EQ(group.banks()[1]->members().size(), 20u);
}

} // namespace
} // namespace hb::app::test
