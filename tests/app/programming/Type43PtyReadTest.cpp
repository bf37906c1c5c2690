// "Radio to PC" for the type-43 trunk scanner across a pseudo-terminal, with the radio killed,
// garbling every reply or one of them: a read that does not complete leaves the user's group as
// it was and says so once; a reply tried again is never taken from the memory before; and a new
// group is given the radio's banks to read into.
#include "platform/engine/device/Type43Lines.h"
#include "platform/engine/sim/SimRadioHost.h"
#include "platform/engine/sim/SimType43Radio.h"
#include "platform/tessary/model/Format.h"
#include "tests/app/programming/TrunkTransferTest.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>

namespace hb::app::test {
namespace {

using hb::engine::RequestKind;
using hb::engine::sim::Fault;
using hb::engine::sim::SimRadio;
using hb::engine::sim::SimRadioHost;

// The one text every failed read in this file must end with.
constexpr const char* kNothingChanged =
    "The radio was not read to the end. Nothing in the group was changed.";

// Starts a simulated type-43 radio behind a pseudo-terminal and points the settings at its port.
// The radio is then loaded with known channels and talkgroups.
class Type43PtyReadTest : public TrunkTransferTest {
protected:
    Type43PtyReadTest() : TrunkTransferTest(43) {
        host = SimRadioHost::Start(std::make_unique<hb::engine::sim::SimType43Radio>(), {});
        // When no terminal can be opened, "host" stays null and each test stops at its
        // "ASSERT_TRUE(host)".
        if (!host) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        // The Trunk and Real sections name the same port.
        const std::string radio = "Type=43\nPort=" + host->SlavePath() + "\n";
        Settings("[Radios]\nRadio#1=Trunk\n[Trunk]\n" + radio + "[Real]\n" + radio);
        // What the radio holds: three channels in bank 1, two in bank 2 with its Type II system
        // and two talkgroups.
        host->WithRadio([](SimRadio& sim) {
            // These lines are handed to the radio as commands. The journal is cleared afterwards,
            // so tests see only their own transfer.
            sim.Take("MUN");
            for (const auto& [memory, hz] : {std::pair{1, 460'025'000},
                                             {2, 460'050'000},
                                             {3, 460'075'000},
                                             {51, 856'012'500},
                                             {52, 856'037'500}}) {
                Parm record;
                record.set(Parm::kMemoryChannel, static_cast<std::uint16_t>(memory));
                record.set(Parm::kFrequency, static_cast<std::uint32_t>(hz));
                record.set(Parm::kStep, 12'500);
                record.set(Parm::kMode, 2);
                // Each memory is chosen with "MA" and then written with the type-43 write line.
                sim.Take(Printf("MA%03d", memory));
                sim.Take(hb::engine::type43::MemoryWriteLine(record));
            }
            // Bank B gets Type II and two talkgroups, "004711" and "004712".
            for (const char* line : {"TR B 2", "TG B A1 004711", "TG B A2 004712", "MUA"}) {
                sim.Take(line);
            }
            sim.ClearJournal();
            return 0;
        });
    }
    void TearDown() override {
        // The radio host is closed before the base fixture's teardown.
        if (host) {
            host->Close();
        }
        TrunkTransferTest::TearDown();
    }

    static std::string Printf(const char* format, int value) {
        char text[32];
        // Output longer than 31 characters is cut off by "snprintf".
        std::snprintf(text, sizeof text, format, value);
        return text;
    }

    // The user's own group: other channels and other talkgroups than the radio's.
    void FillUsersGroup() const {
        // Every channel and ID here differs from the radio's, so a read that changed anything
        // would show in "Described()".
        Bank& conventional = AddBank();
        conventional.setName("Fire");
        AddChannel(conventional, 154'010'000, "Dispatch");
        AddChannel(conventional, 154'020'000, "Tactical");
        AddChannel(conventional, 154'030'000, "Ground");
        Bank& trunked = AddBank(2);
        trunked.setName("County");
        AddTrunkChannel(trunked, 851'012'500);
        AddTrunkChannel(trunked, 851'037'500);
        AddId(trunked, "001234");
        AddId(trunked, "005678");
    }

    // What the user sees of the group: each bank's system, channels and talkgroups.
    std::string Described() const {
        // The banks, channels and IDs are compared as text before and after a read.
        std::ostringstream out;
        out << Root().name() << " banks " << Root().banks().size() << "\n";
        for (const auto& bank : Root().banks()) {
            out << bank->number << " " << bank->name() << " type " << int{bank->trunkType} << "\n";
            for (const auto& channel : bank->members()) {
                out << "  " << channel->record().get(Parm::kMemoryChannel) << " "
                    << channel->frequency() << " " << channel->record().text(Parm::kName) << " "
                    << int{channel->record().get(Parm::kMode)} << "\n";
            }
            for (const auto& entry : bank->userIds()) {
                out << "  ID " << format_user(entry->id()) << " " << entry->tag() << "\n";
            }
        }
        return out.str();
    }

    // The radio's device, whose requests `seen` is told of before they reach the radio.
    void Watch(std::function<void(RequestKind)> seen) {
        // The callback only observes and returns false for every request.
        UseFaulty({RequestKind::MemRead, 0, FaultyDevice::Fault::Refuse, 0,
                   [seen = std::move(seen)](RequestKind kind) {
                       seen(kind);
                       return false;
                   }});
    }

    static UserId TypeIIId(const char* text) {
        UserId id;
        // The test fails if the text does not convert as a Type II ID.
        EXPECT_EQ(convert_user(text, &id, 2, {}), 0) << text;
        return id;
    }

    std::size_t NothingChangedBoxes() const {
        std::size_t count = 0;
        for (const Box& box : boxes) {
            // A box counts only when both its caption and its text match exactly.
            count += box.caption == "Radio to PC" && box.text == kNothingChanged ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<SimRadioHost> host;
};

struct Failure {
    const char* name;
    // Lays the fault in: the radio's replies garbled, or the radio killed at a command.
    std::function<void(Type43PtyReadTest&, SimRadioHost&)> lay;
    // A radio that is gone ends the read at once: its one report and the word that nothing changed.
    std::size_t mostBoxes = std::numeric_limits<std::size_t>::max();
};

class Type43PtyFailedReadTest : public Type43PtyReadTest,
                                public ::testing::WithParamInterface<Failure> {
public:
    // Kills the radio when the `nth` command is handed to its device.
    void KillAt(unsigned nth) {
        // "commands" lives in the mutable lambda and counts raw commands only. The radio is closed
        // at the nth one.
        Watch([this, nth, commands = 0u](RequestKind kind) mutable {
            if (kind == RequestKind::RawCommand && ++commands == nth) {
                host->Close();
            }
        });
    }
};

TEST_P(Type43PtyFailedReadTest, LeavesTheGroupAsItWasAndSaysSoOnce) {
    ASSERT_TRUE(host);
    FillUsersGroup();
    // The group is cleared of changes first, so that "IsModified" after the read shows the failed
    // read marked nothing.
    doc.SetModifiedFlag(FALSE);
    const std::string before = Described();
    GetParam().lay(*this, *host);
    Choose({1, 2}, false);
    Upload();

    EXPECT_EQ(Described(), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(NothingChangedBoxes(), 1u);
    EXPECT_LE(boxes.size(), GetParam().mostBoxes);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, kNothingChanged);
    EXPECT_EQ(boxes.back().type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    ExpectClosed();
}

INSTANTIATE_TEST_SUITE_P(Type43PtyReadTest, Type43PtyFailedReadTest,
                         ::testing::Values(
                             // The 12th command asks for bank 1's second channel; the 30th for bank
                             // 2's second talkgroup.
                             Failure{"KilledInTheFirstBank",
                                     [](Type43PtyReadTest& test, SimRadioHost&) {
                                         static_cast<Type43PtyFailedReadTest&>(test).KillAt(12);
                                     },
                                     2},
                             Failure{"KilledInTheSecondBank",
                                     [](Type43PtyReadTest& test, SimRadioHost&) {
                                         static_cast<Type43PtyFailedReadTest&>(test).KillAt(30);
                                     },
                                     2},
                             Failure{"EveryReplyGarbled",
                                     [](Type43PtyReadTest&, SimRadioHost& host) {
                                         host.WithRadio([](SimRadio& sim) {
                                             // An empty prefix is given here, and the count of
                                             // 100'000 keeps the fault in place through every
                                             // retry.
                                             sim.FailOn("", Fault::Garbled, 100'000);
                                             return 0;
                                         });
                                     }},
                             Failure{"EveryMemoryAndTalkgroupGarbled",
                                     [](Type43PtyReadTest&, SimRadioHost& host) {
                                         host.WithRadio([](SimRadio& sim) {
                                             // Memory and talkgroup replies stay garbled while the
                                             // other commands still get answers.
                                             sim.FailOn("MA0", Fault::Garbled, 100'000);
                                             sim.FailOn("TG", Fault::Garbled, 100'000);
                                             return 0;
                                         });
                                     }}),
                         [](const ::testing::TestParamInfo<Failure>& info) {
                             // Each case is named by its "name" field.
                             return info.param.name;
                         });

class Type43PtyGarbledReplyTest : public Type43PtyReadTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(Type43PtyGarbledReplyTest, IsAskedAgainAndTheGroupHoldsWhatTheRadioHolds) {
    ASSERT_TRUE(host);
    FillUsersGroup();
    host->WithRadio([](SimRadio& sim) {
        // Only the first reply to this command is garbled, so the retry gets a good one.
        sim.FailOn(GetParam(), Fault::Garbled, 1);
        return 0;
    });
    Choose({1, 2}, false);
    Upload();

    const Bank& conventional = *Root().banks()[0];
    ASSERT_EQ(conventional.members().size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
        const Parm record = conventional.members()[c]->record();
        EXPECT_EQ(record.get(Parm::kMemoryChannel), c + 1) << c;
        // The radio's memories are 25 kHz apart, so c = 2 gives 460'075'000.
        EXPECT_EQ(record.get(Parm::kFrequency), 460'025'000u + c * 25'000) << c;
        EXPECT_EQ(record.get(Parm::kMode), 2) << c;
    }
    const Bank& trunked = *Root().banks()[1];
    EXPECT_EQ(trunked.members()[0]->frequency(), 856'012'500u);
    EXPECT_EQ(trunked.members()[1]->frequency(), 856'037'500u);
    ASSERT_EQ(trunked.userIds().size(), 2u);
    EXPECT_EQ(trunked.userIds()[0]->id(), TypeIIId("004711"));
    EXPECT_EQ(trunked.userIds()[1]->id(), TypeIIId("004712"));
    // The garbled try is reported; the try after it reads the radio.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.starts_with("Data could not be exchanged with the radio."))
        << boxes[0].text;
    // The report quotes the garbled command, for example "TX Data:\tMA002".
    EXPECT_NE(boxes[0].text.find(std::string("TX Data:\t") + GetParam()), std::string::npos)
        << boxes[0].text;
    EXPECT_TRUE(doc.IsModified());
    ExpectClosed();
}

INSTANTIATE_TEST_SUITE_P(Type43PtyReadTest, Type43PtyGarbledReplyTest,
                         ::testing::Values("MA002", "RM", "DL", "TG B A2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param)) {
                                 // Non-alphanumeric characters are dropped from the name, so "TG B
                                 // A2" becomes "TGBA2".
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

TEST_F(Type43PtyReadTest, ANewGroupIsGivenTheRadiosBanksAndReadsTheRadio) {
    ASSERT_TRUE(host);
    ASSERT_TRUE(Root().banks().empty());
    Choose({1, 2}, false);
    Upload();

    // The empty group receives 20 banks before it is read.
    ASSERT_EQ(Root().banks().size(), 20u);
    const Bank& conventional = *Root().banks()[0];
    ASSERT_EQ(conventional.members().size(), 50u);
    EXPECT_EQ(conventional.members()[1]->frequency(), 460'050'000u);
    // The radio has nothing in memory 4, so the fourth channel reads as 0 Hz.
    EXPECT_EQ(conventional.members()[3]->frequency(), 0u);
    const Bank& trunked = *Root().banks()[1];
    // Bank 2's system comes from the radio's "TR B 2".
    EXPECT_EQ(trunked.trunkType, 2);
    EXPECT_EQ(trunked.members()[1]->frequency(), 856'037'500u);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(doc.IsModified());
    ExpectClosed();
}

} // namespace
} // namespace hb::app::test
