// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The what-if dialogs of a schedule window, typed into as a user does: the
// figures of a larger payment, the balance after a payment, and the table
// they answer from, which is the loan prepared last.
#include "dialogkit/control_ids.h"
#include "dialogkit/frame_link.h"
#include "document/loan_document.h"
#include "model/format.h"
#include "model/schedule.h"
#include "model/session.h"
#include "model/string_table.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/balance_chart_window.h"
#include "views/schedule_what_if.h"
#include "views/schedule_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace quorvant {

namespace {

// Presses `opener` and runs `drive` on the modal dialog it opens; a dialog
// that `drive` leaves open is closed with OK so that the test goes on.
template <class Dialog> bool runModal(QPushButton* opener, const std::function<void(Dialog*)>& drive)
{
    // The hook has to be in place before the click, because the click does not return until the
    // modal dialog has ended. `drive` therefore runs inside the click, while the locals that
    // callers capture by reference are still alive.
    testing::WhenModalShows<Dialog> modal([&](Dialog* dialog) {
        drive(dialog);
        // A `drive` that has already pressed OK or closed the dialog leaves it hidden, and
        // accepting it a second time is skipped.
        if (dialog->isVisible())
            dialog->accept();
    });
    // When a dialog opens, this call comes back after `drive` has finished, so callers can compare
    // what they captured straight after runModal. When the command is refused, no dialog shows,
    // `drive` never runs and the result is false.
    QTest::mouseClick(opener, Qt::LeftButton);
    return modal.shown();
}

// Clicks the real OK button, found by the object name built from its control id, so that the
// dialog ends through the same signal path as for a user and not by a direct call to accept().
void pressOk(QDialog* dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(testing::controlName("button", DialogControl::Ok)),
                      Qt::LeftButton);
}

} // namespace

// Qt Test runs init and cleanup around each test function, and around each row of a function that
// has a `_data` partner, so a loan changed by one test is not seen by the next. The tests type
// into a dialog inside runModal, copy what it shows into locals and compare after it has ended.
// The figures come from the environment's session, whose loan and table the schedule windows
// share.
class ScheduleWhatIfTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void larger_payment_shows_new_duration_and_interest_saved_data();
    void larger_payment_shows_new_duration_and_interest_saved();
    void an_amount_that_is_no_number_as_a_whole_shows_why_and_no_figures_data();
    void an_amount_that_is_no_number_as_a_whole_shows_why_and_no_figures();
    void clearing_the_amount_shows_the_regular_schedule();
    void ok_puts_the_regular_schedule_back();
    void escape_does_nothing_and_closing_the_window_counts_as_ok();
    void rule_of_78_loan_is_refused_larger_payments();
    void remaining_balance_after_the_typed_payment_data();
    void remaining_balance_after_the_typed_payment();
    void remaining_balance_is_empty_until_something_is_typed();
    void answers_belong_to_the_loan_prepared_last();
    void additional_payments_opens_where_an_open_chart_stays_in_view_data();
    void additional_payments_opens_where_an_open_chart_stays_in_view();
    void dialogs_show_their_hints_until_they_end();

private:
    ScheduleWindow* openSchedule();
    QString balanceAfter(ScheduleWindow* window, const QString& payment);

    // Declared before the frame, so that it is destroyed after it; the frame is made by this
    // environment.
    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;
};

void ScheduleWhatIfTest::init()
{
    // The environment comes first, as makeFrame builds the frame from it.
    m_env.init();
    m_frame = m_env.makeFrame();
}

void ScheduleWhatIfTest::cleanup()
{
    // m_frame is null until makeFrame has returned, hence the check. Taking down runs in the
    // reverse order of init: child windows, then the frame, then the environment.
    if (m_frame)
        m_frame->workspace().closeAll();
    m_frame.reset();
    m_env.cleanup();
}

// Opens a schedule for the loan as it stands in the session now, so a test that needs other terms
// must set them before this call. The result is null when the active child is not a schedule
// window.
ScheduleWindow* ScheduleWhatIfTest::openSchedule()
{
    m_frame->onCommand(Command::Schedule);
    return qobject_cast<ScheduleWindow*>(m_frame->workspace().activeChild());
}

