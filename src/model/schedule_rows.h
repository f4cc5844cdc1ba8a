// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The schedule as a presentation lists it, as data: each listed payment with
// its calendar year and period, and the interest of each year it closes.
// The listing, quorvant-cli's schedule in CSV and JSON, and anything else
// that shows the listing's rows walk them here, so they group alike.
#pragma once

#include "model/format.h"
#include "model/loan_record.h"
#include "model/schedule.h"

#include <string>
#include <utility>

namespace quorvant {

// Where the listing puts each payment: its period (month, half month or
// quarter) and its calendar year, and whether it closes a year. Starts at a
// given payment and steps to the next; for a loan checkLoan accepts.
class ListingCalendar {
public:
    explicit ListingCalendar(const LoanRecord& loan, int payment = 1) : m_numPay(loan.NumPay)
    {
        const YearGroupingParameters grouping = groupingFor(loan);
        const int periods = grouping.startIndex + (payment - 1);
        m_yearEndIndex = grouping.yearEndIndex;
        m_periodIndex = periods % m_numPay;
        m_year = loan.Year + periods / m_numPay;
    }

    int year() const { return m_year; }
    int periodIndex() const { return m_periodIndex; } // 0 for one payment a year
    // Whether the listing reports the year's interest after this payment;
    // never with one payment a year.
    bool closesYear() const { return m_periodIndex == m_yearEndIndex; }

    void next()
    {
        if (++m_periodIndex == m_numPay) {
            m_periodIndex = 0;
            ++m_year;
        }
    }

private:
    int m_numPay;
    int m_yearEndIndex = 0;
    int m_periodIndex = 0;
    int m_year = 0;
};

// The listing's running sums of interest: each year's, reported after the
// payment that closes the year and begun again, and the total of every
// payment listed. Each step adds in extended precision and keeps a double.
class ListingInterest {
public:
    // Adds one payment's interest; after a payment that closes its year,
    // onYear(int year, double interest) with that year's sum.
    template <class OnYear> void add(double interest, int year, bool closesYear, OnYear&& onYear)
    {
        m_year = addToSum(m_year, interest);
        m_total = addToSum(m_total, interest);
        if (closesYear) {
            onYear(year, m_year);
            m_year = 0.0;
        }
    }

    double total() const { return m_total; }

private:
    double m_year = 0.0;
    double m_total = 0.0;
};

struct ListedPayment {
    int number = 0;      // the payment, 1 to lastListedPayment
    int year = 0;        // its calendar year
    int periodIndex = 0; // its month, half month or quarter; 0 for one payment a year
    PresentedRow row;    // as the presentation rules show it
};

// Walks the listed payments of the prepared and computed loan in order, as
// the listing groups them into years: onPayment(const ListedPayment&) for
// each, then onYear(int year, double interest) after a payment that closes
// a year. Returns the interest of all listed payments, the listing's total.
template <class OnPayment, class OnYear>
double forEachListedPayment(const LoanRecord& loan, const ScheduleTable& table, OnPayment&& onPayment,
                            OnYear&& onYear)
{
    const int last = lastListedPayment(loan);
    ListingCalendar calendar(loan);
    ListedPayment listed;
    ListingInterest interest;
    for (int k = 1; k <= last; ++k, calendar.next()) {
        listed.number = k;
        listed.year = calendar.year();
        listed.periodIndex = calendar.periodIndex();
        listed.row = presentRow(loan, table, k);
        onPayment(std::as_const(listed));
        interest.add(listed.row.interest, listed.year, calendar.closesYear(), onYear);
    }
    return interest.total();
}

// The period's name without its padding ("January", "Second"), in the
// language shown, or the year for one payment a year.
inline void appendPeriodName(std::string& out, const LoanRecord& loan, int year, int periodIndex)
{
    if (loan.NumPay == 1) {
        appendInteger(out, year, 0);
        return;
    }
    out += shownPeriodName(loan.NumPay, periodIndex);
}
inline void appendPeriodName(std::string& out, const LoanRecord& loan, const ListedPayment& listed)
{
    appendPeriodName(out, loan, listed.year, listed.periodIndex);
}

// The period's name and its year, "August 1992", or the year alone for one
// payment a year: how a payment is named in words.
inline void appendPeriodAndYear(std::string& out, const LoanRecord& loan, int year, int periodIndex)
{
    appendPeriodName(out, loan, year, periodIndex);
    if (loan.NumPay != 1) {
        out += ' ';
        appendInteger(out, year, 0);
    }
}

} // namespace quorvant
