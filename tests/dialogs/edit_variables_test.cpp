// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Edit Variables as a user fills it in: typing, Tab, Enter, the spin arrows,
// the range messages on leaving a field, OK and Cancel.
#include "dialogkit/control_ids.h"
#include "dialogkit/spin_control.h"
#include "dialogs/edit_variables_dialog.h"
#include "formats/parameter_file.h"
#include "help/help_engine.h"
#include "model/loan_fields.h"
#include "model/session.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace quorvant {

namespace {

// Types `text` key by key, letters beyond ASCII included.
void typeText(QWidget* widget, const QString& text)
{
    // QTest::keyClicks maps characters to key codes and is no use for letters such as é. Here each
    // event carries its character as text under Key_unknown, and a line edit inserts the text
    // without needing the code.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// openDialog() sends the Edit command and puts the focus in Amount, where most tests begin. Keys
// and clicks then fill the fields, and the outcome is read from the session's loan, the recorded
// message boxes and the focus. A box has to be announced with expectBox() before the key or click
// that raises it, because its answer must be ready when it appears. Tests with a _data slot run
// once for each row, between init() and cleanup().
class EditVariablesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening_on_the_default_loan_shows_its_fields_and_hint();
    void leaving_the_amount_checks_its_range_data();
    void leaving_the_amount_checks_its_range();
    void leaving_the_rate_checks_its_range_data();
    void leaving_the_rate_checks_its_range();
    void two_refused_fields_do_not_take_the_focus_from_each_other();
    void amount_confirmed_with_enter_is_stored_unchecked();
    void a_text_that_is_no_number_is_refused_by_enter_data();
    void a_text_that_is_no_number_is_refused_by_enter();
    void ok_stores_every_field_as_typed();
    void each_text_of_the_loan_has_its_field_which_holds_and_stores_it_data();
    void each_text_of_the_loan_has_its_field_which_holds_and_stores_it();
    void text_longer_than_its_field_is_cut_on_ok_data();
    void text_longer_than_its_field_is_cut_on_ok();
    void typed_years_outside_the_spin_range_are_stored_and_the_spin_keeps_its_own_value();
    void spin_arrows_step_within_their_range_data();
    void spin_arrows_step_within_their_range();
    void step_keys_in_years_and_months_move_their_spins();
    void cancel_writes_nothing();
    void a_pasted_line_break_becomes_blanks_and_the_settings_file_keeps_its_lines();
    void control_characters_become_blanks_in_every_field_data();
    void control_characters_become_blanks_in_every_field();
    void cancel_with_a_bad_value_ends_the_dialog_without_a_check_data();
    void cancel_with_a_bad_value_ends_the_dialog_without_a_check();
    void a_bad_value_is_still_checked_when_the_focus_goes_to_ok();
    void help_button_and_f1_open_topic_10000();
    void a_second_edit_command_brings_the_open_dialog_forward();
    void fields_show_red_text_on_white();

private:
    EditVariablesDialog* openDialog();
    QString statusLine() const { return m_frame->statusText()->text(); }

    testing::WindowTest m_env;
    // Declared after m_env so that it is destroyed first; cleanup() keeps the same order when a
    // test ends.
    std::unique_ptr<FrameWindow> m_frame;
};

void EditVariablesTest::init()
{
    m_env.init();
    m_frame = m_env.makeFrame();
}

void EditVariablesTest::cleanup()
{
    m_frame.reset();
    m_env.cleanup();
}

EditVariablesDialog* EditVariablesTest::openDialog()
{
    m_frame->onCommand(Command::Edit);
    auto* dialog = qobject_cast<EditVariablesDialog*>(m_frame->dialogs().kept(DialogSlot::Edit));
    // The focus is set once the window is active, so that the keys that follow reach Amount. The
    // dialog is returned even if it did not become active in time, and is null if the slot holds
    // no such dialog.
    if (dialog && QTest::qWaitForWindowActive(dialog))
        dialog->field(EditControl::Amount)->setFocus();
    return dialog;
}

void EditVariablesTest::opening_on_the_default_loan_shows_its_fields_and_hint()
{
    EditVariablesDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Variables"));
    QCOMPARE(dialog->field(EditControl::Amount)->text(), QStringLiteral("100000.00"));
    QCOMPARE(dialog->field(EditControl::InterestRate)->text(), QStringLiteral("10.25"));
    QCOMPARE(dialog->field(EditControl::Years)->text(), QStringLiteral("30"));
    QCOMPARE(dialog->field(EditControl::Months)->text(), QStringLiteral("0"));
    // Relies on the ids running without a gap from Description to the last of the three fields
    // from ForName on. An unset text of the default loan is one blank, not an empty string.
    for (int id = EditControl::Description; id <= EditControl::ForName + 2; ++id)
        QCOMPARE(dialog->field(id)->text(), QStringLiteral(" "));
    QCOMPARE(statusLine(), QStringLiteral("Edit data for calculation of amortization"));
}

namespace {

// Shared by the tests of leaving a field and those of Enter. The dialog also gives this message
// for a text that is no number, such as "1000abc", not just for a number outside the range.
const QString AmountRange = QStringLiteral("Amount must be between $1,000.00 and $999,999.99");
const QString RateRange = QStringLiteral("Interest rate must be between 1.00% and 20.00%");

} // namespace

// Both ends of the range belong to it: 1000 and 999999.99 pass, while a cent less or more does
// not. An empty refusal marks a row in which the amount is accepted.
void EditVariablesTest::leaving_the_amount_checks_its_range_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // none when the amount is taken
    QTest::newRow("999 is too small") << "999" << AmountRange;
    QTest::newRow("999.99 is too small") << "999.99" << AmountRange;
    QTest::newRow("1000 is the lowest") << "1000" << QString();
    QTest::newRow("999999.99 is the highest") << "999999.99" << QString();
    QTest::newRow("1000000 is too large") << "1000000" << AmountRange;
    QTest::newRow("letters are 0") << "abc" << AmountRange;
    // Read as 100000, which lies within the range; the text is judged by its value, not by its
    // digits.
    QTest::newRow("exponent form 1e5") << "1e5" << QString();
    QTest::newRow("blanks around the number") << " 2000 " << QString();
    // A single comma is answered with the same text and a point in its place. The suggestion takes
    // the place of the range message.
    QTest::newRow("a decimal comma") << "100000,50"
                                     << "Use a decimal point: 100000.50";
    QTest::newRow("letters after the number") << "1000abc" << AmountRange;
    QTest::newRow("a second number after a blank") << "1000 5" << AmountRange;
}

