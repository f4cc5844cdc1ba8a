// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/local_socket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorvant {
namespace {

// How long a connecting start waits between its tries while the
// listener's queue is full.
constexpr int FullQueueRetryMs = 5;
// Connections the kernel holds for the listener before it takes them.
constexpr int Backlog = 64;

using Clock = std::chrono::steady_clock;

// The address of `path`; none when the path does not fit a socket's.
std::optional<sockaddr_un> addressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path || path.find('\0') != std::string::npos) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    path.copy(address.sun_path, path.size());
    return address;
}

// Milliseconds left until `deadline`, never below 0.
int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

// Waits until `fd` is ready for `events` or the deadline passes; whether it is.
bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd wait{fd, events, 0};
        const int ready = poll(&wait, 1, msLeft(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool sameFile(const struct stat& info, dev_t device, ino_t inode)
{
    return S_ISSOCK(info.st_mode) && info.st_dev == device && info.st_ino == inode;
}

} // namespace

bool LocalListener::listen(const std::string& path)
{
    close();
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return false;
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.valid())
        return false;
    struct stat left {};
    if (lstat(path.c_str(), &left) == 0 && !S_ISDIR(left.st_mode))
        unlink(path.c_str());
    if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return false;
    // The mode is set before anyone can connect, whatever the umask was.
    struct stat made {};
    if (chmod(path.c_str(), 0600) != 0 || lstat(path.c_str(), &made) != 0 ||
        ::listen(socket.get(), Backlog) != 0) {
        const int error = errno;
        unlink(path.c_str());
        errno = error;
        return false;
    }
    m_socket = std::move(socket);
    m_path = path;
    m_device = made.st_dev;
    m_inode = made.st_ino;
    return true;
}

void LocalListener::close()
{
    if (!m_socket.valid())
        return;
    if (reachable())
        unlink(m_path.c_str());
    m_socket.reset();
}

bool LocalListener::reachable() const
{
    struct stat info {};
    return m_socket.valid() && lstat(m_path.c_str(), &info) == 0 && sameFile(info, m_device, m_inode);
}

LocalListener::Accepted LocalListener::accept()
{
    for (;;) {
        FileDescriptor connection(accept4(m_socket.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (connection.valid())
            return {std::move(connection), 0};
        if (errno == EINTR)
            continue;
        return {{}, errno == EAGAIN || errno == EWOULDBLOCK ? 0 : errno};
    }
}

FileDescriptor connectLocalSocket(const std::string& path, int milliseconds)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return {};
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.valid())
        return {};
    // A local connection is made at once or refused at once, except that a
    // listener's full queue answers EAGAIN until it takes one from it.
    while (connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN || msLeft(deadline) == 0)
            return {};
        poll(nullptr, 0, std::min(FullQueueRetryMs, msLeft(deadline)));
    }
    return socket;
}

bool sendWithin(int fd, std::string_view bytes, int milliseconds)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

std::optional<char> receiveByteWithin(int fd, int milliseconds)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        char byte = 0;
        const ssize_t got = ::read(fd, &byte, 1);
        if (got == 1)
            return byte;
        if (got == 0)
            return std::nullopt;
        if (errno == EINTR)
            continue;
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd, POLLIN, deadline))
            return std::nullopt;
    }
}

Receipt receiveWaiting(int fd, std::string& bytes, std::size_t limit)
{
    char chunk[4096];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0)
            return Receipt::Ended;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? Receipt::Open : Receipt::Failed;
    }
    return Receipt::Open;
}

} // namespace quorvant
