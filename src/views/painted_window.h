// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A result window that paints a page of the loan on white over the whole
// window: the payment and mortgage comparison windows and the balance
// chart. The page it paints, with the focus frame while its figures have
// the focus, is paintPage's; the page it prints, printPage's. The page's
// long lines are stroked once and laid over from their layers at the paints
// that follow (line_layers.h).
#pragma once

#include "painting/line_layers.h"
#include "views/result_window.h"

namespace quorvant {

class PaintedWindow : public ResultWindow {
    Q_OBJECT
protected:
    PaintedWindow(LoanDocument& document, Printing& printing, const WindowNames& names,
                  const QString& objectName, FiguresOfLoan figuresOf = nullptr);

    void paintEvent(QPaintEvent* event) override;
    // The window's page on its client area.
    virtual void paintPage(DrawingSurface& surface) = 0;

private:
    LineLayers m_lineLayers; // the page's long lines, stroked once for the paints that follow
};

} // namespace quorvant
