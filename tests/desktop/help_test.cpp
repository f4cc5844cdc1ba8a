#include "desktop/help_engine.h"
#include "desktop/help_window.h"
#include "support/window_test.h"

#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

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
        const int contexts[] = {// dialogs and windows
                                10000, 11000, 12000, 13000, 20000, 14000, 15000, 16000, 17000, 18000, 19000,
                                21000,
                                // menu items
                                1050, 1100, 1150, 1200, 1250, 1300, 1350, 2000, 3050, 3100, 3150, 3200, 3250,
                                3300, 4050, 4100, 4150, 5050, 5100, 5150, 6050, 6100, 6150, 6200, 6250,
                                // menu titles (the Window title opens how to use help)
                                1000, 3000, 4000, 6000};
        for (int context : contexts)
            QTest::newRow(qPrintable(QString::number(context))) << context;
    }
    void every_context_number_opens_a_written_topic()
    {
        QFETCH(int, context);
        QVERIFY(HelpEngine::hasTopic(context));
        HelpEngine::instance().showContext(context);
        QCOMPARE(HelpEngine::instance().lastTopic(), QString::number(context));
        QTextBrowser* browser = HelpEngine::instance().window()->browser();
        QVERIFY(!browser->documentTitle().isEmpty());
        QVERIFY2(browser->toPlainText().simplified().size() > 150, qPrintable(browser->toPlainText()));
    }

    void index_and_how_to_use_help_are_written()
    {
        HelpEngine::instance().showIndex();
        QVERIFY(
            HelpEngine::instance().window()->browser()->toPlainText().contains(QStringLiteral("Quorvant")));
        HelpEngine::instance().showHelpOnHelp();
        QCOMPARE(HelpEngine::instance().lastTopic(), QStringLiteral("helponhelp"));
        QVERIFY(HelpEngine::instance().window()->browser()->toPlainText().size() > 300);
    }

    void one_help_window_moves_to_each_topic_and_quit_closes_it()
    {
        HelpEngine::instance().showContext(17000);
        QPointer<HelpWindow> first = HelpEngine::instance().window();
        HelpEngine::instance().showContext(10000);
        QCOMPARE(HelpEngine::instance().window(), first.data());
        QVERIFY(first->browser()->source().toString().endsWith(QStringLiteral("10000.html")));
        HelpEngine::instance().quit();
        QTRY_VERIFY(!first);
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
