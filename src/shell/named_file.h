// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A parameter file named to the running program from outside its Open
// dialog: on the command line, by a later start, dropped on the frame, or
// chosen among the recent files. The file commands open it as File, Open
// opens a file (shell/file_commands.h); all but the command line's wait
// among their waiting files first (shell/waiting_files.h).
#pragma once

#include <cstddef>
#include <string>

namespace quorvant {

struct NamedFile {
    std::string givenName; // as the user gave it: the caption and the questions show it
    std::string path;      // where it is, whatever the current folder is by then
    bool recent = false;   // chosen among the recent files: one that cannot be opened leaves the list
};

// The most of a name as given that the caption and the questions show; a
// longer one is cut (at a character's start) there.
inline constexpr std::size_t MaxShownNameBytes = 4096;

// The file on the command line; its path is taken from the current folder
// and made normal (no "." or ".." parts), its name as given cut to
// MaxShownNameBytes.
NamedFile namedOnCommandLine(const std::string& name);

} // namespace quorvant
