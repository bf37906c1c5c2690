/*
 * Tests the history list view. Each test builds a 900 by 400 CTuneFrame and creates the view as
 * its first pane, then feeds hits through AddEntry with a rig, an optional channel and an optional
 * user entry. Results are read back through list-view messages: column headings, alignment and
 * widths, and the text of each cell. Double clicks are checked through the WM_RADIO_TUNE messages
 * the frame collects. The view's unit for frequencies depends on the rig of the first row and on
 * the HFFreqDisplayMHz setting, so tests write that setting before the view takes its first row.
 */
#include "radioview/HistView.h"

#include "platform/afx/Afx.h"
#include "platform/afx/CClientDC.h"
#include "platform/afx/CTime.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/UserIdEntry.h"
#include "resources/ResourceIds.h"
#include "tests/rig/RigTest.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace hb::app::test {
namespace {

// Radio type given to AddRig for the radio whose frequencies follow the HFFreqDisplayMHz setting
// in these tests.
constexpr std::uint8_t kHfReceiver = 115;
// In hertz; shown as "7050.000" when the radio is set to kilohertz and "7.050000" when set to
// megahertz.
constexpr std::uint32_t k40Metres = 7'050'000;
// In hertz; shown as "162.550000", with six decimals in megahertz.
constexpr std::uint32_t kWeather = 162'550'000;

// The frame takes the tune requests of its history list.
class CTuneFrame : public CFrameWnd {
public:
    // The wParam and lParam of every WM_RADIO_TUNE, kept in arrival order so a test can check both
    // which rows were tuned and in what sequence.
    std::vector<std::pair<WPARAM, LPARAM>> tunes;

protected:
    // Records the request and returns 0.
    LRESULT OnRadioTune(WPARAM wParam, LPARAM lParam) {
        tunes.emplace_back(wParam, lParam);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

// Routes WM_RADIO_TUNE to OnRadioTune; without this entry the tune requests of the child view
// would go unseen.
BEGIN_MESSAGE_MAP(CTuneFrame, CFrameWnd)
ON_MESSAGE(WM_RADIO_TUNE, &CTuneFrame::OnRadioTune)
END_MESSAGE_MAP()

class HistViewTest : public RigTest {
protected:
    // Registers the history icon in both sizes so GetIcon can be checked for big and small. The
    // frame is 900 wide, the width the first test's filler arithmetic assumes.
    HistViewTest() {
        UseProgramResources({.icons = {{IDI_HISTORY, {{32, 32}, {16, 16}}, "history"}}});
        frame->Create(nullptr, "Radio", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 400));
    }
    // Destroying the frame also takes its child view down before the base fixture tears the rigs
    // and program state away.
    void TearDown() override {
        frame->DestroyWindow();
        RigTest::TearDown();
    }

    // Creates the view from its runtime class as the framework would, as the frame's first pane
    // over the whole client area. WM_INITIALUPDATE is sent by hand because no document template
    // does it here; the tests read the columns only after this message.
    CHistView* OpenHistory() {
        auto* view = static_cast<CHistView*>(RUNTIME_CLASS(CHistView)->CreateObject());
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 400),
                                 frame, AFX_IDW_PANE_FIRST));
        view->SendMessage(WM_INITIALUPDATE);
        return view;
    }

    // A hit with a fixed local time of 14:05:09 and the lock-out flag, which the tests expect as
    // "L/O" in the events column. The air time is given in milliseconds: 1500 shows as "1.5". Hit
    // numbers 4 and 400 feed the signal cell, expected as RadioRequest(400, 4).
    static HistoryRecord Hit(std::uint32_t hz, std::uint32_t airTime = 1500) {
        HistoryRecord rec;
        rec.set(HistoryRecord::kFrequency, hz);
        rec.set(HistoryRecord::kTime,
                static_cast<std::uint32_t>(CTime(2026, 3, 7, 14, 5, 9).GetTime()));
        rec.set(HistoryRecord::kAirTime, airTime);
        rec.set(HistoryRecord::kHitNumber1, 4);
        rec.set(HistoryRecord::kHitNumber2, 400);
        rec.set(HistoryRecord::kFlags, HistoryRecord::kFlagLockOut);
        return rec;
    }

    // The buffer is zeroed, so a failed read or an empty cell yields "". Text longer than 127
    // characters comes back cut off.
    static std::string Cell(CHistView& view, int row, int column) {
        std::array<char, 128> text{};
        LVITEM item;
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        view.SendMessage(LVM_GETITEMTEXT, row, reinterpret_cast<LPARAM>(&item));
        return text.data();
    }
    static std::vector<std::string> Row(CHistView& view, int row) {
        std::vector<std::string> cells;
        // Nine columns: eight with text and the filler.
        for (int column = 0; column < 9; ++column) {
            cells.push_back(Cell(view, row, column));
        }
        return cells;
    }
    static int Rows(CHistView& view) {
        return static_cast<int>(view.SendMessage(LVM_GETITEMCOUNT));
    }
    static int Width(CHistView& view, int column) {
        return static_cast<int>(view.SendMessage(LVM_GETCOLUMNWIDTH, column));
    }
    // A double click on the row, or below the rows for -1.
    static void DoubleClick(CHistView& view, int row) {
        // The default stays in use when the scan finds nothing or when row is -1, which skips the
        // scan through the loop condition.
        int y = 300; // below the rows, clear of the bar that scrolls the nine columns sideways
        // Walks down x = 30 one pixel at a time and stops at the first y whose hit test lands on
        // the wanted row.
        for (int probe = 0; row >= 0 && probe < 400; ++probe) {
            LVHITTESTINFO hit;
            hit.pt = {30, probe};
            if (view.SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == row) {
                y = probe;
                break;
            }
        }
        view.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(30, y));
    }

    // A channel at the weather frequency with both a name and a description, so the name column
    // can show how the two are joined.
    static std::unique_ptr<Chan> Channel(const std::string& name, const std::string& description) {
        auto channel = ModelTest::Channel(kWeather, name);
        channel->setDescription(description);
        return channel;
    }

    // Created here but made a window only in the constructor, and destroyed in TearDown.
    CTuneFrame* frame = new CTuneFrame;
};

