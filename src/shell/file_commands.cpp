// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/file_commands.h"

#include "base/program_identity.h"
#include "dialogkit/message_box.h"
#include "dialogkit/shown_names.h"
#include "document/loan_document.h"
#include "filedialogs/file_dialog.h"
#include "formats/file_names.h"
#include "formats/parameter_file.h"
#include "model/session.h"
#include "platform/file_bytes.h"
#include "printing/print_job.h"
#include "shell/dialog_slots.h"
#include "shell/waiting_files.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace quorvant {
namespace {

// Expects a failed `read`, whose reason becomes the second line of the box. Both texts go into one
// `arg` call, which fills the places in a single pass, so a file name that itself contains "%2" is
// shown as it is. The translation context is spelled out because a free function has no `tr` of
// its own.
void showUnableToRead(QWidget& owner, const std::string& name, const Outcome& read)
{
    messageBox(&owner,
               QCoreApplication::translate("quorvant::FileCommands", "Unable to Read\n %1\n%2")
                   .arg(shownName(name), QString::fromLocal8Bit(read.reason())),
               QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
}

// "NAME is not a Quorvant loan file", in the style of Unable to Read.
void showNotALoanFile(QWidget& owner, const std::string& name)
{
    messageBox(&owner, QString::fromStdString(notALoanFileMessage(shownName(name).toStdString())),
               QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
}

} // namespace

FileCommands::FileCommands(LoanDocument& document, Printing& printing, DialogSlots& dialogs, QWidget& owner)
    : m_document(document), m_printing(printing), m_dialogs(dialogs), m_owner(owner),
      m_recent(RecentFiles::load())
{
    // Both callbacks capture `this`, so the waiting files must not outlive this object. The result
    // of openNamed is dropped, as it has already told the user about a failure.
    m_waiting = new WaitingFiles([this] { return busyForFiles(); },
                                 [this](const NamedFile& file) { openNamed(file); }, this);
}

FileCommands::~FileCommands() = default;

void FileCommands::open()
{
    if (QuerySaveChanges(&m_owner) == 0)
        return;
    // The function that makes the dialog runs only when the slot is empty, so parameterFileUsed is
    // connected once for each dialog, not again when an open one comes forward.
    m_dialogs.openOrFocus(DialogSlot::Open,
                          [this] { return noteFilesUsedIn(new OpenFileDialog(m_document, &m_owner)); });
}

void FileCommands::save()
{
    if (!m_document.isModified())
        return;
    const QString question = tr("Save changes to\n %1?").arg(shownName(m_document.fileName()));
    // Any answer but Yes leaves the loan modified. The result of writeParameters needs no test
    // here because it reports its own failure.
    if (messageBox(focusWindow(), question, QString::fromUtf8(AppTitle), MB_YESNO | MB_ICONQUESTION) == IDYES)
        writeParameters();
}

void FileCommands::saveAs(const FileDialogSettings& settings)
{
    // `settings` counts only when a dialog is made; with one already open it has no effect.
    m_dialogs.openOrFocus(DialogSlot::SaveAs, [this, settings] {
        return noteFilesUsedIn(new SaveFileAsDialog(m_document, &m_owner, settings));
    });
}

bool FileCommands::writeParameters()
{
    const Outcome written = m_document.save();
    if (written)
        noteParameterFile();
    else
        showUnableToWrite(&m_owner, shownName(m_document.fileName()), written.reason());
    return written.ok();
}

SaveAnswer FileCommands::askToSaveChanges(QWidget* owner)
{
    if (!m_document.isModified())
        return SaveAnswer::NothingToSave;
    const QString question = tr("Save current changes to\n %1?").arg(shownName(m_document.fileName()));
    switch (messageBox(owner, question, tr("SAVE"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return writeParameters() ? SaveAnswer::Saved : SaveAnswer::Stopped;
    case IDNO: {
        // The changes can still be saved under another name; Cancel there
        // lets them go.
        SaveFileAsDialog saveAs(m_document, owner, SaveAsSettings());
        // The dialog's result and wrote() answer different questions. Any result but ResultOk
        // means the user let the changes go, while ResultOk with nothing written must stop the
        // operation, or the changes would be lost.
        if (noteFilesUsedIn(&saveAs)->exec() != FileDialogBase::ResultOk)
            return SaveAnswer::NotSaved;
        return saveAs.wrote() ? SaveAnswer::Saved : SaveAnswer::Stopped;
    }
    default: // Cancel, or no box at all
        return SaveAnswer::Stopped;
    }
}

// `path` is what gets read, and `givenName` is what the messages show. The save question comes
// first, so a Stopped answer leaves the file unread and the recent files untouched.
bool FileCommands::openNamed(const NamedFile& file)
{
    if (QuerySaveChanges(&m_owner) == 0)
        return false;
    std::string bytes;
    bool unreadable = false;
    if (const Outcome read = readWholeFile(file.path, bytes); !read) {
        showUnableToRead(m_owner, file.givenName, read);
        unreadable = true;
    } else {
        // The name stays as given; a bare "KORVAL.INI" would mean the
        // settings file, so that one is named by its path.
        const std::string name = file.givenName == SettingsFileName ? file.path : file.givenName;
        // The document gets the bytes already read, so a file that failed to read never reaches
        // it.
        if (!m_document.openFileRead(bytes, name, file.path)) {
            showNotALoanFile(m_owner, file.givenName);
            unreadable = true;
        }
    }
    if (unreadable) {
        // Only an entry that came from the recent files is dropped from them; another file that
        // fails leaves the list alone.
        if (file.recent)
            dropRecentFile(file.path);
        return false;
    }
    // Must follow the successful open, since it takes the name and path from the document.
    noteParameterFile();
    return true;
}

void FileCommands::readSettingsFile()
{
    if (!m_document.readCurrentFile())
        showNotALoanFile(m_owner, m_document.fileName());
}

void FileCommands::openRecent(std::size_t index)
{
    // The index counts from 0: with two recent files, 2 is already past the end and does nothing.
    if (index >= m_recent.paths().size())
        return;
    // A copy, because dropRecentFile changes the list while the path is still needed.
    const std::string path = m_recent.paths()[index];
    // One that cannot be opened (gone, a folder now, a FIFO, no permission)
    // is named and leaves the list, before any question about changes.
    std::string bytes;
    if (const Outcome read = readWholeFile(path, bytes); !read) {
        std::error_code error;
        // The overload taking `error` does not throw, so a failed check still ends in a message.
        if (std::filesystem::exists(path, error))
            showUnableToRead(m_owner, path, read);
        else
            messageBox(&m_owner,
                       tr("%1\nno longer exists and leaves the list of recent files.").arg(shownName(path)),
                       QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
        dropRecentFile(path);
        return;
    }
    // The bytes read above only proved the file readable. It may wait a while, so openNamed reads
    // it again, and the flag `true` lets it drop the entry if that later read fails.
    m_waiting->offer({path, path, true});
}

QString FileCommands::droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    // The ending is compared without regard to case, so "LOAN.QRV" passes, while a folder named
    // "loan.qrv" gives an empty string.
    return path.endsWith(QStringLiteral(".qrv"), Qt::CaseInsensitive) && QFileInfo(path).isFile() ? path
                                                                                                  : QString();
}

void FileCommands::openDropped(const QString& path)
{
    // Named files hold paths as byte strings, so the name is encoded the way Qt encodes it for the
    // file system.
    const std::string name = QFile::encodeName(path).toStdString();
    m_waiting->offer({name, name});
}

QWidget* FileCommands::dialogHoldingFiles() const
{
    // The first visible dialog in this order is returned. About and PC Status are left out, so
    // they hold no files up.
    for (const DialogSlot slot : {DialogSlot::Edit, DialogSlot::Parameters, DialogSlot::InterestType,
                                  DialogSlot::Budget, DialogSlot::Open, DialogSlot::SaveAs})
        if (QWidget* dialog = m_dialogs.kept(slot); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

bool FileCommands::busyForFiles() const
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget() || m_printing.running() ||
           dialogHoldingFiles();
}

void FileCommands::noteRecentFile(const std::string& path)
{
    // The signal follows the change, so a listener that reads recentFiles() finds the new order.
    m_recent.note(path);
    emit recentFilesChanged();
}

void FileCommands::dropRecentFile(const std::string& path)
{
    m_recent.drop(path);
    emit recentFilesChanged();
}

void FileCommands::noteParameterFile()
{
    // The settings file under its bare name stays out of the recent files. openNamed gives the
    // document a path in place of that name, so such a file can still be listed.
    if (m_document.fileName() == SettingsFileName)
        return;
    const std::string path = parameterFilePath(m_document.session());
    if (!QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).isFile())
        return; // a name opened that holds no file yet
    noteRecentFile(path);
}

FileDialogBase* FileCommands::noteFilesUsedIn(FileDialogBase* dialog)
{
    // Call this once for each dialog: a second call would connect the signal twice and note every
    // file twice. Returning the dialog lets callers wrap the expression that makes it.
    connect(dialog, &FileDialogBase::parameterFileUsed, this, &FileCommands::noteParameterFile);
    return dialog;
}

} // namespace quorvant
