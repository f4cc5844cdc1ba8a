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
#pragma once

#include "base/outcome.h"
#include "shell/command_table.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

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

// What fills the marks: the menu titles and the commands, the topics'
// summaries and the tool-bar pictures' descriptions.
struct HelpSources {
    std::span<const MenuTitleRow> titles;
    std::span<const CommandRow> commands;
    TopicSummaries summaries;
    PictureDescriptions pictures;
};

// `page`, the topic named `name` ("1000", "index"), with every mark filled
// from `sources`; refused, naming the topic, where an item whose topic has
// no summary would be listed, a button whose picture says nothing of what
// it shows, or a mark stands in a topic it has no meaning in.
Outcome fillHelpPage(std::string& page, std::string_view name, const HelpSources& sources);

} // namespace quorvant
