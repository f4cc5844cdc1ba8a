// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the running program does when a later start reaches it: the frame
// comes forward as the later start's (which ends that start's startup
// sequence), its dialogs and boxes kept above it and the keyboard given to
// the one that holds the user's attention, and a file the start names waits
// among the file commands' waiting files.
#pragma once

class QWidget;

namespace quorvant {

class FileCommands;
class SingleInstance;

// Lets `instance`'s later starts raise `frame` and hand their files to
// `files`.
void answerLaterStarts(SingleInstance& instance, QWidget& frame, FileCommands& files);

} // namespace quorvant
