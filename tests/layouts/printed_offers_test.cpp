// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/printed_offers.h"

#include "model/fixed_point.h"

#include "support/print_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quorvant {
namespace {

using testing_support::findLine;
using testing_support::linesOfPage;
using testing_support::linesPerPage;
using testing_support::PrintedLine;
using testing_support::printedLines;
using testing_support::startsWith;

constexpr FontRequest TitleFont{-58, FontWeightBold}; // 14 points at 300 dpi
constexpr FontRequest BodyFont{-42, FontWeightNormal};

constexpr std::string_view Title = "\t[ LOAN OFFERS ]";
constexpr std::string_view PaymentsHeader = "\t\tPRINCIPAL\tINTEREST\tINSURANCE\t BALANCE\tPAYMENT #";

// The default loan with a further offer, a home of 120000.00 and 0.500 % of
// mortgage insurance, over 2 years.
LoanOffers twoOffers()
{
    LoanOffers offers;
    offers.shared.homeValue = 12000000;
    offers.shared.mortgageInsuranceRate = 500;
    offers.shared.horizon = 2;
    offers.fees = 120000;
    offers.further = {makeOffer("9.75", 30, 0, 1000, 250000)};
    return offers;
}

// A payment's line: its period, four figures and its number after six tabs.
bool isPaymentLine(const PrintedLine& line)
{
    return line.text != PaymentsHeader && std::count(line.text.begin(), line.text.end(), '\t') == 6;
}

class PrintedOffers : public testing::Test {
protected:
    Outcome print(RecordingSurface::Options options = {})
    {
        surface = std::make_unique<RecordingSurface>(options);
        const Outcome printed = PrintLoanOffers(*surface, loan, offers);
        lines = printedLines(*surface);
        return printed;
    }

