// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// summary, listing, schedule and export: the loan's figures, its listing and
// its rows, and the spreadsheet file.
#include "cli/cli_commands.h"
#include "cli/loan_output.h"

#include "formats/spreadsheet_export.h"
#include "model/schedule.h"
#include "model/schedule_listing.h"
#include "model/schedule_rows.h"

#include <vector>

namespace quorvant::cli {
namespace {

// Carries out four commands on the loan held in the session and leaves the result in the reply or
// in an output file. runSummary and runSchedule call prepareAndCompute first and read the loan's
// figures and the table only when it succeeds; runListing and runExport get their outcome from the
// function that makes the listing or the spreadsheet. A loan that can't be computed goes to
// reply.refuse, while a file that can't be written goes to reply.fail. The CSV and JSON schedules
// share one walk over the payments, forEachListedPayment, and differ in what they do for each one.
Figure interestMethod(const LoanRecord& loan)
{
    // Any value of Intsw other than RuleOf78 is reported as simple interest.
    const bool ruleOf78 = loan.Intsw == RuleOf78;
    Figure figure{"interest_method", Figure::Kind::Text};
    figure.text = ruleOf78 ? "rule of 78" : "simple";
    figure.shownText = ruleOf78 ? "Rule of 78" : "simple";
    return figure;
}

// The column names go to reply.header and the rows to reply.body, so the two stay apart. The
// second callback is empty because this layout has no place for a year's interest.
void writeScheduleCsv(const LoanJob& job, const LoanRecord& loan, const ScheduleTable& table, Reply& reply)
{
    beginCsvHeader(job, reply)
        .text("number")
        .text("year")
        .text("period")
        .text("principal")
        .text("interest")
        .text("balance")
        .endRow();
    // One string serves every row. It is cleared each time because appendPeriodName adds to what
    // is there.
    std::string period;
    const auto onPayment = [&](const ListedPayment& listed) {
        period.clear();
        appendPeriodName(period, loan, listed);
        beginCsvRow(job, reply)
            .integer(listed.number)
            .integer(listed.year)
            .text(period)
            .money(listed.row.principal)
            .money(listed.row.interest)
            .money(listed.row.balance)
            .endRow();
    };
    (void)forEachListedPayment(loan, table, onPayment, [](int, double) {});
}

void writeScheduleJson(const LoanJob& job, const LoanRecord& loan, const ScheduleTable& table, Reply& reply)
{
    JsonWriter json = beginJsonLine(job, reply);
    json.key("payment").money(loan.PaymentAmount);
    json.key("total_interest").money(loan.TotalInterest);
    const Figure method = interestMethod(loan);
    json.key(method.name).text(method.text);
    json.key("payments").beginArray();
    std::string period;
    // A year's interest arrives while the payments array is still open, so it is kept here and
    // written once that array is closed.
    std::vector<std::pair<int, double>> years;
    const auto onPayment = [&](const ListedPayment& listed) {
        period.clear();
        appendPeriodName(period, loan, listed);
        json.beginObject()
            .key("number")
            .integer(listed.number)
            .key("year")
            .integer(listed.year)
            .key("period")
            .text(period)
            .key("principal")
            .money(listed.row.principal)
            .key("interest")
            .money(listed.row.interest)
            .key("balance")
            .money(listed.row.balance)
            .endObject();
    };
    (void)forEachListedPayment(loan, table, onPayment,
                               [&](int year, double interest) { years.emplace_back(year, interest); });
    json.endArray().key("years").beginArray();
    for (const auto& [year, interest] : years)
        json.beginObject().key("year").integer(year).key("interest").money(interest).endObject();
    json.endArray();
    endJsonLine(json, reply);
}

} // namespace

// The figures are read after the computation, in the order the output shows them.
void runSummary(const LoanJob& job, Session& session, Reply& reply)
{
    LoanRecord& loan = session.Loan;
    if (const Outcome computed = prepareAndCompute(loan, session.Table); !computed)
        return reply.refuse(computed);
    const Figure figures[] = {
        money("payment", loan.PaymentAmount),
        integer("payments", loan.PaymentCount),
        money("total_interest", loan.TotalInterest),
        interestMethod(loan),
    };
    writeFigures(job, figures, reply);
}

void runListing(const LoanJob&, Session& session, Reply& reply)
{
    if (const Outcome listed = ComputeScheduleListing(session.Loan, session.Table, reply.body); !listed)
        reply.refuse(listed);
}

void runSchedule(const LoanJob& job, Session& session, Reply& reply)
{
    LoanRecord& loan = session.Loan;
    if (const Outcome computed = prepareAndCompute(loan, session.Table); !computed)
        return reply.refuse(computed);
    // All three formats start from the same computed loan and table, so this switch changes only
    // the layout.
    switch (job.request.format) {
    case Format::Text:
        BuildScheduleListing(loan, session.Table, reply.body);
        break;
    case Format::Csv:
        writeScheduleCsv(job, loan, session.Table, reply);
        break;
    case Format::Json:
        writeScheduleJson(job, loan, session.Table, reply);
        break;
    }
}

void runExport(const LoanJob& job, Session& session, Reply& reply)
{
    const std::string_view output = job.request.output;
    // For "-" the spreadsheet goes into reply.body instead of a file, so the only failure handled
    // here is a refusal.
    if (output == "-") {
        if (const Outcome exported = exportScheduleText(session.Loan, session.Table, reply.body); !exported)
            return reply.refuse(exported);
        return;
    }
    // The result holds two outcomes. The computation is looked at first, since a refused loan is a
    // different failure from a file that couldn't be written.
    const ExportResult exported = ExportSchedule(session, output);
    if (!exported.computed)
        return reply.refuse(exported.computed);
    if (!exported.written)
        reply.fail(unableToWrite(output, exported.written.reason()));
}

} // namespace quorvant::cli
