// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// printf-style formatting into std::string, for the program's fixed text
// formats ("%7.2f", "%3.2d", "%9s"...). A std::string or std::string_view
// argument stands for its characters under "%s" (a view is copied so that it
// ends in a zero).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorvant {
namespace detail {

// Holds a NUL-terminated copy of a view for the duration of the call.
struct CString {
    explicit CString(std::string_view v) : value(v) {}
    std::string value;
};

template <class T> decltype(auto) formatArgument(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value.c_str();
    else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T>)
        return CString(std::string_view(value));
    else
        return value;
}

template <class T> auto passArgument(const T& value)
{
    if constexpr (std::is_same_v<T, CString>)
        return value.value.c_str();
    else
        return value;
}

void appendFormatV(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

template <class... Converted>
void appendConverted(std::string& out, const char* format, const Converted&... args)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    appendFormatV(out, format, passArgument(args)...);
#pragma GCC diagnostic pop
}

} // namespace detail

// Appends the formatted text to `out`.
template <class... Args> void appendFormat(std::string& out, const char* format, const Args&... args)
{
    detail::appendConverted(out, format, detail::formatArgument(args)...);
}

template <class... Args> std::string format(const char* format, const Args&... args)
{
    std::string out;
    appendFormat(out, format, args...);
    return out;
}

} // namespace quorvant

namespace quorvant {

// Fast exact equivalents of printf's "%W.Pf" and "%W.Md" for the hot paths
// of listings and exports; byte for byte what snprintf writes.
void appendFixed(std::string& out, double value, int width, int precision);
void appendInteger(std::string& out, long value, int width, int minDigits = 1);

// `value` with two decimals when those read back as exactly it ("5000.00",
// "7.50"), else the shortest text that does ("0.005", "7.125", "1e+300"): a
// figure a person reads and a file keeps to the last bit.
void appendDecimal(std::string& out, double value);

} // namespace quorvant
