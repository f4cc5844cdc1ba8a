// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/string_table.h"

#include "model/shown_text.h"

#include <algorithm>
#include <iterator>

namespace quorvant {
namespace {

struct Entry {
    int id;
    ProgramText text;
};

// Sorted by id.
constexpr Entry Table[] = {
    {StringId::RegisterClassFailed, QUORVANT_TEXT("Strings", "Error registering window class")},
    {StringId::WindowCreationFailed, QUORVANT_TEXT("Strings", "Window creation failed!")},
    {StringId::LibraryMissing, QUORVANT_TEXT("Strings", "Could not locate\n Library: %s!")},
    {StringId::MortgageAmountLabel, QUORVANT_TEXT("Strings", "Mortgage Amount:")},
    {StringId::InterestRateLabel, QUORVANT_TEXT("Strings", "Interest Rate:")},
    {StringId::PaymentsLabel, QUORVANT_TEXT("Strings", "Payments:")},
    {StringId::RatesLabel, QUORVANT_TEXT("Strings", "RATES")},
    {StringId::IncrementAmountLabel, QUORVANT_TEXT("Strings", "Increment Amount:")},
    {StringId::YearsLabel, QUORVANT_TEXT("Strings", "Years")},
    {StringId::MonthlyLabel, QUORVANT_TEXT("Strings", "Monthly")},
    {StringId::TotalLabel, QUORVANT_TEXT("Strings", "Total")},
    {StringId::EditVariablesHint, QUORVANT_TEXT("Strings", "Edit data for calculation of amortization")},
    {StringId::BlankHint, QUORVANT_TEXT("Strings", " ")},
    {StringId::OpenHint, QUORVANT_TEXT("Strings", "Select a file from the list of files")},
    {StringId::SaveAsHint, QUORVANT_TEXT("Strings", "Enter a file name to save the file")},
    {StringId::ParametersHint,
     QUORVANT_TEXT("Strings", "Select year, frequency, balloon payment and months")},
    {StringId::InterestTypeHint, QUORVANT_TEXT("Strings", "Select the interest type")},
    {StringId::AboutHint, QUORVANT_TEXT("Strings", "Information on the program and Brenmoor")},
    {StringId::PcStatusHint,
     QUORVANT_TEXT("Strings", "Information displayed may not be accurate for clones")},
    {StringId::ExportHint, QUORVANT_TEXT("Strings", "Enter a file name to export to")},
    {StringId::PrinterSetupHint, QUORVANT_TEXT("Strings", "Select Printer and Options")},
    {StringId::CalculatorStartedHint, QUORVANT_TEXT("Strings", "Windows Calculator\u00a9")},
    {StringId::PrintOptionsHint, QUORVANT_TEXT("Strings", "Select items to appear on printed amortization")},
    {StringId::AbortHint, QUORVANT_TEXT("Strings", "Hit Enter key or click ABORT to stop")},
    {StringId::AdditionalPaymentsHint, QUORVANT_TEXT("Strings", "Affect Of Additional Payments")},
    {StringId::RemainingBalanceHint, QUORVANT_TEXT("Strings", "Remaining Balance After Selected Payment")},
    {StringId::ScheduleTitle, QUORVANT_TEXT("Strings", "\t[ AMORTIZATION SCHEDULE ]")},
    {StringId::ScheduleColumnHeader,
     QUORVANT_TEXT("Strings", "\t\tPRINCIPAL\tINTEREST\t BALANCE\tPAYMENT #")},
    {StringId::YearInterestLine, QUORVANT_TEXT("Strings", "\tInterest Paid for %d: $ %6.2f")},
    {StringId::TotalInterestLine, QUORVANT_TEXT("Strings", "\tTotal Interest Paid: $ %7.2f")},
    {StringId::EndOfSchedule, QUORVANT_TEXT("Strings", "\tEnd of Amortization")},
    {StringId::BudgetHint, QUORVANT_TEXT("Strings", "Enter the payment you can make and what to solve for")},
    {StringId::FocusChildHint, QUORVANT_TEXT("Strings", "Focus on Indicated Child Window")},
    // The system commands of the frame and its children.
    {61440, QUORVANT_TEXT("Strings", "Resize Window")},
    {61456, QUORVANT_TEXT("Strings", "Move Window")},
    {61472, QUORVANT_TEXT("Strings", "Minimize Window to Icon")},
    {61488, QUORVANT_TEXT("Strings", "Maximize Window to Fill Screen")},
    {61536, QUORVANT_TEXT("Strings", "Close Window")},
    {61728, QUORVANT_TEXT("Strings", "Restore to Previous Size")},
    {61744, QUORVANT_TEXT("Strings", "Switch to Another Task")},
};

static_assert(std::is_sorted(std::begin(Table), std::end(Table),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

} // namespace

std::string stringText(int id)
{
    const auto* end = std::end(Table);
    const auto* it =
        std::lower_bound(std::begin(Table), end, id, [](const Entry& e, int v) { return e.id < v; });
    return it != end && it->id == id ? shown(it->text) : std::string();
}

} // namespace quorvant
