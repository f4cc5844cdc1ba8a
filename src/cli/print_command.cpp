// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// print: the printout of the schedule, of a comparison table, of the
// balance chart, of the payment plan or of the loan offers as a PDF file,
// drawn by the program's own print routines on the pages the program's PDF
// file printer uses. The chart's plan line and the printed plan take the
// loan's payment plan with the events of --lump, --extra, --rate-change,
// --recast and --holiday added; the printed offers are the file's.
#include "cli/drawing_commands.h"
#include "cli/drawing_options.h"
#include "cli/offscreen_painting.h"
#include "cli/plan_options.h"
#include "layouts/balance_chart.h"
#include "layouts/printed_offers.h"
#include "layouts/printed_plan.h"
#include "layouts/printed_schedule.h"
#include "layouts/printed_tables.h"
#include "painting/pdf_document.h"
#include "painting/print_job_texts.h"
#include "painting/system_paper.h"

#include <QString>

#include <memory>
#include <string>

namespace quorvant::cli {
namespace {

// The desktop program's print job of the table, whose name the document takes.
PrintJobTexts printJobOf(PrintedTable table)
{
    switch (table) {
    case PrintedTable::Schedule:
        return schedulePrintJob();
    case PrintedTable::Payment:
        return paymentTablePrintJob();
    case PrintedTable::Mortgage:
        return mortgageTablePrintJob();
    case PrintedTable::Chart:
        return balanceChartPrintJob();
    case PrintedTable::Plan:
        return paymentPlanPrintJob();
    case PrintedTable::Offers:
        return loanOffersPrintJob();
    }
    return {};
}

} // namespace

void runPrint(const LoanJob& job, Session& session, Reply& reply)
{
    const PrintedTable table = *printedTableOf(job.request); // checked before any loan was read
    const std::string_view output = job.request.output;
    const bool toStandardOutput = output == StandardOutputName;

    const auto application = startOffscreenPainting();

    // The name as given, byte for byte, whatever its encoding; the pages
    // those of the system's default paper, as the desktop program prints.
    const QString title = printJobOf(table).documentName;
    const PdfPageSetup setup = systemPdfPageSetup();
    const auto document = toStandardOutput ? std::make_unique<PdfDocument>(title, setup)
                                           : std::make_unique<PdfDocument>(std::string(output), title, setup);
    if (!document->begin())
        return reply.fail(unableToWrite(output, document->errorString().toStdString()));
    Outcome printed = Outcome::success();
    switch (table) {
    case PrintedTable::Schedule:
        printed = PrintSchedule(document->surface(), session.Loan, session.Table);
        break;
    case PrintedTable::Payment:
        printed = PrintPaymentTable(document->surface(), session.Loan);
        break;
    case PrintedTable::Mortgage:
        printed = PrintMortgageTable(document->surface(), session.Loan);
        break;
    case PrintedTable::Chart: {
        const auto chart = std::make_unique<BalanceChart>();
        printed = computeChartWithPlan(job, session, *chart);
        if (printed)
            printed = PrintBalanceChart(document->surface(), *chart);
        else
            document->surface().abortDocument();
        break;
    }
    case PrintedTable::Plan:
        addPlanEventOptions(job, session);
        printed = PrintPaymentPlan(document->surface(), session.Loan, session.Table, session.Plan);
        break;
    case PrintedTable::Offers:
        printed = PrintLoanOffers(document->surface(), session.Loan, session.Offers);
        break;
    }
    if (!printed)
        return reply.refuse(printed);
    if (!document->commit())
        return reply.fail(unableToWrite(output, document->errorString().toStdString()));
    if (toStandardOutput)
        reply.body = document->bytes();
}

} // namespace quorvant::cli
