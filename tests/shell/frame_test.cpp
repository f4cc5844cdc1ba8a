// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "base/program_identity.h"
#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "filedialogs/file_dialog.h"
#include "help/help_engine.h"
#include "model/session.h"
#include "model/string_table.h"
#include "shell/about_dialog.h"
#include "shell/command_context.h"
#include "shell/command_table.h"
#include "shell/dialog_slots.h"
#include "shell/file_commands.h"
#include "shell/frame_window.h"
#include "shell/splash_dialog.h"
#include "shell/tool_bar.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/mdi_child.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace quorvant;

namespace {

// The menu's items as they are shown: hidden ones (recent files not yet
// used) are left out.
QStringList describe(QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            items << (a->isSeparator() ? QStringLiteral("-")
                                       : QStringLiteral("%1 %2").arg(a->text()).arg(a->data().toInt()));
    return items;
}

QMenu* menuTitled(QMenuBar* bar, const QString& title)
{
    for (QAction* a : bar->actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

class TestChild : public MdiChild {
public:
    TestChild() : MdiChild(testing::windowNamesOf(Command::PaymentTable)) {}
};

// The program's commands, each of which only records that it ran.
std::vector<CommandRow> recordingCommands(QList<int>& ran)
{
    std::vector<CommandRow> rows(commandTable().begin(), commandTable().end());
    for (CommandRow& row : rows)
        row.handler = [&ran](CommandContext&, const CommandRow& command) { ran << command.id; };
    return rows;
}

// Makes `window` the active one and waits until it is. A window manager
// may pass over one request while it is busy placing or focusing another
// window, so the request is made again until it is met.
bool activate(QWidget* window)
{
    QElapsedTimer asked;
    return QTest::qWaitFor([&] {
        if (QApplication::activeWindow() == window)
            return true;
        if (!asked.isValid() || asked.elapsed() > 500) {
            window->activateWindow();
            asked.start();
        }
        return false;
    });
}

bool isRecentFile(int id)
{
    return id >= Command::RecentFile1 && id <= Command::RecentFile4;
}

} // namespace

class FrameTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    // Commands that only record, for a frame that must run none; they live
    // as long as that frame.
    QList<int> ran;
    std::vector<CommandRow> recording = recordingCommands(ran);
    std::unique_ptr<FrameWindow> frame;

private slots:
    void init()
    {
        env.init();
        ran.clear();
        frame = env.makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }
    void cleanup()
    {
        frame.reset();
        env.cleanup();
    }

    // Screen readers meet every item a menu holds, hidden or not.
    void empty_recent_file_slots_are_no_items_of_the_file_menu()
    {
        QMenu* file = menuTitled(frame->menuBar(), QStringLiteral("&File"));
        QVERIFY(file);
        const auto recentItems = [file] {
            QList<int> ids;
            for (QAction* a : file->actions())
                if (isRecentFile(a->data().toInt()))
                    ids << a->data().toInt();
            return ids;
        };
        QCOMPARE(recentItems(), QList<int>{});
        frame->fileCommands().noteRecentFile(env.workFolder().toStdString() + "/one.qrv");
        frame->fileCommands().noteRecentFile(env.workFolder().toStdString() + "/two.qrv");
        QCOMPARE(recentItems(), (QList<int>{Command::RecentFile1, Command::RecentFile2}));
        // In their place: after a separator of their own, before Exit's.
        const QList<QAction*> items = file->actions();
        const qsizetype first = items.indexOf(frame->action(Command::RecentFile1));
        QVERIFY(items[first - 1]->isSeparator());
        QCOMPARE(items.indexOf(frame->action(Command::Exit)), first + 3);
        frame->fileCommands().dropRecentFile(env.workFolder().toStdString() + "/one.qrv");
        QCOMPARE(recentItems(), QList<int>{Command::RecentFile1});
    }

    void each_menu_shows_its_commands_in_table_order_with_their_ids_and_separators()
    {
        QMenuBar* bar = frame->menuBar();
        for (const MenuTitleRow& title : menuTitles()) {
            if (title.title == MenuTitle::Edit)
                continue;
            QMenu* menu = menuTitled(bar, QString::fromUtf8(title.text));
            QVERIFY2(menu, title.text.data());
            // The recent files stay hidden until a file has been used.
            QStringList expected;
            for (const CommandRow& command : commandTable()) {
                if (command.menu != title.title)
                    continue;
                if (command.separatorBefore)
                    expected << QStringLiteral("-");
                if (!isRecentFile(command.id))
                    expected << QStringLiteral("%1 %2").arg(QString::fromUtf8(command.text)).arg(command.id);
            }
            QCOMPARE(describe(menu), expected);
        }
    }

    void the_bar_has_the_titles_in_order_with_help_at_its_right_end_and_edit_as_a_command()
    {
        QMenuBar* bar = frame->menuBar();
        QStringList titles;
        for (QAction* a : bar->actions())
            titles << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QStringList expected;
        for (const MenuTitleRow& title : menuTitles())
            expected << (title.title == MenuTitle::Help ? QStringList{"-", "&Help"}
                                                        : QStringList{QString::fromUtf8(title.text)});
        QCOMPARE(titles, expected);
        QCOMPARE(frame->action(Command::Edit)->menu(), nullptr);
        QVERIFY(bar->actions().contains(frame->action(Command::Edit)));
        // Help stands at the right end of the one bar, the others at its left.
        const QRect window = bar->actionGeometry(menuTitled(bar, "&Window")->menuAction());
        const QRect help = bar->actionGeometry(menuTitled(bar, "&Help")->menuAction());
        QVERIFY2(help.right() >= bar->width() - 12,
                 qPrintable(QStringLiteral("Help ends at %1 of %2").arg(help.right()).arg(bar->width())));
        QVERIFY(help.left() > window.right() + bar->width() / 2);
    }

    void every_command_of_the_menu_and_tool_bar_reaches_its_handler()
    {
        frame = env.makeFrame(recording);
        QList<int> all;
        for (const CommandRow& command : recording) {
            all << command.id;
            frame->action(command.id)->trigger();
        }
        QCOMPARE(ran, all);
        ran.clear();
        QList<int> withButtons;
        for (const CommandRow& command : recording) {
            if (command.picture.empty())
                continue;
            withButtons << command.id;
            QTest::mouseClick(frame->toolBar()->button(command.id), Qt::LeftButton);
        }
        QCOMPARE(ran, withButtons);
    }

    // The desktop's five common keys, shown in the menus; pressed with the
    // focus in a result window, as it mostly is, each runs its command.
    void the_desktops_common_keys_run_their_commands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("keys");
        QTest::newRow("Open") << Command::Open << "Ctrl+O";
        QTest::newRow("Save") << Command::Save << "Ctrl+S";
        QTest::newRow("Save As") << Command::SaveAs << "Ctrl+Shift+S";
        QTest::newRow("Print") << Command::Print << "Ctrl+P";
        QTest::newRow("Exit") << Command::Exit << "Ctrl+Q";
    }
    void the_desktops_common_keys_run_their_commands()
    {
        QFETCH(int, command);
        QFETCH(QString, keys);
        frame = env.makeFrame(recording);
        QCOMPARE(frame->action(command)->shortcut().toString(QKeySequence::PortableText), keys);
        auto* child = new TestChild;
        frame->workspace().add(child, {500, 280});
        QApplication::setActiveWindow(frame.get());
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QVERIFY(child->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == child);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(keys));
        QCOMPARE(ran, QList<int>{command});
    }

    // No other command has a key, and none of the five is a key the program
    // already gives a meaning: F1, the window keys, Alt with a letter.
    void only_those_five_commands_have_keys_and_none_clashes()
    {
        const QList<QKeySequence> taken = {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F4),
                                           QKeySequence(Qt::CTRL | Qt::Key_F6),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
                                           QKeySequence(Qt::CTRL | Qt::Key_Tab)};
        QList<QKeySequence> used;
        for (const CommandRow& command : commandTable()) {
            const QList<QKeySequence> keys = frame->action(command.id)->shortcuts();
            const bool common = command.id == Command::Open || command.id == Command::Save ||
                                command.id == Command::SaveAs || command.id == Command::Print ||
                                command.id == Command::Exit;
            QCOMPARE(keys.isEmpty(), !common);
            for (const QKeySequence& key : keys) {
                QVERIFY2(!taken.contains(key) && !used.contains(key), qPrintable(key.toString()));
                QVERIFY2(!(key[0].keyboardModifiers() & Qt::AltModifier), qPrintable(key.toString()));
                used << key;
            }
        }
    }

    void tool_bar_help_button_opens_the_index()
    {
        QTest::mouseClick(frame->toolBar()->button(Command::HelpIndex), Qt::LeftButton);
        QCOMPARE(frame->helpEngine().lastTopic(), QStringLiteral("index"));
    }

    void an_id_outside_the_table_and_the_window_list_does_nothing()
    {
        auto* child = new TestChild;
        frame->workspace().add(child, {500, 280});
        frame->onCommand(9999);
        frame->onCommand(Command::FirstChild + 5);
        QCOMPARE(frame->workspace().activeChild(), child);
        QCOMPARE(frame->workspace().area()->subWindowList().size(), 1);
        QVERIFY(env.boxes().isEmpty());
    }

    void tool_bar_toggle_changes_check_mark_layout_and_changed_flag()
    {
        QAction* item = frame->action(Command::ToolBar);
        frame->applyBars();
        QVERIFY(item->isChecked());
        const int mdiTop = frame->workspace().area()->y();
        QVERIFY(mdiTop > 0);
        frame->onCommand(Command::ToolBar);
        QVERIFY(!item->isChecked());
        QVERIFY(frame->toolBar()->isHidden());
        QCOMPARE(frame->workspace().area()->y(), 0);
        QCOMPARE(env.session().Loan.Tool, SwitchNo);
        QVERIFY(env.session().ParametersChanged);
        frame->onCommand(Command::ToolBar);
        QVERIFY(item->isChecked());
        QCOMPARE(frame->workspace().area()->y(), mdiTop);
        QCOMPARE(env.session().Loan.Tool, SwitchYes);
    }

    void status_bar_toggle_stops_hints_and_gives_the_band_to_the_windows()
    {
        frame->applyBars();
        const int height = frame->workspace().area()->height();
        frame->onCommand(Command::StatusBar);
        QVERIFY(!frame->statusLineShown());
        QVERIFY(!frame->action(Command::StatusBar)->isChecked());
        QCOMPARE(frame->workspace().area()->height(), height + 25);
        frame->statusText()->setText(QStringLiteral("before"));
        QMenu* file = menuTitled(frame->menuBar(), "&File");
        file->popup(frame->mapToGlobal(QPoint(10, 10)));
        file->setActiveAction(frame->action(Command::Open));
        QCOMPARE(frame->statusText()->text(), QStringLiteral("before"));
        file->close();
        frame->onCommand(Command::StatusBar);
        QVERIFY(frame->statusLineShown());
        QCOMPARE(env.session().Loan.Stat, SwitchYes);
    }

    void settings_that_hide_both_bars_hide_them_without_check_marks()
    {
        env.session().Loan.Tool = SwitchNo;
        env.session().Loan.Stat = SwitchNo;
        frame->applyBars();
        QVERIFY(frame->toolBar()->isHidden());
        QVERIFY(frame->statusText()->isHidden());
        QVERIFY(!frame->statusLineShown());
        QVERIFY(!frame->action(Command::ToolBar)->isChecked());
        QVERIFY(!frame->action(Command::StatusBar)->isChecked());
        QVERIFY(!env.session().ParametersChanged);
    }

    // Run once more at twice the scale on a screen of 1280 x 900 pixels,
    // which is then narrower than three quarters of it would need.
    void first_size_fits_the_tool_bar_and_the_screen()
    {
        const QRect screen = frame->screen()->availableGeometry();
        QVERIFY2(screen.contains(frame->frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                         .arg(frame->width())
                                                                         .arg(frame->height())
                                                                         .arg(screen.width())
                                                                         .arg(screen.height())));
        const int clientWidth = frame->centralWidget()->width();
        for (const BitmapButton* button : frame->toolBar()->findChildren<BitmapButton*>())
            QVERIFY2(button->geometry().right() < clientWidth,
                     qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                    .arg(button->objectName())
                                    .arg(button->geometry().right())
                                    .arg(clientWidth)));
    }

    // Run once more at twice the scale on a screen of 1280 x 900 pixels,
    // where the window area is smaller than the larger windows' own sizes.
    void every_windows_first_size_fits_the_window_area()
    {
        QMdiArea* area = frame->workspace().area();
        const QRect inside(QPoint(0, 0), area->viewport()->size());
        int opened = 0;
        for (const CommandRow& command : commandTable()) {
            if (!command.window)
                continue;
            frame->onCommand(command.id);
            QMdiSubWindow* window = area->activeSubWindow();
            QVERIFY2(window, command.text.data());
            QVERIFY2(inside.contains(window->geometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(QString::fromUtf8(command.text))
                                    .arg(window->x())
                                    .arg(window->y())
                                    .arg(window->width())
                                    .arg(window->height())
                                    .arg(inside.width())
                                    .arg(inside.height())));
            frame->workspace().closeAll();
            ++opened;
        }
        QVERIFY2(opened > 0, "the command table opens no windows");
    }

    void highlighted_menu_items_show_their_hints_and_titles_blank_the_line()
    {
        QMenu* file = menuTitled(frame->menuBar(), "&File");
        file->popup(frame->mapToGlobal(QPoint(10, 10)));
        QCOMPARE(frame->statusText()->text(), QStringLiteral(" "));
        file->setActiveAction(frame->action(Command::Open));
        QCOMPARE(frame->statusText()->text(), QStringLiteral("Open Existing Parameter File"));
        file->setActiveAction(frame->action(Command::Exit));
        QCOMPARE(frame->statusText()->text(), QStringLiteral("Exit Quorvant for Windows"));
        file->close();
        QTRY_COMPARE(frame->statusText()->text(), QStringLiteral(" "));
    }

    void highlighted_window_menu_entries_show_the_focus_hint()
    {
        for (int i = 0; i < 3; ++i)
            frame->onCommand(Command::Schedule);
        // Opened from the menu bar, which hears of every highlighted item too.
        QMenu* window = frame->windowMenu();
        frame->menuBar()->setActiveAction(window->menuAction());
        QTRY_VERIFY(window->isVisible());
        QList<QAction*> entries;
        for (QAction* entry : window->actions())
            if (entry->data().toInt() >= Command::FirstChild)
                entries << entry;
        QCOMPARE(entries.size(), 3);
        for (QAction* entry : entries) {
            window->setActiveAction(frame->action(Command::Tile));
            window->setActiveAction(entry);
            QCOMPARE(frame->statusText()->text(), QStringLiteral("Focus on Indicated Child Window"));
        }
        window->close();
    }

    void an_ampersand_in_a_recent_file_name_is_shown_as_one()
    {
        const QString path = env.workFolder() + QStringLiteral("/R&D loan.qrv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Quorvant]\r\nYears=12\r\n");
        file.close();
        env.session().setCurrentFileName(QFile::encodeName(path).toStdString());
        frame->fileCommands().noteParameterFile();
        // "&&" is how a menu shows one "&"; the number stays the mnemonic.
        QCOMPARE(frame->action(Command::RecentFile1)->text(), QStringLiteral("&1 R&&D loan.qrv"));
    }

    void a_dialog_chosen_from_a_menu_keeps_its_hint()
    {
        QMenu* help = menuTitled(frame->menuBar(), "&Help");
        help->popup(frame->mapToGlobal(QPoint(10, 10)));
        help->setActiveAction(frame->action(Command::About));
        QTest::keyClick(help, Qt::Key_Return);
        QTRY_VERIFY(frame->dialogs().kept(DialogSlot::About));
        QApplication::processEvents();
        QCOMPARE(frame->statusText()->text(), testing::stringOf(StringId::AboutHint));
    }

    // A modeless dialog that is open comes forward as the user left it:
    // the keys go on to the control they last went to, never to the dialog
    // itself, where no control would take them.
    void a_dialog_brought_forward_keeps_the_focus_on_its_control_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<DialogSlot>("slot");
        QTest::newRow("Open") << Command::Open << DialogSlot::Open;
        QTest::newRow("Save As") << Command::SaveAs << DialogSlot::SaveAs;
        QTest::newRow("Export") << Command::Export << DialogSlot::SaveAs;
        QTest::newRow("Edit Variables") << Command::Edit << DialogSlot::Edit;
        QTest::newRow("PC Status") << Command::PcStatus << DialogSlot::PcStatus;
        QTest::newRow("Parameters") << Command::Parameters << DialogSlot::Parameters;
        QTest::newRow("Interest Type") << Command::InterestType << DialogSlot::InterestType;
        QTest::newRow("Budget") << Command::Budget << DialogSlot::Budget;
        QTest::newRow("About") << Command::About << DialogSlot::About;
    }
    void a_dialog_brought_forward_keeps_the_focus_on_its_control()
    {
        QFETCH(int, command);
        QFETCH(DialogSlot, slot);
        frame->onCommand(command);
        QWidget* dialog = frame->dialogs().kept(slot);
        QVERIFY(dialog);
        QVERIFY(!dialog->isModal());
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        // Tab takes the focus on from the control the dialog opened on, so
        // that it is the user's choice that has to come back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* control = QApplication::focusWidget();
        QVERIFY(control);
        QVERIFY(control != dialog);
        QVERIFY(dialog->isAncestorOf(control));

        QVERIFY(activate(frame.get()));
        frame->onCommand(command);
        QCOMPARE(frame->dialogs().kept(slot), dialog);
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        // The control has it as the dialog becomes active, or never.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), control, 1000);
    }

    void f1_on_a_highlighted_item_opens_its_topic_and_runs_no_command_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("id");
        QTest::newRow("schedule") << "&View" << Command::Schedule;
        QTest::newRow("open") << "&File" << Command::Open;
        QTest::newRow("parameters") << "&Options" << Command::Parameters;
        QTest::newRow("close all") << "&Window" << Command::CloseAll;
        QTest::newRow("about") << "&Help" << Command::About;
    }
    void f1_on_a_highlighted_item_opens_its_topic_and_runs_no_command()
    {
        QFETCH(QString, title);
        QFETCH(int, id);
        frame = env.makeFrame(recording);
        QMenu* menu = menuTitled(frame->menuBar(), title);
        menu->popup(frame->mapToGlobal(QPoint(10, 10)));
        menu->setActiveAction(frame->action(id));
        QTest::keyClick(menu, Qt::Key_F1);
        QCOMPARE(frame->helpEngine().lastTopic(), QString::number(id));
        QVERIFY(ran.isEmpty());
        QVERIFY(!menu->isVisible());
        // The next command is carried out normally.
        frame->onCommand(id);
        QCOMPARE(ran, QList<int>({id}));
    }

    void f1_on_a_menu_title_opens_the_menus_topic_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("topic");
        QTest::newRow("file") << "&File"
                              << "1000";
        QTest::newRow("view") << "&View"
                              << "3000";
        QTest::newRow("options") << "&Options"
                                 << "4000";
        QTest::newRow("window opens help on help") << "&Window"
                                                   << "helponhelp";
        QTest::newRow("help") << "&Help"
                              << "6000";
    }
    void f1_on_a_menu_title_opens_the_menus_topic()
    {
        QFETCH(QString, title);
        QFETCH(QString, topic);
        QMenu* menu = menuTitled(frame->menuBar(), title);
        menu->popup(frame->mapToGlobal(QPoint(10, 10)));
        QTest::keyClick(menu, Qt::Key_F1);
        QCOMPARE(frame->helpEngine().lastTopic(), topic);
    }

    void f1_on_a_title_reached_with_alt_and_the_arrows_opens_its_topic_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("topic");
        QTest::newRow("file") << 0 << "&File"
                              << "1000";
        QTest::newRow("edit") << 1 << "&Edit"
                              << "2000";
        QTest::newRow("view") << 2 << "&View"
                              << "3000";
        QTest::newRow("options") << 3 << "&Options"
                                 << "4000";
        QTest::newRow("window opens help on help") << 4 << "&Window"
                                                   << "helponhelp";
        QTest::newRow("help is the sixth title") << 5 << "&Help"
                                                 << "6000";
        QTest::newRow("the arrows wrap from help to file") << 6 << "&File"
                                                           << "1000";
    }
    void f1_on_a_title_reached_with_alt_and_the_arrows_opens_its_topic()
    {
        QFETCH(int, rights);
        QFETCH(QString, title);
        QFETCH(QString, topic);
        frame = env.makeFrame(recording);
        QApplication::setActiveWindow(frame.get());
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        frame->toolBar()->button(Command::Open)->setFocus();
        // A tap of Alt: pressed with its own modifier, released alone.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_Alt, QString(), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_Alt, QString(), Qt::NoModifier);
        QMenuBar* bar = frame->menuBar();
        QTRY_VERIFY(bar->hasFocus());
        for (int i = 0; i < rights; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
        QAction* highlighted = bar->activeAction();
        QVERIFY(highlighted);
        QCOMPARE(highlighted->text(), title);

        // The title under the keyboard is drawn in the highlight colour.
        const QImage picture = bar->grab().toImage();
        const QRect place = bar->actionGeometry(highlighted);
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        int highlightedPixels = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                highlightedPixels += picture.pixel(x * picture.width() / bar->width(),
                                                   y * picture.height() / bar->height()) == highlight;
        QVERIFY2(highlightedPixels > place.width() * place.height() / 3,
                 qPrintable(QString::number(highlightedPixels)));

        QTest::keyClick(bar, Qt::Key_F1);
        QCOMPARE(frame->helpEngine().lastTopic(), topic);
        QVERIFY(ran.isEmpty());
    }

    void f1_on_the_edit_command_of_the_bar_opens_its_topic()
    {
        frame = env.makeFrame(recording);
        frame->menuBar()->setActiveAction(frame->action(Command::Edit));
        QTest::keyClick(frame->menuBar(), Qt::Key_F1);
        QCOMPARE(frame->helpEngine().lastTopic(), QStringLiteral("2000"));
        QVERIFY(ran.isEmpty());
    }

    void f1_in_a_dialog_or_child_window_opens_its_topic()
    {
        frame->onCommand(Command::About);
        auto* about = frame->dialogs().kept(DialogSlot::About);
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about->findChild<QPushButton*>(), Qt::Key_F1);
        QCOMPARE(frame->helpEngine().lastTopic(), QStringLiteral("16000"));
        about->close();

        auto* child = new TestChild;
        frame->workspace().add(child, {500, 280});
        child->setFocus();
        QTest::keyClick(child, Qt::Key_F1);
        QCOMPARE(frame->helpEngine().lastTopic(), QStringLiteral("19000"));
    }

    void about_shows_version_and_build_date_and_more_leads_to_contact()
    {
        frame->onCommand(Command::About);
        QWidget* about = frame->dialogs().kept(DialogSlot::About);
        QVERIFY(about);
        QCOMPARE(frame->statusText()->text(), testing::stringOf(StringId::AboutHint));
        QCOMPARE(about->findChild<QLabel*>(testing::controlName("text", AboutControl::Version))->text(),
                 QString::fromUtf8(AppName) + QStringLiteral(" Version ") + QString::fromUtf8(AppVersion));
        const QString compiled =
            about->findChild<QLabel*>(testing::controlName("text", AboutControl::Compiled))->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^Compiled: [A-Z][a-z]{2} [1-9][0-9]? [0-9]{4} $"))
                     .match(compiled)
                     .hasMatch(),
                 qPrintable(compiled));
        frame->onCommand(Command::About); // a second About only brings it forward
        QCOMPARE(frame->findChildren<AboutDialog*>().size(), 1);

        // The contact dialog runs modally: answer it once it is up.
        QString contactTitle;
        QString topicInContact = QStringLiteral("none yet");
        testing::WhenModalShows<ContactDialog> closer([&](ContactDialog* contact) {
            contactTitle = contact->windowTitle();
            QTest::keyClick(contact->findChild<QPushButton*>(), Qt::Key_F1); // no topic here
            topicInContact = frame->helpEngine().lastTopic();
            contact->accept();
        });
        frame->helpEngine().quit();
        QTest::mouseClick(about->findChild<QPushButton*>(testing::controlName("button", AboutControl::More)),
                          Qt::LeftButton);
        QTRY_VERIFY(!frame->dialogs().kept(DialogSlot::About));
        QTRY_COMPARE(contactTitle, QStringLiteral("Contacting Brenmoor"));
        QCOMPARE(topicInContact, QString());
        QTRY_COMPARE(frame->statusText()->text(), QStringLiteral(" "));
    }

    void the_status_line_keeps_the_about_hint_until_the_contact_dialog_closes_data()
    {
        QTest::addColumn<int>("child");
        QTest::newRow("no result window") << 0;
        QTest::newRow("a schedule window open") << int(Command::Schedule);
        QTest::newRow("the payment table open") << int(Command::PaymentTable);
    }
    void the_status_line_keeps_the_about_hint_until_the_contact_dialog_closes()
    {
        QFETCH(int, child);
        if (child != 0)
            frame->onCommand(child);
        QApplication::setActiveWindow(frame.get());
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        frame->onCommand(Command::About);
        QWidget* about = frame->dialogs().kept(DialogSlot::About);
        QVERIFY(about);
        QApplication::setActiveWindow(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(frame->statusText()->text(), testing::stringOf(StringId::AboutHint));

        QString whileContactIsUp;
        testing::WhenModalShows<ContactDialog> closer([&](ContactDialog* contact) {
            // Let every activation change settle first.
            QTest::qWait(50);
            whileContactIsUp = frame->statusText()->text();
            contact->accept();
        });
        QTest::mouseClick(about->findChild<QPushButton*>(testing::controlName("button", AboutControl::More)),
                          Qt::LeftButton);
        QTRY_VERIFY(!whileContactIsUp.isEmpty());
        QCOMPARE(whileContactIsUp, testing::stringOf(StringId::AboutHint));
        QTRY_COMPARE(frame->statusText()->text(), testing::stringOf(StringId::BlankHint));
    }

    void save_that_cannot_be_written_names_the_file_and_the_reason()
    {
        QVERIFY(QDir(env.workFolder()).mkdir(QStringLiteral("loan.qrv")));
        env.session().setCurrentFileName("loan.qrv");
        env.session().ParametersChanged = true;
        env.expectBox(QStringLiteral("Save changes to"), IDYES);
        env.expectBox(QStringLiteral("Unable to Write"), IDOK);
        frame->onCommand(Command::Save);
        QCOMPARE(env.boxes().size(), 2);
        QCOMPARE(env.boxes().last().text, QStringLiteral("Unable to Write\n loan.qrv\nis a folder"));
        QVERIFY(env.session().ParametersChanged);
    }

    void save_asks_only_with_changes_and_writes_on_yes()
    {
        const QString settings = env.settingsFolder() + QStringLiteral("/KORVAL.INI");
        frame->onCommand(Command::Save);
        QVERIFY(env.boxes().isEmpty());
        env.session().ParametersChanged = true;
        env.expectBox(QStringLiteral("Save changes to\n KORVAL.INI?"), IDNO);
        frame->onCommand(Command::Save);
        QVERIFY(!QFile::exists(settings));
        QVERIFY(env.session().ParametersChanged);
        env.expectBox(QStringLiteral("Save changes to"), IDYES);
        frame->onCommand(Command::Save);
        QVERIFY(QFile::exists(settings));
        QVERIFY(!env.session().ParametersChanged);
        QCOMPARE(env.boxes().last().caption, testing::programTitle());
        QCOMPARE(env.boxes().last().flags, MB_YESNO | MB_ICONQUESTION);
    }

    void exit_with_changes_follows_the_answer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("saveAsRun");
        QTest::newRow("cancel keeps the program running") << int(IDCANCEL) << true << false << false;
        QTest::newRow("yes writes the settings file") << int(IDYES) << false << true << false;
        QTest::newRow("no offers save file as") << int(IDNO) << false << false << true;
    }
    void exit_with_changes_follows_the_answer()
    {
        QFETCH(int, answer);
        QFETCH(bool, stillOpen);
        QFETCH(bool, written);
        QFETCH(bool, saveAsRun);
        // The modal Save File As, cancelled as soon as it is up.
        testing::WhenModalShows<SaveFileAsDialog> saveAs(
            [](SaveFileAsDialog* dialog) { QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton); });
        frame->onCommand(Command::ToolBar); // a change: the bar setting is saved with the loan
        frame->onCommand(Command::ToolBar);
        env.expectBox(QStringLiteral("Save current changes to\n KORVAL.INI?"), answer);
        frame->onCommand(Command::Exit);
        QCOMPARE(frame->isVisible(), stillOpen);
        QCOMPARE(QFile::exists(env.settingsFolder() + QStringLiteral("/KORVAL.INI")), written);
        QCOMPARE(saveAs.shown(), saveAsRun);
        QCOMPARE(env.boxes().last().caption, QStringLiteral("SAVE"));
        QCOMPARE(env.boxes().last().flags, MB_YESNOCANCEL | MB_ICONQUESTION);
    }

    void close_all_closes_children_without_asking_and_resets_the_counter()
    {
        for (int i = 0; i < 3; ++i)
            frame->workspace().takeScheduleNumber();
        QCOMPARE(frame->workspace().ScheduleCounter(), 4);
        frame->workspace().add(new TestChild, {500, 280});
        frame->workspace().add(new TestChild, {500, 280});
        frame->onCommand(Command::CloseAll);
        QTRY_COMPARE(frame->workspace().area()->subWindowList().size(), 0);
        QVERIFY(env.boxes().isEmpty());
        QCOMPARE(frame->workspace().ScheduleCounter(), 1);
    }

    void a_child_asks_before_it_closes()
    {
        auto* child = new TestChild;
        QMdiSubWindow* window = frame->workspace().add(child, {500, 280});
        env.expectBox(QStringLiteral("OK to close window?"), IDCANCEL);
        window->close();
        QCOMPARE(frame->workspace().area()->subWindowList().size(), 1);
        QCOMPARE(env.boxes().last().caption, QStringLiteral("Payment Table"));
        env.expectBox(QStringLiteral("OK to close window?"), IDOK);
        window->close();
        QTRY_COMPARE(frame->workspace().area()->subWindowList().size(), 0);
    }

    void cascade_keeps_each_child_at_its_own_size_with_every_title_bar_in_view()
    {
        frame->resize(1100, 800);
        for (const int command : {Command::PaymentTable, Command::MortgageTable, Command::Schedule})
            frame->onCommand(command);
        QMdiArea* area = frame->workspace().area();
        QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), 3);
        windows[1]->showMaximized();
        frame->onCommand(Command::Cascade);
        QList<QSize> sizes;
        for (QMdiSubWindow* window : windows)
            sizes << window->size();
        QCOMPARE(sizes, QList<QSize>({{500, 280}, {470, 280}, {573, 384}}));
        // Overlapped, each lower and further right than the one below it, so
        // every title bar can be seen and clicked.
        const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
        for (int i = 1; i < stacked.size(); ++i) {
            const QPoint below = stacked[i - 1]->pos();
            const QPoint above = stacked[i]->pos();
            QVERIFY2(above.x() > below.x() && above.y() > below.y(),
                     qPrintable(QStringLiteral("%1,%2 over %3,%4")
                                    .arg(above.x())
                                    .arg(above.y())
                                    .arg(below.x())
                                    .arg(below.y())));
            QVERIFY(stacked[i]->geometry().intersects(stacked[i - 1]->geometry()));
        }
        // A second Cascade changes nothing.
        QList<QRect> places;
        for (QMdiSubWindow* window : windows)
            places << window->geometry();
        frame->onCommand(Command::Cascade);
        for (int i = 0; i < windows.size(); ++i)
            QCOMPARE(windows[i]->geometry(), places[i]);
    }

    void cascade_after_tile_gives_each_child_the_size_it_opened_with()
    {
        frame->resize(1100, 800);
        for (const int command :
             {Command::PaymentTable, Command::MortgageTable, Command::Schedule, Command::BalanceChart})
            frame->onCommand(command);
        const QList<QMdiSubWindow*> windows =
            frame->workspace().area()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), 4);
        frame->onCommand(Command::Tile);
        QVERIFY(windows[1]->size() != QSize(470, 280));
        windows[3]->resize(300, 200); // as the user may
        frame->onCommand(Command::Cascade);
        QList<QSize> sizes;
        for (QMdiSubWindow* window : windows)
            sizes << window->size();
        QCOMPARE(sizes, QList<QSize>({{500, 280}, {470, 280}, {573, 384}, {560, 360}}));
    }

    void new_children_open_cascaded_from_the_last_one()
    {
        frame->resize(1100, 800);
        QMdiArea* area = frame->workspace().area();
        QList<QPoint> places;
        for (const int command : {Command::Schedule, Command::BalanceChart, Command::Schedule})
            frame->onCommand(command);
        for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
            places << window->pos();
        QCOMPARE(places.size(), 3);
        QCOMPARE(places[0], QPoint(0, 0));
        const QPoint step = places[1] - places[0];
        QVERIFY2(step.x() > 0 && step.x() == step.y(),
                 qPrintable(QStringLiteral("%1,%2").arg(step.x()).arg(step.y())));
        QCOMPARE(places[2], places[1] + step);
        // The two newest closed, the next opens one step from the first.
        for (int i = 0; i < 2; ++i) {
            env.expectBox(QStringLiteral("OK to close window?"), IDOK);
            area->subWindowList(QMdiArea::CreationOrder).last()->close();
        }
        QTRY_COMPARE(area->subWindowList().size(), 1);
        frame->onCommand(Command::PaymentTable);
        QCOMPARE(area->subWindowList(QMdiArea::CreationOrder).last()->pos(), places[1]);
    }

    void children_opened_one_after_another_stay_with_their_title_bars_in_the_area()
    {
        frame->resize(700, 500);
        QMdiArea* area = frame->workspace().area();
        for (int i = 0; i < 12; ++i)
            frame->onCommand(Command::Schedule);
        const QRect viewport = area->viewport()->rect();
        for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
            QVERIFY2(viewport.contains(window->geometry().topLeft()) &&
                         (window->x() == 0 || window->geometry().right() <= viewport.right()) &&
                         (window->y() == 0 || window->geometry().bottom() <= viewport.bottom()),
                     qPrintable(QStringLiteral("%1 at %2,%3")
                                    .arg(window->windowTitle())
                                    .arg(window->x())
                                    .arg(window->y())));
    }

    void window_area_scrolls_to_a_child_dragged_out_of_view_data()
    {
        QTest::addColumn<QPoint>("out"); // where the child is dragged, in viewports
        QTest::newRow("right") << QPoint(1, 0);
        QTest::newRow("down") << QPoint(0, 1);
        QTest::newRow("left") << QPoint(-1, 0);
    }
    void window_area_scrolls_to_a_child_dragged_out_of_view()
    {
        QFETCH(QPoint, out);
        frame->resize(900, 700);
        QMdiArea* area = frame->workspace().area();
        QMdiSubWindow* window = frame->workspace().add(new TestChild, {500, 280});
        const QSize viewport = area->viewport()->size();
        window->move(out.x() * (viewport.width() - 40), out.y() * (viewport.height() - 40));
        QScrollBar* bar = out.x() != 0 ? area->horizontalScrollBar() : area->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        bar->setValue(out.x() + out.y() > 0 ? bar->maximum() : bar->minimum());
        QTRY_VERIFY2(area->viewport()->rect().contains(window->geometry()),
                     qPrintable(QStringLiteral("%1,%2").arg(window->x()).arg(window->y())));
    }

    void a_minimised_child_stays_an_icon_through_cascade_tile_and_arrange_icons()
    {
        frame->resize(1100, 800);
        for (const int command : {Command::PaymentTable, Command::MortgageTable, Command::Schedule})
            frame->onCommand(command);
        QMdiArea* area = frame->workspace().area();
        const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
        windows[0]->showMinimized();
        frame->onCommand(Command::Cascade);
        QVERIFY(windows[0]->isMinimized());
        frame->onCommand(Command::Tile);
        QVERIFY(windows[0]->isMinimized());
        // The two open windows share the area without overlapping.
        const QRect first = windows[1]->geometry();
        const QRect second = windows[2]->geometry();
        QVERIFY(!first.intersects(second));
        QVERIFY(area->viewport()->rect().contains(first.united(second)));
        QVERIFY(first.width() * first.height() + second.width() * second.height() >
                area->viewport()->width() * area->viewport()->height() * 3 / 4);
        windows[0]->move(300, 100);
        frame->onCommand(Command::ArrangeIcons);
        QVERIFY(windows[0]->isMinimized());
        QCOMPARE(windows[0]->geometry().bottomLeft(), QPoint(0, area->viewport()->height() - 1));
    }

    void ctrl_f4_closes_the_active_child_after_its_own_question()
    {
        frame->onCommand(Command::Schedule);
        frame->onCommand(Command::Schedule);
        QApplication::setActiveWindow(frame.get());
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QMdiArea* area = frame->workspace().area();
        QCOMPARE(area->activeSubWindow()->windowTitle(), QStringLiteral("Schedule(2)"));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && area->activeSubWindow()->isAncestorOf(focus));

        env.expectBox(QStringLiteral("OK to close window?"), IDCANCEL);
        QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().last().caption, QStringLiteral("Schedule(2)"));
        QCOMPARE(area->subWindowList().size(), 2);

        // Also with the focus left on the tool bar, as a menu command leaves it.
        frame->toolBar()->button(Command::Open)->setFocus();
        env.expectBox(QStringLiteral("OK to close window?"), IDOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_COMPARE(area->subWindowList().size(), 1);
        QCOMPARE(area->subWindowList().front()->windowTitle(), QStringLiteral("Schedule(1)"));
        QCOMPARE(frame->workspace().ScheduleCounter(), 2);
    }

    void ctrl_f6_and_ctrl_shift_f6_move_to_the_next_and_the_previous_child()
    {
        for (const int command : {Command::PaymentTable, Command::MortgageTable, Command::Schedule})
            frame->onCommand(command);
        QApplication::setActiveWindow(frame.get());
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QMdiArea* area = frame->workspace().area();
        const auto press = [area](Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
            return area->activeSubWindow()->windowTitle();
        };
        const Qt::KeyboardModifiers next = Qt::ControlModifier;
        const Qt::KeyboardModifiers previous = Qt::ControlModifier | Qt::ShiftModifier;
        QCOMPARE(area->activeSubWindow()->windowTitle(), QStringLiteral("Schedule(1)"));
        QCOMPARE(press(next), QStringLiteral("Payment Table"));
        QCOMPARE(press(next), QStringLiteral("Mortgage Table"));
        QCOMPARE(press(previous), QStringLiteral("Payment Table"));
        QCOMPARE(press(previous), QStringLiteral("Schedule(1)"));
        QVERIFY(env.boxes().isEmpty());
    }

    void window_menu_lists_the_children_and_activates_the_chosen_one()
    {
        auto* first = new TestChild;
        auto* second = new TestChild;
        second->setWindowTitle(QStringLiteral("Schedule(1)"));
        frame->workspace().add(first, {500, 280});
        frame->workspace().add(second, {573, 384});
        QCOMPARE(frame->workspace().activeChild(), second);
        emit frame->windowMenu()->aboutToShow();
        QStringList entries;
        for (QAction* a : frame->windowMenu()->actions())
            if (a->data().toInt() >= Command::FirstChild)
                entries << a->text();
        QCOMPARE(entries, QStringList({"&1 Payment Table", "&2 Schedule(1)"}));
        frame->onCommand(Command::FirstChild);
        QCOMPARE(frame->workspace().activeChild(), first);
    }

    void calculator_command_starts_the_desktop_calculator_or_says_none_is_there()
    {
        const QByteArray path = qgetenv("PATH");
        const QString bin = env.workFolder() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        qputenv("PATH", bin.toLocal8Bit());
        env.expectBox(QStringLiteral("No desktop calculator is installed"), IDOK);
        frame->onCommand(Command::Calculator);
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().last().flags, MB_ICONSTOP | MB_OK);

        QFile fake(bin + QStringLiteral("/galculator"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\n: > \"$0.started\"\n");
        fake.close();
        fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        frame->onCommand(Command::Calculator);
        QTRY_VERIFY(QFile::exists(bin + QStringLiteral("/galculator.started")));
        QCOMPARE(frame->statusText()->text(), testing::stringOf(StringId::CalculatorStartedHint));
        qputenv("PATH", path);
    }

    void escape_closes_the_splash()
    {
        FrameWindow withSplash(env.document(), env.printing(), true);
        withSplash.show();
        QPointer<SplashDialog> splash = withSplash.splash();
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QTest::keyClick(splash, Qt::Key_Escape);
        QTRY_VERIFY(!splash);
    }

    void splash_closes_itself_after_four_seconds_with_two_sparkles()
    {
        QElapsedTimer clock;
        clock.start();
        FrameWindow withSplash(env.document(), env.printing(), true);
        withSplash.show();
        QPointer<SplashDialog> splash = withSplash.splash();
        QVERIFY(splash);
        QList<int> frames[2];
        connect(splash, &SplashDialog::sparkleChanged, this,
                [&frames](int place, int frame) { frames[place] << frame; });
        QTRY_VERIFY_WITH_TIMEOUT(!splash, 8000);
        QVERIFY2(clock.elapsed() >= SplashDialog::LifetimeMs - 10,
                 qPrintable(QString::number(clock.elapsed())));
        const QList<int> grownAndShrunk = {1, 2, 3, 4, 3, 2, 1, 0};
        QCOMPARE(frames[0], grownAndShrunk);
        QCOMPARE(frames[1], grownAndShrunk);
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
