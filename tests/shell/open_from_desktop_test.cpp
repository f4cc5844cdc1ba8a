// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Parameter files reaching the program from the desktop rather than from its
// Open dialog: named to the frame (as the command line and a later start
// name them), dropped on it, chosen among the recent files, and handed over
// by a second `quorvant` process to this test, which runs as the first.
#include "formats/parameter_file.h"
#include "model/session.h"
#include "shell/command_table.h"
#include "shell/file_commands.h"
#include "shell/frame_window.h"
#include "shell/later_starts.h"
#include "shell/single_instance.h"
#include "support/window_test.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <sys/stat.h>

using namespace quorvant;

// Runs every case against a fresh frame and session: init builds them and cleanup takes them down
// in reverse. A case writes small parameter files with loan, registers the message box it expects,
// acts on the frame, then compares the session's loan, the caption, the boxes and the recent files
// menu. The cases about later starts first claim the place of the first instance, connect it to
// the frame, and then launch the built program as a child. From there this process has to keep its
// event loop turning, because both the hand-over and the opening happen in it.
class OpenFromDesktopTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    std::unique_ptr<FrameWindow> frame;
    std::unique_ptr<QTemporaryDir> runtime;

    QString work(const QString& name) const { return env.workFolder() + u'/' + name; }
    // Writes a parameter file holding nothing but a term and returns its full path.
    // loan("house.qrv", 20) gives "[Quorvant]\r\nYears=20\r\n", so a test can tell from Loan.Years
    // which file was opened.
    QString loan(const QString& name, int years)
    {
        const QString path = work(name);
        testing::writeFile(path, QStringLiteral("[Quorvant]\r\nYears=%1\r\n").arg(years).toUtf8());
        return path;
    }

    // The built program, started as a user starts it, in `folder`.
    static QProcess* startProgram(const QStringList& arguments, const QString& folder)
    {
        auto* program = new QProcess;
        program->setWorkingDirectory(folder);
        program->setProgram(QStringLiteral(QUORVANT_PROGRAM));
        program->setArguments(arguments);
        // What the child writes to stderr shows up in the test's own output, which helps when its
        // exit code is not 0.
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start();
        return program;
    }

