// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// quorvant-cli's drawing part. print and chart draw with Qt's painting; so
// that every other command starts without loading any Qt library, they run
// in a program of their own, quorvant-cli-drawing, installed in
// LIBEXECDIR/quorvant and found from where quorvant-cli itself is. Once
// quorvant-cli has read and checked a drawing command's request (its help
// and its usage errors are quorvant-cli's), it becomes that program: the
// same arguments after the program's own name, the same standard input,
// output and error, and a standard descriptor that was closed at its start
// closed again. The
// drawing part is the whole tool with the drawing handlers
// (drawing_commands.h).
#pragma once

#include "cli/command_line.h"

#include <string>

namespace quorvant::cli {

// Where the drawing part is, beside this running program; empty when the
// system does not say where that is.
std::string drawingPartPath();

// quorvant-cli's DrawingRunner: runs the request in the drawing part, and
// returns only when that cannot start (1, with the reason on standard
// error).
int runInDrawingPart(const Request& request, const ToolStart& start);

// The DrawingRunner of a tool built without the painting library: each
// loan is refused as one whose printout or picture cannot be made here.
int refuseToDraw(const Request& request, const ToolStart& start);

} // namespace quorvant::cli
