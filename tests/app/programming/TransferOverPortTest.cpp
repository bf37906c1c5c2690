// PC to Radio of the type-43 scanner across a pseudo-terminal, its radio served there as a radio
// of its own: what the user is asked first, and how a radio that hangs up, garbles every reply or
// keeps silent ends the transfer, counted in boxes, with the radio's memory looked at after.
#include "platform/engine/sim/SimRadioHost.h"
#include "platform/engine/sim/SimType43Radio.h"
#include "platform/testkit/TestWindow.h"
#include "platform/win/core/ExternalWait.h"
#include "tests/app/programming/Type43TransferTest.h"

#include <optional>

namespace hb::app::test {
namespace {

using hb::engine::sim::Fault;
using hb::engine::sim::SimRadioHost;
using hb::engine::sim::SimType43Radio;

constexpr UINT kHangUp = WM_APP + 0x59;
constexpr unsigned kChannels = 6;

// The scanner, which can die at its nth memory write: it says nothing to that write and asks the
// test's window to close its line, as pulling the cable would.
class DyingRadio43 : public SimType43Radio {
public:
    DyingRadio43(HWND window, unsigned dieAtWrite) : m_window(window), m_dieAt(dieAtWrite) {}

protected:
    std::optional<std::string> Answer(std::string_view line) override {
        if (m_dead) {
            return std::nullopt;
        }
        if (line.starts_with("MW") && ++m_writes == m_dieAt) {
            m_dead = true;
            ::PostMessage(m_window, kHangUp, 0, 0);
            return std::nullopt;
        }
        return SimType43Radio::Answer(line);
    }

private:
    HWND m_window;
    unsigned m_dieAt;
    unsigned m_writes = 0;
    bool m_dead = false;
};

class TransferOverPortTest : public Type43TransferTest {
protected:
    // The radio on its line, dying at the nth memory write (0: never); two banks of channels.
    void Serve(unsigned dieAtWrite) {
        hangUp.On(kHangUp, [this](WPARAM, LPARAM) {
            host->Close();
            return LRESULT{0};
        });
        hangUp.Create();
        host = SimRadioHost::Start(std::make_unique<DyingRadio43>(hangUp.hwnd(), dieAtWrite), {});
        ASSERT_TRUE(host) << "no pseudo-terminal";
        Settings("[Radios]\nRadio#1=Trunk\n[Trunk]\nType=43\nPort=" + host->SlavePath() + "\n");
        for (unsigned b = 0; b < 2; ++b) {
            Bank& bank = AddBank();
            for (unsigned c = 0; c < kChannels; ++c) {
                AddChannel(bank, 151'000'000 + 1'000'000 * b + 12'500 * c, "Ch");
            }
        }
        Choose({1, 2}, false);
    }
    void TearDown() override {
        if (host) {
            host->Close();
        }
        Type43TransferTest::TearDown();
    }

    // The memories of the two banks that hold a frequency on the radio.
    unsigned MemoriesWritten() {
        return host->WithRadio([](const hb::engine::sim::SimRadio& radio) {
            const auto& scanner = dynamic_cast<const SimType43Radio&>(radio);
            unsigned written = 0;
            for (unsigned bank = 0; bank < 2; ++bank) {
                for (unsigned c = 1; c <= kChannels; ++c) {
                    const auto memory = scanner.Memory(static_cast<std::uint16_t>(bank * 50 + c));
                    written += memory && memory->get(Parm::kFrequency) != 0 ? 1 : 0;
                }
            }
            return written;
        });
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const Box& box : boxes) {
            captions.push_back(box.caption);
        }
        return captions;
    }

    hb::testkit::TestWindow hangUp;
    std::unique_ptr<SimRadioHost> host;
};

TEST_F(TransferOverPortTest, TheRadioIsAskedForFirstAndCancelSendsItNothing) {
    Serve(0);
    questions.answers = {IDCANCEL};
    Download();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_NE(questions.asked[0].find("written into the radio"), std::string::npos);
    EXPECT_TRUE(boxes.empty());
    host->WithRadio([](const hb::engine::sim::SimRadio& radio) {
        EXPECT_EQ(radio.Journal(), std::vector<std::string>{});
    });
    EXPECT_EQ(MemoriesWritten(), 0u);

    // OK writes the group.
    Download();
    EXPECT_EQ(questions.asked.size(), 2u);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(MemoriesWritten(), 2 * kChannels);
}

// What a radio that fails does to a whole PC to Radio: the boxes it brings, in order of caption,
// and what it holds afterwards.
struct Failing {
    const char* name;
    unsigned dieAtWrite;
    std::optional<Fault> everyReply;
    std::vector<std::string> captions;
    unsigned written;
    const char* endSays;
};

class FailingRadioTest : public TransferOverPortTest,
                         public ::testing::WithParamInterface<Failing> {};

TEST_P(FailingRadioTest, EndsTheTransferAtOnceAndSaysHowFarItGot) {
    const Failing& failing = GetParam();
    Serve(failing.dieAtWrite);
    if (failing.everyReply) {
        host->WithRadio([&](hb::engine::sim::SimRadio& radio) {
            radio.FailOn("", *failing.everyReply, 100'000);
            return 0;
        });
    }
    // A reply that never comes is given up after a short real wait.
    hb::win::SetExternalWaitLimit(20);
    Download();

    EXPECT_EQ(Captions(), failing.captions);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().text.find(failing.endSays), std::string::npos) << boxes.back().text;
    EXPECT_EQ(MemoriesWritten(), failing.written);
    ExpectClosed();
}

const std::vector<std::string> kTenTries(10, "Data Transfer Error");

std::vector<std::string> Then(std::vector<std::string> first, const char* last) {
    first.emplace_back(last);
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Radios, FailingRadioTest,
    ::testing::Values(
        Failing{"HungUpAtTheFifthWrite",
                5,
                std::nullopt,
                {"Write Channel", "PC to Radio"},
                4,
                "4 channels were written"},
        // The radio takes the first bank's channels, but the bank's memory is not selected.
        Failing{"GarblingEveryReply", 0, Fault::Garbled, Then(kTenTries, "PC to Radio"), kChannels,
                "6 channels were written"},
        Failing{"Silent", 0, Fault::Silent, Then(kTenTries, "PC to Radio"), 0,
                "0 channels were written"}),
    [](const ::testing::TestParamInfo<Failing>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hb::app::test
