// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the balance chart shows, computed apart from any drawing: the loan's
// schedule and the listing's years, the balance after each listed payment,
// and beside it the balance of the Additional Payments what-if (every
// payment larger by an amount) and of the payment plan, each with the
// payment it ends with and the interest it saves beside the listing's Total
// Interest Paid; and the lowest and highest amounts the chart must take in.
// compute() runs the schedules once and keeps each line's balances, so that
// a drawing of them, however often, only reads them. It works on its own
// copy of the loan and its own tables, never on the schedule the schedule
// windows' what-if dialogs work on. For a long loan the three schedules are
// computed at once on the worker threads, each on its own table, and then
// the listing's years beside each line's balances.
#pragma once

#include "base/outcome.h"
#include "model/listed_payments.h"
#include "model/loan_record.h"
#include "model/payment_plan.h"
#include "model/schedule.h"
#include "model/what_if.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvant {

// What the chart draws beside the loan's own balance.
struct ChartOptions {
    // The Additional Payments what-if: the amount added to every payment.
    std::optional<double> additional{};
    // The dialog holds a what-if of another loan than this one (the one
    // another schedule window lists): no line for it, and the legend says so.
    bool whatIfOfAnotherLoan = false;
    // Drawn as the line "With plan" unless empty.
    PaymentPlan plan{};
};

// A balance line beside the loan's own, in the terms of the chart's header.
struct ChartLine {
    // The payment it ends with: the one that pays the balance off, the
    // balloon payment, or the loan's last payment.
    int lastPayment = 0;
    bool paidOff = true; // false: a balance is left after lastPayment
    PaymentDate lastPaymentDate;
    // The header's Total Interest Paid less this line's interest, each
    // through its own last payment.
    double interestSaved = 0.0;
};

struct ChartWhatIf {
    double largerPayment = 0.0;
    LargerPaymentResult result; // as LargerPaymentWhatIf gives it: the dialog's figures
    ChartLine line;
};

class BalanceChartLines {
public:
    // Allocates the two schedule tables once; every compute reuses them.
    BalanceChartLines();

    // The lines of `loan`, computed on a copy, with those `options` asks
    // for. A loan checkLoan refuses is only kept, for its labels, with the
    // reason.
    const Outcome& compute(const LoanRecord& loan, const ChartOptions& options = {});

    const Outcome& outcome() const { return m_outcome; }
    // The loan as computed: inputs as given, derived values as computed.
    const LoanRecord& loan() const { return m_loan; }
    // The listing's years; each one bar.
    const std::vector<ListedYear>& years() const { return m_years; }
    // What the listing's "Total Interest Paid" line says.
    double listedInterest() const { return m_listedInterest; }
    int lastPayment() const { return m_lastPayment; }
    PaymentDate lastPaymentDate() const { return m_lastPaymentDate; }
    const std::optional<ChartWhatIf>& whatIf() const { return m_whatIf; }
    bool whatIfOfAnotherLoan() const { return m_whatIfOfAnotherLoan; }
    // The plan's line; none for an empty plan or one checkPlan refuses,
    // whose reason planOutcome() gives.
    const std::optional<ChartLine>& plan() const { return m_plan; }
    const Outcome& planOutcome() const { return m_planOutcome; }
    // The plan's schedule behind the line, while plan() has one.
    const PlanSchedule& planSchedule() const { return m_planSchedule; }

    // The balance after payment k, as the listing shows it (0 to
    // lastPayment), as the larger payment leaves it and as the plan does (0
    // to the line's last payment).
    double balanceAt(int k) const;
    double whatIfBalanceAt(int k) const;
    double planBalanceAt(int k) const;
    // The same, from payment 0 to the line's last; empty for a line not drawn.
    std::span<const double> balances() const { return m_balances; }
    std::span<const double> whatIfBalances() const { return m_whatIfBalances; }
    std::span<const double> planBalances() const { return m_planBalances; }

    // Of every balance and every year's bar as it stacks, and zero.
    double lowest() const { return m_lowest; }
    double highest() const { return m_highest; }
    // Changes with every compute, so that what was drawn of the lines
    // before knows it is out of date.
    std::uint64_t generation() const { return m_generation; }

private:
    // Each line from its schedule, but for what needs the listing's years:
    // the larger payment's gives the interest of its payments.
    double lineWhatIf(double largerPayment, const LargerPaymentRun& run);
    void linePlan();
    void takeIn(std::span<const double> balances); // widens lowest and highest to take them in

    LoanRecord m_loan;
    ScheduleTable m_table;
    ScheduleTable m_whatIfTable;
    PlanSchedule m_planSchedule;
    Outcome m_outcome = Outcome::success();
    std::vector<ListedYear> m_years;
    double m_listedInterest = 0.0;
    int m_lastPayment = 0;
    PaymentDate m_lastPaymentDate;
    std::optional<ChartWhatIf> m_whatIf;
    bool m_whatIfOfAnotherLoan = false;
    std::optional<ChartLine> m_plan;
    Outcome m_planOutcome = Outcome::success();
    std::vector<double> m_balances;
    std::vector<double> m_whatIfBalances;
    std::vector<double> m_planBalances;
    double m_lowest = 0.0;
    double m_highest = 0.0;
    std::uint64_t m_generation = 0;
};

} // namespace quorvant
