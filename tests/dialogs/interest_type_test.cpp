// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Interest Type: the radio choice it opens with and what OK stores.
#include "dialogkit/control_ids.h"
#include "dialogs/interest_type_dialog.h"
#include "help/help_engine.h"
#include "model/session.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "support/window_test.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace quorvant {

// Opens the interest type dialog through the frame window's command, works it with mouse and
// keyboard, and checks what reaches Loan.Intsw and ParametersChanged. The session is the shared
// state: a test that needs a given start value writes it before openDialog() and reads it back
// once the dialog is answered. Qt Test runs init() and cleanup() around each test function and
// each data row, so every row gets its own frame.
class InterestTypeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opens_on_the_loan_choice_and_ok_always_stores_it_data();
    void opens_on_the_loan_choice_and_ok_always_stores_it();
    void choosing_the_other_button_with_the_keyboard_stores_it_data();
    void choosing_the_other_button_with_the_keyboard_stores_it();
    void cancel_writes_nothing();
    void help_and_hints();

private:
    InterestTypeDialog* openDialog();
    void press(InterestTypeDialog* dialog, int id);

    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;
};

void InterestTypeTest::init()
{
    m_env.init();
    m_frame = m_env.makeFrame();
}

void InterestTypeTest::cleanup()
{
    // The frame goes first, while the environment that made it is still set up.
    m_frame.reset();
    m_env.cleanup();
}

// Returns null when the kept dialog is absent or of another type, or when it does not become the
// active window in time; keyboard focus depends on that activation.
InterestTypeDialog* InterestTypeTest::openDialog()
{
    m_frame->onCommand(Command::InterestType);
    auto* dialog = qobject_cast<InterestTypeDialog*>(m_frame->dialogs().kept(DialogSlot::InterestType));
    if (dialog && !QTest::qWaitForWindowActive(dialog))
        return nullptr;
    return dialog;
}

void InterestTypeTest::press(InterestTypeDialog* dialog, int id)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button%1").arg(id)), Qt::LeftButton);
}

// Rows 89 and 78 come back as they went in. 0 matches neither choice, so it shows as Rule of 78
// and OK replaces it with 78.
void InterestTypeTest::opens_on_the_loan_choice_and_ok_always_stores_it_data()
{
    QTest::addColumn<int>("intsw");
    QTest::addColumn<bool>("simpleShown");
    QTest::addColumn<int>("stored");
    QTest::newRow("simple interest (89)") << 89 << true << 89;
    QTest::newRow("Rule of 78 (78)") << 78 << false << 78;
    QTest::newRow("any other value (0) opens as Rule of 78") << 0 << false << 78;
}

void InterestTypeTest::opens_on_the_loan_choice_and_ok_always_stores_it()
{
    QFETCH(int, intsw);
    QFETCH(bool, simpleShown);
    QFETCH(int, stored);
    m_env.session().Loan.Intsw = static_cast<Int16>(intsw);
    InterestTypeDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Interest Type"));
    QCOMPARE(dialog->simpleInterest()->isChecked(), simpleShown);
    QCOMPARE(dialog->ruleOf78()->isChecked(), !simpleShown);
    press(dialog, DialogControl::Ok);
    QCOMPARE(int{m_env.session().Loan.Intsw}, stored);
    // Set even when the stored number equals the old one, as in the 89 and 78 rows.
    QVERIFY(m_env.session().ParametersChanged);
}

void InterestTypeTest::choosing_the_other_button_with_the_keyboard_stores_it_data()
{
    QTest::addColumn<int>("intsw");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("stored");
    QTest::newRow("down to Rule of 78") << 89 << int{Qt::Key_Down} << 78;
    QTest::newRow("up to simple interest") << 78 << int{Qt::Key_Up} << 89;
}

void InterestTypeTest::choosing_the_other_button_with_the_keyboard_stores_it()
{
    QFETCH(int, intsw);
    QFETCH(int, key);
    QFETCH(int, stored);
    m_env.session().Loan.Intsw = static_cast<Int16>(intsw);
    InterestTypeDialog* dialog = openDialog();
    QRadioButton* checked =
        dialog->simpleInterest()->isChecked() ? dialog->simpleInterest() : dialog->ruleOf78();
    // Arrow keys move the choice on from the focused button, so focus has to start on the checked
    // one.
    checked->setFocus();
    QTest::keyClick(checked, static_cast<Qt::Key>(key));
    // The arrow key took focus along with the choice, so Return is sent to whichever button holds
    // focus now; it accepts the dialog just as OK does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(int{m_env.session().Loan.Intsw}, stored);
}

// The session starts at 89 here, so switching to Rule of 78 gives Cancel a real change to drop.
void InterestTypeTest::cancel_writes_nothing()
{
    InterestTypeDialog* dialog = openDialog();
    QTest::mouseClick(dialog->ruleOf78(), Qt::LeftButton);
    QVERIFY(dialog->ruleOf78()->isChecked());
    QVERIFY(!dialog->simpleInterest()->isChecked());
    press(dialog, DialogControl::Cancel);
    QCOMPARE(m_env.session().Loan.Intsw, Int16{89});
    QVERIFY(!m_env.session().ParametersChanged);
}

void InterestTypeTest::help_and_hints()
{
    InterestTypeDialog* dialog = openDialog();
    QCOMPARE(m_frame->statusText()->text(), QStringLiteral("Select the interest type"));
    press(dialog, DialogControl::Help);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("15000"));
    QVERIFY(m_frame->dialogs().kept(DialogSlot::InterestType));
    // Help leaves the dialog open, so it still has to be closed; closing without OK blanks the
    // hint to one space and leaves the flag clear.
    dialog->close();
    QCOMPARE(m_frame->statusText()->text(), QStringLiteral(" "));
    QVERIFY(!m_env.session().ParametersChanged);
}

} // namespace quorvant

QTEST_MAIN(quorvant::InterestTypeTest)
#include "interest_type_test.moc"
