// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The Payment Plan window as a user meets it: opened from the View menu, one
// at a time; its events edited from the keyboard into the document's plan,
// a value that does not read refused with the reason; its summary and
// listing those of the plan's schedule, or the reason there is none; both
// following the plan, the loan and an opened file; its headings over their
// columns; and its PRINT button.
#include "accessibility/listing_view.h"
#include "document/loan_document.h"
#include "filedialogs/file_dialog.h"
#include "formats/parameter_file.h"
#include "help/help_engine.h"
#include "model/payment_plan.h"
#include "model/plan_listing.h"
#include "model/session.h"
#include "model/string_table.h"
#include "printing/abort_dialog.h"
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/payment_plan_window.h"
#include "views/plan_events_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <memory>

// The plan travels through QTest's data table as a QVariant, which needs the type known to the
// meta-object system. The macro has to stand at global scope, so it comes before the namespace
// opens.
Q_DECLARE_METATYPE(quorvant::PaymentPlan)

namespace quorvant {

namespace {

// The one title expected in four places: the window, its message boxes, the question for a PDF's
// name with the abort dialog, and the Title of the printed PDF.
const QString PlanTitle = QStringLiteral("Payment Plan");

// The folder comes from the environment of the test run. Were the variable unset, the path would
// start at the root and no data file would be found.
QString dataFile(const QString& name)
{
    return qEnvironmentVariable("QUORVANT_TEST_DATA") + u'/' + name;
}

// A file that does not open gives an empty array, the same as an empty file, so a wrong name shows
// up only in the checks that follow.
QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plan's summary and listing as the core gives them for the loan and
// the plan of `session`, computed on a session of their own; the reason
// when it refuses them.
struct Expected {
    QString summary;
    std::string listing;
};
Expected expectedFor(const Session& session)
{
    // The computation is handed the loan and table of this separate session, so the session under
    // test stays exactly as the window left it and the two results are reached independently.
    auto own = std::make_unique<Session>();
    own->Loan = session.Loan;
    PlanSchedule schedule;
    const Outcome computed = prepareAndComputePlan(own->Loan, own->Table, session.Plan, schedule);
    // A refusal puts the reason where the summary would be and leaves the listing empty, the same
    // form the window takes.
    if (!computed)
        return {QString::fromStdString(computed.reason()), {}};
    const PlanSummarySentences sentences = planSummarySentences(own->Loan, schedule);
    // Payoff and interest sentences are joined by one line break, as the summary field holds them;
    // the comparison is of the whole text, so the break counts.
    Expected expected{QString::fromStdString(sentences.payoff + '\n' + sentences.interest), {}};
    buildPlanListing(own->Loan, schedule, expected.listing);
    return expected;
}

// A lump sum with payment 3, an extra from payment 13 with no last payment, and a rate change from
// payment 49. The literal figures in the tests below depend on these values together with the loan
// of a fresh session, so changing one means working them all out again.
const PaymentPlan ThreeEvents{{PlanEvent::lumpSum(3, 5000.00), PlanEvent::extraEveryPayment(200.00, 13),
                               PlanEvent::rateChange(49, 11.50)}};

} // namespace

// QTest runs the private slots as tests, apart from init, cleanup and the functions ending in
// _data, which fill the table for the test of the same name. The helpers are plain private methods
// so that they are not run as tests.
class PaymentPlanWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and again before every data row, so each starts with a new frame and
    // environment and no plan carries over.
    void init();
    void cleanup();

    void the_command_opens_one_window_and_brings_it_forward_again();
    void f1_opens_its_topic_and_close_asks_first();
    void events_are_added_edited_and_removed_from_the_keyboard();
    void a_value_that_does_not_read_is_refused_and_its_editor_opens_again_holding_it_data();
    void a_value_that_does_not_read_is_refused_and_its_editor_opens_again_holding_it();
    void a_refused_value_put_right_in_its_editor_is_taken();
    void summary_and_listing_are_those_of_the_plans_schedule();
    void recasts_and_holidays_are_chosen_and_edited_from_the_keyboard();
    void two_payments_a_month_are_named_apart();
    void a_rule_of_78_loan_says_where_to_choose_simple_interest_and_add_waits_for_it();
    void alt_v_l_opens_the_plan();
    void a_plan_that_cannot_be_computed_shows_why_in_place_of_the_summary_data();
    void a_plan_that_cannot_be_computed_shows_why_in_place_of_the_summary();
    void the_window_follows_the_plan_the_loan_and_an_opened_file();
    void columns_start_under_their_headings_data();
    void columns_start_under_their_headings();
    void print_prints_the_plan_and_shift_previews_it();

private:
    PaymentPlanWindow* openPlan();
    // Keys to the active window, as the keyboard sends them, for whatever
    // has the focus there.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // The window shows what the core computes for the document's loan and plan.
    void verifyShowsThePlan(PaymentPlanWindow* window);

    // Declared ahead of the frame because members are destroyed in reverse order: the frame, which
    // is made from the environment, goes first.
    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;
};

