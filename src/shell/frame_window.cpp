#include "shell/frame_window.h"

#include "formats/parameter_file.h"
#include "model/session.h"
#include "desktop/app_context.h"
#include "desktop/calculator.h"
#include "desktop/help_engine.h"
#include "desktop/message_box.h"
#include "desktop/pictures.h"
#include "desktop/string_table.h"
#include "shell/about_dialog.h"
#include "shell/commands.h"
#include "shell/context_help.h"
#include "shell/mdi_child.h"
#include "shell/ribbon_bar.h"
#include "shell/splash_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSessionManager>

namespace quorvant {

namespace {

struct MenuEntry {
    int id; // 0: a separator
    const char* text;
};

struct MenuDefinition {
    const char* title;
    std::vector<MenuEntry> items; // empty: the title is a command of its own
    int commandId;                // for a title that is a command
};

const std::vector<MenuDefinition>& mainMenu()
{
    static const std::vector<MenuDefinition> menu = {
        {"&File",
         {{Command::Open, "&Open..."},
          {Command::Save, "&Save..."},
          {Command::SaveAs, "Save &As..."},
          {0, nullptr},
          {Command::Print, "&Print..."},
          {Command::PrintSetup, "Print Set&up..."},
          {0, nullptr},
          {Command::Export, "&Export..."},
          {0, nullptr},
          {Command::Exit, "E&xit"}},
         0},
        {"&Edit", {}, Command::Edit},
        {"&View",
         {{Command::PaymentTable, "Payment &Table"},
          {Command::MortgageTable, "&Mortgage Table"},
          {Command::Schedule, "&Schedule"},
          {Command::PcStatus, "&PC Status..."},
          {0, nullptr},
          {Command::ToolBar, "Tool &Bar"},
          {Command::StatusBar, "Status Ba&r"}},
         0},
        {"&Options",
         {{Command::Parameters, "&Parameters..."},
          {Command::InterestType, "&Interest Type..."},
          {Command::Calculator, "&Windows Calculator\u00a9"}},
         0},
        {"&Window",
         {{Command::Tile, "&Tile"},
          {Command::Cascade, "&Cascade"},
          {Command::ArrangeIcons, "Arrange &Icons"},
          {Command::CloseAll, "Close &All"}},
         0},
        {"&Help",
         {{Command::HelpForHelp, "&Help for help"},
          {Command::HelpIndex, "Help &Index"},
          {0, nullptr},
          {Command::About, "&About..."}},
         0},
    };
    return menu;
}

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The frame's client area: tool bar, result windows and the painted status
// line band with its text window.
class FrameWindow::Client : public QWidget {
public:
    explicit Client(FrameWindow* frame) : QWidget(frame), m_frame(frame)
    {
        setObjectName(QStringLiteral("frameClient"));
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_frame->layoutClient(); }
    void paintEvent(QPaintEvent*) override;

private:
    FrameWindow* m_frame;
};

void FrameWindow::Client::paintEvent(QPaintEvent*)
{
    if (!AppContext::instance().StatusLineShown)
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
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(r.left(), bottom - stat.height(), r.right() + 1, bottom - stat.height());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    const QFontMetrics metrics(font);
    painter.drawText(r.right() + 1 - 72, bottom - stat.height() + 5 + metrics.ascent(),
                     QStringLiteral("F1=Help"));
}

FrameWindow::FrameWindow(bool showSplash)
{
    AppContext& context = AppContext::instance();
    setWindowTitle(utf8(AppTitle));
    setWindowIcon(programIcon(QStringLiteral("loan")));
    setObjectName(QStringLiteral("frame"));

    m_client = new Client(this);
    setCentralWidget(m_client);
    m_mdi = new QMdiArea(m_client);
    m_mdi->setObjectName(QStringLiteral("mdiClient"));
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_statusText = new QLabel(m_client);
    m_statusText->setObjectName(QStringLiteral("statusText"));
    m_toolBar = new RibbonBar(m_client);
    setHelpContext(m_toolBar, IndexHelpContext);
    connect(m_toolBar, &RibbonBar::command, this, &FrameWindow::onCommand);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &FrameWindow::childActivated);

