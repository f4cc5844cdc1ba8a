// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The program's texts of every command, as users, their scripts and their
// screen readers meet them: the menu item (with its mnemonic), the hint the
// status line shows, the tool tip of its tool-bar button (empty for a
// command without one), and for a command that opens a result window that
// window's title and hint. The command table is checked against this one
// table (command_table_test), and the tool bar's tests read it, so that a
// text listed here changes only where both are changed. A new command with
// a tool-bar button adds its line, since the tool bar's tests read its tool
// tip from here; another may.
#pragma once

#include "shell/command_table.h"

#include <span>

namespace quorvant::testing {

struct CommandTexts {
    int id;
    const char* menuText;
    const char* hint;
    const char* toolTip;
    const char* windowTitle = "";
    const char* windowHint = "";
};

// In the command table's order.
inline std::span<const CommandTexts> programTexts()
{
    static const CommandTexts texts[] = {
        {Command::Open, "&Open...", "Open Existing Parameter File", "Open"},
        {Command::Save, "&Save...", "Save Current Parameters to an Open File", ""},
        {Command::SaveAs, "Save &As...", "Save Current Parameters to a New File", "Save As"},
        {Command::Print, "&Print...", "Print an Amortization Schedule", ""},
        {Command::PrintPreview, "Print Pre&view...", "Preview the Printed Amortization Schedule", ""},
        {Command::PrintSetup, "Print Set&up...", "Select Printer and Options", "Print Setup"},
        {Command::Export, "&Export...", "Export to a Spreadsheet File", "Export"},
        {Command::RecentFile1, "&1", "Open the Most Recent Parameter File", ""},
        {Command::RecentFile2, "&2", "Open the Second Most Recent Parameter File", ""},
        {Command::RecentFile3, "&3", "Open the Third Most Recent Parameter File", ""},
        {Command::RecentFile4, "&4", "Open the Fourth Most Recent Parameter File", ""},
        {Command::Exit, "E&xit", "Exit Quorvant for Windows", ""},
        {Command::Edit, "&Edit", "Edit Dialog", "Edit"},
        {Command::PaymentTable, "Payment &Table", "Display Payment Comparison Window", "Payment Table",
         "Payment Table", "Comparative payments for different loans"},
        {Command::MortgageTable, "&Mortgage Table", "Display Mortgage Comparison Window", "Mortgage Table",
         "Mortgage Table", "Comparative totals for different loan durations"},
        {Command::Schedule, "&Schedule", "Display Amortization Schedule Window", "Schedule", "Schedule(%1)",
         "Use the scroll bar to view any part of the amortization"},
        {Command::BalanceChart, "Balance &Chart", "Display Balance Chart Window", "Balance Chart",
         "Balance Chart", "Balance paid down over the years of the loan"},
        {Command::PaymentPlan, "Payment P&lan", "Display Payment Plan Window", "", "Payment Plan",
         "Extra payments and rate changes, and the schedule they give"},
        {Command::LoanOffers, "Loan &Offers", "Compare Loan Offers", "", "Loan Offers",
         "Offers side by side: their payments, APR and when the points pay off"},
        {Command::PcStatus, "&PC Status...", "Display System Status Dialog", "PC Status"},
        {Command::ToolBar, "Tool &Bar", "Display or Close Tool Bar", ""},
        {Command::StatusBar, "Status Ba&r", "Display or Close Status Bar", ""},
        {Command::Parameters, "&Parameters...", "Open Parameter Dialog", "Parameters"},
        {Command::InterestType, "&Interest Type...", "Open Interest Type Dialog", "Interest Type"},
        {Command::Budget, "&Budget...", "Solve the loan for the payment you can make", ""},
        {Command::Calculator, "&Windows Calculator\u00a9", "Run the Windows Calculator\u00a9",
         "Windows Calculator\u00a9"},
        {Command::Tile, "&Tile", "Arrange Child Windows in Tiled Fashion", ""},
        {Command::Cascade, "&Cascade", "Cascade Child Windows", ""},
        {Command::ArrangeIcons, "Arrange &Icons", "Arrange Child Window Icons", ""},
        {Command::CloseAll, "Close &All", "Close All Open Child Windows", ""},
        {Command::HelpForHelp, "&Help for help", "Windows Help Assistance", ""},
        {Command::HelpIndex, "Help &Index", "Main Help for Quorvant", "Help Index"},
        {Command::About, "&About...", "About Dialog and Info", ""},
    };
    return texts;
}

} // namespace quorvant::testing
