// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Loan offers: what a mortgage costs each month and over the years, its
// APR, and which offer pays for itself. An offer is a loan of the current
// loan's amount, payments a year, start, balloon and interest method with a
// rate, years and months of its own, points and fees; the shared fields
// (the home's value, the property tax and homeowner's insurance a year, the
// dues a month, the mortgage insurance rate and the horizon in years)
// apply to every offer. Offer 1 is the loan itself.
//
// Each offer's schedule is the loan's own (PrepareLoan, ComputeSchedule and
// the listing's presentation rules, with its final payment and balloon);
// everything new is computed in whole cents and thousandths of a percent:
//   - mortgage insurance a payment: amount × rate / 100 / payments a year,
//     rounded up to the cent, with payment k while the balance listed
//     before it is above 78 % of the home's value (100 × B(k−1) > 78 ×
//     value) and k ≤ n / 2, n the whole term's payments; it stops with the
//     first payment that fails either test. None with a home value or a
//     rate of 0;
//   - escrow: (tax + insurance) / payments a year, dues: dues × 12 /
//     payments a year, each rounded up to the cent;
//   - the APR (annual_percentage_rate.h) of the listed payments' principal
//     and interest plus their insurance, one unit period apart from one
//     unit period after the loan is made, repaying the amount less the
//     points (amount × points / 100, rounded) and the fees;
//   - the total interest percentage, the figures of the first H years, the
//     cash at closing and the break-even against offer 1.
// One OfferComparison computes every figure of every offer in one call,
// with a table of its own, so the loan's schedule table (which the what-if
// dialogs answer from) is never touched.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"
#include "model/schedule.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvant {

// Offers the window shows side by side and the parameter file keeps,
// offer 1 among them.
inline constexpr int MaxOffers = 4;

// The ranges of the fields, both bounds included; amounts in cents, rates
// in thousandths of a percent.
inline constexpr int HighestPoints = 10'000;               // 10.000 % of the amount
inline constexpr long long HighestFees = 9'999'999;        // 99,999.99
inline constexpr long long HighestHomeValue = 999'999'999; // 9,999,999.99
inline constexpr long long HighestYearlyCost = 99'999'999; // 999,999.99 of tax or insurance a year
inline constexpr long long HighestDues = 9'999'999;        // 99,999.99 a month
inline constexpr int HighestMortgageInsuranceRate = 5'000; // 5.000 % of the amount a year
inline constexpr int LowestHorizon = 1;                    // years
inline constexpr int HighestHorizon = 35;
inline constexpr int DefaultHorizon = 5;
// The duration the Edit Variables dialog's spin fields offer.
inline constexpr int HighestOfferYears = 35;
inline constexpr int HighestOfferMonths = 11;

// An offer's own terms. The rate is kept as written, as the loan keeps its
// own, and its number read from that text.
struct OfferTerms {
    std::string rateText = "10.25"; // at most IntrateTextLimit characters
    double rate = 10.25;
    Int16 years = 30;
    Int16 months = 0;
    int points = 0;     // thousandths of a percent of the amount
    long long fees = 0; // cents: the other prepaid finance charges

    void setRateText(std::string_view text);
    friend bool operator==(const OfferTerms&, const OfferTerms&) = default;
};

// The offer of `rateText` percent for `years` and `months`, with `points`
// (thousandths of a percent) and `fees` (cents).
OfferTerms makeOffer(std::string_view rateText, Int16 years, Int16 months = 0, int points = 0,
                     long long fees = 0);

// The fields every offer shares.
struct SharedOfferFields {
    long long homeValue = 0;           // cents; 0: no mortgage insurance
    long long propertyTax = 0;         // cents a year
    long long homeownersInsurance = 0; // cents a year
    long long dues = 0;                // cents a month
    int mortgageInsuranceRate = 0;     // thousandths of a percent of the amount a year
    int horizon = DefaultHorizon;      // years

    friend bool operator==(const SharedOfferFields&, const SharedOfferFields&) = default;
};

// What the session keeps and the parameter file saves: the shared fields,
// offer 1's points and fees (its rate and duration are the loan's), and the
// offers after it, at most MaxOffers − 1.
struct LoanOffers {
    SharedOfferFields shared;
    int points = 0;
    long long fees = 0;
    std::vector<OfferTerms> further;

    // Nothing beside the loan: the defaults and no further offer. A file
    // holds no offers section then.
    bool empty() const { return *this == LoanOffers{}; }
    friend bool operator==(const LoanOffers&, const LoanOffers&) = default;
};

// Offer 1 from the loan (its rate text, years and months with the saved
// points and fees), then the further offers.
std::vector<OfferTerms> offersOf(const LoanRecord& loan, const LoanOffers& offers);
// Offer 1 of that list alone.
OfferTerms loanAsOffer(const LoanRecord& loan, const LoanOffers& offers);