TEST_F(HistViewTest, TheListShowsItsNineColumnsWithTheHistoryIcon) {
    CHistView* view = OpenHistory();
    EXPECT_EQ(view->m_section, "History");
    EXPECT_EQ(view->m_description, "Scanning history, double-click on frequency to tune.");
    // The ninth, empty heading is the filler column that takes up the leftover width.
    const std::vector<std::pair<std::string, int>> expected{
        {"Frequency", LVCFMT_RIGHT}, {"ID", LVCFMT_CENTER},   {"Sig", LVCFMT_CENTER},
        {"Name", LVCFMT_LEFT},       {"Date", LVCFMT_CENTER}, {"Time", LVCFMT_CENTER},
        {"Air Time", LVCFMT_RIGHT},  {"Events", LVCFMT_LEFT}, {"", LVCFMT_CENTER}};
    std::vector<std::pair<std::string, int>> columns;
    // Reads columns until LVM_GETCOLUMN fails, so a tenth column would make the comparison fail.
    for (int index = 0;; ++index) {
        std::array<char, 32> heading{};
        LVCOLUMN column;
        column.mask = LVCF_TEXT | LVCF_FMT;
        column.pszText = heading.data();
        column.cchTextMax = static_cast<int>(heading.size());
        if (!view->SendMessage(LVM_GETCOLUMN, index, reinterpret_cast<LPARAM>(&column))) {
            break;
        }
        // Only the justification bits are kept, so other format flags do not affect the match.
        columns.emplace_back(heading.data(), column.fmt & LVCFMT_JUSTIFYMASK);
    }
    EXPECT_EQ(columns, expected);
    // Nothing stored yet: every column but the filler is 100 wide.
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(Width(*view, column), 100) << column;
    }
    // The filler takes what is left beside room for a vertical bar: no horizontal bar.
    EXPECT_EQ(Width(*view, 8), 900 - GetSystemMetrics(SM_CXVSCROLL) - 8 * 100);

    // Both the large and the small icon must come from IDI_HISTORY.
    for (BOOL big : {TRUE, FALSE}) {
        const auto info = hb::win::GetImageInfo(view->GetIcon(big));
        ASSERT_TRUE(info) << big;
        EXPECT_EQ(info->resourceId, IDI_HISTORY);
    }
}

