#include "desktop/help_engine.h"

#include "desktop/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvant {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Quorvant Help"));
    setObjectName(QStringLiteral("helpWindow"));
    auto* index = new QPushButton(tr("&Index"), this);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* forward = new QPushButton(tr("&Forward"), this);
    auto* close = new QPushButton(tr("&Close"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(index, &QPushButton::clicked, this, [] { HelpEngine::instance().showIndex(); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(tr("Quorvant Help - %1").arg(m_browser->documentTitle())); });
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({QStringLiteral(":/help")});

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {index, back, forward})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(560, 520);
}

void HelpWindow::showTopic(const QUrl& url)
{
    m_browser->setSource(url);
}

HelpEngine& HelpEngine::instance()
{
    static HelpEngine engine;
    return engine;
}

QUrl HelpEngine::topicUrl(int context)
{
    return QUrl(QStringLiteral("qrc:/help/%1.html").arg(context));
}

bool HelpEngine::hasTopic(int context)
{
    return QFile::exists(QStringLiteral(":/help/%1.html").arg(context));
}

void HelpEngine::showContext(int context)
{
    if (!hasTopic(context)) {
        show(QUrl(QStringLiteral("qrc:/help/index.html")), QStringLiteral("index"));
        return;
    }
    show(topicUrl(context), QString::number(context));
}

void HelpEngine::showIndex()
{
    show(QUrl(QStringLiteral("qrc:/help/index.html")), QStringLiteral("index"));
}

void HelpEngine::showHelpOnHelp()
{
    show(QUrl(QStringLiteral("qrc:/help/helponhelp.html")), QStringLiteral("helponhelp"));
}

void HelpEngine::quit()
{
    if (m_window)
        m_window->close();
    delete m_window;
}

void HelpEngine::show(const QUrl& url, const QString& name)
{
    m_lastTopic = name;
    if (!m_window) {
        m_window = new HelpWindow;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->showTopic(url);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quorvant