    context.frame = this;
    context.statusLine = [label = QPointer<QLabel>(m_statusText)](const QString& text) {
        if (label)
            label->setText(text);
    };
    buildMenu();
    m_contextHelp = new ContextHelp(this);

    if (showSplash)
        m_splash = new SplashDialog(m_mdi);
    context.ScheduleCounter = 1;

    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    move(screen.left() + 5, screen.top() + 5);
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
    AppContext& context = AppContext::instance();
    context.statusLine = nullptr;
    if (context.frame == this)
        context.frame = nullptr;
    // The children go while the frame's members still exist: closing them
    // reports activations to this frame.
    disconnect(m_mdi, nullptr, this, nullptr);
    delete m_client;
    m_client = nullptr;
    m_mdi = nullptr;
    m_toolBar = nullptr;
    m_statusText = nullptr;
}

void FrameWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    auto* helpBar = new QMenuBar(bar);
    helpBar->setObjectName(QStringLiteral("helpMenuBar"));
    int position = 0;
    for (const MenuDefinition& definition : mainMenu()) {
        const bool isHelp = position == 5;
        QMenuBar* target = isHelp ? helpBar : bar;
        QAction* title = nullptr;
        if (definition.items.empty()) {
            title = target->addAction(tr(definition.title));
            title->setData(definition.commandId);
            m_actions.insert(definition.commandId, title);
            connect(title, &QAction::triggered, this, [this, id = definition.commandId] { onCommand(id); });
        } else {
            QMenu* menu = target->addMenu(tr(definition.title));
            menu->setProperty(MenuPositionProperty, position);
            menu->setObjectName(QString::fromLatin1(definition.title).remove(QLatin1Char('&')).toLower() +
                                QStringLiteral("Menu"));
            title = menu->menuAction();
            for (const MenuEntry& entry : definition.items) {
                if (entry.id == 0) {
                    menu->addSeparator();
                    continue;
                }
                QAction* item = menu->addAction(tr(entry.text));
                item->setData(entry.id);
                m_actions.insert(entry.id, item);
                connect(item, &QAction::triggered, this, [this, id = entry.id] { onCommand(id); });
            }
            connect(menu, &QMenu::hovered, this, [](QAction* item) {
                AppContext& context = AppContext::instance();
                const int id = item->data().toInt();
                context.MenuSelection = id;
                context.showHint(hasString(id) ? id : StringId::BlankHint);
            });
            connect(menu, &QMenu::aboutToShow, this, [position] {
                AppContext& context = AppContext::instance();
                context.MenuSelection = (position + 1) * 1000;
                context.showHint(StringId::BlankHint);
            });
            // A menu closes before its chosen command runs, so the window
            // the command opens writes its hint after this blank one.
            connect(menu, &QMenu::aboutToHide, this, [] {
                AppContext::instance().MenuSelection = 0;
                AppContext::instance().showHint(StringId::BlankHint);
            });
            if (position == 2)
                m_viewMenu = menu;
            if (position == 4) {
                m_windowMenu = menu;
                connect(menu, &QMenu::aboutToShow, this, &FrameWindow::rebuildWindowMenu);
            }
        }
        title->setProperty(MenuPositionProperty, position);
        ++position;
    }
    for (QMenuBar* b : {bar, helpBar}) {
        connect(b, &QMenuBar::hovered, this, [](QAction* title) {
            AppContext& context = AppContext::instance();
            if (title->menu()) {
                context.MenuSelection = (title->property(MenuPositionProperty).toInt() + 1) * 1000;
                context.showHint(StringId::BlankHint);
            } else {
                context.MenuSelection = title->data().toInt();
                context.showHint(context.MenuSelection);
            }
        });
    }
    bar->setCornerWidget(helpBar, Qt::TopRightCorner);
    m_actions.value(Command::ToolBar)->setCheckable(true);
    m_actions.value(Command::StatusBar)->setCheckable(true);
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
        QAction* entry =
            m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(windows[i]->windowTitle()));
        entry->setData(Command::FirstChild + i);
        entry->setCheckable(true);
        entry->setChecked(windows[i] == m_mdi->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, id = Command::FirstChild + i] { onCommand(id); });
    }
}

