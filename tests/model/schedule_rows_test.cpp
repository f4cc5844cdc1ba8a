// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/schedule_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace quorvant {
namespace {

// Checks the listing of a loan schedule: which payments are visited, what year and period each
// belongs to, and when a year's interest total is reported. The helper computes a loan's table,
// visits its listed payments and flattens both callbacks into text lines, so the tests compare
// strings. The parameterised suite checks the same lines as prefixes for other payment
// frequencies, start months and a balloon. The last test compares the walk with a calendar built
// directly at a given payment number. A table has to be computed from the loan before it is
// walked.
struct Walk {
    std::vector<std::string> payments; // "number year period principal interest balance"
    std::vector<std::string> years;    // "year interest"
    double total = 0.0;
};

// Takes the loan by value because preparing it writes derived fields such as the payment amount
// into it, and the caller's record should stay as it was.
Walk walk(LoanRecord loan)
{
    auto table = std::make_unique<ScheduleTable>();
    // A non-fatal check is needed here, since the ASSERT macros of GoogleTest return without a
    // value and this function returns a Walk.
    EXPECT_TRUE(prepareAndCompute(loan, *table).ok());
    Walk result;
    // The return value of the walk is the interest of the listed payments, so a balloon that ends
    // the listing early also lowers this total.
    result.total = forEachListedPayment(
        loan, *table,
        [&](const ListedPayment& listed) {
            std::string line = format("%d %d ", listed.number, listed.year);
            appendPeriodName(line, loan, listed);
            appendFormat(line, " %.2f %.2f %.2f", listed.row.principal, listed.row.interest,
                         listed.row.balance);
            result.payments.push_back(line);
        },
        [&](int year, double interest) { result.years.push_back(format("%d %.2f", year, interest)); });
    return result;
}

TEST(ScheduleRows, default_loan_walks_every_payment_with_its_calendar_year)
{
    const Walk rows = walk(LoanRecord{});
    ASSERT_EQ(rows.payments.size(), 360u);
    // The regular payment is 896.11, of which 854.17 is interest, leaving 41.94 for principal and
    // 100000.00 - 41.94 = 99958.06 owed.
    EXPECT_EQ(rows.payments.front(), "1 1992 January 41.94 854.17 99958.06");
    // The trailing space in these prefixes pins the end of the month name. Payment 12 closes 1992
    // and payment 13 opens 1993, so the pair checks the turn of the year.
    EXPECT_EQ(rows.payments[11].substr(0, 17), "12 1992 December ");
    EXPECT_EQ(rows.payments[12].substr(0, 16), "13 1993 January ");
    // The final row repays the 880.04 still owed and shows a zero balance, so it comes to 887.56
    // rather than the regular 896.11.
    EXPECT_EQ(rows.payments.back(), "360 2021 December 880.04 7.52 0.00");
    ASSERT_EQ(rows.years.size(), 30u);
    EXPECT_EQ(rows.years.front(), "1992 10225.74");
    EXPECT_EQ(rows.years.back(), "2021 573.20");
    // 360 payments of 896.11 are 322599.60; less the 100000.00 borrowed and the 8.55 not needed in
    // the last payment, that leaves 222591.05.
    EXPECT_EQ(format("%.2f", rows.total), "222591.05");
}

struct GroupingCase {
    const char* name;
    // Both months count from 0, so 6 is July and 11 is December. A balloon of 0 means there is
    // none.
    Int16 numPay, years, stmnth, enmnth, balloon;
    std::vector<std::string> payments; // each begins with its number
    // Prefix of the first year line; an empty text means that no year total may be reported at
    // all.
    std::string firstYear;
    std::size_t listed;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const GroupingCase& value, std::ostream* out)
{
    *out << value.name;
}

class ScheduleRowsGrouping : public testing::TestWithParam<GroupingCase> {};

TEST_P(ScheduleRowsGrouping, periods_and_years_follow_the_listing)
{
    const GroupingCase& c = GetParam();
    LoanRecord loan;
    loan.NumPay = c.numPay;
    loan.Years = c.years;
    loan.Stmnth = c.stmnth;
    loan.Enmnth = c.enmnth;
    loan.Balloon = c.balloon;
    const Walk rows = walk(loan);
    for (const std::string& expected : c.payments) {
        // std::stoul stops at the first space, so "6 1992 December" gives 6 and is compared with
        // element 5. The fatal check that follows keeps a short listing from being indexed past
        // its end.
        const std::size_t number = std::stoul(expected);
        ASSERT_LE(number, rows.payments.size()) << expected;
        EXPECT_EQ(rows.payments[number - 1].substr(0, expected.size()), expected);
    }
    if (c.firstYear.empty())
        EXPECT_TRUE(rows.years.empty());
    else
        EXPECT_EQ(rows.years.front().substr(0, c.firstYear.size()), c.firstYear);
    EXPECT_EQ(rows.payments.size(), c.listed);
}

// The July start puts payment 6 in December and 7 in January 1993; its first year closes in June,
// hence 1993. May lies in the second quarter, so payment 4 is the first quarter of 1993. With 24
// payments a year two share a month. Annual payments use the year as their period name and report
// no year totals.
INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleRowsGrouping,
    testing::Values(
        GroupingCase{"year_ending_in_june",
                     12,
                     30,
                     6,
                     5,
                     0,
                     {"1 1992 July", "6 1992 December", "7 1993 January"},
                     "1993 ",
                     360},
        GroupingCase{
            "annual_payments_by_year", 1, 3, 0, 11, 0, {"1 1992 1992", "2 1993 1993", "3 1994 1994"}, "", 3},
        GroupingCase{"quarters_from_may",
                     4,
                     2,
                     4,
                     11,
                     0,
                     {"1 1992 Second", "2 1992 Third", "4 1993 First"},
                     "1992 ",
                     8},
        GroupingCase{"half_months",
                     24,
                     1,
                     0,
                     11,
                     0,
                     {"1 1992 January", "2 1992 January", "3 1992 February"},
                     "1992 ",
                     24},
        GroupingCase{"balloon_ends_the_walk", 12, 30, 0, 11, 120, {"1 1992 January"}, "1992 ", 120}),
    [](const testing::TestParamInfo<GroupingCase>& info) { return std::string(info.param.name); });

