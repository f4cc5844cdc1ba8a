// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Every dialog and window of the program, each opened through the frame as a
// user opens it and handed to a look (a function that reads what it shows)
// while it is up: the frame itself, its menus, each dialog a command or a
// button opens, the abort dialog of a print job, and each result window.
// The tests that read every text the program shows (its contrast, its fit
// in German) go through this one list; a new window or dialog is one more
// row of it. The frame's test fixture provides fake printers and a PDF file
// name (print_job_test_support.h), so that printing runs without a spooler.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

class QWidget;

namespace quorvant {
class FrameWindow;
}

namespace quorvant::testing {

using Look = std::function<void(QWidget*)>;

struct Target {
    std::string_view name;
    std::function<void(FrameWindow& frame, const Look& look)> open;
};

// Runs `open` and looks at what it opens: a modal dialog as soon as it is
// up (and closes it then), else a new window of the program's, which may
// come up a moment after `open` returns; null when nothing opened.
void lookAtWhatOpens(const std::function<void()>& open, const Look& look);

std::vector<Target> targets();

} // namespace quorvant::testing
