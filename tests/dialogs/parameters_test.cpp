// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Parameters as a user sets them: typed numbers, the spin arrows, the three
// lists chosen with the keyboard, and what OK makes of them.
#include "dialogkit/control_ids.h"
#include "dialogkit/spin_control.h"
#include "dialogs/parameters_dialog.h"
#include "help/help_engine.h"
#include "model/session.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "support/window_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace quorvant {

// Works the loan parameters dialog as a user would and compares the session's Loan record with
// what was typed, spun or picked. Tests that need special start values write them to the record
// before openDialog(), since the fields and lists are checked against it right after opening; the
// others rely on the default loan. OK, or Return in a field, writes the values back and sets
// ParametersChanged, while Cancel leaves both alone. The increment is the one number whose two
// forms differ: the field shows dollars, the record holds thousands.
class ParametersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void default_loan_opens_with_its_values_and_ok_stores_them_unchanged();
    void ok_converts_the_typed_numbers_data();
    void ok_converts_the_typed_numbers();
    void increment_spin_shows_dollars_and_stops_at_ten_thousand();
    void step_keys_in_the_number_fields_move_their_spins_data();
    void step_keys_in_the_number_fields_move_their_spins();
    void payments_a_year_open_on_their_entry_and_store_the_chosen_one_data();
    void payments_a_year_open_on_their_entry_and_store_the_chosen_one();
    void start_month_chosen_by_its_letter_is_stored_as_its_index();
    void values_outside_the_lists_open_with_no_entry_and_are_kept_data();
    void values_outside_the_lists_open_with_no_entry_and_are_kept();
    void cancel_writes_nothing();
    void help_and_hints();

private:
    ParametersDialog* openDialog();
    void pressOk(ParametersDialog* dialog);

    testing::WindowTest m_env;
    // Made by m_env and released before it, both in cleanup() and, through the declaration order,
    // on destruction.
    std::unique_ptr<FrameWindow> m_frame;
};

void ParametersTest::init()
{
    m_env.init();
    m_frame = m_env.makeFrame();
}

void ParametersTest::cleanup()
{
    m_frame.reset();
    m_env.cleanup();
}

// Goes through the frame's command rather than building the dialog directly, so the status hint
// and the kept slot are exercised too. Null means that no dialog of this type was kept or that it
// never became active.
ParametersDialog* ParametersTest::openDialog()
{
    m_frame->onCommand(Command::Parameters);
    auto* dialog = qobject_cast<ParametersDialog*>(m_frame->dialogs().kept(DialogSlot::Parameters));
    if (dialog && !QTest::qWaitForWindowActive(dialog))
        return nullptr;
    return dialog;
}

void ParametersTest::pressOk(ParametersDialog* dialog)
{
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Ok), Qt::LeftButton);
}

// An untouched dialog must survive the round trip: the increment, for one, is stored as 1, shown
// as 1000 and stored as 1 again. OK still marks the parameters as changed.
void ParametersTest::default_loan_opens_with_its_values_and_ok_stores_them_unchanged()
{
    ParametersDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Parameters"));
    QCOMPARE(dialog->field(ParametersControl::Year)->text(), QStringLiteral("1992"));
    QCOMPARE(dialog->field(ParametersControl::Balloon)->text(), QStringLiteral("0"));
    QCOMPARE(dialog->field(ParametersControl::Increment)->text(), QStringLiteral("1000"));
    QCOMPARE(dialog->list(ParametersControl::AnnualPayments)->currentText(), QStringLiteral("12"));
    // Month entries are padded with spaces to nine characters, the length of "September", so the
    // expected text needs its trailing blanks.
    QCOMPARE(dialog->list(ParametersControl::StartMonth)->currentText(), QStringLiteral("January  "));
    QCOMPARE(dialog->list(ParametersControl::EndMonth)->currentText(), QStringLiteral("December "));
    // A copy, because OK writes into the session's own record; a reference would compare the
    // record with itself.
    const LoanRecord before = m_env.session().Loan;
    pressOk(dialog);
    const LoanRecord& loan = m_env.session().Loan;
    QCOMPARE(loan.Year, before.Year);
    QCOMPARE(loan.Balloon, before.Balloon);
    QCOMPARE(loan.Increment, before.Increment);
    QCOMPARE(loan.NumPay, before.NumPay);
    QCOMPARE(loan.Stmnth, before.Stmnth);
    QCOMPARE(loan.Enmnth, before.Enmnth);
    QVERIFY(m_env.session().ParametersChanged);
}

