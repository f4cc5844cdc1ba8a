// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/printed_tables.h"

#include "support/print_test_support.h"

#include <gtest/gtest.h>

namespace quorvant {
namespace {

using testing_support::findLine;
using testing_support::PrintedLine;
using testing_support::printedLines;

// Prints the payment table and the mortgage table onto a recording surface and compares the record
// with exact texts, line numbers, fonts, tab stops and bar rectangles. Each test makes a surface,
// prints to it, then reads the text back through printedLines and single kinds of call through
// callsOf. The fonts and tab stops declared first are expected values shared by the tests. A
// finished print, a stopped print and a refused loan are told apart by the page and document ends
// left in the record.
constexpr FontRequest TitleFont{-58, FontWeightBold};  // 14 points at 300 dpi
// Points become device units as points * 300 / 72: 12 gives exactly 50, and the title's 14 gives
// 58.33, kept as 58.
constexpr FontRequest TextFont{-50, FontWeightNormal}; // 12 points
constexpr FontRequest HeadingFont{-50, FontWeightBold};

const std::vector<int> LoanStops{150, 600, 1200, 1500};
// After the first stop the columns are one inch apart, so column i starts at 300 * i. The bar
// rectangles of the mortgage table are worked out from the same rule.
const std::vector<int> TableStops{90, 300, 600, 900, 1200, 1500, 1800, 2100};

// Keeps the end calls in the order they were recorded, so comparing the result with a list checks
// the order as well as the kinds, and an extra end or abort makes the lists differ.
std::vector<RecordedCall::Kind> pageAndDocumentEnds(const RecordingSurface& surface)
{
    std::vector<RecordedCall::Kind> kinds;
    for (const RecordedCall& call : surface.calls())
        if (call.kind == RecordedCall::Kind::EndPage || call.kind == RecordedCall::Kind::EndDocument ||
            call.kind == RecordedCall::Kind::AbortDocument)
            kinds.push_back(call.kind);
    return kinds;
}

TEST(PrintedPaymentTable, default_loan_prints_title_loan_lines_heading_and_twelve_rows)
{
    RecordingSurface surface;
    ASSERT_TRUE(PrintPaymentTable(surface, LoanRecord{}).ok());
    const auto lines = printedLines(surface);
    // The tests index the lines directly, up to lines[15] here, so a wrong count has to end the
    // test before any of them is read.
    ASSERT_EQ(lines.size(), 1u + 2 + 1 + 12);

    EXPECT_EQ(lines[0].text, "\tPAYMENT TABLE");
    EXPECT_EQ(lines[0].line, 1);
    EXPECT_EQ(lines[0].font, TitleFont);
    const int titleAverage = RecordingSurface::defaultMetrics(TitleFont).averageCharWidth;
    // The stop follows the title font's average width: half of 18 widths is taken off 1290, so a
    // width of 20 would give 1290 - 180 = 1110.
    EXPECT_EQ(lines[0].tabStops, (std::vector<int>{1290 - (18 * titleAverage) / 2}));

    EXPECT_EQ(lines[1].text, "\tMortgage Amount:\t$ 100000.00\tPayments:\t360");
    EXPECT_EQ(lines[1].line, 4);
    EXPECT_EQ(lines[1].tabStops, LoanStops);
    EXPECT_EQ(lines[1].font, TextFont);
    EXPECT_EQ(lines[2].text, "\tInterest Rate:\t10.25%\tIncrement Amount:\t$ 1000");
    EXPECT_EQ(lines[2].line, 5);

    EXPECT_EQ(lines[3].text, "\tRATES\t100000\t101000\t102000\t103000\t104000\t105000\t106000");
    EXPECT_EQ(lines[3].line, 8);
    EXPECT_EQ(lines[3].font, HeadingFont);
    EXPECT_EQ(lines[3].tabStops, TableStops);

    // Payments are padded to seven characters, which is why 896.10 has a blank before it and
    // 1106.20 in the last row has none.
    EXPECT_EQ(lines[4].text, "\t10.25\t 896.10\t 905.06\t 914.02\t 922.98\t 931.95\t 940.91\t 949.87");
    EXPECT_EQ(lines[4].line, 10);
    EXPECT_EQ(lines[4].font, TextFont);
    EXPECT_EQ(lines[15].text.substr(0, 14), "\t13.00\t1106.20");
    EXPECT_EQ(lines[15].text.substr(lines[15].text.size() - 8), "\t1172.57");
    EXPECT_EQ(lines[15].line, 21);

    // Mortgage Amount: at 0.5 inch, the amount at 2, Payments: at 4, the count at 5.
    const auto segments = surface.segmentsOf(surface.callsOf(RecordedCall::Kind::TabbedText)[1]);
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].x, 150);
    EXPECT_EQ(segments[1].x, 600);
    EXPECT_EQ(segments[2].x, 1200);
    EXPECT_EQ(segments[3].x, 1500);

    EXPECT_EQ(
        pageAndDocumentEnds(surface),
        (std::vector<RecordedCall::Kind>{RecordedCall::Kind::EndPage, RecordedCall::Kind::EndDocument}));
}

