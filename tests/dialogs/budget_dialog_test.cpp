// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Budget as a user works it: a payment typed key by key, the choice of what
// to solve for by mouse and by its letter, the answer and the refusals in
// place, Use and Close, and the loan changing elsewhere while it is open.
#include "accessibility/accessible_controls.h"
#include "accessibility/accessible_text.h"
#include "dialogkit/control_ids.h"
#include "dialogs/budget_dialog.h"
#include "document/loan_document.h"
#include "formats/parameter_file.h"
#include "help/help_engine.h"
#include "model/budget.h"
#include "model/format.h"
#include "model/session.h"
#include "model/string_table.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/comparison_windows.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need before
// they can carry a BudgetUnknown in a data table. It stands outside namespace quorvant because the
// macro specialises a template of Qt's own.
Q_DECLARE_METATYPE(quorvant::BudgetUnknown)

namespace quorvant {

namespace {

// A text as the dialog shows it, read with its non-breaking spaces as
// spaces.
QString read(const QLabel* label)
{
    // The dialog sets non-breaking spaces inside its amounts, and literals written with plain
    // spaces would never equal them. A check on the spacing itself has to read label->text()
    // instead, since this call hides the difference.
    return label->text().replace(QChar(0xa0), QLatin1Char(' '));
}

// The figures and the sentence as the dialog shows them, one text each.
struct Shown {
    // The members are filled by position in shownBy(), so their order here and the order there
    // must change together. All are QStrings, and the compiler would not notice two of them
    // swapped.
    QString caption;
    QString solved;
    QString payment;
    QString count;
    QString interest;
    QString sentence;
};

Shown shownBy(const BudgetDialog* dialog)
{
    // A snapshot: the texts are copied, so a later key or click does not alter it. The sentence
    // alone goes through read(); the five other texts are compared exactly as the labels hold
    // them.
    return {dialog->solvedCaption()->text(), dialog->solved()->text(),        dialog->paymentAmount()->text(),
            dialog->paymentCount()->text(),  dialog->totalInterest()->text(), read(dialog->sentence())};
}

// Waits until the dialog itself is the active window, the one keys go to.
// QTest::qWaitForWindowActive would not do: it takes a dialog for active
// while the frame that owns it is, and on an X server the frame often
// takes the keyboard a moment before the dialog does.
bool waitForKeyboard(QWidget* dialog)
{
    // Polls while events are processed, and gives false when the default timeout passes without
    // the dialog becoming active, so the caller must look at the result.
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
}

} // namespace

// Each test drives the real frame: openDialog() sends the Budget command, choose() and type() act
// through mouse and keys, and the labels are read back. A slot ending in _data supplies the rows
// of the slot it is named after, and Qt Test runs init() and cleanup() around each row, so a row
// starts with its own frame. A test that needs another loan alters the session's loan before
// opening the dialog, or goes through the document while it is open.
class BudgetDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answers_the_default_loan_for_each_choice_data();
    void answers_the_default_loan_for_each_choice();
    void answers_as_the_solver_does_on_other_loans_data();
    void answers_as_the_solver_does_on_other_loans();
    void the_answer_follows_each_key_and_each_choice();
    void refusals_show_in_place_of_the_figures_and_grey_use_data();
    void refusals_show_in_place_of_the_figures_and_grey_use();
    void before_a_payment_is_typed_it_says_what_the_loan_needs();
    void use_puts_the_answer_into_the_loan_and_the_open_windows_follow_data();
    void use_puts_the_answer_into_the_loan_and_the_open_windows_follow();
    void enter_in_the_payment_field_is_use();
    void close_and_escape_leave_the_loan_as_it_was();
    void the_answer_follows_the_loan_changed_elsewhere();
    void the_windows_schedule_table_is_left_alone();
    void opens_once_with_the_focus_in_the_payment_field();
    void figures_are_values_described_by_their_captions();
    void each_new_answer_is_news_of_the_control_the_user_is_on();
    void help_and_hints();

private:
    BudgetDialog* openDialog();
    void choose(BudgetDialog* dialog, BudgetUnknown unknown);
    void type(BudgetDialog* dialog, const QString& payment);

    // Declared before m_frame, so that it is destroyed after it: the frame is made by this
    // environment and must not outlive it.
    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;
};

void BudgetDialogTest::initTestCase()
{
    // Runs once, ahead of the first init(), so that the accessibility support is in place before a
    // frame or dialog is built. The tests of names, values and announcements rely on it.
    installAccessibility();
}

void BudgetDialogTest::init()
{
    // The environment comes first because makeFrame() builds the frame out of it.
    m_env.init();
    m_frame = m_env.makeFrame();
}

void BudgetDialogTest::cleanup()
{
    // Qt Test calls this after a failed test too, so windows a test left behind are closed here.
    // The order is views, frame, environment, each gone before what it stands on. The check for
    // null covers an init() that did not get as far as making the frame.
    if (m_frame)
        m_frame->workspace().closeAll();
    m_frame.reset();
    m_env.cleanup();
}

