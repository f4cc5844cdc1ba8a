// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/frame_window.h"

#include "accessibility/accessible_menus.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "dialogkit/menu_bar_style.h"
#include "dialogkit/own_colours.h"
#include "dialogkit/shown_names.h"
#include "document/loan_document.h"
#include "integration/pictures.h"
#include "model/string_table.h"
#include "printing/print_job.h"
#include "shell/context_help.h"
#include "shell/file_commands.h"
#include "shell/keyboard_return.h"
#include "shell/splash_dialog.h"
#include "shell/tool_bar.h"
#include "shell/workspace.h"
#include "views/mdi_child.h"
#include "views/mdi_keyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSessionManager>
#include <QStyleOptionTitleBar>
#include <QTimer>

#include <algorithm>

namespace quorvant {

namespace {

// Puts a recent file's entry into `menu`, before the separator of `last` (the
// entries are put in in their order), or takes it out.
void showInMenu(QMenu* menu, QAction* entry, bool shown, QAction* last)
{
    if (!menu)
        return;
    const QList<QAction*> items = menu->actions();
    if (!shown) {
        menu->removeAction(entry);
        return;
    }
    if (items.contains(entry))
        return;
    const qsizetype at = items.indexOf(last);
    QAction* before = at > 0 && items[at - 1]->isSeparator() ? items[at - 1] : last;
    menu->insertAction(items.contains(before) ? before : nullptr, entry);
}

// The status line band and where its text window sits in it (pixels).
constexpr int StatusBandHeight = 25;
constexpr int StatusTextLeft = 11;
constexpr int StatusTextFromBottom = 21;
constexpr int StatusTextRightGap = 94;
constexpr int StatusTextHeight = 17;
constexpr int HelpMarkFromRight = 72; // "F1=Help"
constexpr int HelpMarkFromTop = 5;

} // namespace

// The frame's client area: tool bar, result windows and the painted status
// line band with its text window.
class FrameWindow::Client : public QWidget {
public:
    explicit Client(FrameWindow* frame) : QWidget(frame), m_frame(frame)
    {
        setObjectName(QLatin1String(FrameClientName));
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_frame->layoutClient(); }
    void paintEvent(QPaintEvent*) override;

private:
    FrameWindow* m_frame;
};

void FrameWindow::Client::paintEvent(QPaintEvent*)
{
    if (!m_frame->statusLineShown())
        return;
    QPainter painter(this);
    const QRect r = rect();
    const QSize stat = bitmapSize(QStringLiteral("statline"));
    const QSize help = bitmapSize(QStringLiteral("helpline"));
    if (!stat.isValid() || !help.isValid())
        return;
    const qreal ratio = devicePixelRatioF();
    const int bottom = r.bottom() + 1;
    const QRect band(r.left(), bottom - help.height(), r.width() - stat.width(), help.height());
    painter.drawPixmap(band, bitmap(QStringLiteral("helpline"), band.size(), ratio));
    painter.drawPixmap(r.right() + 1 - stat.width(), bottom - stat.height(),
                       bitmap(QStringLiteral("statline"), stat, ratio));
    painter.setPen(QPen(colours::Black, 1));
    painter.drawLine(r.left(), bottom - stat.height(), r.right() + 1, bottom - stat.height());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(colours::RedOnSilver);
    const QFontMetrics metrics(font);
    painter.drawText(r.right() + 1 - HelpMarkFromRight,
                     bottom - stat.height() + HelpMarkFromTop + metrics.ascent(), FrameWindow::tr("F1=Help"));
}

FrameWindow::FrameWindow(LoanDocument& document, Printing& printing, bool showSplash,
                         std::span<const CommandRow> commands)
    : m_document(document), m_printing(printing), m_commands(commands), m_help(this)
{
    const auto showCaption = [this] { setWindowTitle(shownName(m_document.caption())); };
    showCaption();
    connect(&m_document, &LoanDocument::fileNameChanged, this, showCaption);
    setObjectName(QStringLiteral("frame"));

    m_client = new Client(this);
    setCentralWidget(m_client);
    m_mdi = new QMdiArea(m_client);
    m_mdi->setObjectName(QStringLiteral("mdiClient"));
    m_mdi->setAccessibleName(tr("Child Windows"));
    // A child moved mostly out of view can be scrolled back in either way.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_statusText = new QLabel(m_client);
    m_statusText->setObjectName(QStringLiteral("statusText"));
    // Black on the silver band whatever the theme, and while a print job
    // keeps the frame disabled too: then it shows the abort dialog's hint.
    dialogs::useTextOnSilver(m_statusText, colours::Black);
    m_toolBar = new ToolBar(m_client, m_commands);
    setHelpContext(m_toolBar, HelpContext::Index);
    connect(m_toolBar, &ToolBar::command, this, &FrameWindow::onCommand);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &FrameWindow::childActivated);
    installMdiKeyboard(m_mdi);
    m_workspace = std::make_unique<Workspace>(m_mdi);
    // One job at a time: the frame takes no commands while one runs.
    connect(&m_printing, &Printing::jobStarted, this, [this] { setEnabled(false); });
    connect(&m_printing, &Printing::jobFinished, this, [this] { setEnabled(true); });

