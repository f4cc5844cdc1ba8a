#include "cli/cli_commands.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace quorvant::cli {
namespace {

constexpr std::string_view ProgramName = "quorvant-cli";
constexpr std::string_view Indent = "  quorvant-cli ";

std::string usageText()
{
    std::string text = "usage: quorvant-cli COMMAND ARGUMENTS\n";
    std::size_t width = 0;
    for (const Command& command : commands())
        width = std::max(width, command.name.size() + 1 + command.arguments.size());
    for (const Command& command : commands()) {
        std::string line(Indent);
        line += command.name;
        line += ' ';
        line += command.arguments;
        line.resize(Indent.size() + width + 3, ' ');
        line += command.summary;
        text += line + '\n';
    }
    return text;
}

} // namespace

void printError(std::string_view message)
{
    std::cerr << ProgramName << ": " << message << '\n';
}

int usageError(std::string_view message)
{
    printError(message);
    std::cerr << usageText();
    return ExitUsage;
}

int run(Arguments arguments)
{
    if (arguments.empty())
        return usageError("no command given");
    const std::string_view name = arguments.front();
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << usageText();
        return std::cout.flush() ? ExitSuccess : ExitFailure;
    }
    for (const Command& command : commands())
        if (command.name == name)
            return command.run(arguments.subspan(1));
    return usageError("unknown command '" + std::string(name) + "'");
}

} // namespace quorvant::cli

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return quorvant::cli::run(arguments);
}
