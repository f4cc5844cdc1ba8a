// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/shown_tables.h"

#include "layouts/comparison_texts.h"
#include "model/blanks.h"
#include "model/comparison.h"
#include "model/format.h"

namespace quorvant {
namespace {

// A label as the window draws it, without its colon: "Mortgage Amount".
std::string labelText(std::string_view label)
{
    if (!label.empty() && label.back() == ':')
        label.remove_suffix(1);
    return std::string(label);
}

template <class... Args> std::string shown(const char* pattern, const Args&... args)
{
    return std::string(trimBlanks(format(pattern, args...)));
}

} // namespace

ListingTable PaymentTableRows(const LoanRecord& loan)
{
    ListingTable table;
    table.name = "Payment Table";
    table.description = labelText(MortgageAmountLabel) + " " + format("$ %s", loan.AmountText) + ", " +
                        labelText(PaymentsLabel) + " " + format("%i", int{paymentCountOf(loan)}) + ", " +
                        labelText(InterestRateLabel) + " " + format("%s%%", loan.IntrateText) + ", " +
                        labelText(IncrementLabel) + " " + format("$ %i", loan.Increment * IncrementDollars);
    PaymentGridResult grid;
    if (const Outcome computed = PaymentGrid(loan, grid); !computed) {
        table.description = computed.reason();
        return table;
    }
    for (const double amount : grid.amounts)
        table.columns.push_back(shown("%6.0f", amount));
    for (std::size_t i = 0; i < grid.percents.size(); ++i) {
        ListingTable::Row row;
        row.header = shown("%5.2f%%", grid.percents[i]);
        for (const double payment : grid.payments[i])
            row.cells.push_back(listingFigure(payment));
        table.rows.push_back(std::move(row));
    }
    return table;
}

ListingTable MortgageTableRows(const LoanRecord& loan)
{
    ListingTable table;
    table.name = "Mortgage Table";
    table.description = labelText(MortgageAmountLabel) + " " + format("$ %s", loan.AmountText) + ", " +
                        labelText(InterestRateLabel) + " " + format("%s%%", loan.IntrateText);
    MortgageComparisonResult durations;
    if (const Outcome computed = MortgageComparison(loan, durations); !computed) {
        table.description = computed.reason();
        return table;
    }
    table.columns = {std::string(MonthlyLabel), std::string(TotalLabel)};
    for (const MortgageRow& duration : durations)
        table.rows.push_back({.header = format("%d ", duration.years) + std::string(YearsLabel),
                              .cells = {shown("$%5.2f", duration.payment), shown("$%6.0f", duration.total)}});
    return table;
}

ListingTable BalanceChartRows(const BalanceChartLines& chart)
{
    ListingTable table;
    table.name = "Balance by year";
    if (!chart.outcome()) {
        table.description = chart.outcome().reason();
        return table;
    }
    // The what-if's and the plan's balances beside the loan's, where the
    // chart draws their lines.
    table.columns = {"Principal", "Interest", "Balance"};
    if (chart.whatIf())
        table.columns.emplace_back("With larger payments");
    if (chart.plan())
        table.columns.emplace_back("With plan");
    for (const ListedYear& year : chart.years()) {
        ListingTable::Row row{.header = format("%d", year.year),
                              .cells = {listingFigure(year.principal), listingFigure(year.interest),
                                        listingFigure(chart.balanceAt(year.lastPayment))}};
        if (chart.whatIf())
            row.cells.push_back(listingFigure(chart.whatIfBalanceAt(year.lastPayment)));
        if (chart.plan())
            row.cells.push_back(listingFigure(chart.planBalanceAt(year.lastPayment)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace quorvant
