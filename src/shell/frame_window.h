// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The frame receives every command id, from its menu, its tool bar or a test,
// and carries it out through the command table's handler. It keeps the
// modeless dialogs one of each, finds its result windows among the MDI
// area's children, lays out the tool bar, the result windows and the status
// line, writes the hints every window sends it, answers their help requests,
// asks about unsaved changes before an Open and before it closes, opens a
// parameter file dropped on it, lists the recent files in its File menu, and
// names the parameter file last read in its caption. The files named to it
// from outside (dropped, recent, handed over) wait among its waiting files
// while a box, a menu, a print job or a dialog that edits the loan or
// chooses a file is up, and the keyboard goes back to the window below
// whenever one of its windows closes.
#pragma once

#include "help/help_engine.h"
#include "platform/machine_facts.h"
#include "shell/command_table.h"
#include "shell/recent_files.h"

#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <span>

class QLabel;
class QMenu;
class QAction;

namespace quorvant {

class ContextHelp;
class FileDialogBase;
class LoanDocument;
class MdiChild;
class Printing;
class ToolBar;
class SplashDialog;
class WaitingFiles;

// The modeless dialogs the frame keeps, one of each. Save As and Export share
// one dialog.
enum class DialogSlot { About, Open, SaveAs, Edit, PcStatus, Parameters, InterestType, Budget };

// What the save question came to: the operation that asked goes on after
// all but Stopped.
enum class SaveAnswer {
    NothingToSave, // the loan had no changes
    Saved,         // Yes, or No and Save File As, wrote the file
    NotSaved,      // No, and Save File As cancelled: the user lets the changes go
    Stopped,       // Cancel, or a save that wrote nothing: the program goes on with its changes
};

class FrameWindow : public QMainWindow {
    Q_OBJECT
public:
    // The frame of the program's one loan `document`, printing through
    // `printing`, with the commands of `commands` (the program's table
    // unless a test gives its own).
    FrameWindow(LoanDocument& document, Printing& printing, bool showSplash = true,
                std::span<const CommandRow> commands = commandTable());
    ~FrameWindow() override;

    LoanDocument& document() { return m_document; }
    Printing& printing() { return m_printing; }
    HelpEngine& helpEngine() { return m_help; }

    // The one place every command goes through. An entry of the Window
    // menu's list (Command::FirstChild and up) activates its child.
    void onCommand(int id);
    // The help topic of a command or a menu title, for F1 in the menus.
    void helpForCommand(int id);
    void helpForTitle(MenuTitle title);

    // Opens the modeless dialog kept in `slot`, or gives the open one the
    // focus.
    QWidget* openOrFocusDialog(DialogSlot slot, const std::function<QWidget*()>& create);
    QWidget* dialogInSlot(DialogSlot slot) const;

    // Result windows inside the frame, of `size` as far as the client area
    // holds it: the first at its top left, each later one cascaded from the
    // newest open one.
    QMdiSubWindow* addChild(MdiChild* child, QSize size);
    // The open child window of the class `kind` describes, if any.
    MdiChild* childOfKind(const QMetaObject& kind) const;
    template <class Window> Window* childOfType() const
    {
        return static_cast<Window*>(childOfKind(Window::staticMetaObject));
    }
    // Restores (if minimised) and activates the child window.
    void focusChild(MdiChild* child);
    MdiChild* activeChild() const;
    QMdiArea* mdiArea() const { return m_mdi; }

    // ScheduleCounter: the number of the next schedule window.
    int ScheduleCounter() const { return m_scheduleCounter; }
    int takeScheduleNumber() { return m_scheduleCounter++; }
    void scheduleWindowClosed() { --m_scheduleCounter; }

    // The save question before the loan is replaced and before the program
    // ends. Yes writes the current file and No offers Save File As, run
    // modally; a Yes whose file cannot be written, or a name Save File As
    // confirms but writes nothing to (refused, not to be replaced, not
    // writable), stops the operation as Cancel does, the changes kept and
    // asked about again next time.
    SaveAnswer askToSaveChanges(QWidget* owner);
    // The same as the number the operations test: 0 when they must stop.
    int QuerySaveChanges(QWidget* owner) { return askToSaveChanges(owner) == SaveAnswer::Stopped ? 0 : 1; }
    void save();             // Save: asks only when the loan has changes
    void closeAllChildren(); // Close All
    void cascadeChildren();  // Cascade: each child at the size it opened with, overlapped
    void arrangeIcons();     // Arrange Icons: minimised children along the bottom
    void toggleToolBar();    // Tool Bar
    void toggleStatusBar();  // Status Bar
    void startCalculator();  // Windows Calculator

    // The recent files of the File menu: noteParameterFile puts the current
    // parameter file first once it has been read or written.
    RecentFiles& recentFiles() { return m_recent; }
    void noteParameterFile();
    // Every parameter file `dialog` reads or writes is noted; returns `dialog`.
    FileDialogBase* noteFilesUsedIn(FileDialogBase* dialog);
    void showRecentFiles();

    // The files named to the frame from outside, waiting while it is busy
    // (busyForFiles).
    WaitingFiles& waitingFiles() { return *m_waitingFiles; }
    // A modal dialog or box, a menu or a print job has the program's
    // attention, or dialogHoldingFiles() is open.
    bool busyForFiles() const;
    // The open dialog that edits the loan or chooses a file (Edit Variables,
    // Parameters, Interest Type, Budget, Open, Save As or Export), if any:
    // its OK would store or save its fields in whatever loan is open by then.
    QWidget* dialogHoldingFiles() const;

    // Applies the Tool and Stat settings read at start-up (UM_APPLYBARS).
    void applyBars();
    bool statusLineShown() const { return m_statusLineShown; }

    // Where PC Status takes its facts from each time it opens; the
    // machine's own unless a test gives fixed ones.
    void setMachineFactsSource(std::function<MachineFacts()> source) { m_machineFacts = std::move(source); }
    MachineFacts machineFacts() const { return m_machineFacts(); }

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
    // Saves the loan and its plan to the current file, which then has no
    // changes to save, and lists the file among the recent ones; a file that
    // cannot be written is reported in the Unable to Write message. True
    // when the file was written.
    bool writeParameters();
    void childActivated(QMdiSubWindow* window);
    bool runCloseSequence();
    const CommandRow* row(int id) const;

    LoanDocument& m_document;
    Printing& m_printing;
    std::span<const CommandRow> m_commands;
    HelpEngine m_help;
    std::function<MachineFacts()> m_machineFacts = gatherMachineFacts;
    Client* m_client = nullptr;
    QMdiArea* m_mdi = nullptr;
    ToolBar* m_toolBar = nullptr;
    QLabel* m_statusText = nullptr;
    QPointer<SplashDialog> m_splash;
    QMenu* m_windowMenu = nullptr;
    QHash<int, QAction*> m_actions;
    std::map<DialogSlot, QPointer<QWidget>> m_dialogs;
    QPointer<QMdiSubWindow> m_lastActive;
    QPointer<ContextHelp> m_contextHelp;
    RecentFiles m_recent;
    WaitingFiles* m_waitingFiles = nullptr;
    int m_scheduleCounter = 1;
    bool m_statusLineShown = true;
    bool m_closing = false;
    bool m_iconAsked = false; // the window's icon, set after its first paint
};

} // namespace quorvant