// The increment is divided by 1000 and the remainder dropped: 2500 gives 2 and 500 gives 0. Spin
// limits do not bind typed text, so 1850 and 500 are stored as they are, while text without digits
// and a balloon above 65535 both end as 0.
void ParametersTest::ok_converts_the_typed_numbers_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("increment 2500 stores 2") << ParametersControl::Increment << "2500" << 2;
    QTest::newRow("increment 500 stores 0") << ParametersControl::Increment << "500" << 0;
    QTest::newRow("year 1850 is below the spin and stored") << ParametersControl::Year << "1850" << 1850;
    QTest::newRow("year without digits stores 0") << ParametersControl::Year << "abc" << 0;
    QTest::newRow("balloon 500 beyond the spin is stored") << ParametersControl::Balloon << "500" << 500;
    QTest::newRow("balloon above 65535 stores 0") << ParametersControl::Balloon << "70000" << 0;
}

void ParametersTest::ok_converts_the_typed_numbers()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    ParametersDialog* dialog = openDialog();
    QLineEdit* edit = dialog->field(field);
    edit->setFocus();
    // Typing then replaces the old text; otherwise the keys would be added to it, and "abc" would
    // leave the digits of 1992 in the year.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Return in the field accepts the dialog, so these rows cover the path to OK that uses no
    // button.
    QTest::keyClick(edit, Qt::Key_Return);
    const LoanRecord& loan = m_env.session().Loan;
    // Any field other than the year or the balloon is read as the increment, so a row for a
    // further field needs its own branch here.
    const int value = field == ParametersControl::Year      ? loan.Year
                      : field == ParametersControl::Balloon ? loan.Balloon
                                                            : loan.Increment;
    QCOMPARE(value, stored);
    QVERIFY(m_env.session().ParametersChanged);
}

// A stored 10 shows as 10000, the top of the spin. The up arrow leaves it there instead of
// wrapping, and one step down takes off 1000, so 9000 is stored as 9.
void ParametersTest::increment_spin_shows_dollars_and_stops_at_ten_thousand()
{
    m_env.session().Loan.Increment = 10;
    ParametersDialog* dialog = openDialog();
    SpinControl* spin = dialog->spin(ParametersControl::IncrementSpin);
    QCOMPARE(dialog->field(ParametersControl::Increment)->text(), QStringLiteral("10000"));
    QTest::mouseClick(spin->upArrow(), Qt::LeftButton);
    QCOMPARE(dialog->field(ParametersControl::Increment)->text(), QStringLiteral("10000"));
    QTest::mouseClick(spin->downArrow(), Qt::LeftButton);
    QCOMPARE(dialog->field(ParametersControl::Increment)->text(), QStringLiteral("9000"));
    pressOk(dialog);
    QCOMPARE(m_env.session().Loan.Increment, Int16{9});
}

// Up moves one step and PageUp ten, so the year goes from 1992 to 2002. Ten steps of 1000 from the
// default increment would reach 11000, but the spin stops at 10000.
void ParametersTest::step_keys_in_the_number_fields_move_their_spins_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("PageUp in the year") << ParametersControl::Year << int(Qt::Key_PageUp) << "2002";
    QTest::newRow("Up in the balloon payment") << ParametersControl::Balloon << int(Qt::Key_Up) << "1";
    QTest::newRow("PageUp in the increment")
        << ParametersControl::Increment << int(Qt::Key_PageUp) << "10000";
}

