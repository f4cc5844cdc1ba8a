// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The two comparison tables on paper, one page each: a centred title, two
// lines describing the loan and the table; the mortgage table also gets a
// small chart of six grey and hatched bars of fixed heights.
#pragma once

#include "base/outcome.h"
#include "layouts/drawing_surface.h"
#include "model/loan_record.h"

namespace quorvant {

// Each draws its page on the surface of a started document and ends the
// document (FinishDocument); the loan is only read. A loan the comparison
// refuses is not drawn: the document is abandoned and the refusal returned.
Outcome PrintPaymentTable(DrawingSurface& surface, const LoanRecord& loan);
Outcome PrintMortgageTable(DrawingSurface& surface, const LoanRecord& loan);

} // namespace quorvant
