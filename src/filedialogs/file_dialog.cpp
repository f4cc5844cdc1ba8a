// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "filedialogs/file_dialog.h"

#include "base/program_identity.h"
#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "dialogkit/message_box.h"
#include "dialogkit/shown_names.h"
#include "document/loan_document.h"
#include "formats/spreadsheet_export.h"
#include "model/string_table.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <functional>

namespace quorvant {

namespace {

constexpr int EntryKindRole = Qt::UserRole;
constexpr int EntryNameRole = Qt::UserRole + 1;

void addEntry(QListWidget* list, const DirectoryEntry& entry)
{
    auto* item = new QListWidgetItem(shownName(QString::fromUtf8(DirectoryEntryText(entry))), list);
    item->setData(EntryKindRole, static_cast<int>(entry.kind));
    item->setData(EntryNameRole, QString::fromUtf8(entry.name));
}

DirectoryEntry entryOf(const QListWidgetItem* item)
{
    return {static_cast<DirectoryEntryKind>(item->data(EntryKindRole).toInt()),
            item->data(EntryNameRole).toString().toStdString()};
}

// Completes the name field's path as the user types, from the file system.
// A relative path is completed from the current folder, which the listings
// change, and stays relative.
//
// Enter with the list showing does what it does without the list, OK, on
// the completion the user highlighted; with none highlighted, on the typed
// text when it is a whole name (`isWholeName`), else on the first
// completion. A completion that is a folder is entered instead, and the
// list shows what it holds.
class PathCompleter : public QCompleter {
public:
    PathCompleter(QLineEdit* field, std::function<bool(const QString&)> isWholeName)
        : QCompleter(field), m_files(new QFileSystemModel(this)), m_isWholeName(std::move(isWholeName))
    {
        m_files->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
        m_files->setRootPath(QString());
        setModel(m_files);
        setCaseSensitivity(Qt::CaseSensitive);
        // The folder typed or pasted so far is read in the background; the
        // popup opens once it has been read.
        connect(m_files, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
            if (widget() && !popup()->isVisible() && QFileInfo(absolute(completionPrefix())).path() == folder)
                complete();
        });
    }

    QStringList splitPath(const QString& path) const override
    {
        const QString full = absolute(path);
        m_files->index(QFileInfo(full).path());
        return QCompleter::splitPath(full);
    }

    QString pathFromIndex(const QModelIndex& index) const override
    {
        const QString path = QCompleter::pathFromIndex(index);
        return QDir::isAbsolutePath(completionPrefix()) ? path : QDir::current().relativeFilePath(path);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The popup is made on first use, so it is asked for only for a key.
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        auto* field = qobject_cast<QLineEdit*>(widget());
        if (!key || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !field ||
            watched != popup() || !popup()->isVisible())
            return QCompleter::eventFilter(watched, event);
        const QModelIndex highlighted = popup()->currentIndex();
        const bool fromList = highlighted.isValid() || !m_isWholeName(field->text());
        if (fromList)
            setCurrentRow(highlighted.isValid() ? highlighted.row() : 0);
        const QString chosen = fromList ? currentCompletion() : field->text();
        popup()->hide();
        if (fromList && QFileInfo(absolute(chosen)).isDir()) {
            field->setText(chosen + QLatin1Char('/'));
            setCompletionPrefix(field->text());
            complete();
            return true;
        }
        field->setText(chosen);
        // On to the field and from it to the dialog, whose default button is OK.
        QCoreApplication::sendEvent(field, event);
        return true;
    }

private:
    static QString absolute(const QString& path)
    {
        return QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path);
    }

    QFileSystemModel* m_files;
    std::function<bool(const QString&)> m_isWholeName;
};

} // namespace

