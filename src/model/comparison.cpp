// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/comparison.h"

#include "model/schedule.h"

namespace quorvant {

using Extended = long double;

// Column 0 is the loan's own amount and row 0 its own rate; the other columns and rows go up from
// there. On a refusal the result is left as it was.
Outcome PaymentGrid(const LoanRecord& loan, PaymentGridResult& result)
{
    Outcome check = checkLoan(loan, CheckPaymentCount);
    if (!check)
        return check;
    const Extended step = loan.Increment * Extended{IncrementDollars};
    const int n = paymentCountOf(loan);
    // The rate of one period as a fraction: 6 percent with 12 payments a year gives 0.005. dr is a
    // quarter of a percent a year in the same unit, so the second row stands for 6.25 percent.
    const Extended r0 = Extended{loan.Intrate} / (loan.NumPay * 100);
    const Extended dr = Extended{0.0025} / loan.NumPay;
    for (int j = 0; j < 7; ++j)
        result.amounts[static_cast<std::size_t>(j)] = static_cast<double>(j * step + loan.Amount);
    for (int i = 0; i < 12; ++i) {
        const double r = static_cast<double>(i * dr + r0);
        result.percents[static_cast<std::size_t>(i)] =
            static_cast<double>((i * dr + r0) * (loan.NumPay * 100));
        // A payment is proportional to its amount, so each rate needs PaymentFor only once, for an
        // amount of 1; the seven columns multiply that factor.
        const double u = static_cast<double>(PaymentFor(1.0, r, n));
        for (int j = 0; j < 7; ++j)
            result.payments[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                static_cast<double>((j * step + loan.Amount) * u);
    }
    return Outcome::success();
}

Outcome MortgageComparison(const LoanRecord& loan, MortgageComparisonResult& result)
{
    // The payment counts come from MortgageDurations and not from the loan, so CheckPaymentCount
    // is not asked for.
    Outcome check = checkLoan(loan, 0);
    if (!check)
        return check;
    const double r = periodRateOf(loan);
    for (std::size_t i = 0; i < MortgageDurations.size(); ++i) {
        MortgageRow& row = result[i];
        row.years = MortgageDurations[i];
        row.payments = row.years * loan.NumPay;
        // Rounded before the total is formed, so the total is that of payments in whole cents.
        row.payment = roundUpToCent(PaymentFor(loan.Amount, r, row.payments));
        row.total = static_cast<double>(Extended(row.payments) * row.payment);
    }
    return Outcome::success();
}

} // namespace quorvant
