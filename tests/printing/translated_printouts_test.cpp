// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The printed pages in German keep their columns: each printout the desktop
// prints is drawn on a real PDF page, and every tabbed line is laid out as
// that page lays it out (the same fonts and widths) twice: as drawn, and with
// its cells left empty. A cell wider than the room to its tab stop pushes
// the cells after it to later stops, so the two layouts part. The English
// printout is the layout's own (where an English label runs past its stop,
// the value after it stands a stop further right, as it always has); the
// German one pushes no cell the English one does not.
#include "integration/user_language.h"
#include "layouts/balance_chart.h"
#include "layouts/printed_offers.h"
#include "layouts/printed_plan.h"
#include "layouts/printed_schedule.h"
#include "layouts/printed_tables.h"
#include "model/payment_plan.h"
#include "model/session.h"
#include "painting/pdf_document.h"

#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>

using namespace quorvant;

namespace {

using Printout = std::function<Outcome(DrawingSurface&, Session&)>;

// Draws on `inner` and checks every tabbed line it is given.
class ColumnCheck : public DrawingSurface {
public:
    explicit ColumnCheck(DrawingSurface& inner) : m_inner(inner) {}

    int dpiX() const override { return m_inner.dpiX(); }
    int dpiY() const override { return m_inner.dpiY(); }
    int pageHeight() const override { return m_inner.pageHeight(); }
    bool selectFont(const FontRequest& font) override { return m_inner.selectFont(font); }
    FontMetrics fontMetrics() const override { return m_inner.fontMetrics(); }
    int textWidth(std::string_view text) const override { return m_inner.textWidth(text); }
    void setTextColor(Rgb color) override { m_inner.setTextColor(color); }
    void setTransparentBackground() override { m_inner.setTransparentBackground(); }
    void drawText(int x, int y, std::string_view text) override { m_inner.drawText(x, y, text); }
    void drawTabbedText(int x, int y, std::string_view text, std::span<const int> tabStops,
                        int tabOrigin) override
    {
        check(x, text, tabStops, tabOrigin);
        m_inner.drawTabbedText(x, y, text, tabStops, tabOrigin);
    }
    void drawRectangle(const Rect& rect, const Brush& brush) override { m_inner.drawRectangle(rect, brush); }
    void fillRectangle(const Rect& rect, const Brush& brush) override { m_inner.fillRectangle(rect, brush); }
    void drawPolyline(std::span<const Point> points, const Pen& pen) override
    {
        m_inner.drawPolyline(points, pen);
    }
    int endPage() override { return m_inner.endPage(); }
    void endDocument() override { m_inner.endDocument(); }
    void abortDocument() override { m_inner.abortDocument(); }
    bool printAborted() const override { return m_inner.printAborted(); }

    // For each tabbed line in the order drawn: the cells pushed to a later
    // stop, by their place in the line, and the line.
    struct Line {
        std::set<std::size_t> pushed;
        QString text;
    };
    const std::vector<Line>& lines() const { return m_lines; }

private:
    void check(int x, std::string_view text, std::span<const int> tabStops, int tabOrigin)
    {
        const int average = fontMetrics().averageCharWidth;
        const auto width = [this](std::string_view piece) { return textWidth(piece); };
        const auto none = [](std::string_view) { return 0; };
        const std::vector<TabbedSegment> drawn =
            layoutTabbedText(text, x, tabStops, tabOrigin, average, width);
        const std::vector<TabbedSegment> empty =
            layoutTabbedText(text, x, tabStops, tabOrigin, average, none);
        Line line{{}, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))};
        for (std::size_t i = 1; i < drawn.size() && i < empty.size(); ++i)
            if (drawn[i].x != empty[i].x) {
                line.pushed.insert(i);
                break; // the cells after it follow
            }
        m_lines.push_back(std::move(line));
    }

    DrawingSurface& m_inner;
    std::vector<Line> m_lines;
};

// The tabbed lines of `print` in `language` ("" for English).
std::vector<ColumnCheck::Line> printedLines(const Printout& print, const QString& language)
{
    useLanguage(language);
    Session session;
    // An event of every kind, with a description and the names on the
    // schedule's first page.
    session.Plan = {{PlanEvent::lumpSum(3, 5000.00), PlanEvent::extraEveryPayment(100.00, 4, 40),
                     PlanEvent::rateChange(49, 11.50), PlanEvent::recast(60),
                     PlanEvent::paymentHoliday(70, 72)}};
    session.Loan.Descsw = 1;
    session.Loan.Bfsw = 1;
    PdfDocument document(QStringLiteral("printout"));
    if (!document.begin())
        return {};
    ColumnCheck surface(document.surface());
    if (const Outcome printed = print(surface, session); !printed)
        qWarning("%s", printed.reason().c_str());
    return surface.lines();
}

struct PrintoutCase {
    const char* name;
    Printout print;
};

const PrintoutCase Printouts[] = {
    {"schedule",
     [](DrawingSurface& s, Session& session) { return PrintSchedule(s, session.Loan, session.Table); }},
    {"payment table", [](DrawingSurface& s, Session& session) { return PrintPaymentTable(s, session.Loan); }},
    {"mortgage table",
     [](DrawingSurface& s, Session& session) { return PrintMortgageTable(s, session.Loan); }},
    {"payment plan",
     [](DrawingSurface& s, Session& session) {
         return PrintPaymentPlan(s, session.Loan, session.Table, session.Plan);
     }},
    {"loan offers",
     [](DrawingSurface& s, Session& session) { return PrintLoanOffers(s, session.Loan, session.Offers); }},
    {"balance chart",
     [](DrawingSurface& s, Session& session) {
         const auto chart = std::make_unique<BalanceChart>();
         if (Outcome computed = chart->compute(session.Loan, {.plan = session.Plan}); !computed)
             return computed;
         return PrintBalanceChart(s, *chart);
     }},
};

} // namespace

class TranslatedPrintoutsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useLanguage({}); }

    void every_cell_of_a_german_printed_line_keeps_its_column_data()
    {
        QTest::addColumn<int>("printout");
        for (std::size_t i = 0; i < std::size(Printouts); ++i)
            QTest::addRow("%s", Printouts[i].name) << static_cast<int>(i);
    }
    void every_cell_of_a_german_printed_line_keeps_its_column()
    {
        QFETCH(int, printout);
        const std::vector<ColumnCheck::Line> english = printedLines(Printouts[printout].print, QString());
        const std::vector<ColumnCheck::Line> german =
            printedLines(Printouts[printout].print, QStringLiteral("de"));
        QVERIFY(!english.empty());
        QCOMPARE(german.size(), english.size());
        QStringList pushed;
        for (std::size_t i = 0; i < german.size(); ++i)
            for (const std::size_t cell : german[i].pushed)
                if (!english[i].pushed.contains(cell))
                    pushed << QStringLiteral(
                                  "cell %1 of \"%2\" (\"%3\" in English) stands a stop too far right")
                                  .arg(cell)
                                  .arg(german[i].text, english[i].text);
        QVERIFY2(pushed.isEmpty(), qPrintable(pushed.join(u'\n')));
    }
};

QTEST_MAIN(TranslatedPrintoutsTest)
#include "translated_printouts_test.moc"
