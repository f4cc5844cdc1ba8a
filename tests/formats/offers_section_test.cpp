// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/parameter_file.h"

#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

namespace quorvant {
namespace {

using namespace testing_support;

std::string dataFile(std::string_view name)
{
    return std::string(QUORVANT_TEST_DATA) + "/" + std::string(name);
}

// The shared fields and three offers beside the loan, the figures at the
// ends of their ranges.
LoanOffers everyField()
{
    LoanOffers offers;
    offers.shared = {HighestHomeValue, 4800000, 120000, 5000, 550, 35};
    offers.points = 0;
    offers.fees = 150000;
    offers.further = {makeOffer("6.125", 30, 0, 1000, 250000), makeOffer("20", 0, 11, 10000, 9999999),
                      makeOffer("1", 35, 11, 1, 1)};
    return offers;
}

const std::string EveryFieldText = "[Loan Offers]\r\n"
                                   "HomeValue=9999999.99\r\n"
                                   "PropertyTax=48000.00\r\n"
                                   "HomeownersInsurance=1200.00\r\n"
                                   "Dues=50.00\r\n"
                                   "MortgageInsuranceRate=0.550\r\n"
                                   "Horizon=35\r\n"
                                   "Points=0.000\r\n"
                                   "Fees=1500.00\r\n"
                                   "Offer2=6.125, 30, 0, 1.000, 2500.00\r\n"
                                   "Offer3=20, 0, 11, 10.000, 99999.99\r\n"
                                   "Offer4=1, 35, 11, 0.001, 0.01\r\n";

const PaymentPlan OneEvent{{PlanEvent::lumpSum(12, 5000.00)}};

LoanOffers offersFrom(std::string_view bytes)
{
    LoanOffers offers = everyField(); // anything the reader must replace
    readLoanOffers(bytes, offers);
    return offers;
}

TEST(OffersSection, comes_last_after_the_loan_and_the_plan)
{
    const LoanRecord loan;
    EXPECT_EQ(loanOffersText(everyField()), EveryFieldText);
    EXPECT_EQ(parameterFileText(loan, OneEvent, everyField()),
              parameterFileText(loan) + paymentPlanText(OneEvent) + EveryFieldText);
    EXPECT_EQ(parameterFileText(loan, PaymentPlan{}, everyField()), parameterFileText(loan) + EveryFieldText);
}

TEST(OffersSection, file_without_offers_is_written_as_it_always_was)
{
    const LoanRecord loan;
    EXPECT_EQ(loanOffersText(LoanOffers{}), "");
    EXPECT_EQ(parameterFileText(loan, PaymentPlan{}, LoanOffers{}), parameterFileText(loan));
    EXPECT_EQ(parameterFileText(loan, OneEvent, LoanOffers{}), parameterFileText(loan, OneEvent));
    // A shared field alone is something to keep.
    LoanOffers horizon;
    horizon.shared.horizon = 10;
    EXPECT_NE(loanOffersText(horizon), "");
}

TEST(OffersSection, written_offers_read_back_the_same)
{
    LoanRecord loan;
    PaymentPlan plan;
    LoanOffers back;
    readLoanPlanAndOffers(parameterFileText(LoanRecord{}, OneEvent, everyField()), loan, plan, back);
    EXPECT_EQ(back, everyField());
    EXPECT_EQ(plan, OneEvent);
    EXPECT_EQ(loanOffersText(back), EveryFieldText);
    // offers.qrv holds its offers beside the default loan, which the program
    // writes as default.qrv has it.
    const std::string file = readBytes(dataFile("offers.qrv"));
    EXPECT_EQ(
        readBytes(dataFile("default.qrv")) + file.substr(file.find("[Loan Offers]")),
        parameterFileText(LoanRecord{}, PaymentPlan{}, [] {
            LoanOffers offers;
            offers.shared = {12000000, 240000, 90000, 3500, 500, 5};
            offers.fees = 120000;
            offers.further = {makeOffer("9.75", 30, 0, 1000, 250000), makeOffer("9.5", 15, 0, 2000, 150000)};
            return offers;
        }()));
}

TEST(OffersSection, readers_of_the_loan_and_the_plan_read_a_file_with_offers_as_before)
{
    const LoanRecord loan = [] {
        LoanRecord changed;
        changed.setAmountText("250000");
        changed.Years = 15;
        return changed;
    }();
    const std::string withOffers = parameterFileText(loan, OneEvent, everyField());
    LoanRecord read;
    PaymentPlan plan;
    readLoanAndPlan(withOffers, read, plan);
    EXPECT_EQ(parameterFileText(read, plan), parameterFileText(loan, OneEvent));
    // Keys of the loan in the offers' section are not the loan's.
    readParameters("[Quorvant]\r\nYears=5\r\n[Loan Offers]\r\nYears=7\r\nFees=1\r\n", read);
    EXPECT_EQ(read.Years, 5);
}

TEST(OffersSection, file_without_the_section_has_no_offers)
{
    const std::string withPlan = parameterFileText(LoanRecord{}, OneEvent);
    for (const std::string_view bytes :
         {std::string_view(), std::string_view(withPlan), std::string_view("[Loan Offers]\r\n"),
          std::string_view("Offer2=6.5, 30\r\n"),
          std::string_view("[Other]\r\nHorizon=9\r\nOffer2=6.5, 30\r\n")})
        EXPECT_TRUE(offersFrom(bytes).empty()) << testing::PrintToString(bytes);
}

TEST(OffersSection, hand_edited_section_reads_what_it_can_and_keeps_what_the_check_refuses)
{
    LoanRecord loan;
    PaymentPlan plan;
    LoanOffers offers;
    readLoanPlanAndOffers(readBytes(dataFile("hand-edited-offers.qrv")), loan, plan, offers);
    EXPECT_EQ(loan.Amount, 250000.0);
    LoanOffers expected;
    expected.shared.homeValue = 30000000;
    expected.shared.propertyTax = 360050;
    expected.shared.homeownersInsurance = 0; // 1200.005 is not a whole number of cents
    expected.shared.dues = 0;                // abc
    expected.shared.mortgageInsuranceRate = 550;
    expected.shared.horizon = 7; // the first line of a key counts
    expected.points = 1250;
    expected.fees = -10000;
    expected.further = {makeOffer("6.125", 30, 0, 1000, 250000), makeOffer("5.875", 15, 0, 0, 0),
                        makeOffer("6.25", 40, 0, 500, 100000)};
    EXPECT_EQ(offers, expected);
    // The reader keeps what the user must put right; the offers' check names it.
    EXPECT_EQ(checkOffers(loan, offers.shared, offersOf(loan, offers))->message,
              "Offer 1: Fees -100.00 is out of range (0.00 to 99999.99).");
}

struct OfferLineCase {
    const char* value;
    std::optional<OfferTerms> offer;
};

void PrintTo(const OfferLineCase& value, std::ostream* out)
{
    *out << '"' << value.value << '"';
}

class OfferLine : public testing::TestWithParam<OfferLineCase> {};

TEST_P(OfferLine, reads_whole_fields_or_nothing)
{
    EXPECT_EQ(readOfferTerms(GetParam().value), GetParam().offer);
}

INSTANTIATE_TEST_SUITE_P(
    OffersSection, OfferLine,
    testing::Values(OfferLineCase{"6.125, 30, 0, 1.000, 2500.00", makeOffer("6.125", 30, 0, 1000, 250000)},
                    OfferLineCase{" 6.5 ,30", makeOffer("6.5", 30, 0, 0, 0)},
                    OfferLineCase{"6.5, 30, 6", makeOffer("6.5", 30, 6, 0, 0)},
                    OfferLineCase{"6.5, 30, 6, 0.25", makeOffer("6.5", 30, 6, 250, 0)},
                    // The rate is kept as written, cut as the loan's field cuts it;
                    // whether it is one is the check's to say.
                    OfferLineCase{"6.12345, 30", makeOffer("6.123", 30, 0, 0, 0)},
                    OfferLineCase{"six, 30", makeOffer("six", 30, 0, 0, 0)},
                    OfferLineCase{"6.5, 32767", makeOffer("6.5", 32767, 0, 0, 0)},
                    OfferLineCase{"6.5\x01\x7f, 30", makeOffer("6.5", 30, 0, 0, 0)},
                    OfferLineCase{"6.   5, 30", makeOffer("6.", 30, 0, 0, 0)},
                    OfferLineCase{"6.5, 32768", std::nullopt}, OfferLineCase{"6.5", std::nullopt},
                    OfferLineCase{"\x01, 30", std::nullopt}, OfferLineCase{", 30", std::nullopt},
                    OfferLineCase{"6.5, -1", std::nullopt}, OfferLineCase{"6.5, 30, 0, 1.0005", std::nullopt},
                    OfferLineCase{"6.5, 30, 0, 1, 2500.001", std::nullopt},
                    OfferLineCase{"6.5, 30, 0, 1, nan", std::nullopt},
                    OfferLineCase{"6.5, 30, 0, 1, 2500, 7", std::nullopt}, OfferLineCase{"", std::nullopt}));

TEST(OffersSection, a_rate_with_a_comma_or_a_line_break_keeps_the_line_one_offer)
{
    OfferTerms odd = makeOffer("6.5", 30, 0, 0, 0);
    odd.rateText = "6,5\r\n";
    EXPECT_EQ(offerTermsText(odd), "6 5  , 30, 0, 0.000, 0.00");
    EXPECT_EQ(readOfferTerms(offerTermsText(odd))->rateText, "6 5");
}

TEST(OffersSection, offer_text_reads_back_as_the_same_offer)
{
    std::mt19937 random(29);
    const auto draw = [&](long long low, long long high) {
        return std::uniform_int_distribution<long long>(low, high)(random);
    };
    for (int i = 0; i < 2000; ++i) {
        const std::string rate = std::to_string(draw(1, 20)) + "." + std::to_string(draw(0, 999));
        const OfferTerms terms =
            makeOffer(rate, static_cast<Int16>(draw(0, 32767)), static_cast<Int16>(draw(0, 32767)),
                      static_cast<int>(draw(0, 2000000000)), draw(0, 99999999999999));
        EXPECT_EQ(readOfferTerms(offerTermsText(terms)), terms) << offerTermsText(terms);
    }
}

class SessionFile : public testing::Test {
protected:
    TemporaryFolder m_folder;
    ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", m_folder.path().c_str()};
    ScopedWorkingDirectory m_workingDirectory{m_folder.path()};
};

TEST_F(SessionFile, saved_offers_are_read_again_and_a_file_without_them_clears_them)
{
    Session saved;
    saved.Offers = everyField();
    saved.CurrentFileName = "house.qrv";
    ASSERT_TRUE(WriteParameterFile(saved));
    EXPECT_EQ(readBytes(m_folder.file("house.qrv")), parameterFileText(saved.Loan) + EveryFieldText);

    Session next;
    next.CurrentFileName = "house.qrv";
    ASSERT_TRUE(ReadParameterFile(next));
    EXPECT_EQ(next.Offers, everyField());

    saved.Offers = LoanOffers{};
    ASSERT_TRUE(WriteParameterFile(saved));
    ASSERT_TRUE(ReadParameterFile(next));
    EXPECT_TRUE(next.Offers.empty());
}

} // namespace
} // namespace quorvant
