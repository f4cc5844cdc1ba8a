// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The two questions a schedule window can ask of the loan as it was last
// prepared: what a larger payment would save, and what balance remains after
// a payment. Both work on the one schedule table, whoever computed it last.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"
#include "model/schedule.h"

namespace quorvant {

struct LargerPaymentResult {
    int newDuration = 0;        // the payment with which the balance reaches zero
    double interestSaved = 0.0; // TotalInterest less the interest of the faster schedule
};

// A larger payment is asked of a simple interest loan only: a Rule of 78
// loan is refused ("Use for simple interest loans only.").
Outcome CheckLargerPayment(const LoanRecord& loan);

// Reruns the schedule, simple interest, with every payment larger by
// `additional` (which may be 0 or negative); overwrites rows 1 to the new
// duration. ComputeSchedule puts the regular schedule back. For a loan
// CheckLargerPayment allows.
LargerPaymentResult LargerPaymentWhatIf(LoanRecord& loan, ScheduleTable& table, double additional);

// The rerun alone, on the loan as PrepareLoan leaves it (its TotalInterest
// is not read): the new duration and the interest of its rows, which
// LargerPaymentWhatIf takes from TotalInterest. For a caller that computes
// the loan's own schedule meanwhile, on another table.
struct LargerPaymentRun {
    int newDuration = 0;
    double interest = 0.0;
};
LargerPaymentRun RunLargerPayment(LoanRecord& loan, ScheduleTable& table, double additional);

// Balance after payment n of the table as it stands. A number outside
// 0 to PaymentCount has no row and is refused.
struct BalanceResult {
    Outcome outcome = Outcome::success();
    double balance = 0.0;
};
BalanceResult RemainingBalanceAt(const LoanRecord& loan, const ScheduleTable& table, long n);

} // namespace quorvant
