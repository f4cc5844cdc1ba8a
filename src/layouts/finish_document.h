// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// How every print routine ends its document: completed when no page was
// refused and the user did not stop the job, otherwise abandoned.
#pragma once

#include "layouts/drawing_surface.h"

namespace quorvant {

enum class DocumentEnd { Completed, Abandoned };

// `lastNewFrameResult` is the result of the routine's last endPage, 0 when it
// ended none. A completed document has its last page ended, then the document.
// A page refused on that last endPage, or a stop the user asked for while it
// was handed over, abandons the document as well: a cancelled job must not be
// delivered complete.
DocumentEnd FinishDocument(DrawingSurface& surface, int lastNewFrameResult);

} // namespace quorvant
