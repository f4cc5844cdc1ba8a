// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/file_descriptor.h"
#include "platform/safe_write.h"
#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace quorvant {
namespace {

using namespace testing_support;

// Tests that writing a file either puts the whole new contents in place or leaves the old file as
// it was, for both ways the writer can make its temporary. SafeWrite covers permissions, links,
// ownership, stale temporaries and rewriting in place; WriteAttack plants targets the writer must
// refuse and compares the folder before and after. WriterProcess runs the writer as a separate
// program and kills it at one system call stop after another. Changes of user and limits on file
// size are confined to a scope or a child, so that the checks afterwards run with the test's own
// rights.
constexpr uid_t NobodyId = 65534;

// The writer as the program uses it, and the same forced to take a named
// temporary file, as it does on a file system without unnamed files.
struct Strategy {
    const char* name;
    // A plain function pointer, so that one test body can run with either writer; the
    // parameterised suites take the strategy as a parameter or as part of one.
    Outcome (*write)(const std::string&, std::string_view);
};

void PrintTo(const Strategy& value, std::ostream* out)
{
    *out << value.name;
}

const Strategy UnnamedFile{"unnamed_file", writeFileReplacing};
const Strategy NamedFile{"named_file", writeFileReplacingThroughNamedFile};

// The names in a folder below the test's own.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

ino_t inodeOf(const std::string& path)
{
    // A failed stat gives 0, so a comparison of two inodes means something only when the file
    // existed both times.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class SafeWrite : public testing::TestWithParam<Strategy> {
protected:
    // Hides the system call of the same name inside the test bodies: there, write(path, bytes)
    // runs the strategy under test.
    Outcome write(const std::string& path, std::string_view bytes) { return GetParam().write(path, bytes); }

    TemporaryFolder m_folder;
};

TEST_P(SafeWrite, new_file_gets_the_bytes_and_the_usual_permissions)
{
    // Fixes the umask so that the usual 0666 comes out as 0644 whatever the caller's setting. It
    // is put back before the first assertion, because a failing ASSERT returns at once and would
    // leave the changed mask to later tests.
    const mode_t mask = umask(022);
    const Outcome written = write(m_folder.file("new.qrv"), "new bytes");
    umask(mask);
    ASSERT_TRUE(written.ok()) << written.reason();
    EXPECT_EQ(readBytes(m_folder.file("new.qrv")), "new bytes");
    EXPECT_EQ(permissionBits(m_folder.file("new.qrv")), 0644u);
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"new.qrv"});
}

TEST_P(SafeWrite, replaced_file_keeps_its_permissions_and_leaves_no_temporary)
{
    // The old contents are longer than the new, so a tail left behind by an overwrite without
    // truncation would show.
    writeBytes(m_folder.file("loan.qrv"), "old bytes that were longer");
    chmod(m_folder.file("loan.qrv").c_str(), 0640);
    const ino_t old = inodeOf(m_folder.file("loan.qrv"));
    ASSERT_TRUE(write(m_folder.file("loan.qrv"), "new").ok());
    EXPECT_EQ(readBytes(m_folder.file("loan.qrv")), "new");
    EXPECT_EQ(permissionBits(m_folder.file("loan.qrv")), 0640u);
    EXPECT_NE(inodeOf(m_folder.file("loan.qrv")), old) << "a whole new file takes the name";
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"loan.qrv"});
}

TEST_P(SafeWrite, setuid_setgid_and_sticky_bits_are_not_carried_over)
{
    writeBytes(m_folder.file("out.wkt"), "old");
    ASSERT_EQ(chmod(m_folder.file("out.wkt").c_str(), 07755), 0);
    ASSERT_TRUE(write(m_folder.file("out.wkt"), "new").ok());
    EXPECT_EQ(permissionBits(m_folder.file("out.wkt")), 0755u);
}

