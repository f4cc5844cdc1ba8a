// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The handlers of the commands that draw, which only the drawing part
// (quorvant-cli-drawing, drawing_part.h) links: print's PDF and chart's
// picture, drawn with the painting library on the offscreen platform.
#pragma once

#include "cli/cli_commands.h"

namespace quorvant::cli {

void runPrint(const LoanJob& job, Session& session, Reply& reply);
void runChart(const LoanJob& job, Session& session, Reply& reply);

} // namespace quorvant::cli
