// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/safe_write.h"

#include "platform/file_descriptor.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quorvant {
namespace {

// Longest name a temporary may borrow from the target, so that the prefix,
// the name and the suffix stay within a file name's 255 bytes.
constexpr std::size_t BorrowedNameLimit = 200;
constexpr int SymlinkLimit = 40; // as many as the kernel follows

const char* const NotARegularFile = "not a regular file";
const char* const IsAFolder = "is a folder";

Outcome systemError(int error)
{
    return Outcome::refused(std::strerror(error));
}

// Where a write goes once every link is followed: a folder and a name in it.
struct Target {
    FileDescriptor folder; // opened with O_PATH
    std::string name;
    bool exists = false;
    struct stat info {};
};

struct SplitName {
    std::string folder; // empty when the name has no folder part
    std::string name;
};

SplitName splitName(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {{}, path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

FileDescriptor openFolder(int at, const std::string& folder)
{
    return FileDescriptor(openat(at, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The kernel's protected_symlinks rule, applied here whatever the system's
// setting, because these links are followed here and not by the kernel: in a
// sticky folder that everyone may write to, only a link that belongs to this
// process's user or to the folder's owner is followed.
bool mayFollow(const struct stat& folder, const struct stat& link)
{
    if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH))
        return true;
    return link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

Outcome readLink(int folder, const std::string& name, std::string& link)
{
    for (std::size_t size = 256;; size *= 2) {
        link.resize(size);
        const ssize_t length = readlinkat(folder, name.c_str(), link.data(), link.size());
        if (length < 0)
            return systemError(errno);
        if (static_cast<std::size_t>(length) < size) {
            link.resize(static_cast<std::size_t>(length));
            return Outcome::success();
        }
        if (size > 65536)
            return systemError(ENAMETOOLONG);
    }
}

// Follows the links of the last name by hand, since the folder the file
// really is in is where its replacement must be made; the kernel resolves
// every folder on the way.
Outcome resolveTarget(const std::string& path, Target& target)
{
    if (path.empty())
        return systemError(ENOENT);
    if (path.back() == '/')
        return Outcome::refused(IsAFolder);
    SplitName split = splitName(path);
    target.folder = openFolder(AT_FDCWD, split.folder.empty() ? "." : split.folder);
    if (!target.folder.valid())
        return systemError(errno);
    target.name = std::move(split.name);
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (fstatat(target.folder.get(), target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return systemError(errno);
            target.exists = false;
            return Outcome::success();
        }
        if (!S_ISLNK(info.st_mode)) {
            target.exists = true;
            target.info = info;
            return Outcome::success();
        }
        if (hops == SymlinkLimit)
            return systemError(ELOOP);
        struct stat folderInfo {};
        if (fstat(target.folder.get(), &folderInfo) != 0)
            return systemError(errno);
        if (!mayFollow(folderInfo, info))
            return systemError(EACCES);
        std::string link;
        if (Outcome read = readLink(target.folder.get(), target.name, link); !read)
            return read;
        if (link.empty())
            return systemError(ENOENT);
        if (link.back() == '/')
            return Outcome::refused(IsAFolder);
        split = splitName(link);
        if (!split.folder.empty()) {
            FileDescriptor next = openFolder(target.folder.get(), split.folder);
            if (!next.valid())
                return systemError(errno);
            target.folder = std::move(next);
        }
        target.name = std::move(split.name);
    }
}

Outcome checkExisting(const Target& target)
{
    if (!target.exists)
        return Outcome::success();
    if (S_ISDIR(target.info.st_mode))
        return Outcome::refused(IsAFolder);
    if (!S_ISREG(target.info.st_mode))
        return Outcome::refused(NotARegularFile);
    if (faccessat(target.folder.get(), target.name.c_str(), W_OK, AT_EACCESS) != 0)
        return systemError(errno);
    return Outcome::success();
}

Outcome writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return systemError(errno);
        }
        if (written == 0)
            return systemError(ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Outcome::success();
}

// The new file's content and permissions, synced to disk.
Outcome fill(int fd, const Target& target, std::string_view bytes)
{
    if (target.exists) {
        // Root saving someone's file leaves it theirs; anyone else may only
        // keep the group.
        if ((target.info.st_uid != geteuid() || target.info.st_gid != getegid()) &&
            fchown(fd, target.info.st_uid, target.info.st_gid) != 0 &&
            fchown(fd, static_cast<uid_t>(-1), target.info.st_gid) != 0) {
            // A file that cannot keep its owner or group is still saved.
        }
        if (fchmod(fd, target.info.st_mode & 0777) != 0)
            return systemError(errno);
    }
    if (Outcome written = writeAll(fd, bytes); !written)
        return written;
    if (fsync(fd) != 0)
        return systemError(errno);
    return Outcome::success();
}

// A temporary file's name: ".NAME.", a random part of RandomLength of
// these digits, ".tmp".
constexpr std::string_view TemporaryDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t RandomLength = 8;
constexpr std::string_view TemporarySuffix = ".tmp";

std::string temporaryPrefix(const std::string& targetName)
{
    return "." + targetName.substr(0, BorrowedNameLimit) + ".";
}

// A name beside the target that no other file has, for the moment a
// replacement needs a name of its own.
std::string temporaryName(const Target& target, unsigned long& seed)
{
    std::string name = temporaryPrefix(target.name);
    unsigned long value = seed;
    for (std::size_t i = 0; i < RandomLength; ++i) {
        name.push_back(TemporaryDigits[value % TemporaryDigits.size()]);
        value /= TemporaryDigits.size();
    }
    seed = seed * 6364136223846793005ul + 1442695040888963407ul;
    return name + std::string(TemporarySuffix);
}

bool isTemporaryName(std::string_view entry, const std::string& prefix)
{
    if (entry.size() != prefix.size() + RandomLength + TemporarySuffix.size() || !entry.starts_with(prefix) ||
        !entry.ends_with(TemporarySuffix))
        return false;
    const std::string_view random = entry.substr(prefix.size(), RandomLength);
    return random.find_first_not_of(TemporaryDigits) == std::string_view::npos;
}

// When this program started. A writer at work writes its temporary file as
// it goes, and this program's own writers remove theirs before they return,
// so one last written before then was left by a writer that is gone.
const timespec ProgramStart = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

bool writtenBeforeProgramStart(const struct stat& info)
{
    return info.st_mtim.tv_sec < ProgramStart.tv_sec ||
           (info.st_mtim.tv_sec == ProgramStart.tv_sec && info.st_mtim.tv_nsec < ProgramStart.tv_nsec);
}

// Removes the temporary files a writer of the target's name left when it
// was killed between naming its new file and putting it in place: regular
// files of exactly this program's pattern for that name, of this user,
// written before this program started. (Names longer than the part a
// temporary borrows share the pattern of their first BorrowedNameLimit
// bytes.)
void removeStaleTemporaries(const Target& target)
{
    const int fd = openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* listing = fdopendir(fd);
    if (listing == nullptr) {
        close(fd);
        return;
    }
    const std::string prefix = temporaryPrefix(target.name);
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(listing)) {
        struct stat info {};
        if (isTemporaryName(entry->d_name, prefix) &&
            fstatat(dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == geteuid() && writtenBeforeProgramStart(info))
            stale.emplace_back(entry->d_name);
    }
    for (const std::string& name : stale)
        unlinkat(dirfd(listing), name.c_str(), 0);
    closedir(listing);
}

unsigned long randomSeed()
{
    return static_cast<unsigned long>(getpid()) * 2654435761ul ^
           static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Gives the unnamed file `fd` the name `name`: 0, or the error. Linking an
// open file needs a privilege; without it the kernel allows the same through
// the file's entry in /proc.
int linkUnnamed(int fd, int folder, const std::string& name)
{
    if (linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    if (errno != ENOENT && errno != EPERM && errno != EINVAL)
        return errno;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    return errno;
}

// Puts the written unnamed file in the target's place: 0, or the error.
int placeUnnamed(int fd, const Target& target)
{
    const int folder = target.folder.get();
    if (!target.exists) {
        const int error = linkUnnamed(fd, folder, target.name);
        if (error != EEXIST)
            return error;
        // Made meanwhile: replaced like a file that was there.
    }
    // A file cannot be linked over another, so the replacement takes a name
    // of its own for the two system calls between the link and the rename;
    // only a kill in that moment leaves it behind, until the next write of
    // the name removes it.
    unsigned long seed = randomSeed();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = temporaryName(target, seed);
        const int error = linkUnnamed(fd, folder, temporary);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        if (renameat(folder, temporary.c_str(), folder, target.name.c_str()) != 0) {
            const int failed = errno;
            unlinkat(folder, temporary.c_str(), 0);
            return failed;
        }
        return 0;
    }
    return EEXIST;
}

// The two ways of replacing the target with a new file beside it. Each
// leaves nothing behind when it fails, and sets `cause` to the system's error
// when the folder allowed no new file there (EACCES, EPERM) or the file
// system has no unnamed files (EOPNOTSUPP), so that another way is tried.

// An unnamed file (O_TMPFILE): a failure, a signal or a kill while it is
// written leaves nothing, since it has no name until it is complete.
Outcome replaceThroughUnnamed(const Target& target, std::string_view bytes, int& cause)
{
    FileDescriptor file(openat(target.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file.valid()) {
        // EISDIR: a kernel older than O_TMPFILE takes it for O_DIRECTORY.
        cause = errno == EISDIR || errno == EINVAL ? EOPNOTSUPP : errno;
        return systemError(errno);
    }
    if (Outcome filled = fill(file.get(), target, bytes); !filled)
        return filled;
    const int error = placeUnnamed(file.get(), target);
    if (error == 0)
        return Outcome::success();
    // ENOENT: no /proc to name the file through; a named file still works.
    cause = error == ENOENT ? EOPNOTSUPP : error;
    return systemError(error);
}

// A hidden named file, for a file system without unnamed files: removed on
// every failure, but a kill while it is written leaves it.
Outcome replaceThroughNamed(const Target& target, std::string_view bytes, int& cause)
{
    const int folder = target.folder.get();
    unsigned long seed = randomSeed();
    std::string temporary;
    FileDescriptor file;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        temporary = temporaryName(target, seed);
        file =
            FileDescriptor(openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file.valid() && errno != EEXIST) {
            cause = errno;
            return systemError(errno);
        }
    }
    if (!file.valid())
        return systemError(EEXIST);
    Outcome written = fill(file.get(), target, bytes);
    if (file.reset() != 0 && written)
        written = systemError(errno);
    if (written && renameat(folder, temporary.c_str(), folder, target.name.c_str()) != 0) {
        cause = errno;
        written = systemError(errno);
    }
    if (!written)
        unlinkat(folder, temporary.c_str(), 0);
    return written;
}

// Rewrites the existing file itself, where its folder allows no new file.
// The new length is reserved first, without changing the file's size, so
// that a full disk or a quota refuses the write while every byte of the old
// file is still there; only then is it written from the start, cut to the
// new length and synced. What remains is not atomic: a kill, a crash or a
// device error part way leaves the start of the new content over the rest
// of the old, and a file system that cannot reserve space (or, copying on
// write, needs more for the overwrite) can still run out of it part way.
Outcome writeInPlace(const Target& target, std::string_view bytes)
{
    const FileDescriptor file(
        openat(target.folder.get(), target.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return systemError(errno);
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        return systemError(errno);
    if (!S_ISREG(info.st_mode))
        return Outcome::refused(NotARegularFile);
    const auto length = static_cast<off_t>(bytes.size());
    // The reservation does not count against a file-size limit, which would
    // stop the write part way; it is checked here instead.
    if (rlimit limit{}; getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                        bytes.size() > limit.rlim_cur)
        return systemError(EFBIG);
    if (length > 0) {
        int reserved = 0;
        do
            reserved = fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, length);
        while (reserved != 0 && errno == EINTR);
        if (reserved != 0 && errno != EOPNOTSUPP)
            return systemError(errno);
    }
    if ((info.st_mode & 07000) != 0 && fchmod(file.get(), info.st_mode & 0777) != 0)
        return systemError(errno);
    if (Outcome written = writeAll(file.get(), bytes); !written)
        return written;
    if (ftruncate(file.get(), length) != 0)
        return systemError(errno);
    if (fsync(file.get()) != 0)
        return systemError(errno);
    return Outcome::success();
}

bool folderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM;
}

void syncFolder(const Target& target)
{
    // Makes the new name itself durable; a file system that cannot sync a
    // folder has still replaced the file.
    const FileDescriptor folder(openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        fsync(folder.get());
}

Outcome writeReplacing(const std::string& path, std::string_view bytes, bool unnamedFiles)
{
    ignoreFileSizeSignal();
    Target target;
    if (Outcome resolved = resolveTarget(path, target); !resolved)
        return resolved;
    if (Outcome allowed = checkExisting(target); !allowed)
        return allowed;

    int cause = unnamedFiles ? 0 : EOPNOTSUPP;
    Outcome written = unnamedFiles ? replaceThroughUnnamed(target, bytes, cause) : systemError(cause);
    if (!written && cause == EOPNOTSUPP)
        written = replaceThroughNamed(target, bytes, cause);
    if (!written && folderRefusesNewFiles(cause) && target.exists)
        return writeInPlace(target, bytes);
    if (written) {
        syncFolder(target);
        removeStaleTemporaries(target);
    }
    return written;
}

} // namespace

void ignoreFileSizeSignal()
{
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

Outcome writeFileReplacing(const std::string& path, std::string_view bytes)
{
    return writeReplacing(path, bytes, true);
}

Outcome writeFileReplacingThroughNamedFile(const std::string& path, std::string_view bytes)
{
    return writeReplacing(path, bytes, false);
}

Outcome checkWritable(const std::string& path)
{
    Target target;
    if (Outcome resolved = resolveTarget(path, target); !resolved)
        return resolved;
    if (target.exists)
        return checkExisting(target);
    if (faccessat(target.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return systemError(errno);
    return Outcome::success();
}

} // namespace quorvant
