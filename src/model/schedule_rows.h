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
    const YearGroupingParameters grouping = groupingFor(loan);
    const int last = lastListedPayment(loan);
    ListedPayment listed;
    listed.periodIndex = grouping.startIndex;
    listed.year = loan.Year;
    double yearSum = 0.0;
    double totalSum = 0.0;
    for (int k = 1; k <= last; ++k) {
        if (listed.periodIndex == loan.NumPay) {
            listed.periodIndex = 0;
            ++listed.year;
        }
        listed.number = k;
        listed.row = presentRow(loan, table, k);
        onPayment(std::as_const(listed));
        yearSum = addToSum(yearSum, listed.row.interest);
        totalSum = addToSum(totalSum, listed.row.interest);
        if (listed.periodIndex == grouping.yearEndIndex) {
            onYear(listed.year, yearSum);
            yearSum = 0.0;
        }
        ++listed.periodIndex;
    }
    return totalSum;
}

// The period's name without its padding ("January", "Second"), or the year
// for one payment a year.
inline void appendPeriodName(std::string& out, const LoanRecord& loan, const ListedPayment& listed)
{
    if (loan.NumPay == 1) {
        appendInteger(out, listed.year, 0);
        return;
    }
    out += withoutPadding(periodLabel(loan.NumPay, listed.periodIndex));
}

} // namespace quorvant
