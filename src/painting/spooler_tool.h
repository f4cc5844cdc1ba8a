// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Asking the spooler through its command-line tools (lpstat, lpoptions): the
// tool found on PATH, run in the C locale so that its answer reads the same
// in every language, and waited for a few seconds at most, since a stalled
// spooler keeps it waiting. Needs only QtCore.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvant {

// What `tool` wrote to standard output; nothing when it is not installed,
// did not finish within `waitMs` (it is ended then) or failed.
std::optional<QByteArray> spoolerToolOutput(const QString& tool, const QStringList& arguments, int waitMs);

} // namespace quorvant
