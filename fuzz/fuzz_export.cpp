// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Any bytes read as a loan, then exported and listed: a refused loan gives
// a reason and no text; an accepted one gives complete text with no
// infinity or NaN among its figures.
#include "formats/parameter_file.h"
#include "formats/spreadsheet_export.h"
#include "model/schedule_listing.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool hasNonNumber(const std::string& text)
{
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto table = std::make_unique<quorvant::ScheduleTable>();
    quorvant::LoanRecord loan;
    quorvant::readParameters(std::string_view(reinterpret_cast<const char*>(data), size), loan);

    std::string text;
    const quorvant::Outcome exported = quorvant::exportScheduleText(loan, *table, text);
    if (!exported) {
        check(text.empty() && !exported.reason().empty());
        return 0;
    }
    check(text.ends_with("\"End of Amortization\"\r\n"));
    // The description line is the loan's own text; only the figures are checked.
    std::string figures = text;
    if (loan.Descsw == quorvant::SwitchYes) {
        const std::size_t second = figures.find("\r\n") + 2;
        figures.erase(second, figures.find("\r\n", second) + 2 - second);
    }
    check(!hasNonNumber(figures));

    std::string listing;
    check(quorvant::ComputeScheduleListing(loan, *table, listing).ok());
    check(listing.find("Total Interest Paid: $ ") != std::string::npos);
    check(!hasNonNumber(listing));
    return 0;
}
