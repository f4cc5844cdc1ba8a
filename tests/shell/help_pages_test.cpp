// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The help topics' marks as the build fills them, on a small command table
// of the test's own: a menu's topic lists its items in the menu's order,
// with the summary each item's topic gives, and one item for commands that
// share a topic; the index lists every menu, a title that is a command by
// what it does, and the Window menu's open windows after its items; a
// topic shows its command's or its window's hint; the tool bar's buttons
// are listed by what their pictures show; the default loan's file and its
// number of lines are the parameter file's own. An item whose
// topic gives no summary, and a mark in a topic it has no meaning in, are
// refused, naming the topic. A language's topics get the tables in their
// language: the rows' texts as its translation gives them, English where
// it gives none, and the pictures and the tables' words as its topics give
// them.
#include "formats/parameter_file.h"
#include "model/loan_fields.h"
#include "shell/command_context.h"
#include "shell/help_pages.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace quorvant;

namespace {

// The numbers set up the three cases of the index. 1000 belongs to no command, so File becomes a
// link to 1000.html. 2000 is also a command's id, so Edit is listed by its summary. -2 stands for
// no topic page, so Window is expected as plain text.
const MenuTitleRow Titles[] = {
    {MenuTitle::File, "&File", 1000},
    {MenuTitle::Edit, "&Edit", 2000},
    {MenuTitle::Window, "&Window", -2},
};

// No command has the id 24000, so a topic of that number can get its hint only through this
// window, which the row of command 1190 carries.
const WindowNames Loan{.type = {}, .title = "Loan", .hint = "The loan's figures", .helpTopic = 24000};

// The order of the rows matters: the expected tables list items and buttons in this order. 1500
// names 1450 as its help topic, so the two rows share one topic. Only 1050 and 1190 have a
// picture, which makes them the tool bar's two buttons.
std::vector<CommandRow> commands()
{
    // No test here runs a command; the rows are only read for their texts, numbers and pictures.
    const CommandHandler nothing = [](CommandContext&, const CommandRow&) {};
    return {
        {.id = 1050,
         .menu = MenuTitle::File,
         .text = "&Open...",
         .hint = "Open a File",
         .picture = "open-folder",
         .handler = nothing},
        {.id = 1450, .menu = MenuTitle::File, .text = "&1", .hint = "Most Recent", .handler = nothing},
        {.id = 1500,
         .menu = MenuTitle::File,
         .text = "&2",
         .hint = "Second Most Recent",
         .helpTopic = 1450,
         .handler = nothing},
        {.id = 1190,
         .menu = MenuTitle::File,
         .text = "Loan &Summary",
         .hint = "Show <the> loan",
         .picture = "summary",
         .window = Loan},
        {.id = 2000, .menu = MenuTitle::Edit, .text = "&Edit", .hint = "Edit Dialog", .handler = nothing},
        {.id = 6050, .menu = MenuTitle::Window, .text = "&Tile", .hint = "Tile", .handler = nothing},
    };
}

// The key is a topic's number, not a command's, so 1500 needs no entry of its own: its topic is
// 1450. 1000 has none either, because no expected table shows a summary for File itself.
const TopicSummaries Summaries = {
    {1050, "Opens a file."},         {1450, "The last files."}, {1190, "The loan in brief."},
    {2000, "Opens Edit Variables."}, {6050, "Side by side."},
};

// The keys match the picture names in the command rows. The bare ampersand in the second text is
// there to be escaped: the button table must show it as &amp;.
const PictureDescriptions Pictures = {{"open-folder", "an open folder"}, {"summary", "a sheet & a sum"}};

// Gives either the filled page or the reason with "refused: " before it, so one QCOMPARE covers
// both outcomes and a refusal can't pass for a page. The page is copied first because fillHelpPage
// changes its text in place.
QString filled(const std::string& page, const char* name, const TopicSummaries& summaries = Summaries,
               const PictureDescriptions& pictures = Pictures)
{
    std::string text = page;
    const std::vector<CommandRow> rows = commands();
    const Outcome outcome = fillHelpPage(text, name, {Titles, rows, summaries, pictures});
    return outcome ? QString::fromStdString(text)
                   : QStringLiteral("refused: ") + QString::fromStdString(outcome.reason());
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row. The tests share only constant tables, so they
// don't depend on their order.
class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    // The whole page is compared, line breaks included. The paragraph before the mark and the
    // newline after it must survive, as the table itself ends without a newline. The access-key
    // ampersand goes but the dots stay, so "&Open..." gives "Open...". Rows 1450 and 1500 become
    // the single item "1, 2" at the place of the first.
    void a_menus_topic_lists_its_items_in_order_with_their_summaries()
    {
        QCOMPARE(filled("<p>File</p>\n<!--menu items-->\n", "1000"),
                 QStringLiteral("<p>File</p>\n"
                                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                                "<tr><th align=\"left\">Item</th><th align=\"left\">What it does</th></tr>\n"
                                "<tr><td valign=\"top\"><a href=\"1050.html\">Open...</a></td>"
                                "<td valign=\"top\">Opens a file.</td></tr>\n"
                                "<tr><td valign=\"top\"><a href=\"1450.html\">1, 2</a></td>"
                                "<td valign=\"top\">The last files.</td></tr>\n"
                                "<tr><td valign=\"top\"><a href=\"1190.html\">Loan Summary</a></td>"
                                "<td valign=\"top\">The loan in brief.</td></tr>\n"
                                "</table>\n"));
    }

    // The link to 6250.html is expected although no row of the command table has that number: the
    // list of open windows is added after the Window menu's own items. The items here are joined
    // by commas in one cell, without their summaries.
    void the_index_lists_every_menu_with_its_items()
    {
        QCOMPARE(
            filled("<!--menus-->", "index"),
            QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                           "<tr><th align=\"left\">Menu</th><th align=\"left\">Items</th></tr>\n"
                           "<tr><td valign=\"top\"><a href=\"1000.html\">File</a></td><td valign=\"top\">"
                           "<a href=\"1050.html\">Open...</a>, <a href=\"1450.html\">1, 2</a>, "
                           "<a href=\"1190.html\">Loan Summary</a></td></tr>\n"
                           "<tr><td valign=\"top\"><a href=\"2000.html\">Edit</a></td><td valign=\"top\">"
                           "Opens Edit Variables.</td></tr>\n"
                           "<tr><td valign=\"top\">Window</td><td valign=\"top\">"
                           "<a href=\"6050.html\">Tile</a>, <a href=\"6250.html\">the list of open "
                           "windows</a></td></tr>\n"
                           "</table>"));
    }

