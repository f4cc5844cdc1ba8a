// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/help_pages.h"

#include "dialogkit/help_context.h"
#include "formats/parameter_file.h"
#include "model/loan_fields.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvant {
namespace {

// Fills the marks in a help topic's page with HTML made from the menu titles, the command rows and
// the default loan. fillHelpPage looks for the marks and calls the builder of each; a builder that
// finds a summary or description missing refuses, and the reason goes up with the topic's name in
// front. The readers of summaries, picture descriptions and table words search the page or picture
// text for fixed strings, and what they find has to be gathered before a page that needs it is
// filled. TranslatedSources makes translated copies of the rows, from which the same tables can be
// built in another language.
constexpr std::string_view MenuItemsMark = "<!--menu items-->";
constexpr std::string_view MenusMark = "<!--menus-->";
constexpr std::string_view DefaultFileMark = "<!--default loan file-->";
constexpr std::string_view FileLinesMark = "<!--loan file lines-->";
constexpr std::string_view TextKeysMark = "<!--loan text keys-->";
constexpr std::string_view HintMark = "<!--hint-->";
constexpr std::string_view ButtonsMark = "<!--tool bar buttons-->";
constexpr std::string_view TableStart =
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n";

// Quotes stay as they are, so the result belongs between tags and not inside a quoted attribute.
// Each character is looked at once, so the "&" of an entity written here is not escaped again.
std::string escaped(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else
            html += c;
    }
    return html;
}

// A menu text as the menu shows it, without its mnemonic.
std::string shownText(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after an "&" is taken without a look, so "&File" gives "File" and "A && B"
        // gives "A & B". An "&" at the very end has nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    // Escaping comes last: done first, it would add ampersands that the loop above takes for
    // mnemonics.
    return escaped(shown);
}

// The text goes in as it is, so callers pass text that is already escaped.
std::string link(int topic, std::string_view text)
{
    return "<a href=\"" + std::to_string(topic) + ".html\">" + std::string(text) + "</a>";
}

// The items of a menu: one for each topic, in the menu's order, with the
// texts of its commands (the recent files share one topic: "1, 2, 3, 4").
struct Item {
    int topic;
    // Already escaped, ready to stand in a link.
    std::string text;
};

std::vector<Item> itemsOf(MenuTitle title, std::span<const CommandRow> commands)
{
    std::vector<Item> items;
    for (const CommandRow& command : commands) {
        if (command.menu != title)
            continue;
        // A topic keeps the place of its first command, even if others stand between it and the
        // next one that shares it: topics 5, 7, 5 with the texts A, B, C give "A, C" for 5 and
        // then "B" for 7.
        bool shared = false;
        for (Item& item : items) {
            if (item.topic == command.helpTopic) {
                item.text += ", " + shownText(command.text);
                shared = true;
            }
        }
        if (!shared)
            items.push_back({command.helpTopic, shownText(command.text)});
    }
    return items;
}

// An empty summary is refused like a missing one, and `summary` is then left unchanged. The tables
// put the summary in unescaped, so it has to be HTML text already, as topicSummary cuts it from a
// page.
Outcome summaryOf(int topic, const TopicSummaries& summaries, std::string& summary)
{
    const auto found = summaries.find(topic);
    if (found == summaries.end() || found->second.empty())
        return Outcome::refused("topic " + std::to_string(topic) + " gives no summary");
    summary = found->second;
    return Outcome::success();
}

// The head row of a table of two columns.
std::string tableHead(const std::string& first, const std::string& second)
{
    return std::string(TableStart) + "<tr><th align=\"left\">" + escaped(first) + "</th><th align=\"left\">" +
           escaped(second) + "</th></tr>\n";
}

Outcome menuItemsTable(const MenuTitleRow& title, std::span<const CommandRow> commands,
                       const TopicSummaries& summaries, const TableWords& words, std::string& table)
{
    table = tableHead(words.item, words.whatItDoes);
    for (const Item& item : itemsOf(title.title, commands)) {
        std::string summary;
        // A refusal leaves `table` begun but not closed; fillHelpPage then drops it and leaves the
        // mark in place.
        if (Outcome found = summaryOf(item.topic, summaries, summary); !found)
            return found;
        table += "<tr><td valign=\"top\">" + link(item.topic, item.text) + "</td><td valign=\"top\">" +
                 summary + "</td></tr>\n";
    }
    table += "</table>";
    return Outcome::success();
}

