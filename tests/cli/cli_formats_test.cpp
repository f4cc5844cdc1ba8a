// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Every command that has formats, in each of them, against the figures the
// program gives for the default loan; the CSV and the JSON as python3's own
// parsers read them, so a value is right only where it also parses.
#include "cli/cli_fixture.h"

#include <ostream>

namespace quorvant {
namespace {

using namespace testing_support;

// Runs the calculating commands on known loans and compares their text, CSV and JSON with fixed
// figures. Text is split by linesOf; CSV and JSON go through readBack, which gives one line per
// CSV record, as "row:cell|cell" with the header as row 0, or one line per JSON value, as
// "path=value" with indexes from 0. Expected lines are then looked up whole or by their start.
// CliGolden and CliPeriods are driven by tables, while the tests after them cover balloon loans,
// limits of the what-if commands, refusals and a round trip through LibreOffice.
struct GoldenCase {
    const char* name;
    std::vector<std::string> arguments; // after the loan file
    // Serves twice: as the value of --format and, unless it is "text", as the mode given to
    // readBack. A new format therefore needs a reader of the same name.
    const char* format;
    std::vector<std::string> lines; // each must be among the lines read back
    // Counts lines after reading back, so a CSV count includes the header and a JSON count is the
    // number of single values.
    std::size_t lineCount = 0;      // when not 0, exactly this many
};

// Found by GoogleTest through argument-dependent lookup, so that a failure shows the row's name
// and not the bytes of the struct.
void PrintTo(const GoldenCase& value, std::ostream* out)
{
    *out << value.name;
}

class CliGolden : public CliTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(CliGolden, default_loan_gives_the_programs_figures)
{
    const GoldenCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    // The row's first element must be the command, since the loan file goes in right behind it:
    // {"balance", "--after", "360"} becomes balance, the file, --after, 360. An empty list would
    // make begin() + 1 invalid.
    arguments.insert(arguments.begin() + 1, dataFile("default.qrv"));
    arguments.push_back("--format");
    arguments.push_back(c.format);
    const ProcessResult result = run(arguments);
    // Fatal, because the output of a failed run would only add parse errors to the real cause.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string format = c.format;
    const std::vector<std::string> lines =
        format == "text" ? linesOf(result.out) : readBack(format, result.out);
    // Taken by value because the placeholder is replaced in place, while the parameter is const
    // and shared.
    for (std::string expected : c.lines) {
        // The path of the test data depends on the build, so the tables write {loan} for it. 6 is
        // the length of that placeholder, and only its first occurrence in a line is replaced.
        if (const std::size_t at = expected.find("{loan}"); at != std::string::npos)
            expected.replace(at, 6, dataFile("default.qrv"));
        EXPECT_TRUE(contains(lines, expected)) << expected << "\n" << result.out.substr(0, 3000);
    }
    // The lookups above show that expected lines are there; the count shows that nothing else is.
    if (c.lineCount != 0) {
        EXPECT_EQ(lines.size(), c.lineCount);
    }
    if (format == "csv") {
        // Counts every place where the text occurs, moving on by one character after each hit.
        const auto count = [&](std::string_view what) {
            std::size_t n = 0;
            for (std::size_t at = result.out.find(what); at != std::string::npos;
                 at = result.out.find(what, at + 1))
                ++n;
            return n;
        };
        // Both counts are needed: equal numbers of "\r\n" and "\n" mean that no line feed stands
        // without its carriage return, and matching the record count means that the last record is
        // ended too. For summary_csv all three are 2. This relies on no cell holding a line break.
        EXPECT_EQ(count("\r\n"), lines.size()) << "every record ends in CRLF";
        EXPECT_EQ(count("\n"), lines.size());
    }
}

// The sums in lineCount follow the shape of the output. schedule_json has 4 values for the loan, 6
// for each of 360 payments and 2 for each of 30 years: 2224. payment_table_json has the file, 7
// amounts, 12 rates and 12 * 7 payments: 104. In the CSV of that table the amount changes fastest,
// so the last rate starts at row 11 * 7 + 1 = 78 and the table ends at row 84; with the header
// that makes 85 records.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliGolden,
    testing::Values(
        GoldenCase{
            "summary_text",
            {"summary"},
            "text",
            {"payment: 896.11", "payments: 360", "total interest: 222591.05", "interest method: simple"},
            4},
        GoldenCase{"summary_csv",
                   {"summary"},
                   "csv",
                   {"0:payment|payments|total_interest|interest_method", "1:896.11|360|222591.05|simple"},
                   2},
        GoldenCase{"summary_json",
                   {"summary"},
                   "json",
                   {"0.file={loan}", "0.payment=896.11", "0.payments=360", "0.total_interest=222591.05",
                    "0.interest_method=simple"},
                   5},
        GoldenCase{"schedule_csv",
                   {"schedule"},
                   "csv",
                   {"0:number|year|period|principal|interest|balance",
                    "1:1|1992|January|41.94|854.17|99958.06", "2:2|1992|February|42.30|853.81|99915.76",
                    "360:360|2021|December|880.04|7.52|0.00"},
                   361},
        GoldenCase{"schedule_json",
                   {"schedule"},
                   "json",
                   {"0.file={loan}", "0.payment=896.11", "0.total_interest=222591.05",
                    "0.interest_method=simple", "0.payments.0.number=1", "0.payments.0.year=1992",
                    "0.payments.0.period=January", "0.payments.0.principal=41.94",
                    "0.payments.0.interest=854.17", "0.payments.0.balance=99958.06",
                    "0.payments.359.number=360", "0.payments.359.principal=880.04",
                    "0.payments.359.interest=7.52", "0.payments.359.balance=0.00", "0.years.0.year=1992",
                    "0.years.0.interest=10225.74", "0.years.29.year=2021", "0.years.29.interest=573.20"},
                   4 + 360 * 6 + 30 * 2},
        GoldenCase{"larger_payment_text",
                   {"larger-payment", "--additional", "100"},
                   "text",
                   {"payments: 230", "interest saved: 94396.47"},
                   2},
        GoldenCase{"larger_payment_csv",
                   {"larger-payment", "--additional=100"},
                   "csv",
                   {"0:payments|interest_saved", "1:230|94396.47"},
                   2},
        GoldenCase{"larger_payment_json",
                   {"larger-payment", "--additional", "100.00"},
                   "json",
                   {"0.file={loan}", "0.payments=230", "0.interest_saved=94396.47"},
                   3},
        GoldenCase{
            "balance_text", {"balance", "--after", "360"}, "text", {"after: 360", "balance: -8.55"}, 2},
        GoldenCase{"balance_csv", {"balance", "--after", "1"}, "csv", {"0:after|balance", "1:1|99958.06"}, 2},
        GoldenCase{"balance_json",
                   {"balance", "--after", "0"},
                   "json",
                   {"0.file={loan}", "0.after=0", "0.balance=100000.00"},
                   3},
        GoldenCase{
            "payment_table_text",
            {"table", "--payment"},
            "text",
            {"  rate   100000.00   101000.00   102000.00   103000.00   104000.00   105000.00   106000.00",
             " 10.25      896.10      905.06      914.02      922.98      931.95      940.91      949.87",
             " 13.00     1106.20     1117.26     1128.32     1139.39     1150.45     1161.51     1172.57"},
            13},
        GoldenCase{"payment_table_csv",
                   {"table", "--payment"},
                   "csv",
                   {"0:rate|amount|payment", "1:10.25|100000.00|896.10", "7:10.25|106000.00|949.87",
                    "78:13.00|100000.00|1106.20", "84:13.00|106000.00|1172.57"},
                   85},
        GoldenCase{"payment_table_json",
                   {"table", "--payment"},
                   "json",
                   {"0.amounts.0=100000.00", "0.amounts.6=106000.00", "0.rates.0=10.25", "0.rates.1=10.50",
                    "0.rates.11=13.00", "0.payments.0.0=896.10", "0.payments.0.6=949.87",
                    "0.payments.11.0=1106.20", "0.payments.11.6=1172.57"},
                   1 + 7 + 12 + 84},
        GoldenCase{"mortgage_table_text",
                   {"table", "--mortgage"},
                   "text",
                   {"years     payment         total", "   10     1335.40     160248.00",
                    "   30      896.11     322599.60", "   35      878.86     369121.20"},
                   7},
        GoldenCase{"mortgage_table_csv",
                   {"table", "--mortgage"},
                   "csv",
                   {"0:years|payment|total", "1:10|1335.40|160248.00", "2:15|1089.96|196192.80",
                    "5:30|896.11|322599.60", "6:35|878.86|369121.20"},
                   7},
        GoldenCase{"mortgage_table_json",
                   {"table", "--mortgage"},
                   "json",
                   {"0.rows.0.years=10", "0.rows.0.payment=1335.40", "0.rows.0.total=160248.00",
                    "0.rows.4.years=30", "0.rows.4.payment=896.11", "0.rows.4.total=322599.60",
                    "0.rows.5.years=35", "0.rows.5.payment=878.86"},
                   1 + 6 * 3}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST_F(CliTest, schedule_text_is_the_listing_and_json_is_short_for_the_json_format)
{
    const ProcessResult listing = run({"listing", dataFile("default.qrv")});
    const ProcessResult schedule = run({"schedule", dataFile("default.qrv"), "--format", "text"});
    // Together with the check of the last line, this keeps two equally empty outputs from passing
    // as equal.
    ASSERT_EQ(schedule.exitCode, 0);
    EXPECT_EQ(schedule.out, listing.out);
    // The text must stop right after the amount; a line end behind it would fail this check.
    EXPECT_TRUE(schedule.out.ends_with("Total Interest Paid: $ 222591.05"));
    // The option stands before the file in one call and after it in the other, so the test also
    // holds the tool to accepting both orders.
    EXPECT_EQ(run({"summary", "--json", dataFile("default.qrv")}).out,
              run({"summary", dataFile("default.qrv"), "--format=json"}).out);
}

TEST_F(CliTest, balloon_payment_ends_the_rows_and_each_year_is_a_listing_year)
{
    const ProcessResult csv = run({"schedule", dataFile("balloon.qrv"), "--format", "csv"});
    const std::vector<std::string> rows = readBack("csv", csv.out);
    // The header and 120 payments. Fatal, because back() on an empty list is undefined.
    ASSERT_EQ(rows.size(), 121u);
    // The last payment clears what is still owed: 91400.49 of principal and 780.72 of interest,
    // which leaves 0.00.
    EXPECT_EQ(rows.back(), "120:120|2001|December|91400.49|780.72|0.00");

    const ProcessResult json = run({"schedule", dataFile("balloon.qrv"), "--json"});
    const std::vector<std::string> values = readBack("json", json.out);
    // Indexes start at 0, so index 9 is the tenth year, the one in which payment 120 falls. The
    // two negative checks look one place past the end: year index 10 and payment index 120, which
    // would be number 121.
    EXPECT_TRUE(contains(values, "0.years.9.year=2001"));
    EXPECT_TRUE(contains(values, "0.years.9.interest=9431.32"));
    EXPECT_FALSE(contains(values, "0.years.10.year=2002"));
    EXPECT_FALSE(contains(values, "0.payments.120.number=121"));
}

struct PeriodCase {
    const char* name;
    // Added behind a fixed schedule command that names no loan file, so the loan comes from these
    // options and the tool's defaults.
    std::vector<std::string> options;
    // The start of a record as read back: row, number, year and period, without the amounts that
    // follow.
    std::vector<std::string> rows;
};

void PrintTo(const PeriodCase& value, std::ostream* out)
{
    *out << value.name;
}

class CliPeriods : public CliTest, public testing::WithParamInterface<PeriodCase> {};

TEST_P(CliPeriods, period_is_the_rows_label_without_padding)
{
    std::vector<std::string> arguments = {"schedule", "--format", "csv"};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    const ProcessResult result = run(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> rows = readBack("csv", result.out);
    // The added "|" closes the period cell, so a label padded with blanks, such as "January ",
    // does not match.
    for (const std::string& row : GetParam().rows)
        EXPECT_TRUE(containsLineStartingWith(rows, row + "|")) << row << "\n" << result.out.substr(0, 400);
}

// May lies in the second quarter, so with four payments a year payment 1 is "Second", payment 3 is
// "Fourth" and payment 4 is "First" of 1993. With 24 a year two payments share a month, so payment
// 3 is the first in February. In july_to_june the year changes between December and January, not
// at the year end given as June. With one payment a year the label is the year itself, hence 1992
// twice.
INSTANTIATE_TEST_SUITE_P(
    Loans, CliPeriods,
    testing::Values(PeriodCase{"one_a_year_by_year",
                               {"--per-year", "1", "--years", "3"},
                               {"1:1|1992|1992", "3:3|1994|1994"}},
                    PeriodCase{"quarters_from_may",
                               {"--per-year", "4", "--start-month", "5"},
                               {"1:1|1992|Second", "3:3|1992|Fourth", "4:4|1993|First"}},
                    PeriodCase{"half_months",
                               {"--per-year", "24"},
                               {"1:1|1992|January", "2:2|1992|January", "3:3|1992|February"}},
                    PeriodCase{"july_to_june",
                               {"--start-month", "7", "--year-end", "6", "--year", "2000"},
                               {"1:1|2000|July", "6:6|2000|December", "7:7|2001|January"}}),
    [](const testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

TEST_F(CliTest, what_if_edges_match_the_dialogs)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> lines;
    };
    // The balance of -8.55 after payment 360 is what equal payments of 896.11 lead to. The
    // schedule instead makes its last payment smaller, 880.04 + 7.52 = 887.56, which is 8.55 less,
    // and ends at 0.00. An additional amount of -10 must be read as a value although it begins
    // with a dash; the count then stays at 360 and the saving turns negative.
    const Case cases[] = {
        {{"larger-payment", "--additional", "500"}, {"payments: 112", "interest saved: 167262.01"}},
        {{"larger-payment", "--additional", "0"}, {"payments: 360", "interest saved: 0.00"}},
        {{"larger-payment", "--additional", "-10"}, {"payments: 360", "interest saved: -20247.02"}},
        {{"balance", "--after", "360"}, {"balance: -8.55"}},
    };
    // The file comes last here, while CliGolden puts it right after the command.
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back(dataFile("default.qrv"));
        const ProcessResult result = run(arguments);
        // Not fatal, so that the remaining cases still run after one has failed.
        EXPECT_EQ(result.exitCode, 0) << c.arguments[0] << ": " << result.err;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(contains(linesOf(result.out), line)) << line << "\n" << result.out;
    }
}

TEST_F(CliTest, what_ifs_refuse_as_the_dialogs_do)
{
    const ProcessResult ruleOf78 =
        run({"larger-payment", dataFile("hand-edited.qrv"), "--additional", "100"});
    // A request the loan cannot meet ends with 2, unlike the read and write errors in the file
    // tests, which end with 1.
    EXPECT_EQ(ruleOf78.exitCode, 2);
    EXPECT_EQ(ruleOf78.out, "");
    EXPECT_EQ(ruleOf78.err, "quorvant-cli: Use for simple interest loans only.\n");

    // 361 is the first number past the loan's 360 payments, so it catches a limit that is off by
    // one; 65535 lies far beyond it.
    for (const char* after : {"361", "65535"}) {
        // --json must not change how a refusal is given: standard output stays empty and the
        // message is plain text on standard error.
        const ProcessResult past = run({"balance", dataFile("default.qrv"), "--after", after, "--json"});
        EXPECT_EQ(past.exitCode, 2);
        EXPECT_EQ(past.out, "");
        // Checked in two pieces because the payment number in between differs from round to round.
        EXPECT_TRUE(past.err.starts_with("quorvant-cli: There is no payment ")) << past.err;
        EXPECT_NE(past.err.find("the loan has 360 payments"), std::string::npos) << past.err;
    }
}

// LibreOffice opens the CSV and saves it again; every cell must come back
// with the value it had, numbers as numbers, a file name with a comma and
// quotes in one cell.
TEST_F(CliTest, libreoffice_reads_the_csv_cell_by_cell)
{
    // Any exit code but 0 counts as not installed and skips the test.
    if (runProgram(m_folder, {"soffice", "--version"}).exitCode != 0)
        GTEST_SKIP() << "LibreOffice (soffice, Debian's libreoffice-calc-nogui) is not installed here";
    // The path itself becomes a cell of the CSV, so its comma and quotes force the writer to quote
    // the cell and double the quotes inside.
    const std::string odd = m_folder.file("house, \"by the lake\".qrv");
    writeBytes(odd, readBytes(dataFile("hand-edited.qrv")));
    for (const char* command : {"schedule", "summary"}) {
        // With two loans in one run each record begins with its file, which the last check of the
        // loop relies on.
        const ProcessResult written = run({command, "--format", "csv", dataFile("balloon.qrv"), odd});
        ASSERT_EQ(written.exitCode, 0) << written.err;
        const std::string csv = m_folder.file(std::string(command) + ".csv");
        writeBytes(csv, written.out);
        // The profile lies in the temporary folder, so the run neither touches the user's settings
        // nor meets an instance already open. 44 and 34 are the character codes of the comma and
        // the double quote; reading and saving use the same ones. The separate output folder keeps
        // the copy, which has the same name, from replacing its source.
        const ProcessResult converted = runProgram(
            m_folder, {"soffice", "-env:UserInstallation=file://" + m_folder.file("profile"), "--headless",
                       "--infilter=CSV:44,34,76,1", "--convert-to",
                       "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", m_folder.file("calc"), csv});
        ASSERT_EQ(converted.exitCode, 0) << converted.err;
        const std::string copy = m_folder.file("calc/" + std::string(command) + ".csv");
        // An exit code of 0 does not prove that a file was written, and the copy is read next.
        ASSERT_TRUE(exists(copy)) << converted.out << converted.err;
        const std::vector<std::string> original = readBack("values", written.out);
        // Parsed values are compared, not bytes, so the copy may quote its cells differently.
        EXPECT_EQ(readBack("values", readBytes(copy)), original) << command;
        // Row 0 is the header. In the summary the balloon loan is row 1 and the odd name row 2; in
        // the schedule the balloon loan fills rows 1 to 120, so the odd name starts at 121.
        EXPECT_TRUE(containsLineStartingWith(original,
                                             (command == std::string("summary") ? "2:" : "121:") + odd + "|"))
            << command;
    }
}

} // namespace
} // namespace quorvant
