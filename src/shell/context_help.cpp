#include "shell/context_help.h"

#include "desktop/app_context.h"
#include "desktop/help_engine.h"
#include "shell/commands.h"
#include "shell/frame_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace quorvant {

ContextHelp::ContextHelp(FrameWindow* frame) : QObject(frame), m_frame(frame)
{
    qApp->installEventFilter(this);
}

ContextHelp::~ContextHelp()
{
    qApp->removeEventFilter(this);
}

void ContextHelp::helpForMenu(QObject* source)
{
    AppContext& context = AppContext::instance();
    QAction* highlighted = nullptr;
    int titlePosition = -1;
    if (auto* menu = qobject_cast<QMenu*>(source)) {
        highlighted = menu->activeAction();
        if (!highlighted || highlighted->menu())
            titlePosition = menu->property(MenuPositionProperty).toInt();
    } else if (auto* bar = qobject_cast<QMenuBar*>(source)) {
        QAction* title = bar->activeAction();
        if (!title)
            return;
        if (title->menu())
            titlePosition = title->property(MenuPositionProperty).toInt();
        else
            highlighted = title;
    }
    // Close every open menu before the topic or the command comes up.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (titlePosition >= 0) {
        const int topic = (titlePosition + 1) * 1000;
        context.HelpMode = false;
        if (topic == Command::HelpEngineHelp)
            m_frame->onCommand(Command::HelpEngineHelp);
        else
            HelpEngine::instance().showContext(topic);
        return;
    }
    const int id = highlighted ? highlighted->data().toInt() : 0;
    if (id == 0) {
        context.HelpMode = false;
        return;
    }
    // The highlighted item is chosen as a help request: its command arrives
    // with HelpMode set and shows the item's topic instead.
    context.HelpMode = true;
    highlighted->trigger();
    context.HelpMode = false;
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(event)->isAutoRepeat())
        return false;
    if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)) {
        helpForMenu(watched);
        return true;
    }
    if (!watched->isWidgetType())
        return false;
    // F1 anywhere else: the topic of the dialog or window around the widget
    // that has the key. Declined here, the key goes on to the parents, which
    // lie in the same window and find the same (missing) topic.
    auto* focus = static_cast<QWidget*>(watched);
    const int context = helpContextAround(focus);
    if (context == IndexHelpContext) {
        HelpEngine::instance().showIndex();
        return true;
    }
    if (context > 0) {
        AppContext::instance().HelpFile = QStringLiteral("KORVAL.hlp");
        HelpEngine::instance().showContext(context);
        return true;
    }
    return false;
}

} // namespace quorvant
