// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/comparison_paint.h"

#include "layouts/printed_tables.h"
#include "layouts/recording_surface.h"
#include "model/format.h"
#include "model/what_if.h"

#include "support/print_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvant {
namespace {

using testing_support::screen;

// Paints the payment and mortgage comparison tables on a recording surface and compares the
// recorded calls with exact texts, colours, positions, brushes and rectangles. The fixture gives a
// test its own loan and surface; the test may alter the loan, then paints, then looks texts up by
// position through the fixture's helpers. The expected figures belong to the default loan,
// $100000.00 at 10.25% over 360 payments. The last test does without the fixture and checks that
// painting and printing leave a computed schedule, and the what-ifs worked out from it, unchanged.
constexpr Rgb GridHeads{48, 112, 112};

struct Placed {
    int x;
    int y;
    std::string text;
    Rgb color;
};

class WindowPaint : public testing::Test {
protected:
    // The text drawn at (x, y), with its colour; fails when there is none.
    void expectText(int x, int y, const std::string& text, Rgb color)
    {
        // The first text recorded at the position decides the check. Extra texts do not fail here;
        // the payment window tests catch them by counting the texts.
        for (const RecordedCall& call : surface.callsOf(RecordedCall::Kind::Text)) {
            if (call.x == x && call.y == y) {
                EXPECT_EQ(call.text, text) << "at " << x << ", " << y;
                EXPECT_EQ(call.color, color) << text;
                return;
            }
        }
        ADD_FAILURE() << "nothing drawn at " << x << ", " << y << " (expected \"" << text << "\")";
    }
    void expectEveryTextInTheEightPointFont()
    {
        const auto calls = surface.calls();
        // Leaves this helper before calls[0] is read from an empty recording; the calling test
        // still goes on.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].kind, RecordedCall::Kind::TransparentBackground);
        for (const RecordedCall& call : surface.callsOf(RecordedCall::Kind::Text))
            EXPECT_EQ(call.font, (FontRequest{-11, FontWeightNormal})) << call.text;
    }
    void expectNoBrokenNumbers()
    {
        // Non-finite numbers are formatted as "nan" or "inf", so finding either in a text means
        // that a figure was drawn from a failed calculation.
        for (const RecordedCall& call : surface.texts()) {
            EXPECT_EQ(call.text.find("nan"), std::string::npos) << call.text;
            EXPECT_EQ(call.text.find("inf"), std::string::npos) << call.text;
        }
    }

