// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/what_if.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvant {
namespace {

// Checks two questions asked of a computed loan: what a larger payment would save, and how much is
// owed after a given payment. The fixture gives each test a freshly computed default loan and its
// table. Asking about a larger payment overwrites the early rows of that table and stores the new
// payment in the loan, so the regular balances have to be recomputed before they are read again.
// The balance question just reads a row and refuses numbers outside the schedule.
class WhatIf : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a table that was not computed.
    void SetUp() override { ASSERT_TRUE(prepareAndCompute(loan, *table).ok()); }
    LoanRecord loan;
    std::unique_ptr<ScheduleTable> table = std::make_unique<ScheduleTable>();
};

struct LargerPaymentCase {
    const char* name;
    // Added to the regular payment; it may be zero or negative.
    double additional;
    int newDuration;
    double interestSaved;
};

// Adds the parameter through WithParamInterface, because TestWithParam would bring in a second
// testing::Test base beside the one of the fixture.
class LargerPayment : public WhatIf, public testing::WithParamInterface<LargerPaymentCase> {};

TEST_P(LargerPayment, shortens_the_default_loan_and_saves_interest)
{
    const auto& c = GetParam();
    const LargerPaymentResult result = LargerPaymentWhatIf(loan, *table, c.additional);
    EXPECT_EQ(result.newDuration, c.newDuration);
    EXPECT_NEAR(result.interestSaved, c.interestSaved, 0.005);
    EXPECT_DOUBLE_EQ(loan.LargerPayment, 896.11 + c.additional);
}

// A hundred more ends the loan 130 payments early. Ten less cannot stretch it past its 360
// payments, and the saving turns negative because more interest is paid.
INSTANTIATE_TEST_SUITE_P(WhatIf, LargerPayment,
                         testing::Values(LargerPaymentCase{"hundred_more", 100.0, 230, 94396.47},
                                         LargerPaymentCase{"five_hundred_more", 500.0, 112, 167262.01},
                                         LargerPaymentCase{"nothing_more", 0.0, 360, 0.00},
                                         LargerPaymentCase{"ten_less", -10.0, 360, -20247.02}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WhatIf, larger_payment_leaves_the_total_and_later_rows_alone)
{
    const double total = loan.TotalInterest;
    const double row300 = (*table)[300].Balance;
    LargerPaymentWhatIf(loan, *table, 100.0);
    EXPECT_EQ(loan.TotalInterest, total);
    EXPECT_EQ((*table)[300].Balance, row300);
    // Row 230 is where the larger payment clears the loan. Rows after it, such as 300, still hold
    // the regular schedule.
    EXPECT_LE((*table)[230].Balance, 0.0);
}

TEST_F(WhatIf, recomputing_restores_the_regular_balances)
{
    LargerPaymentWhatIf(loan, *table, 500.0);
    // With 500 more, the first payment repays 541.94 instead of 41.94, so row 1 holds 99458.06
    // until the schedule is computed again.
    EXPECT_NE(RemainingBalanceAt(loan, *table, 1).balance, 99958.06);
    ComputeSchedule(loan, *table);
    EXPECT_NEAR(RemainingBalanceAt(loan, *table, 1).balance, 99958.06, 1e-9);
}

TEST_F(WhatIf, larger_payment_is_asked_of_a_simple_interest_loan_only)
{
    EXPECT_TRUE(CheckLargerPayment(loan).ok());
    loan.Intsw = RuleOf78;
    EXPECT_EQ(CheckLargerPayment(loan).reason(), "Use for simple interest loans only.");
}

TEST_F(WhatIf, remaining_balance_reads_the_row_unchanged)
{
    EXPECT_EQ(RemainingBalanceAt(loan, *table, 0).balance, 100000.0);
    EXPECT_NEAR(RemainingBalanceAt(loan, *table, 1).balance, 99958.06, 1e-9);
    // The raw balance comes back, below zero, whereas the presented final row shows zero.
    EXPECT_NEAR(RemainingBalanceAt(loan, *table, 360).balance, -8.55, 1e-6);
}

// The listing would end at payment 12, but the table goes on with regular payments, so row 13
// still shows a debt.
TEST_F(WhatIf, remaining_balance_ignores_the_balloon_payment)
{
    loan.Balloon = 12;
    ASSERT_TRUE(prepareAndCompute(loan, *table).ok());
    EXPECT_GT(RemainingBalanceAt(loan, *table, 13).balance, 0.0);
}

TEST_F(WhatIf, remaining_balance_past_the_last_payment_is_refused)
{
    (*table)[361].Balance = 42.0; // what a longer loan may have left behind
    // The limit is the loan's own payment count and not the size of the table: row 361 exists and
    // holds a plausible figure, yet it must not be returned.
    for (long n : {361L, 5000L, -1L}) {
        const BalanceResult result = RemainingBalanceAt(loan, *table, n);
        EXPECT_FALSE(result.outcome.ok()) << n;
        EXPECT_NE(result.outcome.reason().find("no payment"), std::string::npos);
    }
}

} // namespace
} // namespace quorvant
