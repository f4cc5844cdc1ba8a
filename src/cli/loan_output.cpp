// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/loan_output.h"

#include "model/format.h"

namespace quorvant::cli {

// Lays out a loan's result in the reply as text, CSV or JSON. The begin functions write the part
// that names the file and hand back a writer; the caller adds its values and must close the line,
// with endJsonLine for JSON or endRow for CSV. Both CSV functions test severalLoans, which keeps
// header and rows at the same number of columns. JSON names the file whenever the loan came from
// one, even for a single loan.
JsonWriter beginJsonLine(const LoanJob& job, Reply& reply)
{
    JsonWriter json(reply.body);
    json.beginObject();
    if (job.fromFile)
        json.key("file").text(job.fileName);
    return json;
}

// The line break keeps each loan's object on a line of its own.
void endJsonLine(JsonWriter& json, Reply& reply)
{
    json.endObject();
    reply.body += '\n';
}

CsvWriter beginCsvHeader(const LoanJob& job, Reply& reply)
{
    CsvWriter csv(reply.header);
    if (job.severalLoans)
        csv.text("file");
    return csv;
}

CsvWriter beginCsvRow(const LoanJob& job, Reply& reply)
{
    CsvWriter csv(reply.body);
    if (job.severalLoans)
        csv.text(job.fileName);
    return csv;
}

std::string unableToWrite(std::string_view name, const std::string& reason)
{
    return "Unable to Write " + std::string(name) + ": " + reason;
}

void writeFigures(const LoanJob& job, std::span<const Figure> figures, Reply& reply)
{
    switch (job.request.format) {
    case Format::Text:
        for (const Figure& figure : figures) {
            // The text label comes from the shared name: "total_interest" is shown as "total
            // interest".
            for (const char c : figure.name)
                reply.body += c == '_' ? ' ' : c;
            reply.body += ": ";
            // The kind decides which one value field is read. A text figure without a shownText
            // falls back to its plain text.
            if (figure.kind == Figure::Kind::Money)
                appendFixed(reply.body, figure.money, 0, 2);
            else if (figure.kind == Figure::Kind::Integer)
                appendInteger(reply.body, figure.integer, 0);
            else
                reply.body += figure.shownText.empty() ? figure.text : figure.shownText;
            reply.body += '\n';
        }
        break;
    case Format::Csv: {
        // Header and row can be filled in one loop because they append to different strings,
        // reply.header and reply.body. That also keeps names and values in the same order.
        CsvWriter header = beginCsvHeader(job, reply);
        CsvWriter row = beginCsvRow(job, reply);
        for (const Figure& figure : figures) {
            header.text(figure.name);
            if (figure.kind == Figure::Kind::Money)
                row.money(figure.money);
            else if (figure.kind == Figure::Kind::Integer)
                row.integer(figure.integer);
            else
                row.text(figure.text);
        }
        header.endRow();
        row.endRow();
        break;
    }
    case Format::Json: {
        JsonWriter json = beginJsonLine(job, reply);
        for (const Figure& figure : figures) {
            json.key(figure.name);
            if (figure.kind == Figure::Kind::Money)
                json.money(figure.money);
            else if (figure.kind == Figure::Kind::Integer)
                json.integer(figure.integer);
            else
                json.text(figure.text);
        }
        endJsonLine(json, reply);
        break;
    }
    }
}

} // namespace quorvant::cli
