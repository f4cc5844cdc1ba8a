// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "filedialogs/file_dialog.h"
#include "formats/parameter_file.h"
#include "help/help_engine.h"
#include "model/session.h"
#include "model/string_table.h"
#include "shell/command_table.h"
#include "shell/file_commands.h"
#include "shell/frame_window.h"
#include "support/window_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <memory>

using namespace quorvant;

// Drives the Open File, Save File As and Export dialogs through a live frame window with simulated
// keys and clicks, then checks what they leave behind: the session's current file name, loan
// values, changes flag and directory prefix, the files on disk, the process's current directory,
// the caption, the status line and the message boxes. The fixture's open helpers send a command to
// the frame and fetch the dialog from the slot the frame keeps it in; the free helpers then type
// into it or click its lists. Expected message boxes and handlers for modal dialogs must be set up
// before the action that raises them, because that action does not return until they are answered.
// DialogSlot is made a metatype because one data table carries it as a column.
Q_DECLARE_METATYPE(quorvant::DialogSlot)

namespace {

// A failed QVERIFY in a helper returns from the helper alone: the failure is recorded, but the
// calling test runs on. Folders are not created here, so the caller makes them first.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // The file is opened without the Text flag, so the \r\n in the callers' contents reaches the
    // disk unchanged on any platform.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile destructor closes the file on return, so the bytes are on disk before the caller
    // opens a dialog that reads or lists them.
    file.write(bytes);
}

