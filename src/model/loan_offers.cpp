// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/loan_offers.h"

#include "model/annual_percentage_rate.h"
#include "model/blanks.h"
#include "model/fixed_point.h"
#include "model/schedule_rows.h"
#include "model/shown_text.h"
#include "model/text_values.h"

#include <algorithm>

namespace quorvant {
namespace {

// The insurance stops once the listed balance is at or below this share of
// the home's value: 100 × balance > 78 × value keeps it.
constexpr long long InsuredShareOfValue = 78;

// A whole percent in thousandths, a dollar in cents.
constexpr long long ThousandthsPerPercent = 1000;
constexpr long long CentsPerDollar = 100;

std::string offerName(int offer)
{
    return shownFormat(QUORVANT_TEXT("Offers", "Offer %d: "), offer);
}

OfferRefusal refusal(int offer, OfferField field, std::string why)
{
    std::string message = offer > 0 ? offerName(offer) : std::string();
    message += offerFieldName(field);
    message += ' ';
    message += why;
    return {offer, field, std::move(message)};
}

constexpr ProgramText OutOfRangeText = QUORVANT_TEXT("Offers", "%s is out of range (%s to %s).");

// "Points 12.000 is out of range (0.000 to 10.000)."
std::optional<OfferRefusal> outOfRange(int offer, OfferField field, long long value, long long highest,
                                       int decimals)
{
    if (value >= 0 && value <= highest)
        return std::nullopt;
    return refusal(offer, field,
                   shownFormat(OutOfRangeText, unitsText(value, decimals), unitsText(0, decimals),
                               unitsText(highest, decimals)));
}

std::optional<OfferRefusal> checkShared(const SharedOfferFields& shared)
{
    const struct {
        OfferField field;
        long long value;
        long long highest;
        int decimals;
    } fields[] = {
        {OfferField::HomeValue, shared.homeValue, HighestHomeValue, 2},
        {OfferField::PropertyTax, shared.propertyTax, HighestYearlyCost, 2},
        {OfferField::HomeownersInsurance, shared.homeownersInsurance, HighestYearlyCost, 2},
        {OfferField::Dues, shared.dues, HighestDues, 2},
        {OfferField::MortgageInsuranceRate, shared.mortgageInsuranceRate, HighestMortgageInsuranceRate, 3},
    };
    for (const auto& field : fields)
        if (auto refused = outOfRange(0, field.field, field.value, field.highest, field.decimals))
            return refused;
    if (shared.horizon < LowestHorizon || shared.horizon > HighestHorizon)
        return refusal(0, OfferField::Horizon,
                       shownFormat(OutOfRangeText, std::to_string(shared.horizon),
                                   std::to_string(LowestHorizon), std::to_string(HighestHorizon)));
    return std::nullopt;
}

std::optional<OfferRefusal> checkAmount(const LoanRecord& loan)
{
    if (!(loan.Amount >= LowestAmount && loan.Amount <= HighestAmount))
        return OfferRefusal{0, OfferField::Loan,
                            shownFormat(QUORVANT_TEXT("Offers", "The amount %s is out of range (%s to %s)."),
                                        loan.AmountText,
                                        unitsText(static_cast<long long>(LowestAmount * CentsPerDollar), 2),
                                        unitsText(*unitsOf(HighestAmount, 2), 2))};
    if (!unitsOf(loan.Amount, 2))
        return OfferRefusal{
            0, OfferField::Loan,
            shownFormat(QUORVANT_TEXT("Offers", "The amount %s is not a whole number of cents."),
                        loan.AmountText)};
    return std::nullopt;
}

// The loan the offer is: the loan with the offer's rate and duration.
LoanRecord offerLoan(const LoanRecord& loan, const OfferTerms& terms)
{
    LoanRecord offered = loan;
    offered.IntrateText = terms.rateText;
    offered.Intrate = terms.rate;
    offered.Years = terms.years;
    offered.Months = terms.months;
    return offered;
}

std::optional<OfferRefusal> checkOffer(const LoanRecord& loan, long long amount, int number,
                                       const OfferTerms& terms)
{
    const WholeNumber<double> rate = wholeDecimalValue(trimBlanks(terms.rateText), LowestRate, HighestRate);
    if (!rate)
        return refusal(number, OfferField::Rate,
                       rate.problem == NumberProblem::OutOfRange
                           ? shownFormat(OutOfRangeText, terms.rateText,
                                         unitsText(static_cast<long long>(LowestRate * 100), 2),
                                         unitsText(static_cast<long long>(HighestRate * 100), 2))
                           : shownFormat(QUORVANT_TEXT("Offers", "%s is not a number."), terms.rateText));
    if (terms.years < 0 || terms.years > HighestOfferYears)
        return refusal(
            number, OfferField::Years,
            shownFormat(OutOfRangeText, std::to_string(terms.years), "0", std::to_string(HighestOfferYears)));
    if (terms.months < 0 || terms.months > HighestOfferMonths)
        return refusal(number, OfferField::Months,
                       shownFormat(OutOfRangeText, std::to_string(terms.months), "0",
                                   std::to_string(HighestOfferMonths)));
    if (terms.years == 0 && terms.months == 0)
        return OfferRefusal{number, OfferField::Years,
                            offerName(number) +
                                shown(QUORVANT_TEXT("Offers", "Years 0 and Months 0 give no payments."))};
    if (auto refused = outOfRange(number, OfferField::Points, terms.points, HighestPoints, 3))
        return refused;
    if (auto refused = outOfRange(number, OfferField::Fees, terms.fees, HighestFees, 2))
        return refused;
    const long long points = quotientRounded(amount * terms.points, 100 * ThousandthsPerPercent);
    if (points + terms.fees >= amount)
        return OfferRefusal{
            number, OfferField::Points,
            offerName(number) +
                shownFormat(QUORVANT_TEXT("Offers", "Points %s (%s) and Fees %s reach the amount, %s."),
                            unitsText(terms.points, 3), unitsText(points, 2), unitsText(terms.fees, 2),
                            unitsText(amount, 2))};
    if (const Outcome checked = checkLoan(offerLoan(loan, terms)); !checked)
        return OfferRefusal{number, OfferField::Loan, offerName(number) + checked.reason()};
    return std::nullopt;
}

} // namespace

void OfferTerms::setRateText(std::string_view text)
{
    rateText = cutToLimit(text, IntrateTextLimit);
    rate = decimalValue(rateText);
}

OfferTerms makeOffer(std::string_view rateText, Int16 years, Int16 months, int points, long long fees)
{
    OfferTerms terms;
    terms.setRateText(rateText);
    terms.years = years;
    terms.months = months;
    terms.points = points;
    terms.fees = fees;
    return terms;
}

OfferTerms loanAsOffer(const LoanRecord& loan, const LoanOffers& offers)
{
    OfferTerms terms;
    terms.rateText = loan.IntrateText;
    terms.rate = loan.Intrate;
    terms.years = loan.Years;
    terms.months = loan.Months;
    terms.points = offers.points;
    terms.fees = offers.fees;
    return terms;
}

std::vector<OfferTerms> offersOf(const LoanRecord& loan, const LoanOffers& offers)
{
    std::vector<OfferTerms> all;
    all.reserve(1 + offers.further.size());
    all.push_back(loanAsOffer(loan, offers));
    all.insert(all.end(), offers.further.begin(), offers.further.end());
    return all;
}

std::string offerFieldName(OfferField field)
{
    switch (field) {
    case OfferField::Loan:
        return shown(QUORVANT_TEXT("Offers", "Loan"));
    case OfferField::HomeValue:
        return shown(QUORVANT_TEXT("Offers", "Home value"));
    case OfferField::PropertyTax:
        return shown(QUORVANT_TEXT("Offers", "Property tax"));
    case OfferField::HomeownersInsurance:
        return shown(QUORVANT_TEXT("Offers", "Homeowner's insurance"));
    case OfferField::Dues:
        return shown(QUORVANT_TEXT("Offers", "Dues"));
    case OfferField::MortgageInsuranceRate:
        return shown(QUORVANT_TEXT("Offers", "Mortgage insurance rate"));
    case OfferField::Horizon:
        return shown(QUORVANT_TEXT("Offers", "Horizon"));
    case OfferField::Rate:
        return shown(QUORVANT_TEXT("Offers", "Rate"));
    case OfferField::Years:
        return shown(QUORVANT_TEXT("Offers", "Years"));
    case OfferField::Months:
        return shown(QUORVANT_TEXT("Offers", "Months"));
    case OfferField::Points:
        return shown(QUORVANT_TEXT("Offers", "Points"));
    case OfferField::Fees:
        return shown(QUORVANT_TEXT("Offers", "Fees"));
    }
    return {};
}

std::optional<OfferRefusal> checkOffers(const LoanRecord& loan, const SharedOfferFields& shared,
                                        std::span<const OfferTerms> offers)
{
    if (auto refused = checkShared(shared))
        return refused;
    if (auto refused = checkAmount(loan))
        return refused;
    if (offers.empty())
        return OfferRefusal{0, OfferField::Loan,
                            shown(QUORVANT_TEXT("Offers", "There is no offer to compute."))};
    const long long amount = *unitsOf(loan.Amount, 2);
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (auto refused = checkOffer(loan, amount, static_cast<int>(i + 1), offers[i]))
            return refused;
    return std::nullopt;
}

OfferComparison::OfferComparison() : m_table(std::make_unique<ScheduleTable>()) {}
OfferComparison::~OfferComparison() = default;

Outcome OfferComparison::compute(const LoanRecord& loan, const SharedOfferFields& shared,
                                 std::span<const OfferTerms> offers)
{
    m_loan = loan;
    m_shared = shared;
    m_refusal = checkOffers(loan, shared, offers);
    if (m_refusal) {
        m_results.clear();
        return Outcome::refused(m_refusal->message);
    }
    m_amount = *unitsOf(loan.Amount, 2);
    m_results.resize(offers.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        m_results[i].number = static_cast<int>(i + 1);
        if (Outcome computed = computeOffer(offers[i], m_results[i]); !computed) {
            m_refusal = OfferRefusal{m_results[i].number, OfferField::Loan,
                                     offerName(m_results[i].number) + computed.reason()};
            m_results.clear();
            return Outcome::refused(m_refusal->message);
        }
    }

    // Against offer 1: the first payment with which what this offer saves
    // on the payments reaches what it costs more at closing.
    const OfferResult& first = m_results.front();
    for (OfferResult& result : m_results) {
        const long long extra = result.cashAtClosing - first.cashAtClosing;
        result.breakEven.reset();
        if (extra <= 0) {
            result.breakEven = 0;
            continue;
        }
        const std::size_t shorter = std::min(first.payments.size(), result.payments.size());
        long long saved = 0;
        for (std::size_t j = 0; j < shorter; ++j) {
            saved += first.payments[j].paid() - result.payments[j].paid();
            if (saved >= extra) {
                result.breakEven = static_cast<int>(j + 1);
                break;
            }
        }
    }
    return Outcome::success();
}

Outcome OfferComparison::computeOffer(const OfferTerms& terms, OfferResult& result)
{
    LoanRecord loan = offerLoan(m_loan, terms);
    if (Outcome prepared = prepareAndCompute(loan, *m_table); !prepared)
        return prepared;
    const long long amount = m_amount;
    const int numPay = loan.NumPay;
    result.terms = terms;
    result.paymentCount = loan.PaymentCount;
    result.payment = centsOf(loan.PaymentAmount);

    const bool insured = m_shared.homeValue > 0 && m_shared.mortgageInsuranceRate > 0;
    result.insurancePerPayment = insured ? quotientRoundedUp(amount * m_shared.mortgageInsuranceRate,
                                                             100 * ThousandthsPerPercent * numPay)
                                         : 0;
    result.insuranceEnds.reset();
    const int lastInsurable = loan.PaymentCount / 2;
    bool insuring = insured;
    long long previous = amount;
    result.payments.clear();
    result.totalInterest = 0;
    (void)forEachListedPayment(
        loan, *m_table,
        [&](const ListedPayment& listed) {
            OfferPayment payment;
            payment.number = listed.number;
            payment.year = listed.year;
            payment.periodIndex = listed.periodIndex;
            payment.principal = centsOf(listed.row.principal);
            payment.interest = centsOf(listed.row.interest);
            payment.balance = centsOf(listed.row.balance);
            insuring = insuring && 100 * previous > InsuredShareOfValue * m_shared.homeValue &&
                       listed.number <= lastInsurable;
            if (insuring) {
                payment.insurance = result.insurancePerPayment;
                result.insuranceEnds = listed.number;
            }
            previous = payment.balance;
            result.totalInterest += payment.interest;
            result.payments.push_back(payment);
        },
        [](int, double) {});
    result.listedPayments = static_cast<int>(result.payments.size());
    result.firstInsurance = result.payments.front().insurance;

    result.escrow = quotientRoundedUp(m_shared.propertyTax + m_shared.homeownersInsurance, numPay);
    result.dues = quotientRoundedUp(m_shared.dues * 12, numPay);
    result.totalFirstPayment = result.payment + result.firstInsurance + result.escrow + result.dues;

    result.pointsAmount = quotientRounded(amount * terms.points, 100 * ThousandthsPerPercent);
    result.cashAtClosing = result.pointsAmount + terms.fees;
    result.amountFinanced = amount - result.cashAtClosing;
    result.totalInterestPercentage =
        quotientRounded(result.totalInterest * 100 * ThousandthsPerPercent, amount);

    m_stream.clear();
    for (const OfferPayment& payment : result.payments)
        m_stream.push_back(payment.paid());
    AnnualPercentageRate apr;
    if (Outcome solved =
            solveAnnualPercentageRate(result.amountFinanced, m_stream, numPay, FirstPeriod{}, apr);
        !solved)
        return solved;
    result.aprThousandths = apr.thousandths;

    result.horizonPayments = std::min(m_shared.horizon * numPay, result.listedPayments);
    long long paid = result.cashAtClosing;
    for (int k = 0; k < result.horizonPayments; ++k)
        paid += result.payments[static_cast<std::size_t>(k)].paid();
    result.horizonTotalPaid = paid;
    result.horizonPrincipalPaid =
        amount - result.payments[static_cast<std::size_t>(result.horizonPayments - 1)].balance;
    return Outcome::success();
}

std::string insuranceEndText(const LoanRecord& loan, const OfferResult& result)
{
    if (!result.insuranceEnds)
        return shown(QUORVANT_TEXT("Offers", "none"));
    const ListingCalendar calendar(loan, *result.insuranceEnds);
    std::string period;
    appendPeriodAndYear(period, loan, calendar.year(), calendar.periodIndex());
    return shownFormat(QUORVANT_TEXT("Offers", "ends with payment %d (%s)"), *result.insuranceEnds, period);
}

} // namespace quorvant
