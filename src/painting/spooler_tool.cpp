// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/spooler_tool.h"

#include <QProcess>
#include <QStandardPaths>

namespace quorvant {

std::optional<QByteArray> spoolerToolOutput(const QString& tool, const QStringList& arguments, int waitMs)
{
    // An empty path means the tool was not found, and then no process is started.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    // Starts from a copy of the program's own environment and changes only LC_ALL, which overrides
    // LANG and the other LC_ variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        // Waits for the killed process to end before `process` is destroyed.
        process.waitForFinished();
        return std::nullopt;
    }
    // The exit code means something only after a normal exit.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace quorvant
