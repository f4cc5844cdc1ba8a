// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The payment and mortgage comparison windows as a user meets them: where
// they open, one of each, the refusal of a short loan, the question before
// they close, their paint following the loan, and their PRINT buttons.
#include "dialogkit/controls.h"
#include "document/loan_document.h"
#include "filedialogs/file_dialog.h"
#include "help/help_engine.h"
#include "layouts/comparison_paint.h"
#include "model/session.h"
#include "model/string_table.h"
#include "painting/painter_surface.h"
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "shell/command_table.h"
#include "shell/file_commands.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/comparison_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace quorvant {

// What a test expects of one of the two windows. Most tests take it as a data row, so that one
// body runs for both kinds; others name a kind directly. The title is also the key by which open()
// and windowsTitled() find the window, so it must match the window's title exactly.
struct WindowKind {
    int command = 0;
    QString title;
    // The size of the MDI sub-window around the view, its frame included, not that of the view
    // itself.
    QSize size;
    // Top left corner of the button inside the view. Its x is also the width of the picture
    // compared in the paint test, which keeps the button out of it.
    QPoint printButton;
    QString hint;
    int helpContext = 0;
};

} // namespace quorvant

// The declaration has to stand outside any namespace and before the first use of the type in a
// test column, so the namespace is closed for it and opened again.
Q_DECLARE_METATYPE(quorvant::WindowKind)

namespace quorvant {

namespace {

const WindowKind PaymentKind{Command::PaymentTable,
                             QStringLiteral("Payment Table"),
                             {500, 280},
                             {440, 10},
                             QStringLiteral("Comparative payments for different loans"),
                             19000};
const WindowKind MortgageKind{Command::MortgageTable,
                              QStringLiteral("Mortgage Table"),
                              {470, 280},
                              {410, 10},
                              QStringLiteral("Comparative totals for different loan durations"),
                              21000};

// Records the rectangles of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    // In the order received, in the widget's own coordinates. QPaintEvent::rect() is the bounding
    // rectangle, so an event for two separate pieces adds one rectangle around both.
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The cast is valid for paint events alone, so the type is tested first.
        if (event->type() == QEvent::Paint)
            rects.append(static_cast<QPaintEvent*>(event)->rect());
        // False passes the event on, so the watched widget still paints; true would swallow it.
        return false;
    }
};

} // namespace

// Qt Test calls each slot ending in _data once and then runs the slot of the same name for every
// row it made, with init() before and cleanup() after each run. So every row starts with a new
// frame and no comparison window open.
class ComparisonWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opens_at_the_top_left_with_its_title_size_hint_and_print_button_data();
    void opens_at_the_top_left_with_its_title_size_hint_and_print_button();
    void f1_opens_the_window_topic_data();
    void f1_opens_the_window_topic();
    void a_repeated_command_restores_a_minimised_window_or_focuses_it_data();
    void a_repeated_command_restores_a_minimised_window_or_focuses_it();
    void mortgage_table_needs_a_loan_of_at_least_ten_years_data();
    void mortgage_table_needs_a_loan_of_at_least_ten_years();
    void open_mortgage_window_comes_forward_even_below_ten_years();
    void close_asks_first_and_cancel_keeps_the_window_data();
    void close_asks_first_and_cancel_keeps_the_window();
    void close_all_closes_both_without_asking();
    void the_window_shows_the_loan_and_follows_its_changes_data();
    void the_window_shows_the_loan_and_follows_its_changes();
    void a_change_of_the_loan_repaints_all_of_the_window_and_an_exposed_part_only_that_part();
    void a_partly_covered_window_repaints_once_and_not_without_end();
    void every_dialog_that_changes_the_loan_brings_a_new_paint_data();
    void every_dialog_that_changes_the_loan_brings_a_new_paint();
    void a_loan_opened_by_name_brings_a_new_paint();
    void print_button_prints_the_window_table_data();
    void print_button_prints_the_window_table();

