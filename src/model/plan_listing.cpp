// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/plan_listing.h"

#include "model/format.h"
#include "model/schedule_listing.h"
#include "model/schedule_rows.h"

namespace quorvant {
namespace {

// The figure in the program's money format, as the what-if dialog shows it.
void appendMoney(std::string& text, double value)
{
    text += "$ ";
    // A width of 7 pads a smaller figure on the left, so 513 reads "$  513.00" and has the same
    // length as any amount below 10000.
    appendFixed(text, value, 7, 2);
}

} // namespace

std::string planPaymentText(const LoanRecord& loan, int payment)
{
    // The calendar starts at the payment itself instead of stepping there from the first. For a
    // monthly loan from January 1992, payment 12 gives 0 + 11 = 11 periods, which is index 11,
    // December, still in 1992.
    const ListingCalendar calendar(loan, payment);
    std::string text;
    appendInteger(text, payment, 0);
    text += " (";
    appendPeriodAndYear(text, loan, calendar.year(), calendar.periodIndex());
    text += ')';
    return text;
}

std::string planEventValueText(const PlanEvent& event)
{
    std::string text;
    if (event.kind == PlanEventKind::RateChange)
        appendRateText(text, event.value);
    else
        appendDecimal(text, event.value);
    return text;
}

void appendRateText(std::string& text, double rate)
{
    appendDecimal(text, rate);
    text += '%';
}

void appendRateChangeMark(std::string& text, const PlanRow& row)
{
    if (!row.rateChanged)
        return;
    text += "\t* rate ";
    appendRateText(text, row.rate);
}

std::string planSummary(const LoanRecord& loan, const PlanSchedule& schedule)
{
    const PlanRow& last = schedule.payoff();
    const PlanTotals& totals = schedule.totals();
    // paidOff() picks the opening words here and decides below whether the remaining balance is
    // named, so the two halves of the sentence agree.
    std::string text = schedule.paidOff() ? "Paid off with payment " : "Payment ";
    appendInteger(text, last.number, 0);
    text += " (";
    appendPeriodAndYear(text, loan, last.year, last.periodIndex);
    text += ')';
    if (!schedule.paidOff()) {
        text += " leaves ";
        appendMoney(text, last.balance);
        text += " owed";
    }
    text += ", ";
    appendInteger(text, totals.paymentsSaved, 0);
    // Only exactly 1 takes the singular; 0 reads "0 payments sooner".
    text += totals.paymentsSaved == 1 ? " payment sooner. Interest " : " payments sooner. Interest ";
    appendMoney(text, totals.totalInterest);
    text += ", saved ";
    appendMoney(text, totals.interestSaved);
    return text;
}

void buildPlanListing(const LoanRecord& loan, const PlanSchedule& schedule, std::string& text)
{
    // An estimate of 72 bytes a row and 64 for the ending. It only spares reallocations, since
    // appending past it still grows the string.
    text.reserve(text.size() + schedule.rows().size() * 72 + 64);
    ListingInterest interest;
    // Writes into the same string as the rows, so a year's lines land wherever the text ends when
    // interest.add calls this.
    const auto onYear = [&](int year, double sum) { appendYearInterestLines(text, year, sum); };
    for (const PlanRow& row : schedule.rows()) {
        appendListingLabel(text, loan, row.year, row.periodIndex);
        text += '\t';
        // The balloon payment's principal is the whole balance, as the
        // schedule listing shows it.
        appendFixed(text, row.principal, row.number == loan.Balloon ? 9 : 7, 2);
        text += "\t\t";
        appendFixed(text, row.extra, 7, 2);
        text += "\t\t";
        appendFixed(text, row.interest, 7, 2);
        text += "\t\t";
        appendFixed(text, row.balance, 7, 2);
        appendRateChangeMark(text, row);
        text += "\r\n";
        // This has to follow the line end: when the row closes a year, add calls onYear at once,
        // and its lines must come after the finished payment line.
        interest.add(row.interest, row.year, row.closesYear, onYear);
    }
    appendTotalInterestLine(text, interest.total());
}

ListingTable planListingTable(const LoanRecord& loan, const PlanSchedule& schedule)
{
    ListingTable listing;
    listing.name = "Payment plan schedule";
    listing.columns = {"PRINCIPAL", "EXTRA", "INTEREST", "BALANCE", "RATE CHANGE"};
    // The 2 is the zero-based place of INTEREST among the columns, where the year sums and the
    // total belong.
    ListingTableLines lines(listing, 2);
    ListingInterest interest;
    const auto onYear = [&](int year, double sum) { lines.yearInterest(year, sum); };
    for (const PlanRow& row : schedule.rows()) {
        std::string header;
        appendPeriodAndYear(header, loan, row.year, row.periodIndex);
        // Stays empty for a payment without a rate change, so that every row still has a cell for
        // each of the five columns.
        std::string rate;
        if (row.rateChanged)
            appendRateText(rate, row.rate);
        lines.payment(std::move(header),
                      {listingFigure(row.principal), listingFigure(row.extra), listingFigure(row.interest),
                       listingFigure(row.balance), std::move(rate)});
        // Takes the same figures and year flags as buildPlanListing, so the table's sums match
        // those of the text.
        interest.add(row.interest, row.year, row.closesYear, onYear);
    }
    lines.total(interest.total());
    return listing;
}

} // namespace quorvant
