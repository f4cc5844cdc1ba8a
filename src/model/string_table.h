// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The program's texts by number: start-up messages, the labels of the
// comparison tables, the hints dialogs show in the status line,
// the lines of the printed schedule, and the hints of the Window menu's list
// of children and of the system commands. The hints of menu commands and of
// the result windows they open stand in the command table beside their
// commands.
#pragma once

#include <string>

namespace quorvant {

namespace StringId {
inline constexpr int RegisterClassFailed = 5;
inline constexpr int WindowCreationFailed = 6;
inline constexpr int LibraryMissing = 8;

inline constexpr int MortgageAmountLabel = 9;
inline constexpr int InterestRateLabel = 10;
inline constexpr int PaymentsLabel = 11;
inline constexpr int RatesLabel = 12;
inline constexpr int IncrementAmountLabel = 13;
inline constexpr int YearsLabel = 15;
inline constexpr int MonthlyLabel = 16;
inline constexpr int TotalLabel = 17;

inline constexpr int EditVariablesHint = 21;
inline constexpr int BlankHint = 22; // a single blank: the empty hint
inline constexpr int OpenHint = 23;
inline constexpr int SaveAsHint = 24;
inline constexpr int ParametersHint = 25;
inline constexpr int InterestTypeHint = 26;
inline constexpr int AboutHint = 27;
inline constexpr int PcStatusHint = 29;
inline constexpr int ExportHint = 31;
inline constexpr int PrinterSetupHint = 32;
inline constexpr int CalculatorStartedHint = 33;
inline constexpr int PrintOptionsHint = 34;
inline constexpr int AbortHint = 35;
inline constexpr int AdditionalPaymentsHint = 37;
inline constexpr int RemainingBalanceHint = 38;

inline constexpr int ScheduleTitle = 39;
inline constexpr int ScheduleColumnHeader = 40;
inline constexpr int YearInterestLine = 41;
inline constexpr int TotalInterestLine = 42;
inline constexpr int EndOfSchedule = 43;
inline constexpr int BudgetHint = 44;

inline constexpr int FocusChildHint = 6250; // the first entry of the Window menu's list
} // namespace StringId

// The text of `id` in the language shown (model/shown_text.h), or an empty
// text when the table has none.
std::string stringText(int id);

} // namespace quorvant
