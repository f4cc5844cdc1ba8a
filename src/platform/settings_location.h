// Where the settings file lives: the per-user configuration folder stands in
// for the Windows directory of the original platform.
#pragma once

#include <string>
#include <string_view>

namespace quorvant {

// $XDG_CONFIG_HOME/quorvant when XDG_CONFIG_HOME is an absolute path,
// otherwise $HOME/.config/quorvant. Read from the environment on every call,
// so a test can point it at a folder of its own.
std::string settingsDirectory();

// The settings folder, one "/" and `name`.
std::string WindowsDirectoryPath(std::string_view name);

} // namespace quorvant