void EditVariablesTest::leaving_the_amount_checks_its_range()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    EditVariablesDialog* dialog = openDialog();
    QLineEdit* amount = dialog->field(EditControl::Amount);
    // The field opens with 100000.00 in it, and selecting that makes the typed text replace it.
    amount->selectAll();
    QTest::keyClicks(amount, typed);
    if (!refusal.isEmpty())
        m_env.expectBox(refusal);
    // Tab takes the focus away, and that is what starts the check. The expected box has to be
    // registered by now.
    QTest::keyClick(amount, Qt::Key_Tab);
    if (refusal.isEmpty()) {
        QVERIFY(m_env.boxes().isEmpty());
        // An accepted amount lets the focus move on to the next field in the order.
        QCOMPARE(QApplication::focusWidget(), dialog->field(EditControl::InterestRate));
        return;
    }
    QCOMPARE(m_env.boxes().size(), 1);
    const MessageBoxCall& box = m_env.boxes().first();
    QCOMPARE(box.text, refusal);
    QCOMPARE(box.caption, QStringLiteral("EDIT"));
    QCOMPARE(box.flags, static_cast<int>(MB_ICONSTOP | MB_OK));
    // The box must belong to the dialog and not to the frame, so that it stands in front of the
    // dialog it is about.
    QCOMPARE(box.owner.data(), static_cast<QWidget*>(dialog));
    // The focus has already moved on when the amount is refused and comes back a little later,
    // hence the wait.
    QTRY_COMPARE(QApplication::focusWidget(), amount);
    // Leaving a field checks it but stores nothing, whether it is refused or not.
    QCOMPARE(m_env.session().Loan.AmountText, std::string("100000.00"));
}

