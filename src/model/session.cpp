// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/session.h"

#include <filesystem>
#include <system_error>

namespace quorvant {

void Session::setCurrentFileName(std::string name)
{
    // Cleared first, so the settings file, or a name that cannot be resolved, leaves the path
    // empty instead of pointing at the previous file.
    CurrentFilePath.clear();
    if (name != SettingsFileName) {
        std::error_code error;
        const std::filesystem::path resolved = std::filesystem::absolute(name, error);
        if (!error)
            CurrentFilePath = resolved.lexically_normal().string();
    }
    // Moved last, as the name is still read above.
    CurrentFileName = std::move(name);
}

} // namespace quorvant