private slots:
    void init()
    {
        env.init();
        runtime = std::make_unique<QTemporaryDir>();
        // Has to be set before a SingleInstance or a child process is started, since both must see
        // the same runtime folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        frame = env.makeFrame();
    }
    void cleanup()
    {
        // The frame goes before the environment it was made from, and the runtime folder is
        // removed last.
        frame.reset();
        env.cleanup();
        runtime.reset();
    }

    void a_named_file_opens_as_open_does_and_names_the_caption()
    {
        const QString path = loan(QStringLiteral("house.qrv"), 20);
        QDir::setCurrent(QDir::tempPath()); // the name is not looked up from here
        // openNamed takes two things: the name to show and the path to read. Here they differ, and
        // the current folder does not hold the file, so success proves that the path is what gets
        // read.
        QVERIFY(frame->fileCommands().openNamed({"house.qrv", testing::nameBytes(path)}));
        QCOMPARE(env.session().Loan.Years, 20);
        QCOMPARE(env.session().CurrentFileName, std::string("house.qrv"));
        QCOMPARE(frame->windowTitle(), testing::programTitle(QStringLiteral("house.qrv")));
        QVERIFY(!env.session().ParametersChanged);
        // Save writes where the file was, not into the folder current now.
        env.session().Loan.Years = 21;
        QVERIFY(WriteParameterFile(env.session()));
        // The file began with one section line and one setting. After the save its size on disk
        // must equal that of the whole parameter text. The cast is there because QCOMPARE wants
        // both sides of one type.
        QCOMPARE(QFile(path).size(), static_cast<qint64>(parameterFileText(env.session().Loan).size()));
        QVERIFY(env.boxes().isEmpty());
    }

    // Qt Test runs this first and then calls the test of the same name once per row. The reason is
    // the last line of the expected message.
    void a_file_that_cannot_be_read_is_named_and_the_loan_stays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("gone.qrv") << QStringLiteral("No such file or directory");
        QTest::newRow("a folder") << QStringLiteral("folder.qrv") << QStringLiteral("not a regular file");
        QTest::newRow("a FIFO") << QStringLiteral("pipe.qrv") << QStringLiteral("not a regular file");
    }

    void a_file_that_cannot_be_read_is_named_and_the_loan_stays()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QDir(env.workFolder()).mkdir(QStringLiteral("folder.qrv"));
        // Opening a FIFO for reading blocks until a writer comes, so a program that opened it
        // before checking its kind would hang here. mkfifo fails if the name exists, so each row
        // needs a work folder without pipe.qrv.
        QCOMPARE(mkfifo(testing::nameBytes(work(QStringLiteral("pipe.qrv"))).c_str(), 0600), 0);
        env.session().Loan.Years = 7;
        // A box has to be announced before the call that shows it, as openNamed returns after the
        // box was answered.
        env.expectBox(name);
        QVERIFY(!frame->fileCommands().openNamed({name.toStdString(), testing::nameBytes(work(name))}));
        QCOMPARE(env.boxes().size(), 1);
        // The message carries the name as given, not the path: the first row expects "Unable to
        // Read", " gone.qrv" and "No such file or directory" on three lines.
        QCOMPARE(env.boxes().front().text, QStringLiteral("Unable to Read\n %1\n%2").arg(name, reason));
        QCOMPARE(env.boxes().front().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
        QCOMPARE(env.session().Loan.Years, 7);
        // A failed open must leave the session tied to the settings file, or the next save would
        // go to a file that was never read.
        QCOMPARE(env.session().CurrentFileName, std::string(SettingsFileName));
        QCOMPARE(frame->windowTitle(), testing::programTitle());
    }

    void changes_are_asked_about_first_and_cancel_keeps_the_loan()
    {
        const QString path = loan(QStringLiteral("house.qrv"), 20);
        env.session().ParametersChanged = true;
        env.session().Loan.Years = 7;
        // No file has been opened yet, so the changes belong to the settings file and the question
        // names KORVAL.INI.
        env.expectBox(QStringLiteral("Save current changes to\n KORVAL.INI?"), IDCANCEL);
        QVERIFY(!frame->fileCommands().openNamed({"house.qrv", testing::nameBytes(path)}));
        // 7 is the edited value and 20 the file's. Cancel must keep both the value and the mark
        // that it is unsaved.
        QCOMPARE(env.session().Loan.Years, 7);
        QVERIFY(env.session().ParametersChanged);
    }

    void a_dropped_parameter_file_opens_after_the_save_question()
    {
        const QString path = loan(QStringLiteral("dropped.qrv"), 25);
        env.session().ParametersChanged = true;
        env.expectBox(QStringLiteral("Save current changes"), IDYES);
        // The checks follow without waiting, so the question, the save and the opening must be
        // finished when the drop returns.
        QVERIFY(testing::dropOn(*frame, testing::urlsOf({QUrl::fromLocalFile(path)})));
        QVERIFY(env.allExpectedBoxesShown());
        // Yes must write the old loan to the settings file before the dropped one replaces it.
        QVERIFY(QFile::exists(env.settingsFolder() + QStringLiteral("/KORVAL.INI")));
        QCOMPARE(env.session().Loan.Years, 25);
        // A drop brings no name typed by the user, so the caption shows the full path.
        QCOMPARE(frame->windowTitle(), testing::programTitle(path));
    }

    void anything_else_dropped_is_refused_data()
    {
        QTest::addColumn<QStringList>("files"); // in the work folder, unless a URL
        QTest::addColumn<QString>("text");
        QTest::newRow("another kind of file") << QStringList{"notes.txt"} << QString();
        QTest::newRow("two parameter files") << QStringList{"a.qrv", "b.qrv"} << QString();
        QTest::newRow("a folder named .qrv") << QStringList{"folder.qrv"} << QString();
        QTest::newRow("a remote file") << QStringList{"https://example.org/a.qrv"} << QString();
        // The text is a valid parameter file, yet it comes without a URL: a drop counts by the
        // file it names, not by its content.
        QTest::newRow("text") << QStringList{} << QStringLiteral("[Quorvant]\r\nYears=5\r\n");
    }

    void anything_else_dropped_is_refused()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, text);
        loan(QStringLiteral("a.qrv"), 5);
        loan(QStringLiteral("b.qrv"), 5);
        // The same content as the .qrv files, so the name alone makes the difference in that row.
        loan(QStringLiteral("notes.txt"), 5);
        QDir(env.workFolder()).mkdir(QStringLiteral("folder.qrv"));
        QList<QUrl> urls;
        // An entry with "://" is used as a URL as it stands; "a.qrv" becomes the local file of
        // that name in the work folder.
        for (const QString& file : files)
            urls << (file.contains(QStringLiteral("://")) ? QUrl(file) : QUrl::fromLocalFile(work(file)));
        std::unique_ptr<QMimeData> data(testing::urlsOf(urls));
        if (!text.isEmpty())
            data->setText(text);
        // The files and the text all say 5, so a drop that was opened by mistake would change this
        // 7.
        env.session().Loan.Years = 7;
        QVERIFY(!testing::dropOn(*frame, data.get()));
        QCOMPARE(env.session().Loan.Years, 7);
        QVERIFY(env.boxes().isEmpty());
    }

    // Five files go into a list of four, so "one" falls off and the order is five, four, three,
    // two. Opening three again gives three, five, four, two, without a second entry. Saving as
    // saved.qrv puts that on top and pushes out "two".
    void recent_files_list_the_last_four_opened_or_saved_across_restarts()
    {
        for (const char* name : {"one.qrv", "two.qrv", "three.qrv", "four.qrv", "five.qrv"}) {
            const QString path = loan(QString::fromUtf8(name), 10);
            QVERIFY(frame->fileCommands().openNamed({testing::nameBytes(path), testing::nameBytes(path)}));
        }
        // Opening one again brings it to the top; saving under a new name
        // adds that one.
        QVERIFY(frame->fileCommands().openNamed(
            {testing::nameBytes(work("three.qrv")), testing::nameBytes(work("three.qrv"))}));
        // Points the session at a file that does not exist yet; the save below creates it, and
        // that is what makes it eligible for the list.
        env.session().setCurrentFileName(testing::nameBytes(work("saved.qrv")));
        env.session().ParametersChanged = true;
        env.expectBox(QStringLiteral("Save changes to"), IDYES);
        frame->onCommand(Command::Save);
        QCOMPARE(testing::recentFileEntries(*frame),
                 (QStringList{"&1 saved.qrv", "&2 three.qrv", "&3 five.qrv", "&4 four.qrv"}));

        // The old frame is destroyed before the new one is made, so the entries below can come
        // only from what was stored.
        frame.reset();
        frame = env.makeFrame();
        QCOMPARE(testing::recentFileEntries(*frame),
                 (QStringList{"&1 saved.qrv", "&2 three.qrv", "&3 five.qrv", "&4 four.qrv"}));
        // The third entry is five.qrv. Choosing it moves it to the top and shifts saved and three
        // down by one, while four stays last.
        frame->action(Command::RecentFile3)->trigger();
        QCOMPARE(frame->windowTitle(), testing::programTitle(work("five.qrv")));
        QCOMPARE(testing::recentFileEntries(*frame),
                 (QStringList{"&1 five.qrv", "&2 saved.qrv", "&3 three.qrv", "&4 four.qrv"}));
        // The list lives beside the other program settings.
        QFile settings(env.settingsFolder() + QStringLiteral("/quorvant.conf"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("RecentFiles="));
    }

    void the_settings_file_and_a_name_without_a_file_are_not_listed()
    {
        // Writes the settings file first, so it is left out of the list for what it is and not
        // because it is missing.
        QVERIFY(WriteParameterFile(env.session()));
        frame->fileCommands().noteParameterFile();
        env.session().setCurrentFileName(testing::nameBytes(work("nothing-here.qrv")));
        frame->fileCommands().noteParameterFile();
        QVERIFY(testing::recentFileEntries(*frame).isEmpty());
    }

    // The first column tells the test what to put in place of the removed file; a null string
    // leaves the name empty. A missing file gets a message of its own, the other two the general
    // one.
    void a_recent_file_that_cannot_be_opened_is_dropped_with_a_message_data()
    {
        QTest::addColumn<QString>("now"); // what is at the recent file's name now
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QString() << QStringLiteral("no longer exists");
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("Unable to Read");
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("Unable to Read");
    }

    void a_recent_file_that_cannot_be_opened_is_dropped_with_a_message()
    {
        QFETCH(QString, now);
        QFETCH(QString, message);
        const QString kept = loan(QStringLiteral("kept.qrv"), 12);
        const QString gone = loan(QStringLiteral("gone.qrv"), 13);
        QVERIFY(frame->fileCommands().openNamed({testing::nameBytes(kept), testing::nameBytes(kept)}));
        // Opened last, so gone.qrv is the first entry, the one RecentFile1 stands for, and its 13
        // years are the loan that must survive.
        QVERIFY(frame->fileCommands().openNamed({testing::nameBytes(gone), testing::nameBytes(gone)}));
        QVERIFY(QFile::remove(gone));
        if (now == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(gone));
        else if (now == QStringLiteral("fifo"))
            QCOMPARE(mkfifo(testing::nameBytes(gone).c_str(), 0600), 0);
        // No question about the changes: there is nothing to open.
        env.session().ParametersChanged = true;
        env.expectBox(message);
        frame->action(Command::RecentFile1)->trigger();
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
        QCOMPARE(testing::recentFileEntries(*frame), QStringList{"&1 kept.qrv"});
        // Reads the stored list afresh: the entry must be gone from the settings as well as from
        // the menu, or it would return at the next start.
        QCOMPARE(RecentFiles::load().paths(), std::vector<std::string>{testing::nameBytes(kept)});
        QCOMPARE(env.session().Loan.Years, 13);
        QVERIFY(env.session().ParametersChanged);
    }

    // Two programs on two displays share quorvant.conf.
    void two_programs_keep_each_others_recent_files()
    {
        // A second frame in this process plays the second program. Both exist before a file is
        // opened, so neither can have learned of the other's files when it was made.
        std::unique_ptr<FrameWindow> other = env.makeFrame();
        const QString one = loan(QStringLiteral("one.qrv"), 10);
        const QString two = loan(QStringLiteral("two.qrv"), 11);
        const QString three = loan(QStringLiteral("three.qrv"), 12);
        QVERIFY(frame->fileCommands().openNamed({testing::nameBytes(one), testing::nameBytes(one)}));
        QVERIFY(other->fileCommands().openNamed({testing::nameBytes(two), testing::nameBytes(two)}));
        // The first frame knew only one.qrv from its own work. If it stored just its own list, the
        // result would be three, one; it must take in two.qrv before it writes.
        QVERIFY(frame->fileCommands().openNamed({testing::nameBytes(three), testing::nameBytes(three)}));
        QCOMPARE(testing::recentFileEntries(*frame),
                 (QStringList{"&1 three.qrv", "&2 two.qrv", "&3 one.qrv"}));
        other.reset();
        frame.reset();
        frame = env.makeFrame();
        QCOMPARE(testing::recentFileEntries(*frame),
                 (QStringList{"&1 three.qrv", "&2 two.qrv", "&3 one.qrv"}));
    }

    void a_second_start_with_a_file_hands_it_over_and_ends_within_a_second()
    {
        SingleInstance instance;
        QCOMPARE(instance.start({}), SingleInstance::Start::First);
        // Must come before the child is started: it connects the requests that arrive at the
        // instance to the frame and its file commands.
        answerLaterStarts(instance, *frame, frame->fileCommands());
        QTemporaryDir elsewhere;
        // The file lies outside the work folder and is given by its bare name, so it can be found
        // only relative to the second process's folder.
        testing::writeFile(elsewhere.filePath(QStringLiteral("handed.qrv")), "[Quorvant]\r\nYears=33\r\n");
        frame->showMinimized();

        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QProcess> second(startProgram({QStringLiteral("handed.qrv")}, elsewhere.path()));
        // QTRY keeps handling events while it waits. QProcess::waitForFinished would block this
        // thread, and the second process would wait for an answer that could not come. The 3000 ms
        // is merely when to give up; the one-second rule is checked next.
        QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 3000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);

        // The name as the second start was given it, the file where it was.
        QTRY_COMPARE(frame->windowTitle(), testing::programTitle(QStringLiteral("handed.qrv")));
        QCOMPARE(env.session().Loan.Years, 33);
        QVERIFY(!frame->isMinimized());
    }

    // A name as given may be longer than a request can carry ("././..."
    // makes one of any length for a short path): the path is what travels,
    // and the caption shows the name cut.
    void a_later_start_with_a_name_longer_than_a_request_hands_its_file_over()
    {
        SingleInstance instance;
        QCOMPARE(instance.start({}), SingleInstance::Start::First);
        answerLaterStarts(instance, *frame, frame->fileCommands());
        loan(QStringLiteral("handed.qrv"), 33);
        // 40000 times "./" and the 10 characters of "handed.qrv" make 80010, above the 65536
        // checked below. Linux limits a single argument to 128 KiB, so the count cannot be raised
        // at will.
        const QString given = QStringLiteral("./").repeated(40000) + QStringLiteral("handed.qrv");
        QVERIFY(given.size() > 64 * 1024);
        std::unique_ptr<QProcess> second(startProgram({given}, env.workFolder()));
        QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 3000);
        QCOMPARE(second->exitCode(), 0);
        QTRY_COMPARE(env.session().Loan.Years, 33);
        // The path arrives without the "./" parts, as the plain path of the file.
        QCOMPARE(env.session().CurrentFilePath, testing::nameBytes(work(QStringLiteral("handed.qrv"))));
        // The name is plain ASCII, so cutting it by characters is the same as cutting it by bytes.
        QCOMPARE(frame->windowTitle(), testing::programTitle(given.left(MaxShownNameBytes)));
    }

    void a_second_start_without_a_file_raises_the_frame_and_opens_nothing()
    {
        SingleInstance instance;
        QCOMPARE(instance.start({}), SingleInstance::Start::First);
        answerLaterStarts(instance, *frame, frame->fileCommands());
        frame->showMinimized();
        // Marks the loan, so that a file or the defaults being loaded by the bare start would
        // show.
        env.session().Loan.Years = 7;
        std::unique_ptr<QProcess> second(startProgram({}, env.workFolder()));
        QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 3000);
        QCOMPARE(second->exitCode(), 0);
        QTRY_VERIFY(!frame->isMinimized());
        QCOMPARE(env.session().Loan.Years, 7);
        QCOMPARE(frame->windowTitle(), testing::programTitle());
    }

    void files_handed_while_a_modal_dialog_is_open_wait_and_only_the_last_opens()
    {
        SingleInstance instance;
        QCOMPARE(instance.start({}), SingleInstance::Start::First);
        answerLaterStarts(instance, *frame, frame->fileCommands());
        loan(QStringLiteral("first.qrv"), 17);
        loan(QStringLiteral("later.qrv"), 18);
        env.session().ParametersChanged = true;
        QDialog modal(frame.get());
        bool waited = false;
        // exec() below blocks, so the steps run from a timer that fires once the dialog's own
        // event loop turns. The result leaves through `waited`, since a QVERIFY in here would
        // return from the lambda alone and not fail the test at that point.
        QTimer::singleShot(0, &modal, [&] {
            // Each hand-over is taken at once; the files wait for the dialog.
            for (const char* name : {"first.qrv", "later.qrv"}) {
                // One process has ended before the next starts, which fixes the order: later.qrv
                // is surely the last one handed over.
                std::unique_ptr<QProcess> second(startProgram({QString::fromUtf8(name)}, env.workFolder()));
                waited = QTest::qWaitFor([&] { return second->state() == QProcess::NotRunning; }, 3000) &&
                         second->exitCode() == 0;
                if (!waited)
                    break;
            }
            // The pause gives a file that does not wait the time to open. 30 is the term the
            // session starts with, as this test sets none; 17 or 18 would mean a file was opened
            // under the dialog.
            waited = waited && (QTest::qWait(300), env.session().Loan.Years == 30 && env.boxes().isEmpty());
            modal.reject();
        });
        // One save question, for the one file that opens.
        env.expectBox(QStringLiteral("Save current changes to\n KORVAL.INI?"), IDYES);
        modal.exec();
        QVERIFY(waited);
        // Opening follows the end of the dialog through the event loop, so it is waited for. The
        // further pause below lets a second question or the first file show itself before the
        // boxes are counted.
        QTRY_COMPARE(env.session().Loan.Years, 18);
        QTest::qWait(300);
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(frame->windowTitle(), testing::programTitle(QStringLiteral("later.qrv")));
        // first.qrv is missing from the list because it was dropped unopened, not opened and then
        // replaced.
        QCOMPARE(testing::recentFileEntries(*frame), QStringList{"&1 later.qrv"});
    }

    // The real box, with its own event loop, as the user meets it: the
    // running program goes on after the box, whatever the later start did
    // meanwhile.
    void a_box_about_a_handed_file_is_answered_and_the_program_runs_on_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("textPart");
        QTest::addColumn<int>("button");
        QTest::newRow("a missing file, then OK")
            << QStringLiteral("missing.qrv") << false << QStringLiteral("Unable to Read\n missing.qrv")
            << static_cast<int>(QMessageBox::Ok);
        QTest::newRow("unsaved changes, then Cancel")
            << QStringLiteral("other.qrv") << true << QStringLiteral("Save current changes to\n KORVAL.INI?")
            << static_cast<int>(QMessageBox::Cancel);
    }

    void a_box_about_a_handed_file_is_answered_and_the_program_runs_on()
    {
        QFETCH(QString, name);
        QFETCH(bool, changed);
        QFETCH(QString, textPart);
        QFETCH(int, button);
        SingleInstance instance;
        QCOMPARE(instance.start({}), SingleInstance::Start::First);
        answerLaterStarts(instance, *frame, frame->fileCommands());
        loan(QStringLiteral("other.qrv"), 18);
        env.session().Loan.Years = 7;
        env.session().ParametersChanged = changed;
        // Takes away the handler that answers boxes for the other tests, so a real QMessageBox
        // appears and expectBox plays no part.
        setMessageBoxHandler(nullptr);
        QString shown;
        // Has to be in place before the child starts. It copies the text, since the box is gone by
        // the time the text is checked, and clicks the row's button, which ends the box's loop.
        testing::WhenModalShows<QMessageBox> answer([&](QMessageBox* box) {
            shown = box->text();
            box->button(static_cast<QMessageBox::StandardButton>(button))->click();
        });
        std::unique_ptr<QProcess> second(startProgram({name}, env.workFolder()));
        QTRY_VERIFY_WITH_TIMEOUT(answer.shown(), 5000);
        QVERIFY2(shown.contains(textPart), qPrintable(shown));
        // The second process may end before or after the box is answered, so its end is waited for
        // separately.
        QTRY_COMPARE(second->state(), QProcess::NotRunning);
        QCOMPARE(second->exitCode(), 0);
        // The box's loop has ended and everything it left is done.
        QTest::qWait(300);
        // Neither row may load a file: missing.qrv does not exist, and Cancel keeps other.qrv with
        // its 18 years out.
        QCOMPARE(env.session().Loan.Years, 7);
        QCOMPARE(env.session().ParametersChanged, changed);
        QCOMPARE(frame->windowTitle(), testing::programTitle());
    }
};

// Supplies main() with a QApplication, which the frames and dialogs need. The .moc include has to
// follow the class, because a Q_OBJECT class declared in a .cpp file gets its meta-object code
// from there.
QTEST_MAIN(OpenFromDesktopTest)
#include "open_from_desktop_test.moc"