BudgetDialog* BudgetDialogTest::openDialog()
{
    // Opens the dialog by its command and then looks it up in the slot where the frame keeps it.
    // The result is null when the slot is empty, holds another kind of window, or the dialog does
    // not get the keyboard in time; callers therefore verify it before use.
    m_frame->onCommand(Command::Budget);
    auto* dialog = qobject_cast<BudgetDialog*>(m_frame->dialogs().kept(DialogSlot::Budget));
    if (dialog && !waitForKeyboard(dialog)) {
        // May be null when no window of the application is active, hence the "none" in the
        // warning.
        const QWidget* active = QApplication::activeWindow();
        qWarning("Budget never took the keyboard; the active window is %s",
                 active ? active->metaObject()->className() : "none");
        // Keys sent to a window without the keyboard would make later checks fail for the wrong
        // reason, so the test stops here with the warning as its explanation.
        return nullptr;
    }
    return dialog;
}

void BudgetDialogTest::choose(BudgetDialog* dialog, BudgetUnknown unknown)
{
    QTest::mouseClick(dialog->choice(unknown), Qt::LeftButton);
}

void BudgetDialogTest::type(BudgetDialog* dialog, const QString& payment)
{
    // Replaces whatever the field holds. The dialog answers on each key, so typing 1500 over an
    // old payment takes it through an empty field, 1, 15 and 150 first; a test that needs an exact
    // sequence of answers sends its keys itself.
    dialog->paymentField()->selectAll();
    QTest::keyClick(dialog->paymentField(), Qt::Key_Delete);
    QTest::keyClicks(dialog->paymentField(), payment);
}

