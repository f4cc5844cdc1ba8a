// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The print preview as a user meets it: File, Print Preview and Shift on a
// comparison window's PRINT button show the pages the job would print on
// the current printer, and its Print button runs that job with its abort
// dialog; what its page setup changes, the next jobs keep; a spooler that
// does not answer gets a message within seconds instead of a wait.
#include "model/session.h"
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "printing/printers.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/comparison_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

using namespace quorvant;

namespace {

QAction* previewAction(QPrintPreviewDialog* dialog, const char* text)
{
    for (QAction* action : dialog->findChildren<QAction*>())
        if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", text))
            return action;
    return nullptr;
}

int previewPages(QPrintPreviewDialog* dialog)
{
    auto* pages = dialog->findChild<QPrintPreviewWidget*>();
    return pages ? pages->pageCount() : -1;
}

} // namespace

class PrintPreviewTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    std::unique_ptr<FrameWindow> frame;

    QString pdfPath() const { return env.workFolder() + QStringLiteral("/printout.pdf"); }
    QString pdf(const char* field) const { return testing::pdfInfo(pdfPath(), QString::fromLatin1(field)); }

private slots:
    void init()
    {
        env.init();
        testing::useLetterPaperWithoutSpooler();
        testing::installFakePrinters(env.printing().printers());
        testing::answerPdfFileName(env.printing().printers(), pdfPath());
        frame = env.makeFrame();
    }
    void cleanup()
    {
        frame.reset();
        env.cleanup();
        testing::restoreSystemPaper();
    }

    void the_preview_shows_the_pages_print_prints_data()
    {
        QTest::addColumn<QByteArray>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("Letter") << QByteArray("letter") << QPageLayout::Portrait
                                << QStringLiteral("612 x 792 pts (letter)");
        QTest::newRow("A4") << QByteArray("a4") << QPageLayout::Portrait
                            << QStringLiteral("595 x 842 pts (A4)");
        QTest::newRow("A4 across") << QByteArray("a4") << QPageLayout::Landscape
                                   << QStringLiteral("842 x 595 pts (A4)");
    }

    void the_preview_shows_the_pages_print_prints()
    {
        QFETCH(QByteArray, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QString, pageSize);
        qputenv("PAPERSIZE", paper);
        env.printing()
            .printers()
            .printerSettings(pdfFilePrinter().deviceName)
            .setPageOrientation(orientation);

        QString title;
        int shown = 0;
        bool abortDialogSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout,
                [&] { abortDialogSeen = abortDialogSeen || testing::visibleAbortDialog() != nullptr; });
        testing::WhenModalShows<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
            title = dialog->windowTitle();
            shown = previewPages(dialog);
            watch.start(1);
            previewAction(dialog, "Print")->trigger();
        });
        frame->onCommand(Command::PrintPreview);

        QCOMPARE(title, QStringLiteral("Print Preview"));
        QVERIFY(shown > 1);
        QCOMPARE(pdf("Pages").toInt(), shown);
        QCOMPARE(pdf("Page size"), pageSize);
        QCOMPARE(pdf("Title"), QStringLiteral("Amortization"));
        QVERIFY(abortDialogSeen);
        QVERIFY(!env.printing().running());
        QVERIFY(env.boxes().isEmpty());
    }

    void closing_the_preview_prints_nothing()
    {
        testing::WhenModalShows<QPrintPreviewDialog> preview(
            [](QPrintPreviewDialog* dialog) { dialog->reject(); });
        frame->onCommand(Command::PrintPreview);
        QVERIFY(!QFile::exists(pdfPath()));
        QVERIFY(env.boxes().isEmpty());
    }

    void the_previews_page_setup_shapes_the_next_jobs()
    {
        testing::WhenModalShows<QPrintPreviewDialog> preview([](QPrintPreviewDialog* dialog) {
            previewAction(dialog, "Landscape")->trigger();
            dialog->reject();
        });
        frame->onCommand(Command::PrintPreview);
        frame->onCommand(Command::Print);
        QCOMPARE(pdf("Page size"), QStringLiteral("792 x 612 pts (letter)"));
    }

    void shift_on_a_tables_print_button_previews_it_and_a_plain_click_prints_at_once()
    {
        frame->onCommand(Command::PaymentTable);
        auto* table = frame->workspace().childOfType<PaymentTableWindow>();
        QVERIFY(table);
        int shown = 0;
        testing::WhenModalShows<QPrintPreviewDialog> shiftPreview([&](QPrintPreviewDialog* dialog) {
            shown = previewPages(dialog);
            previewAction(dialog, "Print")->trigger();
        });
        QTest::mouseClick(table->printButton(), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(shown, 1);
        QCOMPARE(pdf("Title"), QStringLiteral("Payment Table"));
        QCOMPARE(pdf("Pages").toInt(), 1);

        QVERIFY(QFile::remove(pdfPath()));
        testing::WhenModalShows<QPrintPreviewDialog> plainPreview(
            [](QPrintPreviewDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(table->printButton(), Qt::LeftButton);
        QVERIFY(!plainPreview.shown());
        QCOMPARE(pdf("Title"), QStringLiteral("Payment Table"));
    }

    void without_a_printer_the_preview_says_what_print_says()
    {
        testing::chooseAPrinterThatIsGone(env.printing().printers());
        env.expectBox(QStringLiteral("Can not print amortization"));
        frame->onCommand(Command::PrintPreview);
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().caption, QStringLiteral("PRINT"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void a_spooler_that_does_not_answer_gets_the_no_printer_message_within_seconds()
    {
        auto released = std::make_shared<std::atomic<bool>>(false);
        env.printing().printers().setCatalogue(
            std::make_unique<testing::StalledPrinters>(released, testing::FakePrinters::List{}));
        env.expectBox(QStringLiteral("Can not print amortization"));
        int ticks = 0;
        bool previewed = false;
        QTimer clock;
        connect(&clock, &QTimer::timeout, [&] {
            ++ticks;
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                previewed = true;
                dialog->reject();
            }
        });
        clock.start(50);
        QElapsedTimer waited;
        waited.start();
        frame->onCommand(Command::PrintPreview);
        const qint64 took = waited.elapsed();
        released->store(true);

        QVERIFY2(took < 4000, qPrintable(QString::number(took)));
        // The windows kept handling their events while the spooler was asked.
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QVERIFY(!previewed);
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().caption, QStringLiteral("PRINT"));
        QVERIFY(frame->isEnabled());
        QVERIFY(!env.printing().running());
    }

    void a_loan_the_core_refuses_is_refused_in_the_preview_too()
    {
        env.session().Loan.Intrate = 0.0;
        env.session().Loan.IntrateText = std::string(1, '0');
        env.expectBox(QStringLiteral("The interest rate is 0"));
        frame->onCommand(Command::PrintPreview);
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().caption, QStringLiteral("PRINT"));
        QVERIFY(!QFile::exists(pdfPath()));
    }
};

QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
