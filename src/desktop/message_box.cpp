#include "desktop/message_box.h"

#include "model/session.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quorvant {
namespace {

MessageBoxHandler& handler()
{
    static MessageBoxHandler current;
    return current;
}

int showOnScreen(const MessageBoxCall& call)
{
    QMessageBox box(call.owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setText(call.text);
    box.setWindowTitle(call.caption.isEmpty() ? QString::fromUtf8(AppName)
                                              : call.caption);
    const int icon = call.flags & 0xF0;
    box.setIcon(icon == MB_ICONSTOP          ? QMessageBox::Critical
                : icon == MB_ICONQUESTION    ? QMessageBox::Question
                : icon == MB_ICONEXCLAMATION ? QMessageBox::Warning
                                             : QMessageBox::NoIcon);
    struct Button {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Button> buttons;
    switch (call.flags & 0x0F) {
    case MB_OKCANCEL:
        buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    default:
        buttons = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons)
        set |= b.button;
    box.setStandardButtons(set);
    box.setDefaultButton(buttons.front().button);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const Button& b : buttons)
        if (b.button == pressed)
            return b.result;
    // Closed without a button (Esc on a box with a Cancel button).
    return (call.flags & 0x0F) == MB_YESNOCANCEL || (call.flags & 0x0F) == MB_OKCANCEL ? IDCANCEL : IDOK;
}

} // namespace

int messageBox(QWidget* owner, const QString& text, const QString& caption, int flags)
{
    const MessageBoxCall call{owner, text, caption, flags};
    if (handler())
        return handler()(call);
    return showOnScreen(call);
}

QWidget* focusWindow()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus->window();
    return QApplication::activeWindow();
}

void setMessageBoxHandler(MessageBoxHandler next)
{
    handler() = std::move(next);
}

void showUnableToWrite(QWidget* owner, const QString& name)
{
    messageBox(owner, QStringLiteral("Unable to Write\n %1").arg(name), QString::fromUtf8(AppTitle),
               MB_ICONSTOP | MB_OK);
}

void beep()
{
    QApplication::beep();
}

} // namespace quorvant
