// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// larger-payment, balance and table: the what-ifs of a schedule window and
// the two comparison tables.
#include "cli/cli_commands.h"
#include "cli/loan_output.h"
#include "cli/option_values.h"

#include "model/comparison.h"
#include "model/format.h"
#include "model/loan_record.h"
#include "model/schedule.h"
#include "model/what_if.h"

#include <cmath>

namespace quorvant::cli {
namespace {

// --after as the Remaining Balance dialog's payment number, an unsigned
// 16-bit field.
constexpr long LastPaymentNumber = 65535;

// --additional as the Additional Payments dialog's amount, up to the largest
// loan amount either way.
OptionValue<double> additionalOf(const Request& request)
{
    return decimalOption("--additional", request.option("--additional").value_or(""), -HighestAmount,
                         HighestAmount, MoneyDecimals);
}

OptionValue<long> afterOf(const Request& request)
{
    return integerOption("--after", request.option("--after").value_or(""), 0, LastPaymentNumber);
}

void writePaymentTable(const LoanJob& job, const PaymentGridResult& grid, Reply& reply)
{
    switch (job.request.format) {
    case Format::Text:
        reply.body += "  rate";
        for (const double amount : grid.amounts)
            appendFixed(reply.body, amount, 12, 2);
        reply.body += '\n';
        for (std::size_t i = 0; i < grid.percents.size(); ++i) {
            appendFixed(reply.body, grid.percents[i], 6, 2);
            for (const double payment : grid.payments[i])
                appendFixed(reply.body, payment, 12, 2);
            reply.body += '\n';
        }
        break;
    case Format::Csv:
        beginCsvHeader(job, reply).text("rate").text("amount").text("payment").endRow();
        for (std::size_t i = 0; i < grid.percents.size(); ++i)
            for (std::size_t j = 0; j < grid.amounts.size(); ++j)
                beginCsvRow(job, reply)
                    .money(grid.percents[i])
                    .money(grid.amounts[j])
                    .money(grid.payments[i][j])
                    .endRow();
        break;
    case Format::Json: {
        JsonWriter json = beginJsonLine(job, reply);
        json.key("amounts").beginArray();
        for (const double amount : grid.amounts)
            json.money(amount);
        json.endArray().key("rates").beginArray();
        for (const double percent : grid.percents)
            json.money(percent);
        json.endArray().key("payments").beginArray();
        for (const auto& row : grid.payments) {
            json.beginArray();
            for (const double payment : row)
                json.money(payment);
            json.endArray();
        }
        json.endArray();
        endJsonLine(json, reply);
        break;
    }
    }
}

void writeMortgageTable(const LoanJob& job, const MortgageComparisonResult& rows, Reply& reply)
{
    switch (job.request.format) {
    case Format::Text:
        reply.body += "years     payment         total\n";
        for (const MortgageRow& row : rows) {
            appendInteger(reply.body, row.years, 5);
            appendFixed(reply.body, row.payment, 12, 2);
            appendFixed(reply.body, row.total, 14, 2);
            reply.body += '\n';
        }
        break;
    case Format::Csv:
        beginCsvHeader(job, reply).text("years").text("payment").text("total").endRow();
        for (const MortgageRow& row : rows)
            beginCsvRow(job, reply).integer(row.years).money(row.payment).money(row.total).endRow();
        break;
    case Format::Json: {
        JsonWriter json = beginJsonLine(job, reply);
        json.key("rows").beginArray();
        for (const MortgageRow& row : rows)
            json.beginObject()
                .key("years")
                .integer(row.years)
                .key("payment")
                .money(row.payment)
                .key("total")
                .money(row.total)
                .endObject();
        json.endArray();
        endJsonLine(json, reply);
        break;
    }
    }
}

} // namespace

std::optional<std::string> checkLargerPaymentOptions(const Request& request)
{
    const std::optional<std::string_view> additional = request.option("--additional");
    if (!additional)
        return std::string("larger-payment needs --additional AMOUNT");
    if (const OptionValue<double> amount = additionalOf(request); !amount)
        return amount.problem;
    return std::nullopt;
}

void runLargerPayment(const LoanJob& job, Session& session, Reply& reply)
{
    LoanRecord& loan = session.Loan;
    if (const Outcome computed = prepareAndCompute(loan, session.Table); !computed)
        return reply.refuse(computed);
    if (const Outcome allowed = CheckLargerPayment(loan); !allowed)
        return reply.refuse(allowed);
    const double additional = additionalOf(job.request).value; // checked before any loan was read
    const LargerPaymentResult result = LargerPaymentWhatIf(loan, session.Table, additional);
    if (!std::isfinite(result.interestSaved))
        return reply.refuse(Outcome::refused("The interest saved is too large to compute."));
    const Figure figures[] = {
        integer("payments", result.newDuration),
        money("interest_saved", result.interestSaved),
    };
    writeFigures(job, figures, reply);
}

std::optional<std::string> checkBalanceOptions(const Request& request)
{
    const std::optional<std::string_view> after = request.option("--after");
    if (!after)
        return std::string("balance needs --after N");
    if (const OptionValue<long> number = afterOf(request); !number)
        return number.problem;
    return std::nullopt;
}

void runBalance(const LoanJob& job, Session& session, Reply& reply)
{
    if (const Outcome computed = prepareAndCompute(session.Loan, session.Table); !computed)
        return reply.refuse(computed);
    const long after = afterOf(job.request).value; // checked before any loan was read
    const BalanceResult result = RemainingBalanceAt(session.Loan, session.Table, after);
    if (!result.outcome)
        return reply.refuse(result.outcome);
    const Figure figures[] = {integer("after", after), money("balance", result.balance)};
    writeFigures(job, figures, reply);
}

std::optional<std::string> checkTableOptions(const Request& request)
{
    if (request.option("--payment").has_value() == request.option("--mortgage").has_value())
        return std::string("table needs either --payment or --mortgage");
    return std::nullopt;
}

void runTable(const LoanJob& job, Session& session, Reply& reply)
{
    if (job.request.option("--payment")) {
        PaymentGridResult grid;
        if (const Outcome computed = PaymentGrid(session.Loan, grid); !computed)
            return reply.refuse(computed);
        return writePaymentTable(job, grid, reply);
    }
    MortgageComparisonResult rows;
    if (const Outcome computed = MortgageComparison(session.Loan, rows); !computed)
        return reply.refuse(computed);
    writeMortgageTable(job, rows, reply);
}

} // namespace quorvant::cli
