// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/frame_window.h"

#include "accessibility/accessible_menus.h"
#include "base/program_identity.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "dialogkit/menu_bar_style.h"
#include "dialogkit/message_box.h"
#include "dialogkit/own_colours.h"
#include "dialogkit/shown_names.h"
#include "dialogkit/title_bar_style.h"
#include "document/loan_document.h"
#include "filedialogs/file_dialog.h"
#include "formats/parameter_file.h"
#include "integration/calculator.h"
#include "integration/pictures.h"
#include "model/string_table.h"
#include "printing/print_job.h"
#include "shell/context_help.h"
#include "shell/keyboard_return.h"
#include "shell/open_named_file.h"
#include "shell/splash_dialog.h"
#include "shell/tool_bar.h"
#include "shell/waiting_files.h"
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
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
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

// The size a child window opened with, which Cascade gives back to it.
constexpr const char* OpeningSizeProperty = "quorvantOpeningSize";

// How far each cascaded child lies below and right of the one behind it:
// one title bar, so that every title bar stays in view.
int cascadeStep(const QMdiSubWindow* window)
{
    QStyleOptionTitleBar titleBar;
    titleBar.initFrom(window);
    return std::max(1, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, window));
}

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
    // One job at a time: the frame takes no commands while one runs.
    connect(&m_printing, &Printing::jobStarted, this, [this] { setEnabled(false); });
    connect(&m_printing, &Printing::jobFinished, this, [this] { setEnabled(true); });

    buildMenu();
    m_recent = RecentFiles::load();
    showRecentFiles();
    m_waitingFiles =
        new WaitingFiles([this] { return busyForFiles(); },
                         [this](const NamedFile& file) { openNamedParameterFile(*this, file); }, this);
    setAcceptDrops(true);
    m_contextHelp = new ContextHelp(this);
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
            if (QuerySaveChanges(this) == 0)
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
            command->handler(*this, *command);
        return;
    }
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    const int index = id - Command::FirstChild;
    if (index >= 0 && index < windows.size())
        m_mdi->setActiveSubWindow(windows[index]);
}

void FrameWindow::helpForCommand(int id)
{
    if (const CommandRow* command = row(id))
        m_help.showContext(command->helpTopic);
    else if (id >= Command::FirstChild)
        m_help.showContext(Command::FirstChild);
}

