#pragma once
// Hamlib's rigctld serving its dummy radio with a steady meter on a free port of the loopback
// address, for the tests and benchmarks of radios driven through Hamlib. Started, it is ready:
// it takes connections.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

extern char** environ;

namespace hb::testkit {

class Rigctld {
public:
    static constexpr const char* kPath = "/usr/bin/rigctld";
    static constexpr const char* kMissing =
        "rigctld is not installed (Debian package libhamlib-utils)";

    static bool Installed() { return ::access(kPath, X_OK) == 0; }

    explicit Rigctld(int port = 0) : m_port(port != 0 ? port : FreePort()) { Start(); }
    ~Rigctld() { Stop(); }
    Rigctld(const Rigctld&) = delete;
    Rigctld& operator=(const Rigctld&) = delete;

    void Start() {
        const std::string port = std::to_string(m_port);
        const char* argv[] = {kPath,           "-m",   "1",          "-T",
                              "127.0.0.1",     "-t",   port.c_str(), "-C",
                              "static_data=1", nullptr};
        if (::posix_spawn(&m_pid, kPath, nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0) {
            m_pid = 0;
            return;
        }
        // Each refusal comes back at once, so this waits no longer than the server takes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Accepts() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
    }

    void Stop() {
        if (m_pid != 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }

    bool Running() const { return m_pid != 0 && Accepts(); }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

    // A port of the loopback address nothing listens on.
    static int FreePort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(probe);
        return ntohs(address.sin_port);
    }

private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    bool Accepts() const {
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = Loopback(m_port);
        const bool accepted =
            ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        return accepted;
    }

    int m_port;
    pid_t m_pid = 0;
};

} // namespace hb::testkit