    void a_topic_shows_the_hint_of_its_command_or_its_window_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("hint");
        QTest::newRow("a command's") << "1050"
                                     << "Open a File";
        // Commands 1450 and 1500 both lead to this topic and have different hints; "Second Most
        // Recent" must not appear.
        QTest::newRow("shared by two commands: the first's") << "1450"
                                                             << "Most Recent";
        // The number is the Loan window's topic and no command's, so the hint comes from the
        // window. Its apostrophe is expected unchanged.
        QTest::newRow("a window's, with its text made safe") << "24000"
                                                             << "The loan's figures";
        // This command has a hint of its own and a window with another one; its own is the one
        // shown. The angle brackets must come out as entities, or a browser would take "<the>" for
        // a tag.
        QTest::newRow("a command whose text is made safe") << "1190"
                                                           << "Show &lt;the&gt; loan";
    }
    void a_topic_shows_the_hint_of_its_command_or_its_window()
    {
        QFETCH(QString, topic);
        QFETCH(QString, hint);
        // The words before the mark and the full stop after it check that the mark alone is
        // replaced. The pointer from qPrintable lives until the end of the full expression, which
        // is long enough for this call.
        QCOMPARE(filled("Status line: <!--hint-->.", qPrintable(topic)),
                 QStringLiteral("Status line: ") + hint + '.');
    }

    // Rows without a picture, such as 1450 and 2000, give no button. The command's text loses its
    // dots here, "Open" for "&Open...", while the menu tables keep them.
    void the_tool_bars_buttons_are_listed_in_their_order_by_what_their_pictures_show()
    {
        QCOMPARE(filled("<!--tool bar buttons-->", "3250"),
                 QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                                "<tr><th align=\"left\">Button</th><th align=\"left\">Command</th></tr>\n"
                                "<tr><td valign=\"top\">an open folder</td><td valign=\"top\">"
                                "<a href=\"1050.html\">Open</a></td></tr>\n"
                                "<tr><td valign=\"top\">a sheet &amp; a sum</td><td valign=\"top\">"
                                "<a href=\"1190.html\">Loan Summary</a></td></tr>\n"
                                "</table>"));
        // The description is what follows "Tool bar button: " in the picture's title, without that
        // prefix.
        QCOMPARE(QString::fromStdString(pictureDescription(
                     "<svg><title>Tool bar button: a bold navy letter P</title><path/></svg>")),
                 QStringLiteral("a bold navy letter P"));
        // A title without the prefix gives an empty text, so a picture that is no button isn't
        // described by its title.
        QCOMPARE(QString::fromStdString(pictureDescription("<svg><title>Splash</title></svg>")), QString());
    }

    // The page holds two marks, and both must be filled in the one call.
    void the_default_loans_file_and_its_lines_are_the_parameter_files()
    {
        const QString page =
            filled("<pre><!--default loan file--></pre> <!--loan file lines--> lines", "13000");
        // The expected text is built from a default LoanRecord rather than written out, so it
        // follows the parameter file when keys or defaults change.
        QString file = QString::fromStdString(parameterFileText(LoanRecord{}));
        file.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // This drops the last line's newline, as </pre> must follow the text directly. It has to
        // come after the replacement: cutting one character from a final "\r\n" first would leave
        // a lone "\r" that the replacement no longer matches.
        file.chop(1);
        QCOMPARE(page, QStringLiteral("<pre>") + file + QStringLiteral("</pre> ") +
                           QString::number(LoanFileLines) + QStringLiteral(" lines"));
        // The comparison above takes its expected text from the same source as the program, so
        // these two lines are written out as a fixed check on the start of the file.
        QVERIFY(page.startsWith(QStringLiteral("<pre>[Quorvant]\nYear=1992\n")));
    }

    void the_texts_of_the_loan_are_listed_by_their_keys_in_the_files_order()
    {
        // The texts of Edit Variables; the amount and the rate, which are
        // numbers, are listed apart.
        const QString keys = filled("<!--loan text keys-->", "13000");
        // Only the first seven keys and their order are fixed here; further keys may follow them.
        QVERIFY2(keys.startsWith(QStringLiteral("Description, Bname, Badd, Bcity, Fname, Fadd, Fcity")),
                 qPrintable(keys));
        QVERIFY2(!keys.contains(QStringLiteral("Amount")) && !keys.contains(QStringLiteral("Intrate")),
                 qPrintable(keys));
    }

    // Each flag empties one of the two tables, so a row can take away the summaries or the
    // pictures and leave the other in place.
    void what_a_mark_cannot_be_filled_with_is_refused_naming_the_topic_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withoutSummaries");
        QTest::addColumn<bool>("withoutPictures");
        QTest::addColumn<QString>("reason");
        // With no summaries at all, the refusal names the File menu's first item, 1050.
        QTest::newRow("an item without a summary")
            << "<!--menu items-->"
            << "1000" << true << false << "refused: topic 1000: topic 1050 gives no summary";
        // The same empty table gives another topic here. The index shows File's items without
        // summaries, so 1050 isn't missed, and the first one needed is that of the title Edit,
        // 2000.
        QTest::newRow("the index's title that is a command, without a summary")
            << "<!--menus-->"
            << "index" << true << false << "refused: topic index: topic 2000 gives no summary";
        // 1050 is a command's topic but no menu title's number, so there are no items to list.
        QTest::newRow("menu items in no menu's topic")
            << "<!--menu items-->"
            << "1050" << false << false << "refused: topic 1050 lists menu items but is no menu's topic";
        // The reverse case: 1000 is a menu title's number, but neither a command nor a window has
        // it as its topic.
        QTest::newRow("a hint in no command's topic")
            << "<!--hint-->"
            << "1000" << false << false
            << "refused: topic 1000 shows a hint but is no command's or window's topic";
        // Both pictures lack a description here; the refusal names the first button's.
        QTest::newRow("a button whose picture says nothing of itself")
            << "<!--tool bar buttons-->"
            << "3250" << false << true
            << "refused: topic 3250: the picture open-folder says nothing of what it shows";
    }
    void what_a_mark_cannot_be_filled_with_is_refused_naming_the_topic()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(bool, withoutSummaries);
        QFETCH(bool, withoutPictures);
        QFETCH(QString, reason);
        QCOMPARE(filled(page.toStdString(), qPrintable(name), withoutSummaries ? TopicSummaries{} : Summaries,
                        withoutPictures ? PictureDescriptions{} : Pictures),
                 reason);
    }

    // The lookup key is the context together with the English text. The entry for "&2" sits under
    // another context, so a lookup by the text alone would wrongly find it.
    void a_languages_tables_take_the_texts_its_translation_gives()
    {
        // A translation of some of the texts, each in its context.
        const std::map<std::pair<std::string, std::string>, std::string> german = {
            {{"rows", "&File"}, "&Datei"},
            {{"rows", "&Open..."}, "Ö&ffnen..."},
            {{"rows", "Open a File"}, "Eine Datei <öffnen>"},
            {{"rows", "The loan's figures"}, "Die Werte des Darlehens"},
            {{"rows", "&Tile"}, "&Nebeneinander"},
            {{"elsewhere", "&2"}, "&Zwei"},
        };
        const std::vector<CommandRow> rows = commands();
        const TranslatedSources translated(
            Titles, rows, "rows", [&](const char* context, std::string_view english) {
                const auto found = german.find({context, std::string(english)});
                // An empty string tells TranslatedSources that there is no translation; the
                // English text is then kept and listed as untranslated.
                return found == german.end() ? std::string() : found->second;
            });
        // The words start as the English ones and three are replaced, so the tables below are
        // expected to mix both: "Menüpunkt" beside "What it does", "Menü" beside "Items".
        TableWords words = englishTableWords();
        words.item = "Menüpunkt";
        words.menu = "Menü";
        words.openWindows = "die Liste der geöffneten Fenster";
        // The page is taken by value because it is filled in place. A refusal returns its bare
        // reason, which then fails the check that follows and shows up in its message.
        const auto fill = [&](std::string page, const char* name) {
            const Outcome outcome = fillHelpPage(
                page, name, {translated.titles(), translated.commands(), Summaries, Pictures, words});
            return outcome ? QString::fromStdString(page) : QString::fromStdString(outcome.reason());
        };

        const QString items = fill("<!--menu items-->", "1000");
        QVERIFY2(items.contains(QStringLiteral("<th align=\"left\">Menüpunkt</th><th align=\"left\">What it "
                                               "does</th>")),
                 qPrintable(items));
        // The access key stands inside the word in "Ö&ffnen...", and its ampersand must go there
        // too.
        QVERIFY2(items.contains(QStringLiteral("<a href=\"1050.html\">Öffnen...</a>")), qPrintable(items));
        // "&2" has a translation in another context only.
        QVERIFY2(items.contains(QStringLiteral("<a href=\"1450.html\">1, 2</a>")), qPrintable(items));
        const QString index = fill("<!--menus-->", "index");
        QVERIFY2(index.contains(QStringLiteral("<th align=\"left\">Menü</th><th align=\"left\">Items</th>")),
                 qPrintable(index));
        QVERIFY2(index.contains(QStringLiteral("<a href=\"1000.html\">Datei</a>")), qPrintable(index));
        QVERIFY2(index.contains(QStringLiteral("<a href=\"6050.html\">Nebeneinander</a>, <a "
                                               "href=\"6250.html\">die Liste der geöffneten Fenster</a>")),
                 qPrintable(index));
        // The translated hint is escaped like an English one, so a translation can't bring a tag
        // into the page.
        QCOMPARE(fill("<!--hint-->", "1050"), QStringLiteral("Eine Datei &lt;öffnen&gt;"));
        // The hint of a window held in a command row is looked up in the same context as the row's
        // own texts.
        QCOMPARE(fill("<!--hint-->", "24000"), QStringLiteral("Die Werte des Darlehens"));
        QCOMPARE(fill("<!--hint-->", "1450"), QStringLiteral("Most Recent"));

        // What stays English, each text once: the rows' "&2" and "&Edit" (a
        // title and a command) and a hint.
        const std::vector<std::string>& english = translated.untranslated();
        // "&Edit" occurs both in Titles and in the command rows, so a count of exactly 1 shows
        // that a repeated text is listed once.
        for (const char* text : {"&2", "&Edit", "Most Recent"})
            QVERIFY2(std::count(english.begin(), english.end(), text) == 1, text);
        for (const char* text : {"&File", "&Open...", "Open a File"})
            QVERIFY2(std::count(english.begin(), english.end(), text) == 0, text);
        // The command table itself stays as it was.
        QCOMPARE(QString::fromUtf8(rows.front().text.data(), rows.front().text.size()),
                 QStringLiteral("&Open..."));
    }

    // A language's topics give the tables' words, in any of its topics, the
    // last that gives a word having it; without all of them the words are
    // refused, naming the one missing.
    void a_languages_topics_give_the_tables_words()
    {
        // Six of the seven words; the seventh, open-windows, is kept apart so that the second half
        // of the test can leave it out.
        const std::string all = "<meta name=\"table:item\" content=\"Menüpunkt\">\n"
                                "<meta name=\"table:what-it-does\" content=\"Was er bewirkt\">\n"
                                "<meta name=\"table:menu\" content=\"Menü\">\n"
                                "<meta name=\"table:items\" content=\"Menüpunkte\">\n"
                                "<meta name=\"table:button\" content=\"Schaltfläche\">\n"
                                "<meta name=\"table:command\" content=\"Befehl\">\n";
        const std::string windows = "<meta name=\"table:open-windows\" content=\"die Liste der Fenster\">";
        // The words gather over several calls of read, one for each topic, and are asked for only
        // at the end.
        TopicTableWords given;
        given.read(all);
        // Neither a picture's description nor "table:menu" in the body text counts as a word; the
        // word for menu must still be "Menü" afterwards.
        given.read("<meta name=\"picture:table\" content=\"ein Gitter\"><p>table:menu</p>");
        given.read(windows);
        // A second value for a word already given: "Kommando" must replace "Befehl".
        given.read("<meta name=\"table:command\" content=\"Kommando\">");
        TableWords words;
        QVERIFY(given.words(words));
        for (const auto& [text, expected] :
             std::vector<std::pair<std::string*, const char*>>{{&words.item, "Menüpunkt"},
                                                               {&words.whatItDoes, "Was er bewirkt"},
                                                               {&words.menu, "Menü"},
                                                               {&words.items, "Menüpunkte"},
                                                               {&words.button, "Schaltfläche"},
                                                               {&words.command, "Kommando"},
                                                               {&words.openWindows, "die Liste der Fenster"}})
            QCOMPARE(QString::fromStdString(*text), QString::fromUtf8(expected));

        TopicTableWords withoutOne;
        withoutOne.read(all);
        // An empty content counts as not giving the word, so this topic doesn't complete the set.
        withoutOne.read("<meta name=\"table:open-windows\" content=\"\">");
        // The struct passed in still holds every word from the first half, openWindows included.
        // The refusal must depend on what the topics gave, not on what the target already
        // contains.
        const Outcome refused = withoutOne.words(words);
        QVERIFY(!refused);
        QCOMPARE(QString::fromStdString(refused.reason()),
                 QStringLiteral("no topic gives the tables' word open-windows (<meta "
                                "name=\"table:open-windows\" content=\"...\">)"));
    }

    void a_languages_topic_says_what_each_picture_shows()
    {
        // Two of the five entries count. The description has no "picture:" name, the "broken"
        // entry lacks the quote that closes its name, and the "unfinished" one never closes its
        // content; the last two must be left out without spoiling the good ones.
        const PictureDescriptions pictures =
            topicPictureDescriptions("<head><meta name=\"description\" content=\"Zeigt die Leiste.\">\n"
                                     "<meta name=\"picture:open-folder\" content=\"ein geöffneter Ordner\">\n"
                                     "<meta name=\"picture:letter-p\" content=\"ein P &amp; mehr\">\n"
                                     "<meta name=\"picture:broken content=\"\">\n"
                                     "<meta name=\"picture:unfinished\" content=\"ohne Ende</head>");
        QCOMPARE(pictures.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(pictures.at("open-folder")), QStringLiteral("ein geöffneter Ordner"));
        // The entity comes back as the topic writes it, not decoded to a bare ampersand.
        QCOMPARE(QString::fromStdString(pictures.at("letter-p")), QStringLiteral("ein P &amp; mehr"));
        // A picture's own title is read by pictureDescription; this function takes meta entries
        // alone, so it finds nothing here.
        QVERIFY(topicPictureDescriptions("<svg><title>Tool bar button: a P</title></svg>").empty());
    }

    void a_topics_summary_is_its_description()
    {
        QCOMPARE(
            QString::fromStdString(topicSummary("<head><meta name=\"description\" content=\"Ends Quorvant.\">"
                                                "</head>")),
            QStringLiteral("Ends Quorvant."));
        // Without a description the summary is empty; the page's title doesn't stand in for it.
        QCOMPARE(QString::fromStdString(topicSummary("<head><title>No summary</title></head>")), QString());
    }
};

// Supplies main, which runs the class's slots. The class with Q_OBJECT is defined in this source
// file and not in a header, so the generated moc file has to be included after it.
QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
