// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/budget.h"

#include "model/format.h"
#include "model/shown_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvant {
namespace {

// Distinct payment counts one year of the Years field adds: with twelve or
// more payments a year, Months 0 to 11 after each whole year; with fewer,
// the years overlap and every count up to the longest can be written.
int countsPerYear(int numPay)
{
    return std::min(numPay, HighestMonths + 1);
}

// The payment counts Years and Months can write, in increasing order: index
// 0 is no payment at all, lastDurationIndex the longest duration.
int lastDurationIndex(int numPay)
{
    return countsPerYear(numPay) * HighestYears + HighestMonths;
}

int countAtIndex(int index, int numPay)
{
    const int perYear = countsPerYear(numPay);
    return numPay * (index / perYear) + index % perYear;
}

// The whole cents of an amount or the hundredths of a rate as the number a
// field's two-decimal text reads as: both the division and the reading
// round the same quotient to the nearest double.
double hundredths(long value)
{
    return static_cast<double>(value) / 100;
}

// The value of the field between `best` and `nearest` (the value that is
// best when it fits and the one that needs the least), with the payment
// falling from `nearest` towards `best`. `paymentAt` gives the payment of a
// value; the payment is monotonic, so halving the distance between a value
// that fits and one that does not ends at the two neighbours between which
// the payment crosses the target.
template <class PaymentAt>
BudgetSearch searchField(long best, long nearest, bool bestIsLimit, double target, PaymentAt paymentAt)
{
    const double bestPayment = paymentAt(best);
    if (bestPayment <= target)
        return {bestIsLimit ? BudgetResult::Limit : BudgetResult::Best, best, bestPayment};
    long fitting = nearest;
    double fittingPayment = paymentAt(nearest);
    if (!(fittingPayment <= target))
        return {BudgetResult::NotCovered, nearest, fittingPayment};
    long failing = best;
    while (std::labs(failing - fitting) > 1) {
        const long middle = fitting + (failing - fitting) / 2;
        const double payment = paymentAt(middle);
        if (payment <= target) {
            fitting = middle;
            fittingPayment = payment;
        } else {
            failing = middle;
        }
    }
    return {BudgetResult::Best, fitting, fittingPayment};
}

std::string decimalText(double value)
{
    std::string text;
    appendDecimal(text, value);
    return text;
}

// "A payment of $ X covers $ A at R % in D, which need $ P.", naming the
// field's limit when it is the answer and saying "or less" of the longest
// duration that is not enough.
std::string budgetSentence(const BudgetAnswer& answer, double target, BudgetUnknown unknown)
{
    const LoanRecord& loan = answer.loan;
    ProgramText sentence =
        QUORVANT_TEXT("Budget", "A payment of $ %s covers $ %s at %s %% in %s, which need $ %s.");
    if (answer.result == BudgetResult::NotCovered)
        sentence =
            unknown == BudgetUnknown::Duration
                ? QUORVANT_TEXT("Budget", "A payment of $ %s does not cover $ %s at %s %% in %s or less, "
                                          "which need $ %s.")
                : QUORVANT_TEXT("Budget",
                                "A payment of $ %s does not cover $ %s at %s %% in %s, which need $ %s.");
    else if (answer.result == BudgetResult::Limit && unknown == BudgetUnknown::Amount)
        sentence =
            QUORVANT_TEXT("Budget", "A payment of $ %s covers the largest amount, $ %s at %s %% in %s, "
                                    "which need $ %s.");
    else if (answer.result == BudgetResult::Limit)
        sentence = QUORVANT_TEXT("Budget", "A payment of $ %s covers the highest rate, $ %s at %s %% in %s, "
                                           "which need $ %s.");
    return shownFormat(sentence, decimalText(target), decimalText(loan.Amount), decimalText(loan.Intrate),
                       durationText(loan.Years, loan.Months), decimalText(loan.PaymentAmount));
}

} // namespace

