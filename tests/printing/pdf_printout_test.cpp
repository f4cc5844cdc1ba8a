// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Prints through the Qt backend into real PDF files and reads them back with
// poppler's pdftotext and pdfinfo; and the PDF document's file, which only a
// completed document writes, through the guarded writer.
#include "layouts/balance_chart.h"
#include "layouts/comparison_paint.h"
#include "layouts/printed_plan.h"
#include "layouts/printed_schedule.h"
#include "layouts/printed_tables.h"
#include "layouts/recording_surface.h"
#include "model/loan_record.h"
#include "model/schedule.h"
#include "painting/painter_surface.h"
#include "painting/pdf_document.h"
#include "printing/print_job_test_support.h"
#include "support/printed_lines.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvant;

namespace {

using PrintRoutine = std::function<void(DrawingSurface&)>;

// Prints into real PDF files and compares the text and page counts read back with what is
// expected, and for the schedule and the plan also with a run on a recording surface. printToPdf
// gathers both the surface's page count and what the PDF tools found. Other tests cover a stopped
// job, bars painted into an image, and PdfDocument, which is used in the order begin, draw on its
// surface, commit.
struct Printout {
    int pagesDrawn = 0;
    QString text;
    int pdfPages = 0;
};

// Has to run before a QPainter begins on the printer, because the file name and resolution cannot
// change while it is printing. Letter at 300 dots an inch is 2550 by 3300 dots of paper.
void setUpPrinter(QPrinter& printer, const QString& fileName)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setResolution(300);
}

Printout printToPdf(const QString& fileName, const PrintRoutine& routine)
{
    Printout printout;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, fileName);
    QPainter painter(&printer);
    PainterSurface surface(painter, printer);
    routine(surface);
    printout.pagesDrawn = surface.pageCount();
    // The file is read back while the painter and printer still exist, so the routine has to
    // finish the document itself before it returns.
    printout.text = testing::pdfText(fileName);
    bool counted = false;
    printout.pdfPages = testing::pdfInfo(fileName, QStringLiteral("Pages")).toInt(&counted);
    // A page count that is not a number becomes -1, which can equal neither a drawn page count nor
    // the 1 that the single-page tests expect.
    if (!counted)
        printout.pdfPages = -1;
    return printout;
}

// Whether `pattern` matches a line of `text`.
bool hasLine(const QString& text, const QString& pattern)
{
    // The pattern is a regular expression and has to cover a whole line apart from surrounding
    // space, so callers escape characters such as $ and [. An alternative like a|b would need its
    // own group, or the anchors would each bind to one half.
    return QRegularExpression("^\\s*" + pattern + "\\s*$", QRegularExpression::MultilineOption)
        .match(text)
        .hasMatch();
}

int occurrences(const QString& text, const QString& what)
{
    return static_cast<int>(text.count(what));
}

QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isFifo(const QString& fileName)
{
    struct stat info {};
    return lstat(QFile::encodeName(fileName).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// The names in `folder`, as the file system has them.
QList<QByteArray> entryNames(const QTemporaryDir& folder)
{
    QList<QByteArray> names;
    // QDir::System is needed for fifos to be listed. The names come sorted, which lets callers
    // compare whole lists.
    for (const QString& name :
         QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        names << QFile::encodeName(name);
    return names;
}

} // namespace

class PdfPrintout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both tools are looked up first because a failure in initTestCase makes Qt Test skip the
        // test functions, which gives one clear message instead of many failed comparisons.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QFAIL("pdftotext and pdfinfo (poppler-utils) are needed to read the printouts back");
        QVERIFY(m_folder.isValid());
    }

    void schedule_of_360_payments_reads_back_line_by_line()
    {
        LoanRecord loan;
        auto table = std::make_unique<ScheduleTable>();
        const QString fileName = m_folder.filePath("schedule.pdf");
        const Printout printout = printToPdf(
            fileName, [&](DrawingSurface& surface) { QVERIFY(PrintSchedule(surface, loan, *table).ok()); });
        const QString& text = printout.text;
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");

        for (const char* line : testing_support::PrintedScheduleLines)
            QVERIFY2(hasLine(text, QString::fromUtf8(line)), line);
        QCOMPARE(occurrences(text, "Interest Paid for "), testing_support::PrintedScheduleYearLines);

        // One title and one column header a page; the same page count as the
        // layout gives on a recorder with this font's metrics.
        QVERIFY(printout.pdfPages > 1);
        // The count from pdfinfo has to agree with the surface's own count, the titles, the column
        // headers and the recorder, so a page lost on one side shows.
        QCOMPARE(printout.pdfPages, printout.pagesDrawn);
        QCOMPARE(occurrences(text, "[ AMORTIZATION SCHEDULE ]"), printout.pdfPages);
        QCOMPARE(occurrences(text, "PAYMENT #"), printout.pdfPages);
        QCOMPARE(printout.pdfPages, recordedPageCount([](DrawingSurface& surface) {
                     LoanRecord loan;
                     auto table = std::make_unique<ScheduleTable>();
                     (void)PrintSchedule(surface, loan, *table);
                 }));
    }

    void payment_plan_reads_back_line_by_line_within_the_page()
    {
        const PaymentPlan plan{{PlanEvent::lumpSum(3, 5000.00), PlanEvent::extraEveryPayment(200.00, 13),
                                PlanEvent::rateChange(49, 11.50)}};
        // Used for the PDF, for the recorder's page count and for the widths below. Each call
        // makes a new loan and table so that the runs do not influence one another.
        const auto print = [&plan](DrawingSurface& surface) {
            LoanRecord loan;
            auto table = std::make_unique<ScheduleTable>();
            QVERIFY(PrintPaymentPlan(surface, loan, *table, plan).ok());
        };
        const Printout printout = printToPdf(m_folder.filePath("plan.pdf"), print);
        const QString& text = printout.text;
        for (const char* line : testing_support::PrintedPlanLines)
            QVERIFY2(hasLine(text, QString::fromUtf8(line)), line);
        QVERIFY(printout.pdfPages > 1);
        QCOMPARE(printout.pdfPages, printout.pagesDrawn);
        QCOMPARE(occurrences(text, "[ PAYMENT PLAN ]"), printout.pdfPages);
        QCOMPARE(occurrences(text, "PAYMENT #"), printout.pdfPages);
        QCOMPARE(printout.pdfPages, recordedPageCount(print));

        // Every line, the widest (the summary, a rate change's mark) among
        // them, ends within 7.5 inches, inside the printable width of Letter
        // and of A4.
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, m_folder.filePath("widths.pdf"));
        QPainter painter(&printer);
        PainterSurface measuring(painter, printer);
        RecordingSurface recorder(measuredLike(measuring));
        print(recorder);
        int widest = 0;
        for (const RecordedCall& call : recorder.callsOf(RecordedCall::Kind::TabbedText)) {
            // Widths depend on the selected font, so the call's font has to be selected before the
            // layout measures its pieces.
            measuring.selectFont(call.font);
            const auto width = [&measuring](std::string_view piece) { return measuring.textWidth(piece); };
            const std::vector<TabbedSegment> pieces =
                layoutTabbedText(call.text, call.x, call.tabStops, call.tabOrigin,
                                 measuring.fontMetrics().averageCharWidth, width);
            // The right end of a line is the start of its last piece plus that piece's width: a
            // piece at 1900 that is 200 wide ends at 2100. A line without pieces is passed over,
            // since back() on an empty vector is undefined.
            if (!pieces.empty())
                widest = std::max(widest, pieces.back().x + width(pieces.back().text));
        }
        measuring.abortDocument();
        // The lower bound keeps the check from passing on nothing, as widest stays 0 when no
        // tabbed text was recorded. With 300 dots an inch the accepted range is above 1800 and up
        // to 2250; multiplying by 75 before dividing by 10 keeps the half inch, where 75 / 10
        // alone would give 7.
        QVERIFY2(widest > measuring.dpiX() * 6, qPrintable(QString::number(widest)));
        QVERIFY2(widest <= measuring.dpiX() * 75 / 10, qPrintable(QString::number(widest)));
    }

    void payment_table_prints_on_one_page()
    {
        const Printout printout = printToPdf(m_folder.filePath("payment.pdf"), [](DrawingSurface& surface) {
            QVERIFY(PrintPaymentTable(surface, LoanRecord{}).ok());
        });
        QCOMPARE(printout.pdfPages, 1);
        const QString& text = printout.text;
        for (const char* line : testing_support::PrintedPaymentTableLines)
            QVERIFY2(hasLine(text, QString::fromUtf8(line)), line);
    }

    void mortgage_table_prints_on_one_page()
    {
        const Printout printout = printToPdf(m_folder.filePath("mortgage.pdf"), [](DrawingSurface& surface) {
            QVERIFY(PrintMortgageTable(surface, LoanRecord{}).ok());
        });
        QCOMPARE(printout.pdfPages, 1);
        const QString& text = printout.text;
        for (const char* line : testing_support::PrintedMortgageTableLines)
            QVERIFY2(hasLine(text, QString::fromUtf8(line)), line);
    }

    void balance_chart_prints_on_one_page()
    {
        auto chart = std::make_unique<BalanceChart>();
        // The chart is computed ahead of the printing, which only receives the result. The extra
        // 100.00 on the regular payment of 896.11 gives the 996.11 a payment in the line checked
        // below.
        QVERIFY(chart->compute(LoanRecord{}, {.additional = 100.00}).ok());
        const Printout printout = printToPdf(m_folder.filePath("chart.pdf"), [&](DrawingSurface& surface) {
            QVERIFY(PrintBalanceChart(surface, *chart).ok());
        });
        QCOMPARE(printout.pdfPages, 1);
        const QString& text = printout.text;
        QVERIFY(hasLine(text, "\\[ BALANCE CHART \\]"));
        QVERIFY(hasLine(
            text,
            "Mortgage Amount:\\s+\\$ 100000\\.00\\s+Payments:\\s+360\\s+Payment Amount:\\s+\\$ 896\\.11"));
        QVERIFY(hasLine(text, "Interest Rate:\\s+10\\.25%\\s+Total Interest Paid:\\s+\\$ 222591\\.05\\s+Last "
                              "Payment:\\s+December 2021"));
        QVERIFY(hasLine(text, "Balance\\s+Principal\\s+Interest"));
        QVERIFY(hasLine(text, "Balance at \\$ 996\\.11 a payment: last payment in 2011, interest saved \\$ "
                              "94396\\.47"));
        QVERIFY(text.contains("$100000"));
        QVERIFY(text.contains("1992"));
        QVERIFY(text.contains("2021"));
    }

    void job_stopped_after_the_first_page_hands_over_no_more_pages()
    {
        LoanRecord loan;
        auto table = std::make_unique<ScheduleTable>();
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, m_folder.filePath("stopped.pdf"));
        QPainter painter(&printer);
        PainterSurface surface(painter, printer);
        int pagesHandedOver = 0;
        // The counter is raised before the comparison, so the first call already sees 1 < 1 and
        // returns false, which stops the job. A count that stays at 1 proves that the procedure
        // was not asked about a second page.
        surface.setAbortProcedure([&] { return ++pagesHandedOver < 1; });
        // A stopped job still reports ok; that it stopped shows in the ended painter and the
        // absent file.
        QVERIFY(PrintSchedule(surface, loan, *table).ok());
        QCOMPARE(pagesHandedOver, 1);
        QCOMPARE(surface.pageCount(), 1);
        QVERIFY(!painter.isActive());
        QVERIFY(!QFile::exists(printer.outputFileName()));
    }

    void window_paints_fill_the_bars_with_their_brushes()
    {
        QImage image(480, 260, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PainterSurface surface(painter);
            PaintMortgageTable(surface, LoanRecord{});
        }
        // Solid bars are filled inside their black outline.
        QCOMPARE(image.pixelColor(85, 180), QColor(255, 0, 0));
        // The outline columns are 65 and 104, so the bar is 40 pixels wide; 105 is the first
        // column outside it and stays white.
        QCOMPARE(image.pixelColor(65, 180), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(104, 180), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(105, 180), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(150, 170), QColor(0, 255, 0));
        // Hatched bars show their colour and the white between the lines.
        for (const auto& [left, color] :
             {std::pair{260, QColor(255, 0, 0)}, std::pair{325, QColor(0, 255, 0)},
              std::pair{390, QColor(0, 0, 255)}}) {
            int colored = 0, white = 0;
            // The sample begins 5 pixels in from the left edge to keep the outline out of it. For
            // the bar at 260 it covers x 265 to 294 and y 150 to 189, which is 1200 pixels. A
            // pixel of some other shade counts for neither sum.
            for (int y = 150; y < 190; ++y)
                for (int x = left + 5; x < left + 35; ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    colored += pixel == color;
                    white += pixel == QColor(Qt::white);
                }
            QVERIFY2(colored > 100 && white > 100, qPrintable(QString("bar at %1").arg(left)));
        }
    }

    void pdf_document_replaces_its_file_only_once_the_document_is_complete()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("payment.pdf");
        QFile old(fileName);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        PdfDocument document(fileName, QStringLiteral("Payment Table"));
        QVERIFY(document.begin());
        QVERIFY(PrintPaymentTable(document.surface(), LoanRecord{}).ok());
        // The whole page has been drawn by now, yet the old content has to stand until commit.
        QCOMPARE(fileBytes(fileName), QByteArray("old"));
        QVERIFY2(document.commit(), qPrintable(document.errorString()));
        QVERIFY(fileBytes(fileName).startsWith("%PDF-"));
        QCOMPARE(testing::pdfInfo(fileName, QStringLiteral("Pages")), QStringLiteral("1"));
        QCOMPARE(entryNames(folder), QList<QByteArray>{"payment.pdf"});
    }

    void abandoned_pdf_document_writes_nothing()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("schedule.pdf");
        {
            PdfDocument document(fileName, QStringLiteral("Amortization"));
            QVERIFY(document.begin());
            LoanRecord loan;
            auto table = std::make_unique<ScheduleTable>();
            // Returning false at the first question stops the job. Printing still reports ok, so
            // the document itself has to know that it is incomplete and refuse the commit.
            document.surface().setAbortProcedure([] { return false; });
            QVERIFY(PrintSchedule(document.surface(), loan, *table).ok());
            QVERIFY(!document.completed());
            QVERIFY(!document.commit());
        }
        {
            // Nothing ends this document: it is destroyed at the end of the scope without a
            // commit, before the folder is checked.
            PdfDocument document(fileName, QStringLiteral("Amortization"));
            QVERIFY(document.begin());
            document.surface().drawText(0, 0, "left open");
        }
        QVERIFY(entryNames(folder).isEmpty());
    }

    // Qt Test calls the function with the same name less _data once for each row, and QFETCH finds
    // the columns by the names given here.
    void pdf_document_refuses_a_target_that_is_not_a_file_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("fifo") << "fifo"
                              << "not a regular file";
        QTest::newRow("folder") << "folder"
                                << "is a folder";
        QTest::newRow("name ending in a slash") << "new/"
                                                << "is a folder";
        QTest::newRow("missing folder") << "missing/out.pdf"
                                        << "No such file or directory";
    }

    void pdf_document_refuses_a_target_that_is_not_a_file()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath("fifo")).constData(), 0666) == 0);
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        const QList<QByteArray> before = entryNames(folder);
        PdfDocument document(folder.filePath(name), QStringLiteral("Amortization"));
        QVERIFY(!document.begin());
        QCOMPARE(document.errorString(), reason);
        QCOMPARE(entryNames(folder), before);
        // A list of names cannot tell a fifo from a regular file that replaced it, hence the check
        // of its type.
        QVERIFY(isFifo(folder.filePath("fifo")));
    }

    void target_that_became_a_fifo_while_drawing_is_refused_and_kept()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("out.pdf");
        PdfDocument document(fileName, QStringLiteral("Payment Table"));
        QVERIFY(document.begin());
        QVERIFY(PrintPaymentTable(document.surface(), LoanRecord{}).ok());
        // The fifo appears only after begin has accepted the name, so the refusal has to come from
        // a second look at the target in commit.
        QVERIFY(mkfifo(QFile::encodeName(fileName).constData(), 0666) == 0);
        QVERIFY(!document.commit());
        QCOMPARE(document.errorString(), QStringLiteral("not a regular file"));
        QVERIFY(isFifo(fileName));
        QCOMPARE(entryNames(folder), QList<QByteArray>{"out.pdf"});
    }

    void name_given_as_bytes_is_used_byte_for_byte()
    {
        QTemporaryDir folder;
        const QByteArray name("caf\xe9 \xff.pdf"); // Latin-1, not UTF-8
        PdfDocument document(QFile::encodeName(folder.path()).toStdString() + "/" + name.toStdString(),
                             QStringLiteral("Payment Table"));
        QVERIFY(document.begin());
        QVERIFY(PrintPaymentTable(document.surface(), LoanRecord{}).ok());
        QVERIFY2(document.commit(), qPrintable(document.errorString()));
        const std::string written = QFile::encodeName(folder.path()).toStdString() + "/" + name.toStdString();
        struct stat info {};
        const bool found = stat(written.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
        // Removed before the check, because a failing QVERIFY returns at once and would leave the
        // file behind.
        unlink(written.c_str()); // QTemporaryDir cannot name it to remove it
        QVERIFY(found);
    }

private:
    // A recorder's options that measure as `measuring` does.
    static RecordingSurface::Options measuredLike(PainterSurface& measuring)
    {
        RecordingSurface::Options options;
        options.dpiX = measuring.dpiX();
        options.dpiY = measuring.dpiY();
        options.pageHeight = measuring.pageHeight();
        // The recorder asks through a reference to measuring, which therefore has to outlive it,
        // and each question changes the font selected there.
        options.metrics = [&measuring](const FontRequest& font) {
            measuring.selectFont(font);
            return measuring.fontMetrics();
        };
        return options;
    }

    // The pages `print` draws on a recorder that measures like the PDF.
    int recordedPageCount(const PrintRoutine& print)
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, m_folder.filePath("metrics.pdf"));
        QPainter painter(&printer);
        PainterSurface measuring(painter, printer);
        RecordingSurface recorder(measuredLike(measuring));
        print(recorder);
        measuring.abortDocument();
        return recorder.pagesEnded();
    }

    // Removed with its contents when the test object goes. Tests that print into it use file names
    // of their own; those that check a folder's entries make a separate one.
    QTemporaryDir m_folder;
};

QTEST_MAIN(PdfPrintout)
#include "pdf_printout_test.moc"
