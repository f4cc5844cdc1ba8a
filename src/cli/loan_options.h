// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The loan options: each sets one input field of the loan, named by its key
// in the parameter file. A number must be the whole text of a number within
// the range the desktop's dialogs take for that field, and the amount and
// the rate, kept as texts as given, no longer than their fields hold; a
// description is cut to its length as a file's is. The options override
// the file; without a file they apply to the built-in defaults.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvant::cli {

struct LoanOption {
    enum class Kind {
        Switch,
        Text,
        Decimal, // lowest to highest in at most textLimit characters, shown with two decimals
        Integer, // lowest to highest
        Month,   // lowest (1, January) to highest (12, December); the field holds 0 to 11
        PerYear  // 1, 4, 12 or 24, between lowest and highest
    };
    std::string_view name;      // "--amount"
    std::string_view valueName; // as the help shows it; empty for a switch
    std::string_view key;       // the parameter-file key it sets
    std::string_view help;
    Kind kind = Kind::Text;
    double lowest = 0.0;
    double highest = 0.0;
    std::size_t textLimit = 0;
    std::string_view switchValue{}; // the key's value that a switch gives

    bool isSwitch() const { return kind == Kind::Switch; }
};

std::span<const LoanOption> loanOptions();
const LoanOption* findLoanOption(std::string_view name);

// The option's line of help: what it sets and, for a number, its range.
std::string loanOptionHelp(const LoanOption& option);

// Why `value` is refused for `option`, or nothing when it is taken.
std::optional<std::string> checkLoanOption(const LoanOption& option, std::string_view value);

// Sets the option's field of `loan` from `value`, which checkLoanOption
// took (ignored for a switch).
void applyLoanOption(const LoanOption& option, std::string_view value, LoanRecord& loan);

} // namespace quorvant::cli