void EditVariablesTest::leaving_the_rate_checks_its_range_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // none when the rate is taken
    // 1 and 20 are themselves allowed; the rows after them step a hundredth outside at either end.
    QTest::newRow("1 is the lowest") << "1" << QString();
    QTest::newRow("20 is the highest") << "20" << QString();
    QTest::newRow("20.01 is too high") << "20.01" << RateRange;
    QTest::newRow("0.99 is too low") << "0.99" << RateRange;
    QTest::newRow("no digits are 0") << "x" << RateRange;
    QTest::newRow("a decimal comma") << "6,5"
                                     << "Use a decimal point: 6.5";
    // The comma is dealt with before the range: 25.5 would be too high as well, but the user is
    // told about the comma first.
    QTest::newRow("a decimal comma out of range") << "25,5"
                                                  << "Use a decimal point: 25.5";
    QTest::newRow("a per cent sign after the number") << "6.5%" << RateRange;
    // Two commas cannot be turned into one decimal point, so there is no suggestion and the range
    // message is shown.
    QTest::newRow("two commas") << "6,5,1" << RateRange;
}

void EditVariablesTest::leaving_the_rate_checks_its_range()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    EditVariablesDialog* dialog = openDialog();
    QLineEdit* rate = dialog->field(EditControl::InterestRate);
    // The focus reaches the rate the way a user brings it there. The untouched 100000.00 passes
    // its own check, so no box appears on the way.
    QTest::keyClick(dialog->field(EditControl::Amount), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rate);
    rate->selectAll();
    QTest::keyClicks(rate, typed);
    if (!refusal.isEmpty())
        m_env.expectBox(refusal);
    QTest::keyClick(rate, Qt::Key_Tab);
    if (refusal.isEmpty()) {
        QVERIFY(m_env.boxes().isEmpty());
        QCOMPARE(QApplication::focusWidget(), dialog->field(EditControl::Years));
        return;
    }
    QCOMPARE(m_env.boxes().size(), 1);
    QCOMPARE(m_env.boxes().first().text, refusal);
    QCOMPARE(m_env.boxes().first().caption, QStringLiteral("EDIT"));
    QCOMPARE(m_env.boxes().first().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
    QTRY_COMPARE(QApplication::focusWidget(), rate);
}

void EditVariablesTest::two_refused_fields_do_not_take_the_focus_from_each_other()
{
    EditVariablesDialog* dialog = openDialog();
    // Set directly, so the rate becomes wrong without having had the focus and without being
    // checked yet.
    dialog->field(EditControl::InterestRate)->setText(QStringLiteral("0"));
    QLineEdit* amount = dialog->field(EditControl::Amount);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("5"));
    m_env.expectBox(QStringLiteral("Amount must be"));
    // The focus goes to the rate while the amount is refused, and the return to the amount then
    // leaves the rate, which is wrong too. If that return were checked, the two fields would send
    // the focus back and forth with a box each time.
    QTest::keyClick(amount, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), amount);
    // A second box would come from the event loop, so it gets a moment to show up before the boxes
    // are counted.
    QTest::qWait(50);
    QCOMPARE(m_env.boxes().size(), 1);
    QCOMPARE(QApplication::focusWidget(), amount);
}

void EditVariablesTest::amount_confirmed_with_enter_is_stored_unchecked()
{
    EditVariablesDialog* dialog = openDialog();
    // Becomes null when the dialog is deleted, which tells the test that Enter has ended it.
    QPointer<EditVariablesDialog> kept(dialog);
    QLineEdit* amount = dialog->field(EditControl::Amount);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("999"));
    QTest::keyClick(amount, Qt::Key_Return);
    // 999 is below the lowest amount and would be refused on leaving the field. Enter ends the
    // dialog without that check.
    QVERIFY(m_env.boxes().isEmpty());
    QTRY_VERIFY(!kept);
    QCOMPARE(m_env.session().Loan.AmountText, std::string("999"));
    // The loan keeps the typed text and its number side by side, and both must be updated.
    QCOMPARE(m_env.session().Loan.Amount, 999.0);
    QVERIFY(m_env.session().ParametersChanged);
    QCOMPARE(statusLine(), QStringLiteral(" "));
}

