// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/later_starts.h"

#include "integration/startup_notification.h"
#include "shell/file_commands.h"
#include "shell/single_instance.h"
#include "shell/waiting_files.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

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
QList<QWidget*> windowsToKeepAbove(const QWidget& frame)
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
void raiseFrame(QWidget& frame, const LaunchIds& launch, QWidget* holder)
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
    giveKeyboardTo(modal ? *modal : holder && holder->isVisible() ? *holder : frame);
}

} // namespace

void answerLaterStarts(SingleInstance& instance, QWidget& frame, FileCommands& files)
{
    QObject::connect(
        &instance, &SingleInstance::requested, &frame, [&frame, &files](const HandedFile& request) {
            const bool withFile = !request.path.isEmpty();
            raiseFrame(frame, request.launch, withFile ? files.dialogHoldingFiles() : nullptr);
            if (withFile)
                files.waitingFiles().offer({request.givenName.toStdString(), request.path.toStdString()});
        });
}

} // namespace quorvant
