// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/open_named_file.h"

#include "base/program_identity.h"
#include "dialogkit/message_box.h"
#include "dialogkit/shown_names.h"
#include "document/loan_document.h"
#include "formats/parameter_file.h"
#include "integration/startup_notification.h"
#include "model/loan_record.h"
#include "model/session.h"
#include "platform/file_bytes.h"
#include "shell/frame_window.h"
#include "shell/recent_files.h"
#include "shell/single_instance.h"
#include "shell/waiting_files.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quorvant {
namespace {

// How many windows own `window` in turn: a box over a dialog over the frame
// has two.
int ownerDepth(const QWidget* window)
{
    const auto ownerOf = [](const QWidget* w) {
        return w->parentWidget() ? w->parentWidget()->window() : nullptr;
    };
    int depth = 0;
    for (const QWidget* owner = ownerOf(window); owner; owner = ownerOf(owner))
        ++depth;
    return depth;
}

// The program's windows other than the frame that are shown now, in the
// order to raise them so that each stays above its owner and the modal
// ones above the rest, the active modal one on top.
QList<QWidget*> windowsToKeepAbove(const FrameWindow& frame)
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window != &frame && window->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
            !window->testAttribute(Qt::WA_DontShowOnScreen))
            windows << window;
    }
    QWidget* activeModal = QApplication::activeModalWidget();
    const auto rank = [activeModal](const QWidget* window) {
        return std::pair(window == activeModal ? 2 : window->isModal() ? 1 : 0, ownerDepth(window));
    };
    std::stable_sort(windows.begin(), windows.end(),
                     [&rank](const QWidget* a, const QWidget* b) { return rank(a) < rank(b); });
    return windows;
}

// Brought forward as the later start's, with its launcher's ids, which ends
// that start's startup sequence. Its dialogs and boxes come forward with
// it, and the keyboard goes to the one that holds the user's attention: the
// modal dialog or box, else `holder`, the dialog the handed file waits for.
void raiseFrame(FrameWindow& frame, const LaunchIds& launch, QWidget* holder)
{
    if (frame.isMinimized())
        frame.showNormal();
    frame.show();
    frame.raise();
    const QList<QWidget*> above = windowsToKeepAbove(frame);
    for (QWidget* window : above)
        window->raise();
    activateForLaunch(frame, launch);
    QWidget* modal = QApplication::activeModalWidget();
    giveKeyboardTo(modal ? *modal : holder && holder->isVisible() ? *holder : static_cast<QWidget&>(frame));
}

void showUnableToRead(FrameWindow& frame, const std::string& name, const Outcome& read)
{
    messageBox(&frame,
               QCoreApplication::translate("quorvant::OpenNamedFile", "Unable to Read\n %1\n%2")
                   .arg(shownName(name), QString::fromLocal8Bit(read.reason())),
               QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
}

// "NAME is not a Quorvant loan file", in the style of Unable to Read.
void showNotALoanFile(FrameWindow& frame, const std::string& name)
{
    messageBox(&frame, QString::fromStdString(notALoanFileMessage(shownName(name).toStdString())),
               QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
}

enum class Opened { Yes, Stopped, Unreadable };

// What openNamedParameterFile does, and why it opened nothing.
Opened openNamed(FrameWindow& frame, const NamedFile& file)
{
    if (frame.QuerySaveChanges(&frame) == 0)
        return Opened::Stopped;
    std::string bytes;
    if (const Outcome read = readWholeFile(file.path, bytes); !read) {
        showUnableToRead(frame, file.givenName, read);
        return Opened::Unreadable;
    }
    // The name stays as given; a bare "KORVAL.INI" would mean the settings
    // file, so that one is named by its path.
    const std::string name = file.givenName == SettingsFileName ? file.path : file.givenName;
    if (!frame.document().openFileRead(bytes, name, file.path)) {
        showNotALoanFile(frame, file.givenName);
        return Opened::Unreadable;
    }
    frame.noteParameterFile();
    return Opened::Yes;
}

} // namespace

static_assert(MaxShownNameBytes == static_cast<std::size_t>(MaxHandedNameBytes));

NamedFile namedOnCommandLine(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return {cutBeforeCharacter(name, MaxShownNameBytes), error ? name : absolute.lexically_normal().string()};
}

void readSettingsFile(FrameWindow& frame)
{
    if (!frame.document().readCurrentFile())
        showNotALoanFile(frame, frame.document().fileName());
}

bool openNamedParameterFile(FrameWindow& frame, const NamedFile& file)
{
    const Opened opened = openNamed(frame, file);
    if (opened == Opened::Unreadable && file.recent) {
        frame.recentFiles().drop(file.path);
        frame.showRecentFiles();
    }
    return opened == Opened::Yes;
}

void openRecentFile(FrameWindow& frame, std::size_t index)
{
    RecentFiles& recent = frame.recentFiles();
    if (index >= recent.paths().size())
        return;
    const std::string path = recent.paths()[index];
    // One that cannot be opened (gone, a folder now, a FIFO, no permission)
    // is named and leaves the list, before any question about changes.
    std::string bytes;
    if (const Outcome read = readWholeFile(path, bytes); !read) {
        std::error_code error;
        if (std::filesystem::exists(path, error))
            showUnableToRead(frame, path, read);
        else
            messageBox(
                &frame,
                QCoreApplication::translate("quorvant::OpenNamedFile",
                                            "%1\nno longer exists and leaves the list of recent files.")
                    .arg(shownName(path)),
                QString::fromUtf8(AppTitle), MB_ICONSTOP | MB_OK);
        recent.drop(path);
        frame.showRecentFiles();
        return;
    }
    frame.waitingFiles().offer({path, path, true});
}

void answerLaterStarts(SingleInstance& instance, FrameWindow& frame)
{
    QObject::connect(&instance, &SingleInstance::requested, &frame, [&frame](const HandedFile& request) {
        const bool withFile = !request.path.isEmpty();
        raiseFrame(frame, request.launch, withFile ? frame.dialogHoldingFiles() : nullptr);
        if (withFile)
            frame.waitingFiles().offer({request.givenName.toStdString(), request.path.toStdString()});
    });
}

} // namespace quorvant
