// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/command_line.h"

#include "base/program_identity.h"

#include <string_view>

namespace quorvant {

CommandLine parseCommandLine(std::span<char* const> arguments)
{
    CommandLine line;
    std::optional<CommandLine::Action> asked;
    bool optionsEnded = false;
    for (const char* argument : arguments) {
        const std::string_view text(argument);
        if (!optionsEnded && text == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (text == "-h" || text == "--help")) {
            asked = asked.value_or(CommandLine::Action::Help);
        } else if (!optionsEnded && (text == "-v" || text == "--version")) {
            asked = asked.value_or(CommandLine::Action::Version);
        } else if (!optionsEnded && text.size() > 1 && text.front() == '-') {
            if (line.problem.empty())
                line.problem = "unknown option '" + std::string(text) + "'";
        } else if (line.file) {
            if (line.problem.empty())
                line.problem = "one parameter file at most";
        } else {
            line.file = std::string(text);
        }
    }
    if (asked) {
        line.action = *asked;
    } else if (!line.problem.empty()) {
        line.action = CommandLine::Action::Error;
        line.file.reset();
    }
    return line;
}

std::string commandLineHelp()
{
    return "usage: quorvant [OPTIONS] [FILE.qrv]\n"
           "Plan a loan or a mortgage: the payment, the amortization schedule and comparisons.\n"
           "\n"
           "  FILE.qrv       open this parameter file instead of the settings file; when\n"
           "                 Quorvant is already running, it opens there\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Qt's own options (-platform, -display, -style, ...) work as in every Qt program.\n";
}

std::string commandLineVersion()
{
    return std::string(AppTitle) + "\n";
}

} // namespace quorvant
