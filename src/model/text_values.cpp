#include "model/text_values.h"

#include "model/blanks.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorvant {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
std::size_t skipBlanks(std::string_view text, std::size_t i = 0)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

} // namespace

double decimalValue(std::string_view text)
{
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t numberStart = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when at least one digit follows its letter.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    const std::string_view number = text.substr(numberStart, i - numberStart);
    double value = 0.0;
    const auto result =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; strtod gives HUGE_VAL or 0.
        const auto e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && number.find('-', e) != std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

unsigned unsignedFieldValue(std::string_view text)
{
    std::size_t i = skipBlanks(text);
    unsigned long value = 0;
    bool any = false;
    while (i < text.size() && isDigit(text[i])) {
        any = true;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        if (value > 65535)
            return 0;
        ++i;
    }
    return any ? static_cast<unsigned>(value) : 0;
}

std::int16_t profileIntValue(std::string_view text)
{
    std::size_t i = skipBlanks(text);
    std::uint16_t value = 0;
    while (i < text.size() && isDigit(text[i])) {
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(text[i] - '0'));
        ++i;
    }
    return static_cast<std::int16_t>(value);
}

} // namespace quorvant
