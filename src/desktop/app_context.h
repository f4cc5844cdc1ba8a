// The state the windows of the desktop program share beside the loan (which
// is the core's Session): whether the status line shows hints, the help mode
// of the menus, the schedule window counter, and the frame every dialog is
// centred over. One object, reset by the window tests.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace quorvant {

class AppContext {
public:
    static AppContext& instance();

    bool StatusLineShown = true;
    bool HelpMode = false;   // the next command is a help request
    int MenuSelection = 0;   // highlighted menu item id, a title's context, or 0
    int ScheduleCounter = 1; // number of the next schedule window
    QString HelpFile = QStringLiteral("KORVAL.hlp");

    // The frame window; dialogs are centred over it and owned by it.
    QPointer<QWidget> frame;
    // Where ShowStatusText writes: the status line's text window.
    std::function<void(const QString&)> statusLine;

    // Writes string `id` to the status line (no test of StatusLineShown).
    void ShowStatusText(int id);
    // Writes string `id` only while the status line is shown, as every
    // window and dialog shows its hint.
    void showHint(int id);

    void reset();
};

// Places `dialog` over the middle of the frame's client area, `offset`
// pixels lower. Without a frame it stays where it is.
void CenterDialog(QWidget* dialog, int offset = 0);

// The help topic a window or dialog answers F1 and its Help button with;
// 0 means none (F1 is ignored there).
void setHelpContext(QWidget* widget, int context);
int helpContextOf(const QWidget* widget);

// The help topic for a press of F1 with the focus in `widget`: the context
// of the nearest window, dialog or MDI child around it that has one.
int helpContextAround(const QWidget* widget);

} // namespace quorvant
