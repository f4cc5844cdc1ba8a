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
#include "formats/picture_files.h"
#include "layouts/balance_chart.h"
#include "model/loan_record.h"

#include <QByteArray>
#include <QSize>

#include <string>

namespace quorvant {

// The window's size when it opens (formats/picture_files.h holds the
// formats and the largest size).
inline constexpr QSize DefaultChartPictureSize{DefaultChartPictureWidth, DefaultChartPictureHeight};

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
