// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/file_bytes.h"
#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quorvant {
namespace {

using namespace testing_support;

// ftruncate lengthens the file without writing data. The gap reads as zero bytes and takes up
// almost no disk space, so even the two gigabyte case is quick to make.
void makeSparseFile(const std::string& path, off_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The descriptor is tested first, so ftruncate is never called with a bad one. A failure is
    // recorded and the test goes on, to fail again on the read.
    if (fd < 0 || ftruncate(fd, size) != 0)
        ADD_FAILURE() << "cannot make " << path;
    if (fd >= 0)
        close(fd);
}

struct ReadCase {
    const char* name;
    // Makes the file in the folder and gives the name to read.
    std::function<std::string(const TemporaryFolder&)> plant;
    // The reason, or nothing when the file is read.
    std::optional<std::string> reason;
    // Ignored when a reason is given; rows that expect a refusal may leave it out.
    std::size_t size = 0; // the bytes read, when read
    // Set where the refusal depends on permissions, because root may read a file whatever its
    // mode.
    bool unprivileged = false;
};

void PrintTo(const ReadCase& value, std::ostream* out)
{
    *out << value.name;
}

std::string fifo(const TemporaryFolder& folder)
{
    // The FIFO never gets a writer, so an ordinary open for reading would wait without end.
    return makeFifo(folder, "loan.qrv");
}

// Rows may stop after the reason; size and unprivileged then keep their defaults of 0 and false.
const std::vector<ReadCase> ReadCases = {
    {"a_fifo_without_a_writer_is_refused_at_once", fifo, "not a regular file"},
    {"dev_zero_is_refused_before_anything_is_read", [](const auto&) { return std::string("/dev/zero"); },
     "not a regular file"},
    {"dev_null_is_a_device_not_an_empty_file", [](const auto&) { return std::string("/dev/null"); },
     "not a regular file"},
    {"a_socket_is_refused", [](const TemporaryFolder& folder) { return makeSocket(folder, "socket"); },
     "not a regular file"},
    {"a_folder_is_refused",
     [](const TemporaryFolder& folder) {
         mkdir(folder.file("loans").c_str(), 0755);
         return folder.file("loans");
     },
     "not a regular file"},
    {"a_name_ending_in_a_slash_names_no_file",
     [](const TemporaryFolder& folder) {
         // The file itself exists and is readable, so only the slash at the end can cause the
         // refusal.
         writeBytes(folder.file("loan.qrv"), "[Quorvant]\r\n");
         return folder.file("loan.qrv/");
     },
     "Not a directory"},
    {"a_sparse_file_of_two_gigabytes_is_refused_without_reading_it",
     [](const TemporaryFolder& folder) {
         // Starting with off_t makes the whole product that type. In int, 2 x 1024 x 1024 x 1024 =
         // 2147483648 would overflow by one.
         makeSparseFile(folder.file("huge.qrv"), off_t{2} * 1024 * 1024 * 1024);
         return folder.file("huge.qrv");
     },
     "larger than 1 MiB"},
    {"one_byte_over_the_limit_is_refused_not_cut",
     [](const TemporaryFolder& folder) {
         // Together with the next case this fixes the boundary: ReadLimit bytes are accepted, and
         // one more is refused instead of being shortened to fit.
         makeSparseFile(folder.file("big.qrv"), ReadLimit + 1);
         return folder.file("big.qrv");
     },
     "larger than 1 MiB"},
    {"exactly_the_limit_is_read_whole",
     [](const TemporaryFolder& folder) {
         makeSparseFile(folder.file("big.qrv"), ReadLimit);
         return folder.file("big.qrv");
     },
     std::nullopt, ReadLimit},
    {"an_empty_file_is_read_as_no_bytes",
     [](const TemporaryFolder& folder) {
         // A regular file without content is a success with zero bytes, in contrast to /dev/null
         // above, which would also yield none.
         writeBytes(folder.file("empty.qrv"), "");
         return folder.file("empty.qrv");
     },
     std::nullopt, 0},
    {"a_link_to_a_fifo_is_refused_at_once",
     [](const TemporaryFolder& folder) { return makeLink(folder, "link.qrv", fifo(folder)); },
     "not a regular file"},
    {"a_link_to_a_device_is_refused",
     [](const TemporaryFolder& folder) { return makeLink(folder, "link.qrv", "/dev/zero"); },
     "not a regular file"},
    {"a_missing_file_gives_the_system_reason",
     [](const TemporaryFolder& folder) { return folder.file("no.qrv"); }, "No such file or directory"},
    {"an_unreadable_file_gives_the_system_reason",
     [](const TemporaryFolder& folder) {
         writeBytes(folder.file("secret.qrv"), "[Quorvant]\r\n");
         // Mode 0 takes away every permission, the owner's too.
         chmod(folder.file("secret.qrv").c_str(), 0);
         return folder.file("secret.qrv");
     },
     "Permission denied", 0, true},
};

class ReadWholeFile : public testing::TestWithParam<ReadCase> {
protected:
    // GoogleTest builds a new fixture for each case, so names such as loan.qrv can be used again
    // without clashing.
    TemporaryFolder m_folder;
};

TEST_P(ReadWholeFile, reads_only_a_regular_file_within_the_limit_and_says_why_not)
{
    const ReadCase& read = GetParam();
    // The file is made before any privileges are given up, and before the snapshot, so the
    // snapshot already contains it.
    const std::string path = read.plant(m_folder);
    const std::string before = folderSnapshot(m_folder.path());
    // A reader that waited on the FIFO would be stopped here, not hang the tests.
    const std::optional<std::string> result = runWithTimeLimit(10, [&] {
        // The optional allows the scope to be entered only when the case asks for it, and still
        // keeps it in force until the lambda returns, past the read.
        std::optional<UnprivilegedScope> unprivileged;
        if (read.unprivileged)
            unprivileged.emplace();
        // Old content in the buffer shows two things: a refusal must empty it, and a successful
        // read must replace it and not append.
        std::string bytes = "left over";
        const Outcome outcome = readWholeFile(path, bytes);
        // No case expects the second wording, so bytes left behind by a refused read make the
        // comparison below fail.
        if (!outcome)
            return (bytes.empty() ? "refused: " : "refused with bytes: ") + outcome.reason();
        return "read " + std::to_string(bytes.size());
    });
    // The test has to stop here, because an empty result must not be dereferenced in the next
    // line.
    ASSERT_TRUE(result) << "the reader did not return within 10 s";
    EXPECT_EQ(*result, read.reason ? "refused: " + *read.reason : "read " + std::to_string(read.size));
    // Reading must not create, change or remove anything in the folder.
    EXPECT_EQ(folderSnapshot(m_folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadWholeFile, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadWholeFileBytes, bytes_come_back_exactly)
{
    TemporaryFolder folder;
    std::string bytes = "[Quorvant]\r\nDescription=a";
    // The length is needed because the text starts with a zero byte; without it the string would
    // end there and add nothing. The zero byte, the 0xff and the line break must all survive.
    bytes += std::string("\0\xff\r\n", 4);
    writeBytes(folder.file("loan.qrv"), bytes);
    std::string read;
    ASSERT_TRUE(readWholeFile(folder.file("loan.qrv"), read));
    EXPECT_EQ(read, bytes);
}

// What readAllBytes makes of a pipe that a writer fills with `size` bytes;
// the reader takes them all, up to one byte past the limit.
std::string readPipeOf(std::size_t size)
{
    // pipe puts the reading end in ends[0] and the writing end in ends[1].
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    // A pipe holds far less than ReadLimit bytes by default, so writing from the reader's own
    // thread would block for good once the pipe was full.
    std::thread writer([&] {
        const std::string bytes(size, 'x');
        for (std::size_t done = 0; done < size;) {
            // write may accept only part of the data, so done moves on by the amount really taken.
            const ssize_t written = write(ends[1], bytes.data() + done, size - done);
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
        }
        // Closing the last writing end is what gives the reader its end of file. Without it,
        // readAllBytes would wait for more.
        close(ends[1]);
    });
    std::string bytes = "left over";
    const Outcome outcome = readAllBytes(ends[0], bytes);
    // The reader has finished by now. Sizes above ReadLimit + 1 do not fit this helper: the writer
    // could still be writing when this end closes, and SIGPIPE would end the process.
    close(ends[0]);
    writer.join();
    if (!outcome)
        return (bytes.empty() ? "refused: " : "refused with bytes: ") + outcome.reason();
    return "read " + std::to_string(bytes.size());
}

TEST(ReadAllBytes, a_stream_is_read_to_its_end_up_to_the_limit_and_refused_beyond_it)
{
    // A writer that closes without writing gives a successful read of no bytes.
    EXPECT_EQ(readPipeOf(0), "read 0");
    EXPECT_EQ(readPipeOf(ReadLimit), "read " + std::to_string(ReadLimit));
    EXPECT_EQ(readPipeOf(ReadLimit + 1), "refused: larger than 1 MiB");
}

} // namespace
} // namespace quorvant
