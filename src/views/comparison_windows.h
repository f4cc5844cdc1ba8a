// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The payment comparison window (PTAB) and the mortgage comparison window
// (MGTAB). Every paint computes the table from the loan as it is and draws
// the whole client area, never touching the loan's derived values or the
// schedule table; a change of the loan repaints it and gives screen readers
// the table of the loan anew. A loan shorter than ten years has no mortgage
// window.
#pragma once

#include "views/painted_window.h"

#include <QSize>

namespace quorvant {

class PaymentTableWindow : public PaintedWindow {
    Q_OBJECT
public:
    PaymentTableWindow(LoanDocument& document, Printing& printing, const WindowNames& names);
    static constexpr QSize InitialSize{500, 280};

protected:
    void paintPage(DrawingSurface& surface, FigurePlaces& places) override;
    Outcome printPage(DrawingSurface& surface) const override;
};

class MortgageTableWindow : public PaintedWindow {
    Q_OBJECT
public:
    MortgageTableWindow(LoanDocument& document, Printing& printing, const WindowNames& names);
    static constexpr QSize InitialSize{470, 280};
    // The frame opens no mortgage window for a shorter loan.
    static constexpr int MinimumYears = 10;
    // A window of the loan as it is; none for a loan shorter than
    // MinimumYears, which the user is told.
    static MortgageTableWindow* open(LoanDocument& document, Printing& printing, const WindowNames& names,
                                     int number);

protected:
    void paintPage(DrawingSurface& surface, FigurePlaces& places) override;
    Outcome printPage(DrawingSurface& surface) const override;
};

} // namespace quorvant
