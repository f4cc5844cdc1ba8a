// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The amortization schedule on paper: the title, the optional description and
// parties blocks, the summary, then one line per payment in year groups, each
// group closed by its interest, and the total. Pages break after a year line
// when the next group might not fit; each further page repeats the title and
// the column header.
#pragma once

#include "base/outcome.h"
#include "layouts/drawing_surface.h"
#include "model/loan_record.h"
#include "model/schedule.h"

namespace quorvant {

// Prepares and computes the loan, draws the pages on the surface of a started
// document and ends the document (FinishDocument). A loan the model refuses is
// not drawn: the document is abandoned and the refusal returned for the
// caller to show. A job cancelled or stopped at a page break is abandoned and
// still returns success: it is not an error to report.
Outcome PrintSchedule(DrawingSurface& surface, LoanRecord& loan, ScheduleTable& table);

} // namespace quorvant