void FrameWindow::helpForTitle(MenuTitle title)
{
    for (const MenuTitleRow& row : menuTitles())
        if (row.title == title)
            m_help.showContext(row.helpTopic);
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

QWidget* FrameWindow::openOrFocusDialog(DialogSlot slot, const std::function<QWidget*()>& create)
{
    QPointer<QWidget>& kept = m_dialogs[slot];
    if (kept) {
        kept->show();
        kept->raise();
        kept->activateWindow();
        kept->setFocus();
        return kept;
    }
    kept = create();
    if (kept) {
        kept->setAttribute(Qt::WA_DeleteOnClose);
        kept->show();
        kept->raise();
        kept->activateWindow();
    }
    return kept;
}

QWidget* FrameWindow::dialogInSlot(DialogSlot slot) const
{
    const auto kept = m_dialogs.find(slot);
    return kept != m_dialogs.end() ? kept->second.data() : nullptr;
}

QMdiSubWindow* FrameWindow::addChild(MdiChild* child, QSize size)
{
    // Never larger than the window area, which a large scale or a small
    // frame makes smaller than a child's own first size.
    size = size.boundedTo(m_mdi->viewport()->size());
    // One step below and right of the newest child open at its place; back
    // at the left or top edge where it would leave the area there.
    QPoint place;
    const QList<QMdiSubWindow*> open = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (auto last = open.rbegin(); last != open.rend(); ++last) {
        if ((*last)->isHidden() || (*last)->isMinimized() || (*last)->isMaximized())
            continue;
        const int step = cascadeStep(*last);
        place = (*last)->pos() + QPoint(step, step);
        const QSize area = m_mdi->viewport()->size();
        if (place.x() + size.width() > area.width())
            place.setX(0);
        if (place.y() + size.height() > area.height())
            place.setY(0);
        break;
    }
    QMdiSubWindow* window = m_mdi->addSubWindow(child);
    useTitleBarStyle(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(child->windowIcon());
    window->setProperty(OpeningSizeProperty, size);
    window->resize(size);
    window->move(place);
    window->show();
    child->setFocus();
    return window;
}

MdiChild* FrameWindow::childOfKind(const QMetaObject& kind) const
{
    for (QMdiSubWindow* window : m_mdi->subWindowList())
        if (QObject* child = kind.cast(window->widget()); child && !window->isHidden())
            return static_cast<MdiChild*>(child);
    return nullptr;
}

void FrameWindow::focusChild(MdiChild* child)
{
    auto* window = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    m_mdi->setActiveSubWindow(window);
    child->setFocus();
}

MdiChild* FrameWindow::activeChild() const
{
    QMdiSubWindow* window = m_mdi->activeSubWindow();
    return window ? qobject_cast<MdiChild*>(window->widget()) : nullptr;
}

void FrameWindow::childActivated(QMdiSubWindow* window)
{
    if (auto* child = window ? qobject_cast<MdiChild*>(window->widget()) : nullptr)
        showHintText(this, child->hint());
    else if (m_lastActive)
        showHint(this, StringId::BlankHint);
    m_lastActive = window;
}

void FrameWindow::save()
{
    if (!m_document.isModified())
        return;
    const QString question = tr("Save changes to\n %1?").arg(shownName(m_document.fileName()));
    if (messageBox(focusWindow(), question, QString::fromUtf8(AppTitle), MB_YESNO | MB_ICONQUESTION) == IDYES)
        writeParameters();
}

bool FrameWindow::writeParameters()
{
    const Outcome written = m_document.save();
    if (written)
        noteParameterFile();
    else
        showUnableToWrite(this, shownName(m_document.fileName()), written.reason());
    return written.ok();
}

SaveAnswer FrameWindow::askToSaveChanges(QWidget* owner)
{
    if (!m_document.isModified())
        return SaveAnswer::NothingToSave;
    const QString question = tr("Save current changes to\n %1?").arg(shownName(m_document.fileName()));
    switch (messageBox(owner, question, tr("SAVE"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return writeParameters() ? SaveAnswer::Saved : SaveAnswer::Stopped;
    case IDNO: {
        // The changes can still be saved under another name; Cancel there
        // lets them go.
        SaveFileAsDialog saveAs(m_document, owner, SaveAsSettings());
        if (noteFilesUsedIn(&saveAs)->exec() != FileDialogBase::ResultOk)
            return SaveAnswer::NotSaved;
        return saveAs.wrote() ? SaveAnswer::Saved : SaveAnswer::Stopped;
    }
    default: // Cancel, or no box at all
        return SaveAnswer::Stopped;
    }
}

QWidget* FrameWindow::dialogHoldingFiles() const
{
    for (const DialogSlot slot : {DialogSlot::Edit, DialogSlot::Parameters, DialogSlot::InterestType,
                                  DialogSlot::Budget, DialogSlot::Open, DialogSlot::SaveAs})
        if (QWidget* dialog = dialogInSlot(slot); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

bool FrameWindow::busyForFiles() const
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget() || m_printing.running() ||
           dialogHoldingFiles();
}

void FrameWindow::closeAllChildren()
{
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
        if (auto* child = qobject_cast<MdiChild*>(window->widget()))
            child->closeWithoutQuestion();
        else
            window->close();
    }
    m_scheduleCounter = 1;
}

void FrameWindow::cascadeChildren()
{
    // In their stacking order, each child one title bar lower and further
    // right than the one behind it, at the size it opened with, whatever
    // Tile or the user made of it: the active child ends in front and every
    // title bar stays in view.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_mdi->subWindowList(QMdiArea::StackingOrder))
        if (!window->isHidden() && !window->isMinimized())
            windows << window;
    if (windows.isEmpty())
        return;
    const int step = cascadeStep(windows.front());
    const int rows = std::max(1, m_mdi->viewport()->height() / step - 1);
    for (int i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        if (const QSize opening = windows[i]->property(OpeningSizeProperty).toSize(); opening.isValid())
            windows[i]->resize(opening);
        windows[i]->move(i * step, i % rows * step);
    }
}

void FrameWindow::arrangeIcons()
{
    int x = 0;
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
        if (!window->isMinimized())
            continue;
        window->move(x, m_mdi->viewport()->height() - window->height());
        x += window->width();
    }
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

void FrameWindow::startCalculator()
{
    QString failure;
    if (!startDesktopCalculator(&failure)) {
        messageBox(focusWindow(), failure, QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
        return;
    }
    showHint(this, StringId::CalculatorStartedHint);
}

void FrameWindow::noteParameterFile()
{
    if (m_document.fileName() == SettingsFileName)
        return;
    const std::string path = parameterFilePath(m_document.session());
    if (!QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).isFile())
        return; // a name opened that holds no file yet
    m_recent.note(path);
    showRecentFiles();
}

FileDialogBase* FrameWindow::noteFilesUsedIn(FileDialogBase* dialog)
{
    connect(dialog, &FileDialogBase::parameterFileUsed, this, &FrameWindow::noteParameterFile);
    return dialog;
}

void FrameWindow::showRecentFiles()
{
    static constexpr int Ids[] = {Command::RecentFile1, Command::RecentFile2, Command::RecentFile3,
                                  Command::RecentFile4};
    const std::vector<std::string>& paths = m_recent.paths();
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

namespace {

// The one parameter file a drop carries, or nothing.
QString droppedParameterFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    return path.endsWith(QStringLiteral(".qrv"), Qt::CaseInsensitive) && QFileInfo(path).isFile() ? path
                                                                                                  : QString();
}

} // namespace

void FrameWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedParameterFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FrameWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedParameterFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    const std::string name = QFile::encodeName(path).toStdString();
    m_waitingFiles->offer({name, name});
}

bool FrameWindow::runCloseSequence()
{
    if (m_closing)
        return true;
    if (QuerySaveChanges(this) == 0)
        return false;
    m_closing = true;
    closeAllChildren();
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