FileDialogBase::FileDialogBase(LoanDocument& document, QWidget* frame, FileDialogSettings settings,
                               const QString& fileLabel, int heightUnits, int helpContext)
    : HintedDialog(frame), m_document(document), m_settings(std::move(settings))
{
    setFont(dialogFont());
    setHelpContext(this, helpContext);
    const DialogUnits units(font());
    setFixedSize(units.size(208, heightUnits));
    const int listHeight = heightUnits - 68;

    placeAt(new Shade(Shade::GroupFrame, this), units, 3, 3, 148, 40); // 101
    m_nameField = new QLineEdit(this);
    m_nameField->setObjectName(QStringLiteral("field%1").arg(FileDialogControl::Name));
    dialogs::labelAt(this, units, fileLabel, 7, 6, 60, 9)->setBuddy(m_nameField);
    placeAt(m_nameField, units, 7, 16, 140, 12);
    m_nameField->setCompleter(new PathCompleter(
        m_nameField, [this](const QString& text) { return isWholeName(text.toStdString()); }));
    m_pathLine = new QLabel(this);
    m_pathLine->setObjectName(QStringLiteral("path%1").arg(FileDialogControl::Path));
    m_pathLine->setTextFormat(Qt::PlainText);
    placeAt(m_pathLine, units, 36, 31, 111, 9);

    placeAt(new Shade(Shade::HorizontalLine, this), units, 3, 46, 148, 2); // 104
    m_filesList = new QListWidget(this);
    m_filesList->setObjectName(QStringLiteral("files%1").arg(FileDialogControl::Files));
    m_directories = new QListWidget(this);
    m_directories->setObjectName(QStringLiteral("directories%1").arg(FileDialogControl::Directories));
    dialogs::labelAt(this, units, tr("  &Path:"), 3, 31, 33, 9)->setBuddy(m_filesList);
    dialogs::labelFor(dialogs::labelAt(this, units, tr("F&iles"), 6, 51, 66, 9), m_filesList);
    dialogs::labelFor(dialogs::labelAt(this, units, tr("&Directories"), 81, 51, 66, 9), m_directories);
    placeAt(m_filesList, units, 6, 61, 66, listHeight);
    placeAt(m_directories, units, 81, 61, 66, listHeight);

    placeAt(new Shade(Shade::VerticalLine, this), units, 155, 0, 2, heightUnits); // 108
    // Wide enough for "Cancel" beside its picture.
    const dialogs::DialogButtons buttons = dialogs::addDialogButtons(
        this, units, {162, 16, 40, 24}, {162, 48, 40, 24}, {162, 80, 40, 24}, helpContext);
    m_okButton = buttons.ok;
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    m_helpButton->setAutoDefault(false);

    setTabOrder(m_nameField, m_filesList);
    setTabOrder(m_filesList, m_directories);
    setTabOrder(m_directories, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_helpButton);

    connect(m_filesList, &QListWidget::itemSelectionChanged, this, &FileDialogBase::fileSelected);
    connect(m_directories, &QListWidget::itemSelectionChanged, this, &FileDialogBase::directorySelected);
    connect(m_filesList, &QListWidget::itemDoubleClicked, this, [this] { fileDoubleClicked(); });
    connect(m_directories, &QListWidget::itemDoubleClicked, this, [this] { directoryDoubleClicked(); });
}

std::string FileDialogBase::nameText() const
{
    return m_nameField->text().toStdString();
}

void FileDialogBase::selectNameField()
{
    m_nameField->selectAll();
    m_nameField->setFocus();
}

void FileDialogBase::FillFileLists()
{
    const ListingSource source =
        ApplyDirectoryPrefix(m_document.directoryPrefix(), [](const std::string& prefix) {
            return QDir::setCurrent(QString::fromUtf8(prefix));
        });
    if (source == ListingSource::CurrentFolder)
        listCurrentFolder();
    m_nameField->setText(QString::fromUtf8(m_settings.FileSpec));
}

void FileDialogBase::listCurrentFolder()
{
    const QSignalBlocker filesBlocked(m_filesList);
    const QSignalBlocker directoriesBlocked(m_directories);
    m_filesList->clear();
    m_directories->clear();

    // A folder that cannot be read lists nothing of its own; the parent and
    // the two starting points are always offered, so the user can leave it.
    const QString current = QDir::currentPath();
    const QDir folder(current);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    // Each file's own name is kept beside the one shown.
    for (const QString& name : folder.entryList({QString::fromUtf8(m_settings.FileSpec)}, QDir::Files, order))
        (new QListWidgetItem(shownName(name), m_filesList))->setData(EntryNameRole, name);
    if (!folder.isRoot())
        addEntry(m_directories, {DirectoryEntryKind::Folder, ".."});
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order))
        addEntry(m_directories, {DirectoryEntryKind::Folder, name.toStdString()});
    addEntry(m_directories, {DirectoryEntryKind::Root, {}});
    addEntry(m_directories, {DirectoryEntryKind::Home, {}});

    const QString shown = shownName(QDir::toNativeSeparators(current));
    m_pathLine->setToolTip(shown);
    m_pathLine->setText(m_pathLine->fontMetrics().elidedText(shown, Qt::ElideLeft, m_pathLine->width()));
}

void FileDialogBase::fileSelected()
{
    const QList<QListWidgetItem*> selected = m_filesList->selectedItems();
    if (selected.isEmpty())
        return;
    m_nameField->setText(selected.front()->data(EntryNameRole).toString());
    m_nameField->selectAll();
}

