// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogkit/control_ids.h"
#include "dialogkit/dialog_units.h"
#include "dialogs/pc_status_dialog.h"
#include "help/help_engine.h"
#include "model/string_table.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "support/window_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <future>
#include <memory>

using namespace quorvant;

namespace {

// Space of the fixed drives; /mnt/cdrom cannot be read.
DriveAnswer fixedSpace(const std::string& mountPoint)
{
    // Sizes are in K and reach the table as they stand. 40000 is padded to nine characters, while
    // 123456789 fills all nine and so tests the total column without padding.
    if (mountPoint == "/")
        return {DriveAnswer::Kind::Space, {mountPoint, 40000, 10000}};
    if (mountPoint == "/home")
        return {DriveAnswer::Kind::Space, {mountPoint, 123456789, 987654}};
    // Every other mount point gets this answer. The table leaves such a drive out altogether,
    // while the drive count still includes it.
    return {DriveAnswer::Kind::Unreadable, {}};
}

// The opening number ends up in the free memory, so a test can tell from the dialog's text which
// gathering of facts it shows: 641K for the first opening, 642K for the second.
MachineFacts fixedFacts(int opening)
{
    MachineFacts facts;
    facts.processorModel = "AMD EPYC";
    facts.coprocessor = true;
    facts.totalMemoryK = 16318076;
    facts.availableMemoryK = 640 + static_cast<std::uint64_t>(opening);
    facts.parallelPorts = 1;
    facts.serialPorts = 2;
    facts.gamePort = false;
    // The dialog shows just the first two parts of this, "6.1".
    facts.kernelRelease = "6.1.0-18-amd64";
    // Version and release differ so that the test can tell which of them the dialog shows; it
    // expects the release, "12.11".
    facts.distributionVersion = "12";
    facts.distributionRelease = "12.11";
    facts.currentDrive = "/home";
    facts.searchPath = "/usr/local/bin:/usr/bin:/bin";
    // The unreadable drive stands between the two readable ones, so leaving it out must not
    // disturb the line after it.
    facts.driveMounts = {"/", "/mnt/cdrom", "/home"};
    facts.readSpace = fixedSpace;
    return facts;
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each one
// starts with a new frame and no dialog open.
class PcStatusDialogTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    std::unique_ptr<FrameWindow> frame;
    // Counts how often the frame asked for the machine facts, which shows whether a command built
    // a new dialog or reused the open one.
    int openings = 0;

    // Goes through the frame's command, as a menu would, and then takes the dialog from the slot
    // where the frame keeps it. The result is null if the slot is empty or holds another kind of
    // dialog.
    PcStatusDialog* openStatus()
    {
        frame->onCommand(Command::PcStatus);
        return qobject_cast<PcStatusDialog*>(frame->dialogs().kept(DialogSlot::PcStatus));
    }

private slots:
    void init()
    {
        env.init();
        openings = 0;
        frame = env.makeFrame();
        // The count goes up before it is used, so the first opening is number 1. A test that needs
        // other facts replaces this function before it calls openStatus().
        frame->context().machineFacts = [this] { return fixedFacts(++openings); };
    }
    void cleanup()
    {
        // The frame came from env, so it has to be gone before env is cleaned up.
        frame.reset();
        env.cleanup();
    }

    void value_fields_show_the_facts_data()
    {
        QTest::addColumn<int>("controlId");
        QTest::addColumn<QString>("text");
        QTest::newRow("405 machine type") << PcStatusControl::MachineType << "AMD EPYC";
        QTest::newRow("406 standard memory") << PcStatusControl::StandardMemory << "16318076K";
        // Right-aligned to five characters before the K: 640 + 1 = 641, with two spaces in front.
        // Every row is a first opening, because init() sets the count back.
        QTest::newRow("418 free memory") << PcStatusControl::FreeMemory << "  641K";
        QTest::newRow("407 parallel ports") << PcStatusControl::ParallelPorts << "1";
        QTest::newRow("408 serial ports") << PcStatusControl::SerialPorts << "2";
        QTest::newRow("416 coprocessor") << PcStatusControl::Coprocessor << "YES";
        // The trailing space is part of the text; it makes NO as wide as YES.
        QTest::newRow("414 game port") << PcStatusControl::GamePort << "NO ";
        QTest::newRow("409 DOS version") << PcStatusControl::DosVersion << "6.1";
        QTest::newRow("415 Windows version") << PcStatusControl::WindowsVersion << "12.11";
        QTest::newRow("410 logical drives") << PcStatusControl::LogicalDrives << "3";
        QTest::newRow("411 current drive") << PcStatusControl::CurrentDrive << "/home";
    }
    void value_fields_show_the_facts()
    {
        QFETCH(int, controlId);
        QFETCH(QString, text);
        PcStatusDialog* dialog = openStatus();
        QVERIFY(dialog);
        QLabel* field = dialog->valueField(controlId);
        QVERIFY(field);
        // The drives are asked in the background, so the text is compared once that has ended and
        // must still be right then.
        QTRY_VERIFY(!dialog->waitingForDrives());
        QCOMPARE(field->text(), text);
    }

    void path_is_red_and_the_drive_table_blue_on_white()
    {
        PcStatusDialog* dialog = openStatus();
        QCOMPARE(dialog->pathField()->text(), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
        // The table fills after the dialog has opened, hence the repeated comparison. Totals are
        // padded to nine characters and free space to ten; /mnt/cdrom has no line.
        QTRY_COMPARE(
            dialog->driveTable()->toPlainText(),
            QStringLiteral("     /\t\t    40000K\t     10000K\n     /home\t\t123456789K\t    987654K"));
        QCOMPARE(dialog->pathField()->palette().color(QPalette::Text), QColor(204, 0, 0));
        QCOMPARE(dialog->pathField()->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(dialog->driveTable()->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(dialog->driveTable()->palette().color(QPalette::Base), QColor(Qt::white));
        // An ordinary value field keeps the application's own text colour, so the red and the blue
        // stay confined to their two fields.
        QCOMPARE(dialog->valueField(PcStatusControl::MachineType)->palette().color(QPalette::WindowText),
                 QApplication::palette(dialog->valueField(PcStatusControl::MachineType))
                     .color(QPalette::WindowText));
    }

    void dialog_opens_at_its_template_place_and_size_not_centred()
    {
        PcStatusDialog* dialog = openStatus();
        // Dialog units depend on the font, so they are worked out from the dialog's own font and
        // not from fixed pixel numbers.
        const DialogUnits units(dialog->font());
        QCOMPARE(dialog->size(), units.size(287, 223));
        const QWidget* client = frame->findChild<QWidget*>(QStringLiteral("frameClient"));
        QVERIFY(client);
        // The place counts from the top left corner of the client area, turned into screen
        // coordinates. The negative y puts the dialog three units above that corner.
        QCOMPARE(dialog->pos(), client->mapToGlobal(QPoint(units.x(12), units.y(-3))));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("PC Status"));
    }

    void opening_shows_the_hint_and_closing_clears_it()
    {
        // A guarded pointer, because closing deletes the dialog; it turns null then, where a plain
        // pointer would dangle.
        QPointer<PcStatusDialog> dialog = openStatus();
        QCOMPARE(frame->statusText()->text(), testing::stringOf(StringId::PcStatusHint));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QCOMPARE(frame->statusText()->text(), testing::stringOf(StringId::BlankHint));
        // The hint is cleared within the click, but the deletion comes later through the event
        // loop and has to be waited for.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!frame->dialogs().kept(DialogSlot::PcStatus));
    }

    void help_button_and_f1_open_topic_18000()
    {
        PcStatusDialog* dialog = openStatus();
        QApplication::setActiveWindow(dialog); // the offscreen platform does not activate it
        // The key goes to the widget that has the focus, as it would for a user, and must have its
        // effect from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(frame->helpEngine().lastTopic(), QStringLiteral("18000"));
        frame->helpEngine().quit();
        QTest::mouseClick(dialog->helpButton(), Qt::LeftButton);
        QCOMPARE(frame->helpEngine().lastTopic(), QStringLiteral("18000"));
    }

    void second_command_only_brings_the_open_dialog_forward()
    {
        PcStatusDialog* first = openStatus();
        PcStatusDialog* second = openStatus();
        QCOMPARE(second, first);
        // The facts were not gathered again for the second command.
        QCOMPARE(openings, 1);
        QCOMPARE(frame->findChildren<PcStatusDialog*>().size(), 1);
    }

    void closing_and_reopening_gathers_the_facts_anew()
    {
        QPointer<PcStatusDialog> first = openStatus();
        QCOMPARE(first->valueField(PcStatusControl::FreeMemory)->text(), QStringLiteral("  641K"));
        first->close();
        // The old dialog must be gone before the next command, since a dialog that is still open
        // would just be brought forward with its old facts.
        QTRY_VERIFY(first.isNull());
        PcStatusDialog* again = openStatus();
        QCOMPARE(openings, 2);
        QCOMPARE(again->valueField(PcStatusControl::FreeMemory)->text(), QStringLiteral("  642K"));
    }

    void path_and_drive_table_accept_typing_which_changes_nothing_else()
    {
        QPointer<PcStatusDialog> dialog = openStatus();
        dialog->pathField()->setFocus();
        QTest::keyClicks(dialog->pathField(), QStringLiteral("x"));
        // Where the x lands depends on the cursor, so the test asks only that it is there.
        QVERIFY(dialog->pathField()->text().contains(u'x'));
        QVERIFY(!dialog->driveTable()->isReadOnly());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        // The typed text lives in the closed dialog alone; a new one takes the path from the facts
        // again.
        QCOMPARE(openStatus()->pathField()->text(), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    }

    void a_drive_that_does_not_answer_keeps_empty_fields_and_the_dialog_opens_at_once()
    {
        // The space of /mnt/stalled is asked, and the answer never comes
        // while the dialog waits.
        auto release = std::make_shared<std::promise<void>>();
        // The future is shared because the functions below capture it and std::function needs
        // copyable captures. If a check fails early, the promise is destroyed, which also ends the
        // wait.
        const std::shared_future<void> released = release->get_future().share();
        frame->context().machineFacts = [released] {
            MachineFacts facts = fixedFacts(1);
            facts.driveMounts = {"/", "/mnt/stalled", "/home"};
            // Blocks for the one stalled drive, so it must not run on the thread that opens the
            // dialog; the time check below would fail if it did.
            facts.readSpace = [released](const std::string& mountPoint) {
                if (mountPoint == "/mnt/stalled")
                    released.wait();
                // Once released, /mnt/stalled is answered as unreadable. If that late answer were
                // used, its line would vanish from the table.
                return fixedSpace(mountPoint);
            };
            return facts;
        };
        QElapsedTimer clock;
        clock.start();
        PcStatusDialog* dialog = openStatus();
        QVERIFY(dialog);
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        // The stalled drive has its name but no tabs or sizes, in its place between the other two.
        const QString withEmptyFields = QStringLiteral("     /\t\t    40000K\t     10000K\n"
                                                       "     /mnt/stalled\n"
                                                       "     /home\t\t123456789K\t    987654K");
        QTRY_COMPARE(dialog->driveTable()->toPlainText(), withEmptyFields);
        QCOMPARE(dialog->valueField(PcStatusControl::LogicalDrives)->text(), QStringLiteral("3"));
        QVERIFY(dialog->waitingForDrives());

        QTRY_VERIFY_WITH_TIMEOUT(!dialog->waitingForDrives(), PcStatusDialog::DriveWaitMs + 1000);
        // The clock started before the dialog opened, so a shorter time would mean that the dialog
        // gave up too early.
        QVERIFY(clock.elapsed() >= PcStatusDialog::DriveWaitMs);
        // An answer after the wait changes nothing.
        release->set_value();
        // Keeps the event loop running so that a late answer has the chance to arrive; without it
        // the comparison would prove nothing.
        QTest::qWait(100);
        QCOMPARE(dialog->driveTable()->toPlainText(), withEmptyFields);
    }

    void long_mount_points_are_cut_and_the_sizes_stay_in_their_columns()
    {
        frame->context().machineFacts = [] {
            MachineFacts facts = fixedFacts(1);
            facts.driveMounts = {"/", "/media/ann/A VERY LONG VOLUME NAME 2024", "/home"};
            facts.readSpace = [](const std::string& mountPoint) {
                return DriveAnswer{DriveAnswer::Kind::Space, {mountPoint, 123456, 789}};
            };
            return facts;
        };
        PcStatusDialog* dialog = openStatus();
        QTRY_VERIFY(!dialog->waitingForDrives());
        QPlainTextEdit* table = dialog->driveTable();
        const QStringList lines = table->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 3);
        // U+2026 is the ellipsis that marks the cut name. The sizes must follow it whole, with the
        // same tabs and padding as on a short line.
        QVERIFY2(lines[1].contains(QChar(0x2026)) &&
                     lines[1].endsWith(QStringLiteral("\t\t   123456K\t       789K")),
                 qPrintable(lines[1]));
        // Where each line's total and free space begin.
        QList<int> totals;
        QList<int> frees;
        for (QTextBlock block = table->document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor cursor(block);
            // Two tabs stand before the total, so it begins two places after the first one. In "
            // /" the tab is at 6 and the total's padding starts at 8.
            cursor.setPosition(block.position() + static_cast<int>(block.text().indexOf(u'\t')) + 2);
            totals << table->cursorRect(cursor).x();
            cursor.setPosition(block.position() + static_cast<int>(block.text().lastIndexOf(u'\t')) + 1);
            frees << table->cursorRect(cursor).x();
        }
        // Comparing pixel positions shows that the tab stops hold even beside the long name. The
        // comparison also fails unless there are exactly three lines.
        QCOMPARE(totals, QList<int>({totals[0], totals[0], totals[0]}));
        QCOMPARE(frees, QList<int>({frees[0], frees[0], frees[0]}));
    }

    void without_a_fixed_source_the_machine_itself_is_shown()
    {
        frame->context().machineFacts = gatherMachineFacts;
        PcStatusDialog* dialog = openStatus();
        QVERIFY(!dialog->valueField(PcStatusControl::LogicalDrives)->text().isEmpty());
        QVERIFY(!dialog->valueField(PcStatusControl::CurrentDrive)->text().isEmpty());
        QTRY_VERIFY(!dialog->waitingForDrives());
        // A total's K, the tab and the padding of the free space: this matches as soon as one real
        // drive has answered, whatever its sizes.
        QVERIFY(dialog->driveTable()->toPlainText().contains(QStringLiteral("K\t ")));
        QCOMPARE(dialog->pathField()->text(), qEnvironmentVariable("PATH"));
    }
};

// The test class is defined in this source file, so the .moc include has to follow it here.
QTEST_MAIN(PcStatusDialogTest)
#include "pc_status_dialog_test.moc"
