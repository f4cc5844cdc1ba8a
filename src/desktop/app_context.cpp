#include "desktop/app_context.h"

#include "desktop/string_table.h"

#include <QVariant>

namespace quorvant {

namespace {
constexpr const char* HelpContextProperty = "quorvantHelpContext";
}

AppContext& AppContext::instance()
{
    static AppContext context;
    return context;
}

void AppContext::ShowStatusText(int id)
{
    if (statusLine)
        statusLine(stringText(id));
}

void AppContext::showHint(int id)
{
    if (StatusLineShown)
        ShowStatusText(id);
}

void AppContext::reset()
{
    StatusLineShown = true;
    HelpMode = false;
    MenuSelection = 0;
    ScheduleCounter = 1;
    HelpFile = QStringLiteral("KORVAL.hlp");
}

void CenterDialog(QWidget* dialog, int offset)
{
    QWidget* frame = AppContext::instance().frame;
    if (!frame || !dialog)
        return;
    const QWidget* client = frame;
    if (auto* main = frame->findChild<QWidget*>(QStringLiteral("frameClient"), Qt::FindDirectChildrenOnly))
        client = main;
    const QPoint centre = client->mapToGlobal(QPoint(client->width() / 2, client->height() / 2));
    const QSize size = dialog->frameGeometry().size();
    QPoint topLeft(centre.x() - size.width() / 2, centre.y() - size.height() / 2 + offset);
    if (dialog->parentWidget() && !dialog->isWindow())
        topLeft = dialog->parentWidget()->mapFromGlobal(topLeft);
    dialog->move(topLeft);
}

void setHelpContext(QWidget* widget, int context)
{
    widget->setProperty(HelpContextProperty, context);
}

int helpContextOf(const QWidget* widget)
{
    return widget ? widget->property(HelpContextProperty).toInt() : 0;
}

int helpContextAround(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const int context = helpContextOf(w))
            return context;
        if (w->isWindow())
            return 0;
    }
    return 0;
}

} // namespace quorvant
