// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/command_line.h"

#include "base/program_identity.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/help_text.h"
#include "cli/standard_output.h"
#include "platform/safe_write.h"

#include <iostream>
#include <string>
#include <vector>

namespace quorvant::cli {
namespace {

// A help longer than standard output's buffer fails in the write, before
// the flush that says why: the flush comes either way.
int writeHelp(const std::string& text)
{
    const bool written = writeStandardOutput(text);
    return flushStandardOutput() && written ? ExitSuccess : ExitFailure;
}

// The one line of the problem, then where to read more: the command's help,
// or the list of commands when there is no command.
int usageError(std::string_view message, const Command* command = nullptr)
{
    std::cerr << "quorvant-cli: " << message << '\n';
    std::cerr << "Try 'quorvant-cli " << (command != nullptr ? std::string(command->name) + " " : "")
              << "--help'.\n";
    return ExitUsage;
}

const Command* findCommand(std::string_view name)
{
    for (const Command& command : commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

int run(Arguments arguments, const ToolStart& start, DrawingRunner drawing)
{
    if (arguments.empty())
        return usageError("no command given");
    const std::string_view name = arguments.front();
    if (name == "--help" || name == "-h")
        return writeHelp(helpText());
    if (name == "--version")
        return writeHelp("quorvant-cli " + std::string(AppVersion) + '\n');
    if (name == "help") {
        if (arguments.size() == 1 || arguments[1] == "--help" || arguments[1] == "-h")
            return writeHelp(helpText());
        const Command* command = findCommand(arguments[1]);
        return command != nullptr ? writeHelp(commandHelpText(*command))
                                  : usageError("unknown command '" + std::string(arguments[1]) + "'");
    }
    const Command* command = findCommand(name);
    if (command == nullptr)
        return usageError("unknown command '" + std::string(name) + "'");

    Request request;
    if (const std::optional<std::string> problem = parseRequest(*command, arguments.subspan(1), request))
        return usageError(*problem, command);
    if (request.help)
        return writeHelp(commandHelpText(*command));
    if (command->draws != Drawing::Nothing)
        return drawing(request, start);
    return runRequest(request, command->run);
}

} // namespace

int runCommandLine(int argc, char** argv, DrawingRunner drawing)
{
    // Before anything opens a file that could take the number of a closed one.
    const ToolStart start{argc, argv, openClosedStandardDescriptors()};
    if (start.closed.output)
        standardOutputWasClosed();
    // Standard output may be a file under a size limit: a write past it is
    // then a write error, not the end of the program.
    ignoreFileSizeSignal();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return run(arguments, start, drawing);
}

} // namespace quorvant::cli
