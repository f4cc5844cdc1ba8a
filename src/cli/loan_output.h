// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// How a handler writes a loan's result in the requested format: the JSON
// object of a loan (with its file, when it has one), the CSV header and
// rows (with a file column first when several loans are given), and flat
// results of a few named figures in every format at once.
#pragma once

#include "cli/cli_commands.h"
#include "formats/csv_writer.h"
#include "formats/json_writer.h"

#include <span>

namespace quorvant::cli {

// Opens the loan's JSON object in reply.body; the handler adds its members
// and calls endJsonLine.
JsonWriter beginJsonLine(const LoanJob& job, Reply& reply);
void endJsonLine(JsonWriter& json, Reply& reply);

// The CSV header in reply.header, after the file column when there is one;
// the handler adds its column names and ends the row.
CsvWriter beginCsvHeader(const LoanJob& job, Reply& reply);
// A CSV row in reply.body, after the loan's file when there is a file column.
CsvWriter beginCsvRow(const LoanJob& job, Reply& reply);

// One named figure of a flat result. Its name is the JSON key and the CSV
// column; the text format shows it with blanks for underscores.
struct Figure {
    enum class Kind { Money, Integer, Text };
    std::string_view name;
    Kind kind = Kind::Money;
    double money = 0.0;
    long integer = 0;
    std::string_view text{};
    std::string_view shownText{}; // the text format's wording, when it differs
};
inline Figure money(std::string_view name, double value)
{
    return {name, Figure::Kind::Money, value};
}
inline Figure integer(std::string_view name, long value)
{
    return {name, Figure::Kind::Integer, 0.0, value};
}

// The figures as "name: value" lines, one CSV row, or one JSON object.
void writeFigures(const LoanJob& job, std::span<const Figure> figures, Reply& reply);

} // namespace quorvant::cli
