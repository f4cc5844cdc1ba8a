// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The balance chart window: the balance of the loan after each payment, each
// year's principal and interest and the loan's figures, drawn by the core's
// balance chart and scaled to the window. The window computes its chart when
// it opens and again when the document says the loan, the plan or the
// Additional Payments dialog's amount changed, on a BalanceChart of its own,
// never on the schedule table, which the schedule windows' what-if dialogs
// work on. A plan with events adds its balance, "With plan". While the
// dialog holds an amount and computes on this loan, the chart adds the
// larger payment's balance; a dialog that computes on the loan of an older
// schedule window adds no line, and the legend says so. PRINT prints the
// chart's page; screen readers get the chart's figures as the window's
// accessible name and description.
#pragma once

#include "views/painted_window.h"

#include <QSize>

#include <memory>

namespace quorvant {

class BalanceChart;

class BalanceChartWindow : public PaintedWindow {
    Q_OBJECT
public:
    BalanceChartWindow(LoanDocument& document, Printing& printing, const WindowNames& names);
    ~BalanceChartWindow() override;
    static constexpr QSize InitialSize{560, 360};

    // The chart as drawn now.
    const BalanceChart& chart() const { return *m_chart; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintPage(DrawingSurface& surface, FigurePlaces& places) override;
    Outcome printPage(DrawingSurface& surface) const override;
    void followLoan() override;

private:
    // Computes the chart of the loan as it is now and brings the accessible
    // texts up to date.
    void compute();

    std::unique_ptr<BalanceChart> m_chart;
};

} // namespace quorvant