// Enter stores the figures unchecked, but not a text the loan would read as
// another number than the one it shows: the schedule would head its
// listing "Interest Rate: 6,5" beside a payment at 6 %.
void EditVariablesTest::a_text_that_is_no_number_is_refused_by_enter_data()
{
    // The rows separate two kinds of wrong entry. A text that is no number keeps the dialog open,
    // while a proper number outside the range, such as a rate of 25, is stored.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a rate with a decimal comma") << EditControl::InterestRate << "6,5"
                                                 << "Use a decimal point: 6.5";
    QTest::newRow("a rate with a per cent sign") << EditControl::InterestRate << "6.5%" << RateRange;
    QTest::newRow("an amount with a decimal comma") << EditControl::Amount << "5000,5"
                                                    << "Use a decimal point: 5000.5";
    QTest::newRow("an amount with letters") << EditControl::Amount << "1000abc" << AmountRange;
    QTest::newRow("a rate out of range is stored") << EditControl::InterestRate << "25" << QString();
    QTest::newRow("a rate with blanks around it is stored")
        << EditControl::InterestRate << " 6.5 " << QString();
}

void EditVariablesTest::a_text_that_is_no_number_is_refused_by_enter()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    EditVariablesDialog* dialog = openDialog();
    QPointer<EditVariablesDialog> kept(dialog);
    QLineEdit* field = dialog->field(id);
    // openDialog() leaves the focus in Amount, so rows about the rate move it first. The amount is
    // still the valid default and lets it go.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    if (!refusal.isEmpty())
        m_env.expectBox(refusal);
    QTest::keyClick(field, Qt::Key_Return);
    if (refusal.isEmpty()) {
        // Accepted: the dialog goes away when the event loop deletes it, so its end has to be
        // waited for.
        QTRY_VERIFY(!kept);
        QVERIFY(m_env.session().ParametersChanged);
        return;
    }
    QCOMPARE(m_env.boxes().size(), 1);
    QCOMPARE(m_env.boxes().first().text, refusal);
    QCOMPARE(m_env.boxes().first().caption, QStringLiteral("EDIT"));
    // Refused: the dialog is still there and still on screen, with the focus in the field at fault
    // for correction.
    QVERIFY(kept && kept->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // Both texts are checked whichever field was refused, since Enter must store everything or
    // nothing.
    QCOMPARE(m_env.session().Loan.IntrateText, std::string("10.25"));
    QCOMPARE(m_env.session().Loan.AmountText, std::string("100000.00"));
    QVERIFY(!m_env.session().ParametersChanged);
}

void EditVariablesTest::ok_stores_every_field_as_typed()
{
    EditVariablesDialog* dialog = openDialog();
    // In the order of the Tab key: amount, rate, years, months, then the description and the two
    // groups of name, address and city. The loop depends on this order, as it never asks for a
    // field by its id.
    const QStringList typed = {
        QStringLiteral("250000"),    QStringLiteral("7.5"),         QStringLiteral("15"),
        QStringLiteral("6"),         QStringLiteral("Cottage"),     QStringLiteral("First Lending"),
        QStringLiteral("1 Main St"), QStringLiteral("Springfield"), QStringLiteral("A. Borrower"),
        QStringLiteral("2 Elm Rd"),  QStringLiteral("Shelbyville")};
    // Field by field with Tab, as a user goes through the dialog.
    for (const QString& text : typed) {
        // Takes whatever has the focus, so the Tab order is tested along with the typing. The cast
        // gives null, and the test fails, if Tab stops at anything but a line edit, such as a spin
        // arrow.
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(field);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    // Each Tab left a field and ran its check; 250000 and 7.5 are within their ranges, so no box
    // may have come.
    QVERIFY(m_env.boxes().isEmpty());
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Ok), Qt::LeftButton);
    // Read straight after the click, so OK must have stored the fields before the event returns.
    const LoanRecord& loan = m_env.session().Loan;
    QCOMPARE(loan.AmountText, std::string("250000"));
    QCOMPARE(loan.Amount, 250000.0);
    QCOMPARE(loan.IntrateText, std::string("7.5"));
    QCOMPARE(loan.Intrate, 7.5);
    QCOMPARE(loan.Years, Int16{15});
    QCOMPARE(loan.Months, Int16{6});
    QCOMPARE(loan.Description, std::string("Cottage"));
    QCOMPARE(loan.Bname, std::string("First Lending"));
    QCOMPARE(loan.Badd, std::string("1 Main St"));
    QCOMPARE(loan.Bcity, std::string("Springfield"));
    QCOMPARE(loan.Fname, std::string("A. Borrower"));
    QCOMPARE(loan.Fadd, std::string("2 Elm Rd"));
    QCOMPARE(loan.Fcity, std::string("Shelbyville"));
    QVERIFY(m_env.session().ParametersChanged);
    // Nothing is computed by the dialog.
    QCOMPARE(loan.PaymentCount, Int16{0});
}