void BudgetDialogTest::answers_the_default_loan_for_each_choice_data()
{
    // The rows below stream their values in the order of these columns, and the test fetches them
    // by name. A column added here needs a value in each row at the same place.
    QTest::addColumn<BudgetUnknown>("unknown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("solved");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("sentence");
    // Thirty years of twelve payments give the count of 360. The amount is the unknown, so the
    // payment it needs comes out at the full 1500.00.
    QTest::newRow("the largest amount")
        << BudgetUnknown::Amount << "1500"
        << "Amount:"
        << "$ 167391.79"
        << "$ 1500.00"
        << "360"
        << "$ 372620.13"
        << "A payment of $ 1500.00 covers $ 167391.79 at 10.25 % in 30 years, which need $ 1500.00.";
    // Rates move in hundredths. At 17.91 % the loan needs 1499.75, and one more hundredth adds
    // roughly 80 cents, which would pass 1500; the payment needed therefore stays a little under
    // the one offered.
    QTest::newRow("the highest rate")
        << BudgetUnknown::Rate << "1500"
        << "Interest rate:"
        << "17.91 %"
        << "$ 1499.75"
        << "360"
        << "$ 439857.10"
        << "A payment of $ 1500.00 covers $ 100000.00 at 17.91 % in 30 years, which need $ 1499.75.";
    // 8 years and 4 months are 8 × 12 + 4 = 100 payments. With 99 the loan would need about 1500.7
    // a month, more than is offered, so 100 is the fewest.
    QTest::newRow("the fewest payments")
        << BudgetUnknown::Duration << "1500"
        << "Duration:"
        << "8 years and 4 months"
        << "$ 1491.18"
        << "100"
        << "$ 49117.60"
        << "A payment of $ 1500.00 covers $ 100000.00 at 10.25 % in 8 years and 4 months, which need "
           "$ 1491.18.";
    // Here the amount's upper limit stops the solve, not the payment: 999999.99 needs 8961.02, and
    // the rest of the 9000 goes unused. The blanks around the typed number also show that they do
    // not make it a refusal.
    QTest::newRow("the largest amount is the limit, and the sentence says so")
        << BudgetUnknown::Amount << " 9000.00 "
        << "Amount:"
        << "$ 999999.99"
        << "$ 8961.02"
        << "360"
        << "$ 2225961.43"
        << "A payment of $ 9000.00 covers the largest amount, $ 999999.99 at 10.25 % in 30 years, which need "
           "$ 8961.02.";
}

void BudgetDialogTest::answers_the_default_loan_for_each_choice()
{
    QFETCH(BudgetUnknown, unknown);
    QFETCH(QString, typed);
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    // The choice is made first, so that each key typed afterwards is already answered for the
    // unknown under test.
    choose(dialog, unknown);
    type(dialog, typed);
    const Shown shown = shownBy(dialog);
    // QTEST compares with the named column of the current row, so these expected values need no
    // QFETCH.
    QTEST(shown.caption, "caption");
    QTEST(shown.solved, "solved");
    QTEST(shown.payment, "payment");
    QTEST(shown.count, "count");
    QTEST(shown.interest, "interest");
    QTEST(shown.sentence, "sentence");
    // Where the sentence breaks into lines, no dollar sign is left without
    // its amount and no per cent sign without its rate.
    QVERIFY(!dialog->sentence()->text().contains(QStringLiteral("$ ")));
    // These two checks take the label's raw text on purpose. Through read() the non-breaking
    // spaces would turn into plain ones and both checks would fail.
    QVERIFY(!dialog->sentence()->text().contains(QStringLiteral(" %")));
    QVERIFY(!dialog->refusal()->isVisible());
    QVERIFY(dialog->useButton()->isEnabled());
}

void BudgetDialogTest::answers_as_the_solver_does_on_other_loans_data()
{
    // The figures vary what the default loan leaves alone: payments a year, an odd duration, a
    // balloon and the interest method. No expected results stand here, because the test asks the
    // solver for them.
    QTest::addColumn<int>("numPay");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("balloon");
    QTest::addColumn<int>("intsw");
    QTest::addColumn<QString>("typed");
    QTest::newRow("quarterly, 12 years and 3 quarters") << 4 << 12 << 3 << 0 << 89 << "4000";
    QTest::newRow("half-monthly with a balloon") << 24 << 15 << 0 << 200 << 89 << "520.40";
    QTest::newRow("yearly, Rule of 78") << 1 << 20 << 0 << 0 << 78 << "14000";
}

// Each choice shows the figures of the solver's own answer for the loan.
void BudgetDialogTest::answers_as_the_solver_does_on_other_loans()
{
    QFETCH(int, numPay);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, balloon);
    QFETCH(int, intsw);
    QFETCH(QString, typed);
    // A reference to the session's own loan, changed before the dialog opens so that the dialog
    // starts from it. The same loan is handed to the solver below, which keeps both answers on
    // equal terms.
    LoanRecord& loan = m_env.session().Loan;
    loan.NumPay = static_cast<Int16>(numPay);
    loan.Years = static_cast<Int16>(years);
    loan.Months = static_cast<Int16>(months);
    loan.Balloon = static_cast<Int16>(balloon);
    loan.Intsw = static_cast<Int16>(intsw);
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    // Typed once for all three choices: in the loop a click alone has to bring the new answer.
    type(dialog, typed);
    // A table of the test's own, so that the expected solve does not write over the session's
    // schedule. It is kept on the heap because a schedule has hundreds of rows.
    const auto table = std::make_unique<ScheduleTable>();
    for (const BudgetUnknown unknown :
         {BudgetUnknown::Amount, BudgetUnknown::Rate, BudgetUnknown::Duration}) {
        choose(dialog, unknown);
        const BudgetAnswer answer = solveBudget(loan, typed.toDouble(), unknown, *table);
        // An unanswered solve would leave nothing to compare with, so it fails the row here and
        // prints the solver's message.
        QVERIFY2(answer.answered(), answer.message.c_str());
        // The solved figure has a different form for each unknown: dollars with two decimals, a
        // rate with two decimals and a per cent sign (%% prints one), or a duration in words.
        const QString solved =
            unknown == BudgetUnknown::Amount ? QString::fromStdString(format("$ %.2f", answer.loan.Amount))
            : unknown == BudgetUnknown::Rate
                ? QString::fromStdString(format("%.2f %%", answer.loan.Intrate))
                : QString::fromStdString(durationText(answer.loan.Years, answer.loan.Months));
        const Shown shown = shownBy(dialog);
        QCOMPARE(shown.solved, solved);
        QCOMPARE(shown.payment, QString::fromStdString(format("$ %.2f", answer.loan.PaymentAmount)));
        QCOMPARE(shown.count, QString::number(answer.loan.PaymentCount));
        QCOMPARE(shown.interest, QString::fromStdString(format("$ %.2f", answer.loan.TotalInterest)));
        // Works because shownBy() has already put plain spaces into the sentence; the solver's
        // message has no others.
        QCOMPARE(shown.sentence, QString::fromStdString(answer.message));
    }
}

void BudgetDialogTest::the_answer_follows_each_key_and_each_choice()
{
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    QLineEdit* field = dialog->paymentField();
    // "1" is less than even the smallest amount needs; "15" covers it.
    QTest::keyClick(field, Qt::Key_1);
    QVERIFY(dialog->refusal()->isVisible());
    // The refusal quotes the cheapest loan the choice allows, here the smallest amount of 1000.
    // About 8.961 a month pays it off, and the figure shown goes up to the next cent, 8.97.
    QCOMPARE(read(dialog->refusal()),
             QStringLiteral("A payment of $ 1.00 does not cover $ 1000.00 at 10.25 % in 30 years, which "
                            "need $ 8.97."));
    QVERIFY(!dialog->useButton()->isEnabled());
    QTest::keyClick(field, Qt::Key_5);
    QVERIFY(!dialog->refusal()->isVisible());
    // A hundredth of the 167391.79 that 1500 covers is 1673.9179. The answer is cut to 1673.91,
    // since a cent more of loan would need slightly more than 15.00.
    QCOMPARE(dialog->solved()->text(), QStringLiteral("$ 1673.91"));
    QTest::keyClicks(field, QStringLiteral("00"));
    QCOMPARE(dialog->solved()->text(), QStringLiteral("$ 167391.79"));
    // Alt and a choice's letter choose it with a click the button shows.
    QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
    // An Alt letter animates the button's click, and the check mark follows when the button comes
    // up again a moment later. An immediate check would be too early, hence the waiting form.
    QTRY_VERIFY(dialog->choice(BudgetUnknown::Rate)->isChecked());
    QCOMPARE(dialog->solved()->text(), QStringLiteral("17.91 %"));
    QTest::keyClick(dialog, Qt::Key_D, Qt::AltModifier);
    // The caption changes with the answer, so once it has been waited for, the solved figure can
    // be read at once.
    QTRY_COMPARE(dialog->solvedCaption()->text(), QStringLiteral("Duration:"));
    QCOMPARE(dialog->solved()->text(), QStringLiteral("8 years and 4 months"));
    // The payment is still 1500, so going back to the first choice must give the first answer
    // again.
    choose(dialog, BudgetUnknown::Amount);
    QCOMPARE(dialog->solved()->text(), QStringLiteral("$ 167391.79"));
    // Alt+P goes back to the payment, all of it selected, so that what is
    // typed replaces it.
    QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), field);
    // Typed without clearing the field: had Alt+P not selected the old payment, the field would
    // now hold 1500 and 900 run together. The answer is in proportion too, 167391.79 × 900 / 1500
    // = 100435.07.
    QTest::keyClicks(field, QStringLiteral("900"));
    QCOMPARE(field->text(), QStringLiteral("900"));
    QCOMPARE(dialog->solved()->text(), QStringLiteral("$ 100435.07"));
}

