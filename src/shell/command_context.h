// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What a command works on: the frame makes one context of its parts and
// hands it, with the command's row, to every handler of the command table.
// A handler reaches the loan document and printing, the result windows
// through the workspace, the files through the file commands, the modeless
// dialogs kept one of each, help, and the frame's bars, and opens its
// dialogs and boxes over the owner widget; it never sees the frame's class.
#pragma once

#include "platform/machine_facts.h"

#include <functional>

class QWidget;

namespace quorvant {

class DialogSlots;
class FileCommands;
class HelpEngine;
class LoanDocument;
class Printing;
class Workspace;

// The frame's tool bar and status line, which the View menu shows and
// hides; each toggle sets the loan's Tool or Stat, a change to save.
class FrameBars {
public:
    virtual void toggleToolBar() = 0;
    virtual void toggleStatusBar() = 0;

protected:
    ~FrameBars() = default;
};

struct CommandContext {
    LoanDocument& document;
    Printing& printing;
    Workspace& workspace;
    FileCommands& files;
    DialogSlots& dialogs;
    HelpEngine& help;
    FrameBars& bars;
    // The frame as a widget: it owns every dialog and box a command opens
    // and runs the print jobs; Exit closes it.
    QWidget& owner;
    // Where PC Status takes its facts from each time it opens: the
    // machine's own unless a test gives fixed ones.
    std::function<MachineFacts()> machineFacts = gatherMachineFacts;
};

} // namespace quorvant
