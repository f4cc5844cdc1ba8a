#include "cli/loan_options.h"

#include "formats/parameter_file.h"
#include "model/text_values.h"

#include <array>
#include <string>

namespace quorvant::cli {

std::span<const LoanOption> loanOptions()
{
    using Range = LoanOption::Range;
    static constexpr std::array table = {
        LoanOption{"--amount", "X", "Amount", "the amount, e.g. 100000.00"},
        LoanOption{"--rate", "PERCENT", "Intrate", "the annual interest rate in percent, e.g. 10.25"},
        LoanOption{"--years", "N", "Years", "whole years of the loan"},
        LoanOption{"--months", "N", "Months", "further payments after the whole years"},
        LoanOption{"--per-year", "N", "NumPay", "payments a year: 1, 4, 12 or 24", {}, Range::PerYear},
        LoanOption{"--balloon", "N", "Balloon", "the payment that pays off the balance; 0 for none"},
        LoanOption{"--rule-of-78", "", "Intsw", "interest by the Rule of 78", "78"},
        LoanOption{"--simple", "", "Intsw", "simple interest", "89"},
        LoanOption{"--start-month", "M", "Stmnth", "month of the first payment, 1 to 12", {}, Range::Month},
        LoanOption{"--year-end", "M", "Enmnth", "month that closes each year, 1 to 12", {}, Range::Month},
        LoanOption{"--year", "YYYY", "Year", "year of the first payment"},
        LoanOption{"--increment", "N", "Increment", "payment table step in thousands"},
        LoanOption{"--description", "TEXT", "Description", "the loan's description"},
    };
    return table;
}

const LoanOption* findLoanOption(std::string_view name)
{
    for (const LoanOption& option : loanOptions())
        if (option.name == name)
            return &option;
    return nullptr;
}

Outcome applyLoanOption(const LoanOption& option, std::string_view value, LoanRecord& loan)
{
    if (option.isSwitch()) {
        (void)readParameterValue(option.key, option.switchValue, loan);
        return Outcome::success();
    }
    switch (option.range) {
    case LoanOption::Range::Any:
        break;
    case LoanOption::Range::PerYear: {
        const int perYear = profileIntValue(value);
        if (perYear != 1 && perYear != 4 && perYear != 12 && perYear != 24)
            return Outcome::refused(std::string(option.name) + " is " + std::string(value) +
                                    "; it must be 1, 4, 12 or 24.");
        break;
    }
    case LoanOption::Range::Month: {
        const int month = profileIntValue(value);
        if (month < 1 || month > 12)
            return Outcome::refused(std::string(option.name) + " is " + std::string(value) +
                                    "; it must be a month from 1 (January) to 12 (December).");
        (void)readParameterValue(option.key, std::to_string(month - 1), loan);
        return Outcome::success();
    }
    }
    // Read as the same value in a file, control characters made blanks.
    (void)readParameterValue(option.key, value, loan);
    return Outcome::success();
}

} // namespace quorvant::cli
