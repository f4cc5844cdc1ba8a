// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The program's files: File, Open, Save, Save As and Export, the save
// question before the loan is replaced or the program ends, the recent
// files of the File menu, and the parameter files named from outside the
// Open dialog (shell/named_file.h). A file handed over by a later start,
// dropped on the frame or chosen among the recent files waits among the
// waiting files while a box, a menu, a print job or a dialog that edits the
// loan or chooses a file is up, and then opens as File, Open opens one: the
// save question first, then the loan read from it, the caption naming it;
// one that cannot be read, or that is no loan file, is named in a stop
// message over the owner and the loan stays as it was. Each parameter file
// read or written goes first among the recent files; the frame lists them
// again when they change.
#pragma once

#include "shell/named_file.h"
#include "shell/recent_files.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <string>

class QMimeData;
class QWidget;

namespace quorvant {

class DialogSlots;
class FileDialogBase;
class LoanDocument;
class Printing;
class WaitingFiles;
struct FileDialogSettings;

// What the save question came to: the operation that asked goes on after
// all but Stopped.
enum class SaveAnswer {
    NothingToSave, // the loan had no changes
    Saved,         // Yes, or No and Save File As, wrote the file
    NotSaved,      // No, and Save File As cancelled: the user lets the changes go
    Stopped,       // Cancel, or a save that wrote nothing: the program goes on with its changes
};

class FileCommands : public QObject {
    Q_OBJECT
public:
    // The files of `document`; the dialogs and boxes are owned by `owner`
    // (the frame), the file dialogs kept among `dialogs`.
    FileCommands(LoanDocument& document, Printing& printing, DialogSlots& dialogs, QWidget& owner);
    ~FileCommands() override;

    // File, Open: the save question, then the Open dialog (or the open one
    // comes forward).
    void open();
    // File, Save: asks only when the loan has changes, and writes the
    // current file on Yes.
    void save();
    // File, Save As and Export, which share one dialog: while either is
    // open, both only bring it forward.
    void saveAs(const FileDialogSettings& settings);

    // The save question before the loan is replaced and before the program
    // ends. Yes writes the current file and No offers Save File As, run
    // modally; a Yes whose file cannot be written, or a name Save File As
    // confirms but writes nothing to (refused, not to be replaced, not
    // writable), stops the operation as Cancel does, the changes kept and
    // asked about again next time.
    SaveAnswer askToSaveChanges(QWidget* owner);
    // The same as the number the operations test: 0 when they must stop.
    int QuerySaveChanges(QWidget* owner) { return askToSaveChanges(owner) == SaveAnswer::Stopped ? 0 : 1; }

    // Opens the file now: true when it was read into the loan. A failed or
    // refused save in the save question stops it, as Cancel does.
    bool openNamed(const NamedFile& file);
    // The settings file's loan, as start-up reads it when no other file
    // opens: a missing settings file gives the defaults; one that is no loan
    // file is named as such, and the loan stays as it was.
    void readSettingsFile();
    // The recent file at `index` of the File menu; one that has gone, or
    // that cannot be read, is named in a message and dropped from the list
    // at once. Another waits as a dropped file does.
    void openRecent(std::size_t index);

    // The one parameter file a drop carries, or none; openDropped opens it.
    static QString droppedFile(const QMimeData* data);
    void openDropped(const QString& path);

    // The files named from outside, waiting while the program is busy
    // (busyForFiles).
    WaitingFiles& waitingFiles() { return *m_waiting; }
    // A modal dialog or box, a menu or a print job has the program's
    // attention, or dialogHoldingFiles() is open.
    bool busyForFiles() const;
    // The open dialog that edits the loan or chooses a file (Edit Variables,
    // Parameters, Interest Type, Budget, Open, Save As or Export), if any:
    // its OK would store or save its fields in whatever loan is open by then.
    QWidget* dialogHoldingFiles() const;

    // The recent files, newest first; each change is signalled.
    const RecentFiles& recentFiles() const { return m_recent; }
    void noteRecentFile(const std::string& path);
    void dropRecentFile(const std::string& path);
    // Puts the current parameter file first among the recent files once it
    // has been read or written.
    void noteParameterFile();
    // Every parameter file `dialog` reads or writes is noted; returns `dialog`.
    FileDialogBase* noteFilesUsedIn(FileDialogBase* dialog);

signals:
    void recentFilesChanged();

private:
    // Saves the loan and its plan to the current file, which then has no
    // changes to save, and lists the file among the recent ones; a file that
    // cannot be written is reported in the Unable to Write message. True
    // when the file was written.
    bool writeParameters();

    LoanDocument& m_document;
    Printing& m_printing;
    DialogSlots& m_dialogs;
    QWidget& m_owner;
    RecentFiles m_recent;
    WaitingFiles* m_waiting = nullptr;
};

} // namespace quorvant
