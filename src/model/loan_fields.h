// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The loan's input fields, each described once: its key in the parameter
// file, its kind, its member of the LoanRecord and, for a text, the longest
// text it holds. The parameter file reads and writes the loan through this
// table, in its order, one line a field after the section line; Edit
// Variables shows, limits and stores each text through it, and the help
// topic of the file lists its texts; the parameter reader's
// fuzzer and the tests go through it, so that a field added here is read,
// written, fuzzed and tested as every other.
#pragma once

#include "model/loan_record.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvant {

enum class LoanFieldKind {
    Integer, // a 16-bit integer, written in decimal
    Text,    // a text as typed, in a field of Edit Variables
    Amount,  // the amount's text, which gives the amount
    Rate,    // the rate's text, which gives the annual rate
};

struct LoanField {
    std::string_view key;
    LoanFieldKind kind;
    Int16 LoanRecord::*integer = nullptr;    // an integer's member
    std::string LoanRecord::*text = nullptr; // every other kind's text
    std::size_t limit = 0;                   // the longest text
};

namespace loan_fields {

constexpr LoanField integer(std::string_view key, Int16 LoanRecord::*member)
{
    return {key, LoanFieldKind::Integer, member, nullptr, 0};
}

constexpr LoanField text(std::string_view key, std::string LoanRecord::*member, std::size_t limit,
                         LoanFieldKind kind = LoanFieldKind::Text)
{
    return {key, kind, nullptr, member, limit};
}

} // namespace loan_fields

// The fields in the order of the parameter file's lines.
inline constexpr std::array LoanFields = {
    loan_fields::integer("Year", &LoanRecord::Year),
    loan_fields::integer("Balloon", &LoanRecord::Balloon),
    loan_fields::integer("NumPay", &LoanRecord::NumPay),
    loan_fields::integer("Stmnth", &LoanRecord::Stmnth),
    loan_fields::integer("Enmnth", &LoanRecord::Enmnth),
    loan_fields::text("Amount", &LoanRecord::AmountText, AmountTextLimit, LoanFieldKind::Amount),
    loan_fields::text("Intrate", &LoanRecord::IntrateText, IntrateTextLimit, LoanFieldKind::Rate),
    loan_fields::integer("Years", &LoanRecord::Years),
    loan_fields::integer("Months", &LoanRecord::Months),
    loan_fields::text("Description", &LoanRecord::Description, DescriptionLimit),
    loan_fields::integer("Increment", &LoanRecord::Increment),
    loan_fields::integer("Intsw", &LoanRecord::Intsw),
    loan_fields::integer("Bfsw", &LoanRecord::Bfsw),
    loan_fields::integer("Descsw", &LoanRecord::Descsw),
    loan_fields::text("Bname", &LoanRecord::Bname, NameLimit),
    loan_fields::text("Badd", &LoanRecord::Badd, AddressLimit),
    loan_fields::text("Bcity", &LoanRecord::Bcity, CityLimit),
    loan_fields::text("Fname", &LoanRecord::Fname, NameLimit),
    loan_fields::text("Fadd", &LoanRecord::Fadd, AddressLimit),
    loan_fields::text("Fcity", &LoanRecord::Fcity, CityLimit),
    loan_fields::integer("Tool", &LoanRecord::Tool),
    loan_fields::integer("Stat", &LoanRecord::Stat),
};

// The lines the parameter file holds for the loan: its section line and
// one a field.
inline constexpr std::size_t LoanFileLines = 1 + LoanFields.size();

// The field of key `key`, in any case; null for a name that is no key.
const LoanField* findLoanField(std::string_view key);

// The longest text the field of `member` holds.
constexpr std::size_t textLimitOf(std::string LoanRecord::*member)
{
    for (const LoanField& field : LoanFields)
        if (field.text == member)
            return field.limit;
    return 0;
}

} // namespace quorvant