private:
    MdiChild* open(const WindowKind& kind);
    QList<QMdiSubWindow*> windowsTitled(const QString& title) const;
    static void addKindColumn();

    // Declared before m_frame, so that it is destroyed after it: the frame is made from this
    // environment.
    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;
};

void ComparisonWindowsTest::init()
{
    m_env.init();
    testing::installFakePrinters(m_env.printing().printers());
    m_frame = m_env.makeFrame();
    // The paint tests need a frame that is really on the screen, as a window that is not exposed
    // gets no paint events.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void ComparisonWindowsTest::cleanup()
{
    // The frame goes before the environment it was made from is taken down.
    m_frame.reset();
    m_env.cleanup();
}

// Gives the view only if exactly one window has the title. None or two of them give null, so a
// caller's QVERIFY on the result also proves that the command made no second window.
MdiChild* ComparisonWindowsTest::open(const WindowKind& kind)
{
    m_frame->onCommand(kind.command);
    const QList<QMdiSubWindow*> windows = windowsTitled(kind.title);
    return windows.size() == 1 ? qobject_cast<MdiChild*>(windows.front()->widget()) : nullptr;
}

// Looks at the widget inside each sub-window and compares whole titles. A sub-window without a
// widget is passed over, and no match gives an empty list.
QList<QMdiSubWindow*> ComparisonWindowsTest::windowsTitled(const QString& title) const
{
    QList<QMdiSubWindow*> found;
    for (QMdiSubWindow* window : m_frame->workspace().area()->subWindowList())
        if (window->widget() && window->widget()->windowTitle() == title)
            found.append(window);
    return found;
}

void ComparisonWindowsTest::addKindColumn()
{
    // The column name must be the name of the variable in QFETCH(WindowKind, kind), which looks it
    // up by that name.
    QTest::addColumn<WindowKind>("kind");
    QTest::newRow("payment table") << PaymentKind;
    QTest::newRow("mortgage table") << MortgageKind;
}

void ComparisonWindowsTest::opens_at_the_top_left_with_its_title_size_hint_and_print_button_data()
{
    addKindColumn();
}

void ComparisonWindowsTest::opens_at_the_top_left_with_its_title_size_hint_and_print_button()
{
    QFETCH(WindowKind, kind);
    MdiChild* window = open(kind);
    QVERIFY(window);
    // The view's parent is the sub-window; its position is counted within the MDI area.
    QWidget* sub = window->parentWidget();
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QCOMPARE(sub->size(), kind.size);
    QCOMPARE(m_frame->statusText()->text(), kind.hint);
    auto* print = window->findChild<BitmapButton*>(QStringLiteral("button307"));
    QVERIFY(print);
    QCOMPARE(testing::missingFaces(print), QStringList());
    QCOMPARE(print->geometry(), QRect(kind.printButton, QSize(12, 12)));
    QCOMPARE(print->text(), QStringLiteral("PRINT"));
    // Tests the one bit, so a button that also takes the focus by a click passes as well.
    QVERIFY(print->focusPolicy() & Qt::TabFocus);
}

void ComparisonWindowsTest::f1_opens_the_window_topic_data()
{
    addKindColumn();
}

void ComparisonWindowsTest::f1_opens_the_window_topic()
{
    QFETCH(WindowKind, kind);
    MdiChild* window = open(kind);
    QVERIFY(window);
    window->setFocus();
    QTest::keyClick(window, Qt::Key_F1);
    // The help engine keeps its topic as text, so context 19000 is expected as "19000".
    QCOMPARE(m_frame->helpEngine().lastTopic(), QString::number(kind.helpContext));
}

void ComparisonWindowsTest::a_repeated_command_restores_a_minimised_window_or_focuses_it_data()
{
    addKindColumn();
}

void ComparisonWindowsTest::a_repeated_command_restores_a_minimised_window_or_focuses_it()
{
    QFETCH(WindowKind, kind);
    MdiChild* window = open(kind);
    QVERIFY(window);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // Another window takes the focus; the command brings this one back.
    const WindowKind& other = kind.command == Command::PaymentTable ? MortgageKind : PaymentKind;
    testing::verifyCommandBringsItBack(
        *m_frame, sub, [&] { m_frame->onCommand(kind.command); }, other.command);
    // Still one window after the repeated commands: it was brought back, not opened anew.
    QCOMPARE(windowsTitled(kind.title).size(), 1);
}

void ComparisonWindowsTest::mortgage_table_needs_a_loan_of_at_least_ten_years_data()
{
    // The two rows at the limit, 10 and 9, fix where it lies; those below it show that zero and
    // negative years fall on the refused side.
    QTest::addColumn<int>("years");
    QTest::addColumn<bool>("opens");
    QTest::newRow("10 years open it") << 10 << true;
    QTest::newRow("9 years are refused") << 9 << false;
    QTest::newRow("0 years are refused") << 0 << false;
    QTest::newRow("a negative duration is refused (signed comparison)") << -1 << false;
}

void ComparisonWindowsTest::mortgage_table_needs_a_loan_of_at_least_ten_years()
{
    QFETCH(int, years);
    QFETCH(bool, opens);
    // Set straight in the session before the command runs, which reads the duration at that
    // moment.
    m_env.session().Loan.Years = static_cast<Int16>(years);
    // With the months, the second row is 9 years and 6 months and is still refused: the months do
    // not round the duration up to ten years.
    m_env.session().Loan.Months = 6;
    // Announced before the command, since the box appears while onCommand() is still running.
    if (!opens)
        m_env.expectBox(QStringLiteral("Duration of loan must be at least 10 years"));
    m_frame->onCommand(Command::MortgageTable);
    // Counted here rather than fetched with open(), because no window at all is the right result
    // for the refused rows.
    QCOMPARE(windowsTitled(MortgageKind.title).size(), opens ? 1 : 0);
    if (!opens) {
        QCOMPARE(m_env.boxes().size(), 1);
        QCOMPARE(m_env.boxes().front().text, QStringLiteral("Duration of loan must be at least 10 years"));
        QCOMPARE(m_env.boxes().front().caption, QStringLiteral("Mortgage Table"));
        QCOMPARE(m_env.boxes().front().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
        QCOMPARE(m_env.boxes().front().owner.data(), focusWindow());
    }
    // The payment window has no such limit.
    m_frame->onCommand(Command::PaymentTable);
    QCOMPARE(windowsTitled(PaymentKind.title).size(), 1);
}

void ComparisonWindowsTest::open_mortgage_window_comes_forward_even_below_ten_years()
{
    MdiChild* window = open(MortgageKind);
    QVERIFY(window);
    // Opened second, so the payment window is the active one and the mortgage window has to come
    // forward to pass.
    QVERIFY(open(PaymentKind));
    // Too short for a new mortgage window. The limit holds for opening one, so a command that
    // finds the window open must activate it without looking at the duration.
    m_env.session().Loan.Years = 9;
    m_frame->onCommand(Command::MortgageTable);
    QVERIFY(m_env.boxes().isEmpty());
    QCOMPARE(m_frame->workspace().area()->activeSubWindow(), window->parentWidget());
}

void ComparisonWindowsTest::close_asks_first_and_cancel_keeps_the_window_data()
{
    addKindColumn();
}

void ComparisonWindowsTest::close_asks_first_and_cancel_keeps_the_window()
{
    QFETCH(WindowKind, kind);
    // A QPointer turns null when the window is deleted, which lets the checks below ask whether it
    // still exists without touching a dead object.
    QPointer<MdiChild> window = open(kind);
    QVERIFY(window);
    m_env.expectBox(QStringLiteral("OK to close window?"), IDCANCEL);
    // QWidget::close() returns false when the window refuses the close event, here after Cancel.
    QVERIFY(!window->parentWidget()->close());
    // Gives waiting events their turn, so that a window about to go would not be taken for one
    // that stayed.
    QApplication::processEvents();
    QVERIFY(window);
    QCOMPARE(m_env.boxes().last().caption, kind.title);
    QCOMPARE(m_env.boxes().last().flags, static_cast<int>(MB_OKCANCEL | MB_ICONQUESTION));

    m_env.expectBox(QStringLiteral("OK to close window?"), IDOK);
    QVERIFY(window->parentWidget()->close());
    // Polls, because the window may be deleted some time after close() has returned.
    QTRY_VERIFY(!window);
    QCOMPARE(m_frame->statusText()->text(), testing::stringOf(StringId::BlankHint));
    // The frame forgot it: the command opens a new window.
    MdiChild* again = open(kind);
    QVERIFY(again);
}

void ComparisonWindowsTest::close_all_closes_both_without_asking()
{
    QVERIFY(open(PaymentKind));
    QVERIFY(open(MortgageKind));
    m_frame->onCommand(Command::CloseAll);
    QTRY_VERIFY(m_frame->workspace().area()->subWindowList().isEmpty());
    // No box was announced and none may have come: the question belongs to closing one window, not
    // to Close All.
    QVERIFY(m_env.boxes().isEmpty());
    QVERIFY(open(PaymentKind));
}

void ComparisonWindowsTest::the_window_shows_the_loan_and_follows_its_changes_data()
{
    addKindColumn();
}

void ComparisonWindowsTest::the_window_shows_the_loan_and_follows_its_changes()
{
    QFETCH(WindowKind, kind);
    MdiChild* window = open(kind);
    QVERIFY(window);
    // What the window shows, left of its PRINT button, beside what the paint
    // routine draws for the loan on a blank image of the same size.
    const auto shown = [&] {
        // Both pictures are brought to the same format before they are compared. The strip is 440
        // pixels wide for the payment table and 410 for the mortgage table, up to the button's
        // left edge.
        return window->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(0, 0, kind.printButton.x(), window->height());
    };
    // Reads the loan when called, so the same lambda gives the picture for the loan before and
    // after the change.
    const auto expected = [&] {
        QImage image(window->size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels; without the fill the comparison would depend on
        // chance.
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface surface(painter);
        if (kind.command == Command::PaymentTable)
            PaintPaymentTable(surface, m_env.session().Loan);
        else
            PaintMortgageTable(surface, m_env.session().Loan);
        // The painter must be finished before the image under it is copied.
        painter.end();
        return image.copy(0, 0, kind.printButton.x(), window->height());
    };
    const QImage before = shown();
    QCOMPARE(before, expected());

    m_env.document().changeLoan([](LoanRecord& loan) {
        loan.setAmountText("250000");
        loan.setIntrateText("7.5");
    });
    const QImage after = shown();
    // Proves that the change is visible at all; otherwise two equal pictures would say nothing
    // about following the loan. As grab() draws the widget itself, whether a repaint is asked for
    // is left to the tests with a PaintRecorder.
    QVERIFY(after != before);
    QCOMPARE(after, expected());
}

void ComparisonWindowsTest::
    a_change_of_the_loan_repaints_all_of_the_window_and_an_exposed_part_only_that_part()
{
    MdiChild* window = open(PaymentKind);
    QVERIFY(window);
    // Lets the paints that come with opening pass before recording starts.
    QTest::qWait(20);
    PaintRecorder recorder;
    window->installEventFilter(&recorder);
    window->update(QRect(20, 20, 30, 30));
    QTest::qWait(50);
    QVERIFY(!recorder.rects.isEmpty());
    // An exposed square of 30 by 30 pixels must not grow into a paint of the whole window.
    QVERIFY(!recorder.rects.contains(window->rect()));
    m_env.document().changeLoan([](LoanRecord& loan) { loan.setAmountText("250000"); });
    // The new loan can alter any part of the table, so here one event has to cover the whole view.
    QTRY_VERIFY(recorder.rects.contains(window->rect()));
    window->removeEventFilter(&recorder);
}

void ComparisonWindowsTest::a_partly_covered_window_repaints_once_and_not_without_end()
{
    MdiChild* window = open(PaymentKind);
    QVERIFY(window);
    m_frame->onCommand(Command::Schedule);
    // Cascading lays the schedule window over the payment window, leaving a strip of the latter
    // visible.
    m_frame->onCommand(Command::Cascade);
    QTest::qWait(50);
    PaintRecorder recorder;
    window->installEventFilter(&recorder);
    m_env.document().changeLoan([](LoanRecord& loan) { loan.setAmountText("250000"); });
    // A fixed wait instead of a poll: the test is for paints that must not come, and a window that
    // asks for a new paint from within its paint would pile up many in this time.
    QTest::qWait(300);
    window->removeEventFilter(&recorder);
    // The schedule window covers all but a strip of it: every paint is a part.
    QVERIFY(!recorder.rects.isEmpty());
    QVERIFY(!recorder.rects.contains(window->rect()));
    // Two are allowed, as the strip may be painted in two steps. The message gives the count on
    // failure.
    QVERIFY2(recorder.rects.size() <= 2, qPrintable(QString::number(recorder.rects.size())));
}

void ComparisonWindowsTest::every_dialog_that_changes_the_loan_brings_a_new_paint_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("slot");
    // The control the user changes before OK, and what it then holds.
    QTest::addColumn<QString>("control");
    // Empty for the radio button, which is checked rather than filled in.
    QTest::addColumn<QString>("value");
    QTest::newRow("edit variables, the amount") << int(Command::Edit) << int(DialogSlot::Edit)
                                                << QStringLiteral("field420") << QStringLiteral("50000");
    QTest::newRow("parameters, the increment") << int(Command::Parameters) << int(DialogSlot::Parameters)
                                               << QStringLiteral("field456") << QStringLiteral("2000");
    QTest::newRow("interest type, the rule of 78")
        << int(Command::InterestType) << int(DialogSlot::InterestType) << QStringLiteral("radio103")
        << QString();
    QTest::newRow("open, a file") << int(Command::Open) << int(DialogSlot::Open) << QStringLiteral("field401")
                                  << QStringLiteral("small.qrv");
    QTest::newRow("budget, the amount a payment covers")
        << int(Command::Budget) << int(DialogSlot::Budget) << QStringLiteral("field463")
        << QStringLiteral("1500");
}

void ComparisonWindowsTest::every_dialog_that_changes_the_loan_brings_a_new_paint()
{
    QFETCH(int, command);
    QFETCH(int, slot);
    QFETCH(QString, control);
    QFETCH(QString, value);
    MdiChild* window = open(PaymentKind);
    QVERIFY(window);
    QTest::qWait(20);
    // Written for every row, though the Open row alone types its name, to keep the body the same
    // for all.
    QFile loan(m_env.workFolder() + QStringLiteral("/small.qrv"));
    QVERIFY(loan.open(QIODevice::WriteOnly));
    loan.write("[Quorvant]\r\nAmount=50000\r\n");
    loan.close();

    m_frame->onCommand(command);
    // The dialog does not hold up onCommand(): it is already open when the call returns and is
    // found by its slot.
    auto* dialog = qobject_cast<QDialog*>(m_frame->dialogs().kept(static_cast<DialogSlot>(slot)));
    QVERIFY(dialog);
    QTest::qWait(20);
    PaintRecorder recorder;
    // Installed after the dialog has opened and settled, so paints caused by its appearing are not
    // counted as an answer to OK.
    window->installEventFilter(&recorder);
    // The name may belong to a text field or a radio button. If it is neither, the row fails with
    // the name instead of pressing OK on an unchanged dialog.
    if (auto* field = dialog->findChild<QLineEdit*>(control))
        field->setText(value);
    else if (auto* choice = dialog->findChild<QRadioButton*>(control))
        choice->setChecked(true);
    else
        QFAIL(qPrintable(control));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button1")), Qt::LeftButton);
    QTRY_VERIFY(recorder.rects.contains(window->rect()));
    window->removeEventFilter(&recorder);
    // These two rows alone enter or read the amount 50000; the others change something else about
    // the loan.
    if (command == Command::Open || command == Command::Edit)
        QCOMPARE(m_env.session().Loan.AmountText, std::string("50000"));
}

// A file dropped on the frame, chosen from the recent files or handed over
// by a second start opens through the file commands (openNamed).
void ComparisonWindowsTest::a_loan_opened_by_name_brings_a_new_paint()
{
    MdiChild* window = open(PaymentKind);
    QVERIFY(window);
    QTest::qWait(20);
    const QString path = m_env.workFolder() + QStringLiteral("/small.qrv");
    QFile loan(path);
    QVERIFY(loan.open(QIODevice::WriteOnly));
    loan.write("[Quorvant]\r\nAmount=50000\r\n");
    loan.close();
    PaintRecorder recorder;
    window->installEventFilter(&recorder);
    // Takes the bare name and the full path together.
    QVERIFY(m_frame->fileCommands().openNamed({"small.qrv", path.toStdString()}));
    QTRY_VERIFY(recorder.rects.contains(window->rect()));
    window->removeEventFilter(&recorder);
    QCOMPARE(m_env.session().Loan.AmountText, std::string("50000"));
}

void ComparisonWindowsTest::print_button_prints_the_window_table_data()
{
    QTest::addColumn<WindowKind>("kind");
    QTest::addColumn<QString>("printedTitle");
    // The heading on paper is in capitals, unlike the window's title, so finding it shows that the
    // table itself was printed and not just the document title.
    QTest::newRow("payment table") << PaymentKind << QStringLiteral("PAYMENT TABLE");
    QTest::newRow("mortgage table") << MortgageKind << QStringLiteral("MORTGAGE TABLE");
}

void ComparisonWindowsTest::print_button_prints_the_window_table()
{
    QFETCH(WindowKind, kind);
    QFETCH(QString, printedTitle);
    // Fails instead of skipping, so a machine without the tools cannot pass for one where printing
    // works.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext and pdfinfo (poppler-utils) are needed to read the printout back");
    MdiChild* window = open(kind);
    QVERIFY(window);
    const QString fileName = m_env.workFolder() + QStringLiteral("/table.pdf");
    QStringList asked;
    testing::answerPdfFileName(m_env.printing().printers(), fileName, &asked);
    bool disabledWhilePrinting = false;
    // The click below does not return until the job is over, so the state during printing is read
    // by a timer that fires in the event loop running meanwhile. Both the view and the frame must
    // be disabled then.
    QTimer::singleShot(0, window,
                       [&] { disabledWhilePrinting = !window->isEnabled() && !m_frame->isEnabled(); });
    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("button307")), Qt::LeftButton);

    // One entry: the file name was asked for once, under the window's title.
    QCOMPARE(asked, QStringList{kind.title});
    QVERIFY(disabledWhilePrinting);
    QVERIFY(window->isEnabled());
    QVERIFY(m_frame->isEnabled());
    QVERIFY(m_env.boxes().isEmpty());
    QCOMPARE(testing::pdfInfo(fileName, QStringLiteral("Title")), kind.title);
    QCOMPARE(testing::pdfInfo(fileName, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(testing::pdfText(fileName).contains(printedTitle));
}

} // namespace quorvant

// The test class is declared in this source and not in a header, so its moc output has to be
// included here as well.
QTEST_MAIN(quorvant::ComparisonWindowsTest)
#include "comparison_windows_test.moc"
