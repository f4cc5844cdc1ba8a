// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <grp.h>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvant::testing_support {
namespace {

// Used as both the user id and the group id when root is given up.
constexpr uid_t NobodyId = 65534;

// Called by nftw for each entry. It returns 0 even when the removal fails, because any other value
// would stop the walk and leave the remaining entries behind.
int removeEntry(const char* path, const struct stat* info, int type, struct FTW*)
{
    (void)info;
    (void)type;
    remove(path);
    return 0;
}

int openUpEntry(const char* path, const struct stat* info, int type, struct FTW*)
{
    // FTW_DNR is a folder that can't be read. Owner rights are given back to folders because
    // deleting an entry depends on the rights of the folder holding it, not on those of the entry.
    if (type == FTW_D || type == FTW_DNR)
        chmod(path, 0700);
    (void)info;
    return 0;
}

// The names in `folder`, "." and ".." left out; none when it cannot be read.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return names;
    while (const dirent* entry = readdir(listing)) {
        // The name is copied at once, since the next readdir() may reuse the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(listing);
    return names;
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    const char* base = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty is treated like an unset one, and /tmp is used.
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/quorvant-test-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place. When it fails, m_path stays empty,
    // and the destructor takes that as nothing to delete.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder: " << std::strerror(errno);
        return;
    }
    m_path = pattern;
    // Readable and searchable by everyone, so a test that gives up root
    // can still reach the files it made.
    chmod(m_path.c_str(), 0755);
}

