// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/schedule.h"
#include "model/shown_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace quorvant {
namespace {

using Extended = long double;

// The most the program can compute to the cent: nine digits of amount, the
// widest the amount field holds without an exponent, and five digits of rate.
constexpr double AmountLimit = 999999999.0;
constexpr double IntrateLimit = 99999.0;

} // namespace

bool isNumPayChoice(int numPay)
{
    return numPay == 1 || numPay == 4 || numPay == 12 || numPay == 24;
}

double periodRateOf(double annualPercent, int numPay)
{
    return static_cast<double>(Extended{annualPercent} / (numPay * 100));
}

double periodRateOf(const LoanRecord& loan)
{
    return periodRateOf(loan.Intrate, loan.NumPay);
}

std::string_view halfMonthName(int index)
{
    return MonthNames[static_cast<std::size_t>(index / 2)];
}

long double PaymentFor(double principal, double periodRate, int count)
{
    const double p = std::pow(static_cast<double>(1 + Extended{periodRate}), static_cast<double>(count));
    const Extended d = 1 - 1 / Extended{p};
    return (Extended{periodRate} / d) * principal;
}

Outcome checkLoan(const LoanRecord& loan, unsigned checks)
{
    if (!isNumPayChoice(loan.NumPay))
        return Outcome::refused(shownFormat(
            QUORVANT_TEXT("Schedule", "The number of payments a year is %d; it must be 1, 4, 12 or 24."),
            int{loan.NumPay}));
    if ((checks & CheckCalendar) != 0) {
        if (loan.Stmnth < 0 || loan.Stmnth > 11)
            return Outcome::refused(shownFormat(
                QUORVANT_TEXT("Schedule",
                              "The start month is %d; it must be a month from January (0) to December (11)."),
                int{loan.Stmnth}));
        if (loan.Enmnth < 0 || loan.Enmnth > 11)
            return Outcome::refused(shownFormat(
                QUORVANT_TEXT(
                    "Schedule",
                    "The year-end month is %d; it must be a month from January (0) to December (11)."),
                int{loan.Enmnth}));
    }
    if (!(loan.Intrate > 0.0))
        return Outcome::refused(shownFormat(
            QUORVANT_TEXT("Schedule", "The interest rate is %s; a schedule needs a rate above 0%%."),
            loan.IntrateText));
    if (!(loan.Intrate <= IntrateLimit))
        return Outcome::refused(shownFormat(
            QUORVANT_TEXT("Schedule", "The interest rate %s is too large to compute."), loan.IntrateText));
    const double periodRate = periodRateOf(loan);
    if (!(static_cast<double>(1 + Extended{periodRate}) > 1.0))
        return Outcome::refused(
            shownFormat(QUORVANT_TEXT("Schedule", "The interest rate %s is too small to compute a payment."),
                        loan.IntrateText));
    if (!(std::fabs(loan.Amount) <= AmountLimit))
        return Outcome::refused(shownFormat(
            QUORVANT_TEXT("Schedule", "The amount %s is too large to compute."), loan.AmountText));
    if ((checks & CheckPaymentCount) != 0) {
        const int count = paymentCountOf(loan);
        if (count <= 0)
            return Outcome::refused(shownFormat(
                QUORVANT_TEXT(
                    "Schedule",
                    "The loan has no payments: a duration of %d years and %d further payments gives %d."),
                int{loan.Years}, int{loan.Months}, count));
    }
    return Outcome::success();
}

Outcome PrepareLoan(LoanRecord& loan, ScheduleTable& table)
{
    Outcome check = checkLoan(loan);
    if (!check)
        return check;
    loan.PeriodRate = periodRateOf(loan);
    loan.PaymentCount = paymentCountOf(loan);
    loan.PaymentAmount = levelPayment(loan.Amount, loan.PeriodRate, loan.PaymentCount);
    table[0].Balance = loan.Amount;
    return Outcome::success();
}

namespace {

// ComputeSchedule's loop, built into each of its forms below.
[[gnu::always_inline]] inline void scheduleRows(LoanRecord& loan, ScheduleTable& table)
{
    const int n = loan.PaymentCount;
    loan.TotalInterest = 0.0;
    for (int k = 1; k <= n; ++k) {
        table[k].Interest = roundUpToCent(Extended{table[k - 1].Balance} * loan.PeriodRate);
        table[k].Balance = static_cast<double>(Extended{table[k - 1].Balance} -
                                               (Extended{loan.PaymentAmount} - table[k].Interest));
        loan.TotalInterest = static_cast<double>(Extended{loan.TotalInterest} + table[k].Interest);
    }
    if (loan.Intsw != RuleOf78 || n <= 0)
        return;

    // Rule of 78: payment k carries the share (n - (k - 1)) / D of the
    // interest, D the sum of the payment numbers; the last takes what is left.
    const long long d = static_cast<long long>(n) * (n + 1) / 2;
    double remaining = loan.TotalInterest;
    for (int k = 1; k <= n; ++k) {
        if (k == n) {
            table[k].Interest = remaining;
        } else {
            const Extended share = Extended(n - (k - 1)) / Extended(d);
            table[k].Interest = roundUpToCent(share * loan.TotalInterest);
        }
        table[k].Balance = static_cast<double>(Extended{table[k - 1].Balance} -
                                               (Extended{loan.PaymentAmount} - table[k].Interest));
        remaining = static_cast<double>(Extended{remaining} - table[k].Interest);
    }
}

#if defined(__x86_64__) && !defined(__SSE4_1__) && (defined(__GNUC__) || defined(__clang__))
#define QUORVANT_SCHEDULE_SSE41 1
// The same loop for processors with SSE 4.1, whose rounding instruction
// takes roundUpToCent's ceiling in one step where plain x86-64 takes
// several: the very same figures, a sixth sooner.
[[gnu::target("sse4.1")]] void scheduleRowsSse41(LoanRecord& loan, ScheduleTable& table)
{
    scheduleRows(loan, table);
}

bool hasSse41()
{
    static const bool has = __builtin_cpu_supports("sse4.1") != 0;
    return has;
}
#endif

} // namespace

