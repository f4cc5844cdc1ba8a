// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/schedule_listing.h"

#include "model/format.h"
#include "model/schedule_rows.h"
#include "model/shown_text.h"

#include <algorithm>

namespace quorvant {

void appendListingLabel(std::string& text, const LoanRecord& loan, int year, int periodIndex)
{
    text.push_back(' ');
    if (loan.NumPay == 1) {
        const std::size_t labelStart = text.size();
        appendInteger(text, year, 0);
        text.append(9 - std::min<std::size_t>(9, text.size() - labelStart), ' ');
    } else {
        text.append(shownPeriodLabel(loan.NumPay, periodIndex));
    }
    text.append("      ");
}

void appendYearInterestLines(std::string& text, int year, double interest)
{
    text.append("\r\n\t\t       ");
    appendFormat(text, shown(QUORVANT_TEXT("Listing", "Interest paid for %d: $ %7.2f")).c_str(), year,
                 interest);
    text.append("\r\n\r\n");
}

void appendTotalInterestLine(std::string& text, double total)
{
    text.append("\r\n\t\t       ");
    appendFormat(text, shown(QUORVANT_TEXT("Listing", "Total Interest Paid: $ %7.2f")).c_str(), total);
}

void BuildScheduleListing(const LoanRecord& loan, const ScheduleTable& table, std::string& text)
{
    text.reserve(text.size() + static_cast<std::size_t>(lastListedPayment(loan)) * 56 + 64);
    const auto onPayment = [&](const ListedPayment& listed) {
        appendListingLabel(text, loan, listed.year, listed.periodIndex);
        text.push_back('\t');
        const PresentedRow& row = listed.row;
        appendFixed(text, row.principal, row.rule == PresentedRow::Rule::Balloon ? 9 : 7, 2);
        text.append("\t\t");
        appendFixed(text, row.interest, 7, 2);
        text.append("\t\t");
        appendFixed(text, row.balance, 7, 2);
        text.append("\r\n");
    };
    const auto onYear = [&](int year, double interest) { appendYearInterestLines(text, year, interest); };
    appendTotalInterestLine(text, forEachListedPayment(loan, table, onPayment, onYear));
}

Outcome ComputeScheduleListing(LoanRecord& loan, ScheduleTable& table, std::string& text)
{
    Outcome prepared = prepareAndCompute(loan, table);
    if (prepared)
        BuildScheduleListing(loan, table, text);
    return prepared;
}

} // namespace quorvant
