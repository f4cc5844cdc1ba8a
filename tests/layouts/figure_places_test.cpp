// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Where the window paints say each figure of their tables went, against
// where the recording surface saw it drawn: the comparison windows' texts,
// the chart's bars and the points of its lines; and the measuring surface,
// which lays a page out as a paint does without drawing it.
#include "layouts/figure_places.h"

#include "layouts/balance_chart.h"
#include "layouts/comparison_paint.h"
#include "layouts/page_writer.h"
#include "layouts/recording_surface.h"
#include "layouts/shown_tables.h"

#include "support/column_ranges.h"
#include "support/print_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace quorvant {
namespace {

using testing_support::screen;
using testing_support::ScreenFont;

using Kind = RecordedCall::Kind;

// Checks the places that the paints report for their tables' figures against the calls a recording
// surface saw. A parameterized case paints a page with a FigurePlaces to fill, builds the same
// table as rows of text, and looks up each cell's rectangle by row and column among the drawn
// texts, bars or line points. The last suite repeats the paint on a measuring surface and expects
// equal places with nothing drawn. Rectangles are half-open throughout: two that share only an
// edge, one ending at 105 where the other starts, do not overlap.
bool overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not: a rectangle
// from 10 to 13 holds 10, 11 and 12.
bool holds(const Rect& rect, Point point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

std::string shownText(const Rect& rect)
{
    return "[" + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
           std::to_string(rect.right) + " " + std::to_string(rect.bottom) + "]";
}

// What the recording surface drew of a text: from the end of the blanks
// that pad it to its last character, a line of its font high, and the text
// without the blanks.
struct DrawnText {
    Rect rect;
    std::string text;
};

// Rebuilds the rectangle from the call's position and font, taking each character as one average
// width. For " 896.10" drawn at x = 75, the left edge is one width past 75 and the right edge
// seven widths past it.
DrawnText drawnText(const RecordedCall& call)
{
    const FontMetrics metrics = RecordingSurface::defaultMetrics(call.font);
    // A text of blanks alone makes find_first_not_of return npos; the minimum turns that into the
    // text's length, so that substr below gives an empty string instead of throwing.
    const std::size_t blanks = std::min(call.text.find_first_not_of(' '), call.text.size());
    const int left = call.x + static_cast<int>(blanks) * metrics.averageCharWidth;
    const int right = call.x + characterCount(call.text) * metrics.averageCharWidth;
    return {{left, call.y, right, call.y + metrics.height}, call.text.substr(blanks)};
}

// Compares each pair of cells once: the inner loops start at the next column of the same row, then
// take the later rows whole. The 84 cells of a payment table make 84 * 83 / 2 = 3486 pairs. Empty
// places, those of figures not shown, are passed over.
void expectNoTwoOverlap(const ListingTable& table, const FigurePlaces& places)
{
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            for (std::size_t r2 = r; r2 < table.rows.size(); ++r2)
                for (std::size_t c2 = r2 == r ? c + 1 : 0; c2 < table.columns.size(); ++c2) {
                    const Rect a = places.at(static_cast<int>(r), static_cast<int>(c));
                    const Rect b = places.at(static_cast<int>(r2), static_cast<int>(c2));
                    EXPECT_FALSE(!isEmpty(a) && !isEmpty(b) && overlap(a, b))
                        << "(" << r << ", " << c << ") " << shownText(a) << " and (" << r2 << ", " << c2
                        << ") " << shownText(b);
                }
}

struct ComparisonCase {
    const char* name;
    void (*paint)(DrawingSurface& surface, const LoanRecord& loan, FigurePlaces* places);
    ListingTable (*rows)(const LoanRecord& loan);
    void (*change)(LoanRecord& loan);
    // Expected count, 12 rates by 7 amounts or 6 terms by 2 figures; it keeps a table that came
    // out with too few rows from passing unnoticed.
    std::size_t cells; // of the table
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would print the case as raw bytes.
void PrintTo(const ComparisonCase& c, std::ostream* out)
{
    *out << c.name;
}

class ComparisonFigures : public testing::TestWithParam<ComparisonCase> {};

// Each cell's place is where a text of exactly the cell's figure was drawn,
// and no two places overlap.
TEST_P(ComparisonFigures, are_placed_where_the_paint_drew_their_texts)
{
    const ComparisonCase& c = GetParam();
    LoanRecord loan;
    c.change(loan);
    RecordingSurface surface(screen());
    FigurePlaces places;
    c.paint(surface, loan, &places);
    // The rows are worked out apart from the paint, from the same loan, so the two must agree on
    // both the order of the cells and their text.
    const ListingTable table = c.rows(loan);
    std::vector<DrawnText> drawn;
    for (const RecordedCall& call : surface.callsOf(Kind::Text))
        drawn.push_back(drawnText(call));
    std::size_t cells = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c2 = 0; c2 < table.columns.size(); ++c2) {
            const Rect place = places.at(static_cast<int>(r), static_cast<int>(c2));
            const std::string& figure = table.rows[r].cells[c2];
            // The whole rectangle has to match, not just its corner, so a place that included the
            // padding blanks would not be found.
            const auto at = std::find_if(drawn.begin(), drawn.end(),
                                         [&](const DrawnText& text) { return text.rect == place; });
            // Has to be an assertion that stops the test, as the next check dereferences the
            // iterator.
            ASSERT_NE(at, drawn.end()) << "(" << r << ", " << c2 << ") " << figure << " placed at "
                                       << shownText(place) << ", where no text was drawn";
            EXPECT_EQ(at->text, figure) << "(" << r << ", " << c2 << ")";
            ++cells;
        }
    }
    EXPECT_EQ(cells, c.cells);
    expectNoTwoOverlap(table, places);
}

// A loan the tables refuse shows its reason and places no figure.
TEST_P(ComparisonFigures, of_a_refused_loan_are_placed_nowhere)
{
    const ComparisonCase& c = GetParam();
    LoanRecord loan;
    c.change(loan);
    // Set after the case's own change, so that every case ends up with a loan the tables refuse.
    loan.NumPay = 7;
    RecordingSurface surface(screen());
    FigurePlaces places;
    c.paint(surface, loan, &places);
    EXPECT_TRUE(c.rows(loan).rows.empty());
    EXPECT_TRUE(places.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ComparisonFigures,
    testing::Values(
        ComparisonCase{"payment_table", PaintPaymentTable, PaymentTableRows, [](LoanRecord&) {}, 84},
        ComparisonCase{"payment_table_of_another_loan", PaintPaymentTable, PaymentTableRows,
                       [](LoanRecord& loan) {
                           // A small loan at a low rate: its payments have two digits before the
                           // point where the default loan's have three or four, which moves the
                           // left edge of the drawn figures.
                           loan.setAmountText("2500.00");
                           loan.setIntrateText("3.5");
                       },
                       84},
        ComparisonCase{"mortgage_table", PaintMortgageTable, MortgageTableRows, [](LoanRecord&) {}, 12},
        ComparisonCase{"mortgage_table_of_another_loan", PaintMortgageTable, MortgageTableRows,
                       [](LoanRecord& loan) { loan.setAmountText("1250000.00"); }, 12}),
    [](const testing::TestParamInfo<ComparisonCase>& info) { return std::string(info.param.name); });

struct ChartCase {
    const char* name;
    void (*change)(LoanRecord& loan, ChartOptions& options);
    Rect area;
};

void PrintTo(const ChartCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChartFigures : public testing::TestWithParam<ChartCase> {};

// A year's principal and interest are its bars, as high as the table's
// figures; each balance is where its line stands at the year's last
// payment, at the table's figure.
TEST_P(ChartFigures, are_placed_on_the_bars_and_lines_that_show_them)
{
    const ChartCase& c = GetParam();
    LoanRecord loan;
    ChartOptions options;
    c.change(loan, options);
    BalanceChart chart;
    // The chart must have been computed before it is drawn; the assertion also ends the case
    // early, with the chart's own reason, if the options are refused.
    ASSERT_TRUE(chart.compute(loan, options).ok()) << chart.outcome().reason();
    RecordingSurface surface(screen());
    FigurePlaces places;
    const ChartFrame frame = chart.draw(surface, c.area, ScreenFont, &places);
    ASSERT_TRUE(frame.hasPlot());
    const ListingTable table = BalanceChartRows(chart);
    // Columns depend on the chart: what-if and plan are there only if it has those lines. This
    // list runs parallel to the table's columns and tells which check a cell gets.
    const std::vector<ChartColumn> columns = BalanceChartColumns(chart);
    ASSERT_EQ(columns.size(), table.columns.size());

    std::vector<RecordedCall> bars;
    // Rectangles that reach below the plot are left out, so that a place can match only something
    // drawn within the plot's height.
    for (const RecordedCall& call : surface.calls())
        if ((call.kind == Kind::Rectangle || call.kind == Kind::FilledRectangle) &&
            call.rect.bottom <= frame.plot.bottom)
            bars.push_back(call);
    // Tells the lines apart by pen style alone: solid for the balance, dashed for the what-if,
    // dotted for the plan. Polylines of two points are skipped, as a plain straight stroke may use
    // the same pen. With no match the ranges are empty, and the lookup further down reports it.
    const auto lineOf = [&](ChartColumn column) {
        const Pen::Style style = column == ChartColumn::Balance  ? Pen::Style::Solid
                                 : column == ChartColumn::WhatIf ? Pen::Style::Dashed
                                                                 : Pen::Style::Dotted;
        for (const RecordedCall& call : surface.callsOf(Kind::Polyline))
            if (call.pen.style == style && call.points.size() > 2)
                return testing_support::columnRangesOf(call.points);
        return testing_support::ColumnRanges{};
    };

    for (std::size_t g = 0; g < table.rows.size(); ++g) {
        const ListedYear& year = chart.years()[g];
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const Rect place = places.at(static_cast<int>(g), static_cast<int>(column));
            // Reads the figure back from the cell's text, so the drawing is held to what the table
            // shows; a cell that isn't a number would throw here.
            const double figure = std::stod(table.rows[g].cells[column]);
            const std::string where =
                table.rows[g].header + " " + table.columns[column] + " " + shownText(place);
            if (columns[column] == ChartColumn::Principal || columns[column] == ChartColumn::Interest) {
                const auto bar = std::find_if(bars.begin(), bars.end(),
                                              [&](const RecordedCall& call) { return call.rect == place; });
                ASSERT_NE(bar, bars.end()) << where << ": no bar drawn there";
                EXPECT_EQ(bar->brush.style, columns[column] == ChartColumn::Principal
                                                ? Brush::Style::Solid
                                                : Brush::Style::BackwardDiagonal)
                    << where;
                // Payment k stands at xOf(k), so a year of payments 1 to 12 must keep its bars
                // between xOf(0) and xOf(12).
                EXPECT_GE(place.left, frame.xOf(year.firstPayment - 1)) << where;
                EXPECT_LE(place.right, frame.xOf(year.lastPayment)) << where;
                // Interest is stacked on principal, which is read from column 0. With 500 of
                // principal and 10000 of interest, the interest bar runs from yOf(500) up to
                // yOf(10500).
                const double base =
                    columns[column] == ChartColumn::Interest ? std::stod(table.rows[g].cells[0]) : 0.0;
                // One pixel either way is allowed, because the figure comes from the table's text
                // and may be rounded.
                EXPECT_LE(std::abs(place.top - frame.yOf(base + figure)), 1) << where;
                EXPECT_LE(std::abs(place.bottom - frame.yOf(base)), 1) << where;
                continue;
            }
            // The year's last payment, or the line's in the year it ends.
            const int lineEnd = columns[column] == ChartColumn::WhatIf ? chart.whatIf()->line.lastPayment
                                : columns[column] == ChartColumn::Plan ? chart.plan()->lastPayment
                                                                       : chart.lastPayment();
            // Take a line that ends at payment 200. In the year of payments 193 to 204 its figure
            // stands at 200, not 204; the year starting at 205 lies past the end and must have an
            // empty place.
            const int k = std::min(year.lastPayment, lineEnd);
            const Point end{frame.xOf(k), frame.yOf(figure)};
            if (year.firstPayment > lineEnd) {
                EXPECT_TRUE(isEmpty(place)) << where << ": the line ended before the year";
                continue;
            }
            EXPECT_TRUE(holds(place, end)) << where << " holds no " << end.x << ", " << end.y;
            // Keeps the place close to the point; a wide rectangle could hold the end point
            // without saying where the figure is.
            EXPECT_LE(place.right - place.left, 3) << where;
            // The line drawn passes through the place.
            const testing_support::ColumnRanges line = lineOf(columns[column]);
            // The map goes from an x to the lowest and highest y the line covers there. The line
            // is looked up at the payment's x, so it must really have been drawn that far.
            const auto range = line.range.find(end.x);
            ASSERT_NE(range, line.range.end()) << where << ": the line has no point at " << end.x;
            // The line's range includes both its ends, the place leaves out its bottom. A place
            // from 10 to 13 is met by a line over 12 to 20, but not by one over 13 to 20.
            EXPECT_TRUE(range->second.first < place.bottom && range->second.second >= place.top)
                << where << ": the line runs from " << range->second.first << " to " << range->second.second;
        }
    }
    // The bars of one year and the points of one line stand apart, but for
    // the end of a line that pays off just after a year's end.
    for (std::size_t g = 0; g + 1 < table.rows.size(); ++g)
        for (std::size_t column = 0; column < columns.size(); ++column) {
            // Next year's place is then at the line's end, perhaps a single payment after this
            // year's. With 360 payments in an area 600 wide, that is under 2 pixels, less than the
            // 3 a place may take, so an overlap is allowed.
            if (columns[column] == ChartColumn::WhatIf &&
                chart.years()[g + 1].lastPayment > chart.whatIf()->line.lastPayment)
                continue;
            if (columns[column] == ChartColumn::Plan &&
                chart.years()[g + 1].lastPayment > chart.plan()->lastPayment)
                continue;
            const Rect a = places.at(static_cast<int>(g), static_cast<int>(column));
            const Rect b = places.at(static_cast<int>(g + 1), static_cast<int>(column));
            EXPECT_FALSE(!isEmpty(a) && !isEmpty(b) && overlap(a, b)) << g << " " << table.columns[column];
        }
    // Within a year the interest bar rests on the principal bar; they may share an edge but no
    // pixel.
    for (std::size_t g = 0; g < table.rows.size(); ++g)
        EXPECT_FALSE(overlap(places.at(static_cast<int>(g), 0), places.at(static_cast<int>(g), 1))) << g;
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartFigures,
    testing::Values(ChartCase{"the_loan", [](LoanRecord&, ChartOptions&) {}, {0, 0, 600, 400}},
                    ChartCase{"a_narrow_one", [](LoanRecord&, ChartOptions&) {}, {5, 40, 220, 300}},
                    ChartCase{"with_larger_payments",
                              [](LoanRecord&, ChartOptions& options) { options.additional = 300.00; },
                              {0, 0, 600, 400}},
                    ChartCase{"with_a_plan",
                              [](LoanRecord&, ChartOptions& options) {
                                  // Adds the plan's column and its dotted line to the chart,
                                  // without a what-if line.
                                  options.plan.events = {PlanEvent::lumpSum(30, 20000.00)};
                              },
                              {0, 0, 600, 400}},
                    ChartCase{"with_both_and_a_balloon",
                              [](LoanRecord& loan, ChartOptions& options) {
                                  // Both extra lines are drawn here, so all three pen styles must
                                  // be told apart on a loan with a balloon.
                                  loan.Balloon = 180;
                                  options.additional = 100.00;
                                  options.plan.events = {PlanEvent::rateChange(49, 12.0)};
                              },
                              {0, 0, 600, 400}}),
    [](const testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

struct PageCase {
    const char* name;
    // Called twice per case, once on each surface, so it must build its loan or chart afresh and
    // give the same page both times.
    std::function<void(DrawingSurface&, FigurePlaces*)> paint;
    std::size_t rows;
    std::size_t columns;
};

void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}

class MeasuredPages : public testing::TestWithParam<PageCase> {};

// A page painted on a surface that only measures places its figures as the
// paint does and draws nothing on the surface it measures with.
TEST_P(MeasuredPages, place_the_figures_as_the_paint_does_and_draw_nothing)
{
    const PageCase& c = GetParam();
    RecordingSurface painted(screen());
    FigurePlaces paintedPlaces;
    c.paint(painted, &paintedPlaces);
    RecordingSurface measures(screen());
    // Wraps the recording surface, which serves for measuring and records whatever gets through to
    // it.
    MeasuringOnlySurface measuring(measures);
    FigurePlaces measuredPlaces;
    c.paint(measuring, &measuredPlaces);
    // Selecting a font is the one call let through, since text can't be measured without it. The
    // check after the loop makes sure something was recorded, or the loop would prove nothing.
    for (const RecordedCall& call : measures.calls())
        EXPECT_EQ(call.kind, Kind::SelectFont);
    EXPECT_FALSE(measures.calls().empty());
    for (std::size_t r = 0; r < c.rows; ++r)
        for (std::size_t column = 0; column < c.columns; ++column) {
            const Rect place = paintedPlaces.at(static_cast<int>(r), static_cast<int>(column));
            // Needed beside the comparison below: two places that were both left empty would be
            // equal too.
            EXPECT_FALSE(isEmpty(place)) << r << ", " << column;
            EXPECT_EQ(measuredPlaces.at(static_cast<int>(r), static_cast<int>(column)), place)
                << r << ", " << column;
        }
    // One row or one column past the table must give an empty place, which pins the table's size
    // from above as the loop does from below.
    EXPECT_TRUE(isEmpty(paintedPlaces.at(static_cast<int>(c.rows), 0)));
    EXPECT_TRUE(isEmpty(paintedPlaces.at(0, static_cast<int>(c.columns))));
}

INSTANTIATE_TEST_SUITE_P(Pages, MeasuredPages,
                         testing::Values(PageCase{"payment_table",
                                                  [](DrawingSurface& surface, FigurePlaces* places) {
                                                      PaintPaymentTable(surface, LoanRecord{}, places);
                                                  },
                                                  12, 7},
                                         PageCase{"mortgage_table",
                                                  [](DrawingSurface& surface, FigurePlaces* places) {
                                                      PaintMortgageTable(surface, LoanRecord{}, places);
                                                  },
                                                  6, 2},
                                         PageCase{"balance_chart",
                                                  [](DrawingSurface& surface, FigurePlaces* places) {
                                                      BalanceChart chart;
                                                      // The outcome isn't looked at here; a chart that
                                                      // failed to compute would leave its places empty and
                                                      // fail the checks in the test.
                                                      chart.compute(LoanRecord{});
                                                      PaintBalanceChart(surface, chart, 560, 360, places);
                                                  },
                                                  30, 3}),
                         [](const testing::TestParamInfo<PageCase>& info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must be unique within the
                             // suite.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace quorvant
