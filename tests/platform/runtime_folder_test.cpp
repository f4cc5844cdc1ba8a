// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/runtime_folder.h"
#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvant {
namespace {

using namespace testing_support;

// Tests which XDG_RUNTIME_DIR values privateRuntimeFolder() accepts, whether peerIsThisUser()
// recognises the user behind a Unix socket, and whether FileLock keeps out a second holder. A
// table of folder recipes drives the first test, which builds the folder, sets the variable and
// compares the answer. The other tests use real sockets and lock files, and fork a child where a
// second user or a process to kill is needed. The cases that need another user are skipped without
// root.
constexpr uid_t NobodyId = 65534;

// A runtime folder as a session might set it: what XDG_RUNTIME_DIR names,
// made in the test's folder, and whether the program may use it.
struct RuntimeCase {
    const char* name;
    std::function<std::optional<std::string>(const TemporaryFolder&)> make; // the value; none: unset
    bool accepted;
    bool needsRoot = false; // to give the folder to another user
};

void PrintTo(const RuntimeCase& value, std::ostream* out)
{
    *out << value.name;
}

std::string folderWithMode(const TemporaryFolder& folder, mode_t mode)
{
    const std::string path = folder.file("runtime");
    mkdir(path.c_str(), 0700);
    // mkdir filters its mode through the umask, so the exact bits are set by a separate chmod;
    // 01777 and 02700 also carry special bits that the plain 0700 above lacks.
    chmod(path.c_str(), mode);
    return path;
}

const std::vector<RuntimeCase> RuntimeCases = {
    {"private_folder", [](const TemporaryFolder& f) { return folderWithMode(f, 0700); }, true},
    {"private_folder_with_a_trailing_slash",
     [](const TemporaryFolder& f) { return folderWithMode(f, 0700) + "/"; }, true},
    {"folder_others_may_read", [](const TemporaryFolder& f) { return folderWithMode(f, 0755); }, false},
    {"folder_the_group_may_enter", [](const TemporaryFolder& f) { return folderWithMode(f, 0710); }, false},
    {"shared_sticky_folder_as_tmp_is", [](const TemporaryFolder& f) { return folderWithMode(f, 01777); },
     false},
    {"private_folder_with_the_setgid_bit", [](const TemporaryFolder& f) { return folderWithMode(f, 02700); },
     false},
    {"link_to_a_private_folder",
     [](const TemporaryFolder& f) { return makeLink(f, "link", folderWithMode(f, 0700)); }, false},
    {"another_users_private_folder",
     [](const TemporaryFolder& f) {
         const std::string path = folderWithMode(f, 0700);
         if (chown(path.c_str(), NobodyId, NobodyId) != 0)
             ADD_FAILURE() << "cannot give the folder away";
         return path;
     },
     false, true},
    {"a_file",
     [](const TemporaryFolder& f) {
         writeBytes(f.file("runtime"), "");
         // The mode is the one an accepted folder has, so the row differs from private_folder in
         // file type and not in permissions.
         chmod(f.file("runtime").c_str(), 0700);
         return f.file("runtime");
     },
     false},
    {"missing_folder", [](const TemporaryFolder& f) { return f.file("missing"); }, false},
    {"relative_name", [](const TemporaryFolder&) { return std::string("runtime"); }, false},
    {"empty", [](const TemporaryFolder&) { return std::string(); }, false},
    {"unset", [](const TemporaryFolder&) { return std::nullopt; }, false},
};

class RuntimeFolder : public testing::TestWithParam<RuntimeCase> {
protected:
    TemporaryFolder m_folder;
};

TEST_P(RuntimeFolder, is_used_only_when_it_is_a_real_folder_of_this_user_that_no_one_else_may_enter)
{
    if (GetParam().needsRoot && !runningAsRoot())
        GTEST_SKIP() << "needs root to give the folder to another user";
    // The recipe runs before the working directory changes, and its string stays in scope for as
    // long as the variable that is set from it.
    const std::optional<std::string> value = GetParam().make(m_folder);
    // In the test's folder, for the row with a relative name.
    ScopedWorkingDirectory here(m_folder.path());
    // A null pointer stands for the unset row, which keeps it apart from the row whose value is an
    // empty string.
    ScopedEnvironment variable("XDG_RUNTIME_DIR", value ? value->c_str() : nullptr);
    const std::optional<std::string> folder = privateRuntimeFolder();
    // Accepted rows share one expected path without a trailing slash, so the row that passes
    // "runtime/" also checks that the slash is dropped from the answer.
    if (GetParam().accepted)
        EXPECT_EQ(folder, m_folder.file("runtime"));
    else
        EXPECT_EQ(folder, std::nullopt) << folder.value_or("");
}

INSTANTIATE_TEST_SUITE_P(Instance, RuntimeFolder, testing::ValuesIn(RuntimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A socket listening at `path` that everyone may connect to.
FileDescriptor listenAt(const std::string& path)
{
    FileDescriptor server(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy() adds no terminator; the zeroed address supplies it, because the last byte is never
    // written.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    // The socket file exists only after bind, so chmod comes second; connecting to a Unix socket
    // needs write permission on that file, which the umask may have taken from other users. Once
    // listen has succeeded, a client can connect before the test calls accept4.
    if (bind(server.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(path.c_str(), 0777) != 0 || listen(server.get(), 4) != 0)
        ADD_FAILURE() << "cannot listen at " << path;
    return server;
}

// Connects to `path` as another user in a forked child, which waits for the
// test to let it go; the child's id.
pid_t connectAsNobody(const std::string& path)
{
    const pid_t child = fork();
    if (child == 0) {
        const int client = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        // The user changes before connect because the kernel records a Unix socket client's
        // credentials at that moment.
        if (!becomeNobody() ||
            connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            _exit(1);
        // The child stays alive with its end open until the test kills it. It leaves through
        // _exit, so it never returns into the test runner or destroys its copies of the test's
        // objects.
        pause();
        _exit(0);
    }
    return child;
}

TEST(PeerUser, the_other_end_of_a_pair_of_this_process_is_this_user)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    const FileDescriptor one(pair[0]);
    const FileDescriptor other(pair[1]);
    EXPECT_TRUE(peerIsThisUser(one.get()));
    EXPECT_TRUE(peerIsThisUser(other.get()));
}

TEST(PeerUser, a_connection_from_another_user_is_not_this_user)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs root to connect as another user";
    TemporaryFolder folder;
    const FileDescriptor server = listenAt(folder.file("socket"));
    const pid_t child = connectAsNobody(folder.file("socket"));
    const FileDescriptor connection(accept4(server.get(), nullptr, nullptr, SOCK_CLOEXEC));
    ASSERT_TRUE(connection.valid());
    EXPECT_FALSE(peerIsThisUser(connection.get()));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(PeerUser, a_descriptor_that_is_no_socket_is_not_this_user)
{
    const FileDescriptor file(open("/dev/null", O_RDONLY | O_CLOEXEC));
    EXPECT_FALSE(peerIsThisUser(file.get()));
    EXPECT_FALSE(peerIsThisUser(-1));
}

TEST(FileLock, is_held_by_one_at_a_time_until_released)
{
    TemporaryFolder folder;
    const std::string path = folder.file("quorvant.lock");
    FileLock first;
    ASSERT_TRUE(first.tryLock(path));
    EXPECT_EQ(permissionBits(path), 0600u);
    FileLock second;
    // Both locks belong to the same process, so this also shows that the lock is tied to its
    // holder and not to the process: a classic fcntl record lock would be granted again here.
    EXPECT_FALSE(second.tryLock(path));
    first.unlock();
    EXPECT_TRUE(second.tryLock(path));
}

TEST(FileLock, a_holder_killed_with_sigkill_lets_it_go)
{
    TemporaryFolder folder;
    const std::string path = folder.file("quorvant.lock");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        FileLock held;
        // The answer goes through the pipe after the attempt, so the parent's read blocks until
        // the lock is really held and its own attempt cannot come first.
        const char taken = held.tryLock(path) ? 'Y' : 'N';
        if (write(ready[1], &taken, 1) != 1)
            _exit(1);
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(taken, 'Y');
    FileLock mine;
    EXPECT_FALSE(mine.tryLock(path));
    // SIGKILL runs no destructor in the child, so the release has to come from the kernel closing
    // the dead process's files. waitpid makes sure the process has ended before the lock is tried
    // again.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.tryLock(path));
}

TEST(FileLock, a_link_in_place_of_the_file_is_not_followed)
{
    TemporaryFolder folder;
    // The target exists, so a refusal cannot be put down to a dangling link.
    writeBytes(folder.file("elsewhere"), "");
    const std::string link = makeLink(folder, "quorvant.lock", folder.file("elsewhere"));
    FileLock lock;
    EXPECT_FALSE(lock.tryLock(link));
}

} // namespace
} // namespace quorvant
