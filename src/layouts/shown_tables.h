// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the painted windows show, as tables for screen readers: the payment
// grid (rates by amounts), the mortgage comparison (durations by payment and
// total) and the balance chart's years. The figures are formatted as the
// windows draw them, without the blanks that align them; the loan's figures
// above each table are its description. A loan the tables refuse gives a
// table without rows, its reason as the description.
#pragma once

#include "layouts/balance_chart_lines.h"
#include "model/listing_table.h"

namespace quorvant {

ListingTable PaymentTableRows(const LoanRecord& loan);
ListingTable MortgageTableRows(const LoanRecord& loan);
// Each year of a computed chart: its principal and interest, the bars, and
// the balance after its last payment, where the line stands at its end.
ListingTable BalanceChartRows(const BalanceChartLines& chart);

} // namespace quorvant
