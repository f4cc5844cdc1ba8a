// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The balance chart of a loan: the balance after each listed payment as a
// line from the amount down to zero, the principal and the interest of each
// of the listing's years as stacked bars, a money axis and year labels, a
// legend, and above it the loan's figures. Beside the loan's own line it can
// draw two more: the balance of the Additional Payments what-if (every
// payment larger by an amount) dashed, and the balance of the payment plan,
// "With plan"; each ends where the loan's own line does at the latest (the
// balloon payment pays off what is left), and the legend says when it ends
// and what interest it saves beside the header's Total Interest Paid.
//
// The same drawing serves the window (PaintBalanceChart), the printed page
// (PrintBalanceChart) and the pictures. What it draws is computed first,
// apart from the drawing (balance_chart_lines.h), on the chart's own copy of
// the loan and its own tables, so drawing it never disturbs the schedule the
// schedule windows' what-if dialogs work on; drawing only reads the lines.
#pragma once

#include "base/outcome.h"
#include "layouts/balance_chart_lines.h"
#include "layouts/chart_scale.h"
#include "layouts/drawing_surface.h"
#include "layouts/figure_places.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvant {

// Where the plot of a drawn chart lies and how it maps payments and money to
// pixels: payment k at xOf(k), an amount v at yOf(v).
struct ChartFrame {
    Rect plot;      // empty when the area had no room for a plot
    int span = 1;   // payments across the plot, 1 or more
    MoneyAxis axis; // its low and high at the plot's bottom and top edges

    bool hasPlot() const { return plot.right > plot.left && plot.bottom > plot.top; }
    int xOf(int k) const;
    int yOf(double value) const;
    friend bool operator==(const ChartFrame&, const ChartFrame&) = default;
};

// The computed lines (BalanceChartLines) and their drawing. The points a
// drawing works out of the lines for its frame are kept for the next
// drawing on the same frame, until the next compute: the window's paints
// between two changes of the loan at one size only measure the few texts
// they show and draw. One thread at a time draws a chart.
class BalanceChart : public BalanceChartLines {
public:
    BalanceChart();
    ~BalanceChart();

    // Draws the plot with its axes and legend inside `area`, its texts in
    // `font`. Nothing is drawn for a refused loan or an area too small.
    // With `places`, notes where each figure of the chart's table
    // (BalanceChartRows) went: a year's principal and interest are its
    // bars, each balance the point of its line at the year's last payment
    // (or at its end, in the year it pays off), as wide as the line's pen;
    // a bar too thin to draw and a line that ended before the year went
    // nowhere.
    ChartFrame draw(DrawingSurface& surface, const Rect& area, const FontRequest& font,
                    FigurePlaces* places = nullptr) const;

private:
    struct Drawn;
    class YearLabelWidths;
    // The parts of draw, in the order they are drawn on a frame with a plot.
    ChartFrame frameFor(DrawingSurface& surface, const Rect& area, int legendHeight,
                        YearLabelWidths& labelWidths) const;
    void drawMoneyTicks(DrawingSurface& surface, const ChartFrame& frame) const;
    std::vector<int> drawBars(DrawingSurface& surface, const ChartFrame& frame,
                              FigurePlaces* places) const; // each bar's centre
    void drawAxes(DrawingSurface& surface, const ChartFrame& frame) const;
    void drawYearLabels(DrawingSurface& surface, const ChartFrame& frame, const std::vector<int>& centres,
                        YearLabelWidths& labelWidths) const;
    void drawBalanceLines(DrawingSurface& surface, const ChartFrame& frame, FigurePlaces* places) const;

    mutable std::unique_ptr<Drawn> m_drawn; // the last drawing's points, for a drawing like it
};

// Where the window's PRINT button stands in a window `width` pixels wide:
// near its top right corner. The figures keep clear of it.
Rect chartPrintButtonPlace(int width);

// The window's client area of `width` × `height` pixels for a computed
// chart: the loan's figures in an 8-point font, then the chart below them. A
// refused loan shows the labels and the reason in place of the chart. With
// `places`, notes where the figures of the chart's table went (draw).
void PaintBalanceChart(DrawingSurface& surface, const BalanceChart& chart, int width, int height,
                       FigurePlaces* places = nullptr);

// The printed page of a computed chart on a started document: the title
// "[ BALANCE CHART ]", the loan's lines and the chart with its legend, on one
// page; ends the document (FinishDocument). A refused loan is not drawn: the
// document is abandoned and the refusal returned.
Outcome PrintBalanceChart(DrawingSurface& surface, const BalanceChart& chart);

// A computed chart's figures in words, for screen readers.
struct ChartDescription {
    std::string name;        // one short sentence
    std::string description; // the payment, the total interest, the last payment, the what-if and the plan
};
ChartDescription DescribeBalanceChart(const BalanceChart& chart);

} // namespace quorvant
