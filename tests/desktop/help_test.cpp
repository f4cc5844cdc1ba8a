#include "desktop/help_context.h"
#include "desktop/help_engine.h"
#include "desktop/help_window.h"
#include "shell/command_table.h"
#include "support/window_test.h"

#include <QTest>
#include <QTextBrowser>

using namespace quorvant;

class HelpTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;

private slots:
    void init() { env.init(); }
    void cleanup() { env.cleanup(); }

    void every_context_number_opens_a_written_topic_data()
    {
        QTest::addColumn<int>("context");
        // Every window's and dialog's topic, every command's and every menu
        // title's; the Window title opens how to use help.
        for (const int context : HelpContext::WindowTopics)
            QTest::newRow(qPrintable(QString::number(context))) << context;
        for (const CommandRow& command : commandTable())
            QTest::newRow(qPrintable(QString::number(command.helpTopic))) << command.helpTopic;
        QTest::newRow("first Window-menu entry") << Command::FirstChild;
        for (const MenuTitleRow& title : menuTitles())
            if (title.helpTopic > 0 && title.title != MenuTitle::Edit)
                QTest::newRow(qPrintable(QString::number(title.helpTopic))) << title.helpTopic;
    }
    void every_context_number_opens_a_written_topic()
    {
        QFETCH(int, context);
        HelpEngine help;
        QVERIFY(HelpEngine::hasTopic(context));
        help.showContext(context);
        QCOMPARE(help.lastTopic(), QString::number(context));
        QTextBrowser* browser = help.window()->browser();
        QVERIFY(!browser->documentTitle().isEmpty());
        QVERIFY2(browser->toPlainText().simplified().size() > 150, qPrintable(browser->toPlainText()));
    }

    void index_and_how_to_use_help_are_written()
    {
        HelpEngine help;
        help.showIndex();
        QVERIFY(help.window()->browser()->toPlainText().contains(QStringLiteral("Quorvant")));
        help.showContext(HelpContext::HelpOnHelp);
        QCOMPARE(help.lastTopic(), QStringLiteral("helponhelp"));
        QVERIFY(help.window()->browser()->toPlainText().size() > 300);
    }

    void one_help_window_moves_to_each_topic_and_quit_closes_it()
    {
        HelpEngine help;
        help.showContext(17000);
        QPointer<HelpWindow> first = help.window();
        help.showContext(10000);
        QCOMPARE(help.window(), first.data());
        QVERIFY(first->browser()->source().toString().endsWith(QStringLiteral("10000.html")));
        help.quit();
        QTRY_VERIFY(!first);
    }

    void help_window_opens_centred_over_its_owner()
    {
        QWidget owner;
        owner.setGeometry(300, 200, 800, 600);
        owner.show();
        HelpEngine help(&owner);
        help.showIndex();
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        const QPoint offset = help.window()->frameGeometry().center() - owner.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
