#include "model/schedule_listing.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace quorvant {
namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::string listingOf(LoanRecord loan)
{
    auto table = std::make_unique<ScheduleTable>();
    std::string text;
    EXPECT_TRUE(ComputeScheduleListing(loan, *table, text).ok());
    return text;
}

TEST(Listing, default_loan_lists_every_payment_with_year_reports_and_the_total)
{
    const auto lines = linesOf(listingOf(LoanRecord{}));
    EXPECT_EQ(lines[0], " January        \t  41.94\t\t 854.17\t\t99958.06");
    EXPECT_EQ(lines[1], " February       \t  42.30\t\t 853.81\t\t99915.76");
    EXPECT_EQ(lines[11].substr(0, 16), " December       ");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "\t\t       Interest paid for 1992: $ 10225.74");
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[15].substr(0, 16), " January        ");
    // The last payment pays off the previous balance, then 2021 closes.
    const std::size_t n = lines.size();
    EXPECT_EQ(lines[n - 6], " December       \t 880.04\t\t   7.52\t\t   0.00");
    EXPECT_EQ(lines[n - 5], "");
    EXPECT_EQ(lines[n - 4], "\t\t       Interest paid for 2021: $  573.20");
    EXPECT_EQ(lines[n - 3], "");
    EXPECT_EQ(lines[n - 2], "");
    EXPECT_EQ(lines[n - 1], "\t\t       Total Interest Paid: $ 222591.05");
    EXPECT_EQ(n, 360 + 30 * 3 + 2);
}

TEST(Listing, balloon_payment_ends_the_listing_right_aligned_and_closes_its_year)
{
    LoanRecord loan;
    loan.Balloon = 12;
    const auto lines = linesOf(listingOf(loan));
    ASSERT_EQ(lines.size(), 12u + 3 + 2);
    EXPECT_EQ(lines[11].substr(0, 16), " December       ");
    EXPECT_EQ(lines[11].substr(16, 10), "\t 99518.47");
    EXPECT_EQ(lines[11].substr(lines[11].size() - 9), "\t\t   0.00");
    EXPECT_EQ(lines[13], "\t\t       Interest paid for 1992: $ 10225.74");
    EXPECT_EQ(lines.back(), "\t\t       Total Interest Paid: $ 10225.74");
}

TEST(Listing, year_ending_in_june_reports_the_calendar_year_that_closes_it)
{
    LoanRecord loan;
    loan.Stmnth = 6;
    loan.Enmnth = 5;
    const auto lines = linesOf(listingOf(loan));
    EXPECT_EQ(lines[0].substr(0, 16), " July           ");
    EXPECT_EQ(lines[11].substr(0, 16), " June           ");
    EXPECT_EQ(lines[13].substr(0, 34), "\t\t       Interest paid for 1993: $");
}

TEST(Listing, payments_after_the_last_year_end_appear_only_in_the_total)
{
    LoanRecord loan;
    loan.Years = 1;
    loan.Months = 3;
    const auto lines = linesOf(listingOf(loan));
    ASSERT_EQ(lines.size(), 15u + 3 + 2);
    EXPECT_EQ(lines[13].substr(0, 33), "\t\t       Interest paid for 1992: ");
    EXPECT_EQ(lines[17].substr(0, 16), " March          ");
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines[19].substr(0, 30), "\t\t       Total Interest Paid: ");
}

TEST(Listing, annual_payments_are_labelled_by_year_with_only_a_total)
{
    LoanRecord loan;
    loan.NumPay = 1;
    loan.Years = 3;
    const auto lines = linesOf(listingOf(loan));
    ASSERT_EQ(lines.size(), 3u + 2);
    EXPECT_EQ(lines[0].substr(0, 17), " 1992           \t");
    EXPECT_EQ(lines[2].substr(0, 17), " 1994           \t");
    EXPECT_EQ(lines[4].substr(0, 30), "\t\t       Total Interest Paid: ");
}

TEST(Listing, quarters_start_from_the_quarter_of_the_first_month_and_close_after_the_fourth)
{
    LoanRecord loan;
    loan.NumPay = 4;
    loan.Stmnth = 4;
    loan.Enmnth = 1;
    const auto lines = linesOf(listingOf(loan));
    EXPECT_EQ(lines[0].substr(0, 16), " Second         ");
    EXPECT_EQ(lines[2].substr(0, 16), " Fourth         ");
    EXPECT_EQ(lines[4].substr(0, 33), "\t\t       Interest paid for 1992: ");
}

TEST(Listing, half_months_label_two_lines_each)
{
    LoanRecord loan;
    loan.NumPay = 24;
    loan.Enmnth = 5;
    const auto lines = linesOf(listingOf(loan));
    EXPECT_EQ(lines[0].substr(0, 16), " January        ");
    EXPECT_EQ(lines[1].substr(0, 16), " January        ");
    EXPECT_EQ(lines[11].substr(0, 16), " June           ");
    EXPECT_EQ(lines[13].substr(0, 33), "\t\t       Interest paid for 1992: ");
}

TEST(Listing, refused_loan_builds_nothing)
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
