// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/plan_listing.h"

#include "model/format.h"
#include "model/schedule_listing.h"
#include "model/schedule_rows.h"
#include "model/shown_text.h"

#include <cmath>

namespace quorvant {
namespace {

} // namespace

void appendPlanPeriod(std::string& text, const LoanRecord& loan, int year, int periodIndex)
{
    // The half-month names name each month twice.
    if (loan.NumPay == 24) {
        // The period is built on its own because it is an argument of the phrase, and a
        // translation may put it elsewhere. An even index is the first half of a month and an odd
        // one the second.
        std::string period;
        appendPeriodAndYear(period, loan, year, periodIndex);
        text += shownFormat(periodIndex % 2 == 0 ? QUORVANT_TEXT("Plan", "early %s")
                                                 : QUORVANT_TEXT("Plan", "late %s"),
                            period);
        return;
    }
    appendPeriodAndYear(text, loan, year, periodIndex);
}

std::string planPaymentText(const LoanRecord& loan, int payment)
{
    // The calendar is placed directly at the payment, so an event's period can be named without
    // computing a schedule.
    const ListingCalendar calendar(loan, payment);
    std::string text;
    appendInteger(text, payment, 0);
    text += " (";
    appendPlanPeriod(text, loan, calendar.year(), calendar.periodIndex());
    text += ')';
    return text;
}

// A rate comes with its percent sign and an amount without a currency sign. A recast and a holiday
// have no value and give an empty text.
std::string planEventValueText(const PlanEvent& event)
{
    std::string text;
    if (planEventHasRate(event.kind))
        appendRateText(text, event.value);
    else if (planEventHasAmount(event.kind))
        appendDecimal(text, event.value);
    return text;
}

void appendRateText(std::string& text, double rate)
{
    appendDecimal(text, rate);
    text += '%';
}

void appendEventMark(std::string& text, const PlanRow& row)
{
    // A row shows one mark, and the order of the tests decides which. A rate change within a
    // holiday leaves both flags set and shows as the rate; a holiday that begins right after
    // another shows as the recast. A row without an event gets no tab either.
    if (row.rateChanged) {
        std::string rate;
        appendRateText(rate, row.rate);
        text += "\t* ";
        text += shownFormat(QUORVANT_TEXT("Plan", "rate %s"), rate);
    } else if (row.recast) {
        text += "\t* ";
        // The level payment is shown because the row's own payment is 0.00 in a holiday and only
        // the remainder at the payoff.
        text += shownFormat(QUORVANT_TEXT("Plan", "recast %.2f"), row.levelPayment);
    } else if (row.holiday) {
        text += "\t* ";
        text += shown(QUORVANT_TEXT("Plan", "holiday"));
    }
}

void appendPlanTiming(std::string& text, const PlanTotals& totals)
{
    const int saved = totals.paymentsSaved;
    if (saved == 0) {
        text += shown(QUORVANT_TEXT("Plan", "as scheduled"));
        return;
    }
    // The sign has chosen between sooner and later, so only the size is printed: -3 reads "3
    // payments later". Each form is a whole phrase of its own, because a translation cannot be put
    // together from parts.
    const int count = saved > 0 ? saved : -saved;
    const ProgramText words = saved > 0 ? (count == 1 ? QUORVANT_TEXT("Plan", "%d payment sooner")
                                                      : QUORVANT_TEXT("Plan", "%d payments sooner"))
                                        : (count == 1 ? QUORVANT_TEXT("Plan", "%d payment later")
                                                      : QUORVANT_TEXT("Plan", "%d payments later"));
    text += shownFormat(words, count);
}

void appendPlanSaving(std::string& text, const PlanTotals& totals)
{
    // By the cents shown: a trace below half a cent either way is no saving
    // and no cost.
    const double saved = totals.interestSaved;
    // A saving of -0.006 rounds to -1 cent and reads "$ 0.01 more". One of -0.004 rounds to zero
    // and goes to the other branch, where a plain 0.0 replaces it; printed as it is, it would read
    // "-0.00".
    if (std::round(saved * 100.0) < 0.0)
        text += shownFormat(QUORVANT_TEXT("Plan", "$ %.2f more"), -saved);
    else
        text += shownFormat(QUORVANT_TEXT("Plan", "saved $ %.2f"),
                            std::round(saved * 100.0) == 0.0 ? 0.0 : saved);
}

// Needs a schedule whose rows and totals are both computed: the payoff is the last row, read
// without a test for emptiness, and the timing and saving come from the totals.
PlanSummarySentences planSummarySentences(const LoanRecord& loan, const PlanSchedule& schedule)
{
    const PlanRow& last = schedule.payoff();
    const PlanTotals& totals = schedule.totals();
    PlanSummarySentences sentences;
    std::string period;
    appendPlanPeriod(period, loan, last.year, last.periodIndex);
    std::string timing;
    appendPlanTiming(timing, totals);
    sentences.payoff =
        shownFormat(QUORVANT_TEXT("Plan", "Paid off with payment %d (%s), %s; last payment $ %.2f."),
                    last.number, period, timing, totals.lastPayment);
    std::string saving;
    appendPlanSaving(saving, totals);
    sentences.interest =
        shownFormat(QUORVANT_TEXT("Plan", "Interest $ %.2f, %s."), totals.totalInterest, saving);
    return sentences;
}

std::string planSummary(const LoanRecord& loan, const PlanSchedule& schedule)
{
    PlanSummarySentences sentences = planSummarySentences(loan, schedule);
    return sentences.payoff + ' ' + sentences.interest;
}

// Appends to what the text already holds. Only the rows are read, not the totals, so a schedule
// from computeRows alone is enough.
void buildPlanListing(const LoanRecord& loan, const PlanSchedule& schedule, std::string& text)
{
    // Room for about 72 characters a row avoids repeated growth; it is an estimate, and a longer
    // text still fits.
    text.reserve(text.size() + schedule.rows().size() * 72 + 64);
    ListingInterest interest;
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
        appendEventMark(text, row);
        text += "\r\n";
        // Added once the row's line is complete, so that the lines for a year's interest come
        // below the payment that closes the year.
        interest.add(row.interest, row.year, row.closesYear, onYear);
    }
    appendTotalInterestLine(text, interest.total());
}

