// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/balance_chart_window.h"

#include "document/loan_document.h"
#include "integration/pictures.h"
#include "layouts/balance_chart.h"
#include "layouts/shown_tables.h"

#include <QAbstractButton>
#include <QResizeEvent>

namespace quorvant {
namespace {

// What the chart draws beside the loan's own line: the plan, and the
// Additional Payments dialog's what-if while it holds one for this loan.
ChartOptions chartOptionsOf(const LoanDocument& document)
{
    ChartOptions options;
    options.plan = document.plan();
    if (document.whatIfAmount()) {
        if (document.whatIfOfCurrentLoan())
            options.additional = document.whatIfAmount();
        else
            options.whatIfOfAnotherLoan = true;
    }
    return options;
}

} // namespace

BalanceChartWindow::BalanceChartWindow(LoanDocument& document, Printing& printing, const WindowNames& names)
    : PaintedWindow(document, printing, names, QStringLiteral("CHART")),
      m_chart(std::make_unique<BalanceChart>())
{
    setWindowIcon(programIcon(QStringLiteral("amtab")));
    connect(&m_document, &LoanDocument::whatIfChanged, this, &BalanceChartWindow::followLoan);
    connect(&m_document, &LoanDocument::planChanged, this, &BalanceChartWindow::followLoan);
    compute();
}

BalanceChartWindow::~BalanceChartWindow() = default;

void BalanceChartWindow::resizeEvent(QResizeEvent* event)
{
    PaintedWindow::resizeEvent(event);
    // The PRINT button keeps to the top right corner, where the figures
    // leave it room.
    const Rect place = chartPrintButtonPlace(width());
    printButton()->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

void BalanceChartWindow::followLoan()
{
    compute();
    update();
}

void BalanceChartWindow::paintPage(DrawingSurface& surface, FigurePlaces& places)
{
    PaintBalanceChart(surface, *m_chart, width(), height(), &places);
}

void BalanceChartWindow::compute()
{
    m_chart->compute(m_document.loan(), chartOptionsOf(m_document));
    const ChartDescription text = DescribeBalanceChart(*m_chart);
    const QString name = QString::fromUtf8(text.name);
    const QString description = QString::fromUtf8(text.description);
    // Screen readers hear of a change only when there is one.
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    showFigures(BalanceChartRows(*m_chart));
}

Outcome BalanceChartWindow::printPage(DrawingSurface& surface) const
{
    // A chart of its own, of the loan as it is when the page is drawn.
    const auto chart = std::make_unique<BalanceChart>();
    chart->compute(m_document.loan(), chartOptionsOf(m_document));
    return PrintBalanceChart(surface, *chart);
}

} // namespace quorvant
