// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace quorvant {
namespace {

// Pins the arithmetic of loan schedules to the cent, from the checks on the input to the rows as
// they are shown. A loan is first prepared, which derives its rate, payment count and payment
// amount, then computed into a table whose row 0 holds the amount borrowed and whose row k holds
// the state after payment k. The stored rows keep the raw result, so the last balance may fall
// slightly below zero; presentation turns the final or balloon row into an exact payoff. The
// helper here keeps loan and table together, because later calls need the pair. The remaining
// tests cover refused input and the grouping of payments into periods.
struct Computed {
    LoanRecord loan;
    std::unique_ptr<ScheduleTable> table = std::make_unique<ScheduleTable>();

    explicit Computed(LoanRecord input) : loan(std::move(input))
    {
        // Preparation fills in the derived fields of the member, not of the argument, so tests
        // must read them through this object.
        EXPECT_TRUE(prepareAndCompute(loan, *table).ok());
    }
    const ScheduleRow& operator[](int k) const { return (*table)[k]; }
};

// Uses the text setters, which keep the text and its numeric value in step. At the default 12
// payments a year the five years make 60 payments.
LoanRecord ruleOf78Loan()
{
    LoanRecord loan;
    loan.setAmountText("10000.00");
    loan.setIntrateText("12");
    loan.Years = 5;
    loan.Intsw = RuleOf78;
    return loan;
}

TEST(Schedule, default_loan_pays_896_11_and_ends_slightly_below_zero)
{
    Computed c{LoanRecord{}};
    // The yearly percentage becomes a monthly fraction: 100 for the percent times 12 months is
    // 1200. The quotient is formed in long double and narrowed once, which is what lets the
    // comparison be exact.
    EXPECT_EQ(c.loan.PeriodRate, static_cast<double>(10.25L / 1200));
    EXPECT_EQ(c.loan.PaymentCount, 360);
    EXPECT_NEAR(static_cast<double>(PaymentFor(100000.0, c.loan.PeriodRate, 360)), 896.1013, 0.00005);
    // The exact payment of 896.1013 is rounded up to the next cent; rounding to the nearest would
    // give 896.10. The excess in the payments is why the schedule ends below zero.
    EXPECT_DOUBLE_EQ(c.loan.PaymentAmount, 896.11);
    EXPECT_DOUBLE_EQ(c[0].Balance, 100000.00);
    EXPECT_DOUBLE_EQ(c[1].Interest, 854.17);
    EXPECT_NEAR(c[1].Balance, 99958.06, 1e-9);
    EXPECT_NEAR(c[359].Balance, 880.04, 1e-6);
    EXPECT_DOUBLE_EQ(c[360].Interest, 7.52);
    // 880.04 owed plus 7.52 interest less the full payment of 896.11 gives -8.55. The tolerance is
    // wider than for row 1 because binary rounding errors build up over the subtractions.
    EXPECT_NEAR(c[360].Balance, -8.55, 1e-6);
    EXPECT_NEAR(c.loan.TotalInterest, 222591.05, 1e-6);
}

TEST(Schedule, every_interest_amount_is_a_whole_number_of_cents)
{
    Computed c{LoanRecord{}};
    for (int k = 1; k <= 360; ++k) {
        const double cents = c[k].Interest * 100;
        // Most cent amounts have no exact binary form, so a small tolerance is needed. The fatal
        // check stops at the first bad payment instead of reporting hundreds.
        ASSERT_NEAR(cents, std::round(cents), 1e-6) << "payment " << k;
    }
}

TEST(Schedule, computing_twice_gives_the_same_total)
{
    Computed c{LoanRecord{}};
    const double first = c.loan.TotalInterest;
    // A second run on the same record must start its total afresh; adding to the old one would
    // double it. The same steps on the same input allow an exact comparison.
    ComputeSchedule(c.loan, *c.table);
    EXPECT_EQ(c.loan.TotalInterest, first);
}

// The weights 60, 59 down to 1 add up to 1830. Payment 1 carries 60 / 1830 of 3346.90, which is
// 109.734 and is rounded up to 109.74; payment 2 carries 59 / 1830, or 107.91.
TEST(Schedule, rule_of_78_moves_interest_to_the_early_payments)
{
    Computed c{ruleOf78Loan()};
    EXPECT_DOUBLE_EQ(c.loan.PaymentAmount, 222.45);
    EXPECT_NEAR(c.loan.TotalInterest, 3346.90, 1e-6);
    EXPECT_DOUBLE_EQ(c[1].Interest, 109.74);
    EXPECT_DOUBLE_EQ(c[2].Interest, 107.91);
    // Its plain share would be 1.83. The last payment takes what is left after the earlier shares
    // were rounded up, which keeps the sum equal to the total.
    EXPECT_NEAR(c[60].Interest, 1.54, 1e-9);
    // 10000.00 plus 3346.90 interest less 60 payments of 222.45 leaves -0.10.
    EXPECT_NEAR(c[60].Balance, -0.10, 1e-6);
    double sum = 0;
    for (int k = 1; k <= 60; ++k)
        sum += c[k].Interest;
    EXPECT_NEAR(sum, c.loan.TotalInterest, 1e-6);
}

// The weights add up to 360 * 361 / 2 = 64980, which is more than a signed 16-bit number holds, so
// these shares depend on the sum being kept in something wider.
TEST(Schedule, rule_of_78_on_360_payments_gives_the_first_payment_its_share)
{
    LoanRecord loan;
    loan.Intsw = RuleOf78;
    Computed c{loan};
    // 360 / 64980 of 222591.05 is 1233.1914..., rounded up to the cent; the
    // second payment carries 359 / 64980.
    EXPECT_DOUBLE_EQ(c[1].Interest, 1233.20);
    EXPECT_DOUBLE_EQ(c[2].Interest, 1229.77);
    EXPECT_NEAR(c.loan.TotalInterest, 222591.05, 1e-6);
}

// 854.17 is the simple interest of the first payment; the rule of 78 would give 1233.20, so the
// figure tells which branch was taken.
TEST(Schedule, an_unknown_interest_switch_computes_simple_interest)
{
    LoanRecord loan;
    loan.Intsw = 0;
    Computed c{loan};
    EXPECT_DOUBLE_EQ(c[1].Interest, 854.17);
}

// Four payments a year for ten years make 40, and the 3 is added as it stands, without converting
// months into quarters.
TEST(Schedule, extra_months_count_as_extra_payments)
{
    LoanRecord loan;
    loan.NumPay = 4;
    loan.Years = 10;
    loan.Months = 3;
    Computed c{loan};
    EXPECT_EQ(c.loan.PaymentCount, 43);
}

// 24 * 35 + 11 = 851 payments. With row 0 for the start, the table must have at least 852 rows.
TEST(Schedule, the_longest_loan_the_dialogs_allow_fits_the_table)
{
    LoanRecord loan;
    loan.NumPay = 24;
    loan.Years = 35;
    loan.Months = 11;
    Computed c{loan};
    EXPECT_EQ(c.loan.PaymentCount, 851);
    EXPECT_LT(std::fabs(c[851].Balance), c.loan.PaymentAmount);
}

TEST(ScheduleTable, starts_as_zeros_and_a_copy_holds_every_row_as_its_own)
{
    ScheduleTable table;
    EXPECT_EQ(table[0].Balance, 0.0);
    EXPECT_EQ(table[ScheduleTable::MaxPaymentCount].Interest, 0.0);
    table[0] = {100000.0, 0.0};
    table[ScheduleTable::MaxPaymentCount] = {1.5, 0.25};
    ScheduleTable copy = table;
    EXPECT_EQ(copy[0].Balance, 100000.0);
    EXPECT_EQ(copy[ScheduleTable::MaxPaymentCount].Interest, 0.25);
    copy[0].Balance = 7.0;
    EXPECT_EQ(table[0].Balance, 100000.0);
    table = copy;
    EXPECT_EQ(table[0].Balance, 7.0);
    EXPECT_EQ(table[ScheduleTable::MaxPaymentCount].Balance, 1.5);
    table.clear();
    EXPECT_EQ(table[ScheduleTable::MaxPaymentCount].Balance, 0.0);
    EXPECT_EQ(copy[ScheduleTable::MaxPaymentCount].Balance, 1.5);
}

struct RefusalCase {
    const char* name;
    // A plain function pointer; the lambdas in the case list convert to it because they capture
    // nothing.
    void (*change)(LoanRecord&);
    const char* reasonPart;
};

class RefusedLoan : public testing::TestWithParam<RefusalCase> {};

// Calls the preparation step alone. The marker in row 0 and the zero payment fields show that a
// refusal leaves both the table and the derived fields untouched.
TEST_P(RefusedLoan, is_refused_before_any_arithmetic_with_a_reason)
{
    LoanRecord loan;
    GetParam().change(loan);
    auto table = std::make_unique<ScheduleTable>();
    (*table)[0].Balance = 123.0;
    const Outcome outcome = PrepareLoan(loan, *table);
    ASSERT_FALSE(outcome.ok());
    EXPECT_NE(outcome.reason().find(GetParam().reasonPart), std::string::npos) << outcome.reason();
    EXPECT_EQ(loan.PaymentAmount, 0.0);
    EXPECT_EQ(loan.PaymentCount, 0);
    EXPECT_EQ((*table)[0].Balance, 123.0);
}

// Letters read as 0 and so fail like a zero rate, while 1e-99 is above zero yet still refused. 24
// * 2000 = 48000 payments exceed the 32767 of a signed 16-bit count. Months run from 0 to 11, so
// 12 is the first one too high.
INSTANTIATE_TEST_SUITE_P(
    Schedule, RefusedLoan,
    testing::Values(
        RefusalCase{"zero_rate", [](LoanRecord& l) { l.setIntrateText("0"); }, "above 0%"},
        RefusalCase{"negative_rate", [](LoanRecord& l) { l.setIntrateText("-5"); }, "above 0%"},
        RefusalCase{"letters_for_rate", [](LoanRecord& l) { l.setIntrateText("abc"); }, "above 0%"},
        RefusalCase{"infinite_rate", [](LoanRecord& l) { l.setIntrateText("9e999"); }, "too large"},
        RefusalCase{"vanishing_rate", [](LoanRecord& l) { l.setIntrateText("1e-99"); }, "too small"},
        RefusalCase{"infinite_amount", [](LoanRecord& l) { l.setAmountText("1e999"); }, "too large"},
        RefusalCase{"no_payments", [](LoanRecord& l) { l.Years = 0; }, "no payments"},
        RefusalCase{"negative_count", [](LoanRecord& l) { l.Years = -3; }, "no payments"},
        RefusalCase{"count_past_16_bits",
                    [](LoanRecord& l) {
                        l.NumPay = 24;
                        l.Years = 2000;
                    },
                    "no payments"},
        RefusalCase{"six_payments_a_year", [](LoanRecord& l) { l.NumPay = 6; }, "1, 4, 12 or 24"},
        RefusalCase{"start_month_12", [](LoanRecord& l) { l.Stmnth = 12; }, "start month"},
        RefusalCase{"end_month_negative", [](LoanRecord& l) { l.Enmnth = -1; }, "year-end month"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Presented {
    LoanRecord loan;
    std::unique_ptr<ScheduleTable> table = std::make_unique<ScheduleTable>();
};

TEST(Presentation, final_payment_pays_off_the_previous_balance)
{
    Computed c{LoanRecord{}};
    // The raw row 360 holds -8.55. The presented one takes its principal from the balance of row
    // 359, keeps its own interest and ends at exactly zero.
    const PresentedRow last = presentRow(c.loan, *c.table, 360);
    EXPECT_EQ(last.rule, PresentedRow::Rule::Final);
    EXPECT_NEAR(last.principal, 880.04, 1e-6);
    EXPECT_DOUBLE_EQ(last.interest, 7.52);
    EXPECT_EQ(last.balance, 0.0);
    const PresentedRow first = presentRow(c.loan, *c.table, 1);
    EXPECT_EQ(first.rule, PresentedRow::Rule::Regular);
    EXPECT_NEAR(first.principal, 41.94, 1e-9);
    EXPECT_NEAR(first.balance, 99958.06, 1e-9);
}

TEST(Presentation, balloon_payment_pays_off_the_balance_and_ends_the_listing)
{
    LoanRecord loan;
    loan.Balloon = 120;
    Computed c{loan};
    const PresentedRow balloon = presentRow(c.loan, *c.table, 120);
    EXPECT_EQ(balloon.rule, PresentedRow::Rule::Balloon);
    // This is the balance left after payment 119, not the principal share of a regular payment
    // 120.
    EXPECT_NEAR(balloon.principal, 91400.49, 1e-6);
    EXPECT_EQ(balloon.balance, 0.0);
    EXPECT_EQ(lastListedPayment(c.loan), 120);
    // A balloon past the last payment is ignored, as is 0, so the listing runs to 360. The field
    // can change without a new computation because the answer comes from the loan alone.
    c.loan.Balloon = 361;
    EXPECT_EQ(lastListedPayment(c.loan), 360);
    c.loan.Balloon = 0;
    EXPECT_EQ(lastListedPayment(c.loan), 360);
}

TEST(Grouping, start_and_year_end_indexes_follow_payments_a_year)
{
    LoanRecord loan;
    loan.Stmnth = 4;
    loan.Enmnth = 5;
    const struct {
        Int16 numPay;
        int start;
        int yearEnd;
    } cases[] = {{12, 4, 5}, {24, 8, 11}, {4, 1, 3}, {1, 0, 3}};
    for (const auto& c : cases) {
        loan.NumPay = c.numPay;
        const auto grouping = groupingFor(loan);
        EXPECT_EQ(grouping.startIndex, c.start) << c.numPay;
        EXPECT_EQ(grouping.yearEndIndex, c.yearEnd) << c.numPay;
    }
}

// Labels are padded with spaces to the length of "September". With 24 payments a year two
// neighbouring indexes share a month, so 0 and 1 are January and 23 is December. Annual payments
// have no label.
TEST(Grouping, labels_are_nine_characters_and_half_months_repeat)
{
    EXPECT_EQ(periodLabel(12, 8), "September");
    EXPECT_EQ(periodLabel(24, 0), "January  ");
    EXPECT_EQ(periodLabel(24, 1), "January  ");
    EXPECT_EQ(periodLabel(24, 23), "December ");
    EXPECT_EQ(periodLabel(4, 1), "Second   ");
    EXPECT_EQ(periodLabel(1, 0), "");
    for (auto name : MonthNames)
        EXPECT_EQ(name.size(), 9u);
}

} // namespace
} // namespace quorvant