TEST_F(HistViewTest, ALongNameWidensItsColumnIntoTheRoomLeftAndTheColumnsStillFit) {
    // An ordinary radio of type 42, with frequencies in megahertz.
    CRig* rig = AddRig("Weather", 42);
    CHistView* view = OpenHistory();
    // At 1200 wide there is room for the name column to grow without a horizontal bar.
    view->MoveWindow(0, 0, 1200, 300);
    // True when the nine widths together fit in the client width, meaning no horizontal scroll bar
    // is needed.
    const auto fits = [&] {
        int total = 0;
        for (int column = 0; column < 9; ++column) {
            total += Width(*view, column);
        }
        CRect client;
        view->GetClientRect(&client);
        return total <= client.Width();
    };
    EXPECT_TRUE(fits());
    const HistoryRecord rec = Hit(kWeather);
    auto channel = Channel("NOAA Weather", "Boston Harbor marine forecast");
    view->AddEntry(&rec, channel.get(), nullptr, rig);
    // The channel name and description are joined with ", ".
    ASSERT_EQ(Cell(*view, 0, 3), "NOAA Weather, Boston Harbor marine forecast");
    // Measures the joined text in the view's own font; the widened column must be wider than that
    // text.
    CClientDC dc(view);
    CFont* old = dc.SelectObject(view->GetFont());
    const int textWidth = dc.GetTextExtent("NOAA Weather, Boston Harbor marine forecast").cx;
    dc.SelectObject(old);
    EXPECT_GT(Width(*view, 3), textWidth);
    EXPECT_TRUE(fits());
    // A narrower window that still has room brings no horizontal bar either; the widths stay.
    view->MoveWindow(0, 0, 1100, 300);
    EXPECT_GT(Width(*view, 3), textWidth);
    // Only the name column grew; the other columns stay at their default width of 100.
    EXPECT_EQ(Width(*view, 0), 100);
    EXPECT_TRUE(fits());
}

TEST_F(HistViewTest, AHitOfAnHfRadioInKilohertzFillsEveryCell) {
    CRig* rig = AddRig("Shortwave", kHfReceiver);
    // A value of 0 makes this radio show kilohertz.
    app.WriteProfileInt("Settings", "HFFreqDisplayMHz", 0);
    CHistView* view = OpenHistory();
    HistoryRecord rec = Hit(k40Metres);
    hb::records::UserId id;
    id.set(hb::records::UserId::kValue, 1234);
    id.set(hb::records::UserId::kKind, hb::records::kIdKindLtr);
    rec.set(HistoryRecord::kUserId, id);
    auto channel = Channel(" Net control ", "Sunday net");
    view->AddEntry(&rec, channel.get(), nullptr, rig);

    ASSERT_EQ(Rows(*view), 1);
    // The expected ID is format_user's text with its leading spaces removed, because the cell
    // holds it trimmed.
    std::string idText = format_user(id);
    idText.erase(0, idText.find_first_not_of(' '));
    // 7'050'000 Hz in kilohertz with three decimals gives "7050.000". The name " Net control "
    // loses its padding. The date is written year/month/day. An air time of 1500 ms shows as
    // "1.5", and the lock-out flag shows as "L/O".
    const std::vector<std::string> expected{"7050.000",
                                            idText,
                                            std::to_string(rig->RadioRequest(400, 4)),
                                            "Net control, Sunday net",
                                            "2026/03/07",
                                            "14:05:09",
                                            "1.5",
                                            "L/O",
                                            ""};
    EXPECT_EQ(Row(*view, 0), expected);
    // Keeps the ID check from passing on two empty strings.
    EXPECT_FALSE(idText.empty());
}

