// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "help/help_engine.h"

#include "accessibility/accessible_text.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/help_context.h"
#include "dialogkit/own_colours.h"
#include "help/help_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWindow>

namespace quorvant {

namespace {

// The language of the topics; empty for English.
QString& topicLanguage()
{
    static QString language;
    return language;
}

// The topic's text; Tab and Shift+Tab go from link to link, and each link
// they reach is told as news of the text, which tells nothing of it itself.
class TopicText : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    bool focusNextPrevChild(bool next) override
    {
        const QTextCursor before = textCursor();
        if (!QTextBrowser::focusNextPrevChild(next))
            return false;
        const QTextCursor link = textCursor();
        if (hasFocus() && link.hasSelection() && link != before)
            announce(QCoreApplication::translate("quorvant::HelpWindow", "%1 link").arg(link.selectedText()));
        return true;
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        return QTextBrowser::loadResource(type, HelpEngine::topicResource(name));
    }
};

// The folder of the topics in the language named `code` ("de", "de_DE",
// "de_AT.UTF-8@euro", "de-CH"): that country's where it has topics of its
// own, else the language's; empty for English, and for a language without
// topics of its own.
QString folderOfLanguage(const QString& code)
{
    QString name = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    static const QRegularExpression word(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z0-9]+)?$"));
    if (!word.match(name).hasMatch())
        return {};
    for (const QString& folder : {name, name.section(QLatin1Char('_'), 0, 0)})
        if (QFile::exists(QStringLiteral(":/help/%1/index.html").arg(folder)))
            return folder;
    return {};
}

// Where the topics of the language in use are: ":/help/de/" or, for
// English, ":/help/".
QString topicFolder()
{
    const QString folder = folderOfLanguage(topicLanguage());
    return folder.isEmpty() ? QStringLiteral("/help/") : QStringLiteral("/help/%1/").arg(folder);
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new TopicText(this))
{
    setWindowTitle(tr("Quorvant Help"));
    setObjectName(QStringLiteral("helpWindow"));
    m_browser->setAccessibleName(tr("Help topic"));
    auto* index = new QPushButton(tr("&Index"), this);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* forward = new QPushButton(tr("&Forward"), this);
    auto* close = new QPushButton(tr("&Close"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(index, &QPushButton::clicked, this,
            [this] { showTopic(HelpEngine::topicUrl(HelpContext::Index)); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(tr("Quorvant Help - %1").arg(m_browser->documentTitle()));
        // A link followed from the keyboard: the topic it went to.
        if (m_browser->hasFocus())
            announce(m_browser->documentTitle());
    });
    // The topics are pages with grey captions of their own: they show as
    // pages, black on white with blue links, whatever the theme. A link
    // takes its colour as the page is read, from the style sheet, else from
    // the theme.
    dialogs::useTextOnWhite(m_browser, colours::Black);
    m_browser->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(colours::LinkOnWhite.name()));
    m_browser->setOpenExternalLinks(false);
    // A caret the arrows move, so that a screen reader reads the topic line
    // by line.
    m_browser->setTextInteractionFlags(m_browser->textInteractionFlags() | Qt::TextSelectableByKeyboard);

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

HelpEngine::HelpEngine(QWidget* owner) : m_owner(owner) {}

HelpEngine::~HelpEngine()
{
    quit();
}

void HelpEngine::setLanguage(const QString& code)
{
    topicLanguage() = code;
}

QUrl HelpEngine::topicUrl(int context)
{
    QString name = QString::number(context);
    if (context == HelpContext::Index)
        name = QStringLiteral("index");
    else if (context == HelpContext::HelpOnHelp)
        name = QStringLiteral("helponhelp");
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(topicFolder() + name + QStringLiteral(".html"));
    return url;
}

QUrl HelpEngine::topicResource(const QUrl& url)
{
    const QString folder = topicFolder();
    if (url.scheme() != QLatin1String("qrc") || folder == QLatin1String("/help/") ||
        !url.path().startsWith(folder))
        return url;
    const QString name = url.path().mid(folder.size());
    if (name.contains(QLatin1Char('/')) || QFile::exists(QLatin1Char(':') + url.path()))
        return url;
    QUrl english = url;
    english.setPath(QStringLiteral("/help/") + name);
    return english;
}

QString HelpEngine::language()
{
    return folderOfLanguage(topicLanguage());
}

bool HelpEngine::hasTopic(int context)
{
    return QFile::exists(QStringLiteral(":/help/%1.html").arg(context));
}

void HelpEngine::showContext(int context)
{
    if (context == HelpContext::HelpOnHelp)
        showHelpOnHelp();
    else if (context == HelpContext::Index || !hasTopic(context))
        showIndex();
    else
        show(topicUrl(context), QString::number(context));
}

void HelpEngine::showIndex()
{
    show(topicUrl(HelpContext::Index), QStringLiteral("index"));
}

void HelpEngine::showHelpOnHelp()
{
    show(topicUrl(HelpContext::HelpOnHelp), QStringLiteral("helponhelp"));
}

void HelpEngine::quit()
{
    m_lastTopic.clear();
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
        // Centred over the frame, not at the corner of the screen over its menu.
        if (m_owner) {
            QRect placed(QPoint(), m_window->size());
            placed.moveCenter(m_owner->frameGeometry().center());
            m_window->move(placed.topLeft());
        }
        // A modal dialog opening over the help window or closing under it
        // moves the focus.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, m_window,
                         [this] { followModalDialog(); });
    }
    followModalDialog();
    m_window->showTopic(url);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HelpEngine::followModalDialog()
{
    // A window is not blocked by a modal dialog it is transient for. The help
    // window stays a window of its own: nothing else of the dialog reaches it,
    // and it outlives the dialog.
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* dialog = modal && modal != m_window ? modal->windowHandle() : nullptr;
    m_window->winId();
    QWindow* help = m_window->windowHandle();
    if (help->transientParent() == dialog)
        return;
    help->setTransientParent(dialog);
    // Once that dialog has closed, the one under it is the one to follow.
    if (dialog)
        QObject::connect(
            dialog, &QWindow::visibleChanged, m_window, [this] { followModalDialog(); },
            Qt::QueuedConnection);
}

} // namespace quorvant
