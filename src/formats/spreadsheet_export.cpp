// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/spreadsheet_export.h"

#include "model/format.h"
#include "platform/safe_write.h"

namespace quorvant {
namespace {

// A spreadsheet reads a double quote inside a quoted field as two.
void appendQuotedText(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The doubled comma leaves the PRINCIPAL column empty, so the sum lands in the third column, under
// INTEREST.
void appendYearLine(std::string& out, int year, double sum)
{
    out += "\"Interest Paid for ";
    appendInteger(out, year, 0);
    out += "\",,";
    appendFixed(out, sum, 6, 2);
    out += "\r\n";
}

void appendHeader(const LoanRecord& loan, std::string& out)
{
    out += "\" \",\"[ AMORTIZATION SCHEDULE ]\"\r\n";
    if (loan.Descsw == SwitchYes) {
        out += "\" \",";
        appendQuotedText(out, loan.Description);
        out += "\r\n";
    }
    out += "\" \"\r\n";
    out += "\"Mortgage\",";
    appendFixed(out, loan.Amount, 9, 2);
    out += ",\"Payments\",";
    appendInteger(out, loan.PaymentCount, 3, 2);
    out += "\r\n\"Interest\",";
    appendFixed(out, loan.Intrate, 5, 2);
    out += ",\"Amount\",";
    appendFixed(out, loan.PaymentAmount, 7, 2);
    out += "\r\n\"\"\r\n";
    out += "\" \",\"PRINCIPAL\",\"INTEREST\",\"BALANCE\"\r\n";
}

// The export's year counter differs from the listing's: it follows the
// calendar only until the first year closes; after that each year line
// carries the previous one's year plus one.
void appendRows(const LoanRecord& loan, const ScheduleTable& table, std::string& out)
{
    const YearGroupingParameters grouping = groupingFor(loan);
    const int last = lastListedPayment(loan);
    int periodIndex = grouping.startIndex;
    int year = loan.Year;
    bool firstYear = true;
    double yearSum = 0.0;
    double totalSum = 0.0;
    for (int k = 1; k <= last; ++k) {
        // With NumPay 12, startIndex 9, yearEndIndex 5 and Year 2020, the fourth row wraps to
        // index 0 and moves year to 2021. The year line after index 5 then says 2021 and sets
        // 2022; later wraps leave year alone, or it would advance twice a year.
        if (periodIndex == loan.NumPay) {
            periodIndex = 0;
            if (firstYear)
                ++year;
        }
        out += '"';
        if (loan.NumPay == 1)
            appendInteger(out, year, 0);
        else
            out += periodLabel(loan.NumPay, periodIndex);
        out += "\",";

        const PresentedRow row = presentRow(loan, table, k);
        appendFixed(out, row.principal, row.rule == PresentedRow::Rule::Regular ? 6 : 7, 2);
        out += ',';
        appendFixed(out, row.interest, 7, 2);
        out += ',';
        appendFixed(out, row.balance, 7, 2);
        out += "\r\n";

        // Both sums take the interest of the presented row, the one the line shows; yearSum
        // restarts after a year line, totalSum runs to the end.
        yearSum = addToSum(yearSum, row.interest);
        totalSum = addToSum(totalSum, row.interest);
        // The last row closes the open year whatever its period index, and returns before the
        // year-end test, which could otherwise write the same year's line twice.
        if (k == last) {
            appendYearLine(out, year, yearSum);
            if (firstYear)
                out += "\"\"\r\n";
            out += "\"Total Interest Paid\",,";
            appendFixed(out, totalSum, 7, 2);
            out += "\r\n\"End of Amortization\"\r\n";
            return;
        }
        if (periodIndex == grouping.yearEndIndex) {
            appendYearLine(out, year, yearSum);
            out += "\"\"\r\n";
            yearSum = 0.0;
            ++year;
            firstYear = false;
        }
        ++periodIndex;
    }
}

} // namespace

Outcome exportScheduleText(LoanRecord& loan, ScheduleTable& table, std::string& out)
{
    // Has to come first: the size estimate, the header and the rows all read the loan or table it
    // works on.
    Outcome prepared = prepareAndCompute(loan, table);
    if (!prepared)
        return prepared;
    // A rough guess to spare regrowth: 360 payments reserve 14800 bytes beyond what out already
    // holds. Longer text still fits, as the string grows.
    out.reserve(out.size() + static_cast<std::size_t>(lastListedPayment(loan)) * 40 + 400);
    appendHeader(loan, out);
    appendRows(loan, table, out);
    return prepared;
}

ExportResult ExportSchedule(Session& session, std::string_view fileName)
{
    ExportResult result;
    std::string text;
    // Works on the session's own loan and table, not on copies, so an export also recomputes what
    // the session holds.
    result.computed = exportScheduleText(session.Loan, session.Table, text);
    // For a refused loan written keeps its default success, so the refusal shows only in computed
    // and ok().
    if (result.computed)
        result.written = writeFileReplacing(std::string(fileName), text);
    return result;
}

} // namespace quorvant
