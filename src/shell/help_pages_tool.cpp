// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The build's help writer: reads every topic page given, fills each one's
// marks from the program's command table and the tool-bar pictures in
// PICTURE_FOLDER (help_pages.h) and writes it under the same name into the
// output folder, where the resources take it from. With --language, the
// pages are that language's topics, and the texts the marks take from the
// command table come from the program's translation into it, compiled into
// the program (:/i18n/quorvant_LANGUAGE.qm); a text the translation lacks
// stays English, and the tool says how many did; the tables' own words
// come from the language's topics. A topic an item needs a summary of that
// gives none, a button's picture that says nothing of what it shows, a
// language's topics without one of the tables' words, or a page that
// cannot be read or written, fails the build with the reason.
//   help_pages_tool [--language LANGUAGE] PICTURE_FOLDER OUTPUT_FOLDER PAGE...
#include "shell/help_pages.h"

#include <QString>
#include <QTranslator>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The context the program translates the command table's texts in (its
// menu titles and items, hints and the result windows' hints).
constexpr const char* CommandRowsContext = "quorvant::Commands";

bool readFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return static_cast<bool>(in);
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "help_pages_tool: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string language;
    if (arguments.size() >= 2 && arguments[0] == "--language") {
        language = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.size() < 3)
        return fail("usage: help_pages_tool [--language LANGUAGE] PICTURE_FOLDER OUTPUT_FOLDER PAGE...");
    const std::filesystem::path pictures = arguments[0];
    const std::filesystem::path output = arguments[1];

    QTranslator translation;
    const bool translated =
        !language.empty() &&
        translation.load(QStringLiteral(":/i18n/quorvant_%1.qm").arg(QString::fromStdString(language)));
    const quorvant::Translator translate = [&](const char* context, std::string_view english) {
        if (!translated)
            return std::string();
        return translation.translate(context, std::string(english).c_str()).toStdString();
    };
    std::optional<quorvant::TranslatedSources> rows;
    quorvant::HelpSources sources{quorvant::menuTitles(), quorvant::commandTable(), {}, {}};
    if (!language.empty()) {
        rows.emplace(quorvant::menuTitles(), quorvant::commandTable(), CommandRowsContext, translate);
        sources.titles = rows->titles();
        sources.commands = rows->commands();
    }

    for (const quorvant::CommandRow& command : sources.commands) {
        std::string picture;
        if (!command.picture.empty() && readFile(pictures / (std::string(command.picture) + ".svg"), picture))
            sources.pictures[std::string(command.picture)] = quorvant::pictureDescription(picture);
    }
    struct Page {
        std::filesystem::path path;
        std::string text;
    };
    std::vector<Page> pages;
    quorvant::TopicTableWords words;
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        Page page{arguments[i], {}};
        if (!readFile(page.path, page.text))
            return fail("cannot read " + page.path.string());
        const std::string stem = page.path.stem().string();
        if (!stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos)
            sources.summaries[std::stoi(stem)] = quorvant::topicSummary(page.text);
        for (auto& [picture, description] : quorvant::topicPictureDescriptions(page.text))
            sources.pictures[picture] = description;
        words.read(page.text);
        pages.push_back(std::move(page));
    }
    if (!language.empty())
        if (const quorvant::Outcome given = words.words(sources.words); !given)
            return fail("the " + language + " topics: " + given.reason());
    std::error_code error;
    std::filesystem::create_directories(output, error);
    for (Page& page : pages) {
        const quorvant::Outcome filled =
            quorvant::fillHelpPage(page.text, page.path.stem().string(), sources);
        if (!filled)
            return fail(page.path.string() + ": " + filled.reason());
        const std::filesystem::path written = output / page.path.filename();
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << page.text;
        if (!out.flush())
            return fail("cannot write " + written.string());
    }
    if (rows && !translated)
        std::fprintf(stderr,
                     "help_pages_tool: the program has no %s translation: the %s topics show the "
                     "command table's texts in English\n",
                     language.c_str(), language.c_str());
    else if (rows && !rows->untranslated().empty())
        std::fprintf(stderr,
                     "help_pages_tool: %zu texts of the command table have no %s translation: "
                     "the %s topics show them in English\n",
                     rows->untranslated().size(), language.c_str(), language.c_str());
    return 0;
}
