// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/listed_payments.h"

#include "model/schedule_rows.h"

namespace quorvant {

// Months count from 0 within the first year, so the remainder gives the month and the quotient the
// years passed.
PaymentDate PaymentDateOf(const LoanRecord& loan, int k)
{
    const int steps = k - 1;
    switch (loan.NumPay) {
    // Stmnth 10 gives 20 for payment 1. Payment 4 gives 23, month 11 of the first year, and
    // payment 5 gives 24, month 0 of the next.
    case 24: {
        const int halfMonth = 2 * loan.Stmnth + steps;
        return {halfMonth / 2 % 12, loan.Year + halfMonth / 24};
    }
    case 4: {
        // The listing counts quarters from the quarter of the first month, so
        // the year turns with the payment after the fourth quarter's.
        const int month = loan.Stmnth + 3 * steps;
        return {month % 12, loan.Year + month / 12};
    }
    case 1:
        return {loan.Stmnth, loan.Year + steps};
    default: {
        const int month = loan.Stmnth + steps;
        return {month % 12, loan.Year + month / 12};
    }
    }
}

double ListYears(const LoanRecord& loan, const ScheduleTable& table, std::vector<ListedYear>& years)
{
    years.clear();
    ListedYear current;
    bool closedAny = false;
    int lastClosed = 0;
    // The interest passed in replaces the running sum, so a closed year carries the listing's own
    // figure. The reset puts firstPayment back to 0, which marks that no payment is waiting for a
    // year.
    const auto close = [&](int year, double interest) {
        current.year = year;
        current.interest = interest;
        years.push_back(current);
        closedAny = true;
        lastClosed = year;
        current = ListedYear{};
    };
    const double total = forEachListedPayment(
        loan, table,
        [&](const ListedPayment& payment) {
            if (current.firstPayment == 0)
                current.firstPayment = payment.number;
            current.lastPayment = payment.number;
            current.principal = addToSum(current.principal, payment.row.principal);
            current.interest = addToSum(current.interest, payment.row.interest);
            current.year = payment.year;
            // The walk never calls close for one payment a year, so each payment closes its own
            // year here.
            if (loan.NumPay == 1)
                close(payment.year, current.interest);
        },
        close);
    // Payments are left over when the walk ends without closing their year.
    if (current.firstPayment != 0) {
        if (closedAny)
            current.year = lastClosed + 1;
        years.push_back(current);
    }
    return total;
}

} // namespace quorvant