void FrameWindow::registerCommand(int id, std::function<void()> handler)
{
    m_handlers[id] = std::move(handler);
}

QWidget* FrameWindow::openOrFocusDialog(const QString& slot, const std::function<QWidget*()>& create)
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

QWidget* FrameWindow::dialogInSlot(const QString& slot) const
{
    return m_dialogs.value(slot);
}

QMdiSubWindow* FrameWindow::addChild(MdiChild* child, QSize size)
{
    QMdiSubWindow* window = m_mdi->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(child->windowIcon());
    window->resize(size);
    window->move(0, 0);
    window->show();
    child->setFocus();
    return window;
}

bool FrameWindow::focusChild(const QString& slot)
{
    MdiChild* child = m_children.value(slot);
    if (!child)
        return false;
    auto* window = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    // A child that closed waits for its deletion hidden: it counts as gone.
    if (!window || window->isHidden())
        return false;
    if (window->isMinimized())
        window->showNormal();
    m_mdi->setActiveSubWindow(window);
    child->setFocus();
    return true;
}

void FrameWindow::keepChild(const QString& slot, MdiChild* child)
{
    m_children[slot] = child;
}

MdiChild* FrameWindow::activeChild() const
{
    QMdiSubWindow* window = m_mdi->activeSubWindow();
    return window ? qobject_cast<MdiChild*>(window->widget()) : nullptr;
}

void FrameWindow::childActivated(QMdiSubWindow* window)
{
    AppContext& context = AppContext::instance();
    if (auto* child = window ? qobject_cast<MdiChild*>(window->widget()) : nullptr) {
        context.showHint(child->hintId());
        context.HelpFile = QStringLiteral("KORVAL.hlp");
    } else if (m_lastActive) {
        context.showHint(StringId::BlankHint);
    }
    m_lastActive = window;
}

void FrameWindow::onCommand(int id)
{
    AppContext& context = AppContext::instance();
    if (context.HelpMode) {
        // A command chosen with F1 held: show its topic instead.
        context.HelpFile = QStringLiteral("KORVAL.hlp");
        context.HelpMode = false;
        if (id == Command::HelpEngineHelp)
            onCommand(Command::HelpEngineHelp);
        else
            HelpEngine::instance().showContext(id);
        return;
    }
    switch (id) {
    case Command::HelpEngineHelp:
    case Command::HelpForHelp:
        HelpEngine::instance().showHelpOnHelp();
        return;
    case Command::HelpIndex:
        HelpEngine::instance().showIndex();
        return;
    case Command::About:
        openOrFocusDialog(QStringLiteral("ABOUT"), [this] { return new AboutDialog(this); });
        return;
    case Command::Tile:
        m_mdi->tileSubWindows();
        return;
    case Command::Cascade:
        m_mdi->cascadeSubWindows();
        return;
    case Command::ArrangeIcons: {
        int x = 0;
        for (QMdiSubWindow* window : m_mdi->subWindowList()) {
            if (!window->isMinimized())
                continue;
            window->move(x, m_mdi->viewport()->height() - window->height());
            x += window->width();
        }
        return;
    }
    case Command::CloseAll:
        closeAllChildren();
        return;
    case Command::Open:
        if (QuerySaveChanges(this) == 0)
            return;
        break;
    case Command::Save:
        save();
        return;
    case Command::Exit:
        close();
        return;
    case Command::ToolBar:
        toggleToolBar();
        return;
    case Command::StatusBar:
        toggleStatusBar();
        return;
    case Command::Calculator:
        startCalculator();
        return;
    default:
        break;
    }
    if (const auto handler = m_handlers.find(id); handler != m_handlers.end()) {
        handler->second();
        return;
    }
    if (MdiChild* child = activeChild())
        child->onCommand(id);
    if (id >= Command::FirstChild) {
        const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
        const int index = id - Command::FirstChild;
        if (index < windows.size())
            m_mdi->setActiveSubWindow(windows[index]);
    }
}