// Types a payment number into the Remaining Balance dialog of `window` and returns the answer
// shown before OK. If the dialog does not open, the result stays empty, which no caller expects,
// so the comparison there fails.
QString ScheduleWhatIfTest::balanceAfter(ScheduleWindow* window, const QString& payment)
{
    QString shown;
    runModal<RemainingBalanceDialog>(window->form()->remainingBalanceButton(),
                                     [&](RemainingBalanceDialog* d) {
                                         // The keys arrive one at a time, so for "360" the dialog
                                         // passes through 3 and 36 first; the label is read after
                                         // the last key.
                                         QTest::keyClicks(d->paymentField(), payment);
                                         shown = d->balance()->text();
                                         pressOk(d);
                                     });
    return shown;
}

void ScheduleWhatIfTest::larger_payment_shows_new_duration_and_interest_saved_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("saved");
    // The payment becomes 996.11. Interest falls to 222591.05 - 94396.47 = 128194.58, and the loan
    // ends after 230 payments instead of 360.
    QTest::newRow("100.00 more") << "100"
                                 << "230"
                                 << "$ 94396.47";
    // The same amount as typed with decimals; 896.11 + 500.00 = 1396.11 a month.
    QTest::newRow("500.00 more") << "500.00"
                                 << "112"
                                 << "$ 167262.01";
    // A negative amount is accepted. 886.11 still covers the first month's interest of 854.17, but
    // the balance does not reach zero within the term, so the duration stays at 360 and the saving
    // turns negative: 20247.02 more interest is paid.
    QTest::newRow("10.00 less never pays off") << "-10"
                                               << "360"
                                               << "$ -20247.02";
    // 896.11 + 99999 is more than the 100854.17 owed after a month, so one payment is enough. The
    // interest left to pay is 222591.05 - 221736.88 = 854.17, the first month's. The duration is
    // three characters wide with at least two digits, which makes 1 read " 01".
    QTest::newRow("one payment pays it all, shown with two digits") << "99999"
                                                                    << " 01"
                                                                    << "$ 221736.88";
}

void ScheduleWhatIfTest::larger_payment_shows_new_duration_and_interest_saved()
{
    QFETCH(QString, typed);
    QFETCH(QString, duration);
    QFETCH(QString, saved);
    ScheduleWindow* window = openSchedule();
    // The lambda only copies values out. A QCOMPARE inside it would return from the lambda alone,
    // and the rest of the test would run on.
    QString shownDuration;
    QString shownSaved;
    double largerPayment = 0.0;
    // QVERIFY makes sure that the dialog did open; without it the comparisons below would report
    // empty strings and hide the cause.
    QVERIFY(runModal<AdditionalPaymentsDialog>(window->form()->largerPaymentsButton(),
                                               [&](AdditionalPaymentsDialog* d) {
                                                   QTest::keyClicks(d->amountField(), typed);
                                                   shownDuration = d->newDuration()->text();
                                                   shownSaved = d->interestSaved()->text();
                                                   // Read while the dialog is open, since OK puts the
                                                   // regular schedule back.
                                                   largerPayment = m_env.session().Loan.LargerPayment;
                                                   pressOk(d);
                                               }));
    QCOMPARE(shownDuration, duration);
    QCOMPARE(shownSaved, saved);
    // The session holds the whole new payment, not the typed addition: 896.11 + 100 = 996.11. The
    // sum is checked for this row alone.
    if (typed == QLatin1String("100"))
        QCOMPARE(largerPayment, 996.11);
}

// Two of these begin with a valid number, so a parser that stops at the first bad character would
// accept them as 100. The whole text has to be a number.
void ScheduleWhatIfTest::an_amount_that_is_no_number_as_a_whole_shows_why_and_no_figures_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    // The refusal repeats the typed text with the comma turned into a point, so it changes with
    // the input.
    QTest::newRow("a decimal comma") << "100,50"
                                     << "Use a decimal point: 100.50";
    QTest::newRow("letters after the number") << "100abc"
                                              << "Not a number: 100abc";
    QTest::newRow("letters alone") << "abc"
                                   << "Not a number: abc";
}