void ComputeSchedule(LoanRecord& loan, ScheduleTable& table)
{
#ifdef QUORVANT_SCHEDULE_SSE41
    if (hasSse41()) {
        scheduleRowsSse41(loan, table);
        return;
    }
#endif
    scheduleRows(loan, table);
}

Outcome prepareAndCompute(LoanRecord& loan, ScheduleTable& table)
{
    Outcome prepared = PrepareLoan(loan, table);
    if (prepared)
        ComputeSchedule(loan, table);
    return prepared;
}

bool sameScheduleInputs(const LoanRecord& a, const LoanRecord& b)
{
    const auto inputs = [](const LoanRecord& loan) {
        return std::tie(loan.Amount, loan.Intrate, loan.Years, loan.Months, loan.NumPay, loan.Balloon,
                        loan.Intsw, loan.Stmnth, loan.Enmnth, loan.Year);
    };
    return inputs(a) == inputs(b);
}

PresentedRow presentRow(const LoanRecord& loan, const ScheduleTable& table, int k)
{
    const ScheduleRow& row = table[k];
    const double previous = table[k - 1].Balance;
    const Extended regularPrincipal = Extended{loan.PaymentAmount} - row.Interest;
    PresentedRow shown;
    shown.interest = row.Interest;
    if (loan.Balloon == k) {
        shown.rule = PresentedRow::Rule::Balloon;
        shown.principal = previous;
        shown.balance = 0.0;
    } else if (previous < regularPrincipal) {
        shown.rule = PresentedRow::Rule::Final;
        shown.principal = previous;
        shown.balance = 0.0;
    } else {
        shown.principal = static_cast<double>(regularPrincipal);
        shown.balance = row.Balance;
    }
    return shown;
}

int lastListedPayment(const LoanRecord& loan)
{
    if (loan.Balloon >= 1 && loan.Balloon <= loan.PaymentCount)
        return loan.Balloon;
    return loan.PaymentCount;
}

YearGroupingParameters groupingFor(const LoanRecord& loan)
{
    switch (loan.NumPay) {
    case 12:
        return {loan.Stmnth, loan.Enmnth};
    case 24:
        return {2 * loan.Stmnth, 2 * loan.Enmnth + 1};
    case 4:
        return {loan.Stmnth / 3, 3};
    default:
        return {0, 3};
    }
}

std::string shownMonthName(int month)
{
    static constexpr ProgramText Names[] = {
        QUORVANT_TEXT("Periods", "January"),   QUORVANT_TEXT("Periods", "February"),
        QUORVANT_TEXT("Periods", "March"),     QUORVANT_TEXT("Periods", "April"),
        QUORVANT_TEXT("Periods", "May"),       QUORVANT_TEXT("Periods", "June"),
        QUORVANT_TEXT("Periods", "July"),      QUORVANT_TEXT("Periods", "August"),
        QUORVANT_TEXT("Periods", "September"), QUORVANT_TEXT("Periods", "October"),
        QUORVANT_TEXT("Periods", "November"),  QUORVANT_TEXT("Periods", "December"),
    };
    return shown(Names[static_cast<std::size_t>(month)]);
}

std::string shownPeriodName(int numPay, int periodIndex)
{
    static constexpr ProgramText Quarters[] = {
        QUORVANT_TEXT("Periods", "First"),
        QUORVANT_TEXT("Periods", "Second"),
        QUORVANT_TEXT("Periods", "Third"),
        QUORVANT_TEXT("Periods", "Fourth"),
    };
    switch (numPay) {
    case 12:
        return shownMonthName(periodIndex);
    case 24:
        return shownMonthName(periodIndex / 2);
    case 4:
        return shown(Quarters[static_cast<std::size_t>(periodIndex)]);
    default:
        return {};
    }
}

std::string shownPeriodLabel(int numPay, int periodIndex)
{
    std::string label = shownPeriodName(numPay, periodIndex);
    if (label.empty())
        return label;
    // Nine characters, however many bytes each takes.
    const auto characters = std::count_if(
        label.begin(), label.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (characters < 9)
        label.append(static_cast<std::size_t>(9 - characters), ' ');
    return label;
}

std::string_view periodLabel(int numPay, int periodIndex)
{
    switch (numPay) {
    case 12:
        return MonthNames[static_cast<std::size_t>(periodIndex)];
    case 24:
        return halfMonthName(periodIndex);
    case 4:
        return QuarterNames[static_cast<std::size_t>(periodIndex)];
    default:
        return {};
    }
}

} // namespace quorvant
