// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/format.h"

#include <clocale>
#include <cstdarg>
#include <locale.h>

namespace quorvant::detail {
namespace {

// The program's formats write a decimal point whatever language the process
// runs in (Qt sets the locale from the environment): this thread formats in
// the C locale while the guard lives.
class CNumbers {
public:
    // uselocale changes the locale of the calling thread only and returns the one before, which
    // the destructor puts back.
    CNumbers() : m_previous(uselocale(cLocale())) {}
    ~CNumbers() { uselocale(m_previous); }
    // A copy would restore the previous locale a second time, possibly after another guard had set
    // its own.
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    static locale_t cLocale()
    {
        // Made once, on first use, and kept for the life of the process, since guards on several
        // threads may be using it.
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
        return locale;
    }
    locale_t m_previous;
};

} // namespace

// Formats into a small buffer on the stack first and appends from there; only a longer text is
// formatted a second time, straight into the string.
void appendFormatV(std::string& out, const char* format, ...)
{
    const CNumbers numbers;
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the copy for a second pass has to be taken before it.
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    // On a formatting error out stays unchanged.
    if (length < 0) {
        va_end(again);
        return;
    }
    // The length leaves out the closing null: 255 characters still fit, 256 take the second pass.
    if (static_cast<std::size_t>(length) < sizeof small) {
        out.append(small, static_cast<std::size_t>(length));
    } else {
        const std::size_t start = out.size();
        // One character more than the text, for the null that vsnprintf writes; the last resize
        // cuts it off again.
        out.resize(start + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, again);
        out.resize(start + static_cast<std::size_t>(length));
    }
    va_end(again);
}

} // namespace quorvant::detail

#include <charconv>
#include <cmath>

namespace quorvant {

void appendFixed(std::string& out, double value, int width, int precision)
{
    // Infinities and NaN go through printf, which pads them to the width as well.
    if (!std::isfinite(value)) {
        detail::appendFormatV(out, "%*.*f", width, precision, value);
        return;
    }
    // The largest double has 309 digits before the point; with a sign and the point that leaves
    // room for 89 decimals.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    const auto length = static_cast<int>(result.ptr - buffer);
    if (length < width)
        out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(buffer, static_cast<std::size_t>(length));
}

// Pads with blanks to width and with zeros to minDigits, the sign between them: -5 with width 6
// and minDigits 3 gives "  -005".
void appendInteger(std::string& out, long value, int width, int minDigits)
{
    char digits[24];
    // Negated as unsigned, because the smallest long has no positive counterpart and negating it
    // directly would overflow.
    const unsigned long magnitude =
        value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude);
    const int count = static_cast<int>(result.ptr - digits);
    const int zeros = minDigits > count ? minDigits - count : 0;
    const int length = count + zeros + (value < 0 ? 1 : 0);
    if (length < width)
        out.append(static_cast<std::size_t>(width - length), ' ');
    if (value < 0)
        out.push_back('-');
    out.append(static_cast<std::size_t>(zeros), '0');
    out.append(digits, static_cast<std::size_t>(count));
}

// Writes two decimals when that text reads back as exactly the same value, and otherwise the
// shortest text that does: 1234.5 becomes "1234.50", but 0.125 stays "0.125".
void appendDecimal(std::string& out, double value)
{
    char buffer[64];
    std::to_chars_result result{buffer, std::errc{}};
    // The limit keeps the fixed form short enough for the buffer. NaN fails the comparison too and
    // takes the shortest form.
    if (std::fabs(value) < 1e15) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
        double back = 0.0;
        std::from_chars(buffer, result.ptr, back);
        if (back != value)
            result.ptr = buffer;
    }
    // An end still at the start of the buffer means that no text has been accepted, either because
    // the value was out of range or because two decimals lost part of it.
    if (result.ptr == buffer)
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

} // namespace quorvant
