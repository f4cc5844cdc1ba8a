// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/offscreen_painting.h"

#include <QString>

#include <cstdio>

namespace quorvant::cli {
namespace {

void dropQtNotices(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quorvant-cli: %s\n", message.toLocal8Bit().constData());
}

} // namespace

std::unique_ptr<QGuiApplication> startOffscreenPainting()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtNotices);
    static int argc = 1;
    static char name[] = "quorvant-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace quorvant::cli
