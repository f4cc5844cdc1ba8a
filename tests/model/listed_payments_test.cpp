// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/listed_payments.h"

#include "model/format.h"
#include "model/schedule_listing.h"
#include "model/schedule_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace quorvant {
namespace {

// Compares the yearly figures and payment dates of a loan with the schedule listing, whose text
// serves as the reference. listingOf builds that text and reads the year lines and the total out
// of it; the tests over loans set them against ListYears and check that the years join without
// gaps. Dates from PaymentDateOf are checked against fixed cases and then against the year the
// listing counts each payment in. Where a table is used, prepareAndCompute has to fill it first.
struct YearLine {
    int year = 0;
    std::string interest;
};

// The figures stay as text, so a comparison is to the printed cent and needs no tolerance.
struct Listing {
    std::vector<YearLine> yearLines;
    std::string total;
};

// What follows `prefix` in the line from `at`, up to the line's end.
std::string restOfLine(const std::string& text, std::size_t at, std::string_view prefix)
{
    const std::size_t start = at + prefix.size();
    // If no line end follows, find returns npos, and the length is still at least what remains, so
    // substr takes the text to its end.
    return text.substr(start, text.find("\r\n", start) - start);
}

// The year lines and the total of the schedule window's listing.
Listing listingOf(const LoanRecord& loan, const ScheduleTable& table)
{
    std::string text;
    BuildScheduleListing(loan, table, text);
    Listing listing;
    constexpr std::string_view YearPrefix = "Interest paid for ";
    for (std::size_t at = text.find(YearPrefix); at != std::string::npos;
         at = text.find(YearPrefix, at + 1)) {
        const std::string line = restOfLine(text, at, YearPrefix); // "1992: $ 10225.74"
        const std::size_t colon = line.find(": $ ");
        // The four characters of ": $ " are skipped and then the padding. In "1992: $ 10225.74"
        // the colon is at 4, so the search starts at 8, where the figure begins.
        const std::size_t figure = line.find_first_not_of(' ', colon + 4);
        listing.yearLines.push_back({std::stoi(line.substr(0, colon)), line.substr(figure)});
    }
    constexpr std::string_view TotalPrefix = "Total Interest Paid: $ ";
    const std::string total = restOfLine(text, text.find(TotalPrefix), TotalPrefix);
    listing.total = total.substr(total.find_first_not_of(' '));
    return listing;
}

// Months count from 0, so stmnth 6 is July and enmnth 5 is June. A balloon of 0 means that the
// loan has none.
struct YearsCase {
    const char* name;
    Int16 numPay;
    Int16 years;
    Int16 months;
    Int16 stmnth;
    Int16 enmnth;
    Int16 balloon;
    Int16 intsw;
    int lastYear; // the number of the last bar
};

class ListedYears : public testing::TestWithParam<YearsCase> {};

TEST_P(ListedYears, are_the_listings_years_to_the_cent_and_hold_every_listed_payment)
{
    const YearsCase& c = GetParam();
    LoanRecord loan;
    loan.NumPay = c.numPay;
    loan.Years = c.years;
    loan.Months = c.months;
    loan.Stmnth = c.stmnth;
    loan.Enmnth = c.enmnth;
    loan.Balloon = c.balloon;
    loan.Intsw = c.intsw;
    auto table = std::make_unique<ScheduleTable>();
    ASSERT_TRUE(prepareAndCompute(loan, *table).ok());

    std::vector<ListedYear> years;
    const double total = ListYears(loan, *table, years);
    const Listing listing = listingOf(loan, *table);

    // The checks below read front() and back(), which need at least one year.
    ASSERT_FALSE(years.empty());
    // ListYears may give more years than the listing has year lines, because payments left after
    // the last year end form a year of their own. The loop therefore runs over the listing's
    // lines, and the total and the last year are checked separately.
    ASSERT_LE(listing.yearLines.size(), years.size());
    for (std::size_t i = 0; i < listing.yearLines.size(); ++i) {
        EXPECT_EQ(years[i].year, listing.yearLines[i].year) << i;
        EXPECT_EQ(format("%.2f", years[i].interest), listing.yearLines[i].interest) << years[i].year;
    }
    EXPECT_EQ(format("%.2f", total), listing.total);
    EXPECT_EQ(years.back().year, c.lastYear);

    // Consecutive years, one after another, from the first listed payment to
    // the last; their principal pays the amount down to the last balance
    // (which rounding can leave a little above zero).
    int next = 1;
    long double principal = 0;
    for (const ListedYear& year : years) {
        EXPECT_EQ(year.firstPayment, next) << year.year;
        EXPECT_GE(year.lastPayment, year.firstPayment) << year.year;
        // The year's place in the vector is its address minus that of the first element, which
        // works because the loop variable is a reference and not a copy.
        EXPECT_EQ(year.year, years.front().year + static_cast<int>(&year - years.data())) << year.year;
        next = year.lastPayment + 1;
        principal += year.principal;
    }
    // After the loop next is one past the last payment covered, so this fails if the years stop
    // short of the last listed payment or run past it.
    EXPECT_EQ(next - 1, lastListedPayment(loan));
    const double lastBalance = presentRow(loan, *table, lastListedPayment(loan)).balance;
    EXPECT_NEAR(static_cast<double>(principal), loan.Amount - lastBalance, 0.005);
}

// The last years can be worked out by hand: 360 monthly payments from January 1992 end in December
// 2021. A balloon at payment 125 comes five months after ten full years, in May 2002.
INSTANTIATE_TEST_SUITE_P(
    Loans, ListedYears,
    testing::Values(YearsCase{"default_loan", 12, 30, 0, 0, 11, 0, SwitchYes, 2021},
                    YearsCase{"years_ending_in_june", 12, 30, 0, 6, 5, 0, SwitchYes, 2022},
                    YearsCase{"payments_after_the_last_year_end_form_the_next_year", 12, 1, 0, 0, 5, 0,
                              SwitchYes, 1993},
                    YearsCase{"a_loan_shorter_than_its_first_year", 12, 0, 3, 6, 5, 0, SwitchYes, 1992},
                    YearsCase{"half_months", 24, 30, 0, 0, 5, 0, SwitchYes, 2022},
                    YearsCase{"quarters_from_may", 4, 30, 0, 4, 1, 0, SwitchYes, 2022},
                    YearsCase{"balloon_inside_a_year", 12, 30, 0, 0, 11, 125, SwitchYes, 2002},
                    YearsCase{"rule_of_78", 12, 30, 0, 0, 11, 0, RuleOf78, 2021},
                    YearsCase{"annual_payments_each_their_own_year", 1, 5, 0, 3, 11, 0, SwitchYes, 1996}),
    [](const testing::TestParamInfo<YearsCase>& info) { return std::string(info.param.name); });

TEST(ListedYearsOfAnnualPayments, are_one_a_payment_as_the_listing_labels_them)
{
    LoanRecord loan;
    loan.NumPay = 1;
    loan.Years = 3;
    auto table = std::make_unique<ScheduleTable>();
    ASSERT_TRUE(prepareAndCompute(loan, *table).ok());
    std::vector<ListedYear> years;
    ListYears(loan, *table, years);
    ASSERT_EQ(years.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(years[static_cast<std::size_t>(k - 1)].year, 1991 + k);
        EXPECT_EQ(years[static_cast<std::size_t>(k - 1)].firstPayment, k);
        // With one payment a year, a year's interest is exactly that of its single row. The table
        // is indexed by payment number, starting at 1.
        EXPECT_EQ(years[static_cast<std::size_t>(k - 1)].interest, (*table)[k].Interest);
    }
}

// k is a payment number counted from 1, and the date holds a month counted from 0 followed by the
// year.
struct DateCase {
    Int16 numPay;
    Int16 stmnth;
    int k;
    PaymentDate date;
};

class PaymentDates : public testing::TestWithParam<DateCase> {};

TEST_P(PaymentDates, follow_the_calendar_from_the_first_payment)
{
    const DateCase& c = GetParam();
    LoanRecord loan;
    loan.NumPay = c.numPay;
    loan.Stmnth = c.stmnth;
    EXPECT_EQ(PaymentDateOf(loan, c.k), c.date);
}

// With 24 payments a year two fall in each month: from June, payment 2 is still in June and
// payment 3 in July. Quarters add three months each, so from May the fourth is month 4 + 9 = 13,
// which is February 1993.
INSTANTIATE_TEST_SUITE_P(Calendar, PaymentDates,
                         testing::Values(DateCase{12, 0, 1, {0, 1992}}, DateCase{12, 0, 360, {11, 2021}},
                                         DateCase{12, 6, 7, {0, 1993}}, DateCase{24, 0, 24, {11, 1992}},
                                         DateCase{24, 0, 25, {0, 1993}}, DateCase{24, 5, 2, {5, 1992}},
                                         DateCase{24, 5, 3, {6, 1992}}, DateCase{4, 4, 1, {4, 1992}},
                                         DateCase{4, 4, 3, {10, 1992}}, DateCase{4, 4, 4, {1, 1993}},
                                         DateCase{1, 3, 5, {3, 1996}}));

TEST(PaymentDates, fall_in_the_year_the_listing_counts_each_payment_in)
{
    for (const Int16 numPay : {1, 4, 12, 24}) {
        // Month 11 is the sharpest start: the first payment falls in December, so the year turns
        // almost at once.
        for (const Int16 stmnth : {0, 4, 11}) {
            LoanRecord loan;
            loan.NumPay = numPay;
            loan.Stmnth = stmnth;
            loan.Years = 3;
            auto table = std::make_unique<ScheduleTable>();
            ASSERT_TRUE(prepareAndCompute(loan, *table).ok());
            // The listing's own walk supplies the year to compare with. The second callback is
            // required by the call but has nothing to check here, so it does nothing.
            forEachListedPayment(
                loan, *table,
                [&](const ListedPayment& payment) {
                    EXPECT_EQ(PaymentDateOf(loan, payment.number).year, payment.year)
                        << numPay << " a year from month " << stmnth << ", payment " << payment.number;
                },
                [](int, double) {});
        }
    }
}

} // namespace
} // namespace quorvant
