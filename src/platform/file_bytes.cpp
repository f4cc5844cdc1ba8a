// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/file_bytes.h"

#include "platform/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvant {
namespace {

const char* const NotARegularFile = "not a regular file";
const char* const TooLarge = "larger than 1 MiB";

Outcome systemError(int error)
{
    return Outcome::refused(std::strerror(error));
}

} // namespace

Outcome readWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // Looked at before opening, so that a device is not even opened (opening
    // some has effects) and a socket, which cannot be opened, is named as
    // what it is; the check on the open file below is the one that counts.
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return Outcome::refused(NotARegularFile);

    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return systemError(errno);
    if (fstat(file.get(), &info) != 0)
        return systemError(errno);
    if (!S_ISREG(info.st_mode))
        return Outcome::refused(NotARegularFile);
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > ReadLimit)
        return Outcome::refused(TooLarge);

    bytes.reserve(static_cast<std::size_t>(info.st_size));
    return readAllBytes(file.get(), bytes);
}

Outcome readAllBytes(int fd, std::string& bytes)
{
    bytes.clear();
    char buffer[65536];
    for (;;) {
        // One byte more than the limit allows shows a stream that goes past it.
        const std::size_t wanted = std::min(sizeof buffer, ReadLimit + 1 - bytes.size());
        const ssize_t got = read(fd, buffer, wanted);
        if (got == 0)
            return Outcome::success();
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            bytes.clear();
            return systemError(error);
        }
        const std::size_t size = bytes.size() + static_cast<std::size_t>(got);
        if (size > ReadLimit) {
            bytes.clear();
            bytes.shrink_to_fit();
            return Outcome::refused(TooLarge);
        }
        // Grown as usual, but never past the limit (a file that grew since
        // it was measured, or a stream).
        if (size > bytes.capacity())
            bytes.reserve(std::min(ReadLimit, std::max(size, 2 * bytes.capacity())));
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

Outcome makeDirectories(const std::string& path, mode_t mode)
{
    // Folder by folder, so that each one made gets `mode`.
    std::filesystem::path part;
    for (const std::filesystem::path& element : std::filesystem::path(path)) {
        part /= element;
        if (!element.empty() && mkdir(part.c_str(), mode) != 0 && errno != EEXIST)
            return Outcome::refused(part.string() + ": " + std::strerror(errno));
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Outcome::refused(path + ": not a folder");
    return Outcome::success();
}

} // namespace quorvant
