// The balance chart window: the balance of the session's loan after each
// payment, each year's principal and interest and the loan's figures, drawn
// by the core's balance chart and scaled to the window. Like the comparison
// windows it holds no figure: every paint computes the chart of the loan as
// it is now, on the window's own BalanceChart, never on the session's
// schedule table, which the schedule windows' what-if dialogs work on. While
// the Additional Payments dialog holds an amount (the frame hands its
// LargerPaymentEvents on), the chart adds the larger payment's balance.
// PRINT prints the chart's page; screen readers get the chart's figures as
// the window's accessible name and description.
#pragma once

#include "printing/print_job.h"
#include "views/comparison_windows.h"

#include <memory>
#include <optional>

namespace quorvant {

class BalanceChart;

class BalanceChartWindow : public ComparisonWindow {
    Q_OBJECT
public:
    BalanceChartWindow(Session& session, Printing& printing, const WindowNames& names);
    ~BalanceChartWindow() override;
    static constexpr QSize InitialSize{560, 360};

    // The amount added to every payment whose balance the chart shows beside
    // the loan's own, while the Additional Payments dialog holds one.
    std::optional<double> additional() const { return m_additional; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintTable(DrawingSurface& surface) override;
    Outcome printTable(DrawingSurface& surface) const override;

private:
    // Computes the chart of the loan as it is now and brings the accessible
    // texts up to date.
    void compute();

    std::unique_ptr<BalanceChart> m_chart;
    std::optional<double> m_additional;
};

} // namespace quorvant
