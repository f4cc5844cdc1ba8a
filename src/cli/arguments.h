// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The command line after the command's name, read into a Request: the loan
// files (or "-"), OUT for a command that writes a file, and the options,
// as "--name VALUE" or "--name=VALUE", each number read whole; "-h" or
// "--help" asks for the command's help, and "--" ends the options.
#pragma once

#include "cli/cli_commands.h"

#include <optional>
#include <string>

namespace quorvant::cli {

using Arguments = std::span<const std::string_view>;

// Fills `request` for `command`; a usage problem, or a value refused,
// gives its one line.
std::optional<std::string> parseRequest(const Command& command, Arguments arguments, Request& request);

// The options every command of a kind takes, as the help lists them:
// --format and --json, and --jobs.
std::span<const CommandOption> formatOptionsHelp();
std::span<const CommandOption> jobsOptionHelp();

} // namespace quorvant::cli
