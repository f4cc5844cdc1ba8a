#include "platform/safe_write.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvant {
namespace {

// Longest name the temporary may borrow from the target, so that the prefix,
// the name and the suffix stay within a file name's 255 bytes.
constexpr std::size_t BorrowedNameLimit = 200;
constexpr int SymlinkLimit = 40;

Outcome failure(const std::string& path, const char* what, int error)
{
    return Outcome::refused(path + ": " + what + ": " + std::strerror(error));
}

std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at; it need not exist.
Outcome resolveLinks(const std::string& path, std::string& resolved)
{
    resolved = path;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return Outcome::success();
        if (hops == SymlinkLimit)
            return failure(path, "following links", ELOOP);
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(resolved.c_str(), target.data(), target.size());
        if (length < 0)
            return failure(path, "reading link", errno);
        if (static_cast<std::size_t>(length) >= target.size())
            return failure(path, "reading link", ENAMETOOLONG);
        target.resize(static_cast<std::size_t>(length));
        resolved = target.front() == '/' ? target : directoryOf(resolved) + "/" + target;
    }
}

bool writeAll(int fd, std::string_view bytes, int& error)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (written == 0) {
            error = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates a new, empty file beside `target` with a name no other file has.
int createTemporary(const std::string& target, mode_t mode, std::string& name, int& error)
{
    const std::string prefix =
        directoryOf(target) + "/." + baseNameOf(target).substr(0, BorrowedNameLimit) + ".";
    unsigned long seed =
        static_cast<unsigned long>(getpid()) * 2654435761ul ^
        static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        unsigned long value = seed;
        for (int i = 0; i < 8; ++i) {
            name.push_back(digits[value % 36]);
            value /= 36;
        }
        name += ".tmp";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
        seed = seed * 6364136223846793005ul + 1442695040888963407ul;
    }
    error = EEXIST;
    return -1;
}

void syncDirectory(const std::string& directory)
{
    // Makes the rename itself durable; a file system that cannot sync a
    // folder has still replaced the file.
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

Outcome writeFileReplacing(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return failure(path, "opening", ENOENT);
    std::string target;
    if (Outcome resolved = resolveLinks(path, target); !resolved)
        return resolved;

    mode_t mode = 0666; // the umask applies to a new file
    bool replacing = false;
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return failure(path, "replacing", S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return failure(path, "opening", errno);
        mode = info.st_mode & 07777;
        replacing = true;
    } else if (errno != ENOENT) {
        return failure(path, "opening", errno);
    }

    int error = 0;
    std::string temporary;
    const int fd = createTemporary(target, mode, temporary, error);
    if (fd < 0)
        return failure(path, "creating", error);

    const char* step = nullptr;
    if (replacing && fchmod(fd, mode) != 0) {
        step = "setting permissions";
        error = errno;
    } else if (!writeAll(fd, bytes, error)) {
        step = "writing";
    } else if (fsync(fd) != 0) {
        step = "writing";
        error = errno;
    }
    if (close(fd) != 0 && step == nullptr) {
        step = "writing";
        error = errno;
    }
    if (step == nullptr && rename(temporary.c_str(), target.c_str()) != 0) {
        step = "replacing";
        error = errno;
    }
    if (step != nullptr) {
        unlink(temporary.c_str());
        return failure(path, step, error);
    }
    syncDirectory(directoryOf(target));
    return Outcome::success();
}

} // namespace quorvant
