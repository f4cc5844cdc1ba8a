// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The arithmetic of a loan: the level payment, the amortization schedule with
// every interest amount rounded up to the cent, the Rule of 78 redistribution,
// how a presentation shows each payment row, and the year grouping.
//
// Numbers follow one convention throughout: every expression is evaluated in
// long double (the x87 80-bit format) and rounded to double exactly where a
// value is stored (a table entry, PeriodRate, PaymentAmount, TotalInterest) or
// passed to std::ceil or std::pow. Changing where a rounding happens changes
// a cent now and then.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorvant {

struct ScheduleRow {
    double Balance = 0.0;  // after this payment; row 0 holds the opening balance
    double Interest = 0.0; // a whole number of cents; unused in row 0
};

// Rows 0 to MaxPaymentCount, so every positive 16-bit payment count fits and
// no index can leave the table. Allocated once; computations never allocate.
// The rows start as zeros the system supplies, which take memory only once
// written: a loan writes the few hundred rows it has, not the half megabyte
// of all of them.
class ScheduleTable {
public:
    static constexpr int MaxPaymentCount = 32767;
    static constexpr std::size_t RowCount = MaxPaymentCount + 1;

    ScheduleTable() : m_rows(zeroedRows()) {}
    ScheduleTable(const ScheduleTable& other) : m_rows(zeroedRows())
    {
        std::copy(other.m_rows.get(), other.m_rows.get() + RowCount, m_rows.get());
    }
    ScheduleTable& operator=(const ScheduleTable& other)
    {
        if (this != &other)
            std::copy(other.m_rows.get(), other.m_rows.get() + RowCount, m_rows.get());
        return *this;
    }

    ScheduleRow& operator[](int k) { return m_rows[static_cast<std::size_t>(k)]; }
    const ScheduleRow& operator[](int k) const { return m_rows[static_cast<std::size_t>(k)]; }

    void clear() { std::fill(m_rows.get(), m_rows.get() + RowCount, ScheduleRow{}); }

private:
    struct Release {
        void operator()(ScheduleRow* rows) const { std::free(rows); }
    };
    // All bits zero is 0.0 in every row.
    static_assert(std::is_trivially_copyable_v<ScheduleRow> && std::numeric_limits<double>::is_iec559);
    static ScheduleRow* zeroedRows()
    {
        void* rows = std::calloc(RowCount, sizeof(ScheduleRow));
        if (rows == nullptr)
            throw std::bad_alloc();
        return static_cast<ScheduleRow*>(rows);
    }

    std::unique_ptr<ScheduleRow[], Release> m_rows;
};

inline constexpr std::array<std::string_view, 12> MonthNames = {
    "January  ", "February ", "March    ", "April    ", "May      ", "June     ",
    "July     ", "August   ", "September", "October  ", "November ", "December "};
inline constexpr std::array<std::string_view, 4> QuarterNames = {"First    ", "Second   ", "Third    ",
                                                                 "Fourth   "};
// The payments-per-year choices as the Parameters dialog offers them.
inline constexpr std::array<std::string_view, 4> NumPayChoices = {" 1", " 4", "12", "24"};

std::string_view halfMonthName(int index); // HalfMonthNames[index], 0 to 23

// A month's, quarter's or half month's name without the blanks that pad it
// to nine characters ("January", "Second").
constexpr std::string_view withoutPadding(std::string_view name)
{
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return name;
}

// Intrate / (NumPay × 100), rounded to double: the rate per payment that
// PrepareLoan stores as PeriodRate; the second form for any annual percent.
double periodRateOf(const LoanRecord& loan);
double periodRateOf(double annualPercent, int numPay);

// value × 100, its ceiling, divided by 100: the one rounding of the program.
// Inline, as every schedule's loop takes it once a payment.
inline double roundUpToCent(long double value)
{
    return static_cast<double>(std::ceil(static_cast<double>(value * 100)) / static_cast<long double>(100));
}

