// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The command table: one row per command of the menu and the tool bar. The
// row names the command everywhere: its id, its place and text in the menu,
// its hint, its help topic, its tool-bar picture, and for a command that
// opens a result window, that window's title, hint, help topic and print
// job. The frame builds its menu and tool bar from the rows, shows their
// hints, answers F1 with their topics and carries out every command through
// their handlers, which get the command's context (shell/command_context.h:
// the document, printing, the workspace, the file commands, the kept
// dialogs, help, the frame's bars and the owner widget) and their row, not
// the frame. A row's help topic is its id unless it says otherwise; a row
// that opens a result window needs no handler. Adding a command is its row
// (with its handler), its picture when it has a button, and its help topic
// in resources/help, whose summary the menu's topic and the help index
// list.
//
// Ids follow one pattern: the thousands give the menu (1000 File, 2000 Edit,
// 3000 View, 4000 Options, 5000 Help, 6000 Window) and the items step by 50
// (Balance Chart, which came later, takes 3175 between Schedule and PC
// Status, Payment Plan 3180 after it and Loan Offers 3190 after that;
// Budget takes 4125 beside the other dialogs of the loan, before the
// calculator); an item's help topic is its
// id (the four recent files share the first one's).
#pragma once

#include "views/mdi_child.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace quorvant {

struct CommandContext;

namespace Command {
inline constexpr int Open = 1050;
inline constexpr int Save = 1100;
inline constexpr int SaveAs = 1150;
inline constexpr int Print = 1200;
inline constexpr int PrintSetup = 1250;
inline constexpr int Export = 1300;
inline constexpr int Exit = 1350;
inline constexpr int PrintPreview = 1400;
// The recent files of the File menu, newest first.
inline constexpr int RecentFile1 = 1450;
inline constexpr int RecentFile2 = 1500;
inline constexpr int RecentFile3 = 1550;
inline constexpr int RecentFile4 = 1600;
inline constexpr int Edit = 2000;
inline constexpr int PaymentTable = 3050;
inline constexpr int MortgageTable = 3100;
inline constexpr int Schedule = 3150;
inline constexpr int BalanceChart = 3175;
inline constexpr int PaymentPlan = 3180;
inline constexpr int LoanOffers = 3190;
inline constexpr int PcStatus = 3200;
inline constexpr int ToolBar = 3250;
inline constexpr int StatusBar = 3300;
inline constexpr int Parameters = 4050;
inline constexpr int InterestType = 4100;
inline constexpr int Budget = 4125;
inline constexpr int Calculator = 4150;
inline constexpr int HelpForHelp = 5050;
inline constexpr int HelpIndex = 5100;
inline constexpr int About = 5150;
inline constexpr int Tile = 6050;
inline constexpr int Cascade = 6100;
inline constexpr int ArrangeIcons = 6150;
inline constexpr int CloseAll = 6200;
// The Window menu lists the open children with ids from here on.
inline constexpr int FirstChild = 6250;
} // namespace Command

// The titles of the menu bar, in their order; a title's position decides its
// help topic.
enum class MenuTitle { File, Edit, View, Options, Window, Help };

struct MenuTitleRow {
    MenuTitle title;
    std::string_view text;
    int helpTopic; // HelpContext::HelpOnHelp for the Window title
};

struct CommandRow;
// What carries a command out, given its context and the command's own row.
using CommandHandler = std::function<void(CommandContext&, const CommandRow&)>;

// The handler of a command that opens a result window, which its row
// names: a window of a numbered type opens anew in the workspace, with the
// next schedule number; otherwise the open one of its class comes forward,
// and only a loan without one gets a new window.
void openWindowOf(CommandContext& context, const CommandRow& row);

// What a command does when chosen: it carries something out, opens a
// result window in the frame, or opens a dialog (or another window of its
// own beside the frame: the help window, the print preview).
enum class CommandKind { Acts, OpensWindow, OpensDialog };

struct CommandRow {
    int id;
    MenuTitle menu; // the Edit command is the Edit title itself
    std::string_view text;
    std::string_view hint; // shown while the item is highlighted
    int helpTopic = id;    // F1's topic for the item: its id unless it shares one
    // The picture of the command's tool-bar button, none for a command
    // without one: bitmaps/PICTURE.svg, from which the button draws its
    // pressed and focused faces; the buttons stand in the menu's order, in
    // a group for each menu title (shell/tool_bar.h).
    std::string_view picture{};
    bool separatorBefore = false;
    bool checkable = false;
    // The desktop's common shortcut key for the command, where it has one,
    // as Qt writes a key sequence ("Ctrl+O"); the menu shows it beside the
    // item. The same keys whatever the desktop's theme.
    std::string_view shortcut{};
    // The result window the command opens, if it opens one: its type and
    // names (views/result_window.h).
    std::optional<WindowNames> window{};
    CommandKind kind = window ? CommandKind::OpensWindow : CommandKind::Acts;
    // A command that opens a result window needs no handler of its own.
    CommandHandler handler = openWindowOf;
};

std::span<const MenuTitleRow> menuTitles();
// The program's commands, in menu order.
std::span<const CommandRow> commandTable();
// The row of command `id` among `commands`; null when there is none.
const CommandRow* findCommand(std::span<const CommandRow> commands, int id);

} // namespace quorvant