void BudgetDialogTest::refusals_show_in_place_of_the_figures_and_grey_use_data()
{
    QTest::addColumn<BudgetUnknown>("unknown");
    QTest::addColumn<int>("numPay");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    // One comma standing where a decimal point could gets a suggestion with the point put in. In
    // "1,500.00" further down, the comma comes beside a point, so that text is merely called no
    // number.
    QTest::newRow("a decimal comma") << BudgetUnknown::Amount << 12 << "1500,50"
                                     << "Use a decimal point: 1500.50";
    QTest::newRow("a dollar sign") << BudgetUnknown::Amount << 12 << "$1500"
                                   << "Not a number: $1500";
    QTest::newRow("thousands separated") << BudgetUnknown::Amount << 12 << "1,500.00"
                                         << "Not a number: 1,500.00";
    QTest::newRow("a number and more") << BudgetUnknown::Rate << 12 << "1500 a month"
                                       << "Not a number: 1500 a month";
    // With 10000000 below, this row steps over either end of the permitted payments: 0 is under
    // the lowest cent, and 10000000 is one cent above 9,999,999.99.
    QTest::newRow("no payment at all") << BudgetUnknown::Amount << 12 << "0"
                                       << "Payment must be between $0.01 and $9,999,999.99";
    QTest::newRow("more than any loan needs") << BudgetUnknown::Amount << 12 << "10000000"
                                              << "Payment must be between $0.01 and $9,999,999.99";
    QTest::newRow("between two cents") << BudgetUnknown::Duration << 12 << "1500.005"
                                       << "Payment must be in whole cents";
    // Interest alone on 100000 at 10.25 % is about 854.17 a month, so 400 cannot pay off the loan
    // however long it runs. The refusal quotes the longest duration, the one with the lowest
    // payment.
    QTest::newRow("the longest duration needs more")
        << BudgetUnknown::Duration << 12 << "400"
        << "A payment of $ 400.00 does not cover $ 100000.00 at 10.25 % in 35 years and 11 months or less, "
           "which need $ 876.60.";
    // 300 would repay the bare 100000 in 360 payments of about 277.78, but even the lowest rate of
    // 1.00 % lifts the need to 321.64. The refusal therefore names that rate, not the loan's own.
    QTest::newRow("the lowest rate needs more")
        << BudgetUnknown::Rate << 12 << "300.00"
        << "A payment of $ 300.00 does not cover $ 100000.00 at 1.00 % in 30 years, which need $ 321.64.";
    QTest::newRow("payments a year only a hand-edited file holds")
        << BudgetUnknown::Amount << 6 << "1500"
        << QString::fromStdString(checkLoan([] {
                                      // The expected text is taken from checkLoan() for a default
                                      // loan with the same 6 payments a year, so the row holds
                                      // whatever the wording is.
                                      LoanRecord loan;
                                      loan.NumPay = 6;
                                      return loan;
                                  }())
                                      .reason());
}