void EditVariablesTest::each_text_of_the_loan_has_its_field_which_holds_and_stores_it_data()
{
    QTest::addColumn<QString>("key");
    // The rows come from the table of loan fields, so a text added to the loan is tested without a
    // change here, and fails until the dialog has a field for it. newRow() takes a C string, so
    // the keys must end in a null character.
    for (const LoanField& loanField : LoanFields)
        if (loanField.kind == LoanFieldKind::Text)
            QTest::newRow(loanField.key.data()) << QString::fromUtf8(loanField.key);
}

void EditVariablesTest::each_text_of_the_loan_has_its_field_which_holds_and_stores_it()
{
    QFETCH(QString, key);
    const LoanField* text = findLoanField(key.toStdString());
    QVERIFY(text);
    EditVariablesDialog* dialog = openDialog();
    // Goes from the pointer to the loan's member to the id of the field that edits it, the same
    // mapping for all the texts.
    QLineEdit* edit = dialog->field(EditVariablesDialog::textFieldId(text->text));
    QVERIFY(edit);
    // The field counts characters, and the limit also applies when the text is stored, so the two
    // numbers must agree.
    QCOMPARE(edit->maxLength(), static_cast<int>(text->limit));
    QVERIFY(edit->isVisibleTo(dialog));
    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    // The key serves as the text because it differs from field to field; a value that landed in
    // the wrong member would be noticed.
    edit->setText(key);
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Ok), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(m_env.session().Loan.*text->text), key);
}

void EditVariablesTest::text_longer_than_its_field_is_cut_on_ok_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Longer than either limit tested here, and its repeating digits show where the cut fell.
    const QString forty = QStringLiteral("0123456789").repeated(4);
    QTest::newRow("description of 40 keeps 30") << EditControl::Description << forty << forty.left(30);
    QTest::newRow("city of 40 keeps 25") << EditControl::ByName + 2 << forty << forty.left(25);
    // An é takes two bytes in UTF-8. Twenty of them fit a field of 30 characters but make 40
    // bytes, and storing keeps 30 bytes, which are 15 whole letters.
    QTest::newRow("accented letters are never split")
        << EditControl::Description << QStringLiteral("\u00e9").repeated(20)
        << QStringLiteral("\u00e9").repeated(15);
}

void EditVariablesTest::text_longer_than_its_field_is_cut_on_ok()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    EditVariablesDialog* dialog = openDialog();
    QLineEdit* edit = dialog->field(field);
    edit->setFocus();
    edit->selectAll();
    // typeText() is used here because the row with é cannot be typed by QTest::keyClicks.
    typeText(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    const LoanRecord& loan = m_env.session().Loan;
    // Knows the two fields the rows use: any id but Description is taken to be the city of the
    // first group. A row for another field needs a branch of its own.
    const std::string& value = field == EditControl::Description ? loan.Description : loan.Bcity;
    QCOMPARE(QString::fromStdString(value), stored);
}

