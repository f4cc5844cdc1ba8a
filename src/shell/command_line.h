// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The desktop program's command line, once Qt has taken its own options
// (-platform, -display, -style, ...): at most one parameter file to open,
// --help and --version. The file's name is kept as the bytes given.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace quorvant {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::optional<std::string> file; // Run: the parameter file named
    std::string problem;             // Error: what is wrong, in a line
};

// Reads the arguments after the program's name. --help and --version win
// wherever they stand before "--", so they work before Qt has seen the
// command line (and without a display); after "--" every argument is a
// file.
CommandLine parseCommandLine(std::span<char* const> arguments);

std::string commandLineHelp();
std::string commandLineVersion(); // AppTitle and a new line

} // namespace quorvant
