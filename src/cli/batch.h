// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Runs a command on every loan of a request: each loan read by the
// program's own reader, the loan options applied, the handler called; in
// one thread, or in --jobs threads that each keep one Session (its schedule
// table is large) for all the loans they take. The replies are written in
// the order the loans were given, each as soon as those before it are.
#pragma once

#include "cli/cli_commands.h"

#include <string_view>

namespace quorvant::cli {

// The exit code is the highest of the loans' (2 refused over 1 unreadable
// over 0), or 1 at once when standard output cannot be written.
int runRequest(const Request& request);

// Flushes standard output; false, once standard error has said why, when
// anything written to it could not be written (a full disk, a file-size
// limit, standard output closed).
bool flushStandardOutput();

// Standard output was closed when the tool started: /dev/null stands in for
// it now, so that no file the tool opens takes its place, and every write to
// it fails as a write to /dev/null would not.
void standardOutputWasClosed();

// Writes `bytes` to standard output (nothing at all for none); false when it
// is known that they cannot reach it: standard output was closed ("standard
// output is closed" on standard error, once), or a write failed.
bool writeStandardOutput(std::string_view bytes);

} // namespace quorvant::cli
