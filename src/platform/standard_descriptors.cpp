// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/standard_descriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quorvant {
namespace {

// Makes `fd` an open /dev/null if it is closed; true when it was closed.
bool fillIfClosed(int fd)
{
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int opened = open("/dev/null", (fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_NOCTTY);
    // The lower descriptors are open by now, so this is normally `fd`.
    if (opened >= 0 && opened != fd) {
        dup2(opened, fd);
        close(opened);
    }
    return true;
}

} // namespace

ClosedStandardDescriptors openClosedStandardDescriptors()
{
    ClosedStandardDescriptors closed;
    closed.input = fillIfClosed(STDIN_FILENO);
    closed.output = fillIfClosed(STDOUT_FILENO);
    closed.error = fillIfClosed(STDERR_FILENO);
    return closed;
}

} // namespace quorvant