Outcome menusTable(std::span<const MenuTitleRow> titles, std::span<const CommandRow> commands,
                   const TopicSummaries& summaries, const TableWords& words, std::string& table)
{
    table = tableHead(words.menu, words.items);
    for (const MenuTitleRow& title : titles) {
        const std::vector<Item> items = itemsOf(title.title, commands);
        const std::string name = shownText(title.text);
        // A title whose topic is not above 0 has no page to link to and shows its bare name.
        std::string cells = title.helpTopic > 0 ? link(title.helpTopic, name) : name;
        cells += "</td><td valign=\"top\">";
        // Both conditions count: a menu with a single item whose topic differs from the title's is
        // still listed with a link to that item.
        if (items.size() == 1 && items.front().topic == title.helpTopic) {
            // A title that is a command itself: what it does.
            std::string summary;
            if (Outcome found = summaryOf(title.helpTopic, summaries, summary); !found)
                return found;
            cells += summary;
        } else {
            for (std::size_t i = 0; i < items.size(); ++i)
                cells += (i > 0 ? ", " : "") + link(items[i].topic, items[i].text);
            // The Window menu lists the open windows after its items; their
            // topic is the first entry's.
            if (title.title == MenuTitle::Window)
                cells += (items.empty() ? "" : ", ") + link(Command::FirstChild, escaped(words.openWindows));
        }
        table += "<tr><td valign=\"top\">" + cells + "</td></tr>\n";
    }
    table += "</table>";
    return Outcome::success();
}

// The default loan's file as a text shows it: its lines without their
// "\r\n".
std::string defaultFileText()
{
    std::string shown;
    const std::string file = parameterFileText(LoanRecord{});
    // Each line, the last one too, has to end in "\r\n", since the next start is taken as end + 2.
    // With "a\r\nb\r\n" start goes 0, 3, 6 and the loop stops at the size, 6; the result is
    // "a\nb", with no empty line at its end.
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = file.find("\r\n", start);
        shown += (start > 0 ? "\n" : "") + escaped(file.substr(start, end - start));
        start = end + 2;
    }
    return shown;
}

// The keys of the loan's texts, in the file's order.
std::string textKeys()
{
    std::string keys;
    for (const LoanField& field : LoanFields)
        if (field.kind == LoanFieldKind::Text)
            keys += (keys.empty() ? "" : ", ") + std::string(field.key);
    return keys;
}

// A command's name as its button's tool tip gives it: its menu text
// without the mnemonic and the ellipsis.
std::string commandName(std::string_view text)
{
    // Only three full stops at the very end are cut: "Save &As..." gives "Save As".
    if (text.ends_with("..."))
        text.remove_suffix(3);
    return shownText(text);
}

Outcome buttonsTable(std::span<const CommandRow> commands, const PictureDescriptions& pictures,
                     const TableWords& words, std::string& table)
{
    table = tableHead(words.button, words.command);
    // One row for each command with a picture, in the order of the commands. Unlike the menu
    // tables, commands that share a topic are not joined, since each button has its own picture.
    for (const CommandRow& command : commands) {
        if (command.picture.empty())
            continue;
        const auto found = pictures.find(command.picture);
        if (found == pictures.end() || found->second.empty())
            return Outcome::refused("the picture " + std::string(command.picture) +
                                    " says nothing of what it shows");
        table += "<tr><td valign=\"top\">" + escaped(found->second) + "</td><td valign=\"top\">" +
                 link(command.helpTopic, commandName(command.text)) + "</td></tr>\n";
    }
    table += "</table>";
    return Outcome::success();
}

// The hint of the command or result window whose topic is `topic`; none
// when neither has it.
std::optional<std::string> hintOf(std::string_view topic, std::span<const CommandRow> commands)
{
    // The topic is compared as text, so a page whose name is no number matches nothing. The
    // commands' own topics are all tried before the windows', so a command wins over a window with
    // the same topic, and the first of several commands sharing a topic gives the hint. An empty
    // hint still counts as found.
    for (const CommandRow& command : commands)
        if (std::to_string(command.helpTopic) == topic)
            return escaped(command.hint);
    for (const CommandRow& command : commands)
        if (command.window && std::to_string(command.window->helpTopic) == topic)
            return escaped(command.window->hint);
    return std::nullopt;
}

