// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The client areas of the payment and mortgage comparison windows, laid out
// in pixels with an 8-point font and computed from the loan on every paint.
// The widgets begin painting on a cleared area and call these; with
// `places`, a paint notes where each figure of the window's table for
// screen readers (shown_tables.h) went.
#pragma once

#include "layouts/drawing_surface.h"
#include "layouts/figure_places.h"
#include "model/loan_record.h"

namespace quorvant {

// Labels, the loan's values and the grid of 7 amounts by 12 rates. Nothing is
// drawn when the font cannot be selected; a loan the grid refuses shows its
// labels and values as typed and the reason in place of the grid.
void PaintPaymentTable(DrawingSurface& surface, const LoanRecord& loan, FigurePlaces* places = nullptr);

// Labels, totals and payments of six durations, and six bars of fixed heights.
// Without the font only the bars are drawn; a loan the comparison refuses
// shows the reason in place of the figures.
void PaintMortgageTable(DrawingSurface& surface, const LoanRecord& loan, FigurePlaces* places = nullptr);

} // namespace quorvant
