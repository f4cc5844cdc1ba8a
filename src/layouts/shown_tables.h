// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the painted windows show, as tables for screen readers: the payment
// grid (rates by amounts), the mortgage comparison (durations by payment and
// total) and the balance chart's years. The figures are formatted as the
// windows draw them, without the blanks that align them; the loan's figures
// above each table are its description. A loan the tables refuse gives a
// table without rows, its reason as the description. The paints note each
// of these cells' places by the same rows and columns (figure_places.h).
#pragma once

#include "layouts/balance_chart_lines.h"
#include "model/listing_table.h"

namespace quorvant {

// A row for each rate, a column for each amount, as the grid draws them.
ListingTable PaymentTableRows(const LoanRecord& loan);

// A row for each duration, its monthly payment and its total.
enum MortgageTableColumn : int { MortgageMonthlyColumn, MortgageTotalColumn };
ListingTable MortgageTableRows(const LoanRecord& loan);

// Each year of a computed chart: its principal and interest, the bars, and
// the balance after its last payment, where the line stands at its end;
// the columns are BalanceChartColumns of the chart.
ListingTable BalanceChartRows(const BalanceChartLines& chart);
enum class ChartColumn { Principal, Interest, Balance, WhatIf, Plan };
// The chart's columns in their order: the three of every chart, then the
// what-if's balance and the plan's where the chart draws their lines.
std::vector<ChartColumn> BalanceChartColumns(const BalanceChartLines& chart);

} // namespace quorvant