void ScheduleWhatIfTest::an_amount_that_is_no_number_as_a_whole_shows_why_and_no_figures()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    ScheduleWindow* window = openSchedule();
    // The chart is opened after the schedule window has been fetched, because openSchedule relies
    // on its window being the active child.
    m_frame->onCommand(Command::BalanceChart);
    auto* chart = m_frame->workspace().childOfType<BalanceChartWindow>();
    QVERIFY(chart);
    QString shownRefusal;
    // The expected figures are empty, so an empty start would pass even if the dialog had never
    // opened. The marker text makes that case fail.
    QString shownDuration = QStringLiteral("not read");
    QString shownSaved = QStringLiteral("not read");
    // Starts with a value for the same reason, as the expected result is no value at all.
    std::optional<double> charted = 0.0;
    QString refusalAfterFixing = QStringLiteral("not read");
    QString durationAfterFixing;
    runModal<AdditionalPaymentsDialog>(
        window->form()->largerPaymentsButton(), [&](AdditionalPaymentsDialog* d) {
            QTest::keyClicks(d->amountField(), typed);
            // A hidden label counts as no refusal, whatever text it may still hold.
            shownRefusal = d->refusal()->isVisible() ? d->refusal()->text() : QString();
            shownDuration = d->newDuration()->text();
            shownSaved = d->interestSaved()->text();
            // While the typed text is refused, the document must offer no what-if amount. Having
            // no value is distinct from 0.0, which would be an amount.
            charted = m_frame->context().document.whatIfAmount();
            // setText replaces the bad text in one change, without half-corrected states in
            // between. It emits textChanged but not textEdited, so the dialog has to follow
            // changes made by code as well as by keys.
            d->amountField()->setText(QStringLiteral("100"));
            refusalAfterFixing = d->refusal()->isVisible() ? d->refusal()->text() : QString();
            durationAfterFixing = d->newDuration()->text();
            pressOk(d);
        });
    QCOMPARE(shownRefusal, refusal);
    QCOMPARE(shownDuration, QString());
    QCOMPARE(shownSaved, QString());
    QCOMPARE(charted, std::nullopt);
    QCOMPARE(refusalAfterFixing, QString());
    // The same 230 payments as when 100 is typed into an empty field, so a refusal leaves nothing
    // behind.
    QCOMPARE(durationAfterFixing, QStringLiteral("230"));
}

void ScheduleWhatIfTest::clearing_the_amount_shows_the_regular_schedule()
{
    ScheduleWindow* window = openSchedule();
    QString duration;
    QString saved;
    runModal<AdditionalPaymentsDialog>(window->form()->largerPaymentsButton(),
                                       [&](AdditionalPaymentsDialog* d) {
                                           QTest::keyClicks(d->amountField(), QStringLiteral("100"));
                                           // Three keys take "100" through "10" and "1" to empty;
                                           // the cursor stands at the end after typing.
                                           for (int i = 0; i < 3; ++i)
                                               QTest::keyClick(d->amountField(), Qt::Key_Backspace);
                                           duration = d->newDuration()->text();
                                           saved = d->interestSaved()->text();
                                           pressOk(d);
                                       });
    // An empty field counts as no addition and is not refused: the full term and a saving of zero
    // are shown, not blank labels. The amount is padded to seven characters after "$ ", which
    // gives four spaces before 0.00.
    QCOMPARE(duration, QStringLiteral("360"));
    QCOMPARE(saved, QStringLiteral("$    0.00"));
}

void ScheduleWhatIfTest::ok_puts_the_regular_schedule_back()
{
    ScheduleWindow* window = openSchedule();
    double whileOpen = 0.0;
    runModal<AdditionalPaymentsDialog>(window->form()->largerPaymentsButton(),
                                       [&](AdditionalPaymentsDialog* d) {
                                           QTest::keyClicks(d->amountField(), QStringLiteral("100"));
                                           // The dialog rewrites the session's own table while it
                                           // is open. The first row shows it: 100000 + 854.17 -
                                           // 996.11 = 99858.06, against 99958.06 with the regular
                                           // payment.
                                           whileOpen = m_env.session().Table[1].Balance;
                                           pressOk(d);
                                       });
    QCOMPARE(whileOpen, 99858.06);
    // Balances are asked for through the other dialog, which shows that both answer from the one
    // restored table. The first and the last payment are checked, so a table put back only in part
    // would be noticed.
    QCOMPARE(balanceAfter(window, QStringLiteral("1")), QStringLiteral("$ 99958.06"));
    QCOMPARE(balanceAfter(window, QStringLiteral("360")), QStringLiteral("$   -8.55"));
    // The total is restored along with the rows; the saving is measured against it.
    QCOMPARE(m_env.session().Loan.TotalInterest, 222591.05);
}

