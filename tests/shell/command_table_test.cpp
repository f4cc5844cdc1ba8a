// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The command table's own rules, whatever rows it holds: one row per id,
// none among the ids of the Window menu's list, and no two items of a menu
// (or titles of the bar) with the same mnemonic, but for the one pair that
// shares P; a row opens a window by its type exactly when it names one, and
// each command opens what its row's kind says.
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "shell/command_context.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/program_texts.h"
#include "shell/workspace.h"
#include "support/window_test.h"

#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QMdiArea>
#include <QSet>
#include <QString>
#include <QTest>

#include <algorithm>
#include <memory>
#include <span>

using namespace quorvant;

namespace {

// The mnemonic of a menu text, lower case ("Save &As..." has 'a'); none
// when it has none.
QChar mnemonicOf(std::string_view text)
{
    const QString shown = QString::fromUtf8(text);
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        if (shown[i] != u'&')
            continue;
        if (shown[i + 1] != u'&')
            return shown[i + 1].toLower();
        ++i; // "&&" is an ampersand
    }
    return {};
}

} // namespace

// The windows of their own the program shows now, the frame's dialogs and
// the help window among them.
QList<QWidget*> shownTopLevels()
{
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown << widget;
    return shown;
}

class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    void each_command_has_an_id_of_its_own_below_the_window_list()
    {
        QSet<int> ids;
        for (const CommandRow& command : commandTable()) {
            QVERIFY2(!ids.contains(command.id), qPrintable(QStringLiteral("%1 twice").arg(command.id)));
            QVERIFY2(command.id > 0 && command.id < Command::FirstChild,
                     qPrintable(QString::number(command.id)));
            ids.insert(command.id);
        }
    }

    void the_items_of_each_menu_and_the_titles_of_the_bar_have_mnemonics_of_their_own()
    {
        // The bar holds the titles and the Edit command; each menu its items.
        QMap<QString, QList<std::string_view>> texts;
        QMap<MenuTitle, QString> menus;
        const QString bar = QStringLiteral("the menu bar");
        for (const MenuTitleRow& title : menuTitles()) {
            menus.insert(title.title, QString::fromUtf8(title.text));
            if (title.title != MenuTitle::Edit)
                texts[bar] << title.text;
        }
        for (const CommandRow& command : commandTable()) {
            const bool onTheBar = command.menu == MenuTitle::Edit;
            texts[onTheBar ? bar : menus.value(command.menu)] << command.text;
        }
        QStringList shared;
        for (auto menu = texts.cbegin(); menu != texts.cend(); ++menu) {
            QMap<QChar, QString> taken;
            for (const std::string_view text : menu.value()) {
                const QChar mnemonic = mnemonicOf(text);
                QVERIFY2(!mnemonic.isNull(), text.data());
                if (taken.contains(mnemonic))
                    shared << QStringLiteral("%1: %2 and %3")
                                  .arg(menu.key(), taken.value(mnemonic), QString::fromUtf8(text));
                taken.insert(mnemonic, QString::fromUtf8(text));
            }
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
    }

    void a_row_opens_a_window_by_its_type_exactly_when_it_names_one()
    {
        using Handler = void (*)(CommandContext&, const CommandRow&);
        for (const CommandRow& command : commandTable()) {
            const QString id = QString::number(command.id);
            const Handler* handler = command.handler.target<Handler>();
            const bool generic = handler && *handler == &openWindowOf;
            QVERIFY2(generic == command.window.has_value(), qPrintable(id));
            QVERIFY2((command.kind == CommandKind::OpensWindow) == command.window.has_value(),
                     qPrintable(id));
            if (command.window) {
                QVERIFY2(command.window->type.kind && command.window->type.open, qPrintable(id));
                QVERIFY2(!command.window->type.initialSize.isEmpty(), qPrintable(id));
            }
        }
    }

    void each_command_opens_what_its_row_says_data()
    {
        QTest::addColumn<int>("command");
        for (const CommandRow& command : commandTable())
            QTest::newRow(qPrintable(QString::number(command.id))) << command.id;
    }
    void each_command_opens_what_its_row_says()
    {
        QFETCH(int, command);
        const CommandRow* row = findCommand(commandTable(), command);
        testing::WindowTest env;
        env.init();
        // What the commands that act reach outside the program: the printer,
        // a PDF file in the work folder; and a desktop calculator, of which
        // the PATH has none.
        testing::installFakePrinters(env.printing().printers());
        testing::answerPdfFileName(env.printing().printers(),
                                   env.workFolder() + QStringLiteral("/printout.pdf"));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", env.workFolder().toLocal8Bit());
        if (command == Command::Calculator)
            env.expectBox(QStringLiteral("No desktop calculator is installed"), IDOK);
        {
            const std::unique_ptr<FrameWindow> frame = env.makeFrame();
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
            const QList<QWidget*> before = shownTopLevels();
            const qsizetype children = frame->workspace().area()->subWindowList().size();
            // A dialog the command runs modally is closed again at once.
            testing::WhenModalShows<QDialog> modal([](QDialog* dialog) { dialog->reject(); });
            frame->onCommand(command);
            QList<QWidget*> opened = shownTopLevels();
            for (QWidget* widget : before)
                opened.removeAll(widget);
            const bool dialog = modal.shown() || !opened.isEmpty();
            const bool window = frame->workspace().area()->subWindowList().size() > children;
            QCOMPARE(dialog, row->kind == CommandKind::OpensDialog);
            QCOMPARE(window, row->kind == CommandKind::OpensWindow);
        }
        qputenv("PATH", path);
        env.cleanup();
    }

    // The rows show exactly the program's texts, in the table's order: each
    // listed command's menu text, hint and window names, and a tool tip for
    // each one with a button. A command the table of texts does not list
    // (a new one) is checked by the rules every row keeps.
    void the_rows_show_the_programs_texts()
    {
        const std::span<const CommandRow> rows = commandTable();
        auto next = rows.begin();
        for (const testing::CommandTexts& texts : testing::programTexts()) {
            const QByteArray id = QByteArray::number(texts.id);
            next = std::find_if(next, rows.end(),
                                [&texts](const CommandRow& row) { return row.id == texts.id; });
            QVERIFY2(next != rows.end(), id.constData()); // gone, or listed out of the table's order
            const CommandRow* row = &*next++;
            QCOMPARE(QString::fromUtf8(row->text), QString::fromUtf8(texts.menuText));
            QCOMPARE(QString::fromUtf8(row->hint), QString::fromUtf8(texts.hint));
            QVERIFY2(row->picture.empty() == !*texts.toolTip, id.constData());
            QVERIFY2(row->window.has_value() == (*texts.windowTitle != 0), id.constData());
            if (row->window) {
                QCOMPARE(QString::fromUtf8(row->window->title), QString::fromUtf8(texts.windowTitle));
                QCOMPARE(QString::fromUtf8(row->window->hint), QString::fromUtf8(texts.windowHint));
            }
        }
    }

    void each_window_a_command_opens_has_its_title_hint_and_topic()
    {
        for (const CommandRow& command : commandTable()) {
            if (!command.window)
                continue;
            QVERIFY2(!command.window->title.empty(), qPrintable(QString::number(command.id)));
            QVERIFY2(!command.window->hint.empty(), qPrintable(QString::number(command.id)));
            QVERIFY2(command.window->helpTopic > 0, qPrintable(QString::number(command.id)));
        }
    }
};

QTEST_MAIN(CommandTableTest)
#include "command_table_test.moc"
