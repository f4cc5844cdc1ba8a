// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/comparison_windows.h"

#include "dialogkit/message_box.h"
#include "document/loan_document.h"
#include "integration/pictures.h"
#include "layouts/comparison_paint.h"
#include "layouts/printed_tables.h"
#include "layouts/shown_tables.h"

namespace quorvant {
namespace {

// Where each window's PRINT button stands (pixels).
constexpr int PaymentTablePrintX = 440;
constexpr int MortgageTablePrintX = 410;

} // namespace

PaymentTableWindow::PaymentTableWindow(LoanDocument& document, Printing& printing, const WindowNames& names)
    : PaintedWindow(document, printing, names, QStringLiteral("PTAB"), PaymentTableRows)
{
    placePrintButton(PaymentTablePrintX);
    setWindowIcon(programIcon(QStringLiteral("ptab")));
}

void PaymentTableWindow::paintPage(DrawingSurface& surface, FigurePlaces& places)
{
    PaintPaymentTable(surface, m_document.loan(), &places);
}

Outcome PaymentTableWindow::printPage(DrawingSurface& surface) const
{
    return PrintPaymentTable(surface, m_document.loan());
}

MortgageTableWindow::MortgageTableWindow(LoanDocument& document, Printing& printing, const WindowNames& names)
    : PaintedWindow(document, printing, names, QStringLiteral("MGTAB"), MortgageTableRows)
{
    placePrintButton(MortgageTablePrintX);
    setWindowIcon(programIcon(QStringLiteral("ptab")));
}

MortgageTableWindow* MortgageTableWindow::open(LoanDocument& document, Printing& printing,
                                               const WindowNames& names, int)
{
    if (document.loan().Years < MinimumYears) {
        messageBox(focusWindow(), tr("Duration of loan must be at least 10 years"), commandText(names.title),
                   MB_ICONSTOP | MB_OK);
        return nullptr;
    }
    return new MortgageTableWindow(document, printing, names);
}

void MortgageTableWindow::paintPage(DrawingSurface& surface, FigurePlaces& places)
{
    PaintMortgageTable(surface, m_document.loan(), &places);
}

Outcome MortgageTableWindow::printPage(DrawingSurface& surface) const
{
    return PrintMortgageTable(surface, m_document.loan());
}

} // namespace quorvant
