// The frame receives every command id, from its menu and its tool bar, and
// either carries it out (files, bars, windows, help), opens the dialog or
// result window registered for it, or hands it to the active child window.
// It also lays out the tool bar, the result windows and the status line, and
// asks about unsaved changes before it closes.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "shell/splash_dialog.h"

#include <functional>
#include <map>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;

namespace quorvant {

class ContextHelp;
class MdiChild;
class RibbonBar;

class FrameWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FrameWindow(bool showSplash = true);
    ~FrameWindow() override;

    // The one place every command goes through (WM_COMMAND).
    void onCommand(int id);

    // Registration points for the dialogs and windows of the program's
    // subsystems: a handler carries out command `id`.
    void registerCommand(int id, std::function<void()> handler);
    // Opens the modeless dialog kept in `slot`, or gives the open one the
    // focus; several commands may share a slot.
    QWidget* openOrFocusDialog(const QString& slot, const std::function<QWidget*()>& create);
    QWidget* dialogInSlot(const QString& slot) const;
    // Runs Save File As modally for the save question; returns 1 or 2.
    std::function<int(QWidget* owner)> runSaveAsModally;

    // Result windows inside the frame, at the top left of the client area.
    QMdiSubWindow* addChild(MdiChild* child, QSize size);
    // Restores (if minimised) or focuses the child kept in `slot`; false
    // when there is none.
    bool focusChild(const QString& slot);
    void keepChild(const QString& slot, MdiChild* child);
    MdiChild* activeChild() const;
    QMdiArea* mdiArea() const { return m_mdi; }

    // The save question before an Open and before the program ends: 0 when
    // the operation must stop.
    int QuerySaveChanges(QWidget* owner);
    void closeAllChildren(); // Close All

    // Applies the Tool and Stat settings read at start-up (UM_APPLYBARS).
    void applyBars();
    void layoutClient(); // UM_LAYOUT

    QAction* action(int id) const { return m_actions.value(id); }
    RibbonBar* toolBar() const { return m_toolBar; }
    QLabel* statusText() const { return m_statusText; }
    SplashDialog* splash() const { return m_splash; }
    QMenu* windowMenu() const { return m_windowMenu; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Client;
    void buildMenu();
    void rebuildWindowMenu();
    void toggleToolBar();
    void toggleStatusBar();
    void save();
    void writeParameters(); // clears ParametersChanged once written
    void startCalculator();
    void childActivated(QMdiSubWindow* window);
    bool runCloseSequence();

    Client* m_client = nullptr;
    QMdiArea* m_mdi = nullptr;
    RibbonBar* m_toolBar = nullptr;
    QLabel* m_statusText = nullptr;
    QPointer<SplashDialog> m_splash;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QHash<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_handlers;
    QHash<QString, QPointer<QWidget>> m_dialogs;
    QHash<QString, QPointer<MdiChild>> m_children;
    QPointer<QMdiSubWindow> m_lastActive;
    QPointer<ContextHelp> m_contextHelp;
    bool m_closing = false;
};

} // namespace quorvant
