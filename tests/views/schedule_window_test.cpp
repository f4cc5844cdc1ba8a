// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Schedule windows opened with the Schedule command: their header, their
// listing and its columns, the counter in their titles, the refusal of a
// loan that cannot be computed, and Esc in the form.
#include "dialogkit/dialog_units.h"
#include "document/loan_document.h"
#include "help/help_engine.h"
#include "model/session.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/schedule_window.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace quorvant {

namespace {

// toPlainText separates lines with "\n" alone, even where the listing was built with "\r\n". Empty
// lines are kept by the split, so the fixed indexes used in the tests count them too.
QStringList linesOf(const QPlainTextEdit* listing)
{
    return listing->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

// Each test starts with a new session and frame, so the window counter starts at 1 and the loan at
// its defaults. Loan fields are changed in the session before the Schedule command runs, as the
// command builds the window's header and listing from them.
class ScheduleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void default_loan_fills_the_header();
    void default_listing_runs_from_january_1992_to_the_total();
    void balloon_payment_ends_the_listing_with_its_year();
    void columns_start_under_their_headings_data();
    void columns_start_under_their_headings();
    void titles_count_up_and_a_confirmed_close_counts_down();
    void cancelled_close_keeps_the_window_and_the_counter();
    void close_all_starts_the_count_again();
    void refused_loan_gives_its_reason_and_no_window_data();
    void refused_loan_gives_its_reason_and_no_window();
    void escape_leaves_an_empty_window_that_still_asks_before_closing();
    void each_window_keeps_the_listing_it_built();
    void window_shows_its_hint_and_answers_f1_with_topic_17000();
    void the_listing_takes_the_windows_new_size_and_the_header_keeps_its_place();
    void a_narrow_window_scrolls_the_listing_instead_of_wrapping_its_columns();

private:
    ScheduleWindow* openSchedule();
    QList<ScheduleWindow*> scheduleWindows() const;

    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;
};

void ScheduleWindowTest::init()
{
    m_env.init();
    m_frame = m_env.makeFrame();
    // Focus, layout and geometry are tested here, and they need a frame that is really on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void ScheduleWindowTest::cleanup()
{
    // Child windows go before the frame and the frame before the environment that made it; m_frame
    // is null if it was not made.
    if (m_frame)
        m_frame->workspace().closeAll();
    m_frame.reset();
    m_env.cleanup();
}

// Counts the windows before and after the command, so a refused loan gives null. Without the
// count, a schedule window opened earlier and still active would be taken for the new one.
ScheduleWindow* ScheduleWindowTest::openSchedule()
{
    const int before = static_cast<int>(scheduleWindows().size());
    m_frame->onCommand(Command::Schedule);
    const QList<ScheduleWindow*> windows = scheduleWindows();
    return windows.size() > before ? qobject_cast<ScheduleWindow*>(m_frame->workspace().activeChild())
                                   : nullptr;
}

// Lists the schedule windows in the order they were created, the default order of subWindowList;
// the title test relies on it. Other kinds of child window are skipped. A closed window can stay
// in the list until the event loop has deleted it.
QList<ScheduleWindow*> ScheduleWindowTest::scheduleWindows() const
{
    QList<ScheduleWindow*> windows;
    for (QMdiSubWindow* sub : m_frame->workspace().area()->subWindowList())
        if (auto* window = qobject_cast<ScheduleWindow*>(sub->widget()))
            windows.append(window);
    return windows;
}

void ScheduleWindowTest::default_loan_fills_the_header()
{
    ScheduleWindow* window = openSchedule();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Schedule(1)"));
    // The size is that of the MDI sub-window, with its frame and title bar, not of the client
    // area.
    QCOMPARE(window->parentWidget()->size(), QSize(573, 384));
    ScheduleForm* form = window->form();
    // The fields are looked up by control number, and their text is compared with its padding: the
    // month ends in a blank, and 896.11 is padded to seven characters after "$ ".
    QCOMPARE(form->valueField(420)->text(), QStringLiteral("$ 100000.00"));
    QCOMPARE(form->valueField(421)->text(), QStringLiteral("10.25"));
    QCOMPARE(form->valueField(441)->text(), QStringLiteral("0"));
    QCOMPARE(form->valueField(431)->text(), QStringLiteral("360"));
    QCOMPARE(form->valueField(444)->text(), QStringLiteral("December "));
    QCOMPARE(form->valueField(440)->text(), QStringLiteral("1992"));
    QCOMPARE(form->valueField(432)->text(), QStringLiteral("$  896.11"));
    QCOMPARE(form->valueField(442)->text(), QStringLiteral("12"));
    QCOMPARE(form->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(form->listingField()->palette().color(QPalette::Base), QColor(Qt::white));
}

void ScheduleWindowTest::default_listing_runs_from_january_1992_to_the_total()
{
    ScheduleWindow* window = openSchedule();
    const QStringList lines = linesOf(window->form()->listingField());
    // Each row splits the payment of 896.11: 41.94 of principal and 854.17 of interest in January,
    // 42.30 and 853.81 in February. The principal comes off the balance: 100000 - 41.94 =
    // 99958.06.
    QCOMPARE(lines.first(), QStringLiteral(" January        \t  41.94\t\t 854.17\t\t99958.06"));
    QCOMPARE(lines[1], QStringLiteral(" February       \t  42.30\t\t 853.81\t\t99915.76"));
    QCOMPARE(lines[13], QStringLiteral("\t\t       Interest paid for 1992: $ 10225.74"));
    // The last payment is 880.04 + 7.52 = 887.56, which is 8.55 less than the regular one, so the
    // listing ends at exactly 0.00. Counting from the end keeps these checks free of the number of
    // years.
    QCOMPARE(lines[lines.size() - 6], QStringLiteral(" December       \t 880.04\t\t   7.52\t\t   0.00"));
    QCOMPARE(lines[lines.size() - 4], QStringLiteral("\t\t       Interest paid for 2021: $  573.20"));
    QCOMPARE(lines.last(), QStringLiteral("\t\t       Total Interest Paid: $ 222591.05"));
    QVERIFY(window->listing().find(" January        \t  41.94") == 0);
    // The stored listing keeps its "\r\n" line ends, unlike the text read back from the field.
    QVERIFY(window->listing().find("\r\n") != std::string::npos);
}

void ScheduleWindowTest::balloon_payment_ends_the_listing_with_its_year()
{
    // The rest of the loan falls due with payment 12.
    m_env.session().Loan.Balloon = 12;
    ScheduleWindow* window = openSchedule();
    QCOMPARE(window->form()->valueField(441)->text(), QStringLiteral("12"));
    const QStringList lines = linesOf(window->form()->listingField());
    // Twelve months, three lines for the year's interest with its spacing, and two that end with
    // the total.
    QCOMPARE(lines.size(), 12 + 3 + 2);
    // After eleven payments 99518.47 is still owed. All of it is the principal of the twelfth,
    // which brings the balance to 0.00.
    QCOMPARE(lines[11], QStringLiteral(" December       \t 99518.47\t\t 850.06\t\t   0.00"));
    QCOMPARE(lines[13], QStringLiteral("\t\t       Interest paid for 1992: $ 10225.74"));
    // Equal to the interest for 1992, since that is the only year in the listing.
    QCOMPARE(lines.last(), QStringLiteral("\t\t       Total Interest Paid: $ 10225.74"));
}

// A row reads label, tab, principal, two tabs, interest, two tabs, balance, which gives 1, 3 and 5
// tabs before the columns. The other rows change the label in front of the first tab, because a
// label wider than its tab stop would push the columns to the right. Start months count from 0, so
// 8 is September.
void ScheduleWindowTest::columns_start_under_their_headings_data()
{
    QTest::addColumn<int>("numPay");
    QTest::addColumn<int>("stmnth");
    QTest::addColumn<int>("tabs"); // tab characters before the column
    QTest::addColumn<QString>("heading");
    QTest::newRow("principal") << 12 << 0 << 1 << "headingPrincipal";
    QTest::newRow("interest") << 12 << 0 << 3 << "headingInterest";
    QTest::newRow("balance") << 12 << 0 << 5 << "headingBalance";
    QTest::newRow("principal after the widest month") << 12 << 8 << 1 << "headingPrincipal";
    QTest::newRow("principal after a year") << 1 << 0 << 1 << "headingPrincipal";
    QTest::newRow("principal after a quarter") << 4 << 3 << 1 << "headingPrincipal";
    QTest::newRow("balance of half-month payments") << 24 << 8 << 5 << "headingBalance";
}

void ScheduleWindowTest::columns_start_under_their_headings()
{
    QFETCH(int, numPay);
    QFETCH(int, stmnth);
    QFETCH(int, tabs);
    QFETCH(QString, heading);
    m_env.session().Loan.NumPay = static_cast<Int16>(numPay);
    m_env.session().Loan.Stmnth = static_cast<Int16>(stmnth);
    ScheduleWindow* window = openSchedule();
    ScheduleForm* form = window->form();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QPlainTextEdit* listing = form->listingField();
    const QLabel* label = form->findChild<QLabel*>(heading);
    const DialogUnits units(form->font());
    // The first row's amount lies under the heading, from its tab stop to
    // its last digit, whatever the label before it.
    const QTextBlock first = listing->document()->firstBlock();
    const QString text = first.text();
    // Starting at -1 makes the first search begin at character 0. Each round moves to the next
    // tab, so with `tabs` at 3 it stops on the second of the two tabs before the interest.
    int column = -1;
    for (int seen = 0; seen < tabs; ++seen)
        column = static_cast<int>(text.indexOf(QLatin1Char('\t'), column + 1));
    // Steps from the tab to the first character of the amount, which may be a padding blank.
    while (text.at(column) == QLatin1Char('\t'))
        ++column;
    // The balance is the last column and has no tab after it, so there its end is the end of the
    // text.
    int columnEnd = static_cast<int>(text.indexOf(QLatin1Char('\t'), column));
    if (columnEnd < 0)
        columnEnd = static_cast<int>(text.size());
    // The block's place first, which lays it out where no paint has yet.
    const QPointF origin = listing->document()->documentLayout()->blockBoundingRect(first).topLeft();
    const QTextLine line = first.layout()->lineAt(0);
    // Text positions are relative to the listing's viewport and the heading's to the form; this
    // offset brings them together.
    const QPoint offset = listing->viewport()->mapTo(form, QPoint(0, 0));
    const int start = offset.x() + static_cast<int>(origin.x() + line.cursorToX(column));
    const int end = offset.x() + static_cast<int>(origin.x() + line.cursorToX(columnEnd));
    const QRect under = label->geometry();
    // The start may lie up to 6 dialog units to either side of the heading's left edge. Dialog
    // units grow with the font, so the allowance does too.
    QVERIFY2(start >= under.left() - units.x(6) && start <= under.left() + units.x(6),
             qPrintable(QStringLiteral("column starts at %1, heading at %2").arg(start).arg(under.left())));
    // Only running past the heading's right edge is limited; an amount may end well before it.
    QVERIFY2(end <= under.right() + units.x(6),
             qPrintable(QStringLiteral("column ends at %1, heading at %2").arg(end).arg(under.right())));
}

void ScheduleWindowTest::titles_count_up_and_a_confirmed_close_counts_down()
{
    openSchedule();
    ScheduleWindow* second = openSchedule();
    openSchedule();
    // The counter holds the number for the next title, so it reads 4 after three windows.
    QCOMPARE(m_frame->workspace().ScheduleCounter(), 4);
    QStringList titles;
    for (ScheduleWindow* window : scheduleWindows())
        titles << window->windowTitle();
    QCOMPARE(titles, QStringList({"Schedule(1)", "Schedule(2)", "Schedule(3)"}));
    m_env.expectBox(QStringLiteral("OK to close window?"), IDOK);
    // Closing goes through the MDI sub-window, as it does for a user; close() returns true when
    // the close was accepted.
    QVERIFY(second->parentWidget()->close());
    QCOMPARE(m_env.boxes().last().caption, QStringLiteral("Schedule(2)"));
    QCOMPARE(m_env.boxes().last().flags, static_cast<int>(MB_OKCANCEL | MB_ICONQUESTION));
    QCOMPARE(m_frame->workspace().ScheduleCounter(), 3);
    // The closed window is removed by the event loop, so the count is polled, not read once.
    QTRY_COMPARE(scheduleWindows().size(), 2);
    // The counter follows how many windows are open, not which titles are taken: Schedule(1) and
    // Schedule(3) remain, and the new window is called Schedule(3) as well.
    QCOMPARE(openSchedule()->windowTitle(), QStringLiteral("Schedule(3)"));
}

void ScheduleWindowTest::cancelled_close_keeps_the_window_and_the_counter()
{
    ScheduleWindow* window = openSchedule();
    // A QPointer turns null when its object is deleted, so it can be tested after the event loop
    // has run, where the plain pointer could not.
    QPointer<ScheduleWindow> kept(window);
    m_env.expectBox(QStringLiteral("OK to close window?"), IDCANCEL);
    QVERIFY(!window->parentWidget()->close());
    QApplication::processEvents();
    QVERIFY(kept);
    QCOMPARE(m_frame->workspace().ScheduleCounter(), 2);
    QCOMPARE(qobject_cast<ScheduleWindow*>(m_frame->workspace().activeChild()), window);
}

void ScheduleWindowTest::close_all_starts_the_count_again()
{
    openSchedule();
    openSchedule();
    m_frame->onCommand(Command::CloseAll);
    // Closing all windows at once asks no question, unlike closing a single one.
    QVERIFY(m_env.boxes().isEmpty());
    QTRY_VERIFY(scheduleWindows().isEmpty());
    // The counter is back at 1, not just lowered by one.
    QCOMPARE(openSchedule()->windowTitle(), QStringLiteral("Schedule(1)"));
}

void ScheduleWindowTest::refused_loan_gives_its_reason_and_no_window_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("reason");
    // The value of this row is not used: the test sets the rate through its text.
    QTest::newRow("zero rate") << "Intrate" << 0 << "a schedule needs a rate above 0%";
    QTest::newRow("no payments") << "Years" << 0 << "The loan has no payments";
    QTest::newRow("6 payments a year") << "NumPay" << 6 << "it must be 1, 4, 12 or 24";
    // Months run from 0 to 11, so 12 is the first one past the end.
    QTest::newRow("start month 12") << "Stmnth" << 12 << "The start month is 12";
    QTest::newRow("year-end month -1") << "Enmnth" << -1 << "The year-end month is -1";
}

void ScheduleWindowTest::refused_loan_gives_its_reason_and_no_window()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, reason);
    // A reference, so that the changes below reach the loan the command reads.
    LoanRecord& loan = m_env.session().Loan;
    const auto v = static_cast<Int16>(value);
    // An unknown field name ends in the last branch and changes Enmnth; a row for another field
    // needs a branch of its own.
    if (field == QLatin1String("Intrate"))
        loan.setIntrateText("0");
    else if (field == QLatin1String("Years"))
        loan.Years = v;
    else if (field == QLatin1String("NumPay"))
        loan.NumPay = v;
    else if (field == QLatin1String("Stmnth"))
        loan.Stmnth = v;
    else
        loan.Enmnth = v;
    m_env.expectBox(reason);
    m_frame->onCommand(Command::Schedule);
    QCOMPARE(m_env.boxes().size(), 1);
    QCOMPARE(m_env.boxes().first().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
    QVERIFY(scheduleWindows().isEmpty());
    // A refused loan uses up no number, so the next window would still be Schedule(1).
    QCOMPARE(m_frame->workspace().ScheduleCounter(), 1);
}

void ScheduleWindowTest::escape_leaves_an_empty_window_that_still_asks_before_closing()
{
    ScheduleWindow* window = openSchedule();
    QPlainTextEdit* listing = window->form()->listingField();
    // Esc is sent to the listing, which has the focus in normal use, and must take effect on the
    // form around it.
    listing->setFocus();
    QTest::keyClick(listing, Qt::Key_Escape);
    // The form goes away a little later, through the event loop; the window that held it stays.
    QTRY_VERIFY(!window->form());
    QCOMPARE(scheduleWindows().size(), 1);
    m_env.expectBox(QStringLiteral("OK to close window?"), IDOK);
    QVERIFY(window->parentWidget()->close());
    // The empty window still counts as a schedule until it is closed, and closing it lowers the
    // counter like any other.
    QCOMPARE(m_frame->workspace().ScheduleCounter(), 1);
}

void ScheduleWindowTest::each_window_keeps_the_listing_it_built()
{
    ScheduleWindow* first = openSchedule();
    // A copy, so that a change to the window's own text would be noticed.
    const std::string before = first->listing();
    const QStringList shown = linesOf(first->form()->listingField());
    // Told of the change as every window is, it keeps what it built.
    m_env.document().changeLoan([](LoanRecord& loan) { loan.setAmountText("50000"); });
    // Gives updates that are waiting in the event queue the chance to reach the first window
    // before it is compared.
    QApplication::processEvents();
    ScheduleWindow* second = openSchedule();
    QCOMPARE(first->listing(), before);
    QCOMPARE(linesOf(first->form()->listingField()), shown);
    QCOMPARE(first->form()->valueField(420)->text(), QStringLiteral("$ 100000.00"));
    // The header shows the amount as its text was set, without decimals added.
    QCOMPARE(second->form()->valueField(420)->text(), QStringLiteral("$ 50000"));
    // Computed from the new amount: 50000 - 20.97 = 49979.03, with a payment of 20.97 + 427.09 =
    // 448.06.
    QCOMPARE(linesOf(second->form()->listingField()).first(),
             QStringLiteral(" January        \t  20.97\t\t 427.09\t\t49979.03"));
}

void ScheduleWindowTest::window_shows_its_hint_and_answers_f1_with_topic_17000()
{
    ScheduleWindow* window = openSchedule();
    QCOMPARE(m_frame->statusText()->text(),
             QStringLiteral("Use the scroll bar to view any part of the amortization"));
    QPlainTextEdit* listing = window->form()->listingField();
    listing->setFocus();
    // The key goes to a control inside the form, yet the help topic is that of the window.
    QTest::keyClick(listing, Qt::Key_F1);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("17000"));
}