// One step of a running sum of listed figures (a year's interest, the total):
// added in extended precision, kept as a double.
inline double addToSum(double sum, double value)
{
    return static_cast<double>(static_cast<long double>(sum) + value);
}

// The level payment that amortizes `principal` over `count` payments at
// `periodRate` per payment. Not rounded.
long double PaymentFor(double principal, double periodRate, int count);

// PaymentFor rounded up to the cent: the payment PrepareLoan stores as
// PaymentAmount, for inputs it accepts.
inline double levelPayment(double principal, double periodRate, int count)
{
    return roundUpToCent(PaymentFor(principal, periodRate, count));
}

// Whether `numPay` is one of the payments a year the program offers: 1, 4,
// 12 or 24.
bool isNumPayChoice(int numPay);

// Whether the loan's inputs can be computed at all; the reason says why not.
// Nothing is computed for a refused loan. Payments a year, the rate and the
// amount are always checked; the comparison tables, which use neither the
// calendar nor (for durations) the loan's own count, check less.
enum LoanChecks : unsigned {
    CheckCalendar = 1u,     // start and year-end months
    CheckPaymentCount = 2u, // at least one payment
    CheckEverything = CheckCalendar | CheckPaymentCount,
};
Outcome checkLoan(const LoanRecord& loan, unsigned checks = CheckEverything);

// Derives PeriodRate, PaymentCount and PaymentAmount and sets row 0.
// A refused loan (see checkLoan) changes nothing.
Outcome PrepareLoan(LoanRecord& loan, ScheduleTable& table);

// Fills rows 1 to PaymentCount and TotalInterest from the prepared loan;
// redistributes the interest by the Rule of 78 when Intsw is 78.
void ComputeSchedule(LoanRecord& loan, ScheduleTable& table);

// PrepareLoan followed by ComputeSchedule, as every consumer of a current
// schedule runs them.
Outcome prepareAndCompute(LoanRecord& loan, ScheduleTable& table);

// Whether the inputs of `a` and `b` give the same schedule, listed on the
// same calendar: the inputs the computations and the listing read are
// equal (the amount, the rate, the duration, the payments a year, the
// balloon, the interest method, the first and year-end months and the
// year). The texts of the printout, the parties and the bar switches play
// no part.
bool sameScheduleInputs(const LoanRecord& a, const LoanRecord& b);

// How a presentation shows payment k: the balloon payment and the final
// payment pay off the previous balance; any other pays the level payment.
struct PresentedRow {
    enum class Rule { Regular, Balloon, Final };
    Rule rule = Rule::Regular;
    double principal = 0.0;
    double interest = 0.0;
    double balance = 0.0;
};
PresentedRow presentRow(const LoanRecord& loan, const ScheduleTable& table, int k);

// The last payment a presentation lists: the balloon payment when it falls
// within the loan, otherwise the last payment.
int lastListedPayment(const LoanRecord& loan);

// The period index of the first payment and the index that closes a year, by
// payments per year. Only for a loan checkLoan accepts.
struct YearGroupingParameters {
    int startIndex = 0;
    int yearEndIndex = 0;
};
YearGroupingParameters groupingFor(const LoanRecord& loan);

// The 9-character label of a period index (months, half months, quarters);
// empty for one payment a year, which is labelled by its year. English, as
// the export writes it.
std::string_view periodLabel(int numPay, int periodIndex);

// A month's name in the language shown (model/shown_text.h), without
// padding: "January", "Januar".
std::string shownMonthName(int month);
// A period's name in the language shown, without padding ("January",
// "Second"); empty for one payment a year.
std::string shownPeriodName(int numPay, int periodIndex);
// shownPeriodName padded with blanks to nine characters, as periodLabel is
// (a longer name as it is): the listings' column of periods.
std::string shownPeriodLabel(int numPay, int periodIndex);

} // namespace quorvant
