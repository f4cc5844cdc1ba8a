#include "filedialogs/file_dialog.h"

#include "formats/parameter_file.h"
#include "formats/spreadsheet_export.h"
#include "model/session.h"
#include "desktop/app_context.h"
#include "desktop/controls.h"
#include "desktop/dialog_units.h"
#include "desktop/help_engine.h"
#include "desktop/message_box.h"
#include "desktop/string_table.h"
#include "shell/commands.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace quorvant {

namespace {

constexpr int EntryKindRole = Qt::UserRole;
constexpr int EntryNameRole = Qt::UserRole + 1;

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* labelAt(QWidget* parent, const DialogUnits& units, const QString& text, QRect area, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    placeAt(label, units, area.x(), area.y(), area.width(), area.height());
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QPushButton* buttonAt(QWidget* parent, const DialogUnits& units, const QString& text, int controlId, int y)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("button%1").arg(controlId));
    placeAt(button, units, 162, y, 36, 24);
    return button;
}

void addEntry(QListWidget* list, const DirectoryEntry& entry)
{
    auto* item = new QListWidgetItem(fromStd(DirectoryEntryText(entry)), list);
    item->setData(EntryKindRole, static_cast<int>(entry.kind));
    item->setData(EntryNameRole, fromStd(entry.name));
}

DirectoryEntry entryOf(const QListWidgetItem* item)
{
    return {static_cast<DirectoryEntryKind>(item->data(EntryKindRole).toInt()),
            item->data(EntryNameRole).toString().toStdString()};
}

} // namespace

FileDialogBase::FileDialogBase(QWidget* frame, FileDialogSettings settings, const QString& fileLabel,
                               int heightUnits, int helpContext)
    : QDialog(frame), m_settings(std::move(settings)), m_helpContext(helpContext)
{
    setFont(dialogFont());
    setHelpContext(this, helpContext);
    const DialogUnits units(font());
    setFixedSize(units.size(208, heightUnits));
    const int listHeight = heightUnits - 68;

    placeAt(new Shade(Shade::GroupFrame, this), units, 3, 3, 148, 40); // 101
    m_nameField = new QLineEdit(this);
    m_nameField->setObjectName(QStringLiteral("field401"));
    labelAt(this, units, fileLabel, {7, 6, 60, 9}, m_nameField);
    placeAt(m_nameField, units, 7, 16, 140, 12);
    m_pathLine = new QLabel(this);
    m_pathLine->setObjectName(QStringLiteral("path400"));
    m_pathLine->setTextFormat(Qt::PlainText);
    placeAt(m_pathLine, units, 36, 31, 111, 9);

    placeAt(new Shade(Shade::HorizontalLine, this), units, 3, 46, 148, 2); // 104
    m_filesList = new QListWidget(this);
    m_filesList->setObjectName(QStringLiteral("files402"));
    m_directories = new QListWidget(this);
    m_directories->setObjectName(QStringLiteral("directories403"));
    labelAt(this, units, tr("  &Path:"), {3, 31, 33, 9}, m_filesList);
    labelAt(this, units, tr("F&iles"), {6, 51, 66, 9}, m_filesList);
    labelAt(this, units, tr("&Directories"), {81, 51, 66, 9}, m_directories);
    placeAt(m_filesList, units, 6, 61, 66, listHeight);
    placeAt(m_directories, units, 81, 61, 66, listHeight);

    placeAt(new Shade(Shade::VerticalLine, this), units, 155, 0, 2, heightUnits); // 108
    m_okButton = buttonAt(this, units, tr("OK"), 1, 16);
    m_okButton->setDefault(true);
    m_cancelButton = buttonAt(this, units, tr("Cancel"), 2, 48);
    m_helpButton = buttonAt(this, units, tr("Help"), 998, 80);
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    m_helpButton->setAutoDefault(false);

    setTabOrder(m_nameField, m_filesList);
    setTabOrder(m_filesList, m_directories);
    setTabOrder(m_directories, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_helpButton);

    connect(m_okButton, &QPushButton::clicked, this, [this] { okPressed(); });
    connect(m_cancelButton, &QPushButton::clicked, this, &FileDialogBase::reject);
    connect(m_helpButton, &QPushButton::clicked, this,
            [this] { HelpEngine::instance().showContext(m_helpContext); });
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
        ApplyDirectoryPrefix(session().DirectoryPrefix,
                             [](const std::string& prefix) { return QDir::setCurrent(fromStd(prefix)); });
    if (source == ListingSource::CurrentFolder)
        listCurrentFolder();
    m_nameField->setText(fromStd(m_settings.FileSpec));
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
    m_filesList->addItems(folder.entryList({fromStd(m_settings.FileSpec)}, QDir::Files, order));
    if (!folder.isRoot())
        addEntry(m_directories, {DirectoryEntryKind::Folder, ".."});
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order))
        addEntry(m_directories, {DirectoryEntryKind::Folder, name.toStdString()});
    addEntry(m_directories, {DirectoryEntryKind::Root, {}});
    addEntry(m_directories, {DirectoryEntryKind::Home, {}});

    const QString shown = QDir::toNativeSeparators(current);
    m_pathLine->setToolTip(shown);
    m_pathLine->setText(m_pathLine->fontMetrics().elidedText(shown, Qt::ElideLeft, m_pathLine->width()));
}

