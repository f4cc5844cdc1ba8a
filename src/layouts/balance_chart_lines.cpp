// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/balance_chart_lines.h"

#include "platform/worker_threads.h"

#include <algorithm>
#include <functional>

namespace quorvant {

BalanceChartLines::BalanceChartLines() = default;

namespace {

// From this many payments on, the schedules, and then the lines' balances,
// are computed side by side on the worker threads; for fewer, waking the
// threads would cost more than it saves.
constexpr int PaymentsComputedTogether = 2048;

void runAll(bool together, std::span<const std::function<void()>> tasks)
{
    if (together) {
        runTogether(tasks);
        return;
    }
    for (const std::function<void()>& task : tasks)
        task();
}

} // namespace

const Outcome& BalanceChartLines::compute(const LoanRecord& loan, const ChartOptions& options)
{
    using Extended = long double;
    ++m_generation;
    m_loan = loan;
    m_years.clear();
    m_whatIf.reset();
    m_whatIfOfAnotherLoan = false;
    m_plan.reset();
    m_planOutcome = Outcome::success();
    m_listedInterest = 0.0;
    m_lastPayment = 0;
    m_balances.clear();
    m_whatIfBalances.clear();
    m_planBalances.clear();
    m_outcome = PrepareLoan(m_loan, m_table);
    if (!m_outcome)
        return m_outcome;
    const bool together = m_loan.PaymentCount >= PaymentsComputedTogether;

    // First the loan's own schedule, the larger payment's and the plan's
    // rows, each on its own table and its own copy of the loan as prepared.
    // The larger payment's schedule starts from the same opening balance.
    std::vector<std::function<void()>> tasks;
    tasks.emplace_back([this] { ComputeSchedule(m_loan, m_table); });
    LoanRecord faster;
    LargerPaymentRun run;
    if (options.additional) {
        faster = m_loan;
        m_whatIfTable[0] = m_table[0];
        tasks.emplace_back([&] { run = RunLargerPayment(faster, m_whatIfTable, *options.additional); });
    }
    LoanRecord planned;
    if (!options.plan.empty()) {
        planned = m_loan;
        tasks.emplace_back([&] { m_planOutcome = m_planSchedule.computeRows(planned, options.plan); });
    }
    runAll(together, tasks);

    // Then from the schedules: the listing's years, and each line's
    // balances.
    m_lastPayment = lastListedPayment(m_loan);
    m_lastPaymentDate = PaymentDateOf(m_loan, m_lastPayment);
    tasks.clear();
    tasks.emplace_back([this] { m_listedInterest = ListYears(m_loan, m_table, m_years); });
    tasks.emplace_back([this] {
        m_balances.resize(static_cast<std::size_t>(m_lastPayment) + 1);
        m_balances[0] = m_table[0].Balance;
        for (int k = 1; k <= m_lastPayment; ++k)
            m_balances[static_cast<std::size_t>(k)] = presentRow(m_loan, m_table, k).balance;
        m_lowest = std::min(0.0, m_loan.Amount);
        m_highest = std::max(0.0, m_loan.Amount);
        takeIn(balances().subspan(1));
    });
    double whatIfInterest = 0.0;
    if (options.additional)
        tasks.emplace_back([&] { whatIfInterest = lineWhatIf(faster.LargerPayment, run); });
    if (!options.plan.empty() && m_planOutcome)
        tasks.emplace_back([this] { linePlan(); });
    runAll(together, tasks);

    for (const ListedYear& year : m_years) {
        // Stacked as the bars are: amounts above zero upwards, below it downwards.
        const double up = std::max(0.0, year.principal) + std::max(0.0, year.interest);
        const double down = std::min(0.0, year.principal) + std::min(0.0, year.interest);
        m_highest = std::max(m_highest, up);
        m_lowest = std::min(m_lowest, down);
    }
    if (m_whatIf) {
        m_whatIf->line.interestSaved = static_cast<double>(Extended{m_listedInterest} - whatIfInterest);
        takeIn(whatIfBalances());
    } else {
        m_whatIfOfAnotherLoan = options.whatIfOfAnotherLoan;
    }
    if (m_plan)
        takeIn(planBalances());
    return m_outcome;
}

void BalanceChartLines::takeIn(std::span<const double> balances)
{
    for (const double balance : balances) {
        m_lowest = std::min(m_lowest, balance);
        m_highest = std::max(m_highest, balance);
    }
}

double BalanceChartLines::lineWhatIf(double largerPayment, const LargerPaymentRun& run)
{
    using Extended = long double;
    ChartLine line;
    // A balloon payment before the new duration pays off what is left, as
    // it does in the listing.
    line.lastPayment = std::min(run.newDuration, m_lastPayment);
    line.paidOff = line.lastPayment == m_loan.Balloon || m_whatIfTable[line.lastPayment].Balance <= 0.0;
    line.lastPaymentDate = PaymentDateOf(m_loan, line.lastPayment);
    const LargerPaymentResult result{run.newDuration,
                                     static_cast<double>(Extended{m_loan.TotalInterest} - run.interest)};
    m_whatIf = ChartWhatIf{largerPayment, result, line};
    m_whatIfBalances.resize(static_cast<std::size_t>(std::max(0, line.lastPayment)) + 1);
    for (int k = 0; k <= line.lastPayment; ++k)
        m_whatIfBalances[static_cast<std::size_t>(k)] = whatIfBalanceAt(k);
    double interest = 0.0;
    for (int k = 1; k <= line.lastPayment; ++k)
        interest = addToSum(interest, m_whatIfTable[k].Interest);
    return interest;
}

void BalanceChartLines::linePlan()
{
    m_planSchedule.computeTotals(m_loan, m_table);
    const PlanTotals& totals = m_planSchedule.totals();
    ChartLine line;
    line.lastPayment = totals.payments;
    line.paidOff = true; // every plan ends paying what is left
    line.lastPaymentDate = PaymentDateOf(m_loan, totals.payments);
    line.interestSaved = totals.interestSaved;
    m_plan = line;
    m_planBalances.resize(static_cast<std::size_t>(std::max(0, line.lastPayment)) + 1);
    for (int k = 0; k <= line.lastPayment; ++k)
        m_planBalances[static_cast<std::size_t>(k)] = planBalanceAt(k);
}

double BalanceChartLines::balanceAt(int k) const
{
    if (k <= 0)
        return m_table[0].Balance;
    if (static_cast<std::size_t>(k) < m_balances.size())
        return m_balances[static_cast<std::size_t>(k)];
    return presentRow(m_loan, m_table, k).balance;
}

double BalanceChartLines::whatIfBalanceAt(int k) const
{
    if (!m_whatIf || k <= 0)
        return m_table[0].Balance;
    // The payment that brings the balance to zero or below pays it off, and
    // so does the balloon payment.
    if (k >= m_whatIf->line.lastPayment && m_whatIf->line.paidOff)
        return 0.0;
    return m_whatIfTable[k].Balance;
}

double BalanceChartLines::planBalanceAt(int k) const
{
    if (!m_plan || k <= 0)
        return m_table[0].Balance;
    const std::span<const PlanRow> rows = m_planSchedule.rows();
    return rows[static_cast<std::size_t>(std::min(k, m_plan->lastPayment) - 1)].balance;
}

} // namespace quorvant
