// The loan options: each sets one input field of the loan, named by its key
// in the parameter file, and its value is read exactly as the reader reads
// that key's value in a file (integers by their leading digits in 16 bits,
// texts cut to their limits, the amount and the rate as texts with their
// decimal value). The options override the file; without a file they apply
// to the built-in defaults.
#pragma once

#include "base/outcome.h"
#include "model/loan_record.h"

#include <span>
#include <string_view>

namespace quorvant::cli {

struct LoanOption {
    enum class Range {
        Any,
        Month,  // 1 (January) to 12 (December); the field holds 0 to 11
        PerYear // 1, 4, 12 or 24
    };
    std::string_view name;      // "--amount"
    std::string_view valueName; // as the help shows it; empty for a switch
    std::string_view key;       // the parameter-file key it sets
    std::string_view help;
    std::string_view switchValue{}; // the key's value that a switch gives
    Range range = Range::Any;

    bool isSwitch() const { return valueName.empty(); }
};

std::span<const LoanOption> loanOptions();
const LoanOption* findLoanOption(std::string_view name);

// Sets the option's field of `loan` from `value` (ignored for a switch).
// Refused, with nothing changed, for a month or a payments-a-year value
// outside its range.
Outcome applyLoanOption(const LoanOption& option, std::string_view value, LoanRecord& loan);

} // namespace quorvant::cli