void FrameWindow::save()
{
    Session& state = session();
    if (!state.ParametersChanged)
        return;
    const QString question = tr("Save changes to\n %1?").arg(QString::fromStdString(state.CurrentFileName));
    if (messageBox(focusWindow(), question, utf8(AppTitle), MB_YESNO | MB_ICONQUESTION) == IDYES)
        writeParameters();
}

void FrameWindow::writeParameters()
{
    Session& state = session();
    if (WriteParameterFile(state))
        state.ParametersChanged = false;
    else
        showUnableToWrite(this, QString::fromStdString(state.CurrentFileName));
}

int FrameWindow::QuerySaveChanges(QWidget* owner)
{
    Session& state = session();
    if (!state.ParametersChanged)
        return 1;
    const QString question =
        tr("Save current changes to\n %1?").arg(QString::fromStdString(state.CurrentFileName));
    const int answer = messageBox(owner, question, QStringLiteral("SAVE"), MB_YESNOCANCEL | MB_ICONQUESTION);
    switch (answer) {
    case IDYES:
        writeParameters();
        return 1;
    case IDNO:
        if (runSaveAsModally)
            runSaveAsModally(owner);
        return 1;
    case IDCANCEL:
        return 0;
    default:
        return answer;
    }
}

void FrameWindow::closeAllChildren()
{
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
        if (auto* child = qobject_cast<MdiChild*>(window->widget()))
            child->closeWithoutQuestion();
        else
            window->close();
    }
    AppContext::instance().ScheduleCounter = 1;
}

void FrameWindow::toggleToolBar()
{
    Int16& tool = session().loan.Tool;
    QAction* item = m_actions.value(Command::ToolBar);
    if (tool == SwitchNo) {
        item->setChecked(true);
        m_toolBar->show();
        tool = SwitchYes;
    } else {
        item->setChecked(false);
        m_toolBar->hide();
        tool = SwitchNo;
    }
    layoutClient();
    session().ParametersChanged = true;
}

void FrameWindow::toggleStatusBar()
{
    AppContext& context = AppContext::instance();
    Int16& stat = session().loan.Stat;
    QAction* item = m_actions.value(Command::StatusBar);
    if (stat == SwitchNo) {
        item->setChecked(true);
        context.StatusLineShown = true;
        stat = SwitchYes;
        m_statusText->show();
    } else {
        item->setChecked(false);
        context.StatusLineShown = false;
        stat = SwitchNo;
        m_statusText->hide();
    }
    layoutClient();
    m_client->update();
    session().ParametersChanged = true;
}

void FrameWindow::applyBars()
{
    const LoanRecord& loan = session().loan;
    if (loan.Tool == SwitchYes)
        m_actions.value(Command::ToolBar)->setChecked(true);
    if (loan.Stat == SwitchYes)
        m_actions.value(Command::StatusBar)->setChecked(true);
    if (loan.Tool == SwitchNo)
        m_toolBar->hide();
    if (loan.Stat == SwitchNo) {
        m_statusText->hide();
        AppContext::instance().StatusLineShown = false;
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
    if (AppContext::instance().StatusLineShown) {
        m_statusText->setGeometry(11, bottom - 21, right - 94, 17);
        bottom -= 25;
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
        messageBox(focusWindow(), failure, utf8(AppTitle), MB_ICONSTOP | MB_OK);
        return;
    }
    AppContext::instance().showHint(33);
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
    HelpEngine::instance().quit();
    AppContext::instance().statusLine = nullptr;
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
