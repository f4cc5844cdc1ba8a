// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/cli_fixture.h"
#include "formats/parameter_file.h"
#include "formats/spreadsheet_export.h"
#include "model/schedule_listing.h"

#include <ostream>

#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvant {
namespace {

using namespace testing_support;

// Runs the tool's summary, listing and export commands as separate processes and checks exit code,
// standard output and standard error. Where the text is long, the expected bytes are computed in
// this process from the same parameter file, with loanOf and m_table, and compared whole. The exit
// codes are told apart throughout: 0 for success, 1 for a file or output that fails, 2 for a loan
// that is refused and 64 for bad usage. The failing runs also check that no output file is left
// behind or overwritten.
class Cli : public CliTest {
protected:
    static LoanRecord loanOf(std::string_view fixture)
    {
        LoanRecord loan;
        readParameters(readBytes(dataFile(fixture)), loan);
        return loan;
    }

    // Counts line ends, not lines: a message without its closing newline counts as 0, so a count
    // of 1 also requires the newline.
    static std::size_t lineCount(const std::string& text)
    {
        return std::count(text.begin(), text.end(), '\n');
    }

    std::unique_ptr<ScheduleTable> m_table = std::make_unique<ScheduleTable>();
};

// The last payment is smaller than the rest: 360 times 896.11 less the 100000.00 borrowed is
// 222599.60, and the final payment is 8.55 short of a full one, which gives 222591.05.
TEST_F(Cli, summary_names_the_payment_the_count_and_the_total_interest)
{
    const ProcessResult result = run({"summary", dataFile("default.qrv")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "payment: 896.11\npayments: 360\ntotal interest: 222591.05\ninterest method: simple\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(Cli, summary_of_a_hand_edited_file_reads_it_as_the_program_does)
{
    const ProcessResult result = run({"summary", dataFile("hand-edited.qrv")});
    EXPECT_EQ(result.exitCode, 0);
    // The line breaks on both sides make this match a whole line, so 600 payments would not pass
    // for 60.
    EXPECT_NE(result.out.find("\npayments: 60\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\ninterest method: Rule of 78\n"), std::string::npos) << result.out;
}

TEST_F(Cli, listing_writes_the_schedule_window_text_unchanged)
{
    const ProcessResult result = run({"listing", dataFile("balloon.qrv")});
    EXPECT_EQ(result.exitCode, 0);
    LoanRecord loan = loanOf("balloon.qrv");
    std::string expected;
    ASSERT_TRUE(ComputeScheduleListing(loan, *m_table, expected).ok());
    EXPECT_EQ(result.out, expected);
    // The text ends right after the total, and the tool must not add a line end of its own.
    EXPECT_TRUE(result.out.ends_with("\r\n\t\t       Total Interest Paid: $ 98818.30"));
    EXPECT_EQ(result.err, "");
}

TEST_F(Cli, export_writes_the_file_the_export_command_writes)
{
    const std::string out = m_folder.file("default.wkt");
    const ProcessResult result = run({"export", dataFile("default.qrv"), out});
    EXPECT_EQ(result.exitCode, 0);
    // With a file name as the target, nothing may go to standard output.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    LoanRecord loan = loanOf("default.qrv");
    std::string expected;
    ASSERT_TRUE(exportScheduleText(loan, *m_table, expected).ok());
    const std::string written = readBytes(out);
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(written.starts_with("\" \",\"[ AMORTIZATION SCHEDULE ]\"\r\n"));
}

TEST_F(Cli, export_replaces_an_existing_file)
{
    const std::string out = m_folder.file("loan.wkt");
    writeBytes(out, "old export");
    EXPECT_EQ(run({"export", dataFile("balloon.qrv"), out}).exitCode, 0);
    const std::string written = readBytes(out);
    // The same total that the listing of balloon.qrv ends with.
    EXPECT_TRUE(written.ends_with("\r\n\"Total Interest Paid\",,98818.30\r\n\"End of Amortization\"\r\n"));
}

TEST_F(Cli, missing_parameter_file_is_one_line_of_error)
{
    for (const char* command : {"summary", "listing"}) {
        const ProcessResult result = run({command, m_folder.file("missing.qrv")});
        EXPECT_EQ(result.exitCode, 1) << command;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(lineCount(result.err), 1u) << result.err;
        EXPECT_NE(result.err.find("missing.qrv"), std::string::npos) << result.err;
    }
    const ProcessResult empty = run({"summary", ""});
    EXPECT_EQ(empty.exitCode, 1) << "an empty name is no file, not the default loan";
    EXPECT_EQ(empty.out, "");
    const ProcessResult exported = run({"export", m_folder.file("missing.qrv"), m_folder.file("out.wkt")});
    EXPECT_EQ(exported.exitCode, 1);
    // The export must not create its target before the loan has been read.
    EXPECT_FALSE(exists(m_folder.file("out.wkt")));
}

// Unlike a missing file, which gives 1, a loan that can be read but not computed gives 2.
TEST_F(Cli, refused_loan_gives_the_reason_and_exit_code_two)
{
    for (const char* command : {"summary", "listing"}) {
        const ProcessResult result = run({command, dataFile("zero-rate.qrv")});
        EXPECT_EQ(result.exitCode, 2) << command;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(lineCount(result.err), 1u) << result.err;
        EXPECT_NE(result.err.find("interest rate"), std::string::npos) << result.err;
    }
    const std::string out = m_folder.file("out.wkt");
    writeBytes(out, "old export");
    const ProcessResult exported = run({"export", dataFile("zero-rate.qrv"), out});
    EXPECT_EQ(exported.exitCode, 2);
    EXPECT_NE(exported.err.find("interest rate"), std::string::npos) << exported.err;
    // The old file is still whole, so the schedule has to be computed before the target is opened
    // for writing.
    EXPECT_EQ(readBytes(out), "old export");
}

TEST_F(Cli, unwritable_export_file_says_unable_to_write_and_leaves_no_file)
{
    // Two ways to fail: a folder that does not exist, and a target that is itself a folder.
    for (const std::string& out : {m_folder.file("no-folder/out.wkt"), m_folder.path()}) {
        const ProcessResult result = run({"export", dataFile("default.qrv"), out});
        EXPECT_EQ(result.exitCode, 1) << out;
        // rfind from position 0 only tests the beginning; the system's reason after the colon is
        // left open.
        EXPECT_EQ(result.err.rfind("quorvant-cli: Unable to Write " + out + ": ", 0), 0u) << result.err;
    }
    // The folder must stay empty, with no partial or temporary file in it.
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{});
}

TEST_F(Cli, full_standard_output_is_an_error)
{
    // Linux has this device, where every write fails as on a full disk; other systems may not.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    // The child points its own standard output at the device and then becomes the tool, so the
    // status is the tool's exit code. 126 and 127 mark a failed setup and a failed start, which
    // can't be mistaken for the expected 1.
    const int status = runInChild([&] {
        const int full = open("/dev/full", O_WRONLY);
        if (full < 0 || dup2(full, 1) < 0)
            return 126;
        // Sends the expected error message away from the test's own output.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        // execv takes pointers to non-const characters, so the arguments are held in local
        // strings, and the array has to end with a null pointer.
        std::string program = QUORVANT_CLI;
        std::string command = "listing";
        std::string file = dataFile("default.qrv");
        char* argv[] = {program.data(), command.data(), file.data(), nullptr};
        execv(argv[0], argv);
        return 127;
    });
    EXPECT_EQ(status, 1);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* help; // the help the usage error points to
};

void PrintTo(const UsageCase& value, std::ostream* out)
{
    *out << value.name;
}

class CliUsage : public Cli, public testing::WithParamInterface<UsageCase> {};

// The message has two lines, the fault and then where to read on. 64 is the usual code for a
// command line error in sysexits.h.
TEST_P(CliUsage, bad_usage_is_one_line_then_the_help_to_read_and_exit_code_sixty_four)
{
    const ProcessResult result = run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 64);
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = linesOf(result.err);
    // ASSERT, because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_TRUE(lines[0].starts_with("quorvant-cli: ")) << result.err;
    EXPECT_EQ(lines[1], std::string("Try '") + GetParam().help + "'.");
    EXPECT_FALSE(exists(m_folder.file("out.wkt")));
}

// Without a known command the error points to the general help; once the command is known, it
// points to that command's own help.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliUsage,
    testing::Values(
        UsageCase{"no_command", {}, "quorvant-cli --help"},
        UsageCase{"unknown_command", {"amortize", "x.qrv"}, "quorvant-cli --help"},
        UsageCase{"export_without_output", {"export", dataFile("default.qrv")}, "quorvant-cli export --help"},
        UsageCase{"summary_with_an_option_of_balance",
                  {"summary", dataFile("default.qrv"), "--after", "3"},
                  "quorvant-cli summary --help"},
        UsageCase{"listing_without_a_file", {"listing"}, "quorvant-cli listing --help"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cli, help_lists_every_command_on_standard_output)
{
    const ProcessResult result = run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* command : {"export LOAN OUT.wkt", "listing LOAN...", "summary LOAN..."})
        EXPECT_NE(result.out.find(command), std::string::npos) << command;
}

} // namespace
} // namespace quorvant