// The field a refusal is about; Loan for what the loan itself does not
// allow (its amount, its payments a year or its calendar).
enum class OfferField {
    Loan,
    HomeValue,
    PropertyTax,
    HomeownersInsurance,
    Dues,
    MortgageInsuranceRate,
    Horizon,
    Rate,
    Years,
    Months,
    Points,
    Fees,
};

// "Home value", "Rate", "Points": the field as the window labels it.
std::string offerFieldName(OfferField field);

// Why the offers cannot be computed: the offer (its number from 1; 0 for
// the shared fields and the loan) and the field, and the message that names
// both ("Offer 2: Points 12.000 is out of range (0.000 to 10.000).").
struct OfferRefusal {
    int offer = 0;
    OfferField field = OfferField::Loan;
    std::string message;
};

// The first refusal of the shared fields, the loan or an offer, in that
// order; none when every offer can be computed. Refused: a value outside
// its range; a rate that is not a number of at most IntrateTextLimit
// characters from LowestRate to HighestRate, or years or months outside the
// Edit Variables dialog's spin ranges; a duration of no payments; points
// and fees that together reach the amount; an amount outside the Edit
// Variables range or not a whole number of cents; a loan the schedule
// refuses (its payments a year, its calendar).
std::optional<OfferRefusal> checkOffers(const LoanRecord& loan, const SharedOfferFields& shared,
                                        std::span<const OfferTerms> offers);

// One listed payment of an offer, in cents as the listing shows it.
struct OfferPayment {
    int number = 0;
    int year = 0;        // the calendar year the listing gives it
    int periodIndex = 0; // its month, half month or quarter; 0 for one payment a year
    long long principal = 0;
    long long interest = 0;
    long long insurance = 0; // the mortgage insurance with it
    long long balance = 0;   // after it

    // What the borrower pays the lender with it: principal, interest and
    // insurance, the stream the APR is computed from.
    long long paid() const { return principal + interest + insurance; }
};

struct OfferResult {
    int number = 0; // 1 for the loan itself
    OfferTerms terms;
    int paymentCount = 0;   // n: the whole term's payments
    int listedPayments = 0; // the listing's: fewer where a balloon ends it
    long long payment = 0;  // the level payment, principal and interest
    // The mortgage insurance of each payment that carries it, and the last
    // that does; none when no payment carries any.
    long long insurancePerPayment = 0;
    std::optional<int> insuranceEnds;
    long long firstInsurance = 0; // with payment 1
    long long escrow = 0;
    long long dues = 0;
    long long totalFirstPayment = 0;       // payment, insurance with payment 1, escrow and dues
    long long pointsAmount = 0;            // the amount × points / 100, rounded to the cent
    long long cashAtClosing = 0;           // points and fees
    long long amountFinanced = 0;          // the amount less the points and the fees
    long long aprThousandths = 0;          // the APR in thousandths of a percent
    long long totalInterest = 0;           // the listing's
    long long totalInterestPercentage = 0; // thousandths of a percent of the amount
    // The first horizon × payments a year payments, or all the listed ones
    // when they are fewer: how many, what they and the points and fees
    // cost, and how much of the amount they pay off.
    int horizonPayments = 0;
    long long horizonTotalPaid = 0;
    long long horizonPrincipalPaid = 0;
    // Against offer 1: the payment with which its saving reaches the extra
    // cash at closing, 0 when this offer costs no more at closing, none
    // when the saving never reaches it within the shorter listing.
    std::optional<int> breakEven;
    std::vector<OfferPayment> payments; // every listed payment
};

// The figures of every offer. One is kept and computed again whenever an
// input changes; its table and its rows keep their capacity.
class OfferComparison {
public:
    OfferComparison();
    ~OfferComparison();
    OfferComparison(const OfferComparison&) = delete;
    OfferComparison& operator=(const OfferComparison&) = delete;

    // Every figure of every offer (offers[0] is offer 1, the one the others
    // break even against), or the first refusal of checkOffers, which
    // leaves no results; the outcome's reason is the refusal's message.
    Outcome compute(const LoanRecord& loan, const SharedOfferFields& shared,
                    std::span<const OfferTerms> offers);

    std::span<const OfferResult> results() const { return m_results; }
    const std::optional<OfferRefusal>& refusal() const { return m_refusal; }
    // The loan the offers were computed on (its calendar names payments).
    const LoanRecord& loan() const { return m_loan; }
    const SharedOfferFields& shared() const { return m_shared; }

private:
    Outcome computeOffer(const OfferTerms& terms, OfferResult& result);

    std::unique_ptr<ScheduleTable> m_table;
    LoanRecord m_loan;
    SharedOfferFields m_shared;
    long long m_amount = 0; // cents
    std::vector<OfferResult> m_results;
    std::vector<long long> m_stream; // the payments of the offer whose APR is sought
    std::optional<OfferRefusal> m_refusal;
};

// "ends with payment 104 (August 2000)": when an offer's mortgage insurance
// ends, the payment named by its period and year as the listing names it;
// "none" for an offer without insurance.
std::string insuranceEndText(const LoanRecord& loan, const OfferResult& result);

} // namespace quorvant
