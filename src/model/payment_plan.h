// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The payment plan: what the borrower means to pay beside the loan's own
// payments, the rate changes expected, the payments recast and the payment
// holidays taken, and the schedule that follows. The plan's schedule runs
// the loan's own arithmetic from the loan's first payment to its last listed
// one: the same extended precision, interest rounded up to the cent on the
// balance before each payment, a payment recomputed and rounded up as
// PrepareLoan computes it wherever the rate changes or the payment is
// recast, and each extra paid with its payment as the Additional Payments
// what-if pays its larger payment. It ends with the payment that pays the
// balance off, with the balloon payment, or with the last listed payment,
// which pays whatever is left: no plan ends owing anything. What it saves
// is counted against the loan as scheduled, the same schedule without
// events.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"
#include "model/schedule.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvant {

enum class PlanEventKind { LumpSum, ExtraEveryPayment, RateChange, Recast, PaymentHoliday };

// Every kind, in the order the Payment Plan window offers them.
inline constexpr PlanEventKind PlanEventKinds[] = {PlanEventKind::LumpSum, PlanEventKind::ExtraEveryPayment,
                                                   PlanEventKind::RateChange, PlanEventKind::Recast,
                                                   PlanEventKind::PaymentHoliday};

// "Lump sum", "Extra every payment", "Rate change", "Recast", "Payment
// holiday": the kind as the parameter file names it.
std::string_view planEventKindName(PlanEventKind kind);
// The kind's name in the language shown (model/shown_text.h).
std::string shownPlanEventKindName(PlanEventKind kind);

// What an event of a kind holds beside its first payment: an amount (a lump
// sum, an extra), a rate (a rate change), a last payment (an extra's, which
// may be left out for the end of the loan, and a holiday's, which may not).
constexpr bool planEventHasAmount(PlanEventKind kind)
{
    return kind == PlanEventKind::LumpSum || kind == PlanEventKind::ExtraEveryPayment;
}
constexpr bool planEventHasRate(PlanEventKind kind)
{
    return kind == PlanEventKind::RateChange;
}
constexpr bool planEventHasValue(PlanEventKind kind)
{
    return planEventHasAmount(kind) || planEventHasRate(kind);
}
constexpr bool planEventHasLastPayment(PlanEventKind kind)
{
    return kind == PlanEventKind::ExtraEveryPayment || kind == PlanEventKind::PaymentHoliday;
}

// The range of the amount of a lump sum or an extra, both bounds included;
// a rate change's rate lies within the Interest Rate field's range
// (LowestRate to HighestRate).
inline constexpr double LowestPlanAmount = 0.01;
inline constexpr double HighestPlanAmount = 9999999.99;

struct PlanEvent {
    PlanEventKind kind = PlanEventKind::LumpSum;
    int from = 1;          // the payment; an extra's or a holiday's first payment
    std::optional<int> to; // an extra's last payment (none: to the end), a holiday's; no other kind has one
    double value = 0.0;    // dollars; a rate change's annual rate in percent; 0 for a recast and a holiday

    static PlanEvent lumpSum(int payment, double amount)
    {
        return {PlanEventKind::LumpSum, payment, {}, amount};
    }
    static PlanEvent extraEveryPayment(double amount, int from, std::optional<int> to = {})
    {
        return {PlanEventKind::ExtraEveryPayment, from, to, amount};
    }
    static PlanEvent rateChange(int payment, double percent)
    {
        return {PlanEventKind::RateChange, payment, {}, percent};
    }
    static PlanEvent recast(int payment) { return {PlanEventKind::Recast, payment, {}, 0.0}; }
    static PlanEvent paymentHoliday(int from, int to)
    {
        return {PlanEventKind::PaymentHoliday, from, to, 0.0};
    }

    friend bool operator==(const PlanEvent&, const PlanEvent&) = default;
};

// "the lump sum with payment 12", "the extra with every payment from 13 to
// 24" (or "from 13 on"), "the rate change with payment 61", "the recast
// with payment 61", "the payment holiday from 13 to 15": how a message names
// the event, in the language shown.
std::string describePlanEvent(const PlanEvent& event);

// The events in the order the user lists them; an event is named by its
// place in this list (1 for the first), or, in a plan read from a file
// whose numbers are not those places, by its number there ("the file's
// event 3"). No events: the loan as it stands.
struct PaymentPlan {
    std::vector<PlanEvent> events;
    // The number of each of the first events in the file the plan was read
    // from (its key EventN), where a line the reader could not read, or a
    // number the file skips, makes them differ from the places; empty when
    // the events are numbered by their places, as in a plan the user made.
    std::vector<int> fileNumbers{};

    bool empty() const { return events.empty(); }
    friend bool operator==(const PaymentPlan&, const PaymentPlan&) = default;
};

