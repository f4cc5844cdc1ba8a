// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The help topics as the build makes them from the program's own tables:
// each topic of resources/help as written, with the marks in it filled
// from the command table and the loan's fields, so that no topic keeps a
// copy of them. The build runs help_pages_tool over every topic; what it
// writes is what the program shows.
//
//   <!--menu items-->      in a menu title's topic: the table of the menu's
//                          items, each linked to its topic, with the summary
//                          its topic gives
//   <!--menus-->           in the index: every menu title with its items
//   <!--default loan file--> the default loan's parameter file, as text
//   <!--loan file lines--> how many lines the parameter file holds for the loan
//   <!--loan text keys-->  the keys of the loan's texts (the texts of Edit
//                          Variables), in the file's order
//   <!--hint-->            the status line's hint of the command, or of the
//                          result window, whose topic this is
//   <!--tool bar buttons--> the tool bar's buttons in their order, each with
//                          what its picture shows (the picture's title)
//                          and its command, linked to its topic
//
// A topic's summary is its <meta name="description" content="...">: what
// the item does, in a sentence.
//
// A language's topics (resources/help/LANGUAGE) are filled the same way, in
// that language: the menus' texts and the hints as the program's
// translation gives them (TranslatedSources), the summaries from the
// language's own topics, what each button's picture shows from
// <meta name="picture:PICTURE" content="..."> in one of them, in place of
// the picture's own English title, and the tables' own words from
// <meta name="table:WORD" content="..."> in one of them.
#pragma once

#include "base/outcome.h"
#include "shell/command_table.h"

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvant {

// The summary a topic's page gives; empty when it gives none.
std::string topicSummary(std::string_view page);

// The summary of each topic, by context number.
using TopicSummaries = std::map<int, std::string>;

// What a tool-bar picture shows: its SVG's title after "Tool bar button: ";
// empty when it has no such title.
std::string pictureDescription(std::string_view picture);

// What each tool-bar picture shows, by the picture's name.
using PictureDescriptions = std::map<std::string, std::string, std::less<>>;

// What a language's topic says each picture shows: its
// <meta name="picture:PICTURE" content="..."> lines.
PictureDescriptions topicPictureDescriptions(std::string_view page);

// The words of the tables themselves: their column heads, and the Window
// menu's entry for the windows it lists after its items.
struct TableWords {
    std::string item;
    std::string whatItDoes;
    std::string menu;
    std::string items;
    std::string button;
    std::string command;
    std::string openWindows;
};

// The tables' words in English, the program's own.
TableWords englishTableWords();

// A language's tables' words from its topics' <meta name="table:WORD"
// content="..."> lines, WORD being item, what-it-does, menu, items, button,
// command or open-windows; given the text of every topic of the language
// in turn, the last says a word, and words() has them all or says which
// is missing.
class TopicTableWords {
public:
    void read(std::string_view page);
    Outcome words(TableWords& words) const;

private:
    std::map<std::string, std::string, std::less<>> m_words;
};

// What fills the marks: the menu titles and the commands, the topics'
// summaries and the tool-bar pictures' descriptions, and the tables' words.
struct HelpSources {
    std::span<const MenuTitleRow> titles;
    std::span<const CommandRow> commands;
    TopicSummaries summaries;
    PictureDescriptions pictures;
    TableWords words = englishTableWords();
};

// A text as a translation gives it in `context`; empty where it has none.
using Translator = std::function<std::string(const char* context, std::string_view english)>;

// The menu titles and the commands with every text a topic shows from them
// (menu texts, hints, the windows' hints) as `translate` gives it in
// `rowsContext`; a text it has no translation of stays English and is
// listed in untranslated(), once.
class TranslatedSources {
public:
    TranslatedSources(std::span<const MenuTitleRow> titles, std::span<const CommandRow> commands,
                      const char* rowsContext, const Translator& translate);
    TranslatedSources(const TranslatedSources&) = delete;
    TranslatedSources& operator=(const TranslatedSources&) = delete;

    std::span<const MenuTitleRow> titles() const { return m_titles; }
    std::span<const CommandRow> commands() const { return m_commands; }
    const std::vector<std::string>& untranslated() const { return m_untranslated; }

private:
    std::string_view translated(std::string_view english, const Translator& translate);

    std::deque<std::string> m_texts; // what the rows' texts point into
    std::vector<MenuTitleRow> m_titles;
    std::vector<CommandRow> m_commands;
    const char* m_context;
    std::vector<std::string> m_untranslated;
};

// `page`, the topic named `name` ("1000", "index"), with every mark filled
// from `sources`; refused, naming the topic, where an item whose topic has
// no summary would be listed, a button whose picture says nothing of what
// it shows, or a mark stands in a topic it has no meaning in.
Outcome fillHelpPage(std::string& page, std::string_view name, const HelpSources& sources);

} // namespace quorvant