std::string durationText(int years, int months)
{
    const std::string yearsText = shownFormat(
        years == 1 ? QUORVANT_TEXT("Budget", "%d year") : QUORVANT_TEXT("Budget", "%d years"), years);
    const std::string monthsText = shownFormat(
        months == 1 ? QUORVANT_TEXT("Budget", "%d month") : QUORVANT_TEXT("Budget", "%d months"), months);
    if (months == 0)
        return yearsText;
    if (years == 0)
        return monthsText;
    return shownFormat(QUORVANT_TEXT("Budget", "%s and %s"), yearsText, monthsText);
}

int longestPaymentCount(int numPay)
{
    return numPay * HighestYears + HighestMonths;
}

Duration durationOfCount(int count, int numPay)
{
    const int years = std::min<int>(HighestYears, count / numPay);
    return {static_cast<Int16>(years), static_cast<Int16>(count - numPay * years)};
}

bool isDurationCount(int count, int numPay)
{
    if (numPay < 1 || count < 1 || count > longestPaymentCount(numPay))
        return false;
    return durationOfCount(count, numPay).months <= HighestMonths;
}

BudgetSearch searchBudget(const LoanRecord& loan, double target, BudgetUnknown unknown)
{
    switch (unknown) {
    case BudgetUnknown::Amount: {
        const double periodRate = periodRateOf(loan);
        const int count = paymentCountOf(loan);
        return searchField(HighestAmountCents, LowestAmountCents, true, target,
                           [&](long cents) { return levelPayment(hundredths(cents), periodRate, count); });
    }
    case BudgetUnknown::Rate: {
        const int count = paymentCountOf(loan);
        return searchField(HighestRateSteps, LowestRateSteps, true, target, [&](long steps) {
            return levelPayment(loan.Amount, periodRateOf(hundredths(steps), loan.NumPay), count);
        });
    }
    case BudgetUnknown::Duration: {
        const double periodRate = periodRateOf(loan);
        const int numPay = loan.NumPay;
        BudgetSearch found = searchField(1, lastDurationIndex(numPay), false, target, [&](long index) {
            return levelPayment(loan.Amount, periodRate, countAtIndex(static_cast<int>(index), numPay));
        });
        found.value = countAtIndex(static_cast<int>(found.value), numPay);
        return found;
    }
    }
    return {};
}

void setBudgetValue(LoanRecord& loan, BudgetUnknown unknown, long value)
{
    switch (unknown) {
    case BudgetUnknown::Amount:
        loan.setAmountText(format("%.2f", hundredths(value)));
        break;
    case BudgetUnknown::Rate:
        loan.setIntrateText(format("%.2f", hundredths(value)));
        break;
    case BudgetUnknown::Duration: {
        const Duration duration = durationOfCount(static_cast<int>(value), loan.NumPay);
        loan.Years = duration.years;
        loan.Months = duration.months;
        break;
    }
    }
}

BudgetAnswer solveBudget(const LoanRecord& loan, double target, BudgetUnknown unknown, ScheduleTable& table)
{
    BudgetAnswer answer;
    answer.loan = loan;
    if (!std::isfinite(target)) {
        answer.message = shown(QUORVANT_TEXT("Budget", "The payment you can make must be a number."));
        return answer;
    }
    // Whether the loan can be computed with the unknown at its first value;
    // the checks are the same for every value of the field. One payment can
    // be written whatever the payments a year.
    LoanRecord first = loan;
    if (unknown == BudgetUnknown::Duration) {
        first.Years = 0;
        first.Months = 1;
    } else {
        setBudgetValue(first, unknown,
                       unknown == BudgetUnknown::Amount ? LowestAmountCents : LowestRateSteps);
    }
    if (const Outcome checked = checkLoan(first); !checked) {
        answer.message = checked.reason();
        return answer;
    }

    const BudgetSearch found = searchBudget(loan, target, unknown);
    setBudgetValue(answer.loan, unknown, found.value);
    if (const Outcome computed = prepareAndCompute(answer.loan, table); !computed) {
        answer.loan = loan;
        answer.message = computed.reason();
        return answer;
    }
    answer.result = found.result;
    answer.value = found.value;
    answer.message = budgetSentence(answer, target, unknown);
    return answer;
}

} // namespace quorvant
