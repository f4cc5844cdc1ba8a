// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/print_job_texts.h"

#include <QCoreApplication>

namespace quorvant {
namespace {

// In the language the program shows: the desktop's once it has chosen one,
// English in quorvant-cli, which never loads a translation.
PrintJobTexts shownJob(const char* documentName, const char* abortDialogText, const char* noPrinterMessage)
{
    const char* const context = "quorvant::PrintJobTexts";
    return {QCoreApplication::translate(context, documentName),
            QCoreApplication::translate(context, abortDialogText),
            QCoreApplication::translate(context, noPrinterMessage)};
}

} // namespace

PrintJobTexts schedulePrintJob()
{
    return shownJob(QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Amortization"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Amortization Schedule"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Can not print amortization"));
}

PrintJobTexts paymentTablePrintJob()
{
    return shownJob(QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Payment Table"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Payment Table"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Can not print payment table"));
}

PrintJobTexts mortgageTablePrintJob()
{
    return shownJob(QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Mortgage Table"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Mortgage Table"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Can not print mortgage table"));
}

PrintJobTexts balanceChartPrintJob()
{
    return shownJob(QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Balance Chart"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Balance Chart"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Can not print balance chart"));
}

PrintJobTexts paymentPlanPrintJob()
{
    return shownJob(QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Payment Plan"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Payment Plan"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Can not print payment plan"));
}

PrintJobTexts loanOffersPrintJob()
{
    return shownJob(QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Loan Offers"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Loan Offers"),
                    QT_TRANSLATE_NOOP("quorvant::PrintJobTexts", "Can not print loan offers"));
}

} // namespace quorvant