void EditVariablesTest::typed_years_outside_the_spin_range_are_stored_and_the_spin_keeps_its_own_value()
{
    EditVariablesDialog* dialog = openDialog();
    QLineEdit* years = dialog->field(EditControl::Years);
    years->setFocus();
    years->selectAll();
    QTest::keyClicks(years, QStringLiteral("40"));
    // 40 is above the 35 at which the spin stops, so typing it leaves the spin at the 30 it opened
    // with.
    QCOMPARE(dialog->yearsSpin()->value(), 30);
    // The next step starts from the spin's value, not from the typed one.
    QTest::mouseClick(dialog->yearsSpin()->upArrow(), Qt::LeftButton);
    // One step up from the spin's 30, not from the typed 40, and the result replaces the typed
    // text.
    QCOMPARE(years->text(), QStringLiteral("31"));
    years->selectAll();
    QTest::keyClicks(years, QStringLiteral("40"));
    QTest::keyClick(years, Qt::Key_Return);
    // The stored value comes from the text of the field. The spin's limit applies to stepping and
    // not to typing.
    QCOMPARE(m_env.session().Loan.Years, Int16{40});
}

void EditVariablesTest::spin_arrows_step_within_their_range_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("yearsShown");
    QTest::addColumn<QString>("monthsShown");
    // Years run from 0 to 35 and months from 0 to 11. Each spin keeps to itself: 11 months do not
    // carry into the years, nor does a year lend months, as the last two rows show at both ends.
    QTest::newRow("up from 0 months") << 30 << 0 << true << "31"
                                      << "1";
    QTest::newRow("down from 30 years and 5 months") << 30 << 5 << false << "29"
                                                     << "4";
    QTest::newRow("up stops at 35 years and 11 months") << 35 << 11 << true << "35"
                                                        << "11";
    QTest::newRow("down stops at 0") << 0 << 0 << false << "0"
                                     << "0";
}

void EditVariablesTest::spin_arrows_step_within_their_range()
{
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(bool, up);
    QFETCH(QString, yearsShown);
    QFETCH(QString, monthsShown);
    // Written into the loan before the dialog opens, because the spins take their starting values
    // from it.
    m_env.session().Loan.Years = static_cast<Int16>(years);
    m_env.session().Loan.Months = static_cast<Int16>(months);
    EditVariablesDialog* dialog = openDialog();
    for (SpinControl* spin : {dialog->yearsSpin(), dialog->monthsSpin()})
        QTest::mouseClick(up ? spin->upArrow() : spin->downArrow(), Qt::LeftButton);
    QCOMPARE(dialog->field(EditControl::Years)->text(), yearsShown);
    QCOMPARE(dialog->field(EditControl::Months)->text(), monthsShown);
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Ok), Qt::LeftButton);
    // OK must store what the arrows put into the fields, so the stored numbers are compared with
    // the texts shown.
    QCOMPARE(QString::number(m_env.session().Loan.Years), yearsShown);
    QCOMPARE(QString::number(m_env.session().Loan.Months), monthsShown);
}

void EditVariablesTest::step_keys_in_years_and_months_move_their_spins()
{
    EditVariablesDialog* dialog = openDialog();
    QLineEdit* years = dialog->field(EditControl::Years);
    QLineEdit* months = dialog->field(EditControl::Months);
    years->setFocus();
    // From 30, Down gives 29, and Page Up would then go beyond the range and stops at 35.
    QTest::keyClick(years, Qt::Key_Down);
    QTest::keyClick(years, Qt::Key_PageUp);
    QCOMPARE(years->text(), QStringLiteral("35"));
    months->setFocus();
    QTest::keyClick(months, Qt::Key_PageUp);
    // Page Up has taken the months from 0 to 10, and this single step reaches 11, the top.
    QTest::keyClick(months, Qt::Key_Up);
    QCOMPARE(months->text(), QStringLiteral("11"));
    QTest::keyClick(months, Qt::Key_PageDown);
    // 11 less a page of 10.
    QCOMPARE(months->text(), QStringLiteral("1"));
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Ok), Qt::LeftButton);
    QCOMPARE(m_env.session().Loan.Years, Int16{35});
    QCOMPARE(m_env.session().Loan.Months, Int16{1});
}