void BudgetDialogTest::refusals_show_in_place_of_the_figures_and_grey_use()
{
    QFETCH(BudgetUnknown, unknown);
    QFETCH(int, numPay);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    // Set before the dialog opens. The row with 6 payments a year gives a loan that fails
    // checkLoan() for any payment.
    m_env.session().Loan.NumPay = static_cast<Int16>(numPay);
    // A copy, not a reference, because it must keep the state from before the dialog had a chance
    // to touch the loan.
    const LoanRecord before = m_env.session().Loan;
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    choose(dialog, unknown);
    // An answer first, which the refusal must take away.
    if (numPay == 12) {
        // Left out for the loan with 6 payments a year, for which no payment brings an answer that
        // could be taken away.
        type(dialog, QStringLiteral("1500"));
        QVERIFY(!dialog->solved()->text().isEmpty());
    }
    type(dialog, typed);
    // Guards the row that computes its expected text: if checkLoan() gave no reason, an empty
    // refusal would match an empty label and prove nothing.
    QVERIFY(!refusal.isEmpty());
    QCOMPARE(read(dialog->refusal()), refusal);
    QVERIFY(dialog->refusal()->isVisible());
    const Shown shown = shownBy(dialog);
    // The caption is not in this list, since it names the chosen unknown and is no result. The
    // other five texts must be empty, or an old answer would stand beside the refusal.
    for (const QString& figure : {shown.solved, shown.payment, shown.count, shown.interest, shown.sentence})
        QCOMPARE(figure, QString());
    QVERIFY(!dialog->useButton()->isEnabled());
    // Enter uses nothing and the dialog stays.
    QTest::keyClick(dialog->paymentField(), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    // Comparing the text of the parameter file covers each field that is saved in one step, and a
    // difference shows up readably in the failure.
    QCOMPARE(parameterFileText(m_env.session().Loan), parameterFileText(before));
    QVERIFY(!m_env.session().ParametersChanged);
}

void BudgetDialogTest::before_a_payment_is_typed_it_says_what_the_loan_needs()
{
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->paymentField()->text(), QString());
    // The typed payment decides whether there is an answer; without one the dialog still computes
    // the loan as it is. Its solved figure stays empty and Use stays grey, since there is nothing
    // to put into the loan.
    QCOMPARE(read(dialog->sentence()), QStringLiteral("The loan as it stands needs $ 896.11 a payment."));
    QCOMPARE(dialog->solved()->text(), QString());
    QVERIFY(!dialog->refusal()->isVisible());
    QVERIFY(!dialog->useButton()->isEnabled());
    type(dialog, QStringLiteral("1500"));
    // Blanks count as an empty field. They bring the opening sentence back in place of the answer
    // for 1500, and are not refused as something that is no number.
    type(dialog, QStringLiteral("  "));
    QCOMPARE(read(dialog->sentence()), QStringLiteral("The loan as it stands needs $ 896.11 a payment."));
    // A loan that cannot be computed as it stands says nothing until asked.
    m_env.document().changeLoan([](LoanRecord& loan) { loan.setIntrateText("0"); });
    QCOMPARE(read(dialog->sentence()), QString());
    // The rate of 0 is what stops the loan from being computed, and here the rate becomes the
    // unknown. Its stored value then no longer matters, and the answer is the same 17.91 % as for
    // the default loan.
    choose(dialog, BudgetUnknown::Rate);
    type(dialog, QStringLiteral("1500"));
    QCOMPARE(dialog->solved()->text(), QStringLiteral("17.91 %"));
}

void BudgetDialogTest::use_puts_the_answer_into_the_loan_and_the_open_windows_follow_data()
{
    QTest::addColumn<BudgetUnknown>("unknown");
    QTest::addColumn<QString>("amountText");
    QTest::addColumn<QString>("intrateText");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("firstAmount"); // the payment table's first column and first row
    QTest::addColumn<QString>("firstRate");
    QTest::addColumn<QString>("firstPayment");
    // The table heads its columns with whole dollars, so 167391.79 appears as 167392. Its payments
    // can differ by a cent from the dialog's: 1499.74 here against 1499.75 there for the rate,
    // 1491.17 against 1491.18 for the duration.
    QTest::newRow("amount") << BudgetUnknown::Amount << "167391.79"
                            << "10.25" << 30 << 0 << "167392"
                            << "10.25%"
                            << "1500.00";
    QTest::newRow("rate") << BudgetUnknown::Rate << "100000.00"
                          << "17.91" << 30 << 0 << "100000"
                          << "17.91%"
                          << "1499.74";
    QTest::newRow("duration") << BudgetUnknown::Duration << "100000.00"
                              << "10.25" << 8 << 4 << "100000"
                              << "10.25%"
                              << "1491.17";
}

