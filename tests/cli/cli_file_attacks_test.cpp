// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// quorvant-cli at the file boundary, run as a process: every LOAN and OUT
// that is not a plain file is refused at once with its name and the cause,
// and nothing that was there is changed.
#include "cli/cli_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quorvant::testing_support {
namespace {

// Runs quorvant-cli as a child process against awkward inputs and outputs, and compares the exit
// code, the exact error text and what is left in the folder. Each Attack row builds its object
// through make; FileAttack then names that object as the loan of summary and as the output of
// export and print. Folder snapshots count only if taken after make and before the run. The later
// tests cover size limits, a closed standard output, permission bits and odd names.
// StandardOutputCase rows hold placeholder words that withFiles turns into paths at run time.
struct Attack {
    const char* name;
    // Makes the thing in the folder and gives the argument that names it.
    std::function<std::string(TemporaryFolder&)> make;
    // Expected text after the path in the error message. It holds for both tests, except that the
    // folder row gets another cause when used as an output.
    const char* cause;
    // SetUp reads this before the test body calls make, so a row that sets it is never built
    // without the rights it needs.
    bool needsRoot = false;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const Attack& value, std::ostream* out)
{
    *out << value.name;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. "folder" is also compared in the output test, so renaming that row changes the
// cause expected there.
const Attack Attacks[] = {
    {"fifo", [](TemporaryFolder& f) { return makeFifo(f, "pipe"); }, "not a regular file"},
    {"socket", [](TemporaryFolder& f) { return makeSocket(f, "socket"); }, "not a regular file"},
    {"folder", [](TemporaryFolder& f) { return f.file(""); }, "not a regular file"},
    {"link_to_a_fifo", [](TemporaryFolder& f) { return makeLink(f, "link", makeFifo(f, "pipe")); },
     "not a regular file"},
    {"character_device",
     [](TemporaryFolder& f) {
         const std::string path = f.file("zero");
         // ADD_FAILURE instead of an ASSERT macro: a fatal assertion returns without a value,
         // which does not compile in a lambda that returns a string. The path is still returned
         // after a failure.
         if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
             ADD_FAILURE() << "cannot make a device at " << path;
         return path;
     },
     "not a regular file", true},
};

// Runs quorvant-cli with a time limit, so that a wait on a FIFO shows as a
// failure (124) instead of hanging the tests.
class FileAttack : public CliTest, public testing::WithParamInterface<Attack> {
protected:
    // Puts three words before the given ones: {"summary", loan} runs as timeout 20 quorvant-cli
    // summary loan. timeout passes on the tool's own exit code when it ends in time, so an
    // expected 1 cannot be confused with 124.
    ProcessResult runLimited(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"timeout", "20", QUORVANT_CLI});
        return runProgram(m_folder, std::move(arguments));
    }
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so mknod is not tried without
        // root.
        if (GetParam().needsRoot && !runningAsRoot())
            GTEST_SKIP() << "making a device node needs root";
    }
};