// The environment comes first, since both the printers and the frame are taken from it. The wait
// for activation matters to every keyboard test: press() and type() send their keys to the active
// window and fail without one.
void PaymentPlanWindowTest::init()
{
    m_env.init();
    testing::installFakePrinters(m_env.printing().printers());
    m_frame = m_env.makeFrame();
    // Without a window manager nothing activates the frame but the program.
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

// Takes things down in the reverse order of init: the child windows, then the frame, then the
// environment they were made from.
void PaymentPlanWindowTest::cleanup()
{
    if (m_frame)
        m_frame->workspace().closeAll();
    m_frame.reset();
    m_env.cleanup();
}

// Sends the command straight to the frame, without the menu, and looks the window up afterwards.
// Callers check the pointer before using it.
PaymentPlanWindow* PaymentPlanWindowTest::openPlan()
{
    m_frame->onCommand(Command::PaymentPlan);
    return m_frame->workspace().childOfType<PaymentPlanWindow>();
}

// The key goes to the native window and not to a chosen widget, so Qt itself routes it to the
// focus widget or to a mnemonic such as Alt+A. The active window is looked up for each key, so
// keys follow a change of window. A failed check here leaves only this helper; the calling test
// runs on but is marked failed.
void PaymentPlanWindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = QApplication::activeWindow() ? QApplication::activeWindow()->windowHandle() : nullptr;
    QVERIFY(window);
    QTest::keyClick(window, key, modifiers);
}

// Looks the active window up once for the whole text, so the text must not cause a change of
// window halfway. Each character is sent as Latin-1, which suits the digits, signs and letters the
// tests type. On a table cell the first character opens the editor and the rest land in it, as it
// then has the focus.
void PaymentPlanWindowTest::type(const QString& text)
{
    QWindow* window = QApplication::activeWindow() ? QApplication::activeWindow()->windowHandle() : nullptr;
    QVERIFY(window);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Works the expectation out anew from the session's present loan and plan, so it can be called
// after each change. It shows that window and core agree, not that the core's figures are right;
// the literal figures in the summary test cover that.
void PaymentPlanWindowTest::verifyShowsThePlan(PaymentPlanWindow* window)
{
    const Expected expected = expectedFor(m_env.session());
    QCOMPARE(window->summaryField()->text(), expected.summary);
    QCOMPARE(window->listingField()->text(), expected.listing);
}

void PaymentPlanWindowTest::the_command_opens_one_window_and_brings_it_forward_again()
{
    m_frame->action(Command::PaymentPlan)->trigger();
    QCOMPARE(testing::subWindowsOf<PaymentPlanWindow>(*m_frame).size(), 1);
    QMdiSubWindow* sub = testing::subWindowsOf<PaymentPlanWindow>(*m_frame).front();
    auto* window = qobject_cast<PaymentPlanWindow*>(sub->widget());
    QCOMPARE(window->windowTitle(), PlanTitle);
    QCOMPARE(sub->pos(), QPoint(0, 0));
    // Its own first size, as far as the window area holds it.
    const QSize area = m_frame->workspace().area()->viewport()->size();
    // boundedTo takes the smaller of the two widths and the smaller of the two heights, so the
    // check holds on small screens as well.
    QCOMPARE(sub->size(), PaymentPlanWindow::InitialSize.boundedTo(area));
    QVERIFY(QRect(QPoint(0, 0), area).contains(sub->geometry()));
    QCOMPARE(m_frame->statusText()->text(),
             QStringLiteral("Extra payments and rate changes, and the schedule they give"));
    // The keyboard tests rely on this: the events table has the focus as soon as the window opens,
    // with no click or Tab.
    QCOMPARE(QApplication::focusWidget(), window->eventsTable());
    QAbstractButton* print = window->printButton();
    QCOMPARE(print->text(), QStringLiteral("PRINT"));
    QCOMPARE(print->size(), QSize(12, 12));
    // QRect::right() is the last pixel inside the rectangle, hence the further 1. In a window 400
    // wide, a button 12 wide at 380 has its right edge at 391, and 400 - 391 - 1 leaves the margin
    // of 8.
    QCOMPARE(window->width() - print->geometry().right() - 1, 8);

    // Minimised, then behind another window: the command brings the one back.
    testing::verifyCommandBringsItBack(
        *m_frame, sub, [this] { m_frame->onCommand(Command::PaymentPlan); }, Command::PaymentTable);
    // Opening the window and bringing it forward must not count as a change to the document.
    QVERIFY(!m_env.document().isModified());
}

void PaymentPlanWindowTest::f1_opens_its_topic_and_close_asks_first()
{
    // A QPointer turns null when the window is deleted, which is how the end of this test sees
    // that it is gone. A plain pointer would be left dangling.
    QPointer<PaymentPlanWindow> window = openPlan();
    QVERIFY(window);
    press(Qt::Key_F1);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("23000"));

    // The answer has to be set before close() is called, since the question is asked and answered
    // inside that call. Cancel makes close() return false and the window stays.
    m_env.expectBox(QStringLiteral("OK to close window?"), IDCANCEL);
    QVERIFY(!window->parentWidget()->close());
    QVERIFY(window);
    QCOMPARE(m_env.boxes().last().caption, PlanTitle);
    m_env.expectBox(QStringLiteral("OK to close window?"), IDOK);
    QVERIFY(window->parentWidget()->close());
    // The deletion may come only once events are processed after close() returns, so this waits
    // for it.
    QTRY_VERIFY(!window);
    QCOMPARE(m_frame->statusText()->text(), testing::stringOf(StringId::BlankHint));
}