void BudgetDialogTest::use_puts_the_answer_into_the_loan_and_the_open_windows_follow()
{
    QFETCH(BudgetUnknown, unknown);
    // The table is opened before the dialog, so that it has to follow a change made while it is on
    // screen.
    m_frame->onCommand(Command::PaymentTable);
    auto* payments = m_frame->workspace().childOfType<PaymentTableWindow>();
    QVERIFY(payments);
    // Headings and cells are read through the accessible table interface, which gives them as
    // text. The same pointer serves before and after Use, so the table must keep its grid widget
    // while it updates.
    QAccessibleTableInterface* grid =
        QAccessible::queryAccessibleInterface(payments->figures())->tableInterface();
    QVERIFY(grid);
    // The starting value for the default loan. Without it the last check could not tell an updated
    // table from one that had shown the new payment all along.
    QCOMPARE(grid->cellAt(0, 0)->text(QAccessible::Value), QStringLiteral("896.10"));
    // Made after the windows that open on the loan, so it counts the signals from here on: none
    // while the payment is typed, then one for Use.
    QSignalSpy changed(&m_env.document(), &LoanDocument::loanChanged);
    // A QPointer becomes null when the dialog is deleted, which is how the test sees later that
    // Use has ended it.
    QPointer<BudgetDialog> dialog = openDialog();
    QVERIFY(dialog);
    choose(dialog, unknown);
    type(dialog, QStringLiteral("1500"));
    QCOMPARE(changed.count(), 0);
    QTest::mouseClick(dialog->useButton(), Qt::LeftButton);

    // Read directly after the click, without waiting, so Use must have stored the answer by the
    // time the mouse event returns.
    const LoanRecord& loan = m_env.session().Loan;
    QTEST(QString::fromStdString(loan.AmountText), "amountText");
    QTEST(QString::fromStdString(loan.IntrateText), "intrateText");
    // Widened to int because QTEST needs the value to have exactly the type of its column.
    QTEST(int{loan.Years}, "years");
    QTEST(int{loan.Months}, "months");
    QVERIFY(m_env.session().ParametersChanged);
    // Amount, rate and duration go into the loan as one change. A signal for each field would make
    // the open windows recompute on a loan half altered.
    QCOMPARE(changed.count(), 1);
    // The dialog is deleted later by the event loop, not inside the click, so this has to wait.
    QTRY_VERIFY(!dialog);
    QVERIFY(!m_frame->dialogs().kept(DialogSlot::Budget));
    QTEST(grid->columnDescription(0), "firstAmount");
    QTEST(grid->rowDescription(0), "firstRate");
    QTEST(grid->cellAt(0, 0)->text(QAccessible::Value), "firstPayment");
    // The save question asks about the changed loan.
    m_env.expectBox(QStringLiteral("Save current changes"), IDCANCEL);
    // The box is answered with Cancel, which keeps the frame open, and close() reports that as
    // false.
    QVERIFY(!m_frame->close());
    QVERIFY(m_env.allExpectedBoxesShown());
}

void BudgetDialogTest::enter_in_the_payment_field_is_use()
{
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    choose(dialog, BudgetUnknown::Duration);
    // The click on the choice can leave the focus on the button, and Enter has to come from the
    // field here.
    dialog->paymentField()->setFocus();
    type(dialog, QStringLiteral("1000"));
    QTest::keyClick(dialog->paymentField(), Qt::Key_Return);
    // 1000 a month needs about 226.4 payments at 10.25 %, so the fewest whole number is 227, which
    // is 18 × 12 + 11.
    QCOMPARE(m_env.session().Loan.Years, Int16{18});
    QCOMPARE(m_env.session().Loan.Months, Int16{11});
    QVERIFY(m_env.session().ParametersChanged);
    QTRY_VERIFY(!m_frame->dialogs().kept(DialogSlot::Budget));
}

void BudgetDialogTest::close_and_escape_leave_the_loan_as_it_was()
{
    const std::string before = parameterFileText(m_env.session().Loan);
    // The second pass also shows that the command opens a fresh dialog once the first has gone.
    for (const bool escape : {false, true}) {
        QPointer<BudgetDialog> dialog = openDialog();
        QVERIFY(dialog);
        type(dialog, QStringLiteral("1500"));
        QVERIFY(dialog->useButton()->isEnabled());
        if (escape)
            QTest::keyClick(dialog->paymentField(), Qt::Key_Escape);
        else
            QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Cancel), Qt::LeftButton);
        // The next pass must not start before the old dialog has left, or the command would find
        // that one again.
        QTRY_VERIFY(!dialog);
        QCOMPARE(parameterFileText(m_env.session().Loan), before);
        QVERIFY(!m_env.session().ParametersChanged);
    }
}

