// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The loan offers as texts: the shared facts, and the comparison as a table
// with a column for each offer and a row for each of its terms and results,
// each cell the figure as a person reads it ("6.278%", "2154.65", "at
// once"). The printed offers, quorvant-cli offers and the offers window
// show the same words and figures from here.
#pragma once

#include "model/loan_offers.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvant {

// "Offer 2": the heading of an offer's column.
std::string offerTitle(int number);

// One line of the shared facts: what it is and its figure.
struct OfferFact {
    std::string label; // "Home value"
    std::string text;  // "400000.00"
};

// The amount, the payments a year and the shared fields, as the facts
// above the comparison show them.
std::vector<OfferFact> offerFacts(const OfferComparison& comparison);

struct OfferTableRow {
    std::string label;              // "APR"
    std::vector<std::string> cells; // one for each offer, in their order
};

// The rows the offers are compared by, in this order: their terms, then
// what they cost and when.
enum class OfferRow : std::size_t {
    Rate,
    Years,
    Months,
    Points,
    Fees,
    Payment,
    MortgageInsurance,
    InsuranceEnds, // "Insurance ends with payment": its number, or "none"
    Escrow,
    Dues,
    TotalFirstPayment,
    Apr,
    TotalInterestPercentage,
    HorizonPayments, // "In H years: payments"
    HorizonTotalPaid,
    HorizonPrincipalPaid,
    CashAtClosing,
    BreakEven, // "Break-even against offer 1"
};
inline constexpr std::size_t OfferRowCount = static_cast<std::size_t>(OfferRow::BreakEven) + 1;

// Every row, in the order above (index them by OfferRow).
std::vector<OfferTableRow> offerTableRows(const OfferComparison& comparison);

// A break-even as the table shows it: "at once", "never" or "payment 38".
std::string breakEvenText(const OfferResult& result);

} // namespace quorvant