    m_files = std::make_unique<FileCommands>(m_document, m_printing, m_dialogs, *this);
    m_context = std::make_unique<CommandContext>(CommandContext{.document = m_document,
                                                                .printing = m_printing,
                                                                .workspace = *m_workspace,
                                                                .files = *m_files,
                                                                .dialogs = m_dialogs,
                                                                .help = m_help,
                                                                .bars = *this,
                                                                .owner = *this});

    buildMenu();
    showRecentFiles();
    connect(m_files.get(), &FileCommands::recentFilesChanged, this, &FrameWindow::showRecentFiles);
    setAcceptDrops(true);
    m_contextHelp = new ContextHelp(this, m_help, m_commands);
    returnKeyboardOnClose(*this);

    if (showSplash)
        m_splash = new SplashDialog(m_mdi);

    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    // Three quarters of the screen, but wide enough for every button of the
    // tool bar (with the margin it has on the left on the right too), which
    // a large scale needs; never more than the screen.
    constexpr int ScreenMargin = 5;
    const QRect buttons = m_toolBar->childrenRect();
    const QSize first(std::max(screen.width() * 3 / 4, buttons.right() + 1 + buttons.left()),
                      screen.height() * 3 / 4);
    resize(first.boundedTo(screen.size() - QSize(2 * ScreenMargin, 2 * ScreenMargin)));
    move(screen.left() + ScreenMargin, screen.top() + ScreenMargin);
    layoutClient();

    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (manager.allowsInteraction()) {
            if (m_files->QuerySaveChanges(this) == 0)
                manager.cancel();
            manager.release();
        }
    });
}

FrameWindow::~FrameWindow()
{
    delete m_contextHelp;
    // The children go while the frame's members still exist: closing them
    // reports activations to this frame.
    disconnect(m_mdi, nullptr, this, nullptr);
    delete m_client;
    m_client = nullptr;
    m_mdi = nullptr;
    m_toolBar = nullptr;
    m_statusText = nullptr;
}

SplashDialog* FrameWindow::splash() const
{
    return m_splash;
}

const CommandRow* FrameWindow::row(int id) const
{
    return findCommand(m_commands, id);
}

void FrameWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    // Help stands at the right end of the one bar, after a separator, so the
    // keyboard reaches it as the sixth title.
    useMenuBarStyle(bar);
    for (const MenuTitleRow& title : menuTitles()) {
        const auto addCommand = [this](QWidget* menu, const CommandRow& command) {
            QAction* item = new QAction(commandText(command.text), this);
            menu->addAction(item);
            item->setData(command.id);
            item->setCheckable(command.checkable);
            if (!command.shortcut.empty())
                item->setShortcut(
                    QKeySequence(QString::fromUtf8(command.shortcut), QKeySequence::PortableText));
            m_actions.insert(command.id, item);
            connect(item, &QAction::triggered, this, [this, id = command.id] { onCommand(id); });
            return item;
        };
        if (title.title == MenuTitle::Edit) {
            // The Edit title is a command of its own.
            for (const CommandRow& command : m_commands)
                if (command.menu == MenuTitle::Edit)
                    addCommand(bar, command);
            continue;
        }
        if (title.title == MenuTitle::Help)
            bar->addSeparator();
        QMenu* menu = bar->addMenu(commandText(title.text));
        menu->setProperty(MenuTitleProperty, static_cast<int>(title.title));
        menu->setObjectName(QString::fromUtf8(title.text).remove(QLatin1Char('&')).toLower() +
                            QStringLiteral("Menu"));
        menu->menuAction()->setProperty(MenuTitleProperty, static_cast<int>(title.title));
        for (const CommandRow& command : m_commands) {
            if (command.menu != title.title)
                continue;
            if (command.separatorBefore)
                menu->addSeparator();
            addCommand(menu, command);
        }
        connect(menu, &QMenu::hovered, this, [this](QAction* item) { showHintText(this, hintOf(item)); });
        connect(menu, &QMenu::aboutToShow, this, [this] { showHint(this, StringId::BlankHint); });
        // A menu closes before its chosen command runs, so the window the
        // command opens writes its hint after this blank one.
        connect(menu, &QMenu::aboutToHide, this, [this] { showHint(this, StringId::BlankHint); });
        if (title.title == MenuTitle::Window) {
            m_windowMenu = menu;
            connect(menu, &QMenu::aboutToShow, this, &FrameWindow::rebuildWindowMenu);
        }
    }
    // The bar hears of the items highlighted in its menus too, after them.
    connect(bar, &QMenuBar::hovered, this, [this](QAction* item) { showHintText(this, hintOf(item)); });
    // Screen readers speak each item with the hint the status line shows.
    describeMenus(bar, [this](const QAction* item) { return hintOf(item); });
}

QString FrameWindow::hintOf(const QAction* item) const
{
    // A highlighted title blanks the line; the Edit command on the bar shows
    // its hint, as every command does; each entry of the Window menu's list
    // shows the hint of the first.
    if (item->menu())
        return {};
    const int id = item->data().toInt();
    if (const CommandRow* command = row(id))
        return commandText(command->hint);
    return QString::fromUtf8(
        stringText(id >= Command::FirstChild ? StringId::FocusChildHint : StringId::BlankHint));
}

void FrameWindow::rebuildWindowMenu()
{
    // The entries below the four commands list the open children afresh.
    for (QAction* entry : m_windowMenu->actions()) {
        if (entry->data().toInt() >= Command::FirstChild || entry->property("children").toBool()) {
            m_windowMenu->removeAction(entry);
            entry->deleteLater();
        }
    }
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowMenu->addSeparator()->setProperty("children", true);
    for (int i = 0; i < windows.size(); ++i) {
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(windows[i]->windowTitle()), this);
        m_windowMenu->addAction(entry);
        entry->setData(Command::FirstChild + i);
        entry->setCheckable(true);
        entry->setChecked(windows[i] == m_mdi->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, id = Command::FirstChild + i] { onCommand(id); });
    }
}

void FrameWindow::onCommand(int id)
{
    if (const CommandRow* command = row(id)) {
        if (command->handler)
            command->handler(*m_context, *command);
        return;
    }
    m_workspace->activate(id - Command::FirstChild);
}

bool FrameWindow::event(QEvent* event)
{
    if (event->type() == HintEvent::eventType()) {
        // The hints of every window and dialog, written only while the
        // status line is shown; an empty hint is the blank one.
        if (m_statusLineShown && m_statusText) {
            const QString& hint = static_cast<HintEvent*>(event)->text();
            m_statusText->setText(hint.isEmpty() ? QString::fromUtf8(stringText(StringId::BlankHint)) : hint);
        }
        return true;
    }
    if (event->type() == HelpRequestEvent::eventType()) {
        m_help.showContext(static_cast<HelpRequestEvent*>(event)->context());
        return true;
    }
    if (event->type() == QEvent::Paint && !m_iconAsked) {
        // Looking the icon up in the icon theme takes a few milliseconds
        // that the first frame need not wait for: the window manager shows
        // the icon once it is set, just after that frame is on screen.
        m_iconAsked = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(applicationIcon()); });
    }
    return QMainWindow::event(event);
}

