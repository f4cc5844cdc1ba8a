// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// quorvant-cli-drawing, quorvant-cli's drawing part: the whole tool, whose
// commands that draw run here with Qt's painting. quorvant-cli becomes this
// program for print and chart (drawing_part.h).
#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/drawing_commands.h"

namespace {

int drawHere(const quorvant::cli::Request& request, const quorvant::cli::ToolStart&)
{
    using namespace quorvant::cli;
    return runRequest(request, request.command->draws == Drawing::Printout ? runPrint : runChart);
}

} // namespace

int main(int argc, char** argv)
{
    return quorvant::cli::runCommandLine(argc, argv, drawHere);
}
