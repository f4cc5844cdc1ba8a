// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/command_table.h"

#include "base/program_identity.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "dialogkit/message_box.h"
#include "dialogs/budget_dialog.h"
#include "dialogs/edit_variables_dialog.h"
#include "dialogs/interest_type_dialog.h"
#include "dialogs/parameters_dialog.h"
#include "dialogs/pc_status_dialog.h"
#include "document/loan_document.h"
#include "formats/file_names.h"
#include "help/help_engine.h"
#include "integration/calculator.h"
#include "model/string_table.h"
#include "painting/print_job_texts.h"
#include "printing/print_job.h"
#include "printing/printer_setup.h"
#include "shell/about_dialog.h"
#include "shell/command_context.h"
#include "shell/dialog_slots.h"
#include "shell/file_commands.h"
#include "shell/workspace.h"
#include "views/balance_chart_window.h"
#include "views/comparison_windows.h"
#include "views/loan_offers_window.h"
#include "views/payment_plan_window.h"
#include "views/schedule_window.h"

#include <vector>

namespace quorvant {
namespace {

using Context = CommandContext;
using Row = CommandRow;

template <class Dialog> void openDialog(Context& context, DialogSlot slot)
{
    context.dialogs.openOrFocus(slot, [&context] { return new Dialog(context.document, &context.owner); });
}

// The printed schedule of the loan as it is when the pages are drawn.
PrintRoutine scheduleRoutine(LoanDocument& document)
{
    return [&document](DrawingSurface& surface) { return document.printSchedule(surface); };
}

void printSchedule(Context& context, const Row&)
{
    context.printing.RunPrintJob(&context.owner, schedulePrintJob(), scheduleRoutine(context.document));
}

void previewSchedule(Context& context, const Row&)
{
    context.printing.printPreview(&context.owner, schedulePrintJob(), scheduleRoutine(context.document));
}

void printSetup(Context& context, const Row&)
{
    openPrinterSetup(context.printing.printers(), context.document, &context.owner);
}

void showPcStatus(Context& context, const Row&)
{
    // The facts are gathered anew each time the dialog opens.
    context.dialogs.openOrFocus(DialogSlot::PcStatus, [&context] {
        return new PcStatusDialog(&context.owner, context.machineFacts());
    });
}

void showAbout(Context& context, const Row&)
{
    context.dialogs.openOrFocus(DialogSlot::About, [&context] { return new AboutDialog(&context.owner); });
}

void startCalculator(Context& context, const Row&)
{
    QString failure;
    if (!startDesktopCalculator(&failure)) {
        messageBox(focusWindow(), failure, QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
        return;
    }
    showHint(&context.owner, StringId::CalculatorStartedHint);
}

} // namespace

void openWindowOf(Context& context, const Row& row)
{
    Q_ASSERT(row.window);
    const WindowNames& names = *row.window;
    const WindowType& type = names.type;
    Workspace& workspace = context.workspace;
    if (!type.numbered) {
        // An open window comes forward, whatever the loan has become since.
        if (MdiChild* open = workspace.childOfKind(*type.kind)) {
            workspace.focus(open);
            return;
        }
    }
    // A loan the window refuses gets its reason and no window, and the
    // counter does not move.
    MdiChild* window = type.open(context.document, context.printing, names, workspace.ScheduleCounter());
    if (!window)
        return;
    if (type.numbered) {
        workspace.takeScheduleNumber();
        workspace.returnNumberOnClose(window);
    }
    workspace.add(window, type.initialSize);
}

namespace {

const std::vector<CommandRow>& rows()
{
    static const std::vector<CommandRow> table = {
        {.id = Command::Open,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Open..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Open Existing Parameter File"),
         .picture = "open-folder",
         .shortcut = "Ctrl+O",
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context, const Row&) { context.files.open(); }},
        {.id = Command::Save,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Save..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Save Current Parameters to an Open File"),
         .shortcut = "Ctrl+S",
         .handler = [](Context& context, const Row&) { context.files.save(); }},
        {.id = Command::SaveAs,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Save &As..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Save Current Parameters to a New File"),
         .picture = "closed-folder",
         .shortcut = "Ctrl+Shift+S",
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context, const Row&) { context.files.saveAs(SaveAsSettings()); }},
        {.id = Command::Print,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Print..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Print an Amortization Schedule"),
         .separatorBefore = true,
         .shortcut = "Ctrl+P",
         .handler = printSchedule},
        {.id = Command::PrintPreview,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Print Pre&view..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Preview the Printed Amortization Schedule"),
         .kind = CommandKind::OpensDialog,
         .handler = previewSchedule},
        {.id = Command::PrintSetup,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Print Set&up..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Select Printer and Options"),
         .picture = "printer",
         .kind = CommandKind::OpensDialog,
         .handler = printSetup},
        {.id = Command::Export,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Export..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Export to a Spreadsheet File"),
         .picture = "arrow-into-spreadsheet",
         .separatorBefore = true,
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context, const Row&) { context.files.saveAs(ExportSettings()); }},
        {.id = Command::RecentFile1,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&1"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Open the Most Recent Parameter File"),
         .separatorBefore = true,
         .handler = [](Context& context, const Row&) { context.files.openRecent(0); }},
        {.id = Command::RecentFile2,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&2"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Open the Second Most Recent Parameter File"),
         .helpTopic = Command::RecentFile1,
         .handler = [](Context& context, const Row&) { context.files.openRecent(1); }},
        {.id = Command::RecentFile3,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&3"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Open the Third Most Recent Parameter File"),
         .helpTopic = Command::RecentFile1,
         .handler = [](Context& context, const Row&) { context.files.openRecent(2); }},
        {.id = Command::RecentFile4,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&4"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Open the Fourth Most Recent Parameter File"),
         .helpTopic = Command::RecentFile1,
         .handler = [](Context& context, const Row&) { context.files.openRecent(3); }},
        {.id = Command::Exit,
         .menu = MenuTitle::File,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "E&xit"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Exit Quorvant for Windows"),
         .separatorBefore = true,
         .shortcut = "Ctrl+Q",
         .handler = [](Context& context, const Row&) { context.owner.close(); }},
        {.id = Command::Edit,
         .menu = MenuTitle::Edit,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Edit"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Edit Dialog"),
         .picture = "fountain-pen",
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context,
                       const Row&) { openDialog<EditVariablesDialog>(context, DialogSlot::Edit); }},
        {.id = Command::PaymentTable,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Payment &Table"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Display Payment Comparison Window"),
         .picture = "table-grid",
         .window = WindowNames{.type = windowType<PaymentTableWindow>(),
                               .title = QT_TRANSLATE_NOOP("quorvant::Commands", "Payment Table"),
                               .hint = QT_TRANSLATE_NOOP("quorvant::Commands",
                                                         "Comparative payments for different loans"),
                               .helpTopic = 19000,
                               .printJob = paymentTablePrintJob}},
        {.id = Command::MortgageTable,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Mortgage Table"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Display Mortgage Comparison Window"),
         .picture = "bar-chart",
         .window = WindowNames{.type = windowType<MortgageTableWindow>(),
                               .title = QT_TRANSLATE_NOOP("quorvant::Commands", "Mortgage Table"),
                               .hint = QT_TRANSLATE_NOOP("quorvant::Commands",
                                                         "Comparative totals for different loan durations"),
                               .helpTopic = 21000,
                               .printJob = mortgageTablePrintJob}},
        {.id = Command::Schedule,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Schedule"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Display Amortization Schedule Window"),
         .picture = "schedule-form",
         .window =
             WindowNames{.type = windowType<ScheduleWindow>(),
                         .title = QT_TRANSLATE_NOOP("quorvant::Commands", "Schedule(%1)"),
                         .hint = QT_TRANSLATE_NOOP("quorvant::Commands",
                                                   "Use the scroll bar to view any part of the amortization"),
                         .helpTopic = 17000}},
        {.id = Command::BalanceChart,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Balance &Chart"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Display Balance Chart Window"),
         .picture = "balance-chart",
         .window = WindowNames{.type = windowType<BalanceChartWindow>(),
                               .title = QT_TRANSLATE_NOOP("quorvant::Commands", "Balance Chart"),
                               .hint = QT_TRANSLATE_NOOP("quorvant::Commands",
                                                         "Balance paid down over the years of the loan"),
                               .helpTopic = 22000,
                               .printJob = balanceChartPrintJob}},
        {.id = Command::PaymentPlan,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Payment P&lan"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Display Payment Plan Window"),
         .window = WindowNames{.type = windowType<PaymentPlanWindow>(),
                               .title = QT_TRANSLATE_NOOP("quorvant::Commands", "Payment Plan"),
                               .hint = QT_TRANSLATE_NOOP(
                                   "quorvant::Commands",
                                   "Extra payments and rate changes, and the schedule they give"),
                               .helpTopic = 23000,
                               .printJob = paymentPlanPrintJob}},
        {.id = Command::LoanOffers,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Loan &Offers"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Compare Loan Offers"),
         .window = WindowNames{.type = windowType<LoanOffersWindow>(),
                               .title = QT_TRANSLATE_NOOP("quorvant::Commands", "Loan Offers"),
                               .hint = QT_TRANSLATE_NOOP(
                                   "quorvant::Commands",
                                   "Offers side by side: their payments, APR and when the points pay off"),
                               .helpTopic = 25000,
                               .printJob = loanOffersPrintJob}},
        {.id = Command::PcStatus,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&PC Status..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Display System Status Dialog"),
         .picture = "magnifier",
         .kind = CommandKind::OpensDialog,
         .handler = showPcStatus},
        {.id = Command::ToolBar,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Tool &Bar"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Display or Close Tool Bar"),
         .separatorBefore = true,
         .checkable = true,
         .handler = [](Context& context, const Row&) { context.bars.toggleToolBar(); }},
        {.id = Command::StatusBar,
         .menu = MenuTitle::View,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Status Ba&r"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Display or Close Status Bar"),
         .checkable = true,
         .handler = [](Context& context, const Row&) { context.bars.toggleStatusBar(); }},
        {.id = Command::Parameters,
         .menu = MenuTitle::Options,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Parameters..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Open Parameter Dialog"),
         .picture = "letter-p",
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context,
                       const Row&) { openDialog<ParametersDialog>(context, DialogSlot::Parameters); }},
        {.id = Command::InterestType,
         .menu = MenuTitle::Options,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Interest Type..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Open Interest Type Dialog"),
         .picture = "per-cent-sign",
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context,
                       const Row&) { openDialog<InterestTypeDialog>(context, DialogSlot::InterestType); }},
        {.id = Command::Budget,
         .menu = MenuTitle::Options,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Budget..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Solve the loan for the payment you can make"),
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context,
                       const Row&) { openDialog<BudgetDialog>(context, DialogSlot::Budget); }},
        {.id = Command::Calculator,
         .menu = MenuTitle::Options,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Windows Calculator\u00a9"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Run the Windows Calculator\u00a9"),
         .picture = "calculator",
         .handler = startCalculator},
        {.id = Command::Tile,
         .menu = MenuTitle::Window,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Tile"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Arrange Child Windows in Tiled Fashion"),
         .handler = [](Context& context, const Row&) { context.workspace.tile(); }},
        {.id = Command::Cascade,
         .menu = MenuTitle::Window,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Cascade"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Cascade Child Windows"),
         .handler = [](Context& context, const Row&) { context.workspace.cascade(); }},
        {.id = Command::ArrangeIcons,
         .menu = MenuTitle::Window,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Arrange &Icons"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Arrange Child Window Icons"),
         .handler = [](Context& context, const Row&) { context.workspace.arrangeIcons(); }},
        {.id = Command::CloseAll,
         .menu = MenuTitle::Window,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Close &All"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Close All Open Child Windows"),
         .handler = [](Context& context, const Row&) { context.workspace.closeAll(); }},
        {.id = Command::HelpForHelp,
         .menu = MenuTitle::Help,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&Help for help"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Windows Help Assistance"),
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context, const Row&) { context.help.showHelpOnHelp(); }},
        {.id = Command::HelpIndex,
         .menu = MenuTitle::Help,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "Help &Index"),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "Main Help for Quorvant"),
         .picture = "question-mark",
         .kind = CommandKind::OpensDialog,
         .handler = [](Context& context, const Row&) { context.help.showIndex(); }},
        {.id = Command::About,
         .menu = MenuTitle::Help,
         .text = QT_TRANSLATE_NOOP("quorvant::Commands", "&About..."),
         .hint = QT_TRANSLATE_NOOP("quorvant::Commands", "About Dialog and Info"),
         .separatorBefore = true,
         .kind = CommandKind::OpensDialog,
         .handler = showAbout},
    };
    return table;
}

} // namespace

std::span<const MenuTitleRow> menuTitles()
{
    static constexpr MenuTitleRow titles[] = {
        {MenuTitle::File, QT_TRANSLATE_NOOP("quorvant::Commands", "&File"), HelpContext::FileMenu},
        {MenuTitle::Edit, QT_TRANSLATE_NOOP("quorvant::Commands", "&Edit"), Command::Edit},
        {MenuTitle::View, QT_TRANSLATE_NOOP("quorvant::Commands", "&View"), HelpContext::ViewMenu},
        {MenuTitle::Options, QT_TRANSLATE_NOOP("quorvant::Commands", "&Options"), HelpContext::OptionsMenu},
        {MenuTitle::Window, QT_TRANSLATE_NOOP("quorvant::Commands", "&Window"), HelpContext::HelpOnHelp},
        {MenuTitle::Help, QT_TRANSLATE_NOOP("quorvant::Commands", "&Help"), HelpContext::HelpMenu},
    };
    return titles;
}

std::span<const CommandRow> commandTable()
{
    return rows();
}

const CommandRow* findCommand(std::span<const CommandRow> commands, int id)
{
    for (const CommandRow& command : commands)
        if (command.id == id)
            return &command;
    return nullptr;
}

} // namespace quorvant
