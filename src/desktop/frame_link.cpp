#include "desktop/frame_link.h"

#include "model/string_table.h"

#include <QCoreApplication>
#include <QWidget>

namespace quorvant {

QWidget* frameOf(QWidget* widget)
{
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

void sendToFrame(QWidget* source, QEvent& event)
{
    if (QWidget* frame = frameOf(source))
        QCoreApplication::sendEvent(frame, &event);
}

QEvent::Type HintEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void showHint(QWidget* source, int stringId)
{
    showHintText(source, QString::fromUtf8(stringText(stringId)));
}

void showHintText(QWidget* source, const QString& text)
{
    HintEvent hint(text);
    sendToFrame(source, hint);
}

QWidget* frameClientOf(QWidget* frame)
{
    auto* client = frame->findChild<QWidget*>(QLatin1String(FrameClientName), Qt::FindDirectChildrenOnly);
    return client ? client : frame;
}

void CenterDialog(QWidget* dialog, QWidget* owner)
{
    if (!dialog)
        return;
    QWidget* frame = frameOf(owner ? owner : dialog->parentWidget());
    if (!frame)
        return;
    const QWidget* client = frameClientOf(frame);
    const QPoint centre = client->mapToGlobal(QPoint(client->width() / 2, client->height() / 2));
    const QSize size = dialog->frameGeometry().size();
    QPoint topLeft(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
    if (!dialog->isWindow())
        topLeft = dialog->parentWidget()->mapFromGlobal(topLeft);
    dialog->move(topLeft);
}

} // namespace quorvant
