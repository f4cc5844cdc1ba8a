// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// print and chart run in quorvant-cli's drawing part: the Qt libraries are
// the drawing part's, in the build as where it is installed, and a
// quorvant-cli without its drawing part says so for those two and computes
// as before.
#include "cli/cli_fixture.h"

#include <filesystem>

namespace quorvant {
namespace {

using namespace testing_support;

class DrawingPart : public CliTest {
protected:
    // The tool at `program` run with `arguments`, the loader saying on
    // standard error which libraries it loads and for whom.
    ProcessResult runWatched(const std::string& program, const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command = {"env", "LD_DEBUG=files", program};
        for (const std::string& argument : withFiles(arguments))
            command.push_back(argument);
        return runProgram(m_folder, std::move(command));
    }

    // Who the loader loaded QtGui for: the line's "needed by" part.
    static std::string qtGuiNeededBy(const std::string& err)
    {
        for (const std::string& line : linesOf(err))
            if (const std::size_t at = line.find("file=libQt6Gui.so"); at != std::string::npos) {
                const std::size_t by = line.find("needed by ", at);
                return by == std::string::npos ? line
                                               : line.substr(by + 10, line.find(' ', by + 10) - by - 10);
            }
        return {};
    }
};

TEST_F(DrawingPart, print_and_chart_load_qt_in_the_drawing_part_beside_the_tool)
{
    const std::string part = std::filesystem::weakly_canonical(
                                 std::filesystem::path(QUORVANT_CLI).parent_path() / QUORVANT_DRAWING_PART)
                                 .string();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"print", "LOAN", "-"}, std::vector<std::string>{"chart", "LOAN", "-"}}) {
        const ProcessResult result = runWatched(QUORVANT_CLI, arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments.front();
        EXPECT_TRUE(result.out.starts_with(arguments.front() == "print" ? "%PDF-" : "<?xml"))
            << arguments.front();
        EXPECT_EQ(std::filesystem::weakly_canonical(qtGuiNeededBy(result.err)).string(), part)
            << arguments.front();
    }
}

TEST_F(DrawingPart, without_it_print_and_chart_say_so_and_the_rest_computes_as_before)
{
    std::filesystem::create_directory(m_folder.file("bin"));
    const std::string alone = m_folder.file("bin/quorvant-cli");
    std::filesystem::copy_file(QUORVANT_CLI, alone);
    const std::string part = (std::filesystem::canonical(m_folder.file("bin")) / QUORVANT_DRAWING_PART)
                                 .lexically_normal()
                                 .string();
    for (const std::string command : {"print", "chart"}) {
        const ProcessResult result =
            runProgram(m_folder, {alone, command, dataFile("default.qrv"), m_folder.file("out.svg")});
        EXPECT_EQ(result.exitCode, 1) << command;
        EXPECT_EQ(result.err, "quorvant-cli: " + command + " is not available: cannot run " + part +
                                  ": No such file or directory\n");
        EXPECT_FALSE(exists(m_folder.file("out.svg")));
        const ProcessResult help = runProgram(m_folder, {alone, command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.starts_with("usage: quorvant-cli " + command + " LOAN OUT")) << help.out;
    }
    const ProcessResult summary = runProgram(m_folder, {alone, "summary", dataFile("default.qrv")});
    EXPECT_EQ(summary.exitCode, 0) << summary.err;
    EXPECT_EQ(summary.out, run({"summary", dataFile("default.qrv")}).out);
}

TEST_F(DrawingPart, the_installed_tool_draws_with_its_installed_drawing_part)
{
    const ProcessResult installed = runProgram(
        m_folder, {QUORVANT_CMAKE, "--install", QUORVANT_BUILD_DIR, "--prefix", m_folder.file("usr")});
    ASSERT_EQ(installed.exitCode, 0) << installed.err;
    const std::string part = m_folder.file("usr/" QUORVANT_LIBEXEC_DIR "/quorvant/quorvant-cli-drawing");
    ASSERT_TRUE(exists(part));
    const ProcessResult result =
        runWatched(m_folder.file("usr/bin/quorvant-cli"), {"print", "LOAN", m_folder.file("out.pdf")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(readBytes(m_folder.file("out.pdf")).starts_with("%PDF-"));
    EXPECT_EQ(std::filesystem::weakly_canonical(qtGuiNeededBy(result.err)),
              std::filesystem::weakly_canonical(part));
    if (runProgram(m_folder, {"readelf", "--version"}).exitCode != 0)
        GTEST_SKIP() << "readelf (binutils) is not installed";
    const ProcessResult dynamic = runProgram(m_folder, {"readelf", "-d", part});
    EXPECT_NE(dynamic.out.find("libQt6Gui"), std::string::npos) << dynamic.out;
    EXPECT_EQ(dynamic.out.find("PATH)"), std::string::npos) << dynamic.out;
}

} // namespace
} // namespace quorvant