void ParametersTest::step_keys_in_the_number_fields_move_their_spins()
{
    QFETCH(int, field);
    QFETCH(int, key);
    QFETCH(QString, shown);
    ParametersDialog* dialog = openDialog();
    QVERIFY(dialog);
    dialog->field(field)->setFocus();
    QTest::keyClick(dialog->field(field), static_cast<Qt::Key>(key));
    QCOMPARE(dialog->field(field)->text(), shown);
    pressOk(dialog);
    const LoanRecord& loan = m_env.session().Loan;
    // The increment is scaled back to dollars so that all three fields can be compared with the
    // text shown: a stored 10 becomes 10000.
    const int stored = field == ParametersControl::Year      ? loan.Year
                       : field == ParametersControl::Balloon ? loan.Balloon
                                                             : loan.Increment * IncrementDollars;
    QCOMPARE(stored, shown.toInt());
}

// One-digit entries carry a leading blank, so 4 has to be found as " 4". Rows with no key presses
// check that OK keeps the entry the list opened on; the other two move one entry down, from 12 to
// 24 and from 1 to 4.
void ParametersTest::payments_a_year_open_on_their_entry_and_store_the_chosen_one_data()
{
    QTest::addColumn<int>("numPay");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("downPresses");
    QTest::addColumn<int>("stored");
    QTest::newRow("1 opens on \" 1\"") << 1 << " 1" << 0 << 1;
    QTest::newRow("4 opens on \" 4\" and stores 4") << 4 << " 4" << 0 << 4;
    QTest::newRow("24 opens on \"24\"") << 24 << "24" << 0 << 24;
    QTest::newRow("choosing \"24\" after \"12\" stores 24") << 12 << "12" << 1 << 24;
    QTest::newRow("choosing \" 4\" after \" 1\" stores 4") << 1 << " 1" << 1 << 4;
}

