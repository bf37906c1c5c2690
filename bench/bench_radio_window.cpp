// The program with one radio window scanning the sample receiver, run on the test clock: each
// iteration is one simulated second of the program's timers, with the main window's picture made
// anew whenever something in it is dirty, as the screen does whenever the loop waits. The CPU
// column is the CPU time one simulated second costs (goal: at most 30 ms, 3 % of a core). The same
// for the band scope sweeping.
#include "app/HalbridgeApp.h"
#include "bench/BenchHome.h"
#include "platform/afx/AppMain.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/afx/res/ResourceChain.h"
#include "platform/display/MenuBar.h"
#include "platform/display/Painter.h"
#include "platform/win/Windows.h"
#include "platform/win/core/Clock.h"
#include "platform/win/core/MessageLoop.h"
#include "platform/win/sys/ProgramPath.h"
#include "resources/ResourceIds.h"
#include "resources/program/ProgramResources.h"
#include "rig/RadioSelectDlg.h"
#include "rig/Rig.h"
#include "spectrum/SweepView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
// The presenter looks at the windows whenever the loop waits; the timers of a scanning window come
// at most every few tens of milliseconds, so looking every 10 ms sees each change.
constexpr int kLookMs = 10;
constexpr int kSecondMs = 1000;

// The program started headless on the test clock in a home folder of its own, as a first start of
// the program would be: the sample radios and their scan lists copied beside its settings.
class RunningProgram {
public:
    RunningProgram() {
        // Named as the sample settings are, so that the first start copies them.
        hb::win::SetModuleFileNameOverride(hb::win::ApplicationFolder() + "/hbpro");
        hb::win::UseManualClock();
        m_started = !hb::afx::StartApplication(m_app, "", SW_SHOWNORMAL).has_value();
        if (!m_started) {
            return;
        }
        hb::win::PumpUntilIdle();
        SetWindowPos(Main(), HWND{}, 0, 0, kWidth, kHeight, SWP_NOZORDER);
        hb::win::PumpUntilIdle();
        m_shown.hwnd = Main();
        m_shown.menuHeight = hb::display::MenuBarHeight(Main());
        GetClientRect(Main(), &m_shown.rect);
        OffsetRect(&m_shown.rect, 0, m_shown.menuHeight);
    }
    ~RunningProgram() {
        if (m_started && m_app.m_pMainWnd) {
            m_app.m_pMainWnd->PostMessage(WM_CLOSE);
            m_app.Run();
        }
    }

    bool Started() const { return m_started; }
    HWND Main() const { return m_app.m_pMainWnd->m_hWnd; }
    CFrameWnd* ActiveFrame() const {
        return static_cast<CFrameWnd*>(m_app.m_pMainWnd)->GetActiveFrame();
    }

    // Closes the window open on the receiver, runs the command on it and sends the new window
    // `start`; false when no window opened.
    bool OpenAndStart(UINT command, UINT start) {
        if (CFrameWnd* open = ActiveFrame(); open && open->m_hWnd != Main()) {
            open->SendMessage(WM_CLOSE);
            hb::win::PumpUntilIdle();
        }
        hb::afx::SetModalScript(CRadioSelectDlg::IDD, [](CDialog& dialog) {
            auto& select = dynamic_cast<CRadioSelectDlg&>(dialog);
            select.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            hb::afx::ClickButton(select, IDOK);
        });
        m_app.m_pMainWnd->SendMessage(WM_COMMAND, command);
        hb::afx::SetModalScript(CRadioSelectDlg::IDD, {});
        hb::win::PumpUntilIdle();
        CFrameWnd* frame = ActiveFrame();
        if (!frame || frame->m_hWnd == Main()) {
            return false;
        }
        frame->SendMessage(WM_COMMAND, start);
        hb::win::PumpUntilIdle();
        return true;
    }

    // One simulated second: the timers run in the program's own steps, the picture made anew
    // whenever the windows changed. Returns how many pictures were made.
    int RunOneSecond() {
        int pictures = 0;
        for (int elapsed = 0; elapsed < kSecondMs; elapsed += kLookMs) {
            hb::win::AdvanceAndPump(kLookMs);
            pictures += hb::display::UpdatePicture(m_shown) ? 1 : 0;
        }
        return pictures;
    }

private:
    const BenchHome m_home;
    const hb::afx::ResourceModule m_module{"Halbridge Pro", ProgramResourceTables()};
    const hb::afx::ProgramResources m_resources{m_module};
    CHalbridgeApp m_app;
    bool m_started = false;
    hb::display::ShownWindow m_shown{};
};

// Made by main and closed there: the program must end before the libraries' statics do.
std::unique_ptr<RunningProgram> g_program;

RunningProgram& Program() {
    return *g_program;
}

void RunSeconds(benchmark::State& state) {
    int pictures = 0;
    for (auto _ : state) {
        pictures += Program().RunOneSecond();
    }
    state.counters["pictures_per_s"] =
        static_cast<double>(pictures) / static_cast<double>(state.iterations());
}

// The command's window on the receiver, opened once (closing the window before it) and started,
// then run second by second.
void RunWindow(benchmark::State& state, UINT command, UINT start) {
    static UINT opened = 0;
    if (!Program().Started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    if (opened != command) {
        if (!Program().OpenAndStart(command, start)) {
            state.SkipWithError("the window did not open");
            return;
        }
        opened = command;
    }
    RunSeconds(state);
}
// A radio window scanning.
BENCHMARK_CAPTURE(RunWindow, ScanningRadioWindow, ID_TOOLS_RADIO_CONTROL, CRig::kCommandStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->MeasureProcessCPUTime();
// A band scope sweeping.
BENCHMARK_CAPTURE(RunWindow, SweepingBandScope, ID_TOOLS_BAND_SCOPE, CSweepView::kCommandStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    g_program = std::make_unique<RunningProgram>();
    benchmark::RunSpecifiedBenchmarks();
    g_program.reset();
    benchmark::Shutdown();
    return 0;
}
