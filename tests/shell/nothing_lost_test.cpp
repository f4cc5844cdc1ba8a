// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the user typed or chose is not lost to a file that opens meanwhile:
// a save question whose save writes nothing stops what asked it, as Cancel
// does, on every path that asks it; a file named from outside the Open
// dialog waits while a dialog that edits the loan or chooses a file is
// open, and opens once it has closed; a dialog that edits the loan shows
// the loan the user opens instead; only a loan file is read as a loan; and
// a file's name is shown without its control characters.
#include "base/program_identity.h"
#include "dialogkit/control_ids.h"
#include "dialogs/edit_variables_dialog.h"
#include "dialogs/interest_type_dialog.h"
#include "dialogs/parameters_dialog.h"
#include "document/loan_document.h"
#include "filedialogs/file_dialog.h"
#include "formats/parameter_file.h"
#include "model/session.h"
#include "shell/command_table.h"
#include "shell/file_commands.h"
#include "shell/frame_window.h"
#include "shell/waiting_files.h"
#include "support/window_test.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

using namespace quorvant;

namespace {

// Every key, as the program writes a loan: the bytes a file must keep.
QByteArray loanFileBytes(const std::function<void(LoanRecord&)>& change)
{
    LoanRecord loan;
    change(loan);
    return QByteArray::fromStdString(parameterFileText(loan));
}

// The ways a file or an Exit asks the save question.
enum class Way { HandedOver, Dropped, Recent, Open, Exit, CloseFrame };

// The ways a file named from outside the Open dialog reaches the frame.
enum class Source { HandedOver, Dropped, Recent };

// The modeless dialogs that hold such a file, by the command that opens
// them and the slot the frame keeps them in.
struct HoldingDialog {
    int command;
    DialogSlot slot;
};

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(HoldingDialog)

class NothingLostTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    std::unique_ptr<FrameWindow> frame;

    QString work(const QString& name) const { return env.workFolder() + u'/' + name; }
    QString loan(const QString& name, int years)
    {
        const QString path = work(name);
        testing::writeFile(
            path, loanFileBytes([years](LoanRecord& loan) { loan.Years = static_cast<Int16>(years); }));
        return path;
    }

    // Names `path` to the frame from `source`, as the user or a later
    // start does; a recent file is listed first.
    void name(Source source, const QString& path)
    {
        switch (source) {
        case Source::HandedOver:
            frame->fileCommands().waitingFiles().offer(
                {testing::nameBytes(QFileInfo(path).fileName()), testing::nameBytes(path)});
            break;
        case Source::Dropped:
            QVERIFY(testing::dropOn(*frame, testing::urlsOf({QUrl::fromLocalFile(path)})));
            break;
        case Source::Recent:
            frame->action(Command::RecentFile1)->trigger();
            break;
        }
    }
    void listAsRecent(const QString& path) { frame->fileCommands().noteRecentFile(testing::nameBytes(path)); }

    // Takes `way`; whether what asked the question went on.
    bool take(Way way, const QString& other)
    {
        switch (way) {
        case Way::HandedOver:
            name(Source::HandedOver, other);
            break;
        case Way::Dropped:
            name(Source::Dropped, other);
            break;
        case Way::Recent:
            name(Source::Recent, other);
            break;
        case Way::Open:
            frame->onCommand(Command::Open);
            if (QWidget* open = frame->dialogs().kept(DialogSlot::Open)) {
                open->close();
                return true;
            }
            return false;
        case Way::Exit:
            frame->onCommand(Command::Exit);
            return !frame->isVisible();
        case Way::CloseFrame:
            frame->close();
            return !frame->isVisible();
        }
        return env.document().loan().Years == 25;
    }

