// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Any bytes read as the program's settings, and what they write reads back
// the same: every value and list as it was, and the text unchanged when it is
// read and written again. The bytes, taken as one value and as a list of
// items, read back exactly too.
#include "formats/program_settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The keys a text holds: the names before "=" on its lines.
std::vector<std::string> keysIn(std::string_view text)
{
    std::vector<std::string> keys;
    for (std::size_t position = 0; position < text.size();) {
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(position, end - position);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            std::string_view key = line.substr(0, equals);
            while (!key.empty() && (key.front() == ' ' || key.front() == '\t'))
                key.remove_prefix(1);
            while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
                key.remove_suffix(1);
            keys.emplace_back(key);
        }
        position = end + 1;
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const quorvant::ProgramSettings settings = quorvant::ProgramSettings::fromText(bytes);
    const std::string text = settings.text();
    const quorvant::ProgramSettings back = quorvant::ProgramSettings::fromText(text);
    check(back.text() == text);
    for (const std::string& key : keysIn(bytes)) {
        check(back.value(key) == settings.value(key));
        check(back.list(key) == settings.list(key));
    }

    quorvant::ProgramSettings written;
    written.setValue("Value", bytes);
    std::vector<std::string> items;
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('|', start), bytes.size());
        items.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    written.setList("List", items);
    const quorvant::ProgramSettings reread = quorvant::ProgramSettings::fromText(written.text());
    check(reread.value("Value") == std::string(bytes));
    check(reread.list("List") == items);
    return 0;
}
