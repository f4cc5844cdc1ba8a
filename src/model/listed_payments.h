// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the listed payments add up to, year by year as the listing groups
// them, and when each payment falls: the figures the balance chart draws.
// The years come from the listing's own walk (forEachListedPayment), so
// their numbers and sums are the listing's.
#pragma once

#include "model/loan_record.h"
#include "model/schedule.h"

#include <vector>

namespace quorvant {

// The calendar month (0 = January) and year in which payment k falls, for a
// loan checkLoan accepts; the year is the listing's year counter.
struct PaymentDate {
    int month = 0;
    int year = 0;
    friend bool operator==(const PaymentDate&, const PaymentDate&) = default;
};
PaymentDate PaymentDateOf(const LoanRecord& loan, int k);

// What the listed payments of one year add up to.
struct ListedYear {
    int year = 0;
    int firstPayment = 0;
    int lastPayment = 0;
    double principal = 0.0;
    double interest = 0.0;
};

// The years of the listing of a prepared and computed loan, in order, into
// `years` (its capacity is kept); returns the listing's total interest, the
// sum of its "Total Interest Paid" line. A year the listing closes carries the
// number and the interest of its "Interest paid for" line. The payments after
// the last year end form a last year, numbered as the printed schedule's last
// year line numbers it: the year after the last one closed, or the payments'
// own year when none closed. With one payment a year the listing closes no
// year at all; there each payment is its own year.
double ListYears(const LoanRecord& loan, const ScheduleTable& table, std::vector<ListedYear>& years);

} // namespace quorvant