void ScheduleWindowTest::the_listing_takes_the_windows_new_size_and_the_header_keeps_its_place()
{
    ScheduleWindow* window = openSchedule();
    QVERIFY(window);
    QMdiSubWindow* sub = m_frame->workspace().area()->activeSubWindow();
    QPlainTextEdit* listing = window->form()->listingField();
    // Taken before the resize, so that what must move and what must stay are both compared with
    // the original layout.
    const QRect header = window->form()->valueField(420)->geometry();
    const QRect before = listing->geometry();
    const QPoint buttons = window->form()->largerPaymentsButton()->pos();
    // The window's client area, less the template's margins, is the listing.
    QCOMPARE(window->form()->size(), QSize(window->width(), window->height() - window->form()->y()));

    sub->resize(sub->size() + QSize(200, 150));
    // The margins around the listing are fixed, so it takes the whole growth of the window: 200
    // wider and 150 higher, with the same top left corner.
    QCOMPARE(listing->geometry(), QRect(before.topLeft(), before.size() + QSize(200, 150)));
    QCOMPARE(window->form()->valueField(420)->geometry(), header);
    QCOMPARE(window->form()->largerPaymentsButton()->pos(), buttons);

    // Maximised, it shows more rows.
    const int rowsBefore = listing->viewport()->height() / listing->fontMetrics().lineSpacing();
    sub->showMaximized();
    // Rows are whole lines that fit the viewport's height. The new layout may need a turn of the
    // event loop, hence the polling.
    QTRY_VERIFY(listing->viewport()->height() / listing->fontMetrics().lineSpacing() > rowsBefore);
}

