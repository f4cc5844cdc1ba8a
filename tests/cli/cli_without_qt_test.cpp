// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// quorvant-cli starts on the C++ library and the core alone: every command
// that only computes, every help and every usage error (print's and
// chart's too) runs without loading a Qt library, as the dynamic loader
// itself reports what it loads (LD_DEBUG=files).
#include "cli/cli_fixture.h"

#include <regex>
#include <set>

namespace quorvant {
namespace {

using namespace testing_support;

struct StartCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
};

void PrintTo(const StartCase& value, std::ostream* out)
{
    *out << value.name;
}

// One row for each command that only computes, under the command's name.
const std::vector<StartCase> ComputingCommands = {
    {"apr", {"apr", "--financed", "1000", "--payment", "100", "--payments", "11"}, 0},
    {"balance", {"balance", "LOAN", "--after", "12"}, 0},
    {"export", {"export", "LOAN", "OUT"}, 0},
    {"larger-payment", {"larger-payment", "LOAN", "--additional", "50"}, 0},
    {"listing", {"listing", "LOAN"}, 0},
    {"offers", {"offers", "LOAN", "--offer", "6.5:30", "--json"}, 0},
    {"plan", {"plan", "PLAN", "--format", "csv"}, 0},
    {"schedule", {"schedule", "LOAN", "RULE78", "--jobs", "2"}, 0},
    {"solve", {"solve", "LOAN", "--payment", "500", "--for", "amount"}, 0},
    {"summary", {"summary", "LOAN"}, 0},
    {"table", {"table", "LOAN", "--mortgage"}, 0},
};

// What the tool answers itself for the commands that draw, and its help.
const std::vector<StartCase> AnsweredWithoutDrawing = {
    {"help", {"--help"}, 0},
    {"version", {"--version"}, 0},
    {"print_help", {"print", "--help"}, 0},
    {"chart_help", {"chart", "--help"}, 0},
    {"help_for_chart", {"help", "chart"}, 0},
    {"print_with_an_unknown_table", {"print", "LOAN", "out.pdf", "--table", "nope"}, 64},
    {"print_with_plan_events_on_the_schedule", {"print", "LOAN", "out.pdf", "--lump", "3:100"}, 64},
    {"chart_of_a_format_it_cannot_write", {"chart", "LOAN", "out.gif"}, 64},
    {"chart_of_a_size_out_of_range", {"chart", "LOAN", "out.svg", "--size", "0x5"}, 64},
    {"chart_without_its_picture", {"chart", "LOAN"}, 64},
};

// The lines of `text` that name `what`.
std::string linesNaming(const std::string& text, std::string_view what)
{
    std::string found;
    for (const std::string& line : linesOf(text))
        if (line.find(what) != std::string::npos)
            found += line + '\n';
    return found;
}

class CliWithoutQt : public CliTest, public testing::WithParamInterface<StartCase> {
protected:
    // The run of the tool with `arguments`, the loader saying on standard
    // error which libraries it loads.
    ProcessResult runWatched(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command = {"env", "LD_DEBUG=files", QUORVANT_CLI};
        for (const std::string& argument : withFiles(arguments))
            command.push_back(argument);
        return runProgram(m_folder, std::move(command));
    }
};

TEST_P(CliWithoutQt, runs_without_loading_a_qt_library)
{
    const ProcessResult result = runWatched(GetParam().arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << linesNaming(result.err, "quorvant-cli:");
    EXPECT_NE(result.err.find("file=libstdc++.so"), std::string::npos) << "the loader said nothing";
    EXPECT_EQ(result.err.find("libQt"), std::string::npos) << linesNaming(result.err, "libQt");
    // Nothing is written but what the command writes.
    if (GetParam().exitCode != 0) {
        EXPECT_EQ(m_folder.entries(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Computing, CliWithoutQt, testing::ValuesIn(ComputingCommands), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});
INSTANTIATE_TEST_SUITE_P(Answered, CliWithoutQt, testing::ValuesIn(AnsweredWithoutDrawing),
                         [](const auto& info) { return std::string(info.param.name); });

// A new command that only computes gets its row above.
TEST_F(CliTest, every_command_but_print_and_chart_is_tried_without_qt)
{
    std::set<std::string> listed;
    const std::regex line("^  quorvant-cli ([a-z-]+) ");
    for (const std::string& text : linesOf(run({"--help"}).out)) {
        std::smatch match;
        if (std::regex_search(text, match, line) && match[1] != "print" && match[1] != "chart")
            listed.insert(match[1]);
    }
    std::set<std::string> tried;
    for (const StartCase& row : ComputingCommands)
        tried.insert(row.name);
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed, tried);
}

} // namespace
} // namespace quorvant
