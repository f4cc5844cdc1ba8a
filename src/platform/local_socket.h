// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Unix-domain stream sockets, as the one running program and its later
// starts meet through them in the private runtime folder. The listening
// side: a socket file that only this user may use, connections taken
// without blocking, and a look at whether the file it listens at is still
// its own. The connecting side: a connection that waits a while for a
// listener whose queue is full, bytes sent and one byte received, each
// within a time limit. Nothing here blocks longer than its caller allows,
// and a peer that has gone never raises SIGPIPE.
#pragma once

#include "platform/file_descriptor.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quorvant {

class LocalListener {
public:
    LocalListener() = default;
    ~LocalListener() { close(); }
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    // Listens at `path` (mode 0600), in place of any file but a folder left
    // there: the caller holds the lock that makes it the one listener there,
    // so such a file is a program's that has ended. False,
    // with errno, when it cannot (a path too long for a socket among them).
    bool listen(const std::string& path);
    // Stops listening and removes the socket file, when it is still its own.
    void close();
    bool listening() const { return m_socket.valid(); }
    int descriptor() const { return m_socket.get(); }
    // Whether the file at its path is still the socket it listens on: false
    // once that file has been removed or replaced.
    bool reachable() const;

    struct Accepted {
        FileDescriptor connection; // non-blocking, closed on exec; invalid when none was taken
        int error = 0;             // 0 when none waits, else accept's errno
    };
    // The next waiting connection, without blocking.
    Accepted accept();

private:
    FileDescriptor m_socket;
    std::string m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// A connection to the socket at `path`, non-blocking and closed on exec,
// waiting up to `milliseconds` while the listener's queue is full; invalid
// when nothing listens there or the time ran out.
FileDescriptor connectLocalSocket(const std::string& path, int milliseconds);

// Sends all of `bytes` on the non-blocking connection `fd` within
// `milliseconds`; false when it could not.
bool sendWithin(int fd, std::string_view bytes, int milliseconds);

// One byte read from the non-blocking connection `fd` within
// `milliseconds`; none at the end of the stream, on a failure, or when the
// time ran out.
std::optional<char> receiveByteWithin(int fd, int milliseconds);

enum class Receipt {
    Open,   // what was waiting has been read; more may come
    Ended,  // the other end closed its side
    Failed, // the connection failed
};
// Appends what waits on the non-blocking connection `fd` to `bytes`,
// without blocking, stopping once `bytes` holds more than `limit`.
Receipt receiveWaiting(int fd, std::string& bytes, std::size_t limit);

} // namespace quorvant