void ScheduleWhatIfTest::escape_does_nothing_and_closing_the_window_counts_as_ok()
{
    ScheduleWindow* window = openSchedule();
    // Both flags start at the opposite of what is expected, so a dialog that never opened fails
    // the test.
    bool openAfterEscape = false;
    bool openAfterClose = true;
    runModal<AdditionalPaymentsDialog>(window->form()->largerPaymentsButton(),
                                       [&](AdditionalPaymentsDialog* d) {
                                           // The 500 makes the table differ from the regular one,
                                           // which gives closing something to put back.
                                           QTest::keyClicks(d->amountField(), QStringLiteral("500"));
                                           // QDialog closes on Esc by default; this dialog must
                                           // stay open and keep the key from ending it.
                                           QTest::keyClick(d->amountField(), Qt::Key_Escape);
                                           openAfterEscape = d->isVisible();
                                           // The dialog is hidden after this, so runModal does not
                                           // accept it as well. The balance checked at the end is
                                           // restored by the close alone.
                                           d->close();
                                           openAfterClose = d->isVisible();
                                       });
    QVERIFY(openAfterEscape);
    QVERIFY(!openAfterClose);
    QCOMPARE(m_env.session().Table[1].Balance, 99958.06);
}

void ScheduleWhatIfTest::rule_of_78_loan_is_refused_larger_payments()
{
    // Set before the window opens, so that its schedule is computed by this method.
    m_env.session().Loan.Intsw = RuleOf78;
    ScheduleWindow* window = openSchedule();
    // Announced before the click, because the message box appears during it.
    m_env.expectBox(QStringLiteral("Use for simple interest loans only."));
    // The empty `drive` is not reached: the refusal comes before a dialog is made, and runModal
    // reports false.
    const bool opened = runModal<AdditionalPaymentsDialog>(window->form()->largerPaymentsButton(),
                                                           [](AdditionalPaymentsDialog*) {});
    QVERIFY(!opened);
    QCOMPARE(m_env.boxes().size(), 1);
    QCOMPARE(m_env.boxes().first().caption, QStringLiteral("Additional Payment"));
    QCOMPARE(m_env.boxes().first().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
    // Remaining Balance still answers, with the Rule of 78 balances.
    LoanRecord loan;
    // The expected balance is computed apart from the session, from a default loan with this one
    // field changed. It matches as long as the session's loan starts from the same defaults.
    loan.Intsw = RuleOf78;
    auto table = std::make_unique<ScheduleTable>();
    QVERIFY(prepareAndCompute(loan, *table).ok());
    const QString expected = QString::fromStdString(format("$ %7.2f", (*table)[1].Balance));
    // Makes sure that the two methods give different first balances. If they were equal, the last
    // comparison could not tell which one the dialog had used.
    QVERIFY(expected != QStringLiteral("$ 99958.06"));
    QCOMPARE(balanceAfter(window, QStringLiteral("1")), expected);
}

void ScheduleWhatIfTest::remaining_balance_after_the_typed_payment_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Row 0 of the table holds the amount borrowed, before any payment.
    QTest::newRow("payment 0 is the opening balance") << "0"
                                                      << "$ 100000.00";
    QTest::newRow("payment 1") << "1"
                               << "$ 99958.06";
    // Payments are whole cents, so the last regular one overshoots by 8.55. The dialog shows this
    // negative balance as it stands in the table and does not round it to zero.
    QTest::newRow("payment 360 as computed") << "360"
                                             << "$   -8.55";
    // One past the end of a 360-payment loan, the nearest number that must be turned down.
    QTest::newRow("payment 361 does not exist") << "361"
                                                << "no such payment";
    // Unlike the Additional Payments dialog, this one does not refuse text that is no number; it
    // reads it as 0.
    QTest::newRow("letters are payment 0") << "abc"
                                           << "$ 100000.00";
}

void ScheduleWhatIfTest::remaining_balance_after_the_typed_payment()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ScheduleWindow* window = openSchedule();
    QCOMPARE(balanceAfter(window, typed), shown);
}

