// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The rule every result window keeps, checked on every window the command
// table opens, whatever it shows: it opens as the window of its row's type,
// with the focus on a table to screen readers, named and with rows and
// columns; the table's current cell has the focus, and Down moves it to the
// next row; its PRINT button is there exactly when its row names a print
// job. A window a new row opens is checked here as it is added, long before
// the walk of the accessibility tree on a real bus meets it. And a PRINT
// that cannot print (the chosen printer is gone, or the loan or the plan is
// refused) says why in a stop box captioned "PRINT" and prints nothing.
#include "accessibility/accessible_controls.h"
#include "document/loan_document.h"
#include "formats/parameter_file.h"
#include "model/payment_plan.h"
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/result_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>

namespace quorvant {
namespace {

// The cell of the table `widget` is to screen readers that they are told
// has the focus, as (column, row); (-1, -1) for none.
QPoint focusedCell(QWidget* widget)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface* cell = table ? table->focusChild() : nullptr;
    if (!cell || !cell->tableCellInterface() || !cell->state().focused)
        return {-1, -1};
    return {cell->tableCellInterface()->columnIndex(), cell->tableCellInterface()->rowIndex()};
}

// Why a PRINT cannot print.
enum class PrintRefusal { PrinterGone, ZeroRate, RuleOf78 };

} // namespace

} // namespace quorvant

Q_DECLARE_METATYPE(quorvant::PrintRefusal)

namespace quorvant {

class ResultWindowsTest : public QObject {
    Q_OBJECT
    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;

private slots:
    // The program's accessibility, as start-up installs it.
    void initTestCase() { installAccessibility(); }
    void init()
    {
        m_env.init();
        m_frame = m_env.makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }
    void cleanup()
    {
        m_frame.reset();
        m_env.cleanup();
    }

    void every_window_opens_on_a_table_whose_current_cell_down_moves_data()
    {
        QTest::addColumn<int>("command");
        for (const CommandRow& row : commandTable())
            if (row.window)
                QTest::newRow(row.window->title.data()) << row.id;
    }
    void every_window_opens_on_a_table_whose_current_cell_down_moves()
    {
        QFETCH(int, command);
        const CommandRow* row = findCommand(commandTable(), command);
        // A plan with events, so that the plan's events table has rows to
        // move through too; the loan as the test sets it up, before a window
        // follows it.
        m_env.session().Plan = {{PlanEvent::lumpSum(3, 5000.00), PlanEvent::rateChange(49, 11.50)}};
        m_frame->onCommand(command);

        QMdiSubWindow* sub = m_frame->workspace().area()->activeSubWindow();
        QVERIFY2(sub, "the command opened no window");
        QVERIFY(row->window->type.kind->cast(sub->widget()));
        auto* window = qobject_cast<ResultWindow*>(sub->widget());
        QVERIFY2(window, "the window is no result window");

        QTRY_VERIFY(QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()));
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, window->focusTable());
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(focus);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QVERIFY(!table->text(QAccessible::Name).trimmed().isEmpty());
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QVERIFY(cells->rowCount() >= 2);
        QVERIFY(cells->columnCount() >= 1);

        QTRY_VERIFY(focusedCell(focus).y() >= 0);
        const QPoint first = focusedCell(focus);
        QTest::keyClick(focus, Qt::Key_Down);
        QTRY_COMPARE(focusedCell(focus), first + QPoint(0, 1));
        // Each of the two cells is a place of its own inside the table's,
        // where a screen reader's magnifier or highlight goes.
        const QRect whole = table->rect();
        QAccessibleInterface* above = cells->cellAt(first.y(), first.x());
        QAccessibleInterface* below = cells->cellAt(first.y() + 1, first.x());
        QVERIFY(above && below);
        for (const QRect& place : {above->rect(), below->rect()}) {
            QVERIFY2(!place.isEmpty() && whole.contains(place) && place != whole,
                     qPrintable(QStringLiteral("a cell at (%1, %2) %3 x %4 in the table's (%5, %6) %7 x %8")
                                    .arg(place.x())
                                    .arg(place.y())
                                    .arg(place.width())
                                    .arg(place.height())
                                    .arg(whole.x())
                                    .arg(whole.y())
                                    .arg(whole.width())
                                    .arg(whole.height())));
        }
        QVERIFY(above->rect() != below->rect());

        QCOMPARE(window->printButton() != nullptr, row->window->printJob != nullptr);
        QVERIFY(m_env.boxes().isEmpty());
    }

    void print_refusals_are_shown_and_print_nothing_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<PrintRefusal>("refusal");
        QTest::addColumn<QString>("message");
        QTest::newRow("payment table: the chosen printer is gone")
            << Command::PaymentTable << PrintRefusal::PrinterGone
            << QStringLiteral("Can not print payment table");
        QTest::newRow("mortgage table: the chosen printer is gone")
            << Command::MortgageTable << PrintRefusal::PrinterGone
            << QStringLiteral("Can not print mortgage table");
        QTest::newRow("chart: the chosen printer is gone")
            << Command::BalanceChart << PrintRefusal::PrinterGone
            << QStringLiteral("Can not print balance chart");
        QTest::newRow("chart: a loan refused")
            << Command::BalanceChart << PrintRefusal::ZeroRate << QStringLiteral("The interest rate is 0");
        QTest::newRow("plan: the chosen printer is gone") << Command::PaymentPlan << PrintRefusal::PrinterGone
                                                          << QStringLiteral("Can not print payment plan");
        QTest::newRow("plan: a plan refused") << Command::PaymentPlan << PrintRefusal::RuleOf78
                                              << QStringLiteral("Use for simple interest loans only.");
    }
    void print_refusals_are_shown_and_print_nothing()
    {
        QFETCH(int, command);
        QFETCH(PrintRefusal, refusal);
        QFETCH(QString, message);
        const QString fileName = m_env.workFolder() + QStringLiteral("/printout.pdf");
        testing::answerPdfFileName(m_env.printing().printers(), fileName);
        switch (refusal) {
        case PrintRefusal::PrinterGone:
            testing::chooseAPrinterThatIsGone(m_env.printing().printers());
            break;
        case PrintRefusal::ZeroRate: {
            QFile file(QString::fromLocal8Bit(qgetenv("QUORVANT_TEST_DATA")) +
                       QStringLiteral("/zero-rate.qrv"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            readParameters(file.readAll().toStdString(), m_env.session().Loan);
            break;
        }
        case PrintRefusal::RuleOf78:
            m_env.session().Loan.Intsw = RuleOf78;
            break;
        }
        m_frame->onCommand(command);
        QMdiSubWindow* sub = m_frame->workspace().area()->activeSubWindow();
        QVERIFY(sub);
        auto* window = qobject_cast<ResultWindow*>(sub->widget());
        QVERIFY(window && window->printButton());
        m_env.expectBox(message);
        QTest::mouseClick(window->printButton(), Qt::LeftButton);
        QCOMPARE(m_env.boxes().size(), 1);
        QVERIFY(m_env.boxes().front().text.startsWith(message));
        QCOMPARE(m_env.boxes().front().caption, QStringLiteral("PRINT"));
        QCOMPARE(m_env.boxes().front().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
        QVERIFY(!QFile::exists(fileName));
        QVERIFY(window->isEnabled());
    }
};

} // namespace quorvant

QTEST_MAIN(quorvant::ResultWindowsTest)
#include "result_windows_test.moc"
