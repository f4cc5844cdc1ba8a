#include "model/listing_table.h"

#include "model/format.h"
#include "model/schedule_rows.h"

namespace quorvant {

std::string withoutBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

std::string fixed(double value)
{
    std::string text;
    appendFixed(text, value, 0, 2);
    return text;
}

} // namespace

ListingTable ScheduleListingTable(const LoanRecord& loan, const ScheduleTable& table)
{
    ListingTable listing;
    listing.name = "Amortization schedule";
    listing.columns = {"PRINCIPAL", "INTEREST", "BALANCE"};
    // The lines as BuildScheduleListing writes them: one a payment; a blank
    // line, the year's interest and a blank line after a year; a blank line
    // and the total at the end.
    int line = 0;
    const auto onPayment = [&](const ListedPayment& listed) {
        ListingTable::Row row;
        appendPeriodName(row.header, loan, listed);
        if (loan.NumPay != 1) {
            row.header += ' ';
            appendInteger(row.header, listed.year, 0);
        }
        row.cells = {fixed(listed.row.principal), fixed(listed.row.interest), fixed(listed.row.balance)};
        row.line = line++;
        listing.rows.push_back(std::move(row));
    };
    const auto onYear = [&](int year, double interest) {
        ListingTable::Row row;
        row.kind = ListingTable::RowKind::YearInterest;
        row.header = "Interest paid for ";
        appendInteger(row.header, year, 0);
        row.cells = {"", fixed(interest), ""};
        row.line = line + 1;
        line += 3;
        listing.rows.push_back(std::move(row));
    };
    const double total = forEachListedPayment(loan, table, onPayment, onYear);
    listing.rows.push_back({.kind = ListingTable::RowKind::Total,
                            .header = "Total Interest Paid",
                            .cells = {"", fixed(total), ""},
                            .line = line + 1});
    return listing;
}

} // namespace quorvant