void PaymentPlanWindowTest::events_are_added_edited_and_removed_from_the_keyboard()
{
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    QTableView* table = window->eventsTable();
    QCOMPARE(QApplication::focusWidget(), table);
    QVERIFY(!window->removeButton()->isEnabled());
    // Returns a copy of the document's events at each call, so a comparison sees the present plan
    // and not the one from the start of the test.
    const auto events = [this] { return m_env.document().plan().events; };
    const auto current = [table] {
        return std::pair{table->currentIndex().row(), table->currentIndex().column()};
    };

    // Alt+A: a lump sum with payment 1, the focus on its row. (A mnemonic
    // clicks its button as a click does, after a moment.)
    press(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(events(), std::vector{PlanEvent::lumpSum(1, 100.00)});
    QVERIFY(m_env.document().isModified());
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(current(), std::pair(0, int{PlanEventsModel::Kind}));
    QVERIFY(window->removeButton()->isEnabled());

    // Typing replaces a cell's value; Enter takes it.
    press(Qt::Key_Right);
    type(QStringLiteral("12"));
    press(Qt::Key_Return);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QCOMPARE(current(), std::pair(0, int{PlanEventsModel::Value}));
    // F2 opens the editor on the existing 100.00, and what is typed must replace it: the plan then
    // holds 5000.00 and not a mixture of the two.
    press(Qt::Key_F2);
    type(QStringLiteral("5000"));
    press(Qt::Key_Return);
    QCOMPARE(events(), std::vector{PlanEvent::lumpSum(12, 5000.00)});
    // The fresh session's loan begins in January 1992, so payment 12 falls in December of that
    // year.
    QCOMPARE(table->model()->index(0, PlanEventsModel::From).data().toString(),
             QStringLiteral("12 (December 1992)"));

    // The kind in its combo: an extra, then its last payment.
    press(Qt::Key_Home);
    QCOMPARE(current(), std::pair(0, int{PlanEventsModel::Kind}));
    press(Qt::Key_F2);
    QVERIFY(qobject_cast<QComboBox*>(QApplication::focusWidget()));
    // One step down from Lump sum is Extra every payment. The change of kind keeps the amount
    // 5000.00 and the payment 12, and leaves the last payment open, shown as "the end".
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(events(), std::vector{PlanEvent::extraEveryPayment(5000.00, 12)});
    QCOMPARE(table->model()->index(0, PlanEventsModel::To).data().toString(), QStringLiteral("the end"));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    type(QStringLiteral("24"));
    press(Qt::Key_Return);
    QCOMPARE(events(), std::vector{PlanEvent::extraEveryPayment(5000.00, 12, 24)});

    // A second event through the Add button, reached with Tab; Esc leaves a
    // cell as it was.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->addButton());
    press(Qt::Key_Space);
    QCOMPARE(events().size(), 2u);
    QCOMPARE(current(), std::pair(1, int{PlanEventsModel::Kind}));
    press(Qt::Key_Right);
    type(QStringLiteral("7"));
    press(Qt::Key_Escape);
    // The 7 reached only the editor, so the second event is still the one Add created, with
    // payment 1 and 100.00.
    QCOMPARE(events()[1], PlanEvent::lumpSum(1, 100.00));

    // Delete removes the event the current cell belongs to; Remove the next.
    press(Qt::Key_Up);
    press(Qt::Key_Delete);
    QCOMPARE(events(), std::vector{PlanEvent::lumpSum(1, 100.00)});
    QCOMPARE(current(), std::pair(0, int{PlanEventsModel::From}));
    press(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(events().empty());
    QCOMPARE(QApplication::focusWidget(), table);
    // With no event left there is nothing to remove, so the button is disabled again, as it was
    // when the window opened.
    QVERIFY(!window->removeButton()->isEnabled());
    QVERIFY(m_env.document().isModified());
    QVERIFY(m_env.boxes().isEmpty());
}

// The rows refer to the plan set in the test: row 0 a lump sum, row 1 a rate change, row 2 a
// holiday. Messages count events from 1, so row 0 reads "Event 1".
void PaymentPlanWindowTest::a_value_that_does_not_read_is_refused_and_its_editor_opens_again_holding_it_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Taken out as int because QTest checks the type of each value streamed into a row against its
    // column, and an enumerator would not match a column of int.
    const int from = PlanEventsModel::From;
    const int value = PlanEventsModel::Value;
    QTest::newRow("a decimal comma") << 0 << value << "6,5"
                                     << "Event 1, Amount or Rate: Use a decimal point: 6.5";
    QTest::newRow("text after the amount") << 0 << value << "100x"
                                           << "Event 1, Amount or Rate: Not a number: 100x";
    QTest::newRow("a per-cent sign after the rate") << 1 << value << "7.5%"
                                                    << "Event 2, Amount or Rate: Not a number: 7.5%";
    QTest::newRow("no amount") << 0 << value << "0"
                               << "Event 1, Amount or Rate: Amount must be between $0.01 and $9,999,999.99";
    // What the Value column accepts depends on the event's kind: 25 lies within the limits for an
    // amount but is above the highest rate, so this row must be the rate change.
    QTest::newRow("a rate too high")
        << 1 << value << "25"
        << "Event 2, Amount or Rate: Interest rate must be between 1.00% and 20.00%";
    QTest::newRow("a payment after the last") << 0 << from << "361"
                                              << "Event 1, From: Payment number must be between 1 and 360";
    QTest::newRow("a payment 0") << 1 << from << "0"
                                 << "Event 2, From: Payment number must be between 1 and 360";
    QTest::newRow("part of a payment") << 0 << from << "1.5"
                                       << "Event 1, From: A payment number is a whole number: 1.5";
    // The blank is trimmed before it is quoted, so the message ends right after the colon and its
    // space.
    QTest::newRow("a blank payment") << 0 << from << " "
                                     << "Event 1, From: Not a number: ";
    QTest::newRow("a holiday without its last payment") << 2 << int{PlanEventsModel::To} << "  "
                                                        << "Event 3, To: A holiday needs its last payment";
}

void PaymentPlanWindowTest::a_value_that_does_not_read_is_refused_and_its_editor_opens_again_holding_it()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const PaymentPlan plan{{PlanEvent::lumpSum(12, 5000.00), PlanEvent::rateChange(61, 7.5),
                            PlanEvent::paymentHoliday(100, 102)}};
    // Written straight into the session before the window opens, which leaves the document
    // unmodified; the later check that a refused value changes nothing needs that starting point.
    m_env.session().Plan = plan;
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    QTableView* table = window->eventsTable();
    // This index is kept for the whole test. That works because a refused value neither adds,
    // removes nor moves rows.
    const QModelIndex cell = table->model()->index(row, column);
    const QString before = cell.data().toString();
    table->setCurrentIndex(cell);
    m_env.expectBox(message);
    press(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // Selects the old text so that what is typed replaces all of it; the comparison with the
    // reopened editor's text needs exactly the typed characters.
    editor->selectAll();
    type(typed);
    press(Qt::Key_Return);
    QTRY_COMPARE(m_env.boxes().size(), 1);
    QCOMPARE(m_env.boxes().front().text, message);
    QCOMPARE(m_env.boxes().front().caption, PlanTitle);
    QCOMPARE(m_env.boxes().front().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
    // A refusal leaves the plan, the modified flag and the cell's text untouched; the typed value
    // lives on only in the editor.
    QCOMPARE(m_env.document().plan(), plan);
    QVERIFY(!m_env.document().isModified());
    QCOMPARE(cell.data().toString(), before);

    // The cell's editor again, holding exactly what was typed.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // The editor is fetched again because the earlier pointer belongs to the one that Enter
    // closed.
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Shows that the focused line edit is the editor of this very cell and not of some neighbour.
    QCOMPARE(table->indexWidget(cell), editor);
    QCOMPARE(editor->text(), typed);
    QCOMPARE(table->currentIndex(), cell);
    // Esc leaves the cell as it was.
    press(Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), table);
    QCOMPARE(cell.data().toString(), before);
    QCOMPARE(m_env.document().plan(), plan);
    // Still one box: leaving the editor with Esc must not check the rejected text a second time.
    QCOMPARE(m_env.boxes().size(), 1);
}

void PaymentPlanWindowTest::a_refused_value_put_right_in_its_editor_is_taken()
{
    m_env.session().Plan = {{PlanEvent::lumpSum(12, 5000.00)}};
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    QTableView* table = window->eventsTable();
    table->setCurrentIndex(table->model()->index(0, PlanEventsModel::Value));
    m_env.expectBox(QStringLiteral("Event 1, Amount or Rate: Use a decimal point: 2500.5"));
    type(QStringLiteral("2500,5"));
    press(Qt::Key_Return);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // The comma put right where the cursor stands, at the end of the text.
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    type(QStringLiteral(".5"));
    press(Qt::Key_Return);
    QCOMPARE(m_env.document().plan().events, std::vector{PlanEvent::lumpSum(12, 2500.50)});
    QCOMPARE(m_env.boxes().size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), table);
}

