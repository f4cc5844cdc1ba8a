// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Standard output as the tool writes it: every result, help and version
// goes through here, so that a write that fails (a full disk, a file-size
// limit, standard output closed at the start) is said once on standard
// error and ends the tool with 1, never with a half-written result taken for
// a whole one.
#pragma once

#include <string_view>

namespace quorvant::cli {

// Standard output was closed when the tool started: /dev/null stands in for
// it now, so that no file the tool opens takes its place, and every write to
// it fails as a write to /dev/null would not.
void standardOutputWasClosed();

// Writes `bytes` to standard output (nothing at all for none); false when it
// is known that they cannot reach it: standard output was closed ("standard
// output is closed" on standard error, once), or a write failed.
bool writeStandardOutput(std::string_view bytes);

// Flushes standard output; false, once standard error has said why, when
// anything written to it could not be written.
bool flushStandardOutput();

} // namespace quorvant::cli