TemporaryFolder::~TemporaryFolder()
{
    if (m_path.empty())
        return;
    // Two walks are needed: the first goes from the top down and opens the folders up, the second
    // goes from the bottom up, since a folder must be empty before it can be removed. FTW_PHYS
    // keeps both from following symbolic links, so the targets of links are left alone.
    nftw(m_path.c_str(), openUpEntry, 16, FTW_PHYS);
    nftw(m_path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::vector<std::string> TemporaryFolder::entries() const
{
    return namesIn(m_path);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : m_name(name)
{
    // The old value is copied before the change, which may invalidate the pointer from getenv. A
    // variable that was set but empty is remembered as such and not confused with an unset one.
    if (const char* old = std::getenv(name))
        m_saved = old;
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_saved)
        setenv(m_name.c_str(), m_saved->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::string& path)
{
    char buffer[4096];
    // If the current folder can't be determined, m_saved stays empty and the destructor doesn't
    // try to go back.
    if (getcwd(buffer, sizeof buffer) != nullptr)
        m_saved = buffer;
    if (chdir(path.c_str()) != 0)
        ADD_FAILURE() << "cannot change to " << path;
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    if (!m_saved.empty() && chdir(m_saved.c_str()) != 0)
        ADD_FAILURE() << "cannot change back to " << m_saved;
}

UnprivilegedScope::UnprivilegedScope()
{
    if (geteuid() != 0)
        return;
    // The group goes first, because once the user is no longer root the process may not change its
    // group. Only the effective ids change; the real and saved user ids stay root, which is what
    // lets the destructor return.
    if (setegid(NobodyId) != 0 || seteuid(NobodyId) != 0) {
        ADD_FAILURE() << "cannot give up root: " << std::strerror(errno);
        return;
    }
    m_dropped = true;
}

UnprivilegedScope::~UnprivilegedScope()
{
    // The reverse order of the constructor: the user id comes back first, as root is needed to set
    // the group.
    if (m_dropped && (seteuid(0) != 0 || setegid(0) != 0))
        ADD_FAILURE() << "cannot take root back: " << std::strerror(errno);
}

bool becomeNobody()
{
    if (geteuid() != 0)
        return true;
    // Real, effective and saved ids are all replaced, so unlike UnprivilegedScope this can't be
    // undone in the same process. The supplementary groups are dropped first and the user id last,
    // as the earlier steps need root.
    return setgroups(0, nullptr) == 0 && setresgid(NobodyId, NobodyId, NobodyId) == 0 &&
           setresuid(NobodyId, NobodyId, NobodyId) == 0;
}

int runInChild(const std::function<int()>& body)
{
    // Output still buffered would be copied into the child by fork and could then be written
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0)
        _exit(body());
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // -1 stands for a failed fork or a child ended by a signal. It can't be confused with a result
    // of the body, which arrives as 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> runWithTimeLimit(unsigned seconds, const std::function<std::string()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        close(channel[0]);
        // When the time is up, SIGALRM ends the child unless the body handles it, and the parent
        // then sees no normal exit and returns nullopt. With 0 seconds no alarm is set.
        alarm(seconds);
        const std::string text = body();
        const bool sent = write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(sent ? 0 : 1);
    }
    // The parent must give up its own write end, or read() would not report the end of the text
    // after the child is gone.
    close(channel[1]);
    std::string text;
    char buffer[4096];
    // The pipe is emptied before the child is waited for. A text larger than the pipe's buffer
    // would otherwise block the child in write() while the parent waits for it.
    for (;;) {
        const ssize_t got = read(channel[0], buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Text that did arrive is thrown away if the child was killed or couldn't write all of it.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

int runWithFileSizeLimit(std::size_t limit, const std::function<int()>& body)
{
    return runInChild([&] {
        // With the signal ignored, a write beyond the limit fails with EFBIG, so the body can
        // watch its own error handling instead of being killed. The limit is set in the child and
        // leaves the test program unaffected.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            return 100;
        return body();
    });
}

std::string makeFifo(const TemporaryFolder& folder, std::string_view name)
{
    const std::string path = folder.file(name);
    if (mkfifo(path.c_str(), 0666) != 0)
        ADD_FAILURE() << "cannot make a FIFO at " << path;
    return path;
}

std::string makeSocket(const TemporaryFolder& folder, std::string_view name)
{
    const std::string path = folder.file(name);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; the zeroed structure supplies the
    // terminator.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        ADD_FAILURE() << "cannot make a socket at " << path;
    // Closing the descriptor leaves the socket's entry in the folder, which is what the caller
    // gets.
    if (fd >= 0)
        close(fd);
    return path;
}

std::string makeLink(const TemporaryFolder& folder, std::string_view name, const std::string& target)
{
    const std::string path = folder.file(name);
    // The target is stored as given and need not exist, so dangling links can be made too.
    if (symlink(target.c_str(), path.c_str()) != 0)
        ADD_FAILURE() << "cannot make a link at " << path;
    return path;
}

// A file that can't be opened gives an empty string, the same as an empty file.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        ADD_FAILURE() << "cannot write " << path;
}

bool exists(const std::string& path)
{
    struct stat info {};
    // lstat looks at the entry itself, so a link counts as existing even when its target is gone.
    return lstat(path.c_str(), &info) == 0;
}

unsigned permissionBits(const std::string& path)
{
    struct stat info {};
    // Follows links, and includes the set-id and sticky bits. A result of 0 means either no
    // permissions or a failed stat.
    return stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0u;
}

bool runningAsRoot()
{
    return geteuid() == 0;
}

namespace {

void describeEntries(const std::string& folder, const std::string& prefix, std::vector<std::string>& lines)
{
    for (const std::string& name : namesIn(folder)) {
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0)
            continue;
        std::ostringstream line;
        line << prefix << name << " type " << (info.st_mode & S_IFMT) << " mode " << std::oct
             << (info.st_mode & 07777) << std::dec << " owner " << info.st_uid << ":" << info.st_gid
             << " inode " << info.st_ino;
        // A folder's time changes whenever an entry is added or removed, so a file made and
        // deleted again leaves no trace in the snapshot.
        if (!S_ISDIR(info.st_mode))
            line << " modified " << info.st_mtim.tv_sec << "." << info.st_mtim.tv_nsec;
        if (S_ISREG(info.st_mode)) {
            line << " size " << info.st_size;
            // Contents are included up to 65536 bytes; a larger file is represented by its size,
            // time and inode.
            if (info.st_size <= 65536)
                line << " bytes [" << readBytes(path) << "]";
        } else if (S_ISLNK(info.st_mode)) {
            std::string target(4096, '\0');
            const ssize_t length = readlink(path.c_str(), target.data(), target.size());
            // readlink adds no terminator, so the buffer is cut to the length it returned, or to
            // nothing on failure.
            target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
            line << " link " << target;
        } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
            line << " device " << info.st_rdev;
        }
        lines.push_back(line.str());
        // The type comes from lstat, so a link to a folder is listed but not entered, and links
        // can't cause endless recursion.
        if (S_ISDIR(info.st_mode))
            describeEntries(path, prefix + name + "/", lines);
    }
}

} // namespace

std::string folderSnapshot(const std::string& path)
{
    std::vector<std::string> lines;
    describeEntries(path, "", lines);
    // readdir promises no order, so the lines are sorted to make two snapshots of the same state
    // equal as text.
    std::sort(lines.begin(), lines.end());
    std::string snapshot;
    for (const std::string& line : lines)
        snapshot += line + "\n";
    return snapshot;
}

ProcessResult runProgram(const TemporaryFolder& folder, std::vector<std::string> argv, std::string_view input,
                         std::size_t fileSizeLimit)
{
    // The three files stand in the test's own folder while the program runs, so the program can
    // see them there. They are removed before this function returns.
    const std::string inFile = folder.file(".stdin");
    const std::string outFile = folder.file(".stdout");
    const std::string errFile = folder.file(".stderr");
    writeBytes(inFile, input);
    const int status = runInChild([&] {
        const int in = open(inFile.c_str(), O_RDONLY);
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            return 126;
        if (fileSizeLimit != 0) {
            // An ignored signal stays ignored across exec, so the default is restored. A program
            // that then exceeds the limit without handling the signal is killed, and the status
            // becomes -1.
            std::signal(SIGXFSZ, SIG_DFL);
            // The limit also covers what the program writes to its output and error files, as
            // these are regular files.
            const rlimit fileSize{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
                return 126;
        }
        // execvp wants writable strings and a null pointer at the end. The pointers refer into
        // `argv`, which must hold at least the program's name.
        std::vector<char*> arguments;
        for (std::string& argument : argv)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        // Reached only when execvp failed. As in a shell, 127 means the program couldn't be
        // started; 126 marks a failure in the preparation above.
        return 127;
    });
    ProcessResult result{status, readBytes(outFile), readBytes(errFile)};
    unlink(inFile.c_str());
    unlink(outFile.c_str());
    unlink(errFile.c_str());
    return result;
}

} // namespace quorvant::testing_support
