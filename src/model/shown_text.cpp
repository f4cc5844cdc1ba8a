// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/shown_text.h"

#include <atomic>
#include <cstring>
#include <vector>

namespace quorvant {
namespace {

// Printing lays out pages on a thread of its own, so the translator is
// read atomically; it is set before any window opens.
std::atomic<TextTranslator> translatorInUse{nullptr};

// The conversions of a printf template, each as written ("%6.2f", "%%"),
// in order.
std::vector<std::string_view> conversionsOf(std::string_view text)
{
    constexpr std::string_view Flags = "-+ #0";
    constexpr std::string_view Lengths = "hlLqjzt";
    std::vector<std::string_view> found;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
        std::size_t end = at + 1;
        while (end < text.size() && Flags.find(text[end]) != std::string_view::npos)
            ++end;
        while (end < text.size() &&
               ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == '*'))
            ++end;
        while (end < text.size() && Lengths.find(text[end]) != std::string_view::npos)
            ++end;
        if (end < text.size())
            ++end; // the conversion's letter, or the second '%'
        found.push_back(text.substr(at, end - at));
        at = end;
    }
    return found;
}

} // namespace

void setTextTranslator(TextTranslator translator)
{
    translatorInUse.store(translator);
}

std::string shown(ProgramText text)
{
    const TextTranslator translator = translatorInUse.load();
    if (!translator)
        return text.english;
    std::string translation = translator(text.context, text.english);
    if (translation.empty() || !keepsConversions(text.english, translation))
        return text.english;
    return translation;
}

bool keepsConversions(std::string_view english, std::string_view translation)
{
    if (english.find('%') == std::string_view::npos && translation.find('%') == std::string_view::npos)
        return true;
    return conversionsOf(english) == conversionsOf(translation);
}

} // namespace quorvant
