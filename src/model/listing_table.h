// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A listing as a table: named columns and rows, each row with a header of its
// own and a text for each column, for screen readers, which move through a
// table by row and column and read the headers with each figure. The
// schedule window's listing is built here from the same walk as its text,
// with the line of the text that shows each row; the comparison windows and
// the chart build theirs from what they draw.
#pragma once

#include "model/loan_record.h"
#include "model/schedule.h"

#include <string>
#include <vector>

namespace quorvant {

struct ListingTable {
    enum class RowKind {
        Figures,      // a payment, or a line of a drawn table
        YearInterest, // the interest a year closed with
        Total,        // the total interest at the end
    };
    struct Row {
        RowKind kind = RowKind::Figures;
        std::string header;
        std::vector<std::string> cells; // one per column; empty where the row has none
        int line = -1;                  // the line of the listing's text, from 0, if it has one
    };
    std::string name;
    std::string description;
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

// Builds the rows of a listing whose text has a line for each payment, a
// blank line, the year's interest and a blank line after each year it
// closes, and a blank line and the total at the end, as the schedule
// listing and the payment plan's listing have; each row names its line.
class ListingTableLines {
public:
    // The year's interest and the total go under column `interestColumn`.
    ListingTableLines(ListingTable& table, std::size_t interestColumn);
    void payment(std::string header, std::vector<std::string> cells);
    void yearInterest(int year, double interest);
    void total(double total);

private:
    std::vector<std::string> interestCells(double interest) const;

    ListingTable& m_table;
    std::size_t m_interestColumn;
    int m_line = 0;
};

// A figure as the listings show it, two decimals, without blanks.
std::string listingFigure(double value);

// The schedule listing of the prepared and computed loan as a table:
// PRINCIPAL, INTEREST and BALANCE for each payment, headed by its period and
// year ("January 1992", the year alone for one payment a year); then, as the
// text has them, a row "Interest paid for 1992" after each year it closes
// and "Total Interest Paid" at the end, each with its figure under INTEREST.
// The figures are the text's, without the blanks that align them.
ListingTable ScheduleListingTable(const LoanRecord& loan, const ScheduleTable& table);

} // namespace quorvant
