// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The tool's help, made from the command table and the loan options'
// table, so that a new command or option appears in it by its row: the
// usage of every command, the whole of --help (formats, loan options, the
// rule for numbers, exit status), and each command's own help with its
// options.
#pragma once

#include "cli/cli_commands.h"

#include <string>

namespace quorvant::cli {

// "usage: quorvant-cli COMMAND ARGUMENTS" and a line pair per command.
std::string usageText();
// What --help writes.
std::string helpText();
// What COMMAND --help writes.
std::string commandHelpText(const Command& command);

} // namespace quorvant::cli