// The page's <meta name="PREFIXNAME" content="..."> lines, by NAME; a line
// whose quotes do not close is left out.
std::map<std::string, std::string, std::less<>> namedMetas(std::string_view page, std::string_view prefix)
{
    // The closing quote of the name is left off, so that whatever follows the prefix can be read
    // as NAME.
    const std::string start = "<meta name=\"" + std::string(prefix);
    constexpr std::string_view Content = "\" content=\"";
    std::map<std::string, std::string, std::less<>> metas;
    for (std::size_t at = page.find(start); at != std::string_view::npos; at = page.find(start, at + 1)) {
        const std::size_t name = at + start.size();
        // The content has to follow the name directly, with one space between them. With the
        // prefix "table:", the name "table:item" and the content "Thing" give the key "item" and
        // the value "Thing".
        const std::size_t content = page.find(Content, name);
        // Without a content there is nothing to search from: adding to npos would wrap round to a
        // place near the page's start.
        const std::size_t end =
            content == std::string_view::npos ? content : page.find('"', content + Content.size());
        // A quote within the name means that the content found belongs to a later tag, so this one
        // is skipped and the search goes on behind it.
        if (end == std::string_view::npos ||
            page.substr(name, content - name).find('"') != std::string_view::npos)
            continue;
        // If a page gives a NAME twice, the later one stays.
        metas[std::string(page.substr(name, content - name))] =
            std::string(page.substr(content + Content.size(), end - content - Content.size()));
    }
    return metas;
}

void replaceAll(std::string& page, std::string_view mark, const std::string& text)
{
    // The search goes on behind the text just put in, so a text that holds the mark itself cannot
    // make the loop run for ever.
    for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + text.size()))
        page.replace(at, mark.size(), text);
}

} // namespace

// Takes the first description whose attributes are written just in this order and spacing. The
// text comes back as the page has it, entities included. A page without one, or with an unclosed
// quote, gives an empty string, which summaryOf refuses.
std::string topicSummary(std::string_view page)
{
    constexpr std::string_view Start = "<meta name=\"description\" content=\"";
    const std::size_t at = page.find(Start);
    if (at == std::string_view::npos)
        return {};
    const std::size_t from = at + Start.size();
    const std::size_t end = page.find('"', from);
    return end == std::string_view::npos ? std::string() : std::string(page.substr(from, end - from));
}

// The keys are what follows "picture:" in the name, and have to equal the `picture` of the command
// rows for buttonsTable to find them.
PictureDescriptions topicPictureDescriptions(std::string_view page)
{
    return namedMetas(page, "picture:");
}

// Plain text, not HTML: the tables escape these words as they put them in. The initialisers have
// to keep the order in which TableWords declares its members.
TableWords englishTableWords()
{
    return {
        .item = "Item",
        .whatItDoes = "What it does",
        .menu = "Menu",
        .items = "Items",
        .button = "Button",
        .command = "Command",
        .openWindows = "the list of open windows",
    };
}

// Can be called for one page after another: the words add up, and a word given again replaces the
// earlier text.
void TopicTableWords::read(std::string_view page)
{
    for (auto& [word, text] : namedMetas(page, "table:"))
        m_words[word] = std::move(text);
}

Outcome TopicTableWords::words(TableWords& words) const
{
    // Ties the names used in the pages to the members of TableWords. A member added there needs a
    // row here, or it is left unset without a refusal.
    const std::pair<const char*, std::string*> wanted[] = {
        {"item", &words.item},
        {"what-it-does", &words.whatItDoes},
        {"menu", &words.menu},
        {"items", &words.items},
        {"button", &words.button},
        {"command", &words.command},
        {"open-windows", &words.openWindows},
    };
    for (const auto& [word, text] : wanted) {
        const auto found = m_words.find(word);
        // Stops at the first word missing or empty. The words before it are already written, so
        // `words` is complete only on success.
        if (found == m_words.end() || found->second.empty())
            return Outcome::refused(std::string("no topic gives the tables' word ") + word +
                                    " (<meta name=\"table:" + word + "\" content=\"...\">)");
        *text = found->second;
    }
    return Outcome::success();
}