    // The dialog the command opened, once it is up.
    QWidget* openDialog(const HoldingDialog& holding)
    {
        frame->onCommand(holding.command);
        QWidget* dialog = frame->dialogs().kept(holding.slot);
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

private slots:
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

    void a_save_that_writes_nothing_stops_what_asked_as_cancel_does_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stops");
        const std::pair<const char*, Way> ways[] = {{"a handed-over file", Way::HandedOver},
                                                    {"a dropped file", Way::Dropped},
                                                    {"a recent file", Way::Recent},
                                                    {"Open", Way::Open},
                                                    {"Exit", Way::Exit},
                                                    {"closing the frame", Way::CloseFrame}};
        for (const auto& [wayName, way] : ways) {
            QTest::addRow("%s: yes, the file cannot be written", wayName) << way << "yes" << true;
            QTest::addRow("%s: no, and a name Save File As cannot write", wayName)
                << way << "no, a name" << true;
            QTest::addRow("%s: no, and Save File As cancelled", wayName) << way << "no, cancel" << false;
        }
    }

    // The file the loan came from cannot be written (a folder stands at its
    // name), as on a full disk: the save question's Yes reports it, and
    // the program goes on with its changes, asking again next time, when
    // the save may work.
    void a_save_that_writes_nothing_stops_what_asked_as_cancel_does()
    {
        QFETCH(Way, way);
        QFETCH(QString, answer);
        QFETCH(bool, stops);
        const QString other = loan(QStringLiteral("other.qrv"), 25);
        const QString current = work(QStringLiteral("loan.qrv"));
        testing::writeFile(current, loanFileBytes([](LoanRecord& loan) { loan.Years = 12; }));
        QVERIFY(frame->fileCommands().openNamed({"loan.qrv", testing::nameBytes(current)}));
        listAsRecent(other);
        env.document().changeLoan([](LoanRecord& loan) { loan.Years = 7; });
        QVERIFY(QFile::remove(current));
        QVERIFY(QDir(env.workFolder()).mkdir(QStringLiteral("loan.qrv")));

        env.expectBox(QStringLiteral("Save current changes to\n loan.qrv?"), answer == u"yes" ? IDYES : IDNO);
        if (answer != u"no, cancel")
            env.expectBox(QStringLiteral("Unable to Write"), IDOK);
        testing::WhenModalShows<SaveFileAsDialog> saveAs([&answer](SaveFileAsDialog* dialog) {
            if (answer == u"no, cancel") {
                QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
                return;
            }
            dialog->nameField()->setText(QStringLiteral("no-such-folder/kept.qrv"));
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        QCOMPARE(take(way, other), !stops);
        QVERIFY(env.allExpectedBoxesShown());
        if (!stops) {
            QVERIFY(!QFileInfo(work(QStringLiteral("no-such-folder"))).exists());
            return;
        }
        QCOMPARE(env.document().loan().Years, 7);
        QVERIFY(env.document().isModified());
        QCOMPARE(frame->windowTitle(), testing::programTitle(QStringLiteral("loan.qrv")));
        QVERIFY(frame->isVisible());

        // Asked again; once the file can be written, Yes saves the changes
        // there and what asked goes on.
        QVERIFY(QDir(env.workFolder()).rmdir(QStringLiteral("loan.qrv")));
        const QString saved = answer == u"yes" ? current : work(QStringLiteral("no-such-folder/kept.qrv"));
        QVERIFY(QDir(env.workFolder()).mkpath(QStringLiteral("no-such-folder")));
        env.expectBox(QStringLiteral("Save current changes to"), IDYES);
        QVERIFY(take(way, other));
        QCOMPARE(testing::fileBytes(saved), loanFileBytes([](LoanRecord& loan) { loan.Years = 7; }));
        QCOMPARE(testing::fileBytes(other), loanFileBytes([](LoanRecord& loan) { loan.Years = 25; }));
    }

    void a_file_named_from_outside_waits_while_a_dialog_that_edits_the_loan_or_chooses_a_file_is_open_data()
    {
        QTest::addColumn<HoldingDialog>("holding");
        QTest::addColumn<Source>("source");
        const std::pair<const char*, HoldingDialog> dialogs[] = {
            {"Edit Variables", {Command::Edit, DialogSlot::Edit}},
            {"Parameters", {Command::Parameters, DialogSlot::Parameters}},
            {"Interest Type", {Command::InterestType, DialogSlot::InterestType}},
            {"Budget", {Command::Budget, DialogSlot::Budget}},
            {"Open", {Command::Open, DialogSlot::Open}},
            {"Save As", {Command::SaveAs, DialogSlot::SaveAs}},
            {"Export", {Command::Export, DialogSlot::SaveAs}}};
        const std::pair<const char*, Source> sources[] = {
            {"handed over", Source::HandedOver}, {"dropped", Source::Dropped}, {"recent", Source::Recent}};
        for (const auto& [dialogName, holding] : dialogs)
            for (const auto& [sourceName, source] : sources)
                QTest::addRow("%s, %s", dialogName, sourceName) << holding << source;
    }

    void a_file_named_from_outside_waits_while_a_dialog_that_edits_the_loan_or_chooses_a_file_is_open()
    {
        QFETCH(HoldingDialog, holding);
        QFETCH(Source, source);
        const QString other = loan(QStringLiteral("other.qrv"), 25);
        listAsRecent(other);
        QWidget* dialog = openDialog(holding);
        QVERIFY(dialog);
        name(source, other);
        QTest::qWait(300);
        QCOMPARE(env.document().loan().Years, 30);
        QCOMPARE(frame->windowTitle(), testing::programTitle());
        QVERIFY(frame->fileCommands().waitingFiles().waiting());
        QVERIFY(dialog->isVisible());

        dialog->close();
        QTRY_COMPARE(env.document().loan().Years, 25);
        QVERIFY(!frame->fileCommands().waitingFiles().waiting());
        QVERIFY(env.boxes().isEmpty());
    }

    // The user types into Edit Variables; meanwhile a later start hands a
    // file over. OK stores the edit in the loan it was made to, the save
    // question asks about that loan's file, and the handed file opens after
    // it, its bytes on disk as they were.
    void an_edit_pending_in_edit_variables_stays_with_its_own_loan_and_the_handed_file_opens_after_it()
    {
        const auto threePayments = [](LoanRecord& loan) {
            loan.setAmountText("5000.00");
            loan.setIntrateText("7.50");
            loan.Years = 0;
            loan.Months = 3;
        };
        const QString first = work(QStringLiteral("first.qrv"));
        testing::writeFile(first, loanFileBytes(threePayments));
        const QString handed = loan(QStringLiteral("handed.qrv"), 30);
        const QByteArray handedBefore = testing::fileBytes(handed);
        QVERIFY(frame->fileCommands().openNamed({"first.qrv", testing::nameBytes(first)}));

        auto* edit = qobject_cast<EditVariablesDialog*>(openDialog({Command::Edit, DialogSlot::Edit}));
        QVERIFY(edit);
        edit->field(EditControl::Description)->setText(QStringLiteral("pending"));
        name(Source::HandedOver, handed);
        QTest::qWait(300);
        QCOMPARE(env.document().fileName(), std::string("first.qrv"));

        env.expectBox(QStringLiteral("Save current changes to\n first.qrv?"), IDYES);
        QTest::mouseClick(edit->findChild<QPushButton*>(QStringLiteral("button1")), Qt::LeftButton);
        QTRY_COMPARE(env.document().fileName(), std::string("handed.qrv"));
        QCOMPARE(testing::fileBytes(first), loanFileBytes([&](LoanRecord& loan) {
                     threePayments(loan);
                     loan.Description = "pending";
                 }));
        QCOMPARE(testing::fileBytes(handed), handedBefore);
        QCOMPARE(QByteArray::fromStdString(parameterFileText(env.document().loan())), handedBefore);
        QVERIFY(!env.document().isModified());
        frame->onCommand(Command::Save); // nothing to save: no question
        QCOMPARE(env.boxes().size(), 1);
    }

    void a_dialog_that_edits_the_loan_shows_the_loan_the_user_opens_data()
    {
        QTest::addColumn<HoldingDialog>("holding");
        QTest::newRow("Edit Variables") << HoldingDialog{Command::Edit, DialogSlot::Edit};
        QTest::newRow("Parameters") << HoldingDialog{Command::Parameters, DialogSlot::Parameters};
        QTest::newRow("Interest Type") << HoldingDialog{Command::InterestType, DialogSlot::InterestType};
    }

    // With the dialog open and a field changed there, the user opens
    // another file through Open: the dialog shows that file's loan before
    // its OK can be pressed, so OK stores nothing of the loan before.
    void a_dialog_that_edits_the_loan_shows_the_loan_the_user_opens()
    {
        QFETCH(HoldingDialog, holding);
        const QByteArray otherBytes = loanFileBytes([](LoanRecord& loan) {
            loan.setAmountText("25000.00");
            loan.Years = 7;
            loan.Year = 2001;
            loan.NumPay = 4;
            loan.Intsw = RuleOf78;
            loan.Description = "the other loan";
        });
        testing::writeFile(work(QStringLiteral("other.qrv")), otherBytes);
        QWidget* dialog = openDialog(holding);
        QVERIFY(dialog);
        if (auto* edit = qobject_cast<EditVariablesDialog*>(dialog))
            edit->field(EditControl::Amount)->setText(QStringLiteral("1234.00"));
        else if (auto* parameters = qobject_cast<ParametersDialog*>(dialog))
            parameters->list(ParametersControl::AnnualPayments)->setCurrentIndex(0);
        else if (auto* interest = qobject_cast<InterestTypeDialog*>(dialog))
            interest->simpleInterest()->setChecked(true);

        frame->onCommand(Command::Open);
        auto* open = qobject_cast<OpenFileDialog*>(frame->dialogs().kept(DialogSlot::Open));
        QVERIFY(open);
        open->nameField()->setText(QStringLiteral("other.qrv"));
        QTest::mouseClick(open->okButton(), Qt::LeftButton);
        QCOMPARE(env.document().fileName(), std::string("other.qrv"));

        if (auto* edit = qobject_cast<EditVariablesDialog*>(dialog)) {
            QCOMPARE(edit->field(EditControl::Amount)->text(), QStringLiteral("25000.00"));
            QCOMPARE(edit->field(EditControl::Years)->text(), QStringLiteral("7"));
            QCOMPARE(edit->field(EditControl::Description)->text(), QStringLiteral("the other loan"));
        } else if (auto* parameters = qobject_cast<ParametersDialog*>(dialog)) {
            QCOMPARE(parameters->field(ParametersControl::Year)->text(), QStringLiteral("2001"));
            QCOMPARE(parameters->list(ParametersControl::AnnualPayments)->currentText().left(2).trimmed(),
                     QStringLiteral("4"));
        } else if (auto* interest = qobject_cast<InterestTypeDialog*>(dialog)) {
            QVERIFY(interest->ruleOf78()->isChecked());
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button1")), Qt::LeftButton);
        QCOMPARE(QByteArray::fromStdString(parameterFileText(env.document().loan())), otherBytes);
    }

    void only_a_loan_file_opens_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"named", "handed over", "dropped", "recent", "Open"})
            QTest::newRow(way) << QString::fromUtf8(way);
    }

    // A file without a [Quorvant] line is named as no loan file; the loan,
    // its name and the caption stay, and the file is not touched.
    void only_a_loan_file_opens()
    {
        QFETCH(QString, way);
        const QString notes = work(QStringLiteral("notes.qrv"));
        testing::writeFile(notes, loanFileBytes([](LoanRecord&) {}));
        listAsRecent(notes);
        const QByteArray text = "root:x:0:0:root:/root:/bin/sh\nYears=5\n";
        testing::writeFile(notes, text);
        env.document().changeLoan([](LoanRecord& loan) { loan.Years = 7; });
        env.session().ParametersChanged = false;

        QString given = notes;
        if (way == u"named" || way == u"Open")
            given = QStringLiteral("notes.qrv");
        env.expectBox(given + QStringLiteral(" is not a Quorvant loan file"));
        OpenFileDialog* open = nullptr;
        if (way == u"named") {
            QVERIFY(!frame->fileCommands().openNamed({"notes.qrv", testing::nameBytes(notes)}));
        } else if (way == u"handed over") {
            frame->fileCommands().waitingFiles().offer(
                {testing::nameBytes(notes), testing::nameBytes(notes)});
        } else if (way == u"dropped") {
            QVERIFY(testing::dropOn(*frame, testing::urlsOf({QUrl::fromLocalFile(notes)})));
        } else if (way == u"recent") {
            name(Source::Recent, notes);
        } else {
            frame->onCommand(Command::Open);
            open = qobject_cast<OpenFileDialog*>(frame->dialogs().kept(DialogSlot::Open));
            QVERIFY(open);
            open->nameField()->setText(QStringLiteral("notes.qrv"));
            QTest::mouseClick(open->okButton(), Qt::LeftButton);
        }
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.boxes().front().text, given + QStringLiteral(" is not a Quorvant loan file"));
        QCOMPARE(env.boxes().front().flags, static_cast<int>(MB_ICONSTOP | MB_OK));
        QCOMPARE(env.boxes().front().caption, testing::programTitle());
        QCOMPARE(env.document().loan().Years, 7);
        QCOMPARE(env.document().fileName(), std::string(SettingsFileName));
        QCOMPARE(frame->windowTitle(), testing::programTitle());
        QCOMPARE(testing::fileBytes(notes), text);
        // A recent file that has become no loan file leaves the list; the
        // Open dialog stays for another choice.
        QCOMPARE(testing::recentFileEntries(*frame).isEmpty(), way == u"recent");
        if (open)
            QVERIFY(open->isVisible());
    }

    void a_settings_file_that_is_no_loan_file_is_named_and_a_missing_one_gives_the_defaults()
    {
        env.document().changeLoan([](LoanRecord& loan) { loan.Years = 7; });
        frame->fileCommands().readSettingsFile();
        QVERIFY(env.boxes().isEmpty());
        QCOMPARE(env.document().loan().Years, 30);

        QVERIFY(QDir().mkpath(env.settingsFolder()));
        testing::writeFile(env.settingsFolder() + QStringLiteral("/KORVAL.INI"), "Tool=78\r\n");
        env.document().changeLoan([](LoanRecord& loan) { loan.Years = 7; });
        env.expectBox(QStringLiteral("KORVAL.INI is not a Quorvant loan file"));
        frame->fileCommands().readSettingsFile();
        QCOMPARE(env.boxes().size(), 1);
        QCOMPARE(env.document().loan().Years, 7);
    }

    // A line break, a tab or an escape in a name would break a caption or a
    // message into lines, or reach the screen as a command.
    void control_characters_in_a_file_name_are_shown_as_blanks()
    {
        const QString odd = QStringLiteral("odd\nname\t\x1b[1m.qrv");
        const QString shown = QStringLiteral("odd name  [1m.qrv");
        const QString path = loan(odd, 12);
        QVERIFY(frame->fileCommands().openNamed({testing::nameBytes(odd), testing::nameBytes(path)}));
        QCOMPARE(frame->windowTitle(), testing::programTitle(shown));
        QCOMPARE(testing::recentFileEntries(*frame), QStringList{QStringLiteral("&1 ") + shown});

        env.document().changeLoan([](LoanRecord& loan) { loan.Years = 7; });
        env.expectBox(QStringLiteral("Save changes to\n ") + shown + u'?', IDNO);
        frame->onCommand(Command::Save);
        env.session().ParametersChanged = false;
        env.expectBox(QStringLiteral("Unable to Read\n gone") + u' ' + QStringLiteral(".qrv"));
        QVERIFY(!frame->fileCommands().openNamed(
            {"gone\r.qrv", testing::nameBytes(work(QStringLiteral("gone\r.qrv")))}));
        QVERIFY(env.allExpectedBoxesShown());

        // The Open dialog lists the name as shown and opens the file itself.
        frame->onCommand(Command::Open);
        auto* open = qobject_cast<OpenFileDialog*>(frame->dialogs().kept(DialogSlot::Open));
        QVERIFY(open);
        const QList<QListWidgetItem*> listed = open->filesList()->findItems(shown, Qt::MatchExactly);
        QCOMPARE(listed.size(), 1);
        open->filesList()->setCurrentItem(listed.front());
        QTest::mouseClick(open->okButton(), Qt::LeftButton);
        QCOMPARE(env.document().fileName(), testing::nameBytes(odd));
        QCOMPARE(env.document().loan().Years, 12);
    }
};

QTEST_MAIN(NothingLostTest)
#include "nothing_lost_test.moc"