TEST_P(SafeWrite, empty_bytes_make_an_empty_file)
{
    writeBytes(m_folder.file("loan.qrv"), "old");
    ASSERT_TRUE(write(m_folder.file("loan.qrv"), "").ok());
    EXPECT_EQ(readBytes(m_folder.file("loan.qrv")), "");
}

TEST_P(SafeWrite, symbolic_link_is_written_through_and_stays_a_link)
{
    mkdir(m_folder.file("real").c_str(), 0755);
    writeBytes(m_folder.file("real/loan.qrv"), "old");
    // A relative link target is resolved from the folder that holds the link, so the chain runs
    // from link-to-link.qrv to link.qrv and on to real/loan.qrv.
    ASSERT_EQ(symlink("real/loan.qrv", m_folder.file("link.qrv").c_str()), 0);
    ASSERT_EQ(symlink("link.qrv", m_folder.file("link-to-link.qrv").c_str()), 0);
    ASSERT_TRUE(write(m_folder.file("link-to-link.qrv"), "new").ok());
    EXPECT_EQ(readBytes(m_folder.file("real/loan.qrv")), "new");
    struct stat info {};
    ASSERT_EQ(lstat(m_folder.file("link.qrv").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(lstat(m_folder.file("link-to-link.qrv").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // The three entries are the folder "real" and the two links.
    EXPECT_EQ(m_folder.entries().size(), 3u) << "nothing left beside the links";
}

TEST_P(SafeWrite, dangling_link_creates_the_file_it_names)
{
    ASSERT_EQ(symlink("target.qrv", m_folder.file("link.qrv").c_str()), 0);
    ASSERT_TRUE(write(m_folder.file("link.qrv"), "new").ok());
    EXPECT_EQ(readBytes(m_folder.file("target.qrv")), "new");
}

TEST_P(SafeWrite, writable_file_in_a_read_only_folder_is_rewritten_in_place)
{
    mkdir(m_folder.file("locked").c_str(), 0755);
    const std::string file = m_folder.file("locked/loan.qrv");
    writeBytes(file, "old bytes, longer than the new ones");
    chmod(file.c_str(), 0666);
    // Without write permission on the folder no temporary can be created or renamed there, which
    // leaves the file itself as the one thing that can be written. The folder is locked last,
    // after the file has been made in it.
    chmod(m_folder.file("locked").c_str(), 0555);
    const ino_t old = inodeOf(file);
    Outcome written = Outcome::success();
    {
        // Root ignores permission bits, so the write has to run without privileges. The scope
        // closes before the checks, which then run with the test's own rights.
        UnprivilegedScope unprivileged;
        written = write(file, "new");
    }
    ASSERT_TRUE(written.ok()) << written.reason();
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(inodeOf(file), old) << "the same file, rewritten";
    EXPECT_EQ(permissionBits(file), 0666u);
    EXPECT_EQ(namesIn(m_folder.file("locked")), std::vector<std::string>{"loan.qrv"}) << "no temporary file";
}

// A tmpfs of `size` bytes mounted on a folder of the test, for a full disk;
// unmounted when the test ends.
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& path, const char* size) : m_path(path)
    {
        mkdir(m_path.c_str(), 0755);
        const std::string options = std::string("size=") + size + ",mode=0755";
        m_mounted = mount("tmpfs", m_path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
        // errno is read straight after mount, before another call can change it.
        if (!m_mounted)
            m_error = std::strerror(errno);
    }
    ~SmallFileSystem()
    {
        // The detaching unmount works even if something still has a file open there. A test holds
        // this object as a local, so it goes before the fixture's m_folder is destroyed and the
        // mount is gone by the time the folder is cleaned up.
        if (m_mounted)
            umount2(m_path.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same path a second time.
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& error() const { return m_error; }
    // Takes every free block with a file of its own.
    void fill() const
    {
        const FileDescriptor filler(open((m_path + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
        const std::string block(4096, 'f');
        // Whole blocks are written until the first failure, then single bytes take whatever is
        // left of a partly filled block. The file stays after its descriptor closes, so the space
        // remains taken.
        while (::write(filler.get(), block.data(), block.size()) > 0) {
        }
        while (::write(filler.get(), block.data(), 1) > 0) {
        }
    }

private:
    std::string m_path;
    bool m_mounted = false;
    std::string m_error;
};

// `folder`/locked/loan.qrv holding `old`, a file everyone may write in a
// folder only root may write; its name.
std::string lockedFile(const std::string& folder, const std::string& old)
{
    mkdir((folder + "/locked").c_str(), 0755);
    const std::string file = folder + "/locked/loan.qrv";
    writeBytes(file, old);
    chmod(file.c_str(), 0666);
    // The folder loses its write permission last; a test without root could not create the file in
    // it afterwards.
    chmod((folder + "/locked").c_str(), 0555);
    return file;
}

// Writes `bytes` to `file` as another user (without root: as this one, whom
// the folder refuses too) in a forked child, once `limit` has run there;
// the reason the writer gave, or "written".
std::string writeAsAnotherUser(
    const std::string& file, const Strategy& strategy, std::string_view bytes,
    const std::function<void()>& limit = [] {})
{
    // The user and the limit change only in the child, so the test process can still read and
    // clean up its files. The limit is set after the change of user, just before the write.
    const std::optional<std::string> reason = runWithTimeLimit(10, [&] {
        if (!becomeNobody())
            return std::string("cannot become another user");
        limit();
        const Outcome written = strategy.write(file, bytes);
        return written ? std::string("written") : written.reason();
    });
    return reason.value_or("the writer did not return");
}

TEST_P(SafeWrite, rewriting_in_place_on_a_full_disk_keeps_the_old_file_byte_for_byte)
{
    const SmallFileSystem disk(m_folder.file("disk"), "64k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs for a full disk here (" << disk.error() << "); needs root";
    // The old contents are 19 + 9000 + 2 = 9021 bytes, which take three blocks of 4096, while the
    // 40000 new bytes need ten. The write therefore runs out of space even if the old file's own
    // blocks are used again.
    const std::string old = "\"Pmt\",\"Principal\"\r\n" + std::string(9000, 'o') + "\r\n";
    const std::string file = lockedFile(m_folder.file("disk"), old);
    disk.fill();
    // The old file's own blocks are all the space there is.
    EXPECT_EQ(writeAsAnotherUser(file, GetParam(), std::string(40000, 'n')), "No space left on device");
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(namesIn(m_folder.file("disk/locked")), std::vector<std::string>{"loan.qrv"});
}

TEST_P(SafeWrite, rewriting_in_place_past_a_file_size_limit_keeps_the_old_file_byte_for_byte)
{
    const std::string old(9000, 'o');
    const std::string file = lockedFile(m_folder.path(), old);
    const std::string reason = writeAsAnotherUser(file, GetParam(), std::string(40000, 'n'), [] {
        // The limit of 16384 lies between the 9000 old bytes and the 40000 new ones: the old file
        // fits under it, and the new one fails part of the way through.
        const rlimit fileSize{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(readBytes(file), old);
}

// A small file in `folder`, last written `age` seconds from now (a
// negative age is in the past).
void plantFile(const TemporaryFolder& folder, const std::string& name, long age)
{
    writeBytes(folder.file(name), "a whole new file");
    // utimensat takes the access time first and the modification time second; both get the same
    // moment. With an age of -3600 the file looks an hour old.
    const timespec when[2] = {{time(nullptr) + age, 0}, {time(nullptr) + age, 0}};
    if (utimensat(AT_FDCWD, folder.file(name).c_str(), when, 0) != 0)
        ADD_FAILURE() << "cannot date " << name;
}

TEST_P(SafeWrite, the_next_write_removes_the_names_stale_temporaries_and_nothing_else)
{
    constexpr long HourAgo = -3600;
    writeBytes(m_folder.file("loan.qrv"), "old");
    plantFile(m_folder, ".loan.qrv.k3j9x0qa.tmp", HourAgo);
    plantFile(m_folder, ".loan.qrv.00000000.tmp", HourAgo);
    std::vector<std::string> kept = {
        ".loan.qrv.p0p0p0p0.tmp",  // written since the program started: a writer at work
        ".other.qrv.k3j9x0qa.tmp", // another name's
        ".loan.qrv.K3J9X0QA.tmp",  // not the program's pattern
        ".loan.qrv.k3j9x0q.tmp",
        ".loan.qrv.k3j9x0qaa.tmp",
        "loan.qrv.k3j9x0qa.tmp",
        ".loan.qrv.k3j9x0qa.bak",
        "loan.qrv",
    };
    // A date 60 seconds ahead is later than the start of the program however slowly the test runs,
    // so this file counts as one still being written.
    plantFile(m_folder, kept[0], 60);
    // The loop skips the first name, dated above, and the last, "loan.qrv", which is the target
    // itself and already exists. With eight names it plants those at indexes 1 to 6.
    for (std::size_t i = 1; i + 1 < kept.size(); ++i)
        plantFile(m_folder, kept[i], HourAgo);
    // A link of the pattern is not a temporary file, whatever it points at.
    ASSERT_EQ(symlink("loan.qrv", m_folder.file(".loan.qrv.linklink.tmp").c_str()), 0);
    kept.push_back(".loan.qrv.linklink.tmp");
    if (runningAsRoot()) {
        // Name and age match the pattern of a stale temporary, so the owner is the one thing that
        // keeps this file from being removed.
        plantFile(m_folder, ".loan.qrv.nobodyzz.tmp", HourAgo);
        ASSERT_EQ(chown(m_folder.file(".loan.qrv.nobodyzz.tmp").c_str(), NobodyId, NobodyId), 0);
        kept.push_back(".loan.qrv.nobodyzz.tmp"); // another user's
    }

    ASSERT_TRUE(write(m_folder.file("loan.qrv"), "new").ok());
    // Both lists are sorted because folder entries come in no fixed order. Comparing the whole
    // lists catches a file wrongly removed as well as a stale one left behind.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> entries = m_folder.entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, kept);
}

TEST_P(SafeWrite, root_rewriting_someone_elses_file_leaves_it_theirs)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs root to own a file for another user";
    writeBytes(m_folder.file("loan.qrv"), "old");
    // A new file made by root would belong to root, so this test fails if the writer replaces the
    // file without giving the new one the old owner and group.
    ASSERT_EQ(chown(m_folder.file("loan.qrv").c_str(), NobodyId, NobodyId), 0);
    ASSERT_TRUE(write(m_folder.file("loan.qrv"), "new").ok());
    struct stat info {};
    ASSERT_EQ(stat(m_folder.file("loan.qrv").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, NobodyId);
    EXPECT_EQ(info.st_gid, NobodyId);
}

TEST_P(SafeWrite, a_full_disk_is_a_write_error_and_the_old_file_survives)
{
    writeBytes(m_folder.file("loan.qrv"), "old");
    // The limit of 4096 bytes is far below the 100000 written. The lambda packs the result into a
    // number: 0 for the expected refusal, 1 for a write wrongly reported as done, 2 for some other
    // reason.
    const int status = runWithFileSizeLimit(4096, [&] {
        const Outcome written = write(m_folder.file("loan.qrv"), std::string(100000, 'x'));
        return written.ok() ? 1 : written.reason() == "File too large" ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "1: the shortened write was not reported, 2: another reason";
    EXPECT_EQ(readBytes(m_folder.file("loan.qrv")), "old");
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"loan.qrv"});
}

// A sticky folder everyone may write to, as /tmp is, owned by `owner`.
std::string publicFolder(const TemporaryFolder& folder, uid_t owner)
{
    const std::string path = folder.file("public");
    mkdir(path.c_str(), 0755);
    chmod(path.c_str(), 01777);
    if (chown(path.c_str(), owner, owner) != 0)
        ADD_FAILURE() << "cannot give the folder to " << owner;
    return path;
}

// A link in the public folder that belongs to `owner`.
std::string linkInPublicFolder(const TemporaryFolder& folder, const std::string& target, uid_t owner)
{
    const std::string link = folder.file("public/out.pdf");
    // lchown changes the owner of the link itself, where chown would follow it and change the
    // target.
    if (symlink(target.c_str(), link.c_str()) != 0 || lchown(link.c_str(), owner, owner) != 0)
        ADD_FAILURE() << "cannot plant the link";
    return link;
}

TEST_P(SafeWrite, someone_elses_writable_file_in_a_sticky_public_folder_is_rewritten_in_place)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs root to own the file that another user writes";
    publicFolder(m_folder, 0);
    const std::string file = m_folder.file("public/shared.wkt");
    writeBytes(file, "root's old bytes");
    chmod(file.c_str(), 0666);
    const ino_t old = inodeOf(file);
    Outcome written = Outcome::success();
    {
        // The sticky folder lets no one else replace root's file, but the
        // file itself lets everyone write it.
        UnprivilegedScope unprivileged;
        written = write(file, "new");
    }
    ASSERT_TRUE(written.ok()) << written.reason();
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(inodeOf(file), old);
    EXPECT_EQ(namesIn(m_folder.file("public")), std::vector<std::string>{"shared.wkt"})
        << "no temporary file";
}

TEST_P(SafeWrite, links_in_a_sticky_public_folder_are_followed_when_the_writer_or_the_folder_owns_them)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs root to give the folder and its links to another user";
    // The folder belongs to NobodyId and the writer is root, so the two links below stand for the
    // two owners that are allowed: the writer, then the folder's owner. The target "../mine.pdf"
    // leads from the public folder back to the test's own.
    publicFolder(m_folder, NobodyId);
    writeBytes(m_folder.file("mine.pdf"), "old");
    {
        const std::string link = linkInPublicFolder(m_folder, "../mine.pdf", 0);
        ASSERT_TRUE(write(link, "written through the writer's own link").ok());
        // Both links have the same name, and symlink fails on a name that exists, so the first has
        // to go before the second is planted.
        unlink(link.c_str());
    }
    {
        const std::string link = linkInPublicFolder(m_folder, "../mine.pdf", NobodyId);
        ASSERT_TRUE(write(link, "written through the folder owner's link").ok());
    }
    EXPECT_EQ(readBytes(m_folder.file("mine.pdf")), "written through the folder owner's link");
}

INSTANTIATE_TEST_SUITE_P(Files, SafeWrite, testing::Values(UnnamedFile, NamedFile),
                         [](const auto& info) { return std::string(info.param.name); });

// A trap for the writer: what it must refuse, and why, leaving everything
// in the folder as it was.
struct Attack {
    const char* name;
    // Sets the trap in the folder and gives the name to write.
    std::function<std::string(const TemporaryFolder&)> plant;
    // Compared with the writer's reason as a whole string, so a change to the wording of a message
    // breaks the row that expects it.
    const char* reason;
    bool needsRoot = false;    // to make a device or to plant another user's link
    bool unprivileged = false; // written as a user the permissions apply to
};

void PrintTo(const Attack& value, std::ostream* out)
{
    *out << value.name;
}

std::string fifo(const TemporaryFolder& folder)
{
    return makeFifo(folder, "loan.qrv");
}

std::string device(const TemporaryFolder& folder)
{
    // A null device of the folder's own, so that a writer that went wrong
    // could not harm the system's.
    if (mknod(folder.file("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        ADD_FAILURE() << "cannot make a device";
    return folder.file("device");
}

std::string linkTo(const TemporaryFolder& folder, const std::string& target)
{
    return makeLink(folder, "link.qrv", target);
}

std::string plantedLink(const TemporaryFolder& folder, const char* target)
{
    // The folder belongs to root and the link to NobodyId, so for a writer running as root the
    // link is neither its own nor the folder owner's. That is the one difference from the links
    // that are followed in the test above.
    publicFolder(folder, 0);
    // The victim exists for both planted links; "../created" names something else that does not,
    // which makes that link dangle. Either way the snapshot shows a changed victim or a file newly
    // created.
    writeBytes(folder.file("victim"), "the victim's bytes");
    return linkInPublicFolder(folder, target, NobodyId);
}

const std::vector<Attack> Attacks = {
    {"fifo", fifo, "not a regular file"},
    {"character_device", device, "not a regular file", true},
    {"socket", [](const TemporaryFolder& folder) { return makeSocket(folder, "socket"); },
     "not a regular file"},
    {"folder",
     [](const TemporaryFolder& folder) {
         mkdir(folder.file("loans").c_str(), 0755);
         return folder.file("loans");
     },
     "is a folder"},
    {"existing_folder_name_ending_in_a_slash",
     [](const TemporaryFolder& folder) {
         mkdir(folder.file("loans").c_str(), 0755);
         return folder.file("loans") + "/";
     },
     "is a folder"},
    {"new_name_ending_in_a_slash", [](const TemporaryFolder& folder) { return folder.file("loans/"); },
     "is a folder"},
    {"link_to_a_fifo", [](const TemporaryFolder& folder) { return linkTo(folder, fifo(folder)); },
     "not a regular file"},
    {"link_to_a_device", [](const TemporaryFolder& folder) { return linkTo(folder, device(folder)); },
     "not a regular file", true},
    {"link_to_a_folder",
     [](const TemporaryFolder& folder) {
         mkdir(folder.file("loans").c_str(), 0755);
         return linkTo(folder, "loans");
     },
     "is a folder"},
    {"link_planted_by_another_user_in_a_sticky_public_folder",
     [](const TemporaryFolder& folder) { return plantedLink(folder, "../victim"); }, "Permission denied",
     true},
    {"dangling_link_planted_by_another_user_in_a_sticky_public_folder",
     [](const TemporaryFolder& folder) { return plantedLink(folder, "../created"); }, "Permission denied",
     true},
    {"links_in_a_loop",
     [](const TemporaryFolder& folder) {
         // The links name each other, so following "a" leads to "b" and back without end, until
         // the limit on links is reached.
         EXPECT_EQ(symlink("b", folder.file("a").c_str()), 0);
         EXPECT_EQ(symlink("a", folder.file("b").c_str()), 0);
         return folder.file("a");
     },
     "Too many levels of symbolic links"},
    {"read_only_file",
     [](const TemporaryFolder& folder) {
         writeBytes(folder.file("loan.qrv"), "old");
         // The row is marked unprivileged because root could write the file in spite of its 0444
         // mode.
         chmod(folder.file("loan.qrv").c_str(), 0444);
         return folder.file("loan.qrv");
     },
     "Permission denied", false, true},
    {"new_file_in_a_read_only_folder",
     [](const TemporaryFolder& folder) {
         mkdir(folder.file("locked").c_str(), 0555);
         return folder.file("locked/loan.qrv");
     },
     "Permission denied", false, true},
    {"missing_folder", [](const TemporaryFolder& folder) { return folder.file("missing/loan.qrv"); },
     "No such file or directory"},
    {"empty_name", [](const TemporaryFolder&) { return std::string(); }, "No such file or directory"},
};

class WriteAttack : public testing::TestWithParam<std::tuple<Attack, Strategy>> {
protected:
    TemporaryFolder m_folder;
};

TEST_P(WriteAttack, is_refused_with_a_clear_reason_and_everything_stays_as_it_was)
{
    // Named, not bound, so that the lambda below may capture them with clang 14.
    const Attack& attack = std::get<0>(GetParam());
    const Strategy& strategy = std::get<1>(GetParam());
    if (attack.needsRoot && !runningAsRoot())
        GTEST_SKIP() << "needs root to set the trap";
    const std::string path = attack.plant(m_folder);
    // Taken after the trap is set, so that a difference later on comes from the writer alone.
    const std::string before = folderSnapshot(m_folder.path());
    // A writer that opened the FIFO would wait for a reader; it is stopped
    // here rather than hang the tests.
    const std::optional<std::string> reason = runWithTimeLimit(10, [&] {
        // The optional lets the scope begin only for rows that ask for it and still last until
        // after the write; a scope declared inside the if would end before the writer ran.
        std::optional<UnprivilegedScope> unprivileged;
        if (attack.unprivileged)
            unprivileged.emplace();
        const Outcome written = strategy.write(path, "new bytes");
        return written ? std::string("written") : written.reason();
    });
    ASSERT_TRUE(reason) << "the writer did not return within 10 s";
    EXPECT_EQ(*reason, attack.reason);
    EXPECT_EQ(folderSnapshot(m_folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WriteAttack, testing::Combine(testing::ValuesIn(Attacks), testing::Values(UnnamedFile, NamedFile)),
    [](const auto& info) {
        // Joins both names, giving for example "fifo_named_file", because each trap runs once with
        // each strategy and test names must be unique.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The writer in a process of its own, as the programs run it.
class WriterProcess : public testing::Test {
protected:
    // One MiB is well above the 64 KiB limit used below, so the limit cuts the write short. Its
    // decimal form is handed to the writer program, which fills the file with that many 'x' bytes.
    static constexpr std::size_t Size = 1024 * 1024;

    // Starts the writer on `target`. A traced one stops at its start for the
    // test to trace it.
    static pid_t start(const std::string& target, bool traced = false)
    {
        const pid_t child = fork();
        if (child == 0) {
            // After PTRACE_TRACEME a successful exec stops the child with SIGTRAP, which is the
            // stop the tests wait for. Where tracing is refused the child exits instead, and the
            // tests skip on seeing no stop.
            if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
                _exit(126);
            // An ignored signal stays ignored across exec, so the default is restored here; the
            // writer program then starts with the disposition that would end it.
            std::signal(SIGXFSZ, SIG_DFL);
            const std::string size = std::to_string(Size);
            execl(QUORVANT_WRITE_FILE_CHILD, QUORVANT_WRITE_FILE_CHILD, target.c_str(), size.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }

    static int wait(pid_t child)
    {
        int status = 0;
        // A signal arriving in the test can interrupt waitpid, and the status is meaningful only
        // once the call has succeeded.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }

    TemporaryFolder m_folder;
};

TEST_F(WriterProcess, a_file_size_limit_is_a_write_error_not_a_signal_and_the_old_file_survives)
{
    const std::string target = m_folder.file("out.wkt");
    writeBytes(target, "old export");
    const ProcessResult result =
        runProgram(m_folder, {QUORVANT_WRITE_FILE_CHILD, target, std::to_string(Size)}, {}, 64 * 1024);
    EXPECT_EQ(result.exitCode, 1) << "SIGXFSZ ends the writer with no exit code";
    EXPECT_EQ(result.err, "File too large\n");
    EXPECT_EQ(readBytes(target), "old export");
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"out.wkt"});
}

// A kill takes effect only where the writer enters or leaves the kernel, and
// only system calls change the folder; so killing it at each of its system
// calls, before and after, shows every state a kill at any moment can leave.
struct KillPoint {
    bool reached = false;    // false: the writer finished first
    long lastCompleted = -1; // the number of the last system call it completed
};

// Runs the traced child from one system call stop to the next and kills it at stop number `stop`,
// counted from 1. Entry and exit stops alternate: if the first is an entry, stop 3 enters the
// second call and reports the first as completed, while stop 4 reports the second. If the child
// ends earlier, the result says the stop was not reached, which tells the caller that no later
// stop exists either.
KillPoint killAtStop(pid_t child, int stop)
{
    long entered = -1;
    long completed = -1;
    int pending = 0;
    for (int stops = 0;;) {
        // Hands on the signal that caused the previous stop, if there was one; resuming with 0
        // would swallow it and change how the writer behaves.
        ptrace(PTRACE_SYSCALL, child, nullptr, pending);
        pending = 0;
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFSTOPPED(status))
            return {};
        // PTRACE_O_TRACESYSGOOD sets the 0x80 bit on system call stops, which tells them from a
        // signal being delivered. Signal stops are passed on and not counted.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pending = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY)
            entered = static_cast<long>(info.entry.nr);
        else
            completed = entered;
        if (++stops == stop) {
            kill(child, SIGKILL);
            return {true, completed};
        }
    }
}

TEST_F(WriterProcess, the_temporary_a_killed_writer_left_goes_with_the_next_write_of_the_name)
{
    const std::string target = m_folder.file("out.wkt");
    // Kills the writer one stop later each round, starting again from the old contents, until a
    // kill leaves a second entry in the folder. If the writer finishes first, no stop left a
    // temporary and the assertion below fails.
    for (int stop = 1;; ++stop) {
        writeBytes(target, "old export");
        const pid_t child = start(target, true);
        if (!WIFSTOPPED(wait(child)))
            GTEST_SKIP() << "this system does not let the test trace its child";
        // Options can be set only while the child is stopped, so this follows the wait.
        // PTRACE_O_EXITKILL ends the child if the test process goes away first.
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        const KillPoint point = killAtStop(child, stop);
        wait(child);
        ASSERT_TRUE(point.reached) << "no kill left a temporary file";
        if (m_folder.entries().size() > 1)
            break;
    }
    // This writer runs untraced to its end. It starts after the leftover was last written, so the
    // leftover counts as stale and not as the work of a running writer.
    const pid_t next = start(target);
    const int status = wait(next);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"out.wkt"});
    EXPECT_EQ(readBytes(target), std::string(Size, 'x'));
}

TEST_F(WriterProcess, killed_at_any_moment_a_writer_leaves_the_old_file_or_the_whole_new_one_and_nothing_else)
{
    const std::string target = m_folder.file("out.wkt");
    const std::string whole(Size, 'x');
    // The first pass starts each round with no file of that name, the second with an old one. For
    // each pass the stop number grows until the writer finishes before reaching it.
    for (const bool replacing : {false, true}) {
        bool sawBefore = false;
        bool sawAfter = false;
        for (int stop = 1;; ++stop) {
            if (replacing)
                writeBytes(target, "old export");
            const pid_t child = start(target, true);
            if (!WIFSTOPPED(wait(child)))
                GTEST_SKIP() << "this system does not let the test trace its child";
            ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
            const KillPoint point = killAtStop(child, stop);
            wait(child);
            if (!point.reached)
                break;
            const std::string at = (replacing ? "replacing, killed at stop " : "creating, killed at stop ") +
                                   std::to_string(stop);
            // "none" stands for a missing file, so one string comparison covers both passes:
            // before the new file takes the name, the result must be "none" when creating and "old
            // export" when replacing.
            const std::string bytes = exists(target) ? readBytes(target) : "none";
            ASSERT_TRUE(bytes == (replacing ? "old export" : "none") || bytes == whole)
                << at << ": " << bytes.size();
            (bytes == whole ? sawAfter : sawBefore) = true;
            for (const std::string& entry : m_folder.entries()) {
                if (entry == "out.wkt")
                    continue;
                // The new file has a second name only between the link that
                // names it and the rename over the old one, and is whole then.
                ASSERT_TRUE(replacing && point.lastCompleted == SYS_linkat) << at << " left " << entry;
                ASSERT_EQ(readBytes(m_folder.file(entry)), whole) << at << ": part of the file";
                unlink(m_folder.file(entry).c_str());
            }
            // Clears the name for the next round; when creating, a file left here would turn that
            // round into a replacement.
            unlink(target.c_str());
        }
        // Without both outcomes the loop would have proved little, for example if each kill had
        // come before the writer touched the folder.
        EXPECT_TRUE(sawBefore && sawAfter) << "kills before and after the new file took the name";
    }
}

} // namespace
} // namespace quorvant
