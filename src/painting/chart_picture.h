// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The balance chart as a picture: SVG through QSvgGenerator or PNG through
// QImage, drawn in memory as the window draws it and then written in one
// piece (writeFileReplacing), so a failed write leaves the file that was
// there. The pictures have 96 pixels to the inch, a screen's, so the chart's
// 8-point texts are as large beside the drawing as in the window. Needs a
// QGuiApplication for the fonts; QtGui and QtSvg only.
#pragma once

#include "base/outcome.h"
#include "layouts/balance_chart.h"
#include "model/loan_record.h"

#include <QByteArray>
#include <QSize>

#include <optional>
#include <string>

namespace quorvant {

enum class PictureFormat { Svg, Png };

// The window's size when it opens.
inline constexpr QSize DefaultChartPictureSize{560, 360};
// The largest side a picture may have, so a mistyped size cannot ask for
// gigabytes of image.
inline constexpr int MaxChartPictureSide = 10000;

// SVG for a name ending in ".svg", PNG for ".png", in any case; none else.
std::optional<PictureFormat> pictureFormatFor(const std::string& fileName);

// The computed chart's picture of `size` pixels into `bytes`. Refused for a
// size outside 1 to MaxChartPictureSide a side.
Outcome renderChartPicture(const BalanceChart& chart, PictureFormat format, QSize size, QByteArray& bytes);

// Computes the chart of `loan` with `options` and writes its picture, the
// format taken from the name, which is used byte for byte. Refused, with
// nothing written, for a name without either extension, a size out of
// range, a loan checkLoan refuses (its reason) or a file that cannot be
// written (writeFileReplacing's reason); like that one, the reason does not
// repeat the name.
Outcome writeChartPicture(const std::string& fileName, const LoanRecord& loan, QSize size,
                          const ChartOptions& options = {});

} // namespace quorvant
