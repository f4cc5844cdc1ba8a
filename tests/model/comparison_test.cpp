// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/comparison.h"

#include "model/schedule.h"
#include "model/what_if.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace quorvant {
namespace {

// Checks the payment grid and the comparison of six durations, first against fixed figures for the
// default loan and then for changed loans. Figures that matter as they are shown are compared as
// text through twoDecimals; those that matter before rounding are compared as doubles. The last
// tests check that computing either result leaves a prepared loan usable, and that both refuse a
// loan without a rate.
std::string twoDecimals(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

TEST(PaymentGrid, default_loan_steps_amounts_by_the_increment_and_rates_by_a_quarter)
{
    PaymentGridResult grid;
    ASSERT_TRUE(PaymentGrid(LoanRecord{}, grid).ok());
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(grid.amounts[j], 100000.0 + 1000.0 * j);
    EXPECT_EQ(twoDecimals(grid.percents[0]), "10.25");
    EXPECT_EQ(twoDecimals(grid.percents[11]), "13.00");
    const char* firstRow[] = {"896.10", "905.06", "914.02", "922.98", "931.95", "940.91", "949.87"};
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(twoDecimals(grid.payments[0][j]), firstRow[j]) << j;
    EXPECT_EQ(twoDecimals(grid.payments[11][0]), "1106.20");
    EXPECT_EQ(twoDecimals(grid.payments[11][6]), "1172.57");
}

TEST(PaymentGrid, top_left_is_the_unrounded_payment_of_the_loan)
{
    PaymentGridResult grid;
    LoanRecord loan;
    ASSERT_TRUE(PaymentGrid(loan, grid).ok());
    // 896.1013 before rounding: the table shows 896.10, the schedule 896.11.
    EXPECT_EQ(grid.payments[0][0], 896.10129613633455);
}

TEST(PaymentGrid, increment_and_extra_months_change_the_grid)
{
    LoanRecord loan;
    // The increment counts in thousands: the seventh amount is 100000 + 6 * 10 * 1000 = 160000.
    loan.Increment = 10;
    // Six more months spread the same amount over more payments, so the first payment must fall
    // below that of the plain loan.
    loan.Months = 6;
    PaymentGridResult grid, plain;
    ASSERT_TRUE(PaymentGrid(loan, grid).ok());
    ASSERT_TRUE(PaymentGrid(LoanRecord{}, plain).ok());
    EXPECT_EQ(grid.amounts[6], 160000.0);
    EXPECT_LT(grid.payments[0][0], plain.payments[0][0]);
}

TEST(MortgageComparison, default_loan_gives_the_payments_and_totals_of_six_durations)
{
    MortgageComparisonResult rows;
    ASSERT_TRUE(MortgageComparison(LoanRecord{}, rows).ok());
    // These payments are rounded up to the cent, so 30 years gives 896.11 where the grid shows
    // 896.10.
    const char* payments[] = {"1335.40", "1089.96", "981.65", "926.39", "896.11", "878.86"};
    const char* totals[] = {"160248", "196193", "235596", "277917", "322600", "369121"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i].years, 10 + 5 * i);
        EXPECT_EQ(rows[i].payments, 12 * rows[i].years);
        EXPECT_EQ(twoDecimals(rows[i].payment), payments[i]) << i;
        char total[32];
        std::snprintf(total, sizeof total, "%.0f", rows[i].total);
        EXPECT_STREQ(total, totals[i]) << i;
    }
    // The total comes from the rounded payment: 896.11 * 360 = 322599.60. The text compared above
    // rounds it to 322600 and would hide a total made from the unrounded payment, 322596.47.
    EXPECT_NEAR(rows[4].total, 322599.60, 1e-6);
}

TEST(MortgageComparison, ignores_the_loans_own_duration)
{
    LoanRecord loan;
    loan.Years = 3;
    loan.Months = 7;
    MortgageComparisonResult rows, plain;
    ASSERT_TRUE(MortgageComparison(loan, rows).ok());
    ASSERT_TRUE(MortgageComparison(LoanRecord{}, plain).ok());
    // Exact equality is meant: the durations are fixed at 10 to 35 years, so the loan's 3 years
    // and 7 months must not enter the arithmetic at all.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rows[i].payment, plain[i].payment);
}

TEST(Comparison, computing_the_tables_leaves_the_prepared_loan_and_table_alone)
{
    LoanRecord loan;
    auto table = std::make_unique<ScheduleTable>();
    ASSERT_TRUE(prepareAndCompute(loan, *table).ok());
    const LoanRecord before = loan;
    PaymentGridResult grid;
    MortgageComparisonResult rows;
    // The increment changes after the loan was prepared, as when a table is opened with another
    // step. The grid must use it without preparing the loan again, or the derived fields compared
    // below could change.
    loan.Increment = 5;
    ASSERT_TRUE(PaymentGrid(loan, grid).ok());
    ASSERT_TRUE(MortgageComparison(loan, rows).ok());
    EXPECT_EQ(loan.PaymentAmount, before.PaymentAmount);
    EXPECT_EQ(loan.PeriodRate, before.PeriodRate);
    EXPECT_EQ(loan.PaymentCount, before.PaymentCount);
    // The what-if works from both the prepared loan and its table, so a duration of 230 also shows
    // that the table's rows still fit the loan.
    EXPECT_EQ(LargerPaymentWhatIf(loan, *table, 100.0).newDuration, 230);
}

TEST(Comparison, a_loan_without_a_rate_is_refused)
{
    LoanRecord loan;
    loan.setIntrateText("0");
    PaymentGridResult grid;
    MortgageComparisonResult rows;
    EXPECT_FALSE(PaymentGrid(loan, grid).ok());
    EXPECT_FALSE(MortgageComparison(loan, rows).ok());
}

} // namespace
} // namespace quorvant
