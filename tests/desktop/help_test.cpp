#include "desktop/help_context.h"
#include "desktop/help_engine.h"
#include "desktop/help_window.h"
#include "shell/command_table.h"
#include "support/window_test.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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
        // Every command's topic and that of the window it opens, and every
        // menu title's; the Window title opens how to use help. (Each
        // dialog's own test opens its topic with F1.)
        for (const CommandRow& command : commandTable()) {
            QTest::newRow(qPrintable(QString::number(command.helpTopic))) << command.helpTopic;
            if (command.window)
                QTest::newRow(qPrintable(QString::number(command.window->helpTopic)))
                    << command.window->helpTopic;
        }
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

    void every_topic_is_reached_from_the_index_and_every_link_has_its_topic()
    {
        const QStringList topics = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
        QVERIFY(topics.contains(QStringLiteral("index.html")));
        // The topics the index links to, and those they link to in turn.
        const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
        QStringList reached{QStringLiteral("index.html")};
        QStringList broken;
        for (qsizetype next = 0; next < reached.size(); ++next) {
            QFile topic(QStringLiteral(":/help/") + reached[next]);
            QVERIFY2(topic.open(QIODevice::ReadOnly), qPrintable(reached[next]));
            const QString text = QString::fromUtf8(topic.readAll());
            for (auto found = link.globalMatch(text); found.hasNext();) {
                const QString target = found.next().captured(1);
                if (!topics.contains(target))
                    broken << reached[next] + QStringLiteral(" -> ") + target;
                else if (!reached.contains(target))
                    reached << target;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
        QStringList unreached;
        for (const QString& topic : topics)
            if (!reached.contains(topic))
                unreached << topic;
        QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QLatin1Char(' '))));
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
