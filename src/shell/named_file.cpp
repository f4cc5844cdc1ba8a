// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/named_file.h"

#include "model/loan_record.h"
#include "shell/single_instance.h"

#include <filesystem>
#include <system_error>

namespace quorvant {

static_assert(MaxShownNameBytes == static_cast<std::size_t>(MaxHandedNameBytes));

NamedFile namedOnCommandLine(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return {cutBeforeCharacter(name, MaxShownNameBytes), error ? name : absolute.lexically_normal().string()};
}

} // namespace quorvant
