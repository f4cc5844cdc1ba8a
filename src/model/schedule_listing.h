// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The text of a schedule window: one line per listed payment, the interest
// of each closed year and the total, laid out with tabs for the window's
// columns PRINCIPAL, INTEREST and BALANCE.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"
#include "model/schedule.h"

#include <string>

namespace quorvant {

// Appends the listing of the computed schedule to `text`. The loan must have
// been prepared and computed; lines end in "\r\n" and the total has none.
void BuildScheduleListing(const LoanRecord& loan, const ScheduleTable& table, std::string& text);

// Prepares and computes the loan, then builds its listing; refused loans
// leave `text` alone.
Outcome ComputeScheduleListing(LoanRecord& loan, ScheduleTable& table, std::string& text);

// The parts of the listing's lines, for a listing laid out as this one is
// (the payment plan's): a row's label, 16 characters, for its period and
// year; the interest line of a year the listing closes, with the blank
// lines around it; and the total, with no line end.
void appendListingLabel(std::string& text, const LoanRecord& loan, int year, int periodIndex);
void appendYearInterestLines(std::string& text, int year, double interest);
void appendTotalInterestLine(std::string& text, double total);

} // namespace quorvant
