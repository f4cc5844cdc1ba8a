// The program's one message box: a modal box with an owner, a text, a caption
// and one of five flag sets (stop, exclamation, and three questions), answered
// with 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No). Tests replace the box with a
// handler that records each call and answers it.
#pragma once

#include "model/messages.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace quorvant {

struct MessageBoxCall {
    QPointer<QWidget> owner;
    QString text;
    QString caption;
    int flags = MB_OK;
};

using MessageBoxHandler = std::function<int(const MessageBoxCall&)>;

// Shows the box and returns the button pressed. An empty caption shows the
// box's own default caption.
int messageBox(QWidget* owner, const QString& text, const QString& caption, int flags);

// The window that has the focus now, the usual owner of a message.
QWidget* focusWindow();

// Test seam: every box goes to `handler` instead of the screen; an empty
// handler restores the real box.
void setMessageBoxHandler(MessageBoxHandler handler);

// Sends the messages of the core (a file that cannot be written, a loan that
// cannot be computed) to the message box, owned by `owner`.
void routeCoreMessagesTo(QWidget* owner);

// The short warning sound of a refused entry.
void beep();

} // namespace quorvant