// 119 regular payments bring 106637.09, of which 8599.51 is principal and 98037.58 interest. The
// balloon's own 780.72 makes the total 98818.30.
TEST(ScheduleRows, balloon_payment_pays_the_previous_balance)
{
    LoanRecord loan;
    loan.Balloon = 120;
    const Walk rows = walk(loan);
    EXPECT_EQ(rows.payments.back(), "120 2001 December 91400.49 780.72 0.00");
    EXPECT_EQ(format("%.2f", rows.total), "98818.30");
}

TEST(ScheduleRows, calendar_started_at_any_payment_gives_the_walks_period_and_year)
{
    for (const Int16 numPay : {1, 4, 12, 24}) {
        for (const Int16 stmnth : {0, 4, 11}) {
            LoanRecord loan;
            loan.NumPay = numPay;
            loan.Stmnth = stmnth;
            // A year ending in June makes a monthly loan close its year at a different payment
            // from the one where the calendar year changes, so the two cannot be confused.
            loan.Enmnth = 5;
            loan.Years = 3;
            auto table = std::make_unique<ScheduleTable>();
            ASSERT_TRUE(prepareAndCompute(loan, *table).ok());
            std::vector<int> closedByCalendar;
            std::vector<int> closedByWalk;
            // Shared by both callbacks. The year callback gets no payment number, so it records
            // the last payment seen; this matches the calendar only if a year is reported after
            // the payment that closes it.
            int current = 0;
            forEachListedPayment(
                loan, *table,
                [&](const ListedPayment& listed) {
                    current = listed.number;
                    // Built afresh from the loan and the number alone, so it cannot lean on the
                    // state the walk has gathered so far.
                    const ListingCalendar calendar(loan, listed.number);
                    EXPECT_EQ(calendar.year(), listed.year)
                        << numPay << " from " << stmnth << ", " << current;
                    EXPECT_EQ(calendar.periodIndex(), listed.periodIndex)
                        << numPay << " from " << stmnth << ", " << current;
                    if (calendar.closesYear())
                        closedByCalendar.push_back(current);
                },
                [&](int, double) { closedByWalk.push_back(current); });
            EXPECT_EQ(closedByCalendar, closedByWalk) << numPay << " from " << stmnth;
        }
    }
}

} // namespace
} // namespace quorvant
