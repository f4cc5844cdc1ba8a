// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The balance chart's picture files as a name and a size ask for them: the
// format a file's name says, the size a picture has unless asked, and the
// largest it may be. The painting library draws them (painting/
// chart_picture.h); quorvant-cli checks a chart's options with these alone,
// before anything is drawn.
#pragma once

#include <optional>
#include <string>

namespace quorvant {

enum class PictureFormat { Svg, Png };

// The window's size when it opens.
inline constexpr int DefaultChartPictureWidth = 560;
inline constexpr int DefaultChartPictureHeight = 360;
// The largest side a picture may have, so a mistyped size cannot ask for
// gigabytes of image.
inline constexpr int MaxChartPictureSide = 10000;

// SVG for a name ending in ".svg", PNG for ".png", in any case; none else.
std::optional<PictureFormat> pictureFormatFor(const std::string& fileName);

} // namespace quorvant