// The rows are copied first, so the caller's stay in English. Topics and picture names are not
// translated, which keeps the links and the picture lookup the same for each language.
TranslatedSources::TranslatedSources(std::span<const MenuTitleRow> titles,
                                     std::span<const CommandRow> commands, const char* rowsContext,
                                     const Translator& translate)
    : m_titles(titles.begin(), titles.end()), m_commands(commands.begin(), commands.end()),
      m_context(rowsContext)
{
    for (MenuTitleRow& title : m_titles)
        title.text = translated(title.text, translate);
    for (CommandRow& command : m_commands) {
        command.text = translated(command.text, translate);
        command.hint = translated(command.hint, translate);
        if (command.window)
            command.window->hint = translated(command.window->hint, translate);
    }
}

// The view returned points into m_texts, or at the English text when there is no translation. So
// the strings in m_texts have to stay where they are as more are added, and both have to outlive
// the rows that use them.
std::string_view TranslatedSources::translated(std::string_view english, const Translator& translate)
{
    std::string text = translate(m_context, english);
    if (text.empty()) {
        // The same text can stand in several rows; it is noted once.
        if (std::find(m_untranslated.begin(), m_untranslated.end(), english) == m_untranslated.end())
            m_untranslated.emplace_back(english);
        return english;
    }
    return m_texts.emplace_back(std::move(text));
}

// Gives the part of the picture's title after the fixed start: "Tool bar button: A printer" gives
// "A printer". With no such title, or one that is not closed, the result is empty, which
// buttonsTable refuses.
std::string pictureDescription(std::string_view picture)
{
    constexpr std::string_view Start = "<title>Tool bar button: ";
    const std::size_t at = picture.find(Start);
    if (at == std::string_view::npos)
        return {};
    const std::size_t from = at + Start.size();
    const std::size_t end = picture.find("</title>", from);
    return end == std::string_view::npos ? std::string() : std::string(picture.substr(from, end - from));
}

// `name` is the topic's number as text, such as "12". A refusal can come after earlier marks have
// been filled, so `page` is complete only on success.
Outcome fillHelpPage(std::string& page, std::string_view name, const HelpSources& sources)
{
    const std::span<const MenuTitleRow> titles = sources.titles;
    const std::span<const CommandRow> commands = sources.commands;
    const TopicSummaries& summaries = sources.summaries;
    const std::string topic(name);
    // The mark is looked for before the table is built, so a page without it cannot be refused for
    // a summary it does not need.
    if (page.find(MenuItemsMark) != std::string::npos) {
        const MenuTitleRow* title = nullptr;
        for (const MenuTitleRow& row : titles)
            if (std::to_string(row.helpTopic) == topic)
                title = &row;
        if (!title)
            return Outcome::refused("topic " + topic + " lists menu items but is no menu's topic");
        std::string table;
        // The reason then names both topics, as in "topic 12: topic 15 gives no summary": the page
        // being filled, then the one at fault.
        if (Outcome made = menuItemsTable(*title, commands, summaries, sources.words, table); !made)
            return Outcome::refused("topic " + topic + ": " + made.reason());
        replaceAll(page, MenuItemsMark, table);
    }
    if (page.find(MenusMark) != std::string::npos) {
        std::string table;
        if (Outcome made = menusTable(titles, commands, summaries, sources.words, table); !made)
            return Outcome::refused("topic " + topic + ": " + made.reason());
        replaceAll(page, MenusMark, table);
    }
    if (page.find(HintMark) != std::string::npos) {
        // A hint that is found but empty takes the mark out; only a topic that belongs to no
        // command or window is refused.
        const std::optional<std::string> hint = hintOf(topic, commands);
        if (!hint)
            return Outcome::refused("topic " + topic + " shows a hint but is no command's or window's topic");
        replaceAll(page, HintMark, *hint);
    }
    if (page.find(ButtonsMark) != std::string::npos) {
        std::string table;
        if (Outcome made = buttonsTable(commands, sources.pictures, sources.words, table); !made)
            return Outcome::refused("topic " + topic + ": " + made.reason());
        replaceAll(page, ButtonsMark, table);
    }
    // These three cannot be refused, so they need no look for the mark first; replaceAll leaves a
    // page without it as it is. They run last over the whole page, so such a mark inside a summary
    // that a table has put in is filled as well.
    replaceAll(page, DefaultFileMark, defaultFileText());
    replaceAll(page, FileLinesMark, std::to_string(LoanFileLines));
    replaceAll(page, TextKeysMark, textKeys());
    return Outcome::success();
}

} // namespace quorvant
