#include "views/balance_chart_window.h"

#include "desktop/frame_link.h"
#include "desktop/pictures.h"
#include "layouts/balance_chart.h"
#include "model/session.h"

#include <QAbstractButton>
#include <QResizeEvent>

namespace quorvant {
namespace {

// The PRINT button keeps to the top right corner as the window is resized.
constexpr int PrintButtonRightGap = 8;

} // namespace

BalanceChartWindow::BalanceChartWindow(Session& session, Printing& printing, const WindowNames& names)
    : ComparisonWindow(session, printing, names, QStringLiteral("CHART"), 0),
      m_chart(std::make_unique<BalanceChart>())
{
    setWindowIcon(programIcon(QStringLiteral("amtab")));
    compute();
}

BalanceChartWindow::~BalanceChartWindow() = default;

bool BalanceChartWindow::event(QEvent* event)
{
    if (event->type() == LargerPaymentEvent::eventType()) {
        m_additional = static_cast<LargerPaymentEvent*>(event)->additional();
        compute();
        update();
        return true;
    }
    return ComparisonWindow::event(event);
}

void BalanceChartWindow::resizeEvent(QResizeEvent* event)
{
    ComparisonWindow::resizeEvent(event);
    QAbstractButton* button = printButton();
    button->move(width() - button->width() - PrintButtonRightGap, button->y());
}

void BalanceChartWindow::paintEvent(QPaintEvent* event)
{
    // One computation a paint: the comparison window draws the table twice,
    // once to see whether its figures changed and once on the screen.
    compute();
    ComparisonWindow::paintEvent(event);
}

void BalanceChartWindow::paintTable(DrawingSurface& surface)
{
    PaintBalanceChart(surface, *m_chart, width(), height());
}

void BalanceChartWindow::compute()
{
    m_chart->compute(m_session.Loan, m_additional);
    const ChartDescription text = DescribeBalanceChart(*m_chart);
    const QString name = QString::fromUtf8(text.name);
    const QString description = QString::fromUtf8(text.description);
    // Screen readers hear of a change only when there is one.
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

Outcome BalanceChartWindow::printTable(DrawingSurface& surface) const
{
    // A chart of its own: the window repaints while the page is handed over.
    const auto chart = std::make_unique<BalanceChart>();
    chart->compute(m_session.Loan, m_additional);
    return PrintBalanceChart(surface, *chart);
}

} // namespace quorvant
