/*
 * Runs the program as a child process with an environment of its own and one pipe carrying both
 * standard output and standard error, gathering what arrives into m_text. Launch comes first;
 * WaitFor, WaitForTrace and Finish then pull output through ReadSome, which polls the pipe only
 * until a deadline. Finish reaps the child and closes the pipe, and the destructor kills and reaps
 * a child still running.
 */
#include "ProgramProcess.h"

#include "platform/win/sys/ProgramPath.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hb::apptest {

namespace {

// Generous: the program runs under the sanitizers in CI.
constexpr auto kPatience = std::chrono::seconds(60);

// The pointers point into `strings`, so they hold only while that vector lives unchanged; the
// closing null is what argv and envp need.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

// A child never reaped by Finish, for instance because its output did not end in time, is killed
// here so it cannot outlive the test.
ProgramProcess::~ProgramProcess() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_output >= 0) {
        close(m_output);
    }
}

bool ProgramProcess::Launch(const std::vector<std::string>& arguments, const std::string& display,
                            const std::string& folder) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // The variables set below are dropped from the inherited ones so that each appears once.
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("HALBRIDGE_HOME=") &&
            !variable.starts_with("HB_TRACE=")) {
            environment.push_back(variable);
        }
    }
    environment.push_back("HALBRIDGE_HOME=" + m_home.Path());
    environment.push_back("HB_TRACE=" + m_home.File("trace.txt"));
    // With no display named, DISPLAY is left out entirely and the program runs headless.
    if (!display.empty()) {
        environment.push_back("DISPLAY=" + display);
    }
    const std::string program = hb::win::ApplicationFolder() + "/hbpro";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    int pipe[2];
    if (::pipe(pipe) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams share the pipe, so Output holds them interleaved as written.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    if (!folder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, Pointers(argv).data(),
                                  Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed so that reading sees the end of output once the child's
    // copies close.
    close(pipe[1]);
    m_output = pipe[0];
    m_text.clear();
    if (error != 0) {
        m_pid = -1;
        m_text = "cannot start " + program;
    }
    return error == 0;
}

bool ProgramProcess::WaitFor(const std::string& text) {
    const auto deadline = Clock::now() + kPatience;
    while (m_text.find(text) == std::string::npos) {
        if (ReadSome(deadline) <= 0) {
            return false;
        }
    }
    return true;
}

bool ProgramProcess::WaitForTrace(const std::string& text) {
    const auto deadline = Clock::now() + kPatience;
    // The output is read meanwhile, a tenth of a second at a time, so that nothing sleeps.
    constexpr auto kLook = std::chrono::milliseconds(100);
    while (Trace().find(text) == std::string::npos) {
        const auto now = Clock::now();
        // A quiet tenth of a second gives -1 and the loop looks again; only the end of output (0)
        // or the overall deadline stops it.
        if (now >= deadline || ReadSome(std::min(deadline, now + kLook)) == 0) {
            return false;
        }
    }
    return true;
}

bool ProgramProcess::Signal(int signal) const {
    return m_pid > 0 && kill(m_pid, signal) == 0;
}

int ProgramProcess::Finish(int signal) {
    if (signal) {
        kill(m_pid, signal);
    }
    const auto deadline = Clock::now() + kPatience;
    // Starting at 1 makes the loop read at least once; it ends at 0 (end of output) or -1
    // (deadline).
    ssize_t got = 1;
    while (got > 0) {
        got = ReadSome(deadline);
    }
    close(m_output);
    m_output = -1;
    // The output ended with the process, so the wait is short.
    int status = 0;
    // When the output did not end in time, m_pid stays set and the destructor kills the child.
    if (got < 0 || waitpid(m_pid, &status, 0) != m_pid) {
        return -1;
    }
    m_pid = -1;
    // A child ended by a signal has no exit status, so it gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ssize_t ProgramProcess::ReadSome(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{m_output, POLLIN, 0};
    // A poll that times out or fails counts the same as a deadline already passed.
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
        return -1;
    }
    char chunk[4096];
    const ssize_t got = read(m_output, chunk, sizeof chunk);
    if (got > 0) {
        m_text.append(chunk, static_cast<std::size_t>(got));
    }
    return got < 0 ? -1 : got;
}

} // namespace hb::apptest
