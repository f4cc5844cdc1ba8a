// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/finish_document.h"

namespace quorvant {

// Ends the job with exactly one of endDocument and abortDocument, checking for a stop both before
// and after the last page is handed over.
DocumentEnd FinishDocument(DrawingSurface& surface, int lastNewFrameResult)
{
    if (lastNewFrameResult >= 0 && !surface.printAborted()) {
        if (surface.endPage() >= 0 && !surface.printAborted()) {
            surface.endDocument();
            return DocumentEnd::Completed;
        }
    }
    surface.abortDocument();
    return DocumentEnd::Abandoned;
}

} // namespace quorvant