// Whether the plan can be computed on the loan, prepared by PrepareLoan;
// refused with a message that names the first event at fault ("Event 2, the
// lump sum with payment 400: ...", or "The file's event 3, ..." by its
// number in the file) and the reason: a payment the plan does
// not have, a last payment before the first, an amount or a rate out of its
// range, a holiday that takes in the last listed payment (the balloon
// payment among them) or overlaps another, a second rate change or recast
// with one payment. A Rule of 78 loan is refused whatever the plan holds,
// with the Additional Payments what-if's message, "Use for simple interest
// loans only.".
Outcome checkPlan(const LoanRecord& loan, const PaymentPlan& plan);

// One payment of the plan's schedule. appendPeriodName (schedule_rows.h)
// names its period as the listing does; ListingCalendar(loan, k) gives the
// same period and year for any payment number k, an event's among them.
//
// Each payment comes to payment + extra, and payment is principal +
// interest: the level payment in force on every ordinary payment, what is
// left with the payment that pays the loan off (early, with the last listed
// payment or with the balloon payment), and 0.00 with a holiday's payment,
// whose interest is added to the balance (a principal of minus the
// interest).
struct PlanRow {
    int number = 0;           // 1 to the plan's last payment
    int year = 0;             // the calendar year the listing gives it
    int periodIndex = 0;      // its month, half month or quarter, as the listing labels it
    bool closesYear = false;  // the listing reports its year's interest after it
    bool rateChanged = false; // a rate change takes effect with this payment
    bool recast = false;      // the payment is recast with this one, by a recast or after a holiday
    bool holiday = false;     // nothing is paid with this payment
    double rate = 0.0;        // the annual rate in force, percent
    double payment = 0.0;     // principal + interest, without the extra
    double principal = 0.0;   // the part of the payment, without the extra, that pays the balance
    double extra = 0.0;       // what the plan pays beside it
    double interest = 0.0;    // on the balance before it, rounded up to the cent
    double balance = 0.0;     // after it; 0 once it pays the loan off
    // The payment the plan sets with this one: the level payment in force,
    // new where the rate changes or the payment is recast; the same on the
    // payment that pays the loan off and on a holiday's, where `payment`
    // differs.
    double levelPayment = 0.0;
};

// The base is the plan's own schedule without events: the loan as
// scheduled. Its rows are the schedule listing's up to the payment with
// which the loan's own payment pays the balance off, or up to the last
// listed payment, which pays what is left.
struct PlanTotals {
    int payments = 0;           // the last row's number
    int basePayments = 0;       // the base's last payment
    int paymentsSaved = 0;      // basePayments less payments; below 0 the plan ends later
    double baseInterest = 0.0;  // the interest of the base
    double totalInterest = 0.0; // the sum of the plan's interest, a holiday's among it
    double interestSaved = 0.0; // baseInterest less totalInterest; below 0 the plan costs more
    double lastPayment = 0.0;   // all that the last payment pays: its payment and its extra
};

// The plan's schedule. One is kept and computed again whenever the loan or
// the plan changes: its rows and its working space keep their capacity, so
// computing again allocates nothing once it has held as many rows.
class PlanSchedule {
public:
    // Computes the schedule of `plan` on the loan as prepareAndCompute left
    // it in `table` (which gives the listing's figures). A plan checkPlan
    // refuses is refused with its reason and leaves the schedule empty.
    Outcome compute(const LoanRecord& loan, const ScheduleTable& table, const PaymentPlan& plan);
    // The same in two steps, for a caller that computes the loan's schedule
    // meanwhile: computeRows needs only the loan as PrepareLoan leaves it,
    // and computeTotals, after rows computed, the schedule in `table`.
    Outcome computeRows(const LoanRecord& loan, const PaymentPlan& plan);
    void computeTotals(const LoanRecord& loan, const ScheduleTable& table);

    std::span<const PlanRow> rows() const { return m_rows; }
    const PlanTotals& totals() const { return m_totals; }
    // The payment that pays the loan off: the last row. Only for a computed
    // schedule.
    const PlanRow& payoff() const { return m_rows.back(); }

private:
    Outcome walk(const LoanRecord& loan, const PaymentPlan& plan);
    void countBase(const LoanRecord& loan, const ScheduleTable& table);

    std::vector<PlanRow> m_rows;
    PlanTotals m_totals;
    std::vector<int> m_changes; // the payments at which an event starts or ends, in order
};

// prepareAndCompute, then the plan's schedule: what a consumer that has not
// computed the loan runs. Refused for a loan PrepareLoan refuses or a plan
// checkPlan refuses.
Outcome prepareAndComputePlan(LoanRecord& loan, ScheduleTable& table, const PaymentPlan& plan,
                              PlanSchedule& schedule);

} // namespace quorvant