void ParametersTest::payments_a_year_open_on_their_entry_and_store_the_chosen_one()
{
    QFETCH(int, numPay);
    QFETCH(QString, shown);
    QFETCH(int, downPresses);
    QFETCH(int, stored);
    m_env.session().Loan.NumPay = static_cast<Int16>(numPay);
    ParametersDialog* dialog = openDialog();
    QComboBox* list = dialog->list(ParametersControl::AnnualPayments);
    QCOMPARE(list->currentText(), shown);
    // The closed list takes the Down keys itself, each press moving the choice by one entry.
    list->setFocus();
    for (int i = 0; i < downPresses; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    pressOk(dialog);
    QCOMPARE(m_env.session().Loan.NumPay, static_cast<Int16>(stored));
}

// Keys typed in quick succession are joined into one search, so "Se" lands on September. Months
// count from 0, which makes it 8; the end month was not touched and stays at 11, December.
void ParametersTest::start_month_chosen_by_its_letter_is_stored_as_its_index()
{
    ParametersDialog* dialog = openDialog();
    QComboBox* start = dialog->list(ParametersControl::StartMonth);
    start->setFocus();
    QTest::keyClicks(start, QStringLiteral("Se"));
    QCOMPARE(start->currentText(), QStringLiteral("September"));
    pressOk(dialog);
    QCOMPARE(m_env.session().Loan.Stmnth, Int16{8});
    QCOMPARE(m_env.session().Loan.Enmnth, Int16{11});
}

// 12 and -1 lie just past either end of the month range 0 to 11. 2 is the first character of "24",
// so a match on the beginning of an entry would wrongly select it. The last row mixes a valid end
// month with two values that have no entry, since each list is judged separately.
void ParametersTest::values_outside_the_lists_open_with_no_entry_and_are_kept_data()
{
    QTest::addColumn<int>("numPay");
    QTest::addColumn<int>("stmnth");
    QTest::addColumn<int>("enmnth");
    QTest::newRow("6 payments, months 12 and -1") << 6 << 12 << -1;
    QTest::newRow("2 payments, which only begins an entry") << 2 << 0 << 11;
    QTest::newRow("0 payments, month 300") << 0 << 300 << 5;
}

void ParametersTest::values_outside_the_lists_open_with_no_entry_and_are_kept()
{
    QFETCH(int, numPay);
    QFETCH(int, stmnth);
    QFETCH(int, enmnth);
    // A reference on purpose: the checks after OK have to see the record that the dialog wrote to.
    LoanRecord& loan = m_env.session().Loan;
    loan.NumPay = static_cast<Int16>(numPay);
    loan.Stmnth = static_cast<Int16>(stmnth);
    loan.Enmnth = static_cast<Int16>(enmnth);
    ParametersDialog* dialog = openDialog();
    QCOMPARE(dialog->list(ParametersControl::AnnualPayments)->currentIndex(), -1);
    // A month is its own list index while it is within 0 to 11, so 5 expects index 5 and 300
    // expects -1, no selection.
    QCOMPARE(dialog->list(ParametersControl::StartMonth)->currentIndex(),
             stmnth >= 0 && stmnth < 12 ? stmnth : -1);
    QCOMPARE(dialog->list(ParametersControl::EndMonth)->currentIndex(),
             enmnth >= 0 && enmnth < 12 ? enmnth : -1);
    pressOk(dialog);
    // A list without a selection must not write its -1 back: 6 payments stay 6 and month 300 stays
    // 300.
    QCOMPARE(int{loan.NumPay}, numPay);
    QCOMPARE(int{loan.Stmnth}, stmnth);
    QCOMPARE(int{loan.Enmnth}, enmnth);
}

void ParametersTest::cancel_writes_nothing()
{
    ParametersDialog* dialog = openDialog();
    // Turns null once the dialog is deleted, which lets the test see the deletion without touching
    // the dialog.
    QPointer<ParametersDialog> kept(dialog);
    // Both a number and a list are changed before Cancel, so each kind of control has something to
    // discard.
    QTest::mouseClick(dialog->spin(ParametersControl::YearSpin)->upArrow(), Qt::LeftButton);
    QCOMPARE(dialog->field(ParametersControl::Year)->text(), QStringLiteral("1993"));
    QComboBox* numPay = dialog->list(ParametersControl::AnnualPayments);
    numPay->setFocus();
    QTest::keyClick(numPay, Qt::Key_Down);
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Cancel), Qt::LeftButton);
    // Deletion may wait for the event loop, so this keeps processing events until it happens; the
    // dialog pointer must not be used afterwards.
    QTRY_VERIFY(!kept);
    QCOMPARE(m_env.session().Loan.Year, Int16{1992});
    QCOMPARE(m_env.session().Loan.NumPay, Int16{12});
    QVERIFY(!m_env.session().ParametersChanged);
}

void ParametersTest::help_and_hints()
{
    ParametersDialog* dialog = openDialog();
    QCOMPARE(m_frame->statusText()->text(),
             QStringLiteral("Select year, frequency, balloon payment and months"));
    QTest::mouseClick(testing::dialogButton(dialog, DialogControl::Help), Qt::LeftButton);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("14000"));
    // The dialog is still open after Help. Escape pressed inside a field closes it, which sets the
    // hint back to a single space.
    QTest::keyClick(dialog->field(ParametersControl::Year), Qt::Key_Escape);
    QCOMPARE(m_frame->statusText()->text(), QStringLiteral(" "));
}

} // namespace quorvant

// The test class is declared in a .cpp file, so its moc output has to be included here as well for
// the slots to be found and the program to link.
QTEST_MAIN(quorvant::ParametersTest)
#include "parameters_test.moc"