void PaymentPlanWindowTest::summary_and_listing_are_those_of_the_plans_schedule()
{
    m_env.session().Plan = ThreeEvents;
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    verifyShowsThePlan(window);
    // Written out literally so that an error shared by window and core would still show. The loan
    // runs 360 payments, and ending with payment 200 makes 160 sooner.
    QCOMPARE(window->summaryField()->text(),
             QStringLiteral(
                 "Paid off with payment 200 (August 2008), 160 payments sooner; last payment $ 410.39.\n"
                 "Interest $ 110566.28, saved $ 112024.77."));
    // The figures are those of the plan's schedule, row by row.
    const PlanSchedule& schedule = window->schedule();
    QCOMPARE(schedule.totals().payments, 200);
    const ListingView* listing = window->listingField();
    QCOMPARE(listing->lineText(2),
             QStringLiteral(" March          \t  42.66\t\t5000.00\t\t 853.45\t\t94873.10"));
    // Each full year adds three lines after its payments. Before payment 49 come 48 payments and
    // four years' endings, 48 + 4 * 3 = 60.
    QCOMPARE(listing->lineText(60),
             QStringLiteral(" January        \t  42.14\t\t 200.00\t\t 783.97\t\t81562.61\t* rate 11.50%"));
    QCOMPARE(schedule.rows()[48].balance, 81562.61);
    QVERIFY(schedule.rows()[48].rateChanged);
    QCOMPARE(listing->lineText(listing->lineCount() - 1),
             QStringLiteral("\t\t       Total Interest Paid: $ 110566.28"));

    // Beside each payment its period and year.
    const QAbstractItemModel* events = window->eventsTable()->model();
    QCOMPARE(events->rowCount(), 3);
    QCOMPARE(events->index(0, PlanEventsModel::Kind).data().toString(), QStringLiteral("Lump sum"));
    QCOMPARE(events->index(0, PlanEventsModel::From).data().toString(), QStringLiteral("3 (March 1992)"));
    QCOMPARE(events->index(0, PlanEventsModel::Value).data().toString(), QStringLiteral("5000.00"));
    QCOMPARE(events->index(1, PlanEventsModel::Kind).data().toString(),
             QStringLiteral("Extra every payment"));
    QCOMPARE(events->index(1, PlanEventsModel::To).data().toString(), QStringLiteral("the end"));
    QCOMPARE(events->index(2, PlanEventsModel::From).data().toString(), QStringLiteral("49 (January 1996)"));
    QCOMPARE(events->index(2, PlanEventsModel::Value).data().toString(), QStringLiteral("11.50%"));
    // The row headings count from 1, so section 2 reads 3, matching the event numbers used in the
    // messages.
    QCOMPARE(events->headerData(2, Qt::Vertical).toInt(), 3);
    // Only an extra has a last payment to edit.
    QVERIFY(!(events->flags(events->index(0, PlanEventsModel::To)) & Qt::ItemIsEditable));
    QVERIFY(events->flags(events->index(1, PlanEventsModel::To)) & Qt::ItemIsEditable);
}

