// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What quorvant-cli's printouts and pictures need of QtGui: an application
// on the offscreen platform, so that they are drawn with the desktop
// program's fonts without a display, with Qt's own notices (no runtime
// folder, font fallbacks) kept out of the tool's output.
#pragma once

#include <QGuiApplication>

#include <memory>

namespace quorvant::cli {

std::unique_ptr<QGuiApplication> startOffscreenPainting();

} // namespace quorvant::cli
