// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The payment plan's texts, as the Payment Plan window shows them and
// quorvant-cli plan writes them: the summary of what the plan does, and the
// listing of its schedule, laid out as the schedule window's listing with
// the extra beside the principal.
#pragma once

#include "model/listing_table.h"
#include "model/loan_record.h"
#include "model/payment_plan.h"

#include <string>

namespace quorvant {

// The summary of a computed plan, one line with no line end:
//   "Paid off with payment 8 (August 1992), 4 payments sooner. Interest $  513.00, saved $  148.91"
// The payment is named by its period and year as the listing labels it (the
// year alone for one payment a year), the money as the what-if dialog shows
// it ("$ %7.2f"). Where the last payment leaves a balance (the loan's own
// last payment can leave a few cents, and a payment that pays no more than
// the interest never pays the loan off) the line says so instead:
//   "Payment 360 (December 2021) leaves $    0.03 owed, 0 payments sooner. Interest $ ..., saved $ ..."
std::string planSummary(const LoanRecord& loan, const PlanSchedule& schedule);

// Appends the listing of a computed plan to `text`: a line for each
// payment, labelled as the schedule listing labels it, with PRINCIPAL,
// EXTRA, INTEREST and BALANCE at the listing's tab stops; the interest of
// each year the listing closes and the total of the plan's interest, in the
// schedule listing's lines. A payment with which a rate change takes effect
// ends in a mark and the new rate after a tab, "\t* rate 7.50%" (the rate
// with two decimals, or as many as it has). Lines end in "\r\n" and the
// total has none.
void buildPlanListing(const LoanRecord& loan, const PlanSchedule& schedule, std::string& text);

// The listing of a computed plan as a table for screen readers, row by row
// as buildPlanListing writes its lines: PRINCIPAL, EXTRA, INTEREST, BALANCE
// and RATE CHANGE (the new rate, "7.50%", where one takes effect) for each
// payment, headed by its period and year; each year's interest and the total
// under INTEREST.
ListingTable planListingTable(const LoanRecord& loan, const PlanSchedule& schedule);

// How the events are shown, in the Payment Plan window and on paper: a
// payment with its period and year as the listing labels it, "12 (December
// 1992)" ("12 (2003)" for one payment a year), for a loan checkLoan accepts;
// and an event's amount, "5000.00", or rate, "7.50%", with two decimals or
// as many as it has.
std::string planPaymentText(const LoanRecord& loan, int payment);
std::string planEventValueText(const PlanEvent& event);

// Appends an annual rate in percent as the plan shows it, "7.50%", with two
// decimals or as many as it has.
void appendRateText(std::string& text, double rate);
// Appends the mark of a payment with which a rate change takes effect, a tab
// and "* rate 7.50%" with the new rate; nothing for any other payment.
void appendRateChangeMark(std::string& text, const PlanRow& row);

} // namespace quorvant
