// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A result window that paints a page of the loan on white over the whole
// window: the payment and mortgage comparison windows and the balance
// chart. The page it paints, with the focus frame while its figures have
// the focus, is paintPage's; the page it prints, printPage's. The page's
// long lines are stroked once and laid over from their layers at the paints
// that follow (line_layers.h).
//
// The paint notes where each figure of the window's table went
// (figure_places.h), and the window tells screen readers those places as
// its cells'. They are kept for the window's size and table until either
// changes; asked before the next paint, the window lays the page out again
// on a surface that measures with the window's fonts and draws nothing.
#pragma once

#include "layouts/figure_places.h"
#include "painting/line_layers.h"
#include "views/result_window.h"

#include <QSize>

#include <optional>

namespace quorvant {

class PaintedWindow : public ResultWindow {
    Q_OBJECT
protected:
    PaintedWindow(LoanDocument& document, Printing& printing, const WindowNames& names,
                  const QString& objectName, FiguresOfLoan figuresOf = nullptr);

    void paintEvent(QPaintEvent* event) override;
    // The window's page on its client area, noting in `places` where each
    // figure of the window's table goes.
    virtual void paintPage(DrawingSurface& surface, FigurePlaces& places) = 0;
    QRect figurePlace(int row, int column) override;

private:
    // Where the page's figures go at the window's size, for its table.
    struct PlacesFor {
        int figures = 0; // figuresShown() when they were noted
        QSize size;
        FigurePlaces places;
    };

    LineLayers m_lineLayers; // the page's long lines, stroked once for the paints that follow
    std::optional<PlacesFor> m_places;
};

} // namespace quorvant