void EditVariablesTest::a_pasted_line_break_becomes_blanks_and_the_settings_file_keeps_its_lines()
{
    EditVariablesDialog* dialog = openDialog();
    QLineEdit* description = dialog->field(EditControl::Description);
    // The clipboard holds what would be a section line and a setting in the parameter file. If the
    // breaks survived, reading the file back could take Intsw=78 for a setting of the loan.
    QGuiApplication::clipboard()->setText(QStringLiteral("Car\r\n[Junk]\r\nIntsw=78"));
    description->setFocus();
    description->selectAll();
    QTest::keyClick(description, Qt::Key_V, Qt::ControlModifier);
    // Carriage return and line feed become a blank each, which is why there are two blanks for
    // every break.
    QCOMPARE(description->text(), QStringLiteral("Car  [Junk]  Intsw=78"));
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Ok), Qt::LeftButton);
    // Registered before the command, because Save asks its question while the command is being
    // carried out.
    m_env.expectBox(QStringLiteral("Save changes to"), IDYES);
    m_frame->onCommand(Command::Save);

    QFile file(m_env.settingsFolder() + QStringLiteral("/KORVAL.INI"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The number of lines a saved loan has, converted to the type QByteArray::count() returns so
    // that QCOMPARE accepts the pair.
    const auto lines = static_cast<qsizetype>(LoanFileLines);
    // The three counts together leave no room for a stray character: with as many pairs as there
    // are line feeds and carriage returns, each of them is part of a pair.
    QCOMPARE(bytes.count("\r\n"), lines);
    QCOMPARE(bytes.count('\n'), lines);
    QCOMPARE(bytes.count('\r'), lines);
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(bytes.contains("\r\nDescription=Car  [Junk]  Intsw=78\r\n"));
    // Read back: the same loan, simple interest still.
    LoanRecord back;
    readParameters(bytes.toStdString(), back);
    QCOMPARE(back.Description, std::string("Car  [Junk]  Intsw=78"));
    QCOMPARE(back.Intsw, SwitchYes);
    // Both loans are written out and compared as text, so no saved field may be lost or changed on
    // the way through the file.
    QCOMPARE(parameterFileText(back), parameterFileText(m_env.session().Loan));
}

void EditVariablesTest::control_characters_become_blanks_in_every_field_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    // Each control character turns into exactly one blank, so the text keeps its length. The rows
    // take in line feed, tab, delete and a lone carriage return, at the end as well as in the
    // middle.
    QTest::newRow("a line feed in the amount") << EditControl::Amount << "1000\n0"
                                               << "1000 0";
    QTest::newRow("a tab and a delete in a name") << EditControl::ByName << "Ann\tLee\x7f"
                                                  << "Ann Lee ";
    QTest::newRow("a lone carriage return in a city") << EditControl::ForName + 2 << "Bonn\r"
                                                      << "Bonn ";
    QTest::newRow("letters beyond ASCII stay")
        << EditControl::ByName + 1 << QString::fromUtf8("Stra\u00dfe 1")
        << QString::fromUtf8("Stra\u00dfe 1");
}

void EditVariablesTest::control_characters_become_blanks_in_every_field()
{
    QFETCH(int, id);
    QFETCH(QString, given);
    QFETCH(QString, kept);
    EditVariablesDialog* dialog = openDialog();
    QLineEdit* field = dialog->field(id);
    // A text can arrive whole through setText() or at the cursor through insert(), and both ways
    // must clean it. The field is cleared in between so that the second result does not build on
    // the first.
    field->setText(given);
    QCOMPARE(field->text(), kept);
    field->clear();
    field->insert(given);
    QCOMPARE(field->text(), kept);
}

void EditVariablesTest::cancel_writes_nothing()
{
    EditVariablesDialog* dialog = openDialog();
    QPointer<EditVariablesDialog> kept(dialog);
    QLineEdit* amount = dialog->field(EditControl::Amount);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("5000"));
    // One change is made by typing and one by a spin arrow, so that neither route writes to the
    // loan ahead of OK.
    QTest::mouseClick(dialog->yearsSpin()->downArrow(), Qt::LeftButton);
    QTest::keyClick(amount, Qt::Key_Escape);
    QTRY_VERIFY(!kept);
    QCOMPARE(m_env.session().Loan.AmountText, std::string("100000.00"));
    QCOMPARE(m_env.session().Loan.Years, Int16{30});
    QVERIFY(!m_env.session().ParametersChanged);
    // The hint goes when the dialog is cancelled, just as it does after Enter.
    QCOMPARE(statusLine(), QStringLiteral(" "));
}

