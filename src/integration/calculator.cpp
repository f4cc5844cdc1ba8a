// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "integration/calculator.h"

#include "formats/program_settings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace quorvant {

QStringList knownCalculators()
{
    return {QStringLiteral("gnome-calculator"),
            QStringLiteral("kcalc"),
            QStringLiteral("galculator"),
            QStringLiteral("qalculate-qt"),
            QStringLiteral("qalculate-gtk"),
            QStringLiteral("mate-calc"),
            QStringLiteral("xcalc")};
}

QString findCalculator()
{
    ProgramSettings settings;
    (void)readProgramSettings(settings); // no file, or none readable: no calculator named
    const QString named = QString::fromStdString(settings.value("Calculator").value_or(std::string()));
    if (!named.isEmpty()) {
        const QString found = QStandardPaths::findExecutable(named);
        return found.isEmpty() ? named : found;
    }
    for (const QString& program : knownCalculators()) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool startDesktopCalculator(QString* failure)
{
    const QString program = findCalculator();
    if (program.isEmpty()) {
        if (failure)
            *failure = QCoreApplication::translate(
                           "quorvant::Calculator",
                           "No desktop calculator is installed.\n Install one of %1, or name yours as "
                           "Calculator= in quorvant.conf in the settings folder.")
                           .arg(knownCalculators().join(QStringLiteral(", ")));
        return false;
    }
    if (!QProcess::startDetached(program, {})) {
        if (failure)
            *failure =
                QCoreApplication::translate("quorvant::Calculator", "Could not start the calculator\n %1")
                    .arg(program);
        return false;
    }
    return true;
}

} // namespace quorvant