void PaymentPlanWindowTest::recasts_and_holidays_are_chosen_and_edited_from_the_keyboard()
{
    m_env.session().Plan = {{PlanEvent::lumpSum(12, 20000.00)}};
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    QTableView* table = window->eventsTable();
    const QAbstractItemModel* events = table->model();
    const auto plan = [this] { return m_env.document().plan().events; };
    // Picks a kind by stepping through the combo from the row's present one: a positive count goes
    // down, a negative one up. The steps are relative, so the caller must know the present kind. A
    // failed check inside leaves only the lambda.
    const auto chooseKind = [&](int row, int downs) {
        table->setCurrentIndex(events->index(row, PlanEventsModel::Kind));
        press(Qt::Key_F2);
        auto* kinds = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(kinds);
        QCOMPARE(kinds->count(), 5);
        QCOMPARE(kinds->itemText(3), QStringLiteral("Recast"));
        QCOMPARE(kinds->itemText(4), QStringLiteral("Payment holiday"));
        for (int i = 0; i < std::abs(downs); ++i)
            press(downs > 0 ? Qt::Key_Down : Qt::Key_Up);
        press(Qt::Key_Return);
    };

    // A recast with the next payment: From only.
    press(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(plan().size(), 2u);
    // A new event is a lump sum, the first entry, so three steps down reach Recast at index 3.
    chooseKind(1, 3);
    table->setCurrentIndex(events->index(1, PlanEventsModel::From));
    type(QStringLiteral("13"));
    press(Qt::Key_Return);
    QCOMPARE(plan()[1], PlanEvent::recast(13));
    QCOMPARE(events->index(1, PlanEventsModel::Kind).data().toString(), QStringLiteral("Recast"));
    QCOMPARE(events->index(1, PlanEventsModel::To).data().toString(), QString());
    QCOMPARE(events->index(1, PlanEventsModel::Value).data().toString(), QString());
    QVERIFY(!(events->flags(events->index(1, PlanEventsModel::To)) & Qt::ItemIsEditable));
    QVERIFY(!(events->flags(events->index(1, PlanEventsModel::Value)) & Qt::ItemIsEditable));
    // The payment drops from payment 13 and the loan keeps its term.
    QCOMPARE(window->schedule().totals().payments, 360);
    QVERIFY(window->schedule().rows()[12].levelPayment < window->schedule().rows()[11].levelPayment);
    // Payment 13 comes after the twelve of 1992 and their year's line.
    QVERIFY(window->listingField()->lineText(15).startsWith(QStringLiteral(" January ")));
    QVERIFY(window->listingField()->lineText(15).contains(QStringLiteral("\t* recast ")));

    // A holiday: one payment long when chosen, then its last payment.
    press(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(plan().size(), 3u);
    // The first payment is set while the event is still a lump sum. Choosing the holiday
    // afterwards takes that payment as its last one too, giving 25 to 25.
    table->setCurrentIndex(events->index(2, PlanEventsModel::From));
    type(QStringLiteral("25"));
    press(Qt::Key_Return);
    chooseKind(2, 4);
    QCOMPARE(plan()[2], PlanEvent::paymentHoliday(25, 25));
    QVERIFY(events->flags(events->index(2, PlanEventsModel::To)) & Qt::ItemIsEditable);
    table->setCurrentIndex(events->index(2, PlanEventsModel::To));
    type(QStringLiteral("27"));
    press(Qt::Key_Return);
    QCOMPARE(plan()[2], PlanEvent::paymentHoliday(25, 27));
    QCOMPARE(events->index(2, PlanEventsModel::From).data().toString(), QStringLiteral("25 (January 1994)"));
    QCOMPARE(events->index(2, PlanEventsModel::To).data().toString(), QStringLiteral("27 (March 1994)"));
    QCOMPARE(events->index(2, PlanEventsModel::Value).data().toString(), QString());
    verifyShowsThePlan(window);
    // Payment k is row k - 1, so the holiday covers rows 24 to 26. Row 27 is payment 28, the first
    // one after it, where the schedule marks a recast although the plan has no such event there.
    for (int k = 25; k <= 27; ++k)
        QVERIFY(window->schedule().rows()[static_cast<std::size_t>(k - 1)].holiday);
    QVERIFY(window->schedule().rows()[27].recast);

    // Back to a lump sum: an amount again, no last payment.
    chooseKind(2, -4);
    QCOMPARE(plan()[2], PlanEvent::lumpSum(25, 100.00));
    QVERIFY(m_env.boxes().isEmpty());
}

void PaymentPlanWindowTest::two_payments_a_month_are_named_apart()
{
    m_env.session().Loan.NumPay = 24;
    // Months count from 0, so 6 is July. With two payments a month, payment 13 comes after twelve
    // payments, six months later: early January 1993, with 14 in the second half of that month.
    m_env.session().Loan.Stmnth = 6;
    m_env.session().Plan = {{PlanEvent::paymentHoliday(13, 14)}};
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    const QAbstractItemModel* events = window->eventsTable()->model();
    QCOMPARE(events->index(0, PlanEventsModel::From).data().toString(),
             QStringLiteral("13 (early January 1993)"));
    QCOMPARE(events->index(0, PlanEventsModel::To).data().toString(),
             QStringLiteral("14 (late January 1993)"));
    // Each column is wide enough for its names.
    const QHeaderView* header = window->eventsTable()->horizontalHeader();
    const QFontMetrics metrics = window->eventsTable()->fontMetrics();
    // Strictly wider than the text, so the longer "early" and "late" names fit with room to spare
    // for the cell's margins.
    for (const int column : {int{PlanEventsModel::From}, int{PlanEventsModel::To}})
        QVERIFY(header->sectionSize(column) >
                metrics.horizontalAdvance(events->index(0, column).data().toString()));
}

void PaymentPlanWindowTest::a_rule_of_78_loan_says_where_to_choose_simple_interest_and_add_waits_for_it()
{
    m_env.session().Loan.Intsw = RuleOf78;
    m_env.session().Plan = {{PlanEvent::lumpSum(12, 5000.00)}};
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    QCOMPARE(
        window->summaryField()->text(),
        QStringLiteral("This loan uses the Rule of 78. A payment plan needs simple interest: choose Simple "
                       "Interest in Options, Interest Type."));
    QVERIFY(!window->addButton()->isEnabled());
    // With no schedule the listing is empty, and no stale lines remain beside the reason.
    QCOMPARE(window->listingField()->lineCount(), 0);
    // The plan it has can still be taken away.
    window->eventsTable()->setCurrentIndex(window->eventsTable()->model()->index(0, 0));
    QVERIFY(window->removeButton()->isEnabled());

    // Goes through the document and not straight to the session, since this is the change the open
    // window must notice: Add becomes available and the figures appear without reopening it.
    m_env.document().changeLoan([](LoanRecord& loan) { loan.Intsw = SwitchYes; });
    QVERIFY(window->addButton()->isEnabled());
    verifyShowsThePlan(window);
    QVERIFY(window->summaryField()->text().startsWith(QStringLiteral("Paid off with payment")));
    QVERIFY(m_env.boxes().isEmpty());
}

void PaymentPlanWindowTest::alt_v_l_opens_the_plan()
{
    QCOMPARE(m_frame->action(Command::PaymentPlan)->text(), QStringLiteral("Payment P&lan"));
    m_frame->menuBar()->setFocus();
    press(Qt::Key_V, Qt::AltModifier);
    QMenu* view = nullptr;
    // The assignment sits inside the condition so that the popup is looked up again at every try
    // until the menu is showing.
    QTRY_VERIFY((view = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    // Sent to the menu itself, because an open popup is not the active window that press() would
    // find. L is the letter marked in "Payment P&lan".
    QTest::keyClick(view, Qt::Key_L);
    QTRY_VERIFY(m_frame->workspace().childOfType<PaymentPlanWindow>());
    QVERIFY(!QApplication::activePopupWidget());
}

// The loan column has three forms: "78" switches the session's loan to the Rule of 78, an empty
// text keeps the loan as it is, and anything else names a data file to read it from.
void PaymentPlanWindowTest::a_plan_that_cannot_be_computed_shows_why_in_place_of_the_summary_data()
{
    QTest::addColumn<QString>("loan");
    QTest::addColumn<PaymentPlan>("plan");
    QTest::addColumn<QString>("reason");
    // The plan is empty here, so the refusal comes from the loan alone and does not wait for a
    // first event.
    QTest::newRow("a Rule of 78 loan") << "78" << PaymentPlan{} << "This loan uses the Rule of 78.";
    QTest::newRow("a lump sum after the last payment")
        << "" << PaymentPlan{{PlanEvent::extraEveryPayment(50.0, 1), PlanEvent::lumpSum(400, 10.0)}}
        << "Event 2, the lump sum with payment 400: there is no payment 400; the plan's payments run from 1 "
           "to "
           "360.";
    QTest::newRow("two rate changes with one payment")
        << "" << PaymentPlan{{PlanEvent::rateChange(13, 9.0), PlanEvent::rateChange(13, 8.0)}}
        << "Event 2, the rate change with payment 13: event 1 changes the rate with that payment already";
    QTest::newRow("a loan the schedule refuses")
        << "zero-rate.qrv" << ThreeEvents << "The interest rate is 0";
}

void PaymentPlanWindowTest::a_plan_that_cannot_be_computed_shows_why_in_place_of_the_summary()
{
    QFETCH(QString, loan);
    QFETCH(PaymentPlan, plan);
    QFETCH(QString, reason);
    if (loan == QStringLiteral("78"))
        m_env.session().Loan.Intsw = RuleOf78;
    else if (!loan.isEmpty())
        readParameters(fileBytes(dataFile(loan)).toStdString(), m_env.session().Loan);
    m_env.session().Plan = plan;
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    // Only the beginning is compared, as the rows give just the first part of some reasons; on
    // failure the whole text is printed.
    QVERIFY2(window->summaryField()->text().startsWith(reason), qPrintable(window->summaryField()->text()));
    QCOMPARE(window->listingField()->lineCount(), 0);
    // The events stay listed even though no schedule exists, so that the one at fault can still be
    // edited or removed.
    QCOMPARE(window->eventsTable()->model()->rowCount(), static_cast<int>(plan.events.size()));
    QVERIFY(m_env.boxes().isEmpty());
}

void PaymentPlanWindowTest::the_window_follows_the_plan_the_loan_and_an_opened_file()
{
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    verifyShowsThePlan(window);
    const QAbstractItemModel* events = window->eventsTable()->model();

    // A plan set from elsewhere (as a file read sets it).
    m_env.document().setPlan(ThreeEvents);
    QCOMPARE(events->rowCount(), 3);
    verifyShowsThePlan(window);

    // A loan starting in July, of 15 years: the periods and the figures move.
    m_env.document().changeLoan([](LoanRecord& loan) {
        loan.Stmnth = 6;
        loan.Years = 15;
    });
    // With month 6, July, as the first, payment 3 moves from March to September 1992. The event
    // itself is unchanged; only the period named beside it moves.
    QCOMPARE(events->index(0, PlanEventsModel::From).data().toString(), QStringLiteral("3 (September 1992)"));
    verifyShowsThePlan(window);
    QVERIFY(window->summaryField()->text().contains(QStringLiteral("payments sooner")));

    // A file opened in the Open dialog brings its loan and its plan.
    QVERIFY(
        QFile::copy(dataFile(QStringLiteral("plan.qrv")), m_env.workFolder() + QStringLiteral("/plan.qrv")));
    // Empties the plan first, so that the three events found after the Open can only have come
    // from the file. This change marks the document as modified, which is why the flag is cleared
    // next.
    m_env.document().setPlan({});
    m_env.session().ParametersChanged = false; // no question before the Open
    QCOMPARE(events->rowCount(), 0);
    m_frame->onCommand(Command::Open);
    auto* open = qobject_cast<OpenFileDialog*>(m_frame->dialogs().kept(DialogSlot::Open));
    QVERIFY(open);
    // Typed without its extension: the dialog has to find plan.qrv in the work folder, where the
    // copy was put.
    QTest::keyClicks(open->nameField(), QStringLiteral("plan"));
    QTest::keyClick(open->nameField(), Qt::Key_Return);
    QCOMPARE(m_env.document().plan().events.size(), 3u);
    QCOMPARE(events->rowCount(), 3);
    QCOMPARE(events->index(1, PlanEventsModel::From).data().toString(), QStringLiteral("13 (January 1993)"));
    verifyShowsThePlan(window);
    QVERIFY(
        window->summaryField()->text().startsWith(QStringLiteral("Paid off with payment 200 (August 2008)")));
    // The loan and plan just read match the file, so the document counts as unmodified despite
    // both having changed.
    QVERIFY(!m_env.document().isModified());
}

// One tab stands between the month and the principal and two between the later columns, hence 1,
// 3, 5 and 7. The headings are the object names of the labels, not their text.
void PaymentPlanWindowTest::columns_start_under_their_headings_data()
{
    QTest::addColumn<int>("tabs"); // tab characters before the column
    QTest::addColumn<QString>("heading");
    QTest::newRow("principal") << 1 << "headingPRINCIPAL";
    QTest::newRow("extra") << 3 << "headingEXTRA";
    QTest::newRow("interest") << 5 << "headingINTEREST";
    QTest::newRow("balance") << 7 << "headingBALANCE";
}

void PaymentPlanWindowTest::columns_start_under_their_headings()
{
    QFETCH(int, tabs);
    QFETCH(QString, heading);
    // September is the widest month; the lump sum widens the extra.
    m_env.session().Loan.Stmnth = 8;
    m_env.session().Plan = {{PlanEvent::lumpSum(1, 5000.00)}};
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);
    // Positions are read from the widgets further on, so the window must be shown and laid out
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const ListingView* listing = window->listingField();
    const QLabel* label = window->findChild<QLabel*>(heading);
    QVERIFY(label);
    // Where the first line's figure lies, laid out as text with the
    // listing's tab stops: from its first digit to its last.
    const QString text = listing->lineText(0);
    // Starting at -1 makes the first search begin at character 0. After the loop, column is at the
    // last tab before the figure; for the extra, with 3 tabs, that is the second of the two
    // following the principal.
    int column = -1;
    for (int seen = 0; seen < tabs; ++seen)
        column = static_cast<int>(text.indexOf(QLatin1Char('\t'), column + 1));
    // Figures are padded on the left with spaces, as in "  42.66", so both tabs and spaces are
    // passed over to reach the first digit.
    while (text.at(column) == QLatin1Char('\t') || text.at(column) == QLatin1Char(' '))
        ++column;
    // The figure ends at the next tab. The balance, the last column on this line, has none after
    // it, so the end of the text is used instead.
    int columnEnd = static_cast<int>(text.indexOf(QLatin1Char('\t'), column));
    if (columnEnd < 0)
        columnEnd = static_cast<int>(text.size());
    // Lays the line out apart from the view, with the same font and tab stops, because the pixel
    // position of a character can be asked of a QTextLine. The option must be set before the
    // layout begins, or the default tab stops would apply.
    QTextLayout layout(text, listing->font());
    QTextOption option;
    option.setTabStopDistance(listing->tabStopDistance());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Moves the text's left edge from the listing's viewport into window coordinates; only x
    // matters, so y is 0.
    const int offset = listing->viewport()->mapTo(window, QPoint(listing->textLeft(), 0)).x();
    const int start = offset + static_cast<int>(line.cursorToX(column));
    const int end = offset + static_cast<int>(line.cursorToX(columnEnd));
    const QRect under = label->geometry();
    // A horizontal dialog unit is a quarter of the average character width. With an average of 7
    // pixels, 7 * 6 / 4 gives 10 in whole numbers.
    const int slack = QFontMetrics(window->font()).averageCharWidth() * 6 / 4; // six dialog units
    // The figure may begin up to the slack left of its heading but not beyond its right edge. The
    // check of the end mirrors this, so a figure that passes both overlaps its heading.
    QVERIFY2(start >= under.left() - slack && start <= under.right(),
             qPrintable(QStringLiteral("column starts at %1, heading at %2").arg(start).arg(under.left())));
    QVERIFY2(end >= under.left() && end <= under.right() + slack,
             qPrintable(QStringLiteral("column ends at %1, heading at %2").arg(end).arg(under.right())));
}

void PaymentPlanWindowTest::print_prints_the_plan_and_shift_previews_it()
{
    // Fixes the paper for this test, so that page counts do not depend on the machine's default;
    // restoreSystemPaper() at the end undoes it.
    testing::useLetterPaperWithoutSpooler();
    const QString fileName = m_env.workFolder() + QStringLiteral("/plan.pdf");
    QStringList asked;
    testing::answerPdfFileName(m_env.printing().printers(), fileName, &asked);
    m_env.session().Plan = ThreeEvents;
    PaymentPlanWindow* window = openPlan();
    QVERIFY(window);

    QString abortLine;
    // Queued before the click because printing happens inside it: the timer fires while the abort
    // dialog is up, and by the time the click returns the dialog's text could no longer be read.
    QTimer::singleShot(0, window, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* abort = qobject_cast<AbortDialog*>(top); abort && abort->isVisible())
                abortLine = abort->textLine()->text();
    });
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    // One entry in the list means the file name was asked for exactly once, under the plan's
    // title.
    QCOMPARE(asked, QStringList{PlanTitle});
    QCOMPARE(abortLine, PlanTitle);
    QCOMPARE(testing::pdfInfo(fileName, QStringLiteral("Title")), PlanTitle);
    const QString printed = testing::pdfText(fileName);
    QVERIFY2(printed.contains(QStringLiteral("[ PAYMENT PLAN ]")), qPrintable(printed.left(400)));
    QVERIFY(
        printed.contains(QStringLiteral("Paid off with payment 200 (August 2008), 160 payments sooner;")));
    QVERIFY(printed.contains(QStringLiteral("End of Payment Plan")));
    const int pages = testing::pdfInfo(fileName, QStringLiteral("Pages")).toInt();
    // More than one page makes the later comparison with the preview worth something, as a preview
    // of a single page could not match.
    QVERIFY(pages > 1);

    int previewed = 0;
    // Has to be in place before the click, since the modal preview holds the click until it is
    // closed. The handler notes the page count and rejects the dialog to let the test go on.
    testing::WhenModalShows<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
        previewed = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->reject();
    });
    QTest::mouseClick(window->printButton(), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(preview.shown());
    // Preview and print must break the plan into the same number of pages.
    QCOMPARE(previewed, pages);
    QVERIFY(m_env.boxes().isEmpty());
    testing::restoreSystemPaper();
}

} // namespace quorvant

// Supplies main() with an application object and runs the tests. The class has Q_OBJECT in a
// source file and not in a header, so the generated moc code is included after it.
QTEST_MAIN(quorvant::PaymentPlanWindowTest)
#include "payment_plan_window_test.moc"