    LoanRecord loan;
    LoanOffers offers = twoOffers();
    std::unique_ptr<RecordingSurface> surface;
    std::vector<PrintedLine> lines;
};

TEST_F(PrintedOffers, first_page_has_the_title_the_facts_and_the_offers_side_by_side)
{
    ASSERT_TRUE(print().ok());
    EXPECT_EQ(lines[0].text, Title);
    EXPECT_EQ(lines[0].line, 1);
    EXPECT_EQ(lines[0].font, TitleFont);
    EXPECT_EQ(lines[1].text, "\t "); // the default description
    EXPECT_EQ(lines[1].font, BodyFont);
    const auto lineOf = [this](std::string_view prefix) { return findLine(lines, prefix).text; };
    EXPECT_EQ(lineOf("\tHome value:"), "\tHome value:\t120000.00");
    EXPECT_EQ(lineOf("\tHorizon:"), "\tHorizon:\t2 years");
    EXPECT_EQ(lineOf("\t\tOffer 1"), "\t\tOffer 1\tOffer 2");
    EXPECT_EQ(lineOf("\tAPR\t"), "\tAPR\t10.740%\t10.509%");
    EXPECT_EQ(lineOf("\tIn 2 years: total paid"), "\tIn 2 years: total paid\t23706.72\t25119.92");
    EXPECT_EQ(lineOf("\tBreak-even"), "\tBreak-even against offer 1\tat once\tpayment 63");
    EXPECT_EQ(lineOf("\tOffer 2: mortgage"),
              "\tOffer 2: mortgage insurance ends with payment 93 (September 1999)");
    // The columns: the label at 0.5 inch, the offers 1.2 inches apart from 2.9.
    EXPECT_EQ(findLine(lines, "\tAPR\t").tabStops, (std::vector<int>{150, 870, 1230, 1590, 1950}));
    EXPECT_EQ(surface->callsOf(RecordedCall::Kind::EndDocument).size(), 1u);
}

TEST_F(PrintedOffers, each_offer_lists_its_payments_with_insurance_through_the_horizon)
{
    ASSERT_TRUE(print().ok());
    std::vector<PrintedLine> payments;
    for (const PrintedLine& line : lines)
        if (isPaymentLine(line))
            payments.push_back(line);
    ASSERT_EQ(payments.size(), 48u); // two offers of 24 payments
    // Every period with its year ends before the first figure's column.
    for (const PrintedLine& line : payments) {
        const std::string_view label = std::string_view(line.text).substr(1, line.text.find('\t', 1) - 1);
        EXPECT_LT(line.tabStops[0] + surface->textWidth(label), line.tabStops[1]) << line.text;
    }
    EXPECT_EQ(payments[0].text, "\tJanuary 1992\t   41.94\t  854.17\t   41.67\t 99958.06\t  01");
    EXPECT_TRUE(payments[23].text.starts_with("\tDecember 1993\t"));
    EXPECT_TRUE(payments[23].text.ends_with("\t  24"));
    EXPECT_EQ(findLine(lines, "\tOffer 2: 9.75%").text,
              "\tOffer 2: 9.75% for 30 years and 0 months, points 1.000 (1000.00), fees 2500.00");
    EXPECT_EQ(findLine(lines, "\tMortgage insurance 41.67").text,
              "\tMortgage insurance 41.67 a payment, ends with payment 99 (March 2000)");
    EXPECT_EQ(findLine(lines, "\tIn 2 years: 24 payments").text,
              "\tIn 2 years: 24 payments, total paid 23706.72, principal paid off 1111.85");
}

TEST_F(PrintedOffers, further_pages_have_the_title_and_go_on_under_the_payments_header)
{
    offers.shared.horizon = 10;
    RecordingSurface::Options options;
    options.pageHeight = 1500; // half a page: the payments run over several
    ASSERT_TRUE(print(options).ok());
    const int last = lines.back().page;
    ASSERT_GT(last, 3);
    const int lowest = linesPerPage(options, BodyFont);
    for (int page = 2; page <= last; ++page) {
        const std::vector<PrintedLine> onPage = linesOfPage(lines, page);
        ASSERT_FALSE(onPage.empty());
        EXPECT_EQ(onPage[0].text, Title) << page;
        for (const PrintedLine& line : onPage)
            EXPECT_LE(line.line, line.font == TitleFont ? 1 : lowest) << page << ": " << line.text;
        // A page that goes on with payments begins with their header.
        if (onPage.size() > 1 && isPaymentLine(onPage[1]))
            ADD_FAILURE() << "page " << page << " has payments without the header";
    }
    // Such a page names the offer whose payments it goes on with: the one
    // whose terms came last before it.
    std::string offerListed;
    int pagesGoingOn = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        if (text.starts_with("\tOffer ") && text.find(": ") != std::string::npos &&
            text.find(" for ") != std::string::npos)
            offerListed = text.substr(1, text.find(':') - 1);
        if (lines[i].page > 1 && i > 0 && lines[i - 1].text == Title && i + 1 < lines.size() &&
            lines[i + 1].text == PaymentsHeader) {
            EXPECT_EQ(text, "\t" + offerListed + ", continued") << "page " << lines[i].page;
            ++pagesGoingOn;
        }
    }
    EXPECT_GT(pagesGoingOn, 2);
    int paymentLines = 0;
    for (const PrintedLine& line : lines)
        paymentLines += isPaymentLine(line) ? 1 : 0;
    EXPECT_EQ(paymentLines, 2 * 120);
    // No heading stays at the foot of a page without the payments it heads.
    for (const PrintedLine& line : lines) {
        if (startsWith(line.text, "\tOffer 2: 9.75%")) {
            EXPECT_LE(line.line + 5, lowest);
        }
    }
}

TEST_F(PrintedOffers, more_than_four_offers_print_a_second_table)
{
    offers.further = {makeOffer("9.75", 30), makeOffer("9.5", 30), makeOffer("9.25", 30), makeOffer("9", 30)};
    ASSERT_TRUE(print().ok());
    std::vector<std::string> headers;
    for (const PrintedLine& line : lines)
        if (startsWith(line.text, "\t\tOffer "))
            headers.push_back(line.text);
    EXPECT_EQ(headers, (std::vector<std::string>{"\t\tOffer 1\tOffer 2\tOffer 3\tOffer 4", "\t\tOffer 5"}));
}

TEST_F(PrintedOffers, refused_offers_are_not_printed)
{
    offers.further[0].years = 40;
    const Outcome printed = print();
    EXPECT_EQ(printed.reason(), "Offer 2: Years 40 is out of range (0 to 35).");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(surface->callsOf(RecordedCall::Kind::AbortDocument).size(), 1u);
    EXPECT_TRUE(surface->callsOf(RecordedCall::Kind::EndDocument).empty());
}

} // namespace
} // namespace quorvant