TEST(PrintedMortgageTable, default_loan_prints_totals_bars_years_and_payments)
{
    RecordingSurface surface;
    ASSERT_TRUE(PrintMortgageTable(surface, LoanRecord{}).ok());
    const auto lines = printedLines(surface);
    // Title, two loan lines, totals, years and payments make six. The bars are recorded as
    // rectangles and do not count as lines of text.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "\tMORTGAGE TABLE");
    EXPECT_EQ(lines[0].line, 1);
    EXPECT_EQ(lines[0].font, TitleFont);
    EXPECT_EQ(lines[1].text, "\tMortgage Amount:\t$ 100000.00");
    EXPECT_EQ(lines[1].line, 4);
    EXPECT_EQ(lines[1].tabStops, LoanStops);
    EXPECT_EQ(lines[2].text, "\tInterest Rate:\t10.25%");
    EXPECT_EQ(lines[2].line, 5);
    // Each total is the rounded monthly payment times the number of payments: 1335.40 * 120 =
    // 160248, and 1089.96 * 180 = 196192.80, shown as 196193.
    EXPECT_EQ(lines[3].text, "\tTotal\t$160248\t$196193\t$235596\t$277917\t$322600\t$369121");
    EXPECT_EQ(lines[3].line, 8);
    EXPECT_EQ(lines[3].font, HeadingFont);
    EXPECT_EQ(lines[3].tabStops, TableStops);
    EXPECT_EQ(lines[4].text, "\tYears\t     10\t     15\t     20\t     25\t     30\t     35");
    EXPECT_EQ(lines[4].line, 18);
    EXPECT_EQ(lines[4].font, TextFont);
    EXPECT_EQ(lines[5].text, "\tMonthly\t$1335.40\t$1089.96\t$981.65\t$926.39\t$896.11\t$878.86");
    EXPECT_EQ(lines[5].line, 20);

    // Bars from 0.1 to 0.6 inch right of their column's stop, all ending at
    // line 17, bar i starting at line 16 - i; the text font's line height.
    const int h = testing_support::lineHeightOf(TextFont);
    const std::vector<Brush> brushes = {
        {Brush::Style::StockLightGray, {}},      {Brush::Style::StockGray, {}},
        {Brush::Style::StockDarkGray, {}},       {Brush::Style::DiagonalCross, Black},
        {Brush::Style::BackwardDiagonal, Black}, {Brush::Style::ForwardDiagonal, Black}};
    const auto bars = surface.callsOf(RecordedCall::Kind::Rectangle);
    ASSERT_EQ(bars.size(), 6u);
    for (int i = 1; i <= 6; ++i) {
        const RecordedCall& bar = bars[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(bar.rect, (Rect{300 * i + 30, (16 - i) * h, 300 * i + 180, 17 * h})) << i;
        EXPECT_EQ(bar.brush, brushes[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_EQ(
        pageAndDocumentEnds(surface),
        (std::vector<RecordedCall::Kind>{RecordedCall::Kind::EndPage, RecordedCall::Kind::EndDocument}));
}

TEST(PrintedTables, loan_lines_show_the_amount_and_rate_as_typed)
{
    LoanRecord loan;
    // Just the texts are changed here and the numbers keep their defaults. The loan lines must
    // repeat the texts, while the heading, made from the number, still starts at 100000.
    loan.AmountText = "1e5";
    loan.IntrateText = "10.250";
    RecordingSurface payment;
    ASSERT_TRUE(PrintPaymentTable(payment, loan).ok());
    const auto lines = printedLines(payment);
    EXPECT_EQ(lines[1].text, "\tMortgage Amount:\t$ 1e5\tPayments:\t360");
    EXPECT_EQ(lines[2].text.substr(0, 23), "\tInterest Rate:\t10.250%");
    EXPECT_EQ(lines[3].text.substr(0, 13), "\tRATES\t100000");
    RecordingSurface mortgage;
    ASSERT_TRUE(PrintMortgageTable(mortgage, loan).ok());
    EXPECT_EQ(printedLines(mortgage)[1].text, "\tMortgage Amount:\t$ 1e5");
}

TEST(PrintedTables, a_stop_before_the_only_page_is_handed_over_abandons_the_table)
{
    RecordingSurface::Options options;
    options.abortedAfterPages = 0;
    RecordingSurface surface(options);
    // Being stopped is not an error: the call still reports ok, and the record shows the stop by
    // an abort with no page end before it.
    ASSERT_TRUE(PrintPaymentTable(surface, LoanRecord{}).ok());
    EXPECT_EQ(pageAndDocumentEnds(surface),
              (std::vector<RecordedCall::Kind>{RecordedCall::Kind::AbortDocument}));
}

TEST(PrintedTables, refused_loan_draws_nothing_and_abandons_the_document)
{
    LoanRecord loan;
    loan.Intrate = 0.0;
    loan.IntrateText = "0";
    // Both functions have the same signature, so the list holds one pointer type and the loop can
    // run the same checks on each.
    for (const auto print : {PrintPaymentTable, PrintMortgageTable}) {
        RecordingSurface surface;
        EXPECT_FALSE(print(surface, loan).ok());
        // The single call must be the abort, which proves that the loan was refused before any
        // text or bar was drawn.
        ASSERT_EQ(surface.calls().size(), 1u);
        EXPECT_EQ(surface.calls()[0].kind, RecordedCall::Kind::AbortDocument);
    }
}

} // namespace
} // namespace quorvant
