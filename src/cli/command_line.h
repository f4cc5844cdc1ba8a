// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// quorvant-cli from its start to its exit code: the standard descriptors
// made safe first, the command looked up in the table, --help, --version
// and each command's help written, the request read and checked, then the
// loans run. A command that draws goes, once its request is known to be
// right, to the program's DrawingRunner: quorvant-cli hands it to its
// drawing part (drawing_part.h), which draws it.
#pragma once

#include "cli/cli_commands.h"
#include "platform/standard_descriptors.h"

namespace quorvant::cli {

// How the program was started: its arguments, and which standard
// descriptors were closed (they are open on /dev/null now).
struct ToolStart {
    int argc = 0;
    char** argv = nullptr; // argv[argc] is null
    ClosedStandardDescriptors closed;
};

// Runs a checked request of a command that draws; its exit code.
using DrawingRunner = int (*)(const Request& request, const ToolStart& start);

// The whole run; main returns its exit code.
int runCommandLine(int argc, char** argv, DrawingRunner drawing);

} // namespace quorvant::cli