void BudgetDialogTest::the_answer_follows_the_loan_changed_elsewhere()
{
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    type(dialog, QStringLiteral("1500"));
    QCOMPARE(dialog->solved()->text(), QStringLiteral("$ 167391.79"));
    m_env.document().changeLoan([](LoanRecord& loan) { loan.setIntrateText("6.5"); });
    const auto table = std::make_unique<ScheduleTable>();
    // Solved from the session's loan after the change, so the expected answer already has the new
    // rate. The payment was not typed again: the change of the loan alone must have refreshed the
    // dialog.
    const BudgetAnswer atSixAndAHalf =
        solveBudget(m_env.session().Loan, 1500.00, BudgetUnknown::Amount, *table);
    QCOMPARE(dialog->solved()->text(), QString::fromStdString(format("$ %.2f", atSixAndAHalf.loan.Amount)));
    QCOMPARE(read(dialog->sentence()), QString::fromStdString(atSixAndAHalf.message));

    // A loan with no payments at all is refused in place.
    m_env.document().changeLoan([](LoanRecord& loan) { loan.Years = 0; });
    QVERIFY(dialog->refusal()->isVisible());
    // The default loan has 0 months, so setting the years to 0 leaves no duration at all.
    QCOMPARE(read(dialog->refusal()), QString::fromStdString(checkLoan(m_env.session().Loan).reason()));
    QVERIFY(!dialog->useButton()->isEnabled());

    // Another file opened: its loan's answer.
    QFile other(m_env.workFolder() + QStringLiteral("/short.qrv"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // A file with four keys is enough for the loader. One year and 6 months at twelve payments a
    // year give the 18 payments checked at the end.
    other.write("[Quorvant]\r\nAmount=20000\r\nIntrate=7.5\r\nYears=1\r\nMonths=6\r\n");
    // Closed before it is opened as a document, so that the bytes are on disk when they are read.
    other.close();
    QVERIFY(m_env.document().openFile("short.qrv"));
    // Makes sure the file was really read, before the answers for its loan are compared.
    QCOMPARE(m_env.session().Loan.Months, Int16{6});
    const BudgetAnswer ofTheFile = solveBudget(m_env.session().Loan, 1500.00, BudgetUnknown::Amount, *table);
    QVERIFY(ofTheFile.answered());
    QVERIFY(!dialog->refusal()->isVisible());
    QCOMPARE(dialog->solved()->text(), QString::fromStdString(format("$ %.2f", ofTheFile.loan.Amount)));
    QCOMPARE(dialog->paymentCount()->text(), QStringLiteral("18"));
    QVERIFY(dialog->useButton()->isEnabled());
}

void BudgetDialogTest::the_windows_schedule_table_is_left_alone()
{
    // Fills the session's table first, since an empty one could be left alone without that proving
    // much.
    m_env.document().computeSchedule();
    const ScheduleTable& table = m_env.session().Table;
    const LoanRecord loanBefore = m_env.session().Loan;
    // The rows a solve for 1500 would write over: its durations and amounts
    // have other balances in each of them.
    const auto rows = [&table] {
        // The lambda holds the table by reference and copies two figures from rows 0 to 360, so
        // calling it again later gives the state at that moment. The doubles can be compared
        // exactly, because rows nobody writes keep their bits.
        std::vector<std::pair<double, double>> held;
        for (int k = 0; k <= 360; ++k)
            held.emplace_back(table[k].Balance, table[k].Interest);
        return held;
    };
    const auto before = rows();
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    for (const BudgetUnknown unknown :
         {BudgetUnknown::Amount, BudgetUnknown::Rate, BudgetUnknown::Duration}) {
        choose(dialog, unknown);
        type(dialog, QStringLiteral("1500"));
        QVERIFY(!dialog->solved()->text().isEmpty());
    }
    QVERIFY(rows() == before);
    // The results kept in the loan are checked beside the table, because a solve computes a
    // payment and a count of its own for each loan it tries.
    QCOMPARE(m_env.session().Loan.PaymentAmount, loanBefore.PaymentAmount);
    QCOMPARE(m_env.session().Loan.PaymentCount, loanBefore.PaymentCount);
}

void BudgetDialogTest::opens_once_with_the_focus_in_the_payment_field()
{
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Budget"));
    QCOMPARE(QApplication::focusWidget(), dialog->paymentField());
    QVERIFY(dialog->choice(BudgetUnknown::Amount)->isChecked());
    // The dialog must leave the rest of the frame usable, as the loan can be edited or another
    // file opened while it is up.
    QVERIFY(!dialog->isModal());
    type(dialog, QStringLiteral("1500"));
    // A second command brings the open one forward, as it stands.
    m_frame->activateWindow();
    m_frame->onCommand(Command::Budget);
    // The same object, not a new dialog in the same slot; the count of children below rules out a
    // second one beside it.
    QCOMPARE(m_frame->dialogs().kept(DialogSlot::Budget), dialog);
    QCOMPARE(m_frame->findChildren<BudgetDialog*>().size(), 1);
    QVERIFY(waitForKeyboard(dialog));
    QTRY_COMPARE(QApplication::focusWidget(), dialog->paymentField());
    // Bringing the dialog forward must not reset it, so the payment typed before is still there.
    QCOMPARE(dialog->paymentField()->text(), QStringLiteral("1500"));
}

// Whether each change is told is read on a real accessibility bus by the
// tree walk (tests/shell/accessibility_tree.py): without one, Qt passes no
// event on.
void BudgetDialogTest::figures_are_values_described_by_their_captions()
{
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    const auto accessible = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
    QCOMPARE(accessible(dialog->paymentField())->text(QAccessible::Name),
             QStringLiteral("Payment you can make:"));
    QAccessibleInterface* rate = accessible(dialog->choice(BudgetUnknown::Rate));
    QCOMPARE(rate->role(), QAccessible::RadioButton);
    QCOMPARE(rate->text(QAccessible::Name), QStringLiteral("Interest Rate"));

    type(dialog, QStringLiteral("1500"));
    // Kept across the change of choice below: the label stays the same object while its value and
    // its description change.
    QAccessibleInterface* solved = accessible(dialog->solved());
    QCOMPARE(solved->text(QAccessible::Description), QStringLiteral("Amount:"));
    // The accessible value is the bare number, without the dollar sign or the words on the label.
    // QCOMPARE allows doubles the usual tiny rounding difference.
    QCOMPARE(solved->valueInterface()->currentValue().toDouble(), 167391.79);
    choose(dialog, BudgetUnknown::Rate);
    // The caption before the solved figure describes it, whatever is solved.
    QCOMPARE(solved->text(QAccessible::Description), QStringLiteral("Interest rate:"));
    QCOMPARE(solved->valueInterface()->currentValue().toDouble(), 17.91);
    const auto figure = [&](QLabel* label) { return accessible(label)->valueInterface()->currentValue(); };
    QCOMPARE(accessible(dialog->paymentAmount())->text(QAccessible::Description), QStringLiteral("Payment:"));
    QCOMPARE(figure(dialog->paymentAmount()).toDouble(), 1499.75);
    QCOMPARE(accessible(dialog->paymentCount())->text(QAccessible::Description),
             QStringLiteral("Number of payments:"));
    QCOMPARE(figure(dialog->paymentCount()).toDouble(), 360.0);
    QCOMPARE(accessible(dialog->totalInterest())->text(QAccessible::Description),
             QStringLiteral("Total interest:"));
    QCOMPARE(figure(dialog->totalInterest()).toDouble(), 439857.10);
    // A refusal leaves the figures without a value.
    type(dialog, QStringLiteral("15,00"));
    // An invalid variant means that there is no value. A 0 here would be read out as a payment of
    // nothing.
    QVERIFY(!figure(dialog->paymentAmount()).isValid());
}

// What a screen reader says of each change: the figures that changed, with
// their captions, or the refusal shown in their place, to the control that
// has the focus; the field the user has left keeps no figures gone since.
void BudgetDialogTest::each_new_answer_is_news_of_the_control_the_user_is_on()
{
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    QLineEdit* field = dialog->paymentField();
    QTest::keyClick(field, Qt::Key_1);
    // The announcement quotes the refusal with its non-breaking spaces, so they are replaced
    // before comparing, as read() does for a label.
    QCOMPARE(announcement(field).replace(QChar(0xa0), QLatin1Char(' ')),
             QStringLiteral("A payment of $ 1.00 does not cover $ 1000.00 at 10.25 % in 30 years, which need "
                            "$ 8.97."));
    QTest::keyClick(field, Qt::Key_5);
    // The refusal before had emptied the figures, so each of the four counts as changed and is
    // told with its caption.
    QCOMPARE(announcement(field),
             QStringLiteral("Amount: $ 1673.91, Payment: $ 15.00, Number of payments: 360, "
                            "Total interest: $ 3737.86"));
    // Still 360 payments: not said again.
    QTest::keyClicks(field, QStringLiteral("00"));
    QCOMPARE(announcement(field),
             QStringLiteral("Amount: $ 167391.79, Payment: $ 1500.00, Total interest: $ 372620.13"));
    QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
    QRadioButton* rate = dialog->choice(BudgetUnknown::Rate);
    QTRY_VERIFY(rate->isChecked());
    QCOMPARE(QApplication::focusWidget(), rate);
    // The news now belongs to the choice that took the focus. The count is missing again, since
    // this answer has 360 payments as well.
    QCOMPARE(announcement(rate),
             QStringLiteral("Interest rate: 17.91 %, Payment: $ 1499.75, Total interest: $ 439857.10"));
    QCOMPARE(announcement(field), QString());
    QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
    // Alt+P has selected the 1500, so these keys replace it. Of the refusals met on the way, the
    // one for the complete text is left to be announced.
    QTest::keyClicks(field, QStringLiteral("1,5"));
    QCOMPARE(announcement(field), QStringLiteral("Use a decimal point: 1.5"));
}

void BudgetDialogTest::help_and_hints()
{
    BudgetDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(m_frame->statusText()->text(), testing::stringOf(StringId::BudgetHint));
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Help), Qt::LeftButton);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("24000"));
    // Asking for help must not close the dialog.
    QVERIFY(m_frame->dialogs().kept(DialogSlot::Budget));
    // F1 with the key in the payment field, whichever window a window
    // manager activates once the help window has gone.
    m_frame->helpEngine().quit();
    QTest::keyClick(dialog->paymentField(), Qt::Key_F1);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("24000"));
    dialog->close();
    // Closing the dialog puts a single blank in the status line in place of the hint, not an empty
    // text.
    QCOMPARE(m_frame->statusText()->text(), QStringLiteral(" "));
    QVERIFY(!m_env.session().ParametersChanged);

    // The rest checks the menu row of the command and needs no dialog. The help topic is looked up
    // as well, so that a row cannot point to a topic that does not exist.
    const CommandRow* row = findCommand(commandTable(), Command::Budget);
    QVERIFY(row);
    QCOMPARE(QString::fromUtf8(row->text), QStringLiteral("&Budget..."));
    QCOMPARE(QString::fromUtf8(row->hint), QStringLiteral("Solve the loan for the payment you can make"));
    QVERIFY(row->menu == MenuTitle::Options);
    QVERIFY(HelpEngine::hasTopic(row->helpTopic));
}

} // namespace quorvant

// Expands to main() with a QApplication, which widgets need, and runs the slots in the order they
// are declared. The include after it brings in moc's output, necessary because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(quorvant::BudgetDialogTest)
#include "budget_dialog_test.moc"