TEST_P(FileAttack, as_loan_is_refused_at_once_with_its_name_and_cause)
{
    const std::string loan = GetParam().make(m_folder);
    // Taken after make, so that the object itself is part of the state that must not change.
    const std::string before = folderSnapshot(m_folder.path());
    const ProcessResult result = runLimited({"summary", loan});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // The whole of standard error is compared, so a second message or a changed path fails too.
    EXPECT_EQ(result.err, "quorvant-cli: cannot read " + loan + ": " + GetParam().cause + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(folderSnapshot(m_folder.path()), before);
}

TEST_P(FileAttack, as_output_is_refused_and_left_as_it_was)
{
    for (const char* command : {"export", "print"}) {
        // A fresh folder for each command, because make uses fixed names such as "pipe" and the
        // second round would find the first one's object in its way.
        TemporaryFolder folder;
        const std::string out = GetParam().make(folder);
        const std::string before = folderSnapshot(folder.path());
        const ProcessResult result = runLimited({command, dataFile("default.qrv"), out});
        EXPECT_EQ(result.exitCode, 1) << command << ": " << result.err;
        // The name is wrapped in std::string because == on two const char* would compare
        // addresses, not text.
        const std::string cause = std::string(GetParam().name) == "folder" ? "is a folder" : GetParam().cause;
        EXPECT_EQ(result.err, "quorvant-cli: Unable to Write " + out + ": " + cause + "\n") << command;
        EXPECT_EQ(folderSnapshot(folder.path()), before) << command;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, FileAttack, testing::ValuesIn(Attacks),
                         [](const auto& info) { return std::string(info.param.name); });

// control-characters.qrv: a hand-edited Description with a terminal's escape
// sequences, a bell, a carriage return and a NUL.
TEST_F(CliTest, control_characters_edited_into_a_loan_reach_the_export_as_blanks)
{
    const ProcessResult result = run({"export", dataFile("control-characters.qrv"), "-"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // linesOf drops each "\n" and the one "\r" before it, so the export's own line ends are not
    // counted; a carriage return inside a line stays and fails the check.
    std::string withoutLineEnds;
    for (const std::string& line : linesOf(result.out))
        withoutLineEnds += line;
    // Without the cast, a byte such as 0xE9 is negative where char is signed, and would pass for a
    // value below 0x20.
    for (const char c : withoutLineEnds)
        ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            << "control character " << static_cast<int>(c) << " in the export";
    // Only the control bytes turn into blanks; printable remains of a sequence, such as "[2J",
    // stay in the text.
    EXPECT_TRUE(contains(linesOf(result.out), "\" \",\"Cab [2J ]0;pwned in X Y\""));
}

TEST_F(CliTest, a_loan_larger_than_one_mebibyte_is_refused_without_reading_it)
{
    const std::string sparse = m_folder.file("sparse.qrv");
    const int fd = open(sparse.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Sets the length to 2 GiB without writing data. off_t{2} makes the product an off_t:
    // 2147483648 is one more than a 32-bit int can hold.
    ASSERT_EQ(ftruncate(fd, off_t{2} * 1024 * 1024 * 1024), 0);
    close(fd);
    const ProcessResult result = run({"summary", sparse});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "quorvant-cli: cannot read " + sparse + ": larger than 1 MiB\n");
}

TEST_F(CliTest, a_name_ending_in_a_slash_is_refused_as_a_folder)
{
    const std::string out = m_folder.file("nothing-here/");
    const ProcessResult result = run({"export", dataFile("default.qrv"), out});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "quorvant-cli: Unable to Write " + out + ": is a folder\n");
    // Neither a file nor the missing folder may have been created on the way to the refusal.
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{});
}

TEST_F(CliTest, a_file_size_limit_is_a_write_error_and_the_old_file_stays)
{
    const std::string out = m_folder.file("out.wkt");
    writeBytes(out, "old bytes");
    // The last argument is the file size limit in bytes and {} is an empty input. Going over the
    // limit raises SIGXFSZ, which by default kills the process; only where the signal is not fatal
    // does the write fail with EFBIG, the "File too large" expected below.
    const ProcessResult result =
        runProgram(m_folder, {QUORVANT_CLI, "export", dataFile("default.qrv"), out}, {}, 4096);
    EXPECT_EQ(result.exitCode, 1) << "not killed by SIGXFSZ";
    EXPECT_EQ(result.err, "quorvant-cli: Unable to Write " + out + ": File too large\n");
    EXPECT_EQ(readBytes(out), "old bytes");
    // The old file must be the only entry, so a partly written temporary file left behind fails
    // the test.
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"out.wkt"});
}

struct StandardOutputCase {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const StandardOutputCase& value, std::ostream* out)
{
    *out << value.name;
}

class StandardOutputLimit : public CliTest, public testing::WithParamInterface<StandardOutputCase> {};

// Standard output is a file that may grow to 1 KiB; each command writes more.
TEST_P(StandardOutputLimit, past_a_file_size_limit_is_a_write_error)
{
    std::vector<std::string> arguments = withFiles(GetParam().arguments);
    arguments.insert(arguments.begin(), QUORVANT_CLI);
    const ProcessResult result = runProgram(m_folder, std::move(arguments), {}, 1024);
    EXPECT_EQ(result.exitCode, 1) << "not killed by SIGXFSZ";
    EXPECT_EQ(result.err, "quorvant-cli: cannot write standard output: File too large\n");
    // A write that crosses the limit is cut short at it, so exactly 1024 bytes arrive before the
    // next write fails.
    EXPECT_EQ(result.out.size(), 1024u) << "written up to the limit";
}

