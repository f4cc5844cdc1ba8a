#include "shell/open_named_file.h"

#include "base/program_identity.h"
#include "desktop/loan_document.h"
#include "desktop/message_box.h"
#include "formats/parameter_file.h"
#include "model/session.h"
#include "platform/file_bytes.h"
#include "printing/print_job.h"
#include "shell/frame_window.h"
#include "shell/recent_files.h"
#include "shell/single_instance.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace quorvant {
namespace {

constexpr int RetryMs = 100;

void raiseFrame(FrameWindow& frame)
{
    if (frame.isMinimized())
        frame.showNormal();
    frame.show();
    frame.raise();
    frame.activateWindow();
}

// The file opens once no modal dialog and no print job is running, as if
// the user had chosen Open then.
void openWhenFree(const QPointer<FrameWindow>& frame, const NamedFile& file)
{
    if (!frame)
        return;
    if (QApplication::activeModalWidget() || frame->printing().running()) {
        QTimer::singleShot(RetryMs, frame, [frame, file] { openWhenFree(frame, file); });
        return;
    }
    openNamedParameterFile(*frame, file);
}

QString fileNameText(const std::string& name)
{
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace

NamedFile namedOnCommandLine(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return {name, error ? name : absolute.lexically_normal().string()};
}

bool openNamedParameterFile(FrameWindow& frame, const NamedFile& file)
{
    if (frame.QuerySaveChanges(&frame) == 0)
        return false;
    std::string bytes;
    if (const Outcome read = readWholeFile(file.path, bytes); !read) {
        messageBox(&frame,
                   QObject::tr("Unable to Read\n %1\n%2")
                       .arg(fileNameText(file.givenName), QString::fromLocal8Bit(read.reason())),
                   QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
        return false;
    }
    // The name stays as given; a bare "KORVAL.INI" would mean the settings
    // file, so that one is named by its path.
    frame.document().openFileRead(bytes, file.givenName == SettingsFileName ? file.path : file.givenName,
                                  file.path);
    frame.noteParameterFile();
    return true;
}

void openRecentFile(FrameWindow& frame, std::size_t index)
{
    RecentFiles& recent = frame.recentFiles();
    if (index >= recent.paths().size())
        return;
    const std::string path = recent.paths()[index];
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        messageBox(
            &frame,
            QObject::tr("%1\nno longer exists and leaves the list of recent files.").arg(fileNameText(path)),
            QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
        recent.drop(path);
        frame.showRecentFiles();
        return;
    }
    openNamedParameterFile(frame, {path, path});
}

void answerLaterStarts(SingleInstance& instance, FrameWindow& frame)
{
    const QPointer<FrameWindow> target(&frame);
    QObject::connect(&instance, &SingleInstance::requested, &frame, [target](const HandedFile& request) {
        raiseFrame(*target);
        if (request.path.isEmpty())
            return;
        openWhenFree(target, {request.givenName.toStdString(), request.path.toStdString()});
    });
}

} // namespace quorvant