// A file that cannot be opened and an empty one both give an empty array, so a caller that must
// tell them apart has to compare with non-empty bytes.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Texts come in row order, so comparing the result with a list checks the dialog's sorting as well
// as its contents.
QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Returns null when no row matches, which lets tests use it as a check for presence as well as to
// find something to click. The exact match takes entries such as [..] and [-~-] literally instead
// of as patterns.
QListWidgetItem* itemTitled(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// Works for both lists of a dialog. A missing entry fails with the list's actual contents in the
// message.
void clickItem(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = itemTitled(list, text);
    QVERIFY2(item, qPrintable(QStringLiteral("no entry %1 in %2").arg(text, texts(list).join(u' '))));
    // visualItemRect gives viewport coordinates and the viewport is what receives an item view's
    // mouse events, so the click has to go there and not to the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Sends a plain click first and then the double click, so the dialog sees the entry being selected
// before it is activated.
void doubleClickItem(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = itemTitled(list, text);
    QVERIFY2(item, qPrintable(QStringLiteral("no entry %1 in %2").arg(text, texts(list).join(u' '))));
    // The point is worked out once, before the first click, so both land on the same spot and the
    // item pointer is not needed after the dialog has reacted.
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// Types over the selected text of the name field, as a user does, and
// presses Enter.
void typeName(FileDialogBase* dialog, const QString& text)
{
    // Stops a null result of the open helpers here. Enter can close the dialog and lead to its
    // deletion, so callers that look at it afterwards hold it in a QPointer.
    QVERIFY(dialog);
    QTest::keyClicks(dialog->nameField(), text);
    // The key goes straight to the field even if a completion list has popped up; the tests of
    // that list send Return to the popup instead.
    QTest::keyClick(dialog->nameField(), Qt::Key_Return);
}

// Gives the last component of the process's current directory, for example "loans" when it is
// <work folder>/loans. The dialogs move that directory as the user walks through folders.
QString currentFolderName()
{
    return QDir(QDir::currentPath()).dirName();
}

// What the name field's completer offers for the text typed so far.
QStringList completions(FileDialogBase* dialog)
{
    // A field without a completer gives an empty list, the same as a completer with nothing to
    // offer.
    QCompleter* completer = dialog->nameField()->completer();
    QStringList offered;
    if (!completer)
        return offered;
    // setCurrentRow returns false once the row is past the last match, which ends the loop; with
    // no matches it ends at row 0. The walk moves the completer's current row as a side effect.
    for (int row = 0; completer->setCurrentRow(row); ++row)
        offered << completer->currentCompletion();
    return offered;
}

// Types `text` over the selected pattern and waits for the completer to
// offer what the file system holds.
QStringList completionsAfterTyping(FileDialogBase* dialog, const QString& text, qsizetype expected)
{
    // The completer's entries can arrive after the typing, so the wait polls until at least the
    // expected number is there or three seconds pass. Its result is dropped on purpose: after a
    // timeout the caller's comparison fails and shows what was actually offered.
    QTest::keyClicks(dialog->nameField(), text);
    (void)QTest::qWaitFor([&] { return completions(dialog).size() >= expected; }, 3000);
    QStringList offered = completions(dialog);
    // Sorting makes the result independent of the order in which the completer lists its matches,
    // so callers write their expected lists in sorted order.
    offered.sort();
    return offered;
}

} // namespace

// Qt Test runs the private slots as test cases, with init() before and cleanup() after each one. A
// slot ending in _data fills the table for the slot of the same name without the suffix, and each
// row is a separate run with its own init() and cleanup(), so rows share no frame.
class FileDialogsTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    // Declared after env, so it is also destroyed before env. It is built anew in init() for each
    // run.
    std::unique_ptr<FrameWindow> frame;

    // Gives an absolute path, which keeps pointing at the same place after a dialog has changed
    // the current directory. Without a name it is the work folder itself.
    QString work(const QString& name = {}) const
    {
        return name.isEmpty() ? env.workFolder() : env.workFolder() + u'/' + name;
    }
    // Relies on onCommand having put the dialog into its slot by the time it returns. The result
    // is null if the slot is empty or holds a dialog that is not a Dialog.
    template <typename Dialog> Dialog* open(int command, DialogSlot slot)
    {
        frame->onCommand(command);
        return qobject_cast<Dialog*>(frame->dialogs().kept(slot));
    }
    OpenFileDialog* openFile() { return open<OpenFileDialog>(Command::Open, DialogSlot::Open); }
    SaveFileAsDialog* saveAs() { return open<SaveFileAsDialog>(Command::SaveAs, DialogSlot::SaveAs); }
    // Export uses the same class and the same slot as Save File As. The two therefore cannot be
    // open side by side, and saveAs() returns the export dialog if that one is open.
    SaveFileAsDialog* exportDialog() { return open<SaveFileAsDialog>(Command::Export, DialogSlot::SaveAs); }
    QString statusLine() const { return frame->statusText()->text(); }

private slots:
    // env has to be initialised before it can make the frame. Waiting for the window to be exposed
    // keeps the simulated input from starting before the frame is on screen.
    void init()
    {
        env.init();
        frame = env.makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }
    // The frame goes first because it was made from env, the reverse of the order in init().
    void cleanup()
    {
        frame.reset();
        env.cleanup();
    }

    void open_file_starts_with_the_pattern_selected_and_lists_the_parameter_files()
    {
        // b is written before a so that a sorted list cannot come from creation order. notes.txt
        // and the hidden file must be left out of the file list.
        writeFile(work("b.qrv"), "");
        writeFile(work("a.qrv"), "");
        writeFile(work("notes.txt"), "");
        writeFile(work(".hidden.qrv"), "");
        QDir(work()).mkdir(QStringLiteral("loans"));
        QDir(work()).mkdir(QStringLiteral("my-dir"));
        // A folder whose name matches the file pattern must still land among the directories.
        QDir(work()).mkdir(QStringLiteral("z.qrv"));

        OpenFileDialog* dialog = openFile();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open File"));
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("*.qrv"));
        QCOMPARE(dialog->nameField()->selectedText(), QStringLiteral("*.qrv"));
        QCOMPARE(texts(dialog->filesList()), (QStringList{"a.qrv", "b.qrv"}));
        // The expected order is the parent, then the subfolders sorted by name, then the entries
        // for the root and home folders.
        QCOMPARE(texts(dialog->directoriesList()),
                 (QStringList{"[..]", "[loans]", "[my-dir]", "[z.qrv]", "[-/-]", "[-~-]"}));
        // The whole path is checked in the tooltip, not in the label's own text.
        QCOMPARE(dialog->pathLine()->toolTip(), QDir::currentPath());
        QVERIFY(dialog->okButton()->isDefault());
    }

    void typed_name_opens_the_file_and_names_it_in_the_caption()
    {
        writeFile(work("loan.qrv"), "[Quorvant]\r\nAmount=5000.00\r\nYears=12\r\n");
        // Held in a QPointer so that the test can see the dialog being deleted after it closes.
        QPointer<OpenFileDialog> dialog = openFile();
        QVERIFY(dialog);
        // Changes made while the dialog is open are replaced without a question.
        env.session().ParametersChanged = true;
        // 3 differs from the file's 12, so finding 12 afterwards proves that the file's value
        // replaced the one in the session.
        env.session().Loan.Years = 3;
        // Typed without an extension: the dialog's pattern is *.qrv, so "loan" becomes loan.qrv.
        typeName(dialog, QStringLiteral("loan"));

        QCOMPARE(env.session().CurrentFileName, std::string("loan.qrv"));
        QCOMPARE(env.session().Loan.AmountText, std::string("5000.00"));
        QCOMPARE(env.session().Loan.Years, 12);
        QCOMPARE(frame->windowTitle(), testing::programTitle(QStringLiteral("loan.qrv")));
        // Opening a file replaces the values but leaves the changes flag as it was.
        QVERIFY(env.session().ParametersChanged);
        QCOMPARE(statusLine(), testing::stringOf(StringId::BlankHint));
        // The dialog is not deleted at once on closing, so the check has to let the event loop run
        // until the pointer clears.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!frame->dialogs().kept(DialogSlot::Open));
    }

    // A name that does not exist still becomes the current file and goes into the caption. The
    // loan falls back to its defaults: the 7 years set beforehand turn into 30.
    void opening_a_missing_file_loads_the_defaults_without_a_message()
    {
        env.session().Loan.Years = 7;
        QPointer<OpenFileDialog> dialog = openFile();
        typeName(dialog, QStringLiteral("absent"));
        QCOMPARE(env.session().CurrentFileName, std::string("absent.qrv"));
        QCOMPARE(env.session().Loan.Years, 30);
        QCOMPARE(frame->windowTitle(), testing::programTitle(QStringLiteral("absent.qrv")));
        QVERIFY(env.boxes().isEmpty());
    }

    // The settings file's name is taken as it stands, without .qrv added, and is read from the
    // settings folder although the current directory is the work folder. The caption stays the
    // plain program title.
    void settings_file_by_its_exact_name_leaves_the_caption()
    {
        // The settings folder may not exist yet, and writeFile does not create folders.
        QDir().mkpath(env.settingsFolder());
        writeFile(env.settingsFolder() + QStringLiteral("/KORVAL.INI"), "[Quorvant]\r\nYears=9\r\n");
        OpenFileDialog* dialog = openFile();
        typeName(dialog, QStringLiteral("KORVAL.INI"));
        QCOMPARE(env.session().Loan.Years, 9);
        QCOMPARE(frame->windowTitle(), testing::programTitle());
    }

    // A file's name is bytes on disk: the caption shows it the same way
    // whether the file was opened here or named to the frame.
    void the_caption_names_the_file_as_opening_it_by_name_does_data()
    {
        // The name is held as bytes because one row is not valid UTF-8 and would not survive being
        // stored as a QString. The hex escapes end where they should because the following t is
        // not a hex digit.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << QByteArray("loan.qrv") << testing::programTitle(QStringLiteral("loan.qrv"));
        QTest::newRow("letters beyond ASCII")
            << QByteArray("pr\xc3\xaat.qrv") << testing::programTitle(QStringLiteral("pr\u00eat.qrv"));
        // No text the name field can hold gives these bytes, so this one
        // opens by name only; the bad byte shows as a replacement character.
        QTest::newRow("not UTF-8") << QByteArray("pr\xeat.qrv")
                                   << testing::programTitle(QStringLiteral("pr\ufffdt.qrv"));
    }
    // Opens the file by name first and then, where the name can be typed, through the dialog. Both
    // ways must give the same caption.
    void the_caption_names_the_file_as_opening_it_by_name_does()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, caption);
        // The path is put together from bytes and opened with a standard stream, so the name
        // reaches the disk exactly as the row gives it.
        const std::string path = QFile::encodeName(work()).toStdString() + '/' + name.toStdString();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is opened below.
        std::ofstream(path, std::ios::binary) << "[Quorvant]\r\nYears=12\r\n";
        QVERIFY(frame->fileCommands().openNamed({name.toStdString(), path}));
        QCOMPARE(frame->windowTitle(), caption);

        // A name can be typed only if decoding and encoding it gives the same bytes again. The
        // lone byte 0xEA decodes to U+FFFD, which encodes as three other bytes, so that row ends
        // here.
        const QString typed = QFile::decodeName(name);
        if (QFile::encodeName(typed) != name)
            return;
        // Caption and years are set back to other values, so the checks below cannot pass on what
        // openNamed left behind.
        frame->setWindowTitle(testing::programTitle());
        env.session().Loan.Years = 3;
        OpenFileDialog* dialog = openFile();
        QVERIFY(dialog);
        // setText replaces the whole field and needs no key for the letter beyond ASCII.
        dialog->nameField()->setText(typed);
        QTest::keyClick(dialog->nameField(), Qt::Key_Return);
        QCOMPARE(env.session().Loan.Years, 12);
        QCOMPARE(frame->windowTitle(), caption);
    }

    // One click only fills the field and selects the name, so that typing would replace it. The
    // double click does what Enter does: it opens the file and closes the dialog.
    void selected_file_goes_into_the_name_field_and_a_double_click_opens_it()
    {
        writeFile(work("house.qrv"), "[Quorvant]\r\nYears=20\r\n");
        QPointer<OpenFileDialog> dialog = openFile();
        clickItem(dialog->filesList(), QStringLiteral("house.qrv"));
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("house.qrv"));
        QCOMPARE(dialog->nameField()->selectedText(), QStringLiteral("house.qrv"));
        doubleClickItem(dialog->filesList(), QStringLiteral("house.qrv"));
        QCOMPARE(env.session().CurrentFileName, std::string("house.qrv"));
        QCOMPARE(env.session().Loan.Years, 20);
        QTRY_VERIFY(dialog.isNull());
    }

    // A pattern changes the default extension only when its own extension has no wildcard. *.txt
    // turns "memo" into memo.txt, while *.* and loan.?rv leave .qrv in force.
    void pattern_refills_the_lists_and_changes_the_default_extension_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("opened");
        QTest::newRow("definite extension") << "*.txt" << QStringList{"notes.txt"} << "memo"
                                            << "memo.txt";
        QTest::newRow("all files keep the extension")
            << "*.*" << QStringList{"loan.qrv", "notes.txt", "sched.wkt"} << "memo"
            << "memo.qrv";
        QTest::newRow("question mark") << "loan.?rv" << QStringList{"loan.qrv"} << "memo"
                                       << "memo.qrv";
    }
    void pattern_refills_the_lists_and_changes_the_default_extension()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        QFETCH(QString, typedName);
        QFETCH(QString, opened);
        writeFile(work("loan.qrv"), "");
        writeFile(work("notes.txt"), "");
        writeFile(work("sched.wkt"), "");
        QPointer<OpenFileDialog> dialog = openFile();
        // Enter on a pattern filters the list and keeps the dialog open. The pattern ends up
        // selected again, which is what lets the second typeName replace it.
        typeName(dialog, pattern);

        QVERIFY(dialog);
        QCOMPARE(texts(dialog->filesList()), files);
        QCOMPARE(dialog->nameField()->text(), pattern);
        QCOMPARE(dialog->nameField()->selectedText(), pattern);
        // No memo file exists, but opening a missing name still sets CurrentFileName, and that is
        // enough to show which extension was added.
        typeName(dialog, typedName);
        QCOMPARE(QString::fromStdString(env.session().CurrentFileName), opened);
    }

    // The brackets are dropped and a slash and the current pattern are added. The root entry gives
    // a single leading slash, and the home entry is written out as the full home path.
    void selected_directory_entry_puts_its_folder_and_the_pattern_into_the_field_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("field");
        QTest::newRow("subfolder") << "[loans]"
                                   << "loans/*.qrv";
        // This folder has hyphens like the special entries [-/-] and [-~-], but they belong to its
        // name and must not be stripped.
        QTest::newRow("hyphens stay") << "[my-dir]"
                                      << "my-dir/*.qrv";
        QTest::newRow("parent") << "[..]"
                                << "../*.qrv";
        QTest::newRow("root folder") << "[-/-]"
                                     << "/*.qrv";
        QTest::newRow("home folder") << "[-~-]" << QDir::homePath() + "/*.qrv";
    }
    void selected_directory_entry_puts_its_folder_and_the_pattern_into_the_field()
    {
        QFETCH(QString, entry);
        QFETCH(QString, field);
        QDir(work()).mkdir(QStringLiteral("loans"));
        QDir(work()).mkdir(QStringLiteral("my-dir"));
        OpenFileDialog* dialog = openFile();
        // A single click only edits the field; entering the folder takes OK or a double click,
        // which the next test covers.
        clickItem(dialog->directoriesList(), entry);
        QCOMPARE(dialog->nameField()->text(), field);
        QCOMPARE(dialog->nameField()->selectedText(), field);
    }

    // Both ways of confirming the entry run through the same checks and must give the same result.
    void directory_entry_confirmed_enters_it_and_the_prefix_applies_again_in_the_other_dialog_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("OK") << false;
        QTest::newRow("double-click") << true;
    }
    void directory_entry_confirmed_enters_it_and_the_prefix_applies_again_in_the_other_dialog()
    {
        QFETCH(bool, doubleClick);
        // The nested folder of the same name shows whether the remembered prefix is applied a
        // second time, and the differently named files tell the two levels apart.
        QDir(work()).mkpath(QStringLiteral("loans/loans"));
        writeFile(work("loans/house.qrv"), "");
        writeFile(work("loans/loans/inner.qrv"), "");
        OpenFileDialog* dialog = openFile();
        if (doubleClick) {
            doubleClickItem(dialog->directoriesList(), QStringLiteral("[loans]"));
        } else {
            clickItem(dialog->directoriesList(), QStringLiteral("[loans]"));
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        }

        QCOMPARE(QDir::currentPath(), work("loans"));
        QCOMPARE(texts(dialog->filesList()), QStringList{"house.qrv"});
        QCOMPARE(dialog->pathLine()->toolTip(), work("loans"));
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("*.qrv"));
        // The prefix is kept as it was typed, relative to the folder the dialog was in before the
        // move.
        QCOMPARE(env.session().DirectoryPrefix, std::string("loans/"));
        QVERIFY(dialog->isVisible());

        // Opening the other dialog applies the prefix to the current directory: from <work>/loans,
        // "loans/" leads to <work>/loans/loans.
        SaveFileAsDialog* save = saveAs();
        QCOMPARE(QDir::currentPath(), work("loans/loans"));
        QCOMPARE(texts(save->filesList()), QStringList{"inner.qrv"});
    }

    // Unlike a subfolder, the parent entry must not be remembered as a prefix. If it were, opening
    // Save File As would climb once more, to the folder above the work folder.
    void parent_entry_applies_only_once()
    {
        QDir(work()).mkpath(QStringLiteral("inner"));
        // Starting one level down means that going up once lands in the work folder, where [inner]
        // shows which folder is listed.
        QDir::setCurrent(work("inner"));
        OpenFileDialog* dialog = openFile();
        clickItem(dialog->directoriesList(), QStringLiteral("[..]"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QCOMPARE(QDir::currentPath(), work());
        QVERIFY(env.session().DirectoryPrefix.empty());
        QVERIFY(itemTitled(dialog->directoriesList(), QStringLiteral("[inner]")));

        SaveFileAsDialog* save = saveAs();
        QCOMPARE(QDir::currentPath(), work());
        QVERIFY(itemTitled(save->directoriesList(), QStringLiteral("[inner]")));
    }

    void home_and_root_entries_reach_those_folders_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("folder");
        QTest::newRow("home") << "[-~-]" << QDir::homePath();
        QTest::newRow("root") << "[-/-]"
                              << "/";
    }
    void home_and_root_entries_reach_those_folders()
    {
        QFETCH(QString, entry);
        QFETCH(QString, folder);
        OpenFileDialog* dialog = openFile();
        doubleClickItem(dialog->directoriesList(), entry);
        // The canonical path is compared because the system reports the current directory with
        // symbolic links resolved, and the home path may contain some.
        QCOMPARE(QDir::currentPath(), QDir(folder).canonicalPath());
        // The parent entry is missing exactly when the folder is the root. The expectation is
        // computed from the directory reached, so it also holds where the home folder is itself
        // the root.
        QCOMPARE(itemTitled(dialog->directoriesList(), QStringLiteral("[..]")) == nullptr,
                 QDir::current().isRoot());
        QVERIFY(itemTitled(dialog->directoriesList(), QStringLiteral("[-~-]")));
    }

    // With a relative path the dialog lists the current folder again, so a file added since then
    // shows up. With an absolute path the lists are left alone and the new file stays unseen.
    void folder_that_cannot_be_reached_keeps_or_refills_the_lists_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("relative: the folder reached is listed again")
            << "gone/*.qrv" << QStringList{"first.qrv", "later.qrv"};
        QTest::newRow("absolute: the lists keep what they showed")
            << "/quorvant-no-such-folder/*.qrv" << QStringList{"first.qrv"};
    }
    void folder_that_cannot_be_reached_keeps_or_refills_the_lists()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        writeFile(work("first.qrv"), "");
        OpenFileDialog* dialog = openFile();
        // Written after the dialog has filled its lists, so whether it appears tells whether they
        // were filled again.
        writeFile(work("later.qrv"), "");
        typeName(dialog, pattern);
        QCOMPARE(QDir::currentPath(), work());
        QCOMPARE(texts(dialog->filesList()), files);
        // In both cases the unreachable folder is dropped from the field, leaving the bare
        // pattern, and no message is shown.
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("*.qrv"));
        QVERIFY(env.boxes().isEmpty());
    }

    void folder_removed_under_the_dialog_lists_nothing_and_still_offers_a_way_out()
    {
        QDir(work()).mkdir(QStringLiteral("doomed"));
        OpenFileDialog* dialog = openFile();
        doubleClickItem(dialog->directoriesList(), QStringLiteral("[doomed]"));
        QCOMPARE(currentFolderName(), QStringLiteral("doomed"));
        // Removes the folder that is the process's current directory at this moment. The call goes
        // through the work folder's absolute path, so it does not depend on that directory.
        QVERIFY(QDir(work()).rmdir(QStringLiteral("doomed")));
        // Entering the pattern again makes the dialog refill its lists from a folder that is gone.
        // No files are left, but the home entry must remain so that the user can leave.
        typeName(dialog, QStringLiteral("*.qrv"));
        QVERIFY(dialog->filesList()->count() == 0);
        QVERIFY(itemTitled(dialog->directoriesList(), QStringLiteral("[-~-]")));
        doubleClickItem(dialog->directoriesList(), QStringLiteral("[-~-]"));
        QCOMPARE(QDir::currentPath(), QDir(QDir::homePath()).canonicalPath());
    }

    void empty_name_in_open_file_asks_for_one_and_stays_open()
    {
        // Registered before the key press, because the box is raised and answered while that press
        // is being handled.
        env.expectBox(QStringLiteral("No filename specified."), IDOK);
        OpenFileDialog* dialog = openFile();
        dialog->nameField()->clear();
        QTest::keyClick(dialog->nameField(), Qt::Key_Return);
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().caption, QStringLiteral("OPEN"));
        QCOMPARE(env.boxes().front().flags, MB_OK | MB_ICONSTOP);
        // The box belongs to the dialog and not to the frame.
        QCOMPARE(env.boxes().front().owner.data(), static_cast<QWidget*>(dialog));
        QVERIFY(dialog->isVisible());
        QCOMPARE(env.session().CurrentFileName, std::string(SettingsFileName));
        // Asked by a click on OK, the user types the name at once.
        QApplication::setActiveWindow(dialog);
        dialog->nameField()->setFocus();
        // The second box needs its own expectation. boxes() keeps the earlier one, hence the count
        // of 2 below.
        env.expectBox(QStringLiteral("No filename specified."), IDOK);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QCOMPARE(env.boxes().size(), 2);
        // After a click on OK the focus has to end up in the name field and not stay on the
        // button.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->nameField());
    }

    void save_as_with_a_new_name_writes_the_file_and_keeps_the_caption()
    {
        writeFile(work("loan.qrv"), "[Quorvant]\r\nYears=20\r\n");
        // Opening a file first puts loan.qrv into the caption, so the test can tell that saving
        // under another name does not change it.
        typeName(openFile(), QStringLiteral("loan"));
        QCOMPARE(frame->windowTitle(), testing::programTitle(QStringLiteral("loan.qrv")));
        env.session().ParametersChanged = true;
        env.session().Loan.Years = 15;
        QPointer<SaveFileAsDialog> dialog = saveAs();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save File As"));
        QCOMPARE(dialog->nameField()->selectedText(), QStringLiteral("*.qrv"));
        typeName(dialog, QStringLiteral("new"));

        // Compares the whole file with the text generated from the session's loan, which includes
        // the 15 years set above and not the 20 that were read.
        QCOMPARE(readFile(work("new.qrv")), QByteArray::fromStdString(parameterFileText(env.session().Loan)));
        QCOMPARE(env.session().CurrentFileName, std::string("new.qrv"));
        QVERIFY(!env.session().ParametersChanged);
        // After Save File As the session's current file and the caption differ: new.qrv is
        // current, while the caption still names loan.qrv.
        QCOMPARE(frame->windowTitle(), testing::programTitle(QStringLiteral("loan.qrv")));
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(env.boxes().isEmpty());
    }

    // A folder typed as part of a saved name is remembered just like one entered through the list,
    // and the next dialog to open starts there.
    void save_as_into_a_folder_remembers_it_as_the_prefix()
    {
        QDir(work()).mkdir(QStringLiteral("loans"));
        SaveFileAsDialog* dialog = saveAs();
        typeName(dialog, QStringLiteral("loans/house"));
        QVERIFY(QFile::exists(work("loans/house.qrv")));
        QCOMPARE(env.session().DirectoryPrefix, std::string("loans/"));
        openFile();
        QCOMPARE(QDir::currentPath(), work("loans"));
    }

    void existing_name_asks_to_replace_it_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("OK replaces") << int(IDOK) << true;
        QTest::newRow("Cancel saves nothing") << int(IDCANCEL) << false;
    }
    void existing_name_asks_to_replace_it()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        // The contents are not parameter text, so finding them unchanged is proof that nothing was
        // written.
        writeFile(work("old.qrv"), "keep me");
        env.session().ParametersChanged = true;
        // The question names the file with its extension already added, although only "old" is
        // typed.
        env.expectBox(QStringLiteral("Replace existing\n old.qrv?"), answer);
        QPointer<SaveFileAsDialog> dialog = saveAs();
        typeName(dialog, QStringLiteral("old"));

        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().caption, QStringLiteral("FILE"));
        QCOMPARE(env.boxes().front().flags, MB_OKCANCEL | MB_ICONQUESTION);
        QCOMPARE(readFile(work("old.qrv")) == "keep me", !replaced);
        // Refusing leaves everything as it was: the old contents, the current file name and the
        // changes flag. The dialog closes with either answer.
        QCOMPARE(env.session().CurrentFileName,
                 replaced ? std::string("old.qrv") : std::string(SettingsFileName));
        QCOMPARE(env.session().ParametersChanged, !replaced);
        QTRY_VERIFY(dialog.isNull());
    }

    void wildcard_in_the_saved_name_is_refused_and_the_next_save_as_saves()
    {
        env.expectBox(QStringLiteral("Wildcards not allowed."), IDOK);
        // Starts from Export on purpose: after the refusal the next Save File As must have its own
        // title and the .qrv pattern, with nothing left over from the export.
        QPointer<SaveFileAsDialog> dialog = exportDialog();
        typeName(dialog, QStringLiteral("sched*"));
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().caption, QString());
        QCOMPARE(env.boxes().front().flags, MB_OK | MB_ICONSTOP);
        // The refusal also ends the dialog, so the user has to start again; an empty name in Open
        // File, by contrast, keeps that dialog open.
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(QDir(work()).entryList(QDir::Files), QStringList());

        SaveFileAsDialog* next = saveAs();
        QCOMPARE(next->windowTitle(), QStringLiteral("Save File As"));
        QCOMPARE(next->nameField()->text(), QStringLiteral("*.qrv"));
        typeName(next, QStringLiteral("plain"));
        QVERIFY(QFile::exists(work("plain.qrv")));
    }

    // An empty name here acts like a cancel, without the message that Open File shows for it.
    void empty_saved_name_closes_without_saving()
    {
        QPointer<SaveFileAsDialog> dialog = saveAs();
        dialog->nameField()->clear();
        QTest::keyClick(dialog->nameField(), Qt::Key_Return);
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(env.boxes().isEmpty());
        QCOMPARE(env.session().CurrentFileName, std::string(SettingsFileName));
    }

    void a_file_that_cannot_be_written_is_named_with_the_reason_and_the_changes_flag_stays_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("current"); // CurrentFileName afterwards
        // A failed Save As still makes the typed name the current file, whereas the exports in the
        // other rows leave KORVAL.INI in place.
        QTest::newRow("save as into a missing folder")
            << false << QStringLiteral("no-such-folder/new")
            << QStringLiteral("Unable to Write\n no-such-folder/new.qrv\nNo such file or directory")
            << QStringLiteral("no-such-folder/new.qrv");
        QTest::newRow("export into a missing folder")
            << true << QStringLiteral("no-such-folder/sched")
            << QStringLiteral("Unable to Write\n no-such-folder/sched.wkt\nNo such file or directory")
            << QStringLiteral("KORVAL.INI");
        // A folder name of 300 characters is beyond the 255 bytes that common file systems allow
        // for one path component, so the system gives a different reason than for a missing
        // folder.
        QTest::newRow("export under a folder name too long")
            << true << QString(300, u'x') + QStringLiteral("/sched")
            << QStringLiteral("Unable to Write\n %1/sched.wkt\nFile name too long").arg(QString(300, u'x'))
            << QStringLiteral("KORVAL.INI");
    }

    void a_file_that_cannot_be_written_is_named_with_the_reason_and_the_changes_flag_stays()
    {
        QFETCH(bool, exporting);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, current);
        env.session().ParametersChanged = true;
        // The expectation holds only the start of the message; the full text, with the file name
        // and the system's reason, is compared below.
        env.expectBox(QStringLiteral("Unable to Write"), IDOK);
        typeName(exporting ? exportDialog() : saveAs(), typed);
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().text, text);
        QCOMPARE(env.boxes().front().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
        // Nothing reached the disk, so the changes still count as unsaved.
        QVERIFY(env.session().ParametersChanged);
        QCOMPARE(env.session().CurrentFileName, current.toStdString());
    }

    // An export is not a save of the parameters, so neither the current file name nor the changes
    // flag may move. Only the first and last lines of the schedule are compared, with their line
    // ends.
    void export_writes_the_spreadsheet_file_and_leaves_the_current_file_alone()
    {
        env.session().ParametersChanged = true;
        QPointer<SaveFileAsDialog> dialog = exportDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Export"));
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("*.wkt"));
        typeName(dialog, QStringLiteral("sched"));

        const QByteArray exported = readFile(work("sched.wkt"));
        QVERIFY(exported.startsWith("\" \",\"[ AMORTIZATION SCHEDULE ]\"\r\n"));
        QVERIFY(exported.endsWith("\"End of Amortization\"\r\n"));
        QCOMPARE(env.session().CurrentFileName, std::string(SettingsFileName));
        QVERIFY(env.session().ParametersChanged);
        QTRY_VERIFY(dialog.isNull());

        // The dialog opened after an export has to be back to the .qrv pattern.
        SaveFileAsDialog* next = saveAs();
        QCOMPARE(next->nameField()->text(), QStringLiteral("*.qrv"));
    }

    // Cancelling must undo what Export set up. The next dialog's title and pattern are checked,
    // and so is the extension it adds: "kept" has to become kept.qrv and not kept.wkt.
    void cancelled_export_then_save_as_opens_as_save_file_as()
    {
        QPointer<SaveFileAsDialog> dialog = exportDialog();
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(statusLine(), testing::stringOf(StringId::BlankHint));

        SaveFileAsDialog* next = saveAs();
        QCOMPARE(next->windowTitle(), QStringLiteral("Save File As"));
        QCOMPARE(next->nameField()->text(), QStringLiteral("*.qrv"));
        typeName(next, QStringLiteral("kept"));
        QVERIFY(QFile::exists(work("kept.qrv")));
        QVERIFY(!QFile::exists(work("kept.wkt")));
    }

    void save_as_while_export_is_open_only_brings_export_forward()
    {
        SaveFileAsDialog* exporting = exportDialog();
        // The text serves as a mark: if the second command rebuilt or reset the dialog, it would
        // be lost.
        exporting->nameField()->setText(QStringLiteral("typed"));
        SaveFileAsDialog* again = saveAs();
        QCOMPARE(again, exporting);
        QCOMPARE(again->windowTitle(), QStringLiteral("Export"));
        QCOMPARE(again->nameField()->text(), QStringLiteral("typed"));
        QCOMPARE(frame->findChildren<SaveFileAsDialog*>().size(), 1);
        // The dialog still works as an export: Enter writes a .wkt file and leaves the current
        // file name alone.
        QTest::keyClick(again->nameField(), Qt::Key_Return);
        QVERIFY(QFile::exists(work("typed.wkt")));
        QCOMPARE(env.session().CurrentFileName, std::string(SettingsFileName));
    }

    // Open File and Save File As have separate slots, so they can be open at the same time, while
    // a repeated command returns the dialog already in its slot.
    void open_and_save_as_can_be_open_together_and_each_once()
    {
        OpenFileDialog* opening = openFile();
        SaveFileAsDialog* saving = saveAs();
        QVERIFY(opening && saving);
        QCOMPARE(openFile(), opening);
        QCOMPARE(frame->findChildren<OpenFileDialog*>().size(), 1);
        QVERIFY(opening->isVisible() && saving->isVisible());
    }

    void double_click_on_a_directory_in_save_as_enters_it_and_keeps_the_dialog_open()
    {
        QDir(work()).mkdir(QStringLiteral("loans"));
        writeFile(work("loans/house.qrv"), "");
        SaveFileAsDialog* dialog = saveAs();
        doubleClickItem(dialog->directoriesList(), QStringLiteral("[loans]"));
        QCOMPARE(QDir::currentPath(), work("loans"));
        QCOMPARE(texts(dialog->filesList()), QStringList{"house.qrv"});
        QVERIFY(dialog->isVisible());

        // In Save File As a double click on a file only puts its name into the field. Nothing is
        // saved, so there is no question about replacing the file.
        doubleClickItem(dialog->filesList(), QStringLiteral("house.qrv"));
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("house.qrv"));
        QVERIFY(dialog->isVisible());
        QVERIFY(env.boxes().isEmpty());
    }

    // Export shares the slot with Save File As but has its own status line hint and help topic, so
    // it needs a row of its own.
    void each_dialog_shows_its_hint_and_help_topic_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<DialogSlot>("slot");
        QTest::addColumn<int>("hint");
        QTest::addColumn<int>("topic");
        QTest::newRow("Open File") << Command::Open << DialogSlot::Open << 23 << 12000;
        QTest::newRow("Save File As") << Command::SaveAs << DialogSlot::SaveAs << 24 << 13000;
        QTest::newRow("Export") << Command::Export << DialogSlot::SaveAs << 31 << 20000;
    }
    void each_dialog_shows_its_hint_and_help_topic()
    {
        QFETCH(int, command);
        QFETCH(DialogSlot, slot);
        QFETCH(int, hint);
        QFETCH(int, topic);
        // Asking for the base class lets one test body handle both kinds of dialog.
        auto* dialog = qobject_cast<FileDialogBase*>(open<FileDialogBase>(command, slot));
        QVERIFY(dialog);
        QCOMPARE(statusLine(), testing::stringOf(hint));
        // The offscreen platform does not activate new windows by itself.
        QApplication::setActiveWindow(dialog);
        QCOMPARE(QApplication::focusWidget(), dialog->nameField());
        QTest::keyClick(dialog->nameField(), Qt::Key_F1);
        QCOMPARE(frame->helpEngine().lastTopic(), QString::number(topic));
        // Help is ended between the two requests, so the button is tried from the same starting
        // point as F1.
        frame->helpEngine().quit();
        QTest::mouseClick(dialog->helpButton(), Qt::LeftButton);
        QCOMPARE(frame->helpEngine().lastTopic(), QString::number(topic));
        QPointer<FileDialogBase> kept = dialog;
        dialog->close();
        // The hint goes as soon as the dialog closes, before the deletion that the next line waits
        // for.
        QCOMPARE(statusLine(), testing::stringOf(StringId::BlankHint));
        QTRY_VERIFY(kept.isNull());
    }

    // Cancel gives 2, which is not QDialog::Rejected (0), so code that uses the result must not
    // compare it with that constant.
    void modal_save_file_as_ends_with_one_after_ok_and_two_after_cancel_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << true << 1;
        QTest::newRow("Cancel") << false << 2;
    }
    void modal_save_file_as_ends_with_one_after_ok_and_two_after_cancel()
    {
        QFETCH(bool, ok);
        QFETCH(int, result);
        // Set up before exec(), which blocks until the dialog ends; the handler does the user's
        // part from inside that call.
        testing::WhenModalShows<SaveFileAsDialog> modalSaveAs([ok](SaveFileAsDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Save File As"));
            if (ok)
                typeName(dialog, QStringLiteral("modal"));
            else
                QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        });
        // This dialog lives on the test's stack and is not opened by a command, so the frame's
        // slot stays empty, as the last check confirms.
        SaveFileAsDialog modal(env.document(), frame.get(), SaveAsSettings());
        QCOMPARE(modal.exec(), result);
        QCOMPARE(QFile::exists(work("modal.qrv")), ok);
        QVERIFY(!frame->dialogs().kept(DialogSlot::SaveAs));
    }

    // Answering No leads to a modal Save File As, and cancelling that does not stop the exit. The
    // frame closes with nothing written to the settings folder or the work folder, and the flag
    // stays set.
    void exit_with_changes_no_then_cancel_in_save_file_as_ends_without_saving()
    {
        env.session().ParametersChanged = true;
        env.expectBox(QStringLiteral("Save current changes to\n KORVAL.INI?"), IDNO);
        int modalResult = 0;
        testing::WhenModalShows<SaveFileAsDialog> modalSaveAs([&modalResult](SaveFileAsDialog* dialog) {
            // The dialog can be reached only while it is showing, so its result is picked up here.
            // modalResult is captured by reference and outlives the exit command below.
            connect(dialog, &QDialog::finished, [&modalResult](int result) { modalResult = result; });
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        });
        frame->onCommand(Command::Exit);

        QCOMPARE(modalResult, 2);
        QVERIFY(!frame->isVisible());
        QVERIFY(!QFile::exists(env.settingsFolder() + QStringLiteral("/KORVAL.INI")));
        QCOMPARE(QDir(work()).entryList(QDir::Files), QStringList());
        QVERIFY(env.session().ParametersChanged);
    }

    void exit_with_changes_no_then_a_name_saves_under_that_name()
    {
        env.session().ParametersChanged = true;
        // No declines saving to the current file only; the dialog that follows offers another
        // name, and a save there clears the changes flag.
        env.expectBox(QStringLiteral("Save current changes"), IDNO);
        testing::WhenModalShows<SaveFileAsDialog> modalSaveAs(
            [](SaveFileAsDialog* dialog) { typeName(dialog, QStringLiteral("rescued")); });
        frame->onCommand(Command::Exit);
        QVERIFY(!frame->isVisible());
        QVERIFY(QFile::exists(work("rescued.qrv")));
        QVERIFY(!env.session().ParametersChanged);
    }

    // The entries expect the number 1 with an ampersand before it, which makes it the menu item's
    // access key, followed by the file's name.
    void a_file_read_or_written_here_comes_first_among_the_recent_files_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Open") << QStringLiteral("Open") << QStringLiteral("&1 loan.qrv");
        QTest::newRow("Save As") << QStringLiteral("Save As") << QStringLiteral("&1 kept.qrv");
        QTest::newRow("Save As after the save question")
            << QStringLiteral("question") << QStringLiteral("&1 kept.qrv");
    }
    void a_file_read_or_written_here_comes_first_among_the_recent_files()
    {
        QFETCH(QString, way);
        QFETCH(QString, entry);
        writeFile(work("loan.qrv"), "[Quorvant]\r\nYears=12\r\n");
        if (way == u"Open") {
            typeName(openFile(), QStringLiteral("loan"));
        } else if (way == u"Save As") {
            typeName(saveAs(), QStringLiteral("kept"));
        } else {
            // The third way in: Open with unsaved changes asks first, No brings up the modal Save
            // File As, and the file written there is the one expected at the top.
            env.session().ParametersChanged = true;
            env.expectBox(QStringLiteral("Save current changes"), IDNO);
            testing::WhenModalShows<SaveFileAsDialog> modalSaveAs(
                [](SaveFileAsDialog* dialog) { typeName(dialog, QStringLiteral("kept")); });
            QVERIFY(openFile());
            // Confirms that the modal dialog really appeared, so that the entry checked below
            // comes from that path.
            QVERIFY(modalSaveAs.shown());
        }
        QAction* first = frame->action(Command::RecentFile1);
        QVERIFY(first->isVisible());
        QCOMPARE(first->text(), entry);
    }

    // The @ stands for the work folder, which the test fills in. A data function runs before
    // init(), so the folder is not set up yet while the table is built.
    void name_field_completes_paths_as_the_user_types_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("file in a folder, relative")
            << QStringLiteral("loans/ho") << QStringList{"loans/holiday.qrv", "loans/house.qrv"};
        // Completion covers folders and files of any extension and is not limited to the dialog's
        // pattern.
        QTest::newRow("folder and file, relative")
            << QStringLiteral("lo") << QStringList{"loans", "lost.txt"};
        QTest::newRow("absolute") << QStringLiteral("@/loans/hou") << QStringList{"@/loans/house.qrv"};
    }

    void name_field_completes_paths_as_the_user_types()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        QDir(work()).mkdir(QStringLiteral("loans"));
        writeFile(work("loans/house.qrv"), "");
        writeFile(work("loans/holiday.qrv"), "");
        writeFile(work("lost.txt"), "");
        OpenFileDialog* dialog = openFile();
        QVERIFY(dialog);
        typed.replace(QLatin1Char('@'), work());
        offered.replaceInStrings(QStringLiteral("@"), work());
        QCOMPARE(completionsAfterTyping(dialog, typed, offered.size()), offered);
    }

    void completion_follows_the_folder_the_dialog_entered()
    {
        QDir(work()).mkdir(QStringLiteral("loans"));
        writeFile(work("loans/house.qrv"), "");
        // Begins with "hou" as well, so it would be offered if completion still looked in the
        // folder where the dialog started.
        writeFile(work("house-elsewhere.qrv"), "");
        OpenFileDialog* dialog = openFile();
        doubleClickItem(dialog->directoriesList(), QStringLiteral("[loans]"));
        QCOMPARE(currentFolderName(), QStringLiteral("loans"));
        QCOMPARE(completionsAfterTyping(dialog, QStringLiteral("hou"), 1), QStringList{"house.qrv"});
    }

    void a_highlighted_completion_opens_with_one_enter()
    {
        QDir(work()).mkdir(QStringLiteral("loans"));
        writeFile(work("loans/house.qrv"), "[Quorvant]\r\nYears=17\r\n");
        QPointer<OpenFileDialog> dialog = openFile();
        // The completion list needs an active window to show and take keys.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClicks(dialog->nameField(), QStringLiteral("loans/h"));
        QAbstractItemView* popup = dialog->nameField()->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        // Down highlights the only match and copies it into the field. The Return after it must
        // both accept the entry and open the file, without a second press.
        QTest::keyClick(popup, Qt::Key_Down);
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("loans/house.qrv"));
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(env.session().CurrentFileName, std::string("loans/house.qrv"));
        QCOMPARE(env.session().Loan.Years, 17);
        QTRY_VERIFY(dialog.isNull());
    }

    // In Open File, a name that exists as typed or with the default extension wins; otherwise the
    // start of a name takes its completion, so "hol" opens holiday.qrv. When saving or exporting,
    // the typed name stands: "hol" becomes hol.qrv even though holiday.qrv is offered. The folder
    // rows take two Enters, one to go into the folder and one to take the file in it.
    void enter_with_the_completion_list_showing_acts_as_ok_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("enters");   // each with the list showing
        QTest::addColumn<QString>("used"); // the file read, saved or exported
        QTest::newRow("Open, a whole name") << Command::Open << "house.qrv" << 1 << "house.qrv";
        QTest::newRow("Open, a whole name without its extension")
            << Command::Open << "house" << 1 << "house.qrv";
        QTest::newRow("Open, the start of a name takes its completion")
            << Command::Open << "hol" << 1 << "holiday.qrv";
        QTest::newRow("Open, a folder's completion goes into the folder")
            << Command::Open << "loa" << 2 << "loans/inner.qrv";
        QTest::newRow("Open, a folder's whole name goes into the folder")
            << Command::Open << "loans" << 2 << "loans/inner.qrv";
        QTest::newRow("Save As, a new whole name") << Command::SaveAs << "kept.qrv" << 1 << "kept.qrv";
        QTest::newRow("Save As, a new name without its extension")
            << Command::SaveAs << "hol" << 1 << "hol.qrv";
        QTest::newRow("Export, a new name") << Command::Export << "hou" << 1 << "hou.wkt";
    }
    void enter_with_the_completion_list_showing_acts_as_ok()
    {
        QFETCH(int, command);
        QFETCH(QString, typed);
        QFETCH(int, enters);
        QFETCH(QString, used);
        writeFile(work("house.qrv"), "[Quorvant]\r\nYears=17\r\n");
        // The .old files give longer matches, so the list has something to show even when a whole
        // name has been typed; kept.qrv itself does not exist.
        writeFile(work("house.qrv.old"), "");
        writeFile(work("holiday.qrv"), "[Quorvant]\r\nYears=12\r\n");
        writeFile(work("house.wkt"), "");
        writeFile(work("kept.qrv.old"), "");
        QDir(work()).mkdir(QStringLiteral("loans"));
        writeFile(work("loans/inner.qrv"), "[Quorvant]\r\nYears=25\r\n");
        frame->onCommand(command);
        QPointer<FileDialogBase> dialog = qobject_cast<FileDialogBase*>(
            frame->dialogs().kept(command == Command::Open ? DialogSlot::Open : DialogSlot::SaveAs));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClicks(dialog->nameField(), typed);
        QAbstractItemView* popup = dialog->nameField()->completer()->popup();
        for (int i = 0; i < enters; ++i) {
            // Checked before each key press because the popup belongs to the dialog and must not
            // be used once that is gone.
            QVERIFY(dialog);
            // The list has to be showing before every Enter. In the folder rows the second pass
            // waits for a list of the folder just entered.
            QTRY_VERIFY2(popup->isVisible(), qPrintable(dialog->nameField()->text()));
            QTest::keyClick(popup, Qt::Key_Return);
        }
        QTRY_VERIFY2(dialog.isNull(), "the dialog is still open");
        if (command == Command::Open) {
            QCOMPARE(QString::fromStdString(env.session().CurrentFileName), used);
            QCOMPARE(frame->windowTitle(), testing::programTitle(used));
        } else {
            QVERIFY2(QFileInfo(work(used)).isFile(), qPrintable(used));
        }
    }

    // Neither No to the question nor Cancel in the modal Save File As calls off the command: Open
    // File still appears afterwards.
    void open_after_the_save_question_opens_the_dialog()
    {
        env.session().ParametersChanged = true;
        env.expectBox(QStringLiteral("Save current changes"), IDNO);
        testing::WhenModalShows<SaveFileAsDialog> modalSaveAs(
            [](SaveFileAsDialog* dialog) { QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton); });
        OpenFileDialog* dialog = openFile();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open File"));
    }
};

// Supplies main() with an application object for the widgets. The class with Q_OBJECT is defined
// in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
