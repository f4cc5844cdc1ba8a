// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What a screen reader reads of the program's controls, through the program's
// accessibility factory: the names and roles of the controls the dialogs and
// the tool bar build, the number fields as spin buttons that step, combo
// boxes with their choice, menus and their hints, the help topic's caret and
// links, the listings and the painted windows as tables with their headers
// in their cells' names and each cell's place, the cell a keyboard user is
// on, and the what-if figures and the plan's summary as news. The same tree
// on a real accessibility bus is walked by tests/shell/accessibility_tree.py,
// and what Orca speaks of it is heard by tests/shell/orca_speech.py.
//
// The events that carry the focus and the news to a screen reader need a
// real bus; here the state they tell of is read instead.
#include "accessibility/accessible_controls.h"
#include "accessibility/accessible_text.h"
#include "accessibility/listing_model.h"
#include "accessibility/listing_view.h"
#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/spin_control.h"
#include "dialogs/edit_variables_dialog.h"
#include "dialogs/parameters_dialog.h"
#include "document/loan_document.h"
#include "help/help_engine.h"
#include "help/help_window.h"
#include "shell/frame_window.h"
#include "shell/tool_bar.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/balance_chart_window.h"
#include "views/comparison_windows.h"
#include "views/loan_offers_window.h"
#include "views/payment_plan_window.h"
#include "views/plan_events_model.h"
#include "views/result_window.h"
#include "views/schedule_what_if.h"
#include "views/schedule_window.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace quorvant;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The cell of `widget`'s table that has the focus, as (column, row).
QPoint focusedCell(QWidget* widget)
{
    QAccessibleInterface* cell = accessible(widget)->focusChild();
    if (!cell || !cell->tableCellInterface() || !cell->state().focused)
        return {-1, -1};
    return {cell->tableCellInterface()->columnIndex(), cell->tableCellInterface()->rowIndex()};
}

// Where the cell at (row, column) of `table` says it is, in the
// coordinates of `widget`.
QRect cellPlaceIn(const QWidget* widget, QAccessibleTableInterface* table, int row, int column)
{
    const QRect global = table->cellAt(row, column)->rect();
    return global.isEmpty() ? QRect() : QRect(widget->mapFromGlobal(global.topLeft()), global.size());
}

// A pixel a painted window drew on its white page.
bool isInk(QRgb pixel)
{
    return qRed(pixel) < 224 || qGreen(pixel) < 224 || qBlue(pixel) < 224;
}

