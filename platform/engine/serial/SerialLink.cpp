/*
 * Runs a device thread that polls the port and an eventfd, cuts the bytes into lines and queues
 * them, with none meaning the link is lost. Each push posts to the GUI thread, where Deliver
 * drains the queue into the handlers in arrival order. Send writes straight to the port on the
 * caller's thread. Drop discards unread and queued input but keeps a queued loss.
 */
#include "platform/engine/serial/SerialLink.h"

#include "platform/engine/device/LineCutter.h"
#include "platform/win/core/Clock.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace hb::engine {

namespace {

// How long Send waits for a full output buffer to drain before it gives up.
constexpr int kWriteWaitMs = 100;

} // namespace

SerialLink::SerialLink(std::unique_ptr<SerialPort> port)
    : m_port(std::move(port)), m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_post([this] { Deliver(); }) {
    // The thread starts last, once the eventfd and the post that Run uses exist.
    m_thread = std::thread([this] { Run(); });
}

SerialLink::~SerialLink() {
    const std::uint64_t one = 1;
    // Any value written makes the eventfd readable, which ends Run before the join; the port
    // closes only afterwards, with the members.
    [[maybe_unused]] const ssize_t woken = ::write(m_wake, &one, sizeof one);
    m_thread.join();
    ::close(m_wake);
}

void SerialLink::Run() {
    LineCutter lines;
    char buffer[256];
    for (;;) {
        pollfd fds[] = {{m_port->descriptor(), POLLIN, 0}, {m_wake, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            Push(std::nullopt);
            return;
        }
        // A wake ends the thread even when port data is ready too; that data stays unread.
        if (fds[1].revents != 0) {
            return;
        }
        const ssize_t got = ::read(m_port->descriptor(), buffer, sizeof buffer);
        // An interrupted read, or EAGAIN after poll said readable, is no failure: poll again.
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (got <= 0) {
            // A hang-up reads as the end of the file or as EIO.
            Push(std::nullopt);
            return;
        }
        lines.Feed({buffer, static_cast<std::size_t>(got)},
                   [this](std::string line) { Push(std::move(line)); });
    }
}

void SerialLink::Push(std::optional<std::string> line) {
    {
        std::lock_guard lock(m_mutex);
        m_arrived.push_back(std::move(line));
    }
    m_post.Post();
}

void SerialLink::Deliver() {
    for (;;) {
        std::optional<std::string> line;
        {
            std::lock_guard lock(m_mutex);
            if (m_arrived.empty()) {
                return;
            }
            line = std::move(m_arrived.front());
            m_arrived.pop_front();
        }
        if (line) {
            m_handlers.line(std::move(*line));
        } else {
            m_handlers.lost();
        }
    }
}

std::optional<std::int64_t> SerialLink::Send(std::string_view bytes) {
    const int fd = m_port->descriptor();
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A full output buffer that does not drain soon is a radio that no longer takes bytes.
        pollfd out{fd, POLLOUT, 0};
        if (written < 0 && errno == EAGAIN && ::poll(&out, 1, kWriteWaitMs) > 0 &&
            (out.revents & POLLOUT) != 0) {
            continue;
        }
        return std::nullopt;
    }
    // The time the last byte was handed to the port.
    return hb::win::NowMs();
}

void SerialLink::Drop() {
    ::tcflush(m_port->descriptor(), TCIFLUSH);
    std::lock_guard lock(m_mutex);
    // Only lines go; a queued loss stays so the handlers still hear of it.
    std::erase_if(m_arrived, [](const auto& line) { return line.has_value(); });
}

} // namespace hb::engine
