// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Where the program keeps its settings: the per-user configuration folder,
// which holds the settings file KORVAL.INI and quorvant.conf.
#pragma once

#include <string>
#include <string_view>

namespace quorvant {

// $XDG_CONFIG_HOME/quorvant when XDG_CONFIG_HOME is an absolute path,
// otherwise $HOME/.config/quorvant. Read from the environment on every call,
// so a test can point it at a folder of its own.
std::string settingsDirectory();

// The file `name` in the settings folder: the folder, one "/" and `name`.
std::string WindowsDirectoryPath(std::string_view name);

} // namespace quorvant