// One loan's summary is a few short lines, well below 1024 bytes, so the threaded row names twelve
// loans to get past the limit.
INSTANTIATE_TEST_SUITE_P(Cli, StandardOutputLimit,
                         testing::Values(StandardOutputCase{"schedule", {"schedule", "LOAN"}},
                                         StandardOutputCase{"loans_in_threads",
                                                            {"summary", "--jobs", "4", "LOAN", "LOAN", "LOAN",
                                                             "LOAN", "LOAN", "LOAN", "LOAN", "LOAN", "LOAN",
                                                             "LOAN", "LOAN", "LOAN"}},
                                         StandardOutputCase{"print", {"print", "LOAN", "-"}},
                                         StandardOutputCase{"help", {"--help"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Started with standard output closed, as `>&-` leaves it.
class StandardOutputClosed : public CliTest, public testing::WithParamInterface<StandardOutputCase> {
protected:
    ProcessResult runWithoutStandardOutput(const std::vector<std::string>& arguments)
    {
        // sh takes the first word after the script as $0 and the rest as "$@", so paths with
        // blanks stay whole. exec replaces the shell, which makes the exit code the tool's own.
        std::vector<std::string> command = {"sh", "-c", "exec \"$0\" \"$@\" >&-", QUORVANT_CLI};
        for (const std::string& argument : withFiles(arguments))
            command.push_back(argument);
        return runProgram(m_folder, std::move(command));
    }
};

TEST_P(StandardOutputClosed, a_command_that_writes_it_says_so_and_ends_with_1)
{
    const ProcessResult result = runWithoutStandardOutput(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "quorvant-cli: standard output is closed\n");
    // With descriptor 1 free, the next file opened would get that number, and output meant for the
    // terminal could land in it.
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{}) << "nothing written elsewhere";
}

INSTANTIATE_TEST_SUITE_P(Cli, StandardOutputClosed,
                         testing::Values(StandardOutputCase{"chart", {"chart", "LOAN", "-"}},
                                         StandardOutputCase{"export", {"export", "LOAN", "-"}},
                                         StandardOutputCase{"print", {"print", "LOAN", "-"}},
                                         StandardOutputCase{"summary", {"summary", "LOAN"}},
                                         StandardOutputCase{
                                             "loans_in_threads",
                                             {"summary", "--jobs", "2", "LOAN", "LOAN", "LOAN"}},
                                         StandardOutputCase{"help", {"--help"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterized fixture through TEST_F, where no parameter is set, so GetParam must not
// be called here. OUT becomes out.wkt in m_folder, the file read back below.
TEST_F(StandardOutputClosed, a_command_that_writes_a_file_does_not_need_it)
{
    const ProcessResult result = runWithoutStandardOutput({"export", "LOAN", "OUT"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(readBytes(m_folder.file("out.wkt")).starts_with("\" \",\"[ AMORTIZATION SCHEDULE ]\"\r\n"));
}

TEST_F(CliTest, a_rewritten_file_loses_its_setuid_and_setgid_bits)
{
    const std::string out = m_folder.file("out.wkt");
    writeBytes(out, "old bytes");
    // Set after writeBytes, since writing to a file can clear these bits. 06755 is setuid 04000
    // plus setgid 02000 plus 0755, and only the last part may remain.
    ASSERT_EQ(chmod(out.c_str(), 06755), 0);
    const ProcessResult result = run({"export", dataFile("default.qrv"), out});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(permissionBits(out), 0755u);
}

TEST_F(CliTest, print_keeps_a_name_that_is_not_utf8_byte_for_byte)
{
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8. The dot ends the second escape; a hex
    // digit in its place would be read as part of it.
    const std::string out = m_folder.file("loan-\xff\xfe.pdf");
    const ProcessResult result = run({"print", dataFile("default.qrv"), out});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"loan-\xff\xfe.pdf"});
}

} // namespace
} // namespace quorvant::testing_support
