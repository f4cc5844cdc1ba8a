// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/offer_table.h"

#include "model/fixed_point.h"
#include "model/shown_text.h"

namespace quorvant {
namespace {

std::string money(long long cents)
{
    return unitsText(cents, 2);
}

std::string percent(long long thousandths)
{
    return unitsText(thousandths, 3) + "%";
}

// One row, its cell for each offer from `cell`.
template <class Cell> OfferTableRow row(std::string label, const OfferComparison& comparison, Cell&& cell)
{
    OfferTableRow made{std::move(label), {}};
    for (const OfferResult& result : comparison.results())
        made.cells.push_back(cell(result));
    return made;
}

} // namespace

std::string offerTitle(int number)
{
    return shownFormat(QUORVANT_TEXT("Offers", "Offer %d"), number);
}

std::string breakEvenText(const OfferResult& result)
{
    if (!result.breakEven)
        return shown(QUORVANT_TEXT("Offers", "never"));
    if (*result.breakEven == 0)
        return shown(QUORVANT_TEXT("Offers", "at once"));
    return shownFormat(QUORVANT_TEXT("Offers", "payment %d"), *result.breakEven);
}

std::vector<OfferFact> offerFacts(const OfferComparison& comparison)
{
    const LoanRecord& loan = comparison.loan();
    const SharedOfferFields& shared = comparison.shared();
    return {
        {shown(QUORVANT_TEXT("Offers", "Amount")), loan.AmountText},
        {shown(QUORVANT_TEXT("Offers", "Payments a year")), std::to_string(loan.NumPay)},
        {shown(QUORVANT_TEXT("Offers", "Home value")), money(shared.homeValue)},
        {shown(QUORVANT_TEXT("Offers", "Property tax a year")), money(shared.propertyTax)},
        {shown(QUORVANT_TEXT("Offers", "Homeowner's insurance a year")), money(shared.homeownersInsurance)},
        {shown(QUORVANT_TEXT("Offers", "Dues a month")), money(shared.dues)},
        {shown(QUORVANT_TEXT("Offers", "Mortgage insurance rate")),
         shownFormat(QUORVANT_TEXT("Offers", "%s of the amount a year"),
                     percent(shared.mortgageInsuranceRate))},
        {shown(QUORVANT_TEXT("Offers", "Horizon")),
         shownFormat(shared.horizon == 1 ? QUORVANT_TEXT("Offers", "%d year")
                                         : QUORVANT_TEXT("Offers", "%d years"),
                     shared.horizon)},
    };
}

std::vector<OfferTableRow> offerTableRows(const OfferComparison& comparison)
{
    const int horizon = comparison.shared().horizon;
    const bool oneYear = horizon == 1;
    return {
        row(shown(QUORVANT_TEXT("Offers", "Rate")), comparison,
            [](const OfferResult& r) { return r.terms.rateText + "%"; }),
        row(shown(QUORVANT_TEXT("Offers", "Years")), comparison,
            [](const OfferResult& r) { return std::to_string(r.terms.years); }),
        row(shown(QUORVANT_TEXT("Offers", "Months")), comparison,
            [](const OfferResult& r) { return std::to_string(r.terms.months); }),
        row(shown(QUORVANT_TEXT("Offers", "Points")), comparison,
            [](const OfferResult& r) { return unitsText(r.terms.points, 3); }),
        row(shown(QUORVANT_TEXT("Offers", "Fees")), comparison,
            [](const OfferResult& r) { return money(r.terms.fees); }),
        row(shown(QUORVANT_TEXT("Offers", "Payment")), comparison,
            [](const OfferResult& r) { return money(r.payment); }),
        row(shown(QUORVANT_TEXT("Offers", "Mortgage insurance")), comparison,
            [](const OfferResult& r) { return money(r.firstInsurance); }),
        row(shown(QUORVANT_TEXT("Offers", "Insurance ends with payment")), comparison,
            [](const OfferResult& r) {
                return r.insuranceEnds ? std::to_string(*r.insuranceEnds)
                                       : shown(QUORVANT_TEXT("Offers", "none"));
            }),
        row(shown(QUORVANT_TEXT("Offers", "Escrow")), comparison,
            [](const OfferResult& r) { return money(r.escrow); }),
        row(shown(QUORVANT_TEXT("Offers", "Dues")), comparison,
            [](const OfferResult& r) { return money(r.dues); }),
        row(shown(QUORVANT_TEXT("Offers", "Total first payment")), comparison,
            [](const OfferResult& r) { return money(r.totalFirstPayment); }),
        row(shown(QUORVANT_TEXT("Offers", "APR")), comparison,
            [](const OfferResult& r) { return percent(r.aprThousandths); }),
        row(shown(QUORVANT_TEXT("Offers", "Total interest percentage")), comparison,
            [](const OfferResult& r) { return percent(r.totalInterestPercentage); }),
        row(shownFormat(oneYear ? QUORVANT_TEXT("Offers", "In %d year: payments")
                                : QUORVANT_TEXT("Offers", "In %d years: payments"),
                        horizon),
            comparison, [](const OfferResult& r) { return std::to_string(r.horizonPayments); }),
        row(shownFormat(oneYear ? QUORVANT_TEXT("Offers", "In %d year: total paid")
                                : QUORVANT_TEXT("Offers", "In %d years: total paid"),
                        horizon),
            comparison, [](const OfferResult& r) { return money(r.horizonTotalPaid); }),
        row(shownFormat(oneYear ? QUORVANT_TEXT("Offers", "In %d year: principal paid off")
                                : QUORVANT_TEXT("Offers", "In %d years: principal paid off"),
                        horizon),
            comparison, [](const OfferResult& r) { return money(r.horizonPrincipalPaid); }),
        row(shown(QUORVANT_TEXT("Offers", "Cash at closing")), comparison,
            [](const OfferResult& r) { return money(r.cashAtClosing); }),
        row(shown(QUORVANT_TEXT("Offers", "Break-even against offer 1")), comparison, breakEvenText),
    };
}

} // namespace quorvant
