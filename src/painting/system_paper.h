// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The paper the system prints on when the user has chosen none, so that a
// schedule has the same pages on the default queue, in the PDF file printer
// and from quorvant-cli print: the default CUPS queue's paper (the page size
// `lpoptions -l` marks), else the locale's LC_PAPER (the C locale names
// none), else libpaper's (PAPERSIZE, else the file PAPERCONF names, else
// /etc/papersize), else US Letter. Needs only QtGui.
#pragma once

#include "painting/pdf_document.h"

#include <QPageSize>

namespace quorvant {

// Asks the spooler (waiting a few seconds at most): call it off the GUI
// thread.
QPageSize systemDefaultPaper();

// The PDF pages of defaultPdfPageSetup() on the system's default paper.
PdfPageSetup systemPdfPageSetup();

} // namespace quorvant
