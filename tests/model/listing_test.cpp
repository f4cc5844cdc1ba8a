// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/schedule_listing.h"

#include "support/listing_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quorvant {
namespace {

using testing_support::listingLines;

// A line the listing must hold: counted from the top, or from the end when
// `line` is negative (-1 the last), and how it begins, ends, or all of it.
struct ExpectedLine {
    enum Match { Begins, Ends, Whole };
    int line;
    std::string text;
    Match match = Begins;
};

ExpectedLine whole(int line, std::string text)
{
    return {line, std::move(text), ExpectedLine::Whole};
}

ExpectedLine ending(int line, std::string text)
{
    return {line, std::move(text), ExpectedLine::Ends};
}

struct ListingCase {
    const char* name;
    std::function<void(LoanRecord&)> shape;
    std::size_t lineCount; // 0: not checked
    std::vector<ExpectedLine> lines;
};

void PrintTo(const ListingCase& value, std::ostream* out)
{
    *out << value.name;
}

const std::string YearLine = "\t\t       Interest paid for ";
const std::string TotalLine = "\t\t       Total Interest Paid: ";

class Listing : public testing::TestWithParam<ListingCase> {};

TEST_P(Listing, lists_the_rows_year_reports_and_total_of_the_loan)
{
    LoanRecord loan;
    GetParam().shape(loan);
    auto table = std::make_unique<ScheduleTable>();
    std::string text;
    ASSERT_TRUE(ComputeScheduleListing(loan, *table, text).ok());
    const std::vector<std::string> lines = listingLines(text);
    if (GetParam().lineCount != 0) {
        ASSERT_EQ(lines.size(), GetParam().lineCount);
    }
    for (const ExpectedLine& expected : GetParam().lines) {
        const int index = expected.line >= 0 ? expected.line : static_cast<int>(lines.size()) + expected.line;
        ASSERT_TRUE(index >= 0 && index < static_cast<int>(lines.size())) << "line " << expected.line;
        const std::string& line = lines[static_cast<std::size_t>(index)];
        const std::size_t size = std::min(expected.text.size(), line.size());
        const std::string part = expected.match == ExpectedLine::Whole  ? line
                                 : expected.match == ExpectedLine::Ends ? line.substr(line.size() - size)
                                                                        : line.substr(0, size);
        EXPECT_EQ(part, expected.text) << "line " << expected.line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loans, Listing,
    testing::Values(
        // Every payment with its year reports and the total; the last payment
        // pays off the previous balance, then 2021 closes.
        ListingCase{"default_loan",
                    [](LoanRecord&) {},
                    360 + 30 * 3 + 2,
                    {whole(0, " January        \t  41.94\t\t 854.17\t\t99958.06"),
                     whole(1, " February       \t  42.30\t\t 853.81\t\t99915.76"),
                     {11, " December       "},
                     whole(12, ""),
                     whole(13, YearLine + "1992: $ 10225.74"),
                     whole(14, ""),
                     {15, " January        "},
                     whole(-6, " December       \t 880.04\t\t   7.52\t\t   0.00"),
                     whole(-5, ""),
                     whole(-4, YearLine + "2021: $  573.20"),
                     whole(-3, ""),
                     whole(-2, ""),
                     whole(-1, TotalLine + "$ 222591.05")}},
        // The balloon ends the listing, right-aligned, and closes its year.
        ListingCase{"balloon_payment",
                    [](LoanRecord& loan) { loan.Balloon = 12; },
                    12 + 3 + 2,
                    {{11, " December       \t 99518.47"},
                     ending(11, "\t\t   0.00"),
                     whole(-5, ""),
                     whole(-4, YearLine + "1992: $ 10225.74"),
                     whole(-1, TotalLine + "$ 10225.74")}},
        // A year ending in June reports the calendar year that closes it.
        ListingCase{"year_ending_in_june",
                    [](LoanRecord& loan) {
                        loan.Stmnth = 6;
                        loan.Enmnth = 5;
                    },
                    0,
                    {{0, " July           "}, {11, " June           "}, {13, YearLine + "1993: $"}}},
        // Payments after the last year end appear only in the total.
        ListingCase{"payments_after_the_last_year_end",
                    [](LoanRecord& loan) {
                        loan.Years = 1;
                        loan.Months = 3;
                    },
                    15 + 3 + 2,
                    {{13, YearLine + "1992: "}, {17, " March          "}, whole(18, ""), {19, TotalLine}}},
        // Annual payments are labelled by year, with only a total.
        ListingCase{"annual_payments",
                    [](LoanRecord& loan) {
                        loan.NumPay = 1;
                        loan.Years = 3;
                    },
                    3 + 2,
                    {{0, " 1992           \t"}, {2, " 1994           \t"}, {4, TotalLine}}},
        // Quarters start from the quarter of the first month and close after
        // the fourth, whatever the year end.
        ListingCase{"quarters",
                    [](LoanRecord& loan) {
                        loan.NumPay = 4;
                        loan.Stmnth = 4;
                        loan.Enmnth = 1;
                    },
                    0,
                    {{0, " Second         "}, {2, " Fourth         "}, {4, YearLine + "1992: "}}},
        // Half months label two lines each.
        ListingCase{"half_months",
                    [](LoanRecord& loan) {
                        loan.NumPay = 24;
                        loan.Enmnth = 5;
                    },
                    0,
                    {{0, " January        "},
                     {1, " January        "},
                     {11, " June           "},
                     {13, YearLine + "1992: "}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListingRefusal, refused_loan_builds_nothing)
{
    LoanRecord loan;
    loan.Years = 0;
    auto table = std::make_unique<ScheduleTable>();
    std::string text;
    EXPECT_FALSE(ComputeScheduleListing(loan, *table, text).ok());
    EXPECT_TRUE(text.empty());
}

} // namespace
} // namespace quorvant
