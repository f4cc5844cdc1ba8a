// The help window: topics compiled into the program, addressed by context
// number. One window, brought forward and moved to the topic on each request;
// closed when the program ends.
#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include "desktop/help_window.h"

class QTextBrowser;
class QWidget;

namespace quorvant {

class HelpEngine {
public:
    static HelpEngine& instance();

    void showContext(int context); // a topic of HelpFile
    void showIndex();              // the Help Index
    void showHelpOnHelp();         // how to use help
    void quit();                   // closes the help window

    static bool hasTopic(int context);
    static QUrl topicUrl(int context);

    // The last topic shown, for tests ("index", "helponhelp" or the number).
    QString lastTopic() const { return m_lastTopic; }
    HelpWindow* window() const { return m_window; }
    void clearLastTopic() { m_lastTopic.clear(); }

private:
    void show(const QUrl& url, const QString& name);

    QPointer<HelpWindow> m_window;
    QString m_lastTopic;
};

} // namespace quorvant