void ScheduleWhatIfTest::remaining_balance_is_empty_until_something_is_typed()
{
    ScheduleWindow* window = openSchedule();
    // The label is expected to be empty at opening, so the marker tells an empty label from one
    // that was never read.
    QString atOpening = QStringLiteral("not read");
    QString afterClearing;
    QString beyond;
    QString beyondReason;
    runModal<RemainingBalanceDialog>(window->form()->remainingBalanceButton(),
                                     [&](RemainingBalanceDialog* d) {
                                         atOpening = d->balance()->text();
                                         // 4 and 40 are existing payments, so the label goes from
                                         // a balance to the refusal at the last digit.
                                         QTest::keyClicks(d->paymentField(), QStringLiteral("400"));
                                         beyond = d->balance()->text();
                                         beyondReason = d->balance()->toolTip();
                                         for (int i = 0; i < 3; ++i)
                                             QTest::keyClick(d->paymentField(), Qt::Key_Backspace);
                                         // Clearing the field does not bring back the blank label.
                                         // An empty field now reads as payment 0, so the opening
                                         // balance shows; the blank belongs to the time before the
                                         // first change.
                                         afterClearing = d->balance()->text();
                                         pressOk(d);
                                     });
    QCOMPARE(atOpening, QString());
    QCOMPARE(beyond, QStringLiteral("no such payment"));
    QVERIFY(beyondReason.contains(QStringLiteral("360 payments")));
    QCOMPARE(afterClearing, QStringLiteral("$ 100000.00"));
}

void ScheduleWhatIfTest::answers_belong_to_the_loan_prepared_last()
{
    ScheduleWindow* older = openSchedule();
    // Changes the session's loan directly. The older window stays open with the schedule of 100000
    // it was built from.
    m_env.session().Loan.setAmountText("200000");
    openSchedule();
    // Asked from the older window, yet the answer is 200000: the dialogs read the shared session
    // table, which the second schedule has overwritten.
    QCOMPARE(balanceAfter(older, QStringLiteral("0")), QStringLiteral("$ 200000.00"));
    QString saved;
    runModal<AdditionalPaymentsDialog>(older->form()->largerPaymentsButton(),
                                       [&](AdditionalPaymentsDialog* d) {
                                           // Adding 0 must save exactly nothing. If the regular
                                           // interest were still that of the older loan, the
                                           // difference between the two loans would show here.
                                           QTest::keyClicks(d->amountField(), QStringLiteral("0"));
                                           saved = d->interestSaved()->text();
                                           pressOk(d);
                                       });
    QCOMPARE(saved, QStringLiteral("$    0.00"));
    // OK restores the regular schedule of the newer loan, not that of the window the dialog was
    // opened from.
    QCOMPARE(m_env.session().Table[0].Balance, 200000.0);
}

void ScheduleWhatIfTest::additional_payments_opens_where_an_open_chart_stays_in_view_data()
{
    QTest::addColumn<QString>("chart");
    QTest::newRow("no chart: over the middle of the frame") << QString();
    // "opened" matches no branch in the test, so the chart stays where the command puts it.
    QTest::newRow("the chart where it opens") << QStringLiteral("opened");
    QTest::newRow("the chart moved to the right") << QStringLiteral("right");
    QTest::newRow("the windows tiled") << QStringLiteral("tiled");
    QTest::newRow("the chart minimised: over the middle") << QStringLiteral("minimised");
}

