// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/settings_location.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace quorvant {
namespace {

std::filesystem::path homeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return home;
    // A session without HOME (a service, sudo -H less) still has a password entry.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

} // namespace

std::string settingsDirectory()
{
    // The base directory rules ignore a relative XDG_CONFIG_HOME.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path base = configHome != nullptr && configHome[0] == '/'
                                           ? std::filesystem::path(configHome)
                                           : homeDirectory() / ".config";
    return (base / "quorvant").lexically_normal().string();
}

std::string WindowsDirectoryPath(std::string_view name)
{
    return (std::filesystem::path(settingsDirectory()) / name).string();
}

} // namespace quorvant
