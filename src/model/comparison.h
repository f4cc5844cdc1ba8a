// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The two comparison tables: payments for 7 amounts at 12 rates, and payment
// and total for six durations. Pure functions of the loan's inputs: they
// leave the derived values and the schedule table alone, so painting or
// printing a table never disturbs a schedule window's what-if answers.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"

#include <array>

namespace quorvant {

struct PaymentGridResult {
    std::array<double, 7> amounts{};                  // A(j): column heads
    std::array<double, 12> percents{};                // P(i): row heads, annual percent
    std::array<std::array<double, 7>, 12> payments{}; // V(i, j), not rounded
};

inline constexpr std::array<int, 6> MortgageDurations = {10, 15, 20, 25, 30, 35};

struct MortgageRow {
    int years = 0;
    int payments = 0;     // years × NumPay
    double payment = 0.0; // rounded up to the cent
    double total = 0.0;   // payments × payment
};
using MortgageComparisonResult = std::array<MortgageRow, 6>;

// Refused, with the reason, for a loan checkLoan refuses.
Outcome PaymentGrid(const LoanRecord& loan, PaymentGridResult& result);
Outcome MortgageComparison(const LoanRecord& loan, MortgageComparisonResult& result);

} // namespace quorvant
