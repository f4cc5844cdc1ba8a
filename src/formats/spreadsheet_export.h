// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The spreadsheet export: the loan's figures, one comma-separated line per
// listed payment, the interest of each year and the total, in quoted-text
// lines a spreadsheet reads. The schedule is always recomputed first.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"
#include "model/schedule.h"
#include "model/session.h"

#include <string>
#include <string_view>

namespace quorvant {

// Prepares and computes the loan, then appends the export's bytes to `out`.
// A loan the model refuses gives its reason and appends nothing.
Outcome exportScheduleText(LoanRecord& loan, ScheduleTable& table, std::string& out);

// What an export did: the loan the model refused, or the file that could not
// be written (with the system's reason); either way no file was changed.
struct ExportResult {
    Outcome computed = Outcome::success();
    Outcome written = Outcome::success();
    bool ok() const { return computed && written; }
};

// Exports the session's loan to `fileName`, replacing the file only once
// every byte is written.
ExportResult ExportSchedule(Session& session, std::string_view fileName);

} // namespace quorvant