void FileDialogBase::fileSelected()
{
    const QList<QListWidgetItem*> selected = m_filesList->selectedItems();
    if (selected.isEmpty())
        return;
    m_nameField->setText(selected.front()->text());
    m_nameField->selectAll();
}

void FileDialogBase::directorySelected()
{
    const QList<QListWidgetItem*> selected = m_directories->selectedItems();
    if (selected.isEmpty())
        return;
    const std::string text =
        ConvertDirectoryEntry(entryOf(selected.front()), m_settings.FileSpec, QDir::homePath().toStdString());
    m_nameField->setText(fromStd(text));
    m_nameField->selectAll();
}

void FileDialogBase::applyPattern(const std::string& text)
{
    ApplyPattern(text, m_settings, session().DirectoryPrefix);
    FillFileLists();
    selectNameField();
}

void FileDialogBase::reject()
{
    done(ResultCancel);
}

void FileDialogBase::done(int result)
{
    AppContext::instance().showHint(StringId::BlankHint);
    QDialog::done(result);
}

OpenFileDialog::OpenFileDialog(QWidget* frame)
    : FileDialogBase(frame, OpenSettings(), tr("&File:"), 162, HelpContext::Open)
{
    setObjectName(QStringLiteral("open"));
    setWindowTitle(tr("Open File"));
    CenterDialog(this, 0);
    FillFileLists();
    selectNameField();
    AppContext::instance().showHint(23);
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
        messageBox(this, fromStd(NoFilenameMessage), QStringLiteral("OPEN"), MB_OK | MB_ICONSTOP);
        return;
    case OpenAction::Open:
        break;
    }
    Session& state = session();
    state.setCurrentFileName(std::move(choice.name));
    ReadParameterFile(state);
    if (const std::optional<std::string> caption = frameCaptionForParameterFile(state.CurrentFileName)) {
        if (QWidget* frame = parentWidget() ? parentWidget()->window() : AppContext::instance().frame.data())
            frame->setWindowTitle(fromStd(*caption));
    }
    done(ResultOk);
}

SaveFileAsDialog::SaveFileAsDialog(QWidget* frame, const FileDialogSettings& settings)
    : FileDialogBase(frame, settings, tr("&File"), 160,
                     settings.ExportMode ? HelpContext::Export : HelpContext::SaveAs)
{
    setObjectName(QStringLiteral("saveas"));
    CenterDialog(this, 0);
    setWindowTitle(m_settings.ExportMode ? tr("Export") : tr("Save File As"));
    AppContext::instance().showHint(m_settings.ExportMode ? 31 : 24);
    FillFileLists();
    selectNameField();
    okButton()->setEnabled(true);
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
        messageBox(this, fromStd(WildcardsMessage), QString(), MB_OK | MB_ICONSTOP);
        done(ResultOk);
        return;
    case SaveNameVerdict::AskToReplace:
        if (messageBox(this, fromStd(ReplaceQuestion(check.finalName)), QStringLiteral("FILE"),
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            done(ResultOk);
            return;
        }
        break;
    case SaveNameVerdict::Accepted:
        break;
    }
    Session& state = session();
    RememberDirectoryOf(check.finalName, state.DirectoryPrefix);
    if (m_settings.ExportMode) {
        const ExportResult exported = ExportSchedule(state, check.finalName);
        if (!exported.computed)
            messageBox(this, fromStd(exported.computed.reason()), fromStd(AppTitle), MB_ICONSTOP | MB_OK);
        else if (!exported.written)
            showUnableToWrite(this, fromStd(check.finalName));
    } else {
        state.setCurrentFileName(std::move(check.finalName));
        if (WriteParameterFile(state))
            state.ParametersChanged = false;
        else
            showUnableToWrite(this, fromStd(state.CurrentFileName));
    }
    done(ResultOk);
}

} // namespace quorvant
