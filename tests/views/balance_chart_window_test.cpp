// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The balance chart window as a user meets it: opened from the menu and the
// tool bar, one at a time, its hint, topic and close question, its drawing
// following the loan and the Additional Payments dialog, its PRINT button,
// its accessible texts, and one drawing with quorvant-cli's pictures and
// printout.
#include "dialogkit/controls.h"
#include "document/loan_document.h"
#include "filedialogs/file_dialog.h"
#include "formats/parameter_file.h"
#include "help/help_engine.h"
#include "layouts/balance_chart.h"
#include "model/format.h"
#include "model/session.h"
#include "model/string_table.h"
#include "model/what_if.h"
#include "painting/chart_picture.h"
#include "printing/abort_dialog.h"
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/tool_bar.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/balance_chart_window.h"
#include "views/schedule_what_if.h"
#include "views/schedule_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvant {

namespace {

// Compared with the window's title, the caption of its close question, the name its print job asks
// under, the abort dialog's line and the PDF's Title, so one changed word in the program shows up
// in several tests.
const QString ChartTitle = QStringLiteral("Balance Chart");

// QUORVANT_TEST_DATA must name the folder of the sample loans. Unset, it yields a path such as
// "/balloon.qrv", which then fails to open in loadLoan.
QString dataFile(const QString& name)
{
    return qEnvironmentVariable("QUORVANT_TEST_DATA") + u'/' + name;
}

// Reads straight into the session's loan, without going through the document, so callers load
// before they open the chart. A failed QVERIFY2 returns from this helper only: the test is marked
// failed but goes on with the loan it had.
void loadLoan(Session& session, const QString& name)
{
    QFile file(dataFile(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
    readParameters(file.readAll().toStdString(), session.Loan);
}

// The image with the PRINT button's place left white, for comparing a
// window's paint with a picture drawn without the button.
QImage withoutButton(QImage image, const QRect& button)
{
    // QImage equality also compares the pixel format, and a grab, a decoded PNG and a file from
    // disk may differ in it. Bringing them all to RGB32 leaves size and colours as what decides.
    image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(button, Qt::white);
    return image;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Set back to 0 by the test, so that it counts only the paints since the last look.
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        // False passes the event on; returning true would swallow it and the widget would not
        // paint.
        return false;
    }
};

// Runs quorvant-cli with `arguments` in `folder`; its exit code.
int runCli(const QString& folder, const QStringList& arguments, QByteArray* err = nullptr)
{
    QProcess cli;
    // Relative names among the arguments, such as "chart.png", are created in this folder.
    cli.setWorkingDirectory(folder);
    cli.start(QStringLiteral(QUORVANT_CLI), arguments);
    if (!cli.waitForFinished(60000))
        return -1;
    if (err)
        *err = cli.readAllStandardError();
    // The exit code means something only after a normal exit.
    return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
}

// The first page of a PDF as pixels, through poppler's pdftoppm.
QImage pageImage(const QString& pdf)
{
    // With -singlefile, pdftoppm adds just ".png" to the prefix and no page number, so "cli.pdf"
    // ends up as "cli.pdf-page.png".
    const QString prefix = pdf + QStringLiteral("-page");
    // At 50 dots per inch the page stays small but still shows its drawing. The exit code is not
    // looked at: if the tool fails there is no file and the result is a null image, which the
    // caller has to check for.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                       prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The points of the longest polyline an SVG strokes in `stroke`.
std::vector<QPoint> longestPolyline(const QByteArray& svg, const QString& stroke)
{
    // Stays empty when nothing is stroked in that colour, so callers check the size before they
    // rely on the points.
    std::vector<QPoint> longest;
    const QString text = QString::fromUtf8(svg);
    // The colour goes into the pattern unescaped, which suits values such as "#0000a0". The lazy
    // match ends at the first closing tag, and the dot has to match line breaks because a group
    // spans several lines.
    const QRegularExpression group(QStringLiteral("<g [^>]*stroke=\"%1\"[^>]*>(.*?)</g>").arg(stroke),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression polyline(QStringLiteral("<polyline [^>]*points=\"([^\"]*)\""));
    for (auto groups = group.globalMatch(text); groups.hasNext();) {
        for (auto lines = polyline.globalMatch(groups.next().captured(1)); lines.hasNext();) {
            std::vector<QPoint> points;
            for (const QString& pair : lines.next().captured(1).split(u' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(u',');
                // SVG coordinates may have fractions while pixels do not: "10.4,20.6 11,21"
                // becomes (10, 21) and (11, 21).
                points.emplace_back(qRound(xy.value(0).toDouble()), qRound(xy.value(1).toDouble()));
            }
            // Strictly longer, so the first of two equally long lines is kept. `points` is not
            // used again after the move.
            if (points.size() > longest.size())
                longest = std::move(points);
        }
    }
    return longest;
}

} // namespace

// Most tests compare two independent results: what the window shows or says, through shown() and
// its accessible texts, and what a chart newly computed from the session's loan gives, through
// picture() and describe(). Literal figures are added where both sides could otherwise be wrong in
// the same way.
class BalanceChartWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function, and around every data row of one,
    // so no loan, plan or window carries over from one case to the next.
    void init();
    void cleanup();

    // Qt Test pairs a function with the one of the same name ending in _data and runs it once for
    // each row added there.
    void menu_and_tool_bar_open_one_chart_at_the_top_left_data();
    void menu_and_tool_bar_open_one_chart_at_the_top_left();
    void f1_opens_the_chart_topic_and_close_asks_first();
    void the_drawing_is_the_picture_of_the_window_size_and_scales_with_it();
    void the_longest_chart_is_the_picture_paint_after_paint();
    void repaints_with_the_loan_after_edit_variables_ok_and_after_open();
    void draws_on_its_own_chart_never_on_the_schedule_table();
    void larger_payment_line_shows_while_additional_payments_holds_an_amount();
    void the_what_if_is_drawn_only_for_the_charts_own_loan_data();
    void the_what_if_is_drawn_only_for_the_charts_own_loan();
    void the_plans_line_follows_each_edit_of_the_plan();
    void accessible_name_and_description_give_the_figures_data();
    void accessible_name_and_description_give_the_figures();
    void print_button_prints_the_chart_page();
    void window_printout_and_pictures_are_one_drawing();

private:
    BalanceChartWindow* openChart();
    QImage shown(BalanceChartWindow* window) const;
    QImage picture(BalanceChartWindow* window, const ChartOptions& options = {});
    ChartDescription describe(std::optional<double> additional = std::nullopt);

    // Declared before the frame, so that it is destroyed after it.
    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;
};

void BalanceChartWindowTest::init()
{
    m_env.init();
    // In place before the frame is made, so the windows opened from it print through these
    // printers.
    testing::installFakePrinters(m_env.printing().printers());
    m_frame = m_env.makeFrame();
    // The tests grab the window and count its paint events, which need a window that is really on
    // the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void BalanceChartWindowTest::cleanup()
{
    // Children are closed while the frame and the environment they work with still exist; the
    // frame then goes before the environment is cleaned up.
    if (m_frame)
        m_frame->workspace().closeAll();
    m_frame.reset();
    m_env.cleanup();
}

BalanceChartWindow* BalanceChartWindowTest::openChart()
{
    // Sends the command directly; the menu and the tool bar have a test of their own. The result
    // is null when no chart window came up, so callers verify it first.
    m_frame->onCommand(Command::BalanceChart);
    return m_frame->workspace().childOfType<BalanceChartWindow>();
}

QImage BalanceChartWindowTest::shown(BalanceChartWindow* window) const
{
    // The grab renders the window at once, button included, without waiting for the event loop.
    // The button is blanked at its present place, which moves with the window's width.
    return withoutButton(window->grab().toImage(), window->printButton()->geometry());
}

QImage BalanceChartWindowTest::picture(BalanceChartWindow* window, const ChartOptions& options)
{
    // A chart separate from the window's own, computed from the loan as it is now. A window that
    // missed a change of the loan therefore differs from it.
    const auto chart = std::make_unique<BalanceChart>();
    chart->compute(m_env.session().Loan, options);
    QByteArray png;
    if (!renderChartPicture(*chart, PictureFormat::Png, window->size(), png))
        return {};
    return withoutButton(QImage::fromData(png, "PNG"), window->printButton()->geometry());
}

ChartDescription BalanceChartWindowTest::describe(std::optional<double> additional)
{
    const auto chart = std::make_unique<BalanceChart>();
    // Without an amount the text is that of the plain loan; with one it also tells of the larger
    // payment.
    chart->compute(m_env.session().Loan, {.additional = additional});
    return DescribeBalanceChart(*chart);
}

void BalanceChartWindowTest::menu_and_tool_bar_open_one_chart_at_the_top_left_data()
{
    QTest::addColumn<bool>("fromToolBar");
    QTest::newRow("View, Balance Chart") << false;
    QTest::newRow("the tool bar's chart button") << true;
}

void BalanceChartWindowTest::menu_and_tool_bar_open_one_chart_at_the_top_left()
{
    QFETCH(bool, fromToolBar);
    // Called once here to open the chart and handed on below, so bringing the window back is tried
    // by the same route that opened it.
    const auto command = [&] {
        if (fromToolBar)
            QTest::mouseClick(m_frame->toolBar()->button(Command::BalanceChart), Qt::LeftButton);
        else
            m_frame->action(Command::BalanceChart)->trigger();
    };
    command();
    QCOMPARE(testing::subWindowsOf<BalanceChartWindow>(*m_frame).size(), 1);
    // The subwindow is the frame around the chart in the workspace. Position and size are checked
    // on it, and the title and the button on the widget inside.
    QMdiSubWindow* sub = testing::subWindowsOf<BalanceChartWindow>(*m_frame).front();
    auto* window = qobject_cast<BalanceChartWindow*>(sub->widget());
    QCOMPARE(window->windowTitle(), ChartTitle);
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QCOMPARE(sub->size(), QSize(560, 360));
    QCOMPARE(m_frame->statusText()->text(), QStringLiteral("Balance paid down over the years of the loan"));
    QAbstractButton* print = window->printButton();
    QCOMPARE(print->objectName(), QStringLiteral("button307"));
    // An empty list means that the button has all its bitmaps.
    QCOMPARE(testing::missingFaces(qobject_cast<BitmapButton*>(print)), QStringList());
    QCOMPARE(print->text(), QStringLiteral("PRINT"));
    QCOMPARE(print->size(), QSize(12, 12));
    QCOMPARE(print->y(), 10);
    // right() is the last pixel inside the button, hence the extra 1. In a window 500 wide, a
    // button 12 wide at x = 480 has right() = 491, and 500 - 491 - 1 leaves a gap of 8.
    QCOMPARE(window->width() - print->geometry().right() - 1, 8);

    // Minimised, then behind another window: the command brings the one back.
    testing::verifyCommandBringsItBack(*m_frame, sub, command, Command::PaymentTable);
}

void BalanceChartWindowTest::f1_opens_the_chart_topic_and_close_asks_first()
{
    // A QPointer turns null when the window is deleted, which is how this test sees that Cancel
    // kept the window and OK removed it.
    QPointer<BalanceChartWindow> window = openChart();
    QVERIFY(window);
    window->setFocus();
    QTest::keyClick(window, Qt::Key_F1);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("22000"));

    // The answer is laid down before the close, because the question is put and answered inside
    // close().
    m_env.expectBox(QStringLiteral("OK to close window?"), IDCANCEL);
    QVERIFY(!window->parentWidget()->close());
    QVERIFY(window);
    QCOMPARE(m_env.boxes().last().caption, ChartTitle);
    QCOMPARE(m_env.boxes().last().flags, static_cast<int>(MB_OKCANCEL | MB_ICONQUESTION));
    m_env.expectBox(QStringLiteral("OK to close window?"), IDOK);
    QVERIFY(window->parentWidget()->close());
    // The window is deleted through the event loop, after close() has returned, so the test waits
    // for it.
    QTRY_VERIFY(!window);
    QCOMPARE(m_frame->statusText()->text(), testing::stringOf(StringId::BlankHint));
    // After a close the command has to make a new window, not look for the old one.
    QVERIFY(openChart());
}

void BalanceChartWindowTest::the_drawing_is_the_picture_of_the_window_size_and_scales_with_it()
{
    loadLoan(m_env.session(), QStringLiteral("balloon.qrv"));
    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    const QImage small = shown(window);
    QCOMPARE(small, picture(window));

    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    sub->resize(900, 600);
    // The gap of 8 pixels from the right edge holds at the new size too; counted with right(),
    // that is the width less 9.
    QTRY_COMPARE(window->printButton()->geometry().right(), window->width() - 9);
    const QImage large = shown(window);
    // Makes sure the window really took another size, or the next comparison would only repeat the
    // first one.
    QVERIFY(large.size() != small.size());
    QCOMPARE(large, picture(window));
}

void BalanceChartWindowTest::the_longest_chart_is_the_picture_paint_after_paint()
{
    // The window keeps its long lines from one paint to the next; each paint
    // is the picture quorvant-cli draws anew.
    LoanRecord& loan = m_env.session().Loan;
    // Payments a year times years: 24 * 1300 = 31200 payments, the count checked below. The fields
    // are set before the chart opens, so its first computation already uses them.
    loan.NumPay = 24;
    loan.Years = 1300;
    loan.Intsw = RuleOf78;
    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    // Shows that the loan was accepted at full length; a refused or shortened one would make the
    // comparisons below prove little.
    QCOMPARE(window->chart().loan().PaymentCount, 31200);
    const QImage expected = picture(window);
    QCOMPARE(shown(window), expected);
    // The second grab is the one that meets lines kept from an earlier paint; the first may still
    // have had to build them.
    QCOMPARE(shown(window), expected);
    window->repaint();
    QCOMPARE(shown(window), expected);
}

void BalanceChartWindowTest::repaints_with_the_loan_after_edit_variables_ok_and_after_open()
{
    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    // The chart is open before the loan changes, so the later texts can be right only if the
    // window follows the change.
    QCOMPARE(window->accessibleDescription(), QString::fromStdString(describe().description));

    // The chart computes again when the dialog's OK changed the loan, and its
    // texts tell that it did.
    m_frame->onCommand(Command::Edit);
    // The dialog is still open when onCommand returns, so the test can fill it in directly.
    QWidget* edit = m_frame->dialogs().kept(DialogSlot::Edit);
    QVERIFY(edit);
    auto* amount = edit->findChild<QLineEdit*>(QStringLiteral("field420"));
    // With the old amount selected, typing replaces it instead of adding to it.
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("250000"));
    QTest::mouseClick(edit->findChild<QPushButton*>(QStringLiteral("button1")), Qt::LeftButton);
    QCOMPARE(m_env.session().Loan.AmountText, std::string("250000"));
    const QString edited = QString::fromStdString(describe().description);
    // The expected text comes from the session's loan and not from the window. The literal payment
    // proves that the new amount went into the calculation and not just into the amount's text.
    QVERIFY(edited.contains(QStringLiteral("Payment $ 2240.26")));
    QTRY_COMPARE(window->accessibleDescription(), edited);
    QCOMPARE(shown(window), picture(window));

    QFile file(m_env.workFolder() + QStringLiteral("/house.qrv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 15 years of 12 payments make the 180 payments looked for below; the file itself gives no
    // payment frequency.
    file.write("[Quorvant]\r\nAmount=80000.00\r\nIntrate=6.5\r\nYears=15\r\n");
    file.close();
    m_env.session().ParametersChanged = false; // no question before the Open
    m_frame->onCommand(Command::Open);
    auto* open = qobject_cast<OpenFileDialog*>(m_frame->dialogs().kept(DialogSlot::Open));
    QVERIFY(open);
    // Typed without the suffix; the amount 80000.00 afterwards shows that house.qrv was found.
    QTest::keyClicks(open->nameField(), QStringLiteral("house"));
    QTest::keyClick(open->nameField(), Qt::Key_Return);
    QCOMPARE(m_env.session().Loan.AmountText, std::string("80000.00"));
    const QString opened = QString::fromStdString(describe().description);
    QVERIFY(opened.contains(QStringLiteral("180 payments")));
    QTRY_COMPARE(window->accessibleDescription(), opened);
    QCOMPARE(shown(window), picture(window));
}

void BalanceChartWindowTest::draws_on_its_own_chart_never_on_the_schedule_table()
{
    // The table as a larger-payment question left it, which the schedule
    // windows' dialogs go on answering from.
    Session& session = m_env.session();
    QVERIFY(prepareAndCompute(session.Loan, session.Table));
    LargerPaymentWhatIf(session.Loan, session.Table, 100.0);
    // Full copies, taken after the what-if and before the chart opens, so that they hold the state
    // the chart has to leave alone.
    const ScheduleTable table = session.Table;
    const LoanRecord loan = session.Loan;

    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    // Forces a paint; with the PRINT click below, both ways of drawing the chart are tried.
    window->grab();
    testing::answerPdfFileName(m_env.printing().printers(),
                               m_env.workFolder() + QStringLiteral("/chart.pdf"));
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    // Row 0 is compared too, so a loan of 360 payments has 361 rows to check.
    for (int k = 0; k <= loan.PaymentCount; ++k) {
        QCOMPARE(session.Table[k].Balance, table[k].Balance);
        QCOMPARE(session.Table[k].Interest, table[k].Interest);
    }
    QCOMPARE(session.Loan.LargerPayment, loan.LargerPayment);
    QCOMPARE(session.Loan.TotalInterest, loan.TotalInterest);
}

void BalanceChartWindowTest::larger_payment_line_shows_while_additional_payments_holds_an_amount()
{
    m_frame->onCommand(Command::Schedule);
    // Fetched before the chart opens, since the chart then becomes the active child.
    auto* schedule = qobject_cast<ScheduleWindow*>(m_frame->workspace().activeChild());
    QVERIFY(schedule);
    QPushButton* larger = schedule->form()->largerPaymentsButton();
    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    // Side by side, as a user arranges them to watch the chart while typing.
    m_frame->onCommand(Command::Tile);
    // Taken after tiling, which may resize the window; images of different sizes never compare
    // equal.
    const QImage plain = shown(window);

    // What one moment of the typing showed. The moments are stored and checked once the dialog has
    // closed, because a failed check inside a callback would leave only that callback.
    struct Seen {
        std::optional<double> additional;
        QString description;
        QImage image;
    };
    std::vector<Seen> seen;
    PaintCounter counter;
    window->installEventFilter(&counter);
    const auto record = [&] {
        seen.push_back({m_env.document().whatIfAmount(), window->accessibleDescription(), shown(window)});
        // The grab in shown() sends paint events of its own. Cleared before it, the counter would
        // already be above 0 and the next look would not wait for the window's own repaint.
        counter.paints = 0;
    };
    // What the window shows once it has repainted by itself.
    const auto look = [&] {
        // If no repaint comes, this leaves the lambda without recording; the count of four looks
        // further down then fails before anything is indexed.
        QTRY_VERIFY(counter.paints > 0);
        record();
    };
    // Set up before the click, because the click returns only after the modal dialog has closed.
    // All the typing therefore happens in here.
    testing::WhenModalShows<AdditionalPaymentsDialog> typing([&](AdditionalPaymentsDialog* dialog) {
        record(); // nothing typed yet
        QTest::keyClicks(dialog->amountField(), QStringLiteral("100"));
        look();
        dialog->amountField()->clear();
        look();
        QTest::keyClicks(dialog->amountField(), QStringLiteral("250.50"));
        look();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button1")), Qt::LeftButton);
    });
    QTest::mouseClick(larger, Qt::LeftButton);
    QVERIFY(typing.shown());
    QCOMPARE(seen.size(), std::size_t{4});

    QVERIFY(!seen[0].additional);
    QCOMPARE(seen[0].image, plain);
    QCOMPARE(seen[1].additional.value_or(0.0), 100.0);
    QCOMPARE(seen[1].description, QString::fromStdString(describe(100.0).description));
    // The regular payment of 896.11 plus the 100 typed.
    QVERIFY(seen[1].description.contains(QStringLiteral("At $ 996.11 a payment")));
    QCOMPARE(seen[1].image, picture(window, {.additional = 100.0}));
    // Guards against the window and the picture both leaving the line out.
    QVERIFY(seen[1].image != plain);
    QVERIFY(!seen[2].additional); // a blank field holds no amount
    QCOMPARE(seen[2].image, plain);
    QCOMPARE(seen[3].additional.value_or(0.0), 250.5);
    QCOMPARE(seen[3].image, picture(window, {.additional = 250.5}));

    // OK took the line away.
    QVERIFY(!m_env.document().whatIfAmount());
    QCOMPARE(window->accessibleDescription(), QString::fromStdString(describe().description));
    QCOMPARE(shown(window), plain);
}

void BalanceChartWindowTest::the_what_if_is_drawn_only_for_the_charts_own_loan_data()
{
    // The Additional Payments dialog of the first schedule window computes
    // on the loan prepared last: the first window's unless a change of the
    // loan was followed by a second window.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("secondWindow");
    QTest::addColumn<bool>("drawn");
    // The rows turn on which loan the dialog computes with and which one the chart shows. Changing
    // the amount or the balloon alone parts them, a second window brings them together again, and
    // hiding the status line changes no figure, so the what-if stays drawn.
    QTest::newRow("the loan as the window lists it") << QString() << false << true;
    QTest::newRow("the amount changed since") << QStringLiteral("amount") << false << false;
    QTest::newRow("the balloon changed since") << QStringLiteral("balloon") << false << false;
    QTest::newRow("a newer window lists the changed loan") << QStringLiteral("amount") << true << true;
    QTest::newRow("the status line hidden since") << QStringLiteral("status line") << false << true;
}

void BalanceChartWindowTest::the_what_if_is_drawn_only_for_the_charts_own_loan()
{
    QFETCH(QString, change);
    QFETCH(bool, secondWindow);
    QFETCH(bool, drawn);
    m_frame->onCommand(Command::Schedule);
    auto* schedule = qobject_cast<ScheduleWindow*>(m_frame->workspace().activeChild());
    QVERIFY(schedule);
    // Comes after the first schedule window, which therefore lists the loan from before the
    // change. With an empty `change` nothing is altered.
    m_env.document().changeLoan([&](LoanRecord& loan) {
        if (change == QLatin1String("amount"))
            loan.setAmountText("150000");
        else if (change == QLatin1String("balloon"))
            loan.Balloon = 120;
        else if (change == QLatin1String("status line"))
            loan.Stat = SwitchNo;
    });
    if (secondWindow)
        m_frame->onCommand(Command::Schedule);
    // Opened last, so the chart shows the changed loan in every row.
    BalanceChartWindow* window = openChart();
    QVERIFY(window);

    // Filled while the dialog is open and checked after it has closed, when the chart no longer
    // has a what-if.
    QString duration;
    QString saved;
    bool chartedWhileOpen = false;
    bool otherLoanWhileOpen = false;
    QString descriptionWhileOpen;
    QString chartedDuration;
    QString chartedSaved;
    testing::WhenModalShows<AdditionalPaymentsDialog> typing([&](AdditionalPaymentsDialog* dialog) {
        QTest::keyClicks(dialog->amountField(), QStringLiteral("100"));
        duration = dialog->newDuration()->text();
        saved = dialog->interestSaved()->text();
        const BalanceChart& chart = window->chart();
        chartedWhileOpen = chart.whatIf().has_value();
        otherLoanWhileOpen = chart.whatIfOfAnotherLoan();
        descriptionWhileOpen = window->accessibleDescription();
        if (chart.whatIf()) {
            // Written in the form of the dialog's labels, so the figures can be compared as text,
            // such as "230" and "$ 94396.47".
            chartedDuration = QString::fromStdString(format("%3.2d", chart.whatIf()->result.newDuration));
            chartedSaved = QString::fromStdString(format("$ %7.2f", chart.whatIf()->line.interestSaved));
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button1")), Qt::LeftButton);
    });
    // The first window's button in every row, even when a second schedule window is open.
    QTest::mouseClick(schedule->form()->largerPaymentsButton(), Qt::LeftButton);
    QVERIFY(typing.shown());
    QCOMPARE(chartedWhileOpen, drawn);
    // While an amount is typed, the chart either draws the what-if or reports that it belongs to
    // another loan, never both and never neither.
    QCOMPARE(otherLoanWhileOpen, !drawn);
    QCOMPARE(descriptionWhileOpen.contains(QStringLiteral("belongs to another schedule window")), !drawn);
    if (drawn) {
        // The dialog's own figures.
        QCOMPARE(chartedDuration, duration);
        QCOMPARE(chartedSaved, saved);
    } else {
        // The first window's loan, which the chart does not show.
        QCOMPARE(duration, QStringLiteral("230"));
        QCOMPARE(saved, QStringLiteral("$ 94396.47"));
    }
    // Closing the dialog clears both states, whichever of them applied.
    QVERIFY(!window->chart().whatIf());
    QVERIFY(!window->chart().whatIfOfAnotherLoan());
}

void BalanceChartWindowTest::the_plans_line_follows_each_edit_of_the_plan()
{
    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    const QImage plain = shown(window);
    QVERIFY(!window->chart().plan());

    PaymentPlan plan;
    plan.events = {PlanEvent::lumpSum(12, 5000.00)};
    m_env.document().setPlan(plan);
    // Checked without waiting: setPlan has to reach the chart before it returns.
    QVERIFY(window->chart().plan());
    // Copied now, since the next setPlan replaces the chart's plan.
    const int lumpSumAlone = window->chart().plan()->lastPayment;
    QCOMPARE(shown(window), picture(window, {.plan = plan}));
    QVERIFY(shown(window) != plain);

    // Added to the lump sum, not put in its place, so the loan has to end earlier than with the
    // lump sum alone.
    plan.events.push_back(PlanEvent::extraEveryPayment(200.00, 13));
    m_env.document().setPlan(plan);
    QCOMPARE(window->chart().plan()->lastPayment, 169);
    QVERIFY(lumpSumAlone > 169);
    // The default loan's 360 monthly payments end in December 2021, so the first is in January
    // 1992; payment 169 comes 168 months, or 14 years, later, in January 2006.
    QVERIFY(window->accessibleDescription().contains(
        QStringLiteral("With the plan the last payment is in 2006")));

    // An empty plan takes the line away, and the drawing has to return to exactly what it was.
    m_env.document().setPlan(PaymentPlan{});
    QVERIFY(!window->chart().plan());
    QCOMPARE(shown(window), plain);
}

void BalanceChartWindowTest::accessible_name_and_description_give_the_figures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The descriptions are only beginnings, since the test compares them with startsWith; text
    // that follows them is left open.
    QTest::newRow("default loan") << QStringLiteral("default.qrv")
                                  << QStringLiteral("Balance chart of $ 100000.00 at 10.25%")
                                  << QStringLiteral(
                                         "Payment $ 896.11, 360 payments. Total interest $ 222591.05; "
                                         "last payment December 2021.");
    // The payment is still worked out over 360 payments, but the loan ends in December 2001, the
    // 120th, and so costs less interest.
    QTest::newRow("a balloon ends it")
        << QStringLiteral("balloon.qrv") << QStringLiteral("Balance chart of $ 100000.00 at 10.25%")
        << QStringLiteral("Payment $ 896.11, 360 payments. Total interest $ "
                          "98818.30; last payment December 2001.");
    // With no figures to give, the name is the bare title and the description tells the reason.
    QTest::newRow("a loan refused") << QStringLiteral("zero-rate.qrv") << QStringLiteral("Balance chart")
                                    << QStringLiteral("The interest rate is 0");
}

void BalanceChartWindowTest::accessible_name_and_description_give_the_figures()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, description);
    loadLoan(m_env.session(), file);
    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    QCOMPARE(window->accessibleName(), name);
    QVERIFY2(window->accessibleDescription().startsWith(description),
             qPrintable(window->accessibleDescription()));
}

void BalanceChartWindowTest::print_button_prints_the_chart_page()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext and pdfinfo (poppler-utils) are needed to read the printout back");
    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    const QString fileName = m_env.workFolder() + QStringLiteral("/chart.pdf");
    QStringList asked;
    testing::answerPdfFileName(m_env.printing().printers(), fileName, &asked);
    QString abortLine;
    bool disabledWhilePrinting = false;
    // The click below does not return until the job is done, so this look is queued first and runs
    // from the event loop while printing goes on. It stores what it finds in the locals, to be
    // checked afterwards.
    QTimer::singleShot(0, window, [&] {
        disabledWhilePrinting = !window->isEnabled() && !m_frame->isEnabled();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* abort = qobject_cast<AbortDialog*>(top); abort && abort->isVisible())
                abortLine = abort->textLine()->text();
    });
    QTest::mouseClick(window->printButton(), Qt::LeftButton);