    LoanRecord loan;
    RecordingSurface surface{screen()};
};

TEST_F(WindowPaint, payment_window_places_labels_values_and_the_grid)
{
    PaintPaymentTable(surface, loan);
    expectEveryTextInTheEightPointFont();
    // Values stand to the right of measured labels, so their positions follow the surface's text
    // widths. The "Increment Amount:" label is placed from x, but its value from x2, the width of
    // the label that starts its line.
    const int x = 5 + surface.textWidth("Mortgage Amount:");
    const int x2 = 5 + surface.textWidth("Interest Rate:");
    expectText(5, 10, "Mortgage Amount:", Black);
    expectText(x + 120, 10, "Payments:", Black);
    expectText(5, 25, "Interest Rate:", Black);
    expectText(x + 120, 25, "Increment Amount:", Black);
    expectText(5, 45, "RATES", Blue);
    expectText(x + 10, 10, "$ 100000.00", TextRed);
    expectText(x + 190, 10, "360", TextRed);
    expectText(x2 + 10, 25, "10.25%", TextRed);
    expectText(x2 + 240, 25, "$ 1000", TextRed);
    // Amount columns are 60 apart and step by the increment of 1000: j = 6 gives x = 435 and the
    // heading 106000.
    for (int j = 0; j < 7; ++j)
        expectText(j * 60 + 75, 45, format("%d", 100000 + 1000 * j), GridHeads);
    expectText(5, 60, "10.25%", GridHeads);
    expectText(5, 75, "10.50%", GridHeads);
    // Rate rows are 15 apart and step by 0.25: the twelfth is at 60 + 11 * 15 = 225 and shows
    // 10.25 + 11 * 0.25 = 13.00.
    expectText(5, 225, "13.00%", GridHeads);
    // The leading blank pads the figure to the seven characters of "1106.20" and is part of the
    // recorded text.
    expectText(75, 60, " 896.10", TextRed);
    expectText(135, 60, " 905.06", TextRed);
    expectText(435, 60, " 949.87", TextRed);
    expectText(75, 225, "1106.20", TextRed);
    expectText(435, 225, "1172.57", TextRed);
    // Labels, the RATES heading, values, amount headings, rates and 12 * 7 payments: 112 texts, so
    // nothing more may be drawn.
    EXPECT_EQ(surface.callsOf(RecordedCall::Kind::Text).size(), 4u + 1 + 4 + 7 + 12 + 84);
}

TEST_F(WindowPaint, mortgage_window_places_totals_payments_durations_and_bars)
{
    PaintMortgageTable(surface, loan);
    expectEveryTextInTheEightPointFont();
    const int x = 5 + surface.textWidth("Mortgage Amount:");
    const int x2 = 5 + surface.textWidth("Interest Rate:");
    expectText(5, 10, "Mortgage Amount:", Black);
    expectText(5, 25, "Interest Rate:", Black);
    expectText(5, 80, "Total", Black);
    expectText(5, 210, "Years", Black);
    expectText(5, 230, "Monthly", Black);
    expectText(x + 10, 10, "$ 100000.00", TextRed);
    expectText(x2 + 10, 25, "10.25%", TextRed);
    // A total is the payment below it times the number of payments, in whole dollars: 896.11 * 360
    // = 322599.60 is shown as $322600.
    const char* totals[] = {"$160248", "$196193", "$235596", "$277917", "$322600", "$369121"};
    // The 30 year payment is a cent above the 896.10 that the payment window shows for the same
    // loan, so figures can't be copied from one test to the other.
    const char* payments[] = {"$1335.40", "$1089.96", "$981.65", "$926.39", "$896.11", "$878.86"};
    const char* years[] = {"10", "15", "20", "25", "30", "35"};
    for (int i = 1; i <= 6; ++i) {
        expectText(65 * i, 80, totals[i - 1], TextRed);
        expectText(65 * i, 230, payments[i - 1], Blue);
        expectText(65 * i + 15, 210, years[i - 1], Black);
    }

    const std::vector<std::pair<Rect, Brush>> bars = {
        {{65, 155, 105, 200}, {Brush::Style::Solid, Red}},
        {{130, 145, 170, 200}, {Brush::Style::Solid, Green}},
        {{195, 135, 235, 200}, {Brush::Style::Solid, Blue}},
        {{260, 120, 300, 200}, {Brush::Style::DiagonalCross, Red}},
        {{325, 110, 365, 200}, {Brush::Style::BackwardDiagonal, Green}},
        {{390, 100, 430, 200}, {Brush::Style::ForwardDiagonal, Blue}},
    };
    const auto drawn = surface.callsOf(RecordedCall::Kind::Rectangle);
    // The bars are compared by index, so they must be drawn from the shortest term to the longest;
    // a wrong count stops the test before drawn[i] can run past the end.
    ASSERT_EQ(drawn.size(), bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(drawn[i].rect, bars[i].first) << i;
        EXPECT_EQ(drawn[i].brush, bars[i].second) << i;
    }
}

TEST_F(WindowPaint, without_the_font_the_payment_window_draws_nothing_and_the_mortgage_window_only_bars)
{
    RecordingSurface::Options options = screen();
    options.fontSelectionFails = true;
    RecordingSurface payment(options);
    PaintPaymentTable(payment, loan);
    EXPECT_TRUE(payment.texts().empty());
    RecordingSurface mortgage(options);
    PaintMortgageTable(mortgage, loan);
    EXPECT_TRUE(mortgage.texts().empty());
    EXPECT_EQ(mortgage.callsOf(RecordedCall::Kind::Rectangle).size(), 6u);
}

TEST_F(WindowPaint, refused_loan_in_the_payment_window_shows_the_reason_in_place_of_the_grid)
{
    // The rate is set both as a number and as text, so that the "0%" in the header agrees with the
    // reason given below it.
    loan.Intrate = 0.0;
    loan.IntrateText = "0";
    PaintPaymentTable(surface, loan);
    expectText(5, 10, "Mortgage Amount:", Black);
    expectText(5 + surface.textWidth("Interest Rate:") + 10, 25, "0%", TextRed);
    // The reason takes the place of the grid's first payment, and the count below leaves no room
    // for amount headings or rates.
    expectText(75, 60, "The interest rate is 0; a schedule needs a rate above 0%.", TextRed);
    EXPECT_EQ(surface.callsOf(RecordedCall::Kind::Text).size(), 4u + 1 + 4 + 1);
    expectNoBrokenNumbers();
}

TEST_F(WindowPaint, refused_loan_in_the_mortgage_window_shows_the_reason_and_the_bars)
{
    loan.NumPay = 7;
    PaintMortgageTable(surface, loan);
    expectText(5, 80, "Total", Black);
    expectText(65, 80, "The number of payments a year is 7; it must be 1, 4, 12 or 24.", TextRed);
    expectText(80, 210, "10", Black);
    EXPECT_EQ(surface.callsOf(RecordedCall::Kind::Rectangle).size(), 6u);
    expectNoBrokenNumbers();
}

TEST(ComparisonTables, painting_or_printing_them_leaves_the_schedule_and_its_what_ifs_alone)
{
    LoanRecord loan;
    loan.Months = 6;
    auto table = std::make_unique<ScheduleTable>();
    ASSERT_TRUE(prepareAndCompute(loan, *table).ok());
    // Taken after the schedule is computed, since prepareAndCompute may fill in the loan it is
    // given.
    const LoanRecord before = loan;
    const auto rowsBefore = std::make_unique<ScheduleTable>(*table);
    const double balance = RemainingBalanceAt(loan, *table, 120).balance;
    // The what-if runs on copies, so that whatever it changes in its arguments can't be mistaken
    // for an effect of the painting.
    const LargerPaymentResult faster = [&] {
        auto copy = std::make_unique<ScheduleTable>(*table);
        LoanRecord copyLoan = loan;
        return LargerPaymentWhatIf(copyLoan, *copy, 100.0);
    }();

    RecordingSurface window(screen());
    PaintPaymentTable(window, loan);
    PaintMortgageTable(window, loan);
    RecordingSurface paper;
    ASSERT_TRUE(PrintPaymentTable(paper, loan).ok());
    ASSERT_TRUE(PrintMortgageTable(paper, loan).ok());

    EXPECT_EQ(loan.PaymentCount, before.PaymentCount);
    EXPECT_EQ(loan.PeriodRate, before.PeriodRate);
    EXPECT_EQ(loan.PaymentAmount, before.PaymentAmount);
    EXPECT_EQ(loan.TotalInterest, before.TotalInterest);
    // Row 0 and the row of the last payment are both included; the assertions stop at the first
    // row that differs.
    for (int k = 0; k <= loan.PaymentCount; ++k) {
        ASSERT_EQ((*table)[k].Balance, (*rowsBefore)[k].Balance) << k;
        ASSERT_EQ((*table)[k].Interest, (*rowsBefore)[k].Interest) << k;
    }
    // Exact equality is meant: the same calculation on unchanged input gives the same value. This
    // comes before the larger payment what-if, which is now given the originals.
    EXPECT_EQ(RemainingBalanceAt(loan, *table, 120).balance, balance);
    const LargerPaymentResult again = LargerPaymentWhatIf(loan, *table, 100.0);
    EXPECT_EQ(again.newDuration, faster.newDuration);
    EXPECT_EQ(again.interestSaved, faster.interestSaved);
}

} // namespace
} // namespace quorvant