void EditVariablesTest::cancel_with_a_bad_value_ends_the_dialog_without_a_check_data()
{
    QTest::addColumn<QString>("how");
    // The three ways differ in what happens to the focus: a click or Enter on Cancel can take it
    // out of the amount before the dialog ends, while Esc is pressed in the field itself.
    QTest::newRow("a click on Cancel") << "click";
    QTest::newRow("Enter on Cancel") << "enter";
    QTest::newRow("Esc") << "escape";
}

void EditVariablesTest::cancel_with_a_bad_value_ends_the_dialog_without_a_check()
{
    QFETCH(QString, how);
    EditVariablesDialog* dialog = openDialog();
    QPointer<EditVariablesDialog> kept(dialog);
    QLineEdit* amount = dialog->field(EditControl::Amount);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("5"));
    auto* cancel = testing::dialogButton(dialog, DialogControl::Cancel);
    QVERIFY(cancel);
    if (how == QLatin1String("click")) {
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (how == QLatin1String("enter")) {
        // This move leaves the amount with a 5 in it, which would normally bring the range
        // message. Going to Cancel must not raise it.
        cancel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cancel, Qt::Key_Return);
    } else {
        QTest::keyClick(amount, Qt::Key_Escape);
    }
    QTRY_VERIFY(!kept);
    // No box was announced in this test and none may have been recorded, whichever way was taken.
    QVERIFY(m_env.boxes().isEmpty());
    QCOMPARE(m_env.session().Loan.AmountText, std::string("100000.00"));
    QVERIFY(!m_env.session().ParametersChanged);
}

void EditVariablesTest::a_bad_value_is_still_checked_when_the_focus_goes_to_ok()
{
    EditVariablesDialog* dialog = openDialog();
    QLineEdit* amount = dialog->field(EditControl::Amount);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("5"));
    m_env.expectBox(QStringLiteral("Amount must be between"));
    // The mouse is pressed but not released: the press alone moves the focus and so starts the
    // check, and no click on OK is completed. This is the counterpart to Cancel, where the same
    // move goes unchecked.
    QTest::mousePress(testing::dialogButton(dialog, DialogControl::Ok), Qt::LeftButton);
    QCOMPARE(m_env.boxes().size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), amount);
}

void EditVariablesTest::help_button_and_f1_open_topic_10000()
{
    EditVariablesDialog* dialog = openDialog();
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Help), Qt::LeftButton);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("10000"));
    m_frame->helpEngine().quit();
    m_frame->helpEngine().quit();
    // The dialog has to be active again after the help window has gone, or F1 might not reach its
    // field.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // A field other than the first, to show that F1 leads to the dialog's topic from there too.
    dialog->field(EditControl::Months)->setFocus();
    QTest::keyClick(dialog->field(EditControl::Months), Qt::Key_F1);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("10000"));
}

void EditVariablesTest::a_second_edit_command_brings_the_open_dialog_forward()
{
    EditVariablesDialog* dialog = openDialog();
    m_frame->onCommand(Command::Edit);
    // The cast gives both sides the type QWidget*, which QCOMPARE needs. The same pointer means
    // the open dialog was kept, and the count of children that no second one was made.
    QCOMPARE(m_frame->dialogs().kept(DialogSlot::Edit), static_cast<QWidget*>(dialog));
    QCOMPARE(m_frame->findChildren<EditVariablesDialog*>().size(), 1);
}

void EditVariablesTest::fields_show_red_text_on_white()
{
    EditVariablesDialog* dialog = openDialog();
    const QPalette palette = dialog->field(EditControl::Amount)->palette();
    QCOMPARE(palette.color(QPalette::Text), QColor(204, 0, 0));
    QCOMPARE(palette.color(QPalette::Base), QColor(Qt::white));
    // The dialog's own palette is checked too, since it supplies the colour of text outside the
    // edit fields, such as labels.
    QCOMPARE(dialog->palette().color(QPalette::WindowText), QColor(204, 0, 0));
}

} // namespace quorvant

// Supplies main() with a QApplication for the widgets. The moc output is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(quorvant::EditVariablesTest)
#include "edit_variables_test.moc"
