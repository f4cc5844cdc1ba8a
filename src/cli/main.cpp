// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// quorvant-cli: every command that computes runs here, on the core alone;
// print and chart run in the drawing part (drawing_part.h), which a build
// without the painting library does not have.
#include "cli/command_line.h"
#include "cli/drawing_part.h"

int main(int argc, char** argv)
{
#if QUORVANT_CLI_DRAWING
    return quorvant::cli::runCommandLine(argc, argv, quorvant::cli::runInDrawingPart);
#else
    return quorvant::cli::runCommandLine(argc, argv, quorvant::cli::refuseToDraw);
#endif
}
