// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The frame: what the program's main window keeps. It builds its menus and
// tool bar from the command table's rows and carries every command id (from
// its menu, its tool bar or a test) out through the row's handler, with the
// command's context made of the frame's parts: the workspace over its MDI
// area, the file commands, the modeless dialogs kept one of each, help and
// its bars. It lists the open children in its Window menu and the recent
// files in its File menu, lays out the tool bar, the result windows and the
// status line, writes the hints every window sends it, answers their help
// requests, hands a parameter file dropped on it to the file commands, asks
// the save question before it closes, and names the parameter file last
// read in its caption. The keyboard goes back to the window below whenever
// one of its windows closes.
#pragma once

#include "help/help_engine.h"
#include "shell/command_context.h"
#include "shell/command_table.h"
#include "shell/dialog_slots.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <span>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;

namespace quorvant {

class ContextHelp;
class FileCommands;
class LoanDocument;
class Printing;
class ToolBar;
class SplashDialog;
class Workspace;

class FrameWindow : public QMainWindow, private FrameBars {
    Q_OBJECT
public:
    // The frame of the program's one loan `document`, printing through
    // `printing`, with the commands of `commands` (the program's table
    // unless a test gives its own).
    FrameWindow(LoanDocument& document, Printing& printing, bool showSplash = true,
                std::span<const CommandRow> commands = commandTable());
    ~FrameWindow() override;

    // The one place every command goes through. An entry of the Window
    // menu's list (Command::FirstChild and up) activates its child.
    void onCommand(int id);

    // What the commands work on, and the parts it is made of.
    CommandContext& context() { return *m_context; }
    Workspace& workspace() const { return *m_workspace; }
    FileCommands& fileCommands() const { return *m_files; }
    DialogSlots& dialogs() { return m_dialogs; }
    HelpEngine& helpEngine() { return m_help; }

    // Applies the Tool and Stat settings read at start-up (UM_APPLYBARS).
    void applyBars();
    bool statusLineShown() const { return m_statusLineShown; }

    QAction* action(int id) const { return m_actions.value(id); }
    ToolBar* toolBar() const { return m_toolBar; }
    QLabel* statusText() const { return m_statusText; }
    SplashDialog* splash() const;
    QMenu* windowMenu() const { return m_windowMenu; }

protected:
    bool event(QEvent* event) override; // hints and help requests
    void closeEvent(QCloseEvent* event) override;
    // A parameter file dropped on the frame opens as with File, Open.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class Client;
    void buildMenu();
    QString hintOf(const QAction* item) const; // what a highlighted menu item shows
    void layoutClient();                       // UM_LAYOUT: tool bar, result windows and status line
    void rebuildWindowMenu();
    void showRecentFiles();
    void childActivated(QMdiSubWindow* window);
    bool runCloseSequence();
    const CommandRow* row(int id) const;
    // Tool Bar and Status Bar, for the View menu's commands.
    void toggleToolBar() override;
    void toggleStatusBar() override;

    LoanDocument& m_document;
    Printing& m_printing;
    std::span<const CommandRow> m_commands;
    HelpEngine m_help;
    DialogSlots m_dialogs;
    Client* m_client = nullptr;
    QMdiArea* m_mdi = nullptr;
    ToolBar* m_toolBar = nullptr;
    QLabel* m_statusText = nullptr;
    QPointer<SplashDialog> m_splash;
    QMenu* m_windowMenu = nullptr;
    QHash<int, QAction*> m_actions;
    QPointer<QMdiSubWindow> m_lastActive;
    QPointer<ContextHelp> m_contextHelp;
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<CommandContext> m_context;
    bool m_statusLineShown = true;
    bool m_closing = false;
    bool m_iconAsked = false; // the window's icon, set after its first paint
};

} // namespace quorvant