void FrameWindow::childActivated(QMdiSubWindow* window)
{
    if (auto* child = window ? qobject_cast<MdiChild*>(window->widget()) : nullptr)
        showHintText(this, child->hint());
    else if (m_lastActive)
        showHint(this, StringId::BlankHint);
    m_lastActive = window;
}

void FrameWindow::toggleToolBar()
{
    const bool show = m_document.loan().Tool == SwitchNo;
    m_actions.value(Command::ToolBar)->setChecked(show);
    m_toolBar->setVisible(show);
    // The setting is saved with the loan.
    m_document.changeLoan([show](LoanRecord& loan) { loan.Tool = show ? SwitchYes : SwitchNo; });
    layoutClient();
}

void FrameWindow::toggleStatusBar()
{
    const bool show = m_document.loan().Stat == SwitchNo;
    m_actions.value(Command::StatusBar)->setChecked(show);
    m_statusLineShown = show;
    m_document.changeLoan([show](LoanRecord& loan) { loan.Stat = show ? SwitchYes : SwitchNo; });
    m_statusText->setVisible(show);
    layoutClient();
    m_client->update();
}

void FrameWindow::applyBars()
{
    const LoanRecord& loan = m_document.loan();
    if (loan.Tool == SwitchYes)
        m_actions.value(Command::ToolBar)->setChecked(true);
    if (loan.Stat == SwitchYes)
        m_actions.value(Command::StatusBar)->setChecked(true);
    if (loan.Tool == SwitchNo)
        m_toolBar->hide();
    if (loan.Stat == SwitchNo) {
        m_statusText->hide();
        m_statusLineShown = false;
    }
    layoutClient();
    m_client->update();
}

void FrameWindow::layoutClient()
{
    if (!m_client || !m_mdi)
        return;
    const int right = m_client->width();
    int bottom = m_client->height();
    int top = 0;
    if (m_statusLineShown) {
        m_statusText->setGeometry(StatusTextLeft, bottom - StatusTextFromBottom, right - StatusTextRightGap,
                                  StatusTextHeight);
        bottom -= StatusBandHeight;
    }
    if (m_toolBar && !m_toolBar->isHidden()) {
        const int h = m_toolBar->clientHeight() + 2;
        top += h;
        bottom -= h;
    }
    m_mdi->setGeometry(0, top, right, bottom);
}

void FrameWindow::showRecentFiles()
{
    static constexpr int Ids[] = {Command::RecentFile1, Command::RecentFile2, Command::RecentFile3,
                                  Command::RecentFile4};
    const std::vector<std::string>& paths = m_files->recentFiles().paths();
    for (std::size_t i = 0; i < std::size(Ids); ++i) {
        QAction* entry = m_actions.value(Ids[i]);
        if (!entry)
            continue;
        // An empty slot is no item at all, so screen readers meet none.
        entry->setVisible(i < paths.size());
        showInMenu(menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu")), entry, i < paths.size(),
                   m_actions.value(Command::Exit));
        if (i >= paths.size())
            continue;
        const QString path = QFile::decodeName(QByteArray::fromStdString(paths[i]));
        // An "&" of the name is shown as one, not taken as a mnemonic.
        const QString name = shownName(QFileInfo(path).fileName()).replace(u'&', QStringLiteral("&&"));
        entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    }
}

void FrameWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!FileCommands::droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FrameWindow::dropEvent(QDropEvent* event)
{
    const QString path = FileCommands::droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    m_files->openDropped(path);
}

bool FrameWindow::runCloseSequence()
{
    if (m_closing)
        return true;
    if (m_files->QuerySaveChanges(this) == 0)
        return false;
    m_closing = true;
    m_workspace->closeAll();
    delete m_contextHelp;
    m_help.quit();
    // Hints sent after this go nowhere.
    m_statusLineShown = false;
    return true;
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    if (!runCloseSequence()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace quorvant
