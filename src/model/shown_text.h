// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The core's words in the language the program shows. A text is written in
// English where it is used, marked with its context, the subject it belongs
// to:
//     shown(QUORVANT_TEXT("Schedule", "End of Amortization"))
// The desktop program sets a translator once at start-up, which gives each
// text in the user's language (the translation tools find the texts by the
// macro). quorvant-cli never sets one, and what the program writes to files
// takes no shown text, so both stay English whatever the language. A text
// with printf conversions ("%d", "%6.2f", "%s") is a template that
// shownFormat fills: its translation must keep the same conversions in the
// same order, else the English template is used, so that a figure keeps the
// program's own format in every language and a translation cannot ask for an
// argument that is not there.
#pragma once

#include "model/format.h"

#include <string>
#include <string_view>

namespace quorvant {

struct ProgramText {
    const char* context;
    const char* english;
};

#define QUORVANT_TEXT(context, english) (::quorvant::ProgramText{context, english})

// The text in the language shown, or an empty text where there is none.
using TextTranslator = std::string (*)(const char* context, const char* english);

// Set once before any text is shown; null shows English again.
void setTextTranslator(TextTranslator translator);

// `text` in the language shown.
std::string shown(ProgramText text);

// The template `text` in the language shown, filled with `args` as
// format() fills a template.
template <class... Args> std::string shownFormat(ProgramText text, const Args&... args)
{
    return format(shown(text).c_str(), args...);
}

// Whether `translation` has the printf conversions of `english` ("%%"
// among them), the same and in the same order.
bool keepsConversions(std::string_view english, std::string_view translation);

} // namespace quorvant