    QCOMPARE(asked, QStringList{ChartTitle});
    // Stays empty if no abort dialog was visible during the job, so this also proves that one was
    // shown.
    QCOMPARE(abortLine, ChartTitle);
    QVERIFY(disabledWhilePrinting);
    QVERIFY(window->isEnabled());
    QVERIFY(m_frame->isEnabled());
    QVERIFY(m_env.boxes().isEmpty());
    QCOMPARE(testing::pdfInfo(fileName, QStringLiteral("Title")), ChartTitle);
    QCOMPARE(testing::pdfInfo(fileName, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = testing::pdfText(fileName);
    for (const char* line : {"[ BALANCE CHART ]", "Payment Amount: $ 896.11",
                             "Last Payment:", "December 2021", "Balance", "Principal", "Interest"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
}

void BalanceChartWindowTest::window_printout_and_pictures_are_one_drawing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QFAIL("pdftoppm (poppler-utils) is needed to see the printouts");
    // A balloon: the line's step down is part of the drawing.
    loadLoan(m_env.session(), QStringLiteral("balloon.qrv"));
    // The same file goes to the window through the session and to quorvant-cli by its path, so
    // both draw from one source.
    const QString loan = dataFile(QStringLiteral("balloon.qrv"));
    const QString folder = m_env.workFolder();
    BalanceChartWindow* window = openChart();
    QVERIFY(window);
    const QImage painted = shown(window);
    // The size of the chart widget, not of the subwindow around it, so that the pictures match the
    // grab pixel for pixel.
    const QString size = QStringLiteral("%1x%2").arg(window->width()).arg(window->height());

    QByteArray err;
    QCOMPARE(
        runCli(folder,
               {QStringLiteral("chart"), loan, QStringLiteral("chart.png"), QStringLiteral("--size"), size},
               &err),
        0);
    // A warning on the error output fails the test even when the exit code is 0.
    QVERIFY2(err.isEmpty(), err.constData());
    // The picture has no PRINT button, so the same rectangle is blanked in it as in the grab.
    QCOMPARE(withoutButton(QImage(folder + QStringLiteral("/chart.png")), window->printButton()->geometry()),
             painted);

    // The SVG strokes the balance line through the very pixels the window
    // painted it on: the dark blue of the line, two pixels wide.
    QCOMPARE(runCli(folder, {QStringLiteral("chart"), loan, QStringLiteral("chart.svg"),
                             QStringLiteral("--size"), size}),
             0);
    QFile svg(folder + QStringLiteral("/chart.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const std::vector<QPoint> line = longestPolyline(svg.readAll(), QStringLiteral("#0000a0"));
    // Makes sure that the curve itself was found; a short stroke of the same colour, or no line at
    // all, would make the loop below prove nothing.
    QVERIFY2(line.size() > 100, qPrintable(QString::number(line.size())));
    // The same colour as "#0000a0", since hexadecimal a0 is 160.
    const QColor balance(0, 0, 160);
    for (const QPoint& point : line) {
        bool onLine = false;
        // A line two pixels wide lies on both sides of its coordinate. For the point (40, 50) the
        // pixels from (39, 49) to (40, 50) are tried, and one of them in the line's colour is
        // enough.
        for (int dx = -1; dx <= 0 && !onLine; ++dx)
            for (int dy = -1; dy <= 0 && !onLine; ++dy)
                onLine = painted.pixelColor(point + QPoint(dx, dy)) == balance;
        QVERIFY2(onLine, qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    }

    // The window's PRINT and quorvant-cli print the same page.
    const QString printed = folder + QStringLiteral("/window.pdf");
    // The file name is supplied before the click, because printing asks for it while the click is
    // still being handled.
    testing::answerPdfFileName(m_env.printing().printers(), printed);
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    QCOMPARE(runCli(folder, {QStringLiteral("print"), loan, QStringLiteral("cli.pdf"),
                             QStringLiteral("--table"), QStringLiteral("chart")}),
             0);
    const QImage windowPage = pageImage(printed);
    // Two null images compare equal, so without this check a failed conversion of both PDFs would
    // pass as the same page.
    QVERIFY(!windowPage.isNull());
    QCOMPARE(pageImage(folder + QStringLiteral("/cli.pdf")), windowPage);
}

} // namespace quorvant

// Makes the QApplication that the widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(quorvant::BalanceChartWindowTest)
#include "balance_chart_window_test.moc"