void ScheduleWhatIfTest::additional_payments_opens_where_an_open_chart_stays_in_view()
{
    QFETCH(QString, chart);
    // Positions on the screen are compared below, and they are settled once the frame is really
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    ScheduleWindow* window = openSchedule();
    QMdiSubWindow* sub = nullptr;
    if (!chart.isEmpty()) {
        m_frame->onCommand(Command::BalanceChart);
        auto* chartWindow = m_frame->workspace().childOfType<BalanceChartWindow>();
        QVERIFY(chartWindow);
        sub = qobject_cast<QMdiSubWindow*>(chartWindow->parentWidget());
        // Puts the chart's right edge on that of the viewport: in a viewport 1000 wide, a chart of
        // 400 goes to x = 600. Its height in the frame is kept.
        if (chart == QLatin1String("right"))
            sub->move(m_frame->workspace().area()->viewport()->width() - sub->width(), sub->y());
        else if (chart == QLatin1String("tiled"))
            m_frame->onCommand(Command::Tile);
        else if (chart == QLatin1String("minimised"))
            sub->showMinimized();
    }
    // Both areas are measured after the windows are arranged and before the dialog opens. They are
    // mapped to screen coordinates, which the geometry of a top-level dialog uses too.
    const QWidget* client = frameClientOf(m_frame.get());
    const QRect clientArea(client->mapToGlobal(QPoint(0, 0)), client->size());
    const QRect chartArea = sub ? QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size()) : QRect();
    QRect placed;
    QRect screen;
    QMdiSubWindow* inFront = nullptr;
    QVERIFY(runModal<AdditionalPaymentsDialog>(
        window->form()->largerPaymentsButton(), [&](AdditionalPaymentsDialog* d) {
            placed = d->frameGeometry();
            screen = d->screen()->availableGeometry();
            // In stacking order the last window of the list is the topmost.
            inFront = m_frame->workspace().area()->subWindowList(QMdiArea::StackingOrder).last();
            pressOk(d);
        }));
    // After OK the window it was opened from, the active one, is in front again.
    auto* scheduleSub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // The chart may have been raised while the dialog was open, so being active and being topmost
    // are checked separately.
    QCOMPARE(m_frame->workspace().area()->activeSubWindow(), scheduleSub);
    QCOMPARE(m_frame->workspace().area()->subWindowList(QMdiArea::StackingOrder).last(), scheduleSub);
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(placed.x())
                                                     .arg(placed.y())
                                                     .arg(placed.width())
                                                     .arg(placed.height())));
    // A minimised chart has nothing to keep in view and is treated like no chart.
    if (chart.isEmpty() || chart == QLatin1String("minimised")) {
        // Allows 8 pixels in all, horizontal and vertical added together: off by 5 and 3 passes,
        // off by 5 and 4 does not.
        QVERIFY2((placed.center() - clientArea.center()).manhattanLength() <= 8,
                 qPrintable(QStringLiteral("dialog %1,%2 %3x%4, frame's client %5,%6 %7x%8")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())
                                .arg(clientArea.x())
                                .arg(clientArea.y())
                                .arg(clientArea.width())
                                .arg(clientArea.height())));
    } else {
        // In front of the schedule window the dialog was opened from, and beside the dialog.
        QCOMPARE(inFront, sub);
        // frameGeometry includes the dialog's title bar and borders, so these may not cover the
        // chart either.
        QVERIFY2(!placed.intersects(chartArea),
                 qPrintable(QStringLiteral("dialog %1,%2 %3x%4, chart %5,%6 %7x%8")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())
                                .arg(chartArea.x())
                                .arg(chartArea.y())
                                .arg(chartArea.width())
                                .arg(chartArea.height())));
    }
}

void ScheduleWhatIfTest::dialogs_show_their_hints_until_they_end()
{
    ScheduleWindow* window = openSchedule();
    QString additional;
    QString remaining;
    runModal<AdditionalPaymentsDialog>(window->form()->largerPaymentsButton(),
                                       [&](AdditionalPaymentsDialog* d) {
                                           additional = m_frame->statusText()->text();
                                           pressOk(d);
                                       });
    // Checked between the two dialogs, so the second one starts from a blank hint and its text
    // cannot be left over from the first.
    QCOMPARE(m_frame->statusText()->text(), testing::stringOf(StringId::BlankHint));
    runModal<RemainingBalanceDialog>(window->form()->remainingBalanceButton(),
                                     [&](RemainingBalanceDialog* d) {
                                         remaining = m_frame->statusText()->text();
                                         pressOk(d);
                                     });
    QCOMPARE(m_frame->statusText()->text(), testing::stringOf(StringId::BlankHint));
    // Compared letter for letter; a change of wording in the program has to be made here too.
    QCOMPARE(additional, QStringLiteral("Affect Of Additional Payments"));
    QCOMPARE(remaining, QStringLiteral("Remaining Balance After Selected Payment"));
}

} // namespace quorvant

// Supplies main() with a QApplication. The .moc include that follows is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(quorvant::ScheduleWhatIfTest)
#include "schedule_what_if_test.moc"