TEST_F(HistViewTest, AirTimeIsShownInSecondsWithOneDecimal) {
    CRig* rig = AddRig("Receiver", kReceiver);
    CHistView* view = OpenHistory();
    // The newest hit goes on top, so row 0 holds 61'250, row 1 holds 0 and row 2 holds 1500.
    for (const std::uint32_t airTime : {1500u, 0u, 61'250u}) {
        const HistoryRecord rec = Hit(kWeather, airTime);
        view->AddEntry(&rec, nullptr, nullptr, rig);
    }
    EXPECT_EQ(Cell(*view, 2, 6), "1.5");
    EXPECT_EQ(Cell(*view, 1, 6), "0.0");
    // 61.25 seconds shows as "61.2", so the second decimal is not rounded up.
    EXPECT_EQ(Cell(*view, 0, 6), "61.2");
}

TEST_F(HistViewTest, TheUnitIsTheRadiosAtTheFirstRowAndStaysUntilTheViewCloses) {
    CRig* receiver = AddRig("Receiver", kReceiver);
    CRig* shortwave = AddRig("Shortwave", kHfReceiver);
    // A VHF radio shows megahertz whatever the HF setting says.
    app.WriteProfileInt("Settings", "HFFreqDisplayMHz", 0);
    CHistView* vhf = OpenHistory();
    HistoryRecord rec = Hit(kWeather);
    vhf->AddEntry(&rec, nullptr, nullptr, receiver);
    // Set to 0, the HF setting still leaves this VHF radio in megahertz.
    EXPECT_EQ(Cell(*vhf, 0, 0), "162.550000");
    vhf->DestroyWindow();

    // An HF radio follows the setting, which is read once.
    app.WriteProfileInt("Settings", "HFFreqDisplayMHz", 1);
    CHistView* hf = OpenHistory();
    rec = Hit(k40Metres);
    hf->AddEntry(&rec, nullptr, nullptr, shortwave);
    // Changed after the first row, so the second row shows whether the unit is read again; it is
    // not, and both rows stay "7.050000".
    app.WriteProfileInt("Settings", "HFFreqDisplayMHz", 0);
    hf->AddEntry(&rec, nullptr, nullptr, shortwave);
    EXPECT_EQ(Cell(*hf, 0, 0), "7.050000");
    EXPECT_EQ(Cell(*hf, 1, 0), "7.050000");
    // Clearing the list does not choose again.
    hf->ClearHistory();
    EXPECT_EQ(Rows(*hf), 0);
    hf->AddEntry(&rec, nullptr, nullptr, shortwave);
    EXPECT_EQ(Cell(*hf, 0, 0), "7.050000");
}

TEST_F(HistViewTest, TheSignalOfAHitWithoutSamplesIsTheMeterFloor) {
    CRig* rig = AddRig("Receiver", kReceiver);
    CHistView* view = OpenHistory();
    HistoryRecord rec = Hit(kWeather);
    // A hit number of zero is expected to make the signal cell fall back to the radio's meter
    // floor.
    rec.set(HistoryRecord::kHitNumber1, 0);
    view->AddEntry(&rec, nullptr, nullptr, rig);
    EXPECT_EQ(Cell(*view, 0, 2), std::to_string(rig->m_radio->meterFloor()));
}

TEST_F(HistViewTest, TheNewestHitIsOnTopAndThe52ndDropsTheOldest) {
    CRig* rig = AddRig("Receiver", kReceiver);
    CHistView* view = OpenHistory();
    for (std::uint32_t n = 0; n < 52; ++n) {
        // 150 MHz, 151 MHz, and so on up to 201 MHz, in that order.
        const HistoryRecord rec = Hit(150'000'000 + n * 1'000'000);
        view->AddEntry(&rec, nullptr, nullptr, rig);
        // The list grows by one row per hit until it holds 51, then stays at 51.
        EXPECT_EQ(Rows(*view), std::min<int>(static_cast<int>(n) + 1, 51));
    }
    // The newest hit, 201 MHz, is on row 0; row 50 is 151 MHz, so the very first hit at 150 MHz
    // was dropped.
    EXPECT_EQ(Cell(*view, 0, 0), "201.000000");
    EXPECT_EQ(Cell(*view, 50, 0), "151.000000");
}

TEST_F(HistViewTest, TheNameJoinsTheUsersAndTheChannelsTexts) {
    CRig* rig = AddRig("Receiver", kReceiver);
    CHistView* view = OpenHistory();
    const auto user = [](const std::string& name, const std::string& description) {
        auto entry = std::make_unique<UserIdEntry>();
        entry->setName(name);
        entry->setDescription(description);
        return entry;
    };
    // Adds one hit and reads the name of row 0, which is always the hit just added.
    const auto nameOf = [&](const Object* channel, const Object* who) {
        const HistoryRecord rec = Hit(kWeather);
        view->AddEntry(&rec, channel, who, rig);
        return Cell(*view, 0, 3);
    };
    // The extra spaces check that every part is trimmed before joining.
    const auto dispatch = Channel("  Dispatch ", "County  ");
    const auto bare = Channel("Car to car", "");
    const auto unnamed = Channel("", "Tactical");
    const auto fire = user(" Fire ", "Engine 3 ");
    const auto nobody = user("", "Unit 12");
    const auto silent = user("", "");

    // With neither a channel nor a user, the name is the fixed text "Manually Tuned".
    EXPECT_EQ(nameOf(nullptr, nullptr), "Manually Tuned");
    EXPECT_EQ(nameOf(dispatch.get(), nullptr), "Dispatch, County");
    EXPECT_EQ(nameOf(bare.get(), nullptr), "Car to car");
    EXPECT_EQ(nameOf(unnamed.get(), nullptr), "Tactical");
    // When a user entry is present, the user's name and description come first. The channel's name
    // is dropped and only its description follows.
    EXPECT_EQ(nameOf(dispatch.get(), fire.get()), "Fire, Engine 3, County");
    EXPECT_EQ(nameOf(bare.get(), fire.get()), "Fire, Engine 3");
    EXPECT_EQ(nameOf(nullptr, nobody.get()), "Unit 12");
    // A user entry with no texts still drops the channel name, which leaves only "County".
    EXPECT_EQ(nameOf(dispatch.get(), silent.get()), "County");
}

TEST_F(HistViewTest, ADoubleClickOnARowTunesItsFrequencyAndElsewhereBeeps) {
    // Exactly one beep is allowed: the one from the click below the rows.
    ExpectBeeps(1);
    CRig* rig = AddRig("Shortwave", kHfReceiver);
    app.WriteProfileInt("Settings", "HFFreqDisplayMHz", 0);
    CHistView* view = OpenHistory();
    // 14'230'125 Hz is added first and so ends up on row 1, under 7'050'000 Hz.
    for (const std::uint32_t hz : {14'230'125u, k40Metres}) {
        const HistoryRecord rec = Hit(hz);
        view->AddEntry(&rec, nullptr, nullptr, rig);
    }
    DoubleClick(*view, 1);
    DoubleClick(*view, 0);
    using Tune = std::pair<WPARAM, LPARAM>;
    // Each tune sends the hit's frequency in hertz as wParam and 0 as lParam, in the order the
    // rows were clicked.
    EXPECT_EQ(frame->tunes, (std::vector<Tune>{{14'230'125, 0}, {k40Metres, 0}}));

    // A double click below the rows tunes nothing and beeps with the asterisk sound.
    DoubleClick(*view, -1);
    EXPECT_EQ(frame->tunes.size(), 2u);
    EXPECT_EQ(Beeps(), std::vector<UINT>{MB_ICONASTERISK});
}

} // namespace
} // namespace hb::app::test