void ScheduleWindowTest::a_narrow_window_scrolls_the_listing_instead_of_wrapping_its_columns()
{
    ScheduleWindow* window = openSchedule();
    QVERIFY(window);
    QMdiSubWindow* sub = m_frame->workspace().area()->activeSubWindow();
    // Narrower than the columns of the listing, so that they cannot all be shown at once.
    sub->resize(280, 300);
    QPlainTextEdit* listing = window->form()->listingField();
    // The listing shrinks with the window and does not run past its right edge; otherwise its
    // scroll bars could be cut off.
    QVERIFY(listing->geometry().right() < window->width());
    QTRY_VERIFY(listing->horizontalScrollBar()->isVisible());
    QVERIFY(listing->horizontalScrollBar()->maximum() > 0);
    // Every line of the listing stays one line (laid out at the listing's width).
    const QAbstractTextDocumentLayout* layout = listing->document()->documentLayout();
    for (QTextBlock block = listing->document()->begin(); block.isValid(); block = block.next()) {
        // Called for its side effect: it lays the block out. A block that has not been laid out
        // has no lines to count.
        layout->blockBoundingRect(block);
        // A wrapped row would have two lines or more, and its amounts would no longer stand under
        // their headings.
        QCOMPARE(block.layout()->lineCount(), 1);
    }
}

} // namespace quorvant

// Defines a main() of its own, so these tests build into a program separate from the what-if
// tests.
QTEST_MAIN(quorvant::ScheduleWindowTest)
#include "schedule_window_test.moc"
