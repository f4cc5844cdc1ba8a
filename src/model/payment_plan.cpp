// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/payment_plan.h"

#include "model/format.h"
#include "model/schedule_rows.h"
#include "model/shown_text.h"
#include "model/what_if.h"

#include <algorithm>
#include <cctype>

namespace quorvant {
namespace {

using Extended = long double;

// Above this a double no longer holds every cent; only a holiday makes the
// balance grow, and one that takes it past this is refused.
constexpr double HighestPlanBalance = 1e13;

// The last payment an event applies with, for a plan whose last listed
// payment is `last`.
int lastPaymentOf(const PlanEvent& event, int last)
{
    // Events other than extras and holidays apply with a single payment, so their from is also
    // their end and their to is not looked at. An extra without a last payment runs to the plan's
    // last listed one.
    if (planEventHasLastPayment(event.kind))
        return event.to.value_or(last);
    return event.from;
}

// Both ends count: an extra from 13 to 24 applies with 13 and with 24 but not with 25, and a lump
// sum with payment 12 applies with 12 alone.
bool appliesWith(const PlanEvent& event, int k, int last)
{
    return event.from <= k && k <= lastPaymentOf(event, last);
}

// A rate change and a recast each work out the payment anew; a payment
// takes one of them at most.
bool setsPayment(PlanEventKind kind)
{
    return kind == PlanEventKind::RateChange || kind == PlanEventKind::Recast;
}

// "event 2" for the event at `index`, by its place, or "the file's event 3"
// by the number the plan's file gives it.
std::string eventName(const PaymentPlan& plan, std::size_t index)
{
    // The file's numbers may cover only the first events of the plan. An index past them falls
    // back to the event's place, counted from 1.
    if (index < plan.fileNumbers.size())
        return shownFormat(QUORVANT_TEXT("Plan", "the file's event %d"), plan.fileNumbers[index]);
    return shownFormat(QUORVANT_TEXT("Plan", "event %d"), static_cast<int>(index + 1));
}

// "Event 2, the lump sum with payment 12: REASON".
std::string eventFault(const PaymentPlan& plan, std::size_t index, std::string_view reason)
{
    // The description is already in the language shown, so it goes into either sentence as a
    // finished phrase.
    const std::string event = describePlanEvent(plan.events[index]);
    if (index < plan.fileNumbers.size())
        return shownFormat(QUORVANT_TEXT("Plan", "The file's event %d, %s: %s"), plan.fileNumbers[index],
                           event, reason);
    return shownFormat(QUORVANT_TEXT("Plan", "Event %d, %s: %s"), static_cast<int>(index + 1), event, reason);
}

std::string noSuchPayment(int k, const LoanRecord& loan)
{
    // A loan whose listing ends at its balloon payment gets the wording that says so, since its
    // last payment is then not the end of the full term.
    const int last = lastListedPayment(loan);
    if (last == loan.Balloon)
        return shownFormat(
            QUORVANT_TEXT(
                "Plan", "there is no payment %d; the plan's payments run from 1 to %d, the balloon payment."),
            k, last);
    return shownFormat(QUORVANT_TEXT("Plan", "there is no payment %d; the plan's payments run from 1 to %d."),
                       k, last);
}

// The payment for `balance` at `periodRate` over the payments from k to
// the loan's last, rounded up to the cent as PrepareLoan rounds the loan's.
double paymentFrom(int k, double balance, double periodRate, const LoanRecord& loan)
{
    // Payment k itself is still to be paid, hence the + 1: with 360 payments, a recast at 61
    // spreads the balance over 300. The count runs to PaymentCount even when a balloon payment
    // ends the schedule earlier.
    return roundUpToCent(PaymentFor(balance, periodRate, loan.PaymentCount - k + 1));
}

} // namespace

std::string_view planEventKindName(PlanEventKind kind)
{
    switch (kind) {
    case PlanEventKind::LumpSum:
        return "Lump sum";
    case PlanEventKind::ExtraEveryPayment:
        return "Extra every payment";
    case PlanEventKind::RateChange:
        return "Rate change";
    case PlanEventKind::Recast:
        return "Recast";
    case PlanEventKind::PaymentHoliday:
        return "Payment holiday";
    }
    // Reached only by a value outside the enumeration, which gets an empty name. A kind added to
    // the enumeration needs a case here and in the two switches below.
    return {};
}

// Gives the same words as planEventKindName, but passed through shown. Text that has to match the
// parameter file must come from planEventKindName instead.
std::string shownPlanEventKindName(PlanEventKind kind)
{
    switch (kind) {
    case PlanEventKind::LumpSum:
        return shown(QUORVANT_TEXT("Plan", "Lump sum"));
    case PlanEventKind::ExtraEveryPayment:
        return shown(QUORVANT_TEXT("Plan", "Extra every payment"));
    case PlanEventKind::RateChange:
        return shown(QUORVANT_TEXT("Plan", "Rate change"));
    case PlanEventKind::Recast:
        return shown(QUORVANT_TEXT("Plan", "Recast"));
    case PlanEventKind::PaymentHoliday:
        return shown(QUORVANT_TEXT("Plan", "Payment holiday"));
    }
    return {};
}

std::string describePlanEvent(const PlanEvent& event)
{
    const int from = event.from;
    // A holiday without a last payment is refused by checkPlan, yet its message still has to
    // describe it: "the payment holiday from 13 to ?". Reading the empty optional would be
    // undefined.
    const std::string to = event.to ? std::to_string(*event.to) : std::string("?");
    switch (event.kind) {
    case PlanEventKind::LumpSum:
        return shownFormat(QUORVANT_TEXT("Plan", "the lump sum with payment %d"), from);
    case PlanEventKind::ExtraEveryPayment:
        if (event.to)
            return shownFormat(QUORVANT_TEXT("Plan", "the extra with every payment from %d to %s"), from, to);
        return shownFormat(QUORVANT_TEXT("Plan", "the extra with every payment from %d on"), from);
    case PlanEventKind::RateChange:
        return shownFormat(QUORVANT_TEXT("Plan", "the rate change with payment %d"), from);
    case PlanEventKind::Recast:
        return shownFormat(QUORVANT_TEXT("Plan", "the recast with payment %d"), from);
    case PlanEventKind::PaymentHoliday:
        return shownFormat(QUORVANT_TEXT("Plan", "the payment holiday from %d to %s"), from, to);
    }
    return {};
}

// Events are checked in list order and the first fault ends the check. Where two events clash, the
// later one in the list is named at fault, because each is compared only with those before it. The
// walk relies on what is established here: payments within the plan, holidays with an end, and no
// two holidays at once.
Outcome checkPlan(const LoanRecord& loan, const PaymentPlan& plan)
{
    // Asked before the events are looked at, so the answer holds for an empty plan too.
    if (Outcome simple = CheckLargerPayment(loan); !simple)
        return simple;
    const int last = lastListedPayment(loan);
    const auto isPayment = [last](int k) { return 1 <= k && k <= last; };
    for (std::size_t i = 0; i < plan.events.size(); ++i) {
        const PlanEvent& event = plan.events[i];
        if (!isPayment(event.from))
            return Outcome::refused(eventFault(plan, i, noSuchPayment(event.from, loan)));
        // This has to come before the holiday checks further down, which read the last payment
        // without testing that there is one.
        if (event.kind == PlanEventKind::PaymentHoliday && !event.to)
            return Outcome::refused(
                eventFault(plan, i, shown(QUORVANT_TEXT("Plan", "a holiday needs its last payment."))));
        if (planEventHasLastPayment(event.kind) && event.to) {
            if (!isPayment(*event.to))
                return Outcome::refused(eventFault(plan, i, noSuchPayment(*event.to, loan)));
            // Equal ends are accepted: they make a holiday or an extra of one payment.
            if (*event.to < event.from)
                return Outcome::refused(eventFault(
                    plan, i, shown(QUORVANT_TEXT("Plan", "its last payment comes before its first."))));
        }
        // By now the holiday is known to have a last payment no later than the plan's, so
        // comparing for equality is enough to find one that reaches the end.
        if (event.kind == PlanEventKind::PaymentHoliday) {
            // Nothing is paid in a holiday, and the last listed payment pays
            // what is left: a holiday ends before it.
            if (*event.to == last) {
                const std::string reason = shownFormat(
                    last == loan.Balloon
                        ? QUORVANT_TEXT("Plan", "it takes in payment %d, the balloon payment; a holiday "
                                                "ends before it.")
                        : QUORVANT_TEXT("Plan", "it takes in payment %d, the plan's last payment; a "
                                                "holiday ends before it."),
                    last);
                return Outcome::refused(eventFault(plan, i, reason));
            }
            for (std::size_t j = 0; j < i; ++j) {
                const PlanEvent& earlier = plan.events[j];
                // Two inclusive ranges overlap when each starts no later than the other ends. A
                // holiday from 15 to 17 is refused after one from 13 to 15, as both hold 15; one
                // from 16 to 17 is accepted, because 16 <= 15 fails.
                if (earlier.kind == PlanEventKind::PaymentHoliday && earlier.to &&
                    earlier.from <= *event.to && event.from <= *earlier.to)
                    return Outcome::refused(eventFault(
                        plan, i,
                        shownFormat(QUORVANT_TEXT("Plan", "it overlaps %s, %s; holidays do not overlap."),
                                    eventName(plan, j), describePlanEvent(earlier))));
            }
        }
        if (planEventHasAmount(event.kind)) {
            // Written as the negation of being in range so that a NaN, which fails every
            // comparison, is refused as well.
            if (!(LowestPlanAmount <= event.value && event.value <= HighestPlanAmount)) {
                std::string amount;
                appendDecimal(amount, event.value);
                return Outcome::refused(eventFault(
                    plan, i,
                    shownFormat(
                        QUORVANT_TEXT("Plan", "the amount is %s; it must lie from 0.01 to 9,999,999.99."),
                        amount)));
            }
        } else if (planEventHasRate(event.kind)) {
            // Negated for the same reason as the amount above. The doubled percent signs in the
            // message print as single ones.
            if (!(LowestRate <= event.value && event.value <= HighestRate)) {
                std::string rate;
                appendDecimal(rate, event.value);
                return Outcome::refused(eventFault(
                    plan, i,
                    shownFormat(
                        QUORVANT_TEXT("Plan", "the rate is %s%%; it must lie from 1.00%% to 20.00%%."),
                        rate)));
            }
        }
        if (setsPayment(event.kind)) {
            for (std::size_t j = 0; j < i; ++j) {
                const PlanEvent& earlier = plan.events[j];
                // The kinds need not match: a recast with payment 61 also clashes with an earlier
                // rate change with payment 61.
                if (!setsPayment(earlier.kind) || earlier.from != event.from)
                    continue;
                // The wording follows the kind of the earlier event, whose name fills the %s; the
                // event at fault is named in front by eventFault.
                const ProgramText already =
                    earlier.kind == PlanEventKind::RateChange
                        ? QUORVANT_TEXT("Plan",
                                        "%s changes the rate with that payment already; a payment takes "
                                        "one rate change or recast at most.")
                        : QUORVANT_TEXT("Plan",
                                        "%s recasts the payment with that payment already; a payment takes "
                                        "one rate change or recast at most.");
                return Outcome::refused(eventFault(plan, i, shownFormat(already, eventName(plan, j))));
            }
        }
    }
    return Outcome::success();
}

Outcome PlanSchedule::compute(const LoanRecord& loan, const ScheduleTable& table, const PaymentPlan& plan)
{
    Outcome rows = computeRows(loan, plan);
    // The totals read the last row, so they are computed only when the walk has left rows.
    if (rows)
        computeTotals(loan, table);
    return rows;
}

Outcome PlanSchedule::computeRows(const LoanRecord& loan, const PaymentPlan& plan)
{
    // Cleared before anything can be refused, so that a refusal never leaves the figures of an
    // earlier plan behind. Clearing a vector keeps its capacity for the next walk.
    m_rows.clear();
    m_totals = PlanTotals{};
    // Checked first because everything after it, the walk and the totals alike, takes for granted
    // that there is at least one payment.
    if (lastListedPayment(loan) < 1)
        return Outcome::refused(shown(QUORVANT_TEXT("Plan", "The loan has no payments to plan.")));
    if (Outcome check = checkPlan(loan, plan); !check)
        return check;
    if (Outcome walked = walk(loan, plan); !walked) {
        // The walk may have added rows before it refused, up to the holiday payment where the
        // balance grew too large. They are dropped so that a refused plan shows no partial
        // schedule.
        m_rows.clear();
        return walked;
    }
    return Outcome::success();
}

// Needs the rows of a successful computeRows for the same loan: the last row is read without a
// test for emptiness, and totalInterest is the sum the walk left.
void PlanSchedule::computeTotals(const LoanRecord& loan, const ScheduleTable& table)
{
    countBase(loan, table);
    const PlanRow& last = m_rows.back();
    m_totals.payments = last.number;
    // With a base of 360 payments and a plan that ends at 312, this gives 48; a plan that ends
    // later than its base gives a negative number.
    m_totals.paymentsSaved = m_totals.basePayments - m_totals.payments;
    m_totals.interestSaved = static_cast<double>(Extended{m_totals.baseInterest} - m_totals.totalInterest);
    m_totals.lastPayment = static_cast<double>(Extended{last.payment} + last.extra);
}

// Carries the balance, the rate, the level payment and the extra from one payment to the next. The
// events are looked at only at the payments in m_changes; in between, the figures in force simply
// stay. Each row takes its interest on the balance before the payment, then one of four endings: a
// holiday, the balloon payment, a payoff, or an ordinary payment.
Outcome PlanSchedule::walk(const LoanRecord& loan, const PaymentPlan& plan)
{
    const int last = lastListedPayment(loan);
    // The payments at which the extra paid, the rate or the payment
    // changes, or a holiday starts or ends: everything the walk does for the
    // events it does there.
    m_changes.clear();
    for (const PlanEvent& event : plan.events) {
        m_changes.push_back(event.from);
        // A lump sum counts as ending too: one with payment 12 adds 12 and 13, and at 13 the extra
        // is worked out again without it. A rate change or a recast stays in force, so it has no
        // end to note. An event that runs to the last payment needs none either, as no payment
        // follows.
        const bool ends = planEventHasAmount(event.kind) || event.kind == PlanEventKind::PaymentHoliday;
        if (ends && lastPaymentOf(event, last) < last)
            m_changes.push_back(lastPaymentOf(event, last) + 1);
    }
    std::sort(m_changes.begin(), m_changes.end());
    // Several events may share a payment, but the walk steps past one entry for each payment. A
    // duplicate left in would hold the iterator on a number already passed, and every later change
    // would be missed. Removing duplicates this way needs the sorted order.
    m_changes.erase(std::unique(m_changes.begin(), m_changes.end()), m_changes.end());
    auto nextChange = m_changes.cbegin();

    double rate = loan.Intrate;
    double periodRate = loan.PeriodRate;
    double payment = loan.PaymentAmount;
    double extra = 0.0;
    double paid = payment; // the payment with the extra, stored as the what-if stores its larger payment
    double balance = loan.Amount;
    double interestSum = 0.0;
    // The number of events, one past the last index, stands for no holiday.
    std::size_t holiday = plan.events.size(); // the holiday in course, if any
    ListingCalendar calendar(loan);
    m_rows.reserve(static_cast<std::size_t>(last));
    // The calendar moves on in the loop header so that the continue of a holiday advances it as
    // well.
    for (int k = 1; k <= last; ++k, calendar.next()) {
        PlanRow& row = m_rows.emplace_back();
        row.number = k;
        row.year = calendar.year();
        row.periodIndex = calendar.periodIndex();
        row.closesYear = calendar.closesYear();
        if (nextChange != m_changes.cend() && *nextChange == k) {
            ++nextChange;
            // First the rate and the payment, then the extras.
            bool recast = false;
            // Searched for afresh at each change. Holidays do not overlap, so at most one can be
            // found.
            holiday = plan.events.size();
            for (std::size_t i = 0; i < plan.events.size(); ++i) {
                const PlanEvent& event = plan.events[i];
                if (event.kind == PlanEventKind::PaymentHoliday) {
                    // The payment after a holiday is recast, since the unpaid interest has raised
                    // the balance. After a holiday from 13 to 15 of 360 payments, payment 16 is
                    // set over the 345 that remain. When another holiday starts right there, both
                    // apply: the payment is recast and not yet paid.
                    if (appliesWith(event, k, last))
                        holiday = i;
                    else if (*event.to + 1 == k)
                        recast = true;
                } else if (event.kind == PlanEventKind::RateChange && event.from == k) {
                    // Takes effect in a holiday as well, where the interest added to the balance
                    // then follows the new rate.
                    rate = event.value;
                    periodRate = periodRateOf(rate, loan.NumPay);
                    row.rateChanged = true;
                } else if (event.kind == PlanEventKind::Recast && event.from == k) {
                    recast = true;
                }
            }
            // A rate change and a recast at one payment lead to a single computation, on the
            // balance before that payment. The row is then marked as a rate change only, so the
            // two marks never stand together.
            if (row.rateChanged || recast) {
                payment = paymentFrom(k, balance, periodRate, loan);
                row.recast = !row.rateChanged;
            }
            // Summed anew from zero, so an extra that ends leaves no rounding trace. In a holiday
            // it stays zero: a lump sum that falls there is not paid, while a running extra
            // resumes with the payment after the holiday, which is always a change.
            extra = 0.0;
            if (holiday == plan.events.size())
                for (const PlanEvent& event : plan.events)
                    if (planEventHasAmount(event.kind) && appliesWith(event, k, last))
                        extra = addToSum(extra, event.value);
            paid = static_cast<double>(Extended{payment} + extra);
        }
        row.rate = rate;
        row.levelPayment = payment;
        row.interest = roundUpToCent(Extended{balance} * periodRate);
        interestSum = addToSum(interestSum, row.interest);

        if (holiday != plan.events.size()) {
            // Nothing paid: the interest is added to the balance.
            row.holiday = true;
            // The row's payment stays 0.00, and the negative principal keeps it equal to principal
            // plus interest. With 500.00 of interest on 100,000.00, the principal is -500.00 and
            // the balance becomes 100,500.00.
            row.principal = -row.interest;
            balance = static_cast<double>(Extended{balance} + row.interest);
            row.balance = balance;
            // The negated comparison also stops a balance that has become NaN.
            if (!(balance <= HighestPlanBalance))
                return Outcome::refused(eventFault(
                    plan, holiday,
                    shown(QUORVANT_TEXT("Plan", "the balance grows too large to compute to the cent."))));
            continue;
        }
        // The whole balance is due here, so an extra in force adds nothing and the row's extra
        // stays 0, as does its balance.
        if (k == loan.Balloon) {
            row.principal = balance;
            row.payment = static_cast<double>(Extended{row.principal} + row.interest);
            break;
        }
        const double next = static_cast<double>(Extended{balance} - (Extended{paid} - row.interest));
        if (next <= 0.0) {
            // Paid off: exactly the rest, with as much of the extra as it needs.
            const double rest = static_cast<double>(Extended{balance} - (Extended{payment} - row.interest));
            // The rest is what the level payment alone would leave. With a balance of 250.00,
            // interest of 1.25, a payment of 201.25 and an extra of 100.00, it is 50.00: the extra
            // is cut to 50.00 and the principal is 200.00. When the level payment alone is enough,
            // no extra is taken.
            row.extra = rest > 0.0 ? std::min(rest, extra) : 0.0;
            row.principal = static_cast<double>(Extended{balance} - row.extra);
            row.payment = static_cast<double>(Extended{row.principal} + row.interest);
            break;
        }
        // Some balance would remain after the usual payment, or the branch above would have ended
        // the walk. The payment is raised by that remainder while the extra keeps its full amount.
        if (k == last) {
            // The last listed payment pays what is left beside its extra.
            row.extra = extra;
            row.principal = static_cast<double>(Extended{balance} - extra);
            row.payment = static_cast<double>(Extended{row.principal} + row.interest);
            break;
        }
        row.payment = payment;
        row.principal = static_cast<double>(Extended{payment} - row.interest);
        row.extra = extra;
        row.balance = next;
        balance = next;
    }
    // Every way out of the loop with success has added its own row's interest to the sum first,
    // the final payment's included.
    m_totals.totalInterest = interestSum;
    return Outcome::success();
}

void PlanSchedule::countBase(const LoanRecord& loan, const ScheduleTable& table)
{
    // The plan's walk without events is the first pass of ComputeSchedule,
    // the same figures in the same order, stopped where the walk stops: at
    // the payment that brings the balance to zero or below, else at the
    // last listed payment. The loan's table holds it already.
    const int last = lastListedPayment(loan);
    double interest = 0.0;
    int k = 1;
    // The loop has no bound of its own: it ends at the last listed payment at the latest, which
    // computeRows has made sure is at least 1. The interest is added before the test so that the
    // final payment's counts.
    for (;; ++k) {
        interest = addToSum(interest, table[k].Interest);
        if (k == last || table[k].Balance <= 0.0)
            break;
    }
    m_totals.basePayments = k;
    m_totals.baseInterest = interest;
}

Outcome prepareAndComputePlan(LoanRecord& loan, ScheduleTable& table, const PaymentPlan& plan,
                              PlanSchedule& schedule)
{
    // This fills in the loan and its table, which the plan then reads. If it refuses, the schedule
    // is not touched and keeps whatever it held before.
    if (Outcome computed = prepareAndCompute(loan, table); !computed)
        return computed;
    return schedule.compute(loan, table, plan);
}

} // namespace quorvant
