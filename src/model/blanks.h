// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The blanks of the program's texts. A blank is a space or a tab: the number
// rules skip it before a value, and the parameter file trims it around a
// section or key name. quorvant.conf also counts a carriage return as a
// blank, so that a file with CRLF line ends, or stray ones, reads the same
// however often it is read and written.
#pragma once

#include <string_view>

namespace quorvant {

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool isBlankOrReturn(char c)
{
    return isBlank(c) || c == '\r';
}

namespace detail {

template <class IsBlank> constexpr std::string_view trimmed(std::string_view text, IsBlank isBlank)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace detail

// `text` without the blanks at either end.
constexpr std::string_view trimBlanks(std::string_view text)
{
    return detail::trimmed(text, isBlank);
}

// `text` without the blanks and carriage returns at either end.
constexpr std::string_view trimBlanksAndReturns(std::string_view text)
{
    return detail::trimmed(text, isBlankOrReturn);
}

} // namespace quorvant
