#include "support/file_test_support.h"
#include "platform/safe_write.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvant {
namespace {

using namespace testing_support;

class SafeWrite : public testing::Test {
protected:
    TemporaryFolder m_folder;
};

TEST_F(SafeWrite, new_file_gets_the_bytes_and_the_usual_permissions)
{
    const mode_t mask = umask(022);
    const Outcome written = writeFileReplacing(m_folder.file("new.qrv"), "new bytes");
    umask(mask);
    ASSERT_TRUE(written.ok()) << written.reason();
    EXPECT_EQ(readBytes(m_folder.file("new.qrv")), "new bytes");
    EXPECT_EQ(permissionBits(m_folder.file("new.qrv")), 0644u);
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"new.qrv"});
}

TEST_F(SafeWrite, replaced_file_keeps_its_permissions_and_leaves_no_temporary)
{
    writeBytes(m_folder.file("loan.qrv"), "old bytes that were longer");
    chmod(m_folder.file("loan.qrv").c_str(), 0640);
    ASSERT_TRUE(writeFileReplacing(m_folder.file("loan.qrv"), "new").ok());
    EXPECT_EQ(readBytes(m_folder.file("loan.qrv")), "new");
    EXPECT_EQ(permissionBits(m_folder.file("loan.qrv")), 0640u);
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"loan.qrv"});
}

TEST_F(SafeWrite, empty_bytes_make_an_empty_file)
{
    writeBytes(m_folder.file("loan.qrv"), "old");
    ASSERT_TRUE(writeFileReplacing(m_folder.file("loan.qrv"), "").ok());
    EXPECT_EQ(readBytes(m_folder.file("loan.qrv")), "");
}

TEST_F(SafeWrite, symbolic_link_is_written_through_and_stays_a_link)
{
    mkdir(m_folder.file("real").c_str(), 0755);
    writeBytes(m_folder.file("real/loan.qrv"), "old");
    ASSERT_EQ(symlink("real/loan.qrv", m_folder.file("link.qrv").c_str()), 0);
    ASSERT_EQ(symlink("link.qrv", m_folder.file("link-to-link.qrv").c_str()), 0);
    ASSERT_TRUE(writeFileReplacing(m_folder.file("link-to-link.qrv"), "new").ok());
    EXPECT_EQ(readBytes(m_folder.file("real/loan.qrv")), "new");
    struct stat info {};
    ASSERT_EQ(lstat(m_folder.file("link.qrv").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(lstat(m_folder.file("link-to-link.qrv").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(SafeWrite, dangling_link_creates_the_file_it_names)
{
    ASSERT_EQ(symlink("target.qrv", m_folder.file("link.qrv").c_str()), 0);
    ASSERT_TRUE(writeFileReplacing(m_folder.file("link.qrv"), "new").ok());
    EXPECT_EQ(readBytes(m_folder.file("target.qrv")), "new");
}

TEST_F(SafeWrite, looping_links_are_refused)
{
    ASSERT_EQ(symlink("b", m_folder.file("a").c_str()), 0);
    ASSERT_EQ(symlink("a", m_folder.file("b").c_str()), 0);
    EXPECT_FALSE(writeFileReplacing(m_folder.file("a"), "new").ok());
}

TEST_F(SafeWrite, read_only_file_is_refused_and_untouched)
{
    writeBytes(m_folder.file("loan.qrv"), "old");
    chmod(m_folder.file("loan.qrv").c_str(), 0444);
    UnprivilegedScope unprivileged;
    EXPECT_FALSE(writeFileReplacing(m_folder.file("loan.qrv"), "new").ok());
    EXPECT_EQ(readBytes(m_folder.file("loan.qrv")), "old");
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"loan.qrv"});
}

TEST_F(SafeWrite, read_only_folder_is_refused_for_new_and_existing_files)
{
    mkdir(m_folder.file("locked").c_str(), 0755);
    writeBytes(m_folder.file("locked/loan.qrv"), "old");
    chmod(m_folder.file("locked/loan.qrv").c_str(), 0666);
    chmod(m_folder.file("locked").c_str(), 0555);
    UnprivilegedScope unprivileged;
    EXPECT_FALSE(writeFileReplacing(m_folder.file("locked/loan.qrv"), "new").ok());
    EXPECT_EQ(readBytes(m_folder.file("locked/loan.qrv")), "old");
    EXPECT_FALSE(writeFileReplacing(m_folder.file("locked/other.qrv"), "new").ok());
    EXPECT_FALSE(exists(m_folder.file("locked/other.qrv")));
}

TEST_F(SafeWrite, targets_that_are_not_files_are_refused)
{
    mkdir(m_folder.file("folder.qrv").c_str(), 0755);
    EXPECT_FALSE(writeFileReplacing(m_folder.file("folder.qrv"), "new").ok());
    EXPECT_FALSE(writeFileReplacing("/dev/null", "new").ok());
    EXPECT_FALSE(writeFileReplacing(m_folder.file("missing/loan.qrv"), "new").ok());
    EXPECT_FALSE(writeFileReplacing("", "new").ok());
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"folder.qrv"});
}

TEST_F(SafeWrite, full_disk_is_detected_and_the_old_file_survives)
{
    writeBytes(m_folder.file("loan.qrv"), "old");
    const int status = runWithFileSizeLimit(4096, [&] {
        const Outcome written = writeFileReplacing(m_folder.file("loan.qrv"), std::string(100000, 'x'));
        return written.ok() ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << "the shortened write must be reported";
    EXPECT_EQ(readBytes(m_folder.file("loan.qrv")), "old");
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"loan.qrv"});
}

} // namespace
} // namespace quorvant
