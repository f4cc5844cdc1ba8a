// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/loan_record.h"

#include "model/text_values.h"

namespace quorvant {

std::string cutToLimit(std::string_view text, std::size_t limit)
{
    return std::string(text.substr(0, limit));
}

void LoanRecord::setAmountText(std::string_view text)
{
    AmountText = cutToLimit(text, AmountTextLimit);
    // The number is read from the cut text, so the two always agree: "123456.789" is kept as
    // "123456.78", and the value comes from those nine characters.
    Amount = decimalValue(AmountText);
}

void LoanRecord::setIntrateText(std::string_view text)
{
    IntrateText = cutToLimit(text, IntrateTextLimit);
    Intrate = decimalValue(IntrateText);
}

} // namespace quorvant
