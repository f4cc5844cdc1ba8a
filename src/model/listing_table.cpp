// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/listing_table.h"

#include "model/format.h"
#include "model/schedule_rows.h"
#include "model/shown_text.h"

namespace quorvant {

std::string listingFigure(double value)
{
    std::string text;
    appendFixed(text, value, 0, 2);
    return text;
}

ListingTableLines::ListingTableLines(ListingTable& table, std::size_t interestColumn)
    : m_table(table), m_interestColumn(interestColumn)
{
}

std::vector<std::string> ListingTableLines::interestCells(double interest) const
{
    std::vector<std::string> cells(m_table.columns.size());
    cells[m_interestColumn] = listingFigure(interest);
    return cells;
}

void ListingTableLines::payment(std::string header, std::vector<std::string> cells)
{
    m_table.rows.push_back({.header = std::move(header), .cells = std::move(cells), .line = m_line++});
}

void ListingTableLines::yearInterest(int year, double interest)
{
    std::string header = shownFormat(QUORVANT_TEXT("Listing", "Interest paid for %d"), year);
    m_table.rows.push_back({.kind = ListingTable::RowKind::YearInterest,
                            .header = std::move(header),
                            .cells = interestCells(interest),
                            .line = m_line + 1});
    m_line += 3;
}

void ListingTableLines::total(double total)
{
    m_table.rows.push_back({.kind = ListingTable::RowKind::Total,
                            .header = shown(QUORVANT_TEXT("Listing", "Total Interest Paid")),
                            .cells = interestCells(total),
                            .line = m_line + 1});
}

ListingTable ScheduleListingTable(const LoanRecord& loan, const ScheduleTable& table)
{
    ListingTable listing;
    listing.name = shown(QUORVANT_TEXT("Listing", "Amortization schedule"));
    listing.columns = {shown(QUORVANT_TEXT("Listing", "PRINCIPAL")),
                       shown(QUORVANT_TEXT("Listing", "INTEREST")),
                       shown(QUORVANT_TEXT("Listing", "BALANCE"))};
    ListingTableLines lines(listing, 1);
    const auto onPayment = [&](const ListedPayment& listed) {
        std::string header;
        appendPeriodAndYear(header, loan, listed.year, listed.periodIndex);
        lines.payment(std::move(header),
                      {listingFigure(listed.row.principal), listingFigure(listed.row.interest),
                       listingFigure(listed.row.balance)});
    };
    const auto onYear = [&](int year, double interest) { lines.yearInterest(year, interest); };
    lines.total(forEachListedPayment(loan, table, onPayment, onYear));
    return listing;
}

} // namespace quorvant