void FileDialogBase::directorySelected()
{
    const QList<QListWidgetItem*> selected = m_directories->selectedItems();
    if (selected.isEmpty())
        return;
    const std::string text =
        ConvertDirectoryEntry(entryOf(selected.front()), m_settings.FileSpec, QDir::homePath().toStdString());
    m_nameField->setText(QString::fromUtf8(text));
    m_nameField->selectAll();
}

void FileDialogBase::applyPattern(const std::string& text)
{
    ApplyPattern(text, m_settings, m_document.directoryPrefix());
    FillFileLists();
    selectNameField();
}

void FileDialogBase::accept()
{
    okPressed();
}

void FileDialogBase::reject()
{
    done(ResultCancel);
}

OpenFileDialog::OpenFileDialog(LoanDocument& document, QWidget* frame)
    : FileDialogBase(document, frame, OpenSettings(), tr("&File:"), 162, HelpContext::Open)
{
    setObjectName(QStringLiteral("open"));
    setWindowTitle(tr("Open File"));
    CenterDialog(this);
    FillFileLists();
    selectNameField();
    showHint(this, StringId::OpenHint);
}

bool OpenFileDialog::isWholeName(const std::string& text) const
{
    // A name is worth opening once it names a file: one that does not opens
    // as the defaults.
    const OpenChoice choice = ChooseOpenName(text, m_settings.DefaultExtension);
    return choice.action != OpenAction::Open || QFileInfo(QString::fromStdString(choice.name)).isFile();
}

void OpenFileDialog::okPressed()
{
    const std::string text = nameText();
    OpenChoice choice = ChooseOpenName(text, m_settings.DefaultExtension);
    switch (choice.action) {
    case OpenAction::ApplyPattern:
        applyPattern(text);
        return;
    case OpenAction::NoName:
        messageBox(this, QString::fromStdString(shown(NoFilenameMessage)), tr("OPEN"), MB_OK | MB_ICONSTOP);
        return;
    case OpenAction::Open:
        break;
    }
    // A file that is no loan file is named, and the dialog stays open for
    // another choice.
    if (const Outcome opened = m_document.openFile(choice.name); !opened) {
        messageBox(this, shownName(opened.reason()), QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
        selectNameField();
        return;
    }
    emit parameterFileUsed();
    done(ResultOk);
}

SaveFileAsDialog::SaveFileAsDialog(LoanDocument& document, QWidget* frame, const FileDialogSettings& settings)
    : FileDialogBase(document, frame, settings, tr("&File"), 160,
                     settings.ExportMode ? HelpContext::Export : HelpContext::SaveAs)
{
    setObjectName(QStringLiteral("saveas"));
    CenterDialog(this);
    setWindowTitle(m_settings.ExportMode ? tr("Export") : tr("Save File As"));
    showHint(this, m_settings.ExportMode ? StringId::ExportHint : StringId::SaveAsHint);
    FillFileLists();
    selectNameField();
}

void SaveFileAsDialog::directoryDoubleClicked()
{
    const std::string text = nameText();
    if (HasWildcards(text))
        applyPattern(text);
}

void SaveFileAsDialog::okPressed()
{
    SaveNameCheck check = CheckSaveName(nameText(), m_settings.DefaultExtension);
    switch (check.verdict) {
    case SaveNameVerdict::Rejected:
        done(ResultOk);
        return;
    case SaveNameVerdict::Wildcards:
        messageBox(this, QString::fromStdString(shown(WildcardsMessage)), QString(), MB_OK | MB_ICONSTOP);
        done(ResultOk);
        return;
    case SaveNameVerdict::AskToReplace:
        if (messageBox(this, QString::fromUtf8(ReplaceQuestion(shownName(check.finalName).toStdString())),
                       tr("FILE"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            done(ResultOk);
            return;
        }
        break;
    case SaveNameVerdict::Accepted:
        break;
    }
    RememberDirectoryOf(check.finalName, m_document.directoryPrefix());
    if (m_settings.ExportMode) {
        const ExportResult exported = m_document.exportSchedule(check.finalName);
        if (!exported.computed)
            messageBox(this, QString::fromUtf8(exported.computed.reason()), QString::fromUtf8(AppTitle),
                       MB_ICONSTOP | MB_OK);
        else if (!exported.written)
            showUnableToWrite(this, QString::fromUtf8(check.finalName), exported.written.reason());
        m_wrote = exported.ok();
    } else {
        const Outcome written = m_document.saveAs(std::move(check.finalName));
        if (written)
            emit parameterFileUsed();
        else
            showUnableToWrite(this, QString::fromUtf8(m_document.fileName()), written.reason());
        m_wrote = written.ok();
    }
    done(ResultOk);
}

} // namespace quorvant
