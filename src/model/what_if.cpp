// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/what_if.h"
#include "model/shown_text.h"

#include <string>

namespace quorvant {

Outcome CheckLargerPayment(const LoanRecord& loan)
{
    if (loan.Intsw == RuleOf78)
        return Outcome::refused(shown(QUORVANT_TEXT("WhatIf", "Use for simple interest loans only.")));
    return Outcome::success();
}

LargerPaymentRun RunLargerPayment(LoanRecord& loan, ScheduleTable& table, double additional)
{
    using Extended = long double;
    loan.LargerPayment = static_cast<double>(Extended{loan.PaymentAmount} + additional);
    double sum = 0.0;
    int k = 0;
    for (int j = 1; j <= loan.PaymentCount; ++j) {
        table[j].Interest = roundUpToCent(Extended{table[j - 1].Balance} * loan.PeriodRate);
        table[j].Balance = static_cast<double>(Extended{table[j - 1].Balance} -
                                               (Extended{loan.LargerPayment} - table[j].Interest));
        sum = static_cast<double>(Extended{sum} + table[j].Interest);
        k = j;
        if (table[j].Balance <= 0.0)
            break;
    }
    return {k, sum};
}

LargerPaymentResult LargerPaymentWhatIf(LoanRecord& loan, ScheduleTable& table, double additional)
{
    using Extended = long double;
    const LargerPaymentRun run = RunLargerPayment(loan, table, additional);
    return {run.newDuration, static_cast<double>(Extended{loan.TotalInterest} - run.interest)};
}

BalanceResult RemainingBalanceAt(const LoanRecord& loan, const ScheduleTable& table, long n)
{
    if (n < 0 || n > loan.PaymentCount)
        return {Outcome::refused(
                    shownFormat(QUORVANT_TEXT("WhatIf", "There is no payment %ld; the loan has %d payments."),
                                n, int{loan.PaymentCount})),
                0.0};
    return {Outcome::success(), table[static_cast<int>(n)].Balance};
}

} // namespace quorvant
