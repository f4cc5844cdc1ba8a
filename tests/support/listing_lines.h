// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The lines of a listing's text, which end in "\r\n" and whose last line has
// no line end.
#pragma once

#include <string>
#include <vector>

namespace quorvant::testing_support {

inline std::vector<std::string> listingLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace quorvant::testing_support
