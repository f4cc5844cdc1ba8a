// The tool bar as a pointer meets it: every button names its command in a
// tool tip, and the status line shows the command's hint while the pointer
// is on the button and goes blank when it leaves.
#include "desktop/controls.h"
#include "model/string_table.h"
#include "shell/frame_window.h"
#include "shell/tool_bar.h"
#include "support/window_test.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace quorvant;

class ToolBarTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    std::unique_ptr<FrameWindow> frame;

private slots:
    void init()
    {
        env.init();
        frame = env.makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }
    void cleanup()
    {
        frame.reset();
        env.cleanup();
    }

    void each_button_names_its_command_and_shows_its_hint_under_the_pointer_data()
    {
        QTest::addColumn<int>("controlId");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("hint");
        const auto row = [](const char* name, int id, const char* tip, const char* hint) {
            QTest::newRow(name) << id << QString::fromUtf8(tip) << QString::fromUtf8(hint);
        };
        row("Open", 311, "Open", "Open Existing Parameter File");
        row("Save As", 312, "Save As", "Save Current Parameters to a New File");
        row("Print Setup", 307, "Print Setup", "Select Printer and Options");
        row("Export", 315, "Export", "Export to a Spreadsheet File");
        row("Edit", 313, "Edit", "Edit Dialog");
        row("Payment Table", 306, "Payment Table", "Display Payment Comparison Window");
        row("Mortgage Table", 319, "Mortgage Table", "Display Mortgage Comparison Window");
        row("Schedule", 305, "Schedule", "Display Amortization Schedule Window");
        row("PC Status", 309, "PC Status", "Display System Status Dialog");
        row("Parameters", 314, "Parameters", "Open Parameter Dialog");
        row("Interest Type", 310, "Interest Type", "Open Interest Type Dialog");
        row("Calculator", 308, "Windows Calculator\u00a9", "Run the Windows Calculator\u00a9");
        row("Help Index", 304, "Help Index", "Main Help for Quorvant");
    }

    void each_button_names_its_command_and_shows_its_hint_under_the_pointer()
    {
        QFETCH(int, controlId);
        QFETCH(QString, toolTip);
        QFETCH(QString, hint);
        BitmapButton* button = frame->toolBar()->button(controlId);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), toolTip);

        QLabel* status = frame->statusText();
        QTest::mouseMove(button, button->rect().center());
        QTRY_COMPARE(status->text(), hint);
        // The pointer on the bar beside the buttons: the hint goes.
        QTest::mouseMove(frame->toolBar(), QPoint(frame->toolBar()->width() - 4, 4));
        QTRY_COMPARE(status->text(), testing::stringOf(StringId::BlankHint));
    }

    void the_logo_has_no_tool_tip_and_no_hint()
    {
        BitmapButton* logo = frame->toolBar()->button(303);
        QVERIFY(logo);
        QVERIFY(logo->toolTip().isEmpty());
        const QString before = frame->statusText()->text();
        QTest::mouseMove(logo, logo->rect().center());
        QTest::qWait(50);
        QCOMPARE(frame->statusText()->text(), before);
    }

    void with_the_status_line_hidden_the_pointer_writes_no_hint()
    {
        frame->onCommand(Command::StatusBar);
        QVERIFY(!frame->statusLineShown());
        const QString before = frame->statusText()->text();
        BitmapButton* button = frame->toolBar()->button(311);
        QTest::mouseMove(button, button->rect().center());
        QTest::qWait(50);
        QCOMPARE(frame->statusText()->text(), before);
    }
};

QTEST_MAIN(ToolBarTest)
#include "tool_bar_test.moc"
