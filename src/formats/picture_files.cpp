// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/picture_files.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quorvant {
namespace {

bool endsWith(const std::string& name, std::string_view extension)
{
    if (name.size() < extension.size())
        return false;
    return std::equal(
        extension.begin(), extension.end(), name.end() - static_cast<long>(extension.size()),
        [](char wanted, char given) { return wanted == std::tolower(static_cast<unsigned char>(given)); });
}

} // namespace

std::optional<PictureFormat> pictureFormatFor(const std::string& fileName)
{
    if (endsWith(fileName, ".svg"))
        return PictureFormat::Svg;
    if (endsWith(fileName, ".png"))
        return PictureFormat::Png;
    return std::nullopt;
}

} // namespace quorvant
