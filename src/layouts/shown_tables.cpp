// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/shown_tables.h"

#include "layouts/comparison_texts.h"
#include "model/blanks.h"
#include "model/comparison.h"
#include "model/format.h"
#include "model/shown_text.h"

namespace quorvant {
namespace {

// A label as the window draws it, without its colon: "Mortgage Amount".
std::string labelText(std::string_view label)
{
    if (!label.empty() && label.back() == ':')
        label.remove_suffix(1);
    return std::string(label);
}

template <class... Args> std::string trimmed(const char* pattern, const Args&... args)
{
    return std::string(trimBlanks(format(pattern, args...)));
}

std::string chartColumnName(ChartColumn column)
{
    switch (column) {
    case ChartColumn::Principal:
        return shown(QUORVANT_TEXT("Tables", "Principal"));
    case ChartColumn::Interest:
        return shown(QUORVANT_TEXT("Tables", "Interest"));
    case ChartColumn::Balance:
        return shown(QUORVANT_TEXT("Tables", "Balance"));
    case ChartColumn::WhatIf:
        return shown(QUORVANT_TEXT("Tables", "With larger payments"));
    case ChartColumn::Plan:
        return shown(QUORVANT_TEXT("Tables", "With plan"));
    }
    return {};
}

// The year's figure in a column: its principal and interest, the bars, and
// each line's balance after its last payment, where the line stands at its end.
double chartFigure(const BalanceChartLines& chart, const ListedYear& year, ChartColumn column)
{
    switch (column) {
    case ChartColumn::Principal:
        return year.principal;
    case ChartColumn::Interest:
        return year.interest;
    case ChartColumn::Balance:
        return chart.balanceAt(year.lastPayment);
    case ChartColumn::WhatIf:
        return chart.whatIfBalanceAt(year.lastPayment);
    case ChartColumn::Plan:
        return chart.planBalanceAt(year.lastPayment);
    }
    return 0.0;
}

} // namespace

ListingTable PaymentTableRows(const LoanRecord& loan)
{
    ListingTable table;
    table.name = shown(QUORVANT_TEXT("Tables", "Payment Table"));
    table.description = labelText(mortgageAmountLabel()) + " " + format("$ %s", loan.AmountText) + ", " +
                        labelText(paymentsLabel()) + " " + format("%i", int{paymentCountOf(loan)}) + ", " +
                        labelText(interestRateLabel()) + " " + format("%s%%", loan.IntrateText) + ", " +
                        labelText(incrementLabel()) + " " + format("$ %i", loan.Increment * IncrementDollars);
    PaymentGridResult grid;
    if (const Outcome computed = PaymentGrid(loan, grid); !computed) {
        table.description = computed.reason();
        return table;
    }
    for (const double amount : grid.amounts)
        table.columns.push_back(trimmed("%6.0f", amount));
    for (std::size_t i = 0; i < grid.percents.size(); ++i) {
        ListingTable::Row row;
        row.header = trimmed("%5.2f%%", grid.percents[i]);
        for (const double payment : grid.payments[i])
            row.cells.push_back(listingFigure(payment));
        table.rows.push_back(std::move(row));
    }
    return table;
}

ListingTable MortgageTableRows(const LoanRecord& loan)
{
    ListingTable table;
    table.name = shown(QUORVANT_TEXT("Tables", "Mortgage Table"));
    table.description = labelText(mortgageAmountLabel()) + " " + format("$ %s", loan.AmountText) + ", " +
                        labelText(interestRateLabel()) + " " + format("%s%%", loan.IntrateText);
    MortgageComparisonResult durations;
    if (const Outcome computed = MortgageComparison(loan, durations); !computed) {
        table.description = computed.reason();
        return table;
    }
    table.columns.resize(2);
    table.columns[MortgageMonthlyColumn] = std::string(monthlyLabel());
    table.columns[MortgageTotalColumn] = std::string(totalLabel());
    for (const MortgageRow& duration : durations) {
        ListingTable::Row row{.header = format("%d ", duration.years) + std::string(yearsLabel()),
                              .cells = std::vector<std::string>(2)};
        row.cells[MortgageMonthlyColumn] = trimmed("$%5.2f", duration.payment);
        row.cells[MortgageTotalColumn] = trimmed("$%6.0f", duration.total);
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::vector<ChartColumn> BalanceChartColumns(const BalanceChartLines& chart)
{
    std::vector<ChartColumn> columns = {ChartColumn::Principal, ChartColumn::Interest, ChartColumn::Balance};
    if (chart.whatIf())
        columns.push_back(ChartColumn::WhatIf);
    if (chart.plan())
        columns.push_back(ChartColumn::Plan);
    return columns;
}

ListingTable BalanceChartRows(const BalanceChartLines& chart)
{
    ListingTable table;
    table.name = shown(QUORVANT_TEXT("Tables", "Balance by year"));
    if (!chart.outcome()) {
        table.description = chart.outcome().reason();
        return table;
    }
    // The what-if's and the plan's balances beside the loan's, where the
    // chart draws their lines.
    const std::vector<ChartColumn> columns = BalanceChartColumns(chart);
    for (const ChartColumn column : columns)
        table.columns.emplace_back(chartColumnName(column));
    for (const ListedYear& year : chart.years()) {
        ListingTable::Row row{.header = format("%d", year.year), .cells = {}};
        for (const ChartColumn column : columns)
            row.cells.push_back(listingFigure(chartFigure(chart, year, column)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace quorvant