// Holds the same rows as buildPlanListing, but as separate cells. The cells given for each payment
// follow the order of the columns named here, so the two have to change together.
ListingTable planListingTable(const LoanRecord& loan, const PlanSchedule& schedule)
{
    ListingTable listing;
    listing.name = shown(QUORVANT_TEXT("Plan", "Payment plan schedule"));
    listing.columns = {shown(QUORVANT_TEXT("Listing", "PRINCIPAL")), shown(QUORVANT_TEXT("Plan", "EXTRA")),
                       shown(QUORVANT_TEXT("Listing", "INTEREST")),
                       shown(QUORVANT_TEXT("Listing", "BALANCE")), shown(QUORVANT_TEXT("Plan", "EVENT"))};
    ListingTableLines lines(listing, 2);
    ListingInterest interest;
    const auto onYear = [&](int year, double sum) { lines.yearInterest(year, sum); };
    for (const PlanRow& row : schedule.rows()) {
        std::string header;
        appendPeriodAndYear(header, loan, row.year, row.periodIndex);
        std::string event;
        // Tested in the same order as in appendEventMark, so both forms of the listing name the
        // same event for a row. Here the kind's full name stands before the figure.
        if (row.rateChanged) {
            event = shownPlanEventKindName(PlanEventKind::RateChange);
            event += ' ';
            appendRateText(event, row.rate);
        } else if (row.recast) {
            event = shownPlanEventKindName(PlanEventKind::Recast);
            event += ' ';
            appendFixed(event, row.levelPayment, 0, 2);
        } else if (row.holiday) {
            event = shownPlanEventKindName(PlanEventKind::PaymentHoliday);
        }
        // The header and the event text are made anew for each row, so they can be moved out
        // instead of copied.
        lines.payment(std::move(header),
                      {listingFigure(row.principal), listingFigure(row.extra), listingFigure(row.interest),
                       listingFigure(row.balance), std::move(event)});
        interest.add(row.interest, row.year, row.closesYear, onYear);
    }
    // The total is the sum gathered from these same rows, which keeps it in step with the yearly
    // figures above it.
    lines.total(interest.total());
    return listing;
}

} // namespace quorvant
