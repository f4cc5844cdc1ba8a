// quorvant-cli chart as a process: the SVG and PNG pictures it writes, read
// back by python3 (read_back.py picture), and the files it never writes.
#include "cli/cli_fixture.h"

#include <ostream>
#include <sys/stat.h>

namespace quorvant {
namespace {

using namespace testing_support;

class ChartCli : public CliTest {
protected:
    ProcessResult chart(std::vector<std::string> arguments, std::string_view input = {})
    {
        arguments.insert(arguments.begin(), "chart");
        return run(std::move(arguments), input);
    }

    // "png WxH" or "svg WxH" for a picture that reads back whole.
    std::string pictureIn(const std::string& bytes)
    {
        const std::vector<std::string> lines = readBack("picture", bytes);
        return lines.empty() ? std::string() : lines.front();
    }
};

struct PictureCase {
    const char* name;
    std::vector<std::string> options;
    const char* picture;
};

void PrintTo(const PictureCase& picture, std::ostream* out)
{
    *out << picture.name;
}

class ChartCliPicture : public ChartCli, public testing::WithParamInterface<PictureCase> {};

TEST_P(ChartCliPicture, writes_the_picture_the_extension_names_in_the_size_asked_for)
{
    const PictureCase& picture = GetParam();
    std::vector<std::string> arguments = {dataFile("default.qrv"), m_folder.file(picture.name)};
    arguments.insert(arguments.end(), picture.options.begin(), picture.options.end());
    const ProcessResult result = chart(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(pictureIn(readBytes(m_folder.file(picture.name))), picture.picture);
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{picture.name});
}

INSTANTIATE_TEST_SUITE_P(Pictures, ChartCliPicture,
                         testing::Values(PictureCase{"chart.svg", {}, "svg 560x360"},
                                         PictureCase{"chart.png", {}, "png 560x360"},
                                         PictureCase{"wide.PNG", {"--size", "1200x400"}, "png 1200x400"},
                                         PictureCase{"tall.Svg", {"--size=300X900"}, "svg 300x900"},
                                         PictureCase{"tiny.png", {"--size", "1x1"}, "png 1x1"}),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '.')
                                     c = '_';
                             return name;
                         });

TEST_F(ChartCli, dash_writes_the_svg_to_standard_output_from_standard_input)
{
    const ProcessResult result = chart({"-", "-", "--size", "640x400"}, readBytes(dataFile("balloon.qrv")));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("<?xml")) << result.out.substr(0, 80);
    EXPECT_EQ(pictureIn(result.out), "svg 640x400");
    // The balloon loan's figures, as the window shows them.
    EXPECT_NE(result.out.find("December 2001"), std::string::npos);
    EXPECT_TRUE(m_folder.entries().empty());
}

TEST_F(ChartCli, loan_options_alone_give_the_loan)
{
    const std::string png = m_folder.file("quick.png");
    const ProcessResult result = chart({"--years", "15", "--rate", "6.5", png});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(pictureIn(readBytes(png)), "png 560x360");
}

TEST_F(ChartCli, refused_loan_exits_two_and_leaves_the_old_file)
{
    const std::string png = m_folder.file("old.png");
    writeBytes(png, "old");
    const ProcessResult result = chart({dataFile("zero-rate.qrv"), png});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("quorvant-cli: The interest rate is 0"), std::string::npos) << result.err;
    EXPECT_EQ(readBytes(png), "old");
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"old.png"});
}

TEST_F(ChartCli, file_that_cannot_be_written_exits_one_with_unable_to_write)
{
    const std::string missing = m_folder.file("no such folder/chart.svg");
    const ProcessResult folder = chart({dataFile("default.qrv"), missing});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(folder.err.starts_with("quorvant-cli: Unable to Write " + missing + ": ")) << folder.err;
    EXPECT_TRUE(m_folder.entries().empty());

    // Only a regular file is replaced: a FIFO is left alone, and nothing
    // waits on it.
    const std::string fifo = m_folder.file("pipe.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const ProcessResult pipe = chart({dataFile("default.qrv"), fifo});
    EXPECT_EQ(pipe.exitCode, 1);
    EXPECT_TRUE(pipe.err.starts_with("quorvant-cli: Unable to Write " + fifo + ": ")) << pipe.err;
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"pipe.png"});
}

class ChartCliUsage : public ChartCli, public testing::WithParamInterface<ArgumentsCase> {};

TEST_P(ChartCliUsage, wrong_size_or_name_is_a_usage_error_before_the_loan_is_read)
{
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments)
        if (argument == "OUT")
            argument = m_folder.file("chart.png");
        else if (argument.starts_with("OUT"))
            argument = m_folder.file("chart" + argument.substr(3));
    // The loan is a file that is not there: the usage is refused first.
    arguments.insert(arguments.begin(), m_folder.file("missing.qrv"));
    const ProcessResult result = chart(arguments);
    EXPECT_EQ(result.exitCode, 64);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_TRUE(result.err.ends_with("\nTry 'quorvant-cli chart --help'.\n")) << result.err;
    EXPECT_TRUE(m_folder.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ChartCliUsage,
    testing::Values(
        ArgumentsCase{
            "no_output_file", {}, "chart needs a parameter file (or loan options) and the name of the file"},
        ArgumentsCase{"jpeg", {"OUT.jpg"}, "the picture's name must end in .svg or .png"},
        ArgumentsCase{"no_extension", {"OUT.svg.txt"}, "the picture's name must end in .svg or .png"},
        ArgumentsCase{"zero_width",
                      {"OUT", "--size", "0x360"},
                      "--size: \"0x360\" is out of range (1 to 10000 pixels a side)"},
        ArgumentsCase{"too_high", {"OUT", "--size", "560x10001"}, "\"560x10001\" is out of range"},
        ArgumentsCase{"negative", {"OUT", "--size", "-560x360"}, "\"-560x360\" is out of range"},
        ArgumentsCase{"one_number",
                      {"OUT", "--size", "560"},
                      "--size: \"560\" is not WIDTHxHEIGHT in pixels, e.g. 800x500"},
        ArgumentsCase{"three_numbers", {"OUT", "--size", "5x6x7"}, "\"5x6x7\" is not WIDTHxHEIGHT"},
        ArgumentsCase{"a_fraction", {"OUT", "--size", "560.5x360"}, "\"560.5x360\" is not WIDTHxHEIGHT"},
        ArgumentsCase{"blank", {"OUT", "--size", " 560x360"}, "\" 560x360\" is not WIDTHxHEIGHT"},
        ArgumentsCase{"size_without_a_value", {"OUT", "--size"}, "--size needs a value"},
        ArgumentsCase{"an_option_of_print", {"OUT", "--table", "chart"}, "unknown option '--table'"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvant
