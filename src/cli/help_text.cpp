// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/help_text.h"

#include "cli/arguments.h"
#include "cli/loan_options.h"

#include <algorithm>
#include <span>
#include <vector>

namespace quorvant::cli {
namespace {

constexpr std::string_view Indent = "  ";

// "  SPELLING   HELP" lines with the help texts in one column.
template <class Option> void appendOptionLines(std::string& text, std::span<const Option> options)
{
    for (const Option& option : options) {
        std::string line(Indent);
        line += option.spelling;
        line.resize(std::max<std::size_t>(line.size() + 2, 26), ' ');
        line += option.help;
        text += line + '\n';
    }
}

struct LoanOptionHelp {
    std::string spelling;
    std::string help;
};

constexpr std::string_view LoanOptionsHeading =
    "Loan options (they override the file's values; without a file they apply to the\n"
    "built-in defaults):\n";

// The one rule for the numbers of every option.
constexpr std::string_view NumbersText =
    "A number is digits after an optional sign, and a fraction has a decimal point\n"
    "with digits before and after it: 6.5 or 0.5, never 6,5, 5., .5 or 1e1.\n";

void appendLoanOptions(std::string& text)
{
    std::vector<LoanOptionHelp> lines;
    for (const LoanOption& option : loanOptions())
        lines.push_back(
            {std::string(option.name) + (option.isSwitch() ? "" : " ") + std::string(option.valueName),
             loanOptionHelp(option)});
    text += LoanOptionsHeading;
    appendOptionLines(text, std::span<const LoanOptionHelp>(lines));
    text += NumbersText;
}

constexpr std::string_view ExitStatusText =
    "Exit status: 0 when every loan succeeded; 64 for a usage error, before any loan\n"
    "is read, such as an option whose value is not all one number within its range\n"
    "(\"6,5\", \"1e1\", or \"1.5\" for a count); otherwise the worst code of the\n"
    "loans, the highest number: 2 when a loan was refused, else 1 when a file could\n"
    "not be read or written, or is no loan file. A failure to write standard output\n"
    "stops at once with 1, and so does a command that writes it when it was closed\n"
    "at the start.\n";

} // namespace

std::string usageText()
{
    std::string text = "usage: quorvant-cli COMMAND ARGUMENTS\n";
    for (const Command& command : commands()) {
        text += Indent;
        text += "quorvant-cli ";
        text += command.name;
        text += ' ';
        text += command.arguments;
        text += "\n      ";
        text += command.summary;
        text += '\n';
    }
    text += "LOAN is a parameter file, or - for standard input; OUT - writes standard output.\n"
            "quorvant-cli COMMAND --help describes a command and its options.\n";
    return text;
}

std::string helpText()
{
    std::string text = usageText();
    std::vector<std::string_view> formatted;
    for (const Command& command : commands())
        if (command.formats == Formats::Any)
            formatted.push_back(command.name);
    text += "\nFormats (--format text|csv|json, --json) of ";
    for (std::size_t i = 0; i < formatted.size(); ++i)
        text += std::string(formatted[i]) + (i + 2 < formatted.size()   ? ", "
                                             : i + 1 < formatted.size() ? " and "
                                                                        : ":\n");
    text += "JSON is one object per loan a line; CSV has a header row.\n"
            "Several loans run in --jobs N threads (default: one a processor) and keep their\n"
            "order; a loan that fails is named on standard error and the others go on.\n\n";
    appendLoanOptions(text);
    text += '\n';
    text += ExitStatusText;
    text += "\nquorvant-cli --version names the version.\n";
    return text;
}

std::string commandHelpText(const Command& command)
{
    std::string text = "usage: quorvant-cli " + std::string(command.name) + ' ' +
                       std::string(command.arguments) + '\n' + std::string(command.summary) + "\n\n";
    std::vector<CommandOption> own;
    for (const CommandOption& option : command.options)
        if (!option.spelling.empty())
            own.push_back(option);
    own.push_back({"--help", "describe the command and its options"});
    text += "Options:\n";
    appendOptionLines(text, std::span<const CommandOption>(own));
    if (command.formats == Formats::Any)
        appendOptionLines(text, formatOptionsHelp());
    if (command.shape == Shape::Loans)
        appendOptionLines(text, jobsOptionHelp());
    if (command.shape != Shape::NoLoan) {
        text += '\n';
        appendLoanOptions(text);
    }
    return text;
}

} // namespace quorvant::cli
