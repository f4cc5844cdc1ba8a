// How typed and stored texts become numbers. Each rule stops at the first
// character that cannot continue the number and never fails: text without
// digits is 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvant {

// A decimal floating-point number: leading blanks, an optional sign, digits
// with an optional decimal point and an optional exponent. Independent of the
// process locale. Out-of-range magnitudes give an infinity, as C's strtod.
double decimalValue(std::string_view text);

// Whether `text` is a decimal number and nothing else: an optional sign,
// digits with an optional decimal point, an optional exponent; no blanks.
// What a value must be to be read whole where a guess would not do.
bool isDecimalNumber(std::string_view text);

// An unsigned field of a dialog: leading blanks skipped, the leading decimal
// digits taken; no digits, or a value above 65535, give 0.
unsigned unsignedFieldValue(std::string_view text);

// An integer key of a parameter file: leading blanks skipped, the leading
// decimal digits taken modulo 2^16 and kept as a 16-bit short holds them;
// a value that does not begin with a digit is 0.
std::int16_t profileIntValue(std::string_view text);

} // namespace quorvant
