// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The numbers of the command line, each read whole by the core's readers:
// the whole text of a number within the option's range, or the one line
// that refuses it, naming the option and quoting the value as given.
#pragma once

#include "model/text_values.h"

#include <string>
#include <string_view>

namespace quorvant::cli {

template <class Number> struct OptionValue {
    Number value{};
    std::string problem; // the refusal, without the program's name; empty when accepted

    explicit operator bool() const { return problem.empty(); }
};

OptionValue<long> integerOption(std::string_view name, std::string_view text, long lowest, long highest);

// The range is shown with `decimals` digits after the point.
OptionValue<double> decimalOption(std::string_view name, std::string_view text, double lowest, double highest,
                                  int decimals);

// Why the core's reader refused `text`, as the line that says so; `range`
// is named when the number is out of it.
std::string numberRefusal(std::string_view name, std::string_view text, NumberProblem problem,
                          std::string_view range);
// The WHY of that line: "is not a number", "is not a whole number" or "is
// out of range (RANGE)".
std::string numberProblemText(NumberProblem problem, std::string_view range);

// "NAME: "TEXT" WHY": a refusal of an option's value, with the text quoted
// as given (see quotedValue).
std::string valueRefusal(std::string_view name, std::string_view text, std::string_view why);
// `text` in double quotes, a quote, a backslash and control characters
// escaped, so that it stays one line.
std::string quotedValue(std::string_view text);

// Digits after the point of an amount or a rate, as the help and the
// refusals show it.
inline constexpr int MoneyDecimals = 2;

// "LOWEST to HIGHEST", as the help and the refusals show a range.
std::string rangeText(long lowest, long highest);
std::string rangeText(double lowest, double highest, int decimals);

} // namespace quorvant::cli