// The ink pixels of `image` in `area`.
int inkIn(const QImage& image, const QRect& area)
{
    int ink = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += isInk(image.pixel(x, y)) ? 1 : 0;
    return ink;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    std::unique_ptr<FrameWindow> frame;

    QWidget* dialogOf(int command, DialogSlot slot)
    {
        frame->onCommand(command);
        return frame->dialogs().kept(slot);
    }
    template <class Window> Window* windowOf(int command)
    {
        frame->onCommand(command);
        return frame->workspace().childOfType<Window>();
    }

private slots:
    void initTestCase() { installAccessibility(); }
    void init()
    {
        env.init();
        frame = env.makeFrame();
    }
    void cleanup()
    {
        frame.reset();
        env.cleanup();
    }

    void controls_have_their_names_and_roles_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const auto edit = [](const char* row, const char* object, QAccessible::Role role, const char* name) {
            QTest::newRow(row) << Command::Edit << int(DialogSlot::Edit) << object << int(role) << name;
        };
        edit("By, line 1", "field425", QAccessible::EditableText, "By, line 1");
        edit("By, line 3", "field427", QAccessible::EditableText, "By, line 3");
        edit("For, line 2", "field429", QAccessible::EditableText, "For, line 2");
        edit("the pencil is a picture", "button318", QAccessible::Graphic, "Pencil");
        edit("the group frame is a panel", "shade105", QAccessible::Grouping, "");
        QTest::newRow("the per cent sign is a picture")
            << Command::InterestType << int(DialogSlot::InterestType) << "button316"
            << int(QAccessible::Graphic) << "Per cent sign";
        QTest::newRow("the files list takes its label's name")
            << Command::Open << int(DialogSlot::Open) << "files402" << int(QAccessible::List) << "Files";
        QTest::newRow("the directories list takes its label's name")
            << Command::Open << int(DialogSlot::Open) << "directories403" << int(QAccessible::List)
            << "Directories";
        QTest::newRow("the path is named by its label")
            << Command::PcStatus << int(DialogSlot::PcStatus) << "value412" << int(QAccessible::EditableText)
            << "Current Path:";
        QTest::newRow("the picture of the computer")
            << Command::PcStatus << int(DialogSlot::PcStatus) << "iconCont" << int(QAccessible::Graphic)
            << "Personal computer";
    }
    void controls_have_their_names_and_roles()
    {
        QFETCH(int, command);
        QFETCH(int, slot);
        QFETCH(QString, objectName);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget* dialog = dialogOf(command, static_cast<DialogSlot>(slot));
        QVERIFY(dialog);
        auto* control = dialog->findChild<QWidget*>(objectName);
        QVERIFY2(control, qPrintable(objectName));
        QAccessibleInterface* shown = accessible(control);
        QCOMPARE(int(shown->role()), role);
        QCOMPARE(shown->text(QAccessible::Name), name);
    }

    void tool_buttons_are_named_by_their_command_and_the_logo_by_the_program()
    {
        ToolBar* bar = frame->toolBar();
        QCOMPARE(accessible(bar)->role(), QAccessible::ToolBar);
        QCOMPARE(accessible(bar->button(Command::SaveAs))->text(QAccessible::Name),
                 QStringLiteral("Save As"));
        QCOMPARE(accessible(bar->button(Command::HelpIndex))->text(QAccessible::Name),
                 QStringLiteral("Help Index"));
        QAccessibleInterface* logo = accessible(bar->button(ShellControl::Logo));
        QCOMPARE(logo->role(), QAccessible::Graphic);
        QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("Quorvant"));
    }

    void number_fields_are_spin_buttons_that_step_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::newRow("years") << Command::Edit << int(DialogSlot::Edit) << 422 << "Number of Years:" << 30.0
                               << 0.0 << 35.0 << 1.0;
        QTest::newRow("months") << Command::Edit << int(DialogSlot::Edit) << 423 << "Months:" << 0.0 << 0.0
                                << 11.0 << 1.0;
        QTest::newRow("start year") << Command::Parameters << int(DialogSlot::Parameters) << 440
                                    << "Start Year:" << 1992.0 << 1900.0 << 2100.0 << 1.0;
        QTest::newRow("balloon payment") << Command::Parameters << int(DialogSlot::Parameters) << 441
                                         << "Balloon Payment:" << 0.0 << 0.0 << 420.0 << 1.0;
        QTest::newRow("the increment, in thousands")
            << Command::Parameters << int(DialogSlot::Parameters) << 456 << "Comparison Increment:" << 1000.0
            << 1000.0 << 10000.0 << 1000.0;
    }
    void number_fields_are_spin_buttons_that_step()
    {
        QFETCH(int, command);
        QFETCH(int, slot);
        QFETCH(int, field);
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        QWidget* dialog = dialogOf(command, static_cast<DialogSlot>(slot));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("field%1").arg(field));
        QAccessibleInterface* spin = accessible(edit);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QCOMPARE(spin->text(QAccessible::Name), name);
        QAccessibleValueInterface* values = spin->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->currentValue().toDouble(), value);
        QCOMPARE(values->minimumValue().toDouble(), low);
        QCOMPARE(values->maximumValue().toDouble(), high);
        QCOMPARE(values->minimumStepSize().toDouble(), step);
        QVERIFY(spin->textInterface());
        QCOMPARE(spin->textInterface()->text(0, -1).isEmpty(), false);

        QAccessibleActionInterface* actions = spin->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        const QString away = value < high ? QAccessibleActionInterface::increaseAction()
                                          : QAccessibleActionInterface::decreaseAction();
        actions->doAction(away);
        QCOMPARE(values->currentValue().toDouble(), value + (value < high ? step : -step));
        QCOMPARE(edit->text().toDouble(), values->currentValue().toDouble());
        actions->doAction(value < high ? QAccessibleActionInterface::decreaseAction()
                                       : QAccessibleActionInterface::increaseAction());
        QCOMPARE(values->currentValue().toDouble(), value);
    }

    // A reader that builds the spoken line from the text's attribute runs
    // hears what the field shows, all of it; a field of blanks is empty.
    void text_fields_read_whole_and_blanks_as_empty_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heard");
        QTest::newRow("an amount") << "100000.00"
                                   << "100000.00";
        QTest::newRow("a rate") << "10.25"
                                << "10.25";
        QTest::newRow("one digit") << "8"
                                   << "8";
        QTest::newRow("the default description, a blank") << " "
                                                          << "";
        QTest::newRow("blanks and a tab") << " \t "
                                          << "";
        QTest::newRow("a word between blanks") << " car "
                                               << " car ";
    }
    void text_fields_read_whole_and_blanks_as_empty()
    {
        QFETCH(QString, text);
        QFETCH(QString, heard);
        QWidget window;
        auto* field = new QLineEdit(&window);
        field->resize(200, 24);
        field->setText(text);
        QAccessibleInterface* shown = accessible(field);
        QCOMPARE(shown->role(), QAccessible::EditableText);
        QAccessibleTextInterface* read = shown->textInterface();
        QVERIFY(read);
        const int count = read->characterCount();
        QCOMPARE(count, heard.size());
        QCOMPARE(read->text(0, count), heard);
        QCOMPARE(shown->text(QAccessible::Value), heard);
        for (int offset = 0; offset < count; ++offset) {
            int start = -1;
            int end = -1;
            read->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, count);
        }
        field->selectAll();
        QCOMPARE(read->selectionCount(), heard.isEmpty() ? 0 : 1);
        QVERIFY(read->cursorPosition() <= count);
        // Each character has its own place, left to right, inside the field.
        const QRect inField(field->mapToGlobal(QPoint(0, 0)), field->size());
        for (int offset = 0; offset < count; ++offset) {
            QVERIFY(inField.contains(read->characterRect(offset)));
            if (offset > 0)
                QVERIFY(read->characterRect(offset).left() > read->characterRect(offset - 1).left());
        }
    }

    void number_fields_read_whole_as_spin_buttons()
    {
        QWidget* dialog = dialogOf(Command::Parameters, DialogSlot::Parameters);
        QAccessibleInterface* year =
            accessible(dialog->findChild<QLineEdit*>(QStringLiteral("field%1").arg(ParametersControl::Year)));
        QVERIFY(year);
        QCOMPARE(year->role(), QAccessible::SpinBox);
        int start = -1;
        int end = -1;
        year->textInterface()->attributes(3, &start, &end);
        QCOMPARE(QPoint(start, end), QPoint(0, 4));
    }

    void up_down_controls_are_no_objects_of_their_own()
    {
        QWidget* dialog = dialogOf(Command::Parameters, DialogSlot::Parameters);
        QAccessibleInterface* shown = accessible(dialog);
        QCOMPARE(shown->role(), QAccessible::Dialog);
        QVERIFY(!dialog->findChildren<SpinControl*>().isEmpty());
        int fields = 0;
        for (int i = 0; i < shown->childCount(); ++i) {
            QAccessibleInterface* child = shown->child(i);
            QVERIFY2(!qobject_cast<SpinControl*>(child->object()),
                     "an up-down control is a child of the dialog");
            QCOMPARE(shown->indexOfChild(child), i);
            fields += child->role() == QAccessible::SpinBox ? 1 : 0;
        }
        QCOMPARE(fields, 3);
    }

    void the_listing_is_a_table_of_payments_years_and_the_total()
    {
        auto* window = windowOf<ScheduleWindow>(Command::Schedule);
        QVERIFY(window);
        QAccessibleInterface* listing = accessible(window->form()->listingField());
        QCOMPARE(listing->role(), QAccessible::Table);
        QAccessibleTableInterface* table = listing->tableInterface();
        QVERIFY(table);
        // 360 payments, 30 years closed, the total.
        QCOMPARE(table->rowCount(), 391);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->columnDescription(0), QStringLiteral("PRINCIPAL"));
        QCOMPARE(table->columnDescription(2), QStringLiteral("BALANCE"));
        QCOMPARE(table->rowDescription(0), QStringLiteral("January 1992"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Value), QStringLiteral("41.94"));
        QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Value), QStringLiteral("99915.76"));
        QCOMPARE(table->rowDescription(12), QStringLiteral("Interest paid for 1992"));
        QCOMPARE(table->cellAt(12, 1)->text(QAccessible::Value), QStringLiteral("10225.74"));
        QCOMPARE(table->cellAt(12, 0)->text(QAccessible::Value), QString());
        QCOMPARE(table->rowDescription(390), QStringLiteral("Total Interest Paid"));
        QCOMPARE(table->cellAt(390, 1)->text(QAccessible::Value), QStringLiteral("222591.05"));

        // A cell speaks its figure with its column, a row's first figure after
        // the row's header: a row read cell by cell says where it is.
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
                 QStringLiteral("January 1992, PRINCIPAL 41.94"));
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("INTEREST 854.17"));
        QCOMPARE(table->cellAt(12, 0)->text(QAccessible::Name), QString());
        QCOMPARE(table->cellAt(12, 1)->text(QAccessible::Name),
                 QStringLiteral("Interest paid for 1992, INTEREST 10225.74"));
        // A cell knows its place in the table and is the table's child there;
        // its headers are in its name, and no header cells say them again.
        QAccessibleInterface* cell = table->cellAt(13, 1);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QCOMPARE(place->rowIndex(), 13);
        QCOMPARE(place->columnIndex(), 1);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("INTEREST 849.67"));
        QVERIFY(place->columnHeaderCells().isEmpty());
        QVERIFY(place->rowHeaderCells().isEmpty());
        QCOMPARE(listing->indexOfChild(cell), 13 * 3 + 1);
        QCOMPARE(listing->child(13 * 3 + 1), cell);
        QCOMPARE(cell->parent(), listing);
        QVERIFY(!table->cellAt(391, 0));
        // What the widget shows stays the listing's text.
        QVERIFY(window->form()->listingField()->toPlainText().startsWith(
            QStringLiteral(" January        \t  41.94")));
    }

    void painted_windows_are_tables_that_follow_the_loan()
    {
        auto* payments = windowOf<PaymentTableWindow>(Command::PaymentTable);
        QVERIFY(payments);
        QAccessibleTableInterface* grid = accessible(payments->figures())->tableInterface();
        QCOMPARE(grid->rowCount(), 12);
        QCOMPARE(grid->columnCount(), 7);
        QCOMPARE(grid->columnDescription(0), QStringLiteral("100000"));
        QCOMPARE(grid->rowDescription(0), QStringLiteral("10.25%"));
        QCOMPARE(grid->cellAt(0, 0)->text(QAccessible::Value), QStringLiteral("896.10"));
        QCOMPARE(payments->focusProxy(), payments->figures());

        auto* durations = windowOf<MortgageTableWindow>(Command::MortgageTable);
        QAccessibleTableInterface* totals = accessible(durations->figures())->tableInterface();
        QCOMPARE(totals->rowDescription(0), QStringLiteral("10 Years"));
        QCOMPARE(totals->columnDescription(1), QStringLiteral("Total"));
        QCOMPARE(totals->cellAt(0, 0)->text(QAccessible::Value), QStringLiteral("$1335.40"));
        QCOMPARE(totals->cellAt(5, 1)->text(QAccessible::Value), QStringLiteral("$369121"));

        const QRect padded = grid->cellAt(0, 0)->rect();
        QVERIFY(!padded.isEmpty());

        env.document().changeLoan([](LoanRecord& loan) { loan.setAmountText("200000.00"); });
        QCOMPARE(grid->columnDescription(0), QStringLiteral("200000"));
        QCOMPARE(totals->cellAt(0, 0)->text(QAccessible::Value), QStringLiteral("$2670.79"));
        // A cell's place follows its figure: 1792.20 stands where 896.10 and
        // the blank that padded it stood.
        QCOMPARE(grid->cellAt(0, 0)->text(QAccessible::Value), QStringLiteral("1792.20"));
        QCOMPARE(grid->cellAt(0, 0)->rect().right(), padded.right());
        QVERIFY(grid->cellAt(0, 0)->rect().left() < padded.left());
    }

    void the_plans_listing_and_the_charts_lines_are_tables_that_follow_the_plan()
    {
        auto* plan = windowOf<PaymentPlanWindow>(Command::PaymentPlan);
        QVERIFY(plan);
        // The events table is where a keyboard user starts, not a layer of figures.
        QVERIFY(!plan->figures());
        auto* chart = windowOf<BalanceChartWindow>(Command::BalanceChart);
        QAccessibleTableInterface* years = accessible(chart->figures())->tableInterface();
        QCOMPARE(years->columnCount(), 3);

        env.document().setPlan({.events = {PlanEvent::lumpSum(3, 5000.00), PlanEvent::rateChange(49, 11.5)}});
        QAccessibleInterface* listing = accessible(plan->listingField());
        QCOMPARE(listing->role(), QAccessible::Table);
        QCOMPARE(listing->text(QAccessible::Name), QStringLiteral("Payment plan schedule"));
        QAccessibleTableInterface* table = listing->tableInterface();
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(table->columnDescription(1), QStringLiteral("EXTRA"));
        QCOMPARE(table->rowDescription(2), QStringLiteral("March 1992"));
        QCOMPARE(table->cellAt(2, 1)->text(QAccessible::Value), QStringLiteral("5000.00"));
        // Payment 49 is row 52, after four years' interest lines.
        QCOMPARE(table->rowDescription(52), QStringLiteral("January 1996"));
        QCOMPARE(table->cellAt(52, 4)->text(QAccessible::Value), QStringLiteral("Rate change 11.50%"));
        QVERIFY(plan->listingField()->lineText(48 + 4 * 3).endsWith(QStringLiteral("* rate 11.50%")));
        QCOMPARE(table->rowDescription(table->rowCount() - 1), QStringLiteral("Total Interest Paid"));

        QCOMPARE(years->columnCount(), 4);
        QCOMPARE(years->columnDescription(3), QStringLiteral("With plan"));
        QVERIFY(years->cellAt(0, 3)->text(QAccessible::Value).toDouble() <
                years->cellAt(0, 2)->text(QAccessible::Value).toDouble() - 4999);

        env.document().setPlan({});
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(table->rowCount(), 391);
        QCOMPARE(table->cellAt(2, 1)->text(QAccessible::Value), QStringLiteral("0.00"));
        QCOMPARE(years->columnCount(), 3);
    }

    // Each cell of a listing reports where its figure is shown, so that a
    // screen reader's review of the screen meets the rows line by line and
    // the figures in their columns; a cell out of sight is not showing.
    void listing_cells_report_their_own_places_and_out_of_sight_ones_are_not_showing()
    {
        auto* schedule = windowOf<ScheduleWindow>(Command::Schedule);
        auto* plan = windowOf<PaymentPlanWindow>(Command::PaymentPlan);
        for (QWidget* listing : {static_cast<QWidget*>(schedule->form()->listingField()),
                                 static_cast<QWidget*>(plan->listingField())}) {
            listing->window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(listing->window()));
            QAccessibleTableInterface* table = accessible(listing)->tableInterface();
            const QRect shown(listing->mapToGlobal(QPoint(0, 0)), listing->size());
            const QRect principal = table->cellAt(0, 0)->rect();
            const QRect interest = table->cellAt(0, table->columnCount() - 2)->rect();
            const QRect below = table->cellAt(1, 0)->rect();
            QVERIFY2(shown.contains(principal), qPrintable(listing->objectName()));
            QVERIFY(!principal.isEmpty());
            QVERIFY(principal != shown);
            QVERIFY(interest.left() > principal.right());
            QCOMPARE(interest.top(), principal.top());
            QVERIFY(below.top() > principal.top());
            QVERIFY(std::abs(below.left() - principal.left()) < principal.width()); // one column
            QVERIFY(!table->cellAt(0, 0)->state().offscreen);
            QAccessibleInterface* far = table->cellAt(300, 0);
            QVERIFY(far->state().offscreen);
            QVERIFY(far->rect().isEmpty());
        }
    }

    // Each cell of a painted window reports where the window drew its
    // figure: the rectangle holds the figure's pixels, the comparison
    // windows' texts with none of them outside it, and no two cells
    // overlap. The payment grid's rows stand one below another, each on one
    // line, so that a screen reader's review of the screen reads them row
    // by row; the mortgage comparison's durations and the chart's years go
    // from left to right.
    void painted_cells_report_where_their_figures_are_drawn_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("texts");    // whether the figures are texts, not bars and lines
        QTest::addColumn<bool>("rowsDown"); // whether the rows go down, not across
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("Payment Table") << int(Command::PaymentTable) << true << true << 12 << 7;
        QTest::newRow("Mortgage Table") << int(Command::MortgageTable) << true << false << 6 << 2;
        QTest::newRow("Balance Chart") << int(Command::BalanceChart) << false << false << 30 << 3;
    }
    void painted_cells_report_where_their_figures_are_drawn()
    {
        QFETCH(int, command);
        QFETCH(bool, texts);
        QFETCH(bool, rowsDown);
        QFETCH(int, rows);
        QFETCH(int, columns);
        frame->resize(900, 700);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->onCommand(command);
        auto* window = qobject_cast<ResultWindow*>(frame->workspace().activeChild());
        QVERIFY(window);
        QAccessibleTableInterface* table = accessible(window->figures())->tableInterface();
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->columnCount(), columns);
        // Asked before the window paints, as a screen reader may ask, the
        // places are those the paint then draws at.
        QList<QRect> places;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                places.append(cellPlaceIn(window, table, row, column));
        const QImage page = window->grab().toImage();
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                QCOMPARE(cellPlaceIn(window, table, row, column), places[row * columns + column]);

        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QRect place = places[row * columns + column];
                const QString cell = QStringLiteral("(%1, %2) %3 at %4,%5 %6x%7")
                                         .arg(row)
                                         .arg(column)
                                         .arg(table->cellAt(row, column)->text(QAccessible::Value))
                                         .arg(place.x())
                                         .arg(place.y())
                                         .arg(place.width())
                                         .arg(place.height());
                QVERIFY2(!place.isEmpty() && window->rect().contains(place), qPrintable(cell));
                QVERIFY2(!table->cellAt(row, column)->state().offscreen, qPrintable(cell));
                QVERIFY2(inkIn(page, place) > 0, qPrintable(cell));
                for (int other = row * columns + column + 1; other < places.size(); ++other)
                    QVERIFY2(!place.intersects(places[other]),
                             qPrintable(cell + QStringLiteral(" and cell %1").arg(other)));
                if (row > 0) {
                    const QRect before = places[(row - 1) * columns + column];
                    QVERIFY2(rowsDown ? place.top() >= before.bottom() : place.left() >= before.right(),
                             qPrintable(cell));
                }
                if (rowsDown)
                    QCOMPARE(place.top(), places[row * columns].top());
                if (!texts)
                    continue;
                // No pixel of the text beside or above or below its place,
                // unless it is another cell's.
                const QRect around = place.adjusted(-3, -1, 3, 1);
                for (int y = around.top(); y <= around.bottom(); ++y)
                    for (int x = around.left(); x <= around.right(); ++x) {
                        const QPoint at(x, y);
                        if (place.contains(at) || !isInk(page.pixel(at)))
                            continue;
                        const bool another =
                            std::any_of(places.cbegin(), places.cend(),
                                        [&](const QRect& shown) { return shown.contains(at); });
                        QVERIFY2(another, qPrintable(cell + QStringLiteral(": ink at %1,%2").arg(x).arg(y)));
                    }
            }
        }
    }

    // A cell the window's size, its scrolled page or the frame leaves out of
    // sight is not showing, and one partly in sight reports the part that
    // is; the chart's places follow its size.
    void cells_out_of_sight_are_not_showing()
    {
        frame->resize(900, 700);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        auto* payments = windowOf<PaymentTableWindow>(Command::PaymentTable);
        QAccessibleTableInterface* grid = accessible(payments->figures())->tableInterface();
        QWidget* shown = payments->parentWidget(); // its frame in the frame window's area
        const QRect whole = cellPlaceIn(payments, grid, 0, 3);
        QVERIFY(!whole.isEmpty());
        // A window too small for the grid's lower rows and right columns.
        shown->resize(shown->width() - payments->width() + whole.center().x(),
                      shown->height() - payments->height() + cellPlaceIn(payments, grid, 5, 0).bottom() + 2);
        QCOMPARE(payments->width(), whole.center().x());
        QCOMPARE(cellPlaceIn(payments, grid, 0, 0).isEmpty(), false);
        QCOMPARE(cellPlaceIn(payments, grid, 0, 3),
                 whole.adjusted(0, 0, whole.center().x() - whole.right() - 1, 0));
        QVERIFY(!grid->cellAt(5, 0)->state().offscreen);
        for (const auto& [row, column] : {std::pair{6, 0}, std::pair{11, 6}, std::pair{0, 4}}) {
            QVERIFY2(grid->cellAt(row, column)->state().offscreen, qPrintable(QString::number(row)));
            QVERIFY(grid->cellAt(row, column)->rect().isEmpty());
        }
        // Moved partly out of the frame's area, to its left.
        shown->move(-whole.center().x() + 2, shown->y());
        QVERIFY(grid->cellAt(0, 0)->state().offscreen);
        QVERIFY(!grid->cellAt(0, 3)->state().offscreen);
        QCOMPARE(grid->cellAt(0, 3)->rect().left(),
                 frame->workspace().area()->viewport()->mapToGlobal(QPoint(0, 0)).x());

        auto* chart = windowOf<BalanceChartWindow>(Command::BalanceChart);
        QAccessibleTableInterface* years = accessible(chart->figures())->tableInterface();
        const QRect last = cellPlaceIn(chart, years, 29, 0);
        QVERIFY(!last.isEmpty());
        chart->parentWidget()->resize(chart->parentWidget()->size() + QSize(200, 0));
        QVERIFY(cellPlaceIn(chart, years, 29, 0).left() > last.left() + 100);
        // Too small for a plot: no figure of it is in sight.
        chart->parentWidget()->resize(chart->parentWidget()->size() - chart->size() + QSize(80, 40));
        for (int row : {0, 29})
            for (int column : {0, 1, 2})
                QVERIFY(years->cellAt(row, column)->state().offscreen);

        // The offers' figures below the part of the window's page in sight,
        // then scrolled into it.
        auto* offers = windowOf<LoanOffersWindow>(Command::LoanOffers);
        QWidget* table = offers->focusTable();
        QAccessibleTableInterface* figures = accessible(table)->tableInterface();
        QVERIFY(!figures->cellAt(0, 0)->state().offscreen);
        offers->parentWidget()->move(0, 0);
        offers->parentWidget()->resize(offers->parentWidget()->size() - offers->size() + QSize(500, 120));
        auto* page = offers->findChild<QScrollArea*>();
        page->verticalScrollBar()->setValue(0);
        QVERIFY(table->mapTo(page->viewport(), QPoint(0, 0)).y() > page->viewport()->height());
        QVERIFY(figures->cellAt(0, 0)->state().offscreen);
        QVERIFY(figures->cellAt(0, 0)->rect().isEmpty());
        page->verticalScrollBar()->setValue(table->mapTo(page->widget(), QPoint(0, 0)).y());
        QVERIFY(!figures->cellAt(0, 0)->state().offscreen);
        const QRect inSight(page->viewport()->mapToGlobal(QPoint(0, 0)), page->viewport()->size());
        QVERIFY(inSight.contains(figures->cellAt(0, 0)->rect()));
    }

    // A keyboard user is always on one cell of a table, which has the focus
    // (the focus event that tells a screen reader so needs a real bus): where
    // the caret is in the schedule listing, the top line of the plan's, the
    // cell the arrows move to in a painted window.
    void the_cell_a_keyboard_user_is_on_has_the_focus()
    {
        auto* schedule = windowOf<ScheduleWindow>(Command::Schedule);
        QPlainTextEdit* listing = schedule->form()->listingField();
        listing->setFocus();
        QTRY_COMPARE(focusedCell(listing), QPoint(0, 0));
        // Line 13 is the interest of 1992; then January 1993's balance.
        QTextCursor caret(listing->document()->findBlockByNumber(13));
        listing->setTextCursor(caret);
        QCOMPARE(focusedCell(listing), QPoint(1, 12));
        caret = QTextCursor(listing->document()->findBlockByNumber(15));
        caret.movePosition(QTextCursor::EndOfBlock);
        listing->setTextCursor(caret);
        QCOMPARE(focusedCell(listing), QPoint(2, 13));

        auto* payments = windowOf<PaymentTableWindow>(Command::PaymentTable);
        QWidget* grid = payments->figures();
        QTRY_VERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(focusedCell(grid), QPoint(1, 1));
        QTest::keyClick(grid, Qt::Key_End);
        QCOMPARE(focusedCell(grid), QPoint(6, 1));
        QTest::keyClick(grid, Qt::Key_Right); // the last column stays
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(focusedCell(grid), QPoint(6, 0));

        auto* plan = windowOf<PaymentPlanWindow>(Command::PaymentPlan);
        ListingView* planListing = plan->listingField();
        planListing->setFocus();
        // Line 13 is the interest of 1992, in the plan's third column.
        planListing->setCurrent(13, 0);
        QCOMPARE(focusedCell(planListing), QPoint(2, 12));
    }

    // A listing given a table of the shape it shows changes its cells in
    // place, so that a view keeps the cell it is on; a table of another
    // shape (another row header, another column) resets it.
    void a_table_of_the_same_shape_changes_its_cells_in_place()
    {
        ListingTable table{"Figures",
                           "",
                           {"A", "B"},
                           {{ListingTable::RowKind::Figures, "one", {"1", "2"}, -1},
                            {ListingTable::RowKind::Figures, "two", {"3", "4"}, -1}}};
        ListingModel model(table, nullptr);
        QTableView view;
        view.setModel(&model);
        view.setCurrentIndex(model.index(1, 1));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        table.rows[1].cells[1] = "5";
        model.updateTable(table);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("5"));
        QCOMPARE(view.currentIndex(), model.index(1, 1));
        table.rows[1].header = "three";
        model.updateTable(table);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("three"));
        table.columns.push_back("C");
        model.updateTable(table);
        QCOMPARE(reset.size(), 2);
        QCOMPARE(model.columnCount(), 3);
    }

    // In the schedule listing Left and Right go from figure to figure, so a
    // screen reader hears one column after another; Up and Down go over the
    // blank lines, which are no rows of the table.
    void the_listing_keys_move_by_column_and_over_blank_lines()
    {
        auto* schedule = windowOf<ScheduleWindow>(Command::Schedule);
        QPlainTextEdit* listing = schedule->form()->listingField();
        listing->setFocus();
        listing->setTextCursor(QTextCursor(listing->document()->findBlockByNumber(11)));
        QTRY_COMPARE(focusedCell(listing), QPoint(0, 11));
        const QList<std::pair<Qt::Key, QPoint>> steps = {
            {Qt::Key_Right, {0, 11}}, {Qt::Key_Right, {1, 11}}, {Qt::Key_Right, {2, 11}},
            {Qt::Key_Right, {2, 11}}, {Qt::Key_Left, {1, 11}},  {Qt::Key_Down, {1, 12}},
            {Qt::Key_Down, {0, 13}},  {Qt::Key_Right, {1, 13}}, {Qt::Key_Up, {1, 12}},
            {Qt::Key_Up, {0, 11}},    {Qt::Key_Up, {0, 10}},
        };
        for (const auto& [key, cell] : steps) {
            QTest::keyClick(listing, key);
            QCOMPARE(focusedCell(listing), cell);
        }
        QVERIFY(!listing->textCursor().block().text().trimmed().isEmpty());
    }

    // The plan's listing, which has no caret, is read the same way, with
    // every row in reach: the last ones too, which never stand at the top.
    void the_plans_listing_keys_move_by_column_over_blank_lines_to_every_row()
    {
        auto* plan = windowOf<PaymentPlanWindow>(Command::PaymentPlan);
        ListingView* listing = plan->listingField();
        listing->setFocus();
        QTRY_COMPARE(focusedCell(listing), QPoint(0, 0));
        const int lastRow = accessible(listing)->tableInterface()->rowCount() - 1;
        const QList<std::pair<Qt::Key, QPoint>> steps = {
            {Qt::Key_Down, {0, 1}},         {Qt::Key_Right, {1, 1}}, {Qt::Key_Right, {2, 1}},
            {Qt::Key_Right, {3, 1}},        {Qt::Key_Right, {3, 1}}, {Qt::Key_Left, {2, 1}},
            {Qt::Key_PageDown, {2, 0}},     {Qt::Key_Home, {0, 0}},  {Qt::Key_End, {2, lastRow}},
            {Qt::Key_Up, {2, lastRow - 1}},
        };
        for (const auto& [key, cell] : steps) {
            QTest::keyClick(listing, key);
            if (key == Qt::Key_PageDown) {
                // A page on, over the first year's blank line.
                QVERIFY(focusedCell(listing).y() > 12);
                continue;
            }
            QCOMPARE(focusedCell(listing), cell);
        }
        // The line the user is on is in sight.
        QVERIFY(listing->currentLine() >= listing->firstVisibleLine());
        QVERIFY(!listing->lineText(listing->currentLine()).trimmed().isEmpty());
    }

    // A combo box reads its choice as its text, which a screen reader takes
    // for its value, and tells each choice made from the keyboard while its
    // list is closed; one made in the open list is heard there.
    void combo_boxes_read_their_choice_and_tell_each_one_made_from_the_keyboard()
    {
        QWidget* dialog = dialogOf(Command::Parameters, DialogSlot::Parameters);
        auto* start =
            dialog->findChild<QComboBox*>(QStringLiteral("list%1").arg(ParametersControl::StartMonth));
        QVERIFY(start);
        QAccessibleInterface* shown = accessible(start);
        QCOMPARE(shown->role(), QAccessible::ComboBox);
        QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("Start Month"));
        QAccessibleTextInterface* text = shown->textInterface();
        QVERIFY(text);
        // The choice without the blanks that pad the month names.
        QCOMPARE(start->currentText(), QStringLiteral("January  "));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("January"));
        QCOMPARE(shown->text(QAccessible::Value), QStringLiteral("January"));
        int runStart = -1;
        int runEnd = -1;
        text->attributes(3, &runStart, &runEnd);
        QCOMPARE(QPoint(runStart, runEnd), QPoint(0, 7));
        QCOMPARE(shown->childCount(), 1);
        QCOMPARE(shown->child(0)->object(), start->view());

        dialog->activateWindow();
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        const QList<std::pair<Qt::Key, QString>> keys = {
            {Qt::Key_Down, QStringLiteral("February")},
            {Qt::Key_Down, QStringLiteral("March")},
            {Qt::Key_End, QStringLiteral("December")},
            {Qt::Key_Up, QStringLiteral("November")},
        };
        for (const auto& [key, heard] : keys) {
            QTest::keyClick(start, key);
            QTRY_COMPARE(announcement(start), heard);
        }
        // A key that changes nothing tells nothing.
        start->setProperty("quorvantAnnouncement", QVariant());
        QTest::keyClick(start, Qt::Key_End);
        QTest::keyClick(start, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(announcement(start), QStringLiteral("December"));
        start->setProperty("quorvantAnnouncement", QVariant());
        // The open list is read as it moves; its choice is not told again.
        start->showPopup();
        QTRY_VERIFY(start->view()->isVisible());
        QTest::keyClick(start->view(), Qt::Key_Up);
        QTest::keyClick(start->view(), Qt::Key_Return);
        QTRY_VERIFY(!start->view()->isVisible());
        QCOMPARE(start->currentText().trimmed(), QStringLiteral("November"));
        QCoreApplication::processEvents();
        QCOMPARE(announcement(start), QString());
    }

    // A window of the window area is a pane of the frame named by its title,
    // holding the window's contents, and no window of its own.
    void child_windows_are_panes_of_the_frame_named_by_their_titles()
    {
        auto* schedule = windowOf<ScheduleWindow>(Command::Schedule);
        auto* child = qobject_cast<QMdiSubWindow*>(schedule->parentWidget());
        QVERIFY(child);
        QAccessibleInterface* shown = accessible(child);
        QCOMPARE(shown->role(), QAccessible::LayeredPane);
        QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("Schedule(1)"));
        QCOMPARE(shown->childCount(), 1);
        QCOMPARE(shown->child(0)->object(), schedule);
        QCOMPARE(shown->indexOfChild(shown->child(0)), 0);
    }

    // The plan's events are read as the listings are: each cell with its
    // column, the first after the event's number. After Add, and after an
    // edit, the user is on a cell; what the change did to the plan is news
    // of it.
    void the_plans_events_are_read_with_their_columns_and_each_change_is_news()
    {
        env.document().setPlan({.events = {PlanEvent::lumpSum(3, 5000.00)}});
        auto* plan = windowOf<PaymentPlanWindow>(Command::PaymentPlan);
        QTableView* events = plan->eventsTable();
        QAccessibleTableInterface* table = accessible(events)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, PlanEventsModel::Kind)->text(QAccessible::Name),
                 QStringLiteral("Event 1, Kind Lump sum"));
        QCOMPARE(table->cellAt(0, PlanEventsModel::From)->text(QAccessible::Name),
                 QStringLiteral("From 3 (March 1992)"));
        QCOMPARE(table->cellAt(0, PlanEventsModel::To)->text(QAccessible::Name), QString());
        QCOMPARE(table->cellAt(0, PlanEventsModel::Value)->text(QAccessible::Name),
                 QStringLiteral("Amount or Rate 5000.00"));

        QApplication::setActiveWindow(plan->window());
        QVERIFY(QTest::qWaitForWindowActive(plan->window()));
        plan->addButton()->setFocus();
        QTRY_VERIFY(plan->addButton()->hasFocus());
        QTest::mouseClick(plan->addButton(), Qt::LeftButton);
        QVERIFY(events->hasFocus());
        QCOMPARE(events->currentIndex(), events->model()->index(1, PlanEventsModel::Kind));
        QCOMPARE(accessible(events)->focusChild(), table->cellAt(1, PlanEventsModel::Kind));
        const QString added = plan->summaryField()->text().replace(u'\n', u' ');
        QVERIFY(added.startsWith(QStringLiteral("Paid off with payment")));
        QTRY_COMPARE(announcement(events), added);

        // An edit: the cell again, and the plan's new summary.
        events->setCurrentIndex(events->model()->index(1, PlanEventsModel::Value));
        QTest::keyClick(events, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->setText(QStringLiteral("900"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(events->hasFocus());
        QCOMPARE(accessible(events)->focusChild(), table->cellAt(1, PlanEventsModel::Value));
        const QString edited = plan->summaryField()->text().replace(u'\n', u' ');
        QVERIFY(edited != added);
        QTRY_COMPARE(announcement(events), edited);
    }

    // A menu is named by its title, an item described by the hint the status
    // line shows for it; the tree holds together as Qt's does.
    void menus_are_named_and_their_items_described_by_their_hints()
    {
        QMenuBar* bar = frame->menuBar();
        QAccessibleInterface* shownBar = accessible(bar);
        QAction* fileTitle = bar->actions().value(0);
        QVERIFY(fileTitle && fileTitle->menu());
        QAccessibleInterface* title = accessible(fileTitle);
        QCOMPARE(title->role(), QAccessible::MenuItem);
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("File"));
        QCOMPARE(title->text(QAccessible::Description), QString());
        QCOMPARE(title->parent(), shownBar);
        QCOMPARE(shownBar->child(0), title);
        QAccessibleInterface* menu = title->child(0);
        QVERIFY(menu);
        QCOMPARE(menu->object(), fileTitle->menu());
        QCOMPARE(menu->role(), QAccessible::LayeredPane);
        QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("File menu"));
        QCOMPARE(menu->parent(), title);
        const QList<std::pair<int, QString>> items = {
            {0, QStringLiteral("Open...|Open Existing Parameter File")},
            {1, QStringLiteral("Save...|Save Current Parameters to an Open File")},
        };
        for (const auto& [index, expected] : items) {
            QAccessibleInterface* item = menu->child(index);
            QCOMPARE(item->text(QAccessible::Name) + u'|' + item->text(QAccessible::Description), expected);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->parent(), menu);
            QCOMPARE(menu->indexOfChild(item), index);
            QVERIFY(
                item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // The Edit command stands on the bar itself, with its hint.
        QAccessibleInterface* edit = shownBar->child(1);
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Edit"));
        QCOMPARE(edit->text(QAccessible::Description), QStringLiteral("Edit Dialog"));
        // The item the keyboard is on has the focus.
        frame->activateWindow();
        fileTitle->menu()->popup(QPoint(0, 0));
        QTRY_VERIFY(fileTitle->menu()->isVisible());
        fileTitle->menu()->setActiveAction(fileTitle->menu()->actions().value(1));
        QVERIFY(menu->child(1)->state().focused);
        QVERIFY(!menu->child(0)->state().focused);
        fileTitle->menu()->hide();
    }

    // The help topic is read line by line with the arrows (its text has a
    // caret), Tab goes from link to link and each is news of the text, as
    // is the topic a link from the keyboard opens.
    void the_help_topic_has_a_caret_and_tells_each_link_tab_reaches()
    {
        frame->helpEngine().showIndex();
        HelpWindow* help = frame->helpEngine().window();
        QVERIFY(help);
        QTextBrowser* topic = help->browser();
        QVERIFY(topic->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QApplication::setActiveWindow(help);
        topic->setFocus();
        QTRY_VERIFY(topic->hasFocus());
        const int before = topic->textCursor().position();
        QTest::keyClick(topic, Qt::Key_Down);
        QVERIFY(topic->textCursor().position() > before);
        QTest::keyClick(topic, Qt::Key_Tab);
        const QString first = topic->textCursor().selectedText();
        QVERIFY(!first.isEmpty());
        QCOMPARE(announcement(topic), first + QStringLiteral(" link"));
        QTest::keyClick(topic, Qt::Key_Tab);
        const QString second = topic->textCursor().selectedText();
        QVERIFY(second != first || topic->textCursor().position() > 0);
        QCOMPARE(announcement(topic), second + QStringLiteral(" link"));
        QTest::keyClick(topic, Qt::Key_Return);
        QTRY_COMPARE(announcement(topic), topic->documentTitle());
        QVERIFY(help->windowTitle().endsWith(topic->documentTitle()));
    }

    // Esc leaves a what-if dialog open, and says how it closes.
    void escape_in_a_what_if_dialog_says_how_it_closes()
    {
        auto* window = windowOf<ScheduleWindow>(Command::Schedule);
        QString heard;
        bool open = false;
        testing::WhenModalShows<RemainingBalanceDialog> modal([&](RemainingBalanceDialog* dialog) {
            dialog->activateWindow();
            dialog->paymentField()->setFocus();
            QTest::keyClick(dialog->paymentField(), Qt::Key_Escape);
            heard = announcement(dialog->paymentField());
            open = dialog->isVisible();
            dialog->accept();
        });
        QTest::mouseClick(window->form()->remainingBalanceButton(), Qt::LeftButton);
        QVERIFY(modal.shown());
        QVERIFY(open);
        QCOMPARE(heard, QStringLiteral("Close the dialog with OK"));
    }

    // While the user types an amount, the new figures are news of the
    // field: screen readers hear them as its description, each time they
    // change; a refusal shown in place of them is heard instead.
    void what_if_results_are_announced_to_the_field_being_typed_in()
    {
        auto* window = windowOf<ScheduleWindow>(Command::Schedule);
        QStringList heard;
        testing::WhenModalShows<AdditionalPaymentsDialog> modal([&](AdditionalPaymentsDialog* dialog) {
            auto* amount = dialog->findChild<QLineEdit*>();
            dialog->activateWindow();
            amount->setFocus();
            for (const char* typed : {"100", "5vt", "100"}) {
                amount->setText(QString::fromLatin1(typed));
                heard.append(announcement(amount));
            }
            dialog->accept();
        });
        QTest::mouseClick(window->form()->largerPaymentsButton(), Qt::LeftButton);
        QVERIFY(modal.shown());
        QCOMPARE(heard, (QStringList{QStringLiteral("New duration: 230, Interest saved: $ 94396.47"),
                                     QStringLiteral("Not a number: 5vt"),
                                     QStringLiteral("New duration: 230, Interest saved: $ 94396.47")}));
    }

    // Whether each new value is told is read on a real accessibility bus by
    // the tree walk: without one, Qt passes no event on.
    void what_if_figures_are_values_described_by_their_labels()
    {
        auto* window = windowOf<ScheduleWindow>(Command::Schedule);
        QString description;
        QVariant duration;
        QVariant saved;
        QVariant none;
        testing::WhenModalShows<AdditionalPaymentsDialog> modal([&](AdditionalPaymentsDialog* dialog) {
            QAccessibleInterface* durationFigure =
                accessible(dialog->findChild<QLabel*>(QStringLiteral("field457")));
            QAccessibleInterface* savedFigure =
                accessible(dialog->findChild<QLabel*>(QStringLiteral("field458")));
            description = durationFigure->text(QAccessible::Description);
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("100"));
            duration = durationFigure->valueInterface()->currentValue();
            saved = savedFigure->valueInterface()->currentValue();
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("1e999"));
            none = savedFigure->valueInterface()->currentValue();
            dialog->accept();
        });
        QTest::mouseClick(window->form()->largerPaymentsButton(), Qt::LeftButton);
        QVERIFY(modal.shown());
        QCOMPARE(description, QStringLiteral("New duration:"));
        QCOMPARE(duration.toDouble(), 230.0);
        QCOMPARE(saved.toDouble(), 94396.47);
        // "too large" has no number.
        QVERIFY(!none.isValid());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
