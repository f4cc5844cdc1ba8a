// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogkit/help_context.h"
#include "help/help_engine.h"
#include "help/help_window.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "support/window_test.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QWindow>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <vector>

using namespace quorvant;

namespace {

// Clicks `button` of a top-level window as the window system delivers a
// click: a window that a modal dialog blocks never sees it.
void clickAsTheWindowSystemDoes(QPushButton* button)
{
    QWindow* window = button->window()->windowHandle();
    QVERIFY(window);
    QTest::mouseClick(window, Qt::LeftButton, {}, button->mapTo(button->window(), button->rect().center()));
}

QPushButton* buttonTitled(QWidget* window, const QString& text)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The German topics' language folder, as the program's start-up names it.
const QString German = QStringLiteral("de");

// A topic as the program holds it ("1000.html", "de/1000.html"); empty
// when there is none.
QString topicText(const QString& name)
{
    QFile file(QStringLiteral(":/help/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList matches(const QString& text, const QString& pattern)
{
    QStringList found;
    for (auto match = QRegularExpression(pattern).globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

QString titleOf(const QString& topic)
{
    const QStringList titles = matches(topic, QStringLiteral("<title>([^<]*)</title>"));
    return titles.isEmpty() ? QString() : titles.front();
}

// The file name of the topic that context `context` opens ("index.html").
QString topicFile(int context)
{
    if (context == HelpContext::Index)
        return QStringLiteral("index.html");
    if (context == HelpContext::HelpOnHelp)
        return QStringLiteral("helponhelp.html");
    return QString::number(context) + QStringLiteral(".html");
}

// Every topic a context number, the index and how to use help open.
QList<int> everyContext()
{
    QList<int> contexts{HelpContext::Index, HelpContext::HelpOnHelp, Command::FirstChild};
    for (const CommandRow& command : commandTable()) {
        contexts << command.helpTopic;
        if (command.window)
            contexts << command.window->helpTopic;
    }
    for (const MenuTitleRow& title : menuTitles())
        contexts << title.helpTopic;
    // The dialogs' topics.
    for (const QString& topic :
         QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files))
        if (const int number = topic.chopped(5).toInt(); number > 0)
            contexts << number;
    QList<int> unique;
    for (int context : contexts)
        if (!unique.contains(context))
            unique << context;
    return unique;
}

// A command table's text as the program shows it in German: through the
// German translation where the program has one compiled in, else as it
// stands. The translation is installed while the object lives.
class GermanCommandTexts {
public:
    GermanCommandTexts()
    {
        if (m_translation.load(QStringLiteral(":/i18n/quorvant_de.qm")))
            QCoreApplication::installTranslator(&m_translation);
    }
    ~GermanCommandTexts() { QCoreApplication::removeTranslator(&m_translation); }
    GermanCommandTexts(const GermanCommandTexts&) = delete;
    GermanCommandTexts& operator=(const GermanCommandTexts&) = delete;

    // A menu text as a help topic writes it: without its mnemonic.
    static QString command(std::string_view english) { return asWritten(translated(english), true); }
    // A hint as a help topic writes it.
    static QString hint(std::string_view english) { return asWritten(translated(english), false); }
    static QString englishHint(std::string_view english)
    {
        return asWritten(QString::fromUtf8(english.data(), english.size()), false);
    }

private:
    static QString translated(std::string_view english)
    {
        return QCoreApplication::translate("quorvant::Commands", std::string(english).c_str());
    }
    // With & < > escaped, and its mnemonic's & left out where `menuText`.
    static QString asWritten(QString text, bool menuText)
    {
        for (qsizetype i = 0; menuText && i + 1 < text.size(); ++i)
            if (text[i] == QLatin1Char('&'))
                text.remove(i, 1);
        return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
            .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
            .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    }

    QTranslator m_translation;
};

// The texts of the links to `target` in `topic` ("1, 2, 3, 4" is four).
QStringList linkTexts(const QString& topic, const QString& target)
{
    QStringList texts;
    for (const QString& text :
         matches(topic, QStringLiteral("<a href=\"%1\">([^<]*)</a>").arg(QRegularExpression::escape(target))))
        texts << text.split(QStringLiteral(", "));
    return texts;
}

// A control's or a message's text as a topic names it: without its
// mnemonic's &, its quotes, the line breaks and spacing of the control, and
// a closing colon or ellipsis ("&Save As..." names "Save As").
QString asNamed(QString text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1);
    text = text.simplified();
    static const QRegularExpression quotes(QStringLiteral("^[\"„“”]+|[\"„“”]+$"));
    text.remove(quotes);
    text = text.trimmed();
    for (const QString& ending : {QStringLiteral("..."), QStringLiteral("…"), QStringLiteral(":")})
        if (text.endsWith(ending))
            text = text.chopped(ending.size()).trimmed();
    return text;
}

// What a topic marks as a control's or a message's text: each bold text as
// a reader sees it, whole and, for a menu path ("File, Open..."), item by
// item.
QStringList boldNames(const QString& topic)
{
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList names;
    for (auto match = bold.globalMatch(topic); match.hasNext();) {
        const QString text = QTextDocumentFragment::fromHtml(match.next().captured(1)).toPlainText();
        names << asNamed(text);
        if (text.contains(QStringLiteral(", ")))
            for (const QString& item : text.split(QStringLiteral(", ")))
                names << asNamed(item);
    }
    names.removeDuplicates();
    return names;
}

// A text of the German translation, as a pattern that matches it with its
// arguments filled in, or left out where a topic quotes only its first
// lines ("Unable to Write\n %s\n%s" matches "Unable to Write file").
struct TranslatedText {
    QRegularExpression english;
    QList<QRegularExpression> german;
    QString written;     // as the German program shows it
    QStringList forms;   // as the translation writes them, with their mnemonics
    qsizetype words = 0; // of its own, without the arguments
};

QRegularExpression filledIn(const QString& text)
{
    const auto literal = [](QString part) {
        return QRegularExpression::escape(part.replace(QStringLiteral("%%"), QStringLiteral("%")))
            .replace(QStringLiteral("\\ "), QStringLiteral("\\s*"));
    };
    static const QRegularExpression argument(QStringLiteral("%(L?[0-9]|[sdn])"));
    QString pattern;
    qsizetype from = 0;
    for (auto match = argument.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        pattern += literal(text.mid(from, next.capturedStart() - from)) + QStringLiteral("(.*)");
        from = next.capturedEnd();
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern + literal(text.mid(from))));
}

// Every text translations/quorvant_de.ts translates, and each column of a
// line laid out in columns ("Print:   by / for?     Description?"). Texts
// that are little more than their arguments ("%s?", "%d years") name no
// control and are left out.
std::vector<TranslatedText> germanTranslation()
{
    std::vector<TranslatedText> texts;
    QFile file(QStringLiteral(QUORVANT_GERMAN_TRANSLATION));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    const auto add = [&texts](const QString& english, const QStringList& german) {
        static const QRegularExpression argument(QStringLiteral("%(L?[0-9]|[sdn%])"));
        const qsizetype words = QString(english).remove(argument).simplified().count(u' ') + 1;
        if (words < 2 && english.contains(u'%'))
            return;
        TranslatedText text{filledIn(asNamed(english)), {}, asNamed(german.front()), german, words};
        for (const QString& form : german)
            text.german << filledIn(asNamed(form));
        texts.push_back(std::move(text));
    };
    static const QRegularExpression columns(QStringLiteral("\\s{2,}|\\t"));
    QXmlStreamReader ts(&file);
    QString source;
    while (ts.readNextStartElement() || !ts.atEnd()) {
        if (!ts.isStartElement())
            continue;
        if (ts.name() == u"source") {
            source = ts.readElementText();
        } else if (ts.name() == u"translation") {
            const QString type = ts.attributes().value(QStringLiteral("type")).toString();
            QStringList forms;
            if (ts.readNext() == QXmlStreamReader::Characters && !ts.isWhitespace())
                forms << ts.text().toString();
            while (!(ts.isEndElement() && ts.name() == u"translation") && !ts.atEnd()) {
                if (ts.isStartElement() && ts.name() == u"numerusform")
                    forms << ts.readElementText();
                else if (ts.isCharacters() && !ts.isWhitespace() && forms.isEmpty())
                    forms << ts.text().toString();
                ts.readNext();
            }
            if (!type.isEmpty() || forms.isEmpty())
                continue;
            add(source, forms);
            const QStringList englishColumns = source.trimmed().split(columns);
            for (const QString& form : forms)
                if (const QStringList germanColumns = form.trimmed().split(columns);
                    englishColumns.size() > 1 && germanColumns.size() == englishColumns.size())
                    for (qsizetype i = 0; i < englishColumns.size(); ++i)
                        add(englishColumns[i], {germanColumns[i]});
        }
    }
    return texts;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;

private slots:
    void init() { env.init(); }
    void cleanup()
    {
        HelpEngine::setLanguage(QString());
        env.cleanup();
    }

    void every_context_number_opens_a_written_topic_data()
    {
        QTest::addColumn<int>("context");
        // Every command's topic and that of the window it opens, and every
        // menu title's; the Window title opens how to use help. (Each
        // dialog's own test opens its topic with F1.)
        for (const CommandRow& command : commandTable()) {
            QTest::newRow(qPrintable(QString::number(command.helpTopic))) << command.helpTopic;
            if (command.window)
                QTest::newRow(qPrintable(QString::number(command.window->helpTopic)))
                    << command.window->helpTopic;
        }
        QTest::newRow("first Window-menu entry") << Command::FirstChild;
        for (const MenuTitleRow& title : menuTitles())
            if (title.helpTopic > 0 && title.title != MenuTitle::Edit)
                QTest::newRow(qPrintable(QString::number(title.helpTopic))) << title.helpTopic;
    }
    void every_context_number_opens_a_written_topic()
    {
        QFETCH(int, context);
        HelpEngine help;
        QVERIFY(HelpEngine::hasTopic(context));
        help.showContext(context);
        QCOMPARE(help.lastTopic(), QString::number(context));
        QTextBrowser* browser = help.window()->browser();
        QVERIFY(!browser->documentTitle().isEmpty());
        QVERIFY2(browser->toPlainText().simplified().size() > 150, qPrintable(browser->toPlainText()));
    }

    void index_and_how_to_use_help_are_written()
    {
        HelpEngine help;
        help.showIndex();
        QVERIFY(help.window()->browser()->toPlainText().contains(QStringLiteral("Quorvant")));
        help.showContext(HelpContext::HelpOnHelp);
        QCOMPARE(help.lastTopic(), QStringLiteral("helponhelp"));
        QVERIFY(help.window()->browser()->toPlainText().size() > 300);
    }

    // Each language's topics link among themselves only: every link names a
    // topic of the same folder (and an anchor of it, where it names one),
    // every picture a topic shows is in the program, and every topic is
    // reached from the index.
    void every_topic_is_reached_from_the_index_and_every_link_has_its_topic_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << German + QLatin1Char('/');
    }
    void every_topic_is_reached_from_the_index_and_every_link_has_its_topic()
    {
        QFETCH(QString, folder);
        const QStringList topics =
            QDir(QStringLiteral(":/help/") + folder).entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(topics.contains(QStringLiteral("index.html")));
        // The topics the index links to, and those they link to in turn.
        const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
        const QRegularExpression picture(QStringLiteral("<img[^>]*src=\"([^\"]*)\""));
        QStringList reached{QStringLiteral("index.html")};
        QStringList broken;
        for (qsizetype next = 0; next < reached.size(); ++next) {
            const QString text = topicText(folder + reached[next]);
            QVERIFY2(!text.isEmpty(), qPrintable(reached[next]));
            for (auto found = link.globalMatch(text); found.hasNext();) {
                const QRegularExpressionMatch match = found.next();
                const QString target = match.captured(1).isEmpty() ? reached[next] : match.captured(1);
                const QString anchor = match.captured(2);
                const QString anchored =
                    QStringLiteral("(?:name|id)=\"%1\"").arg(QRegularExpression::escape(anchor));
                if (!topics.contains(target))
                    broken << reached[next] + QStringLiteral(" -> ") + match.captured(0);
                else if (!anchor.isEmpty() &&
                         !topicText(folder + target).contains(QRegularExpression(anchored)))
                    broken << reached[next] + QStringLiteral(" -> ") + match.captured(0) +
                                  QStringLiteral(" (no anchor)");
                else if (!reached.contains(target))
                    reached << target;
            }
            for (auto found = picture.globalMatch(text); found.hasNext();) {
                const QString source = found.next().captured(1);
                const QUrl address = QUrl(QStringLiteral("qrc:/help/") + folder).resolved(QUrl(source));
                if (!QFile::exists(QLatin1Char(':') + address.path()))
                    broken << reached[next] + QStringLiteral(" shows ") + source;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
        QStringList unreached;
        for (const QString& topic : topics)
            if (!reached.contains(topic))
                unreached << topic;
        QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QLatin1Char(' '))));
    }

    // The build writes the menus' tables from the command table: every
    // command is listed in its menu's topic and in the index, linked to its
    // own topic, which says what it does and shows its hint.
    void every_command_is_listed_in_its_menus_topic_and_the_index_data()
    {
        QTest::addColumn<int>("command");
        for (const CommandRow& command : commandTable())
            QTest::newRow(qPrintable(QString::number(command.id))) << command.id;
    }
    void every_command_is_listed_in_its_menus_topic_and_the_index()
    {
        QFETCH(int, command);
        const CommandRow* row = findCommand(commandTable(), command);
        const auto page = [](int topic) {
            QFile file(QStringLiteral(":/help/%1.html").arg(topic));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString linked = QStringLiteral("<a href=\"%1.html\">").arg(row->helpTopic);
        QFile index(QStringLiteral(":/help/index.html"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(index.readAll()).contains(linked));
        for (const MenuTitleRow& title : menuTitles())
            if (title.title == row->menu && title.helpTopic > 0 && title.helpTopic != row->helpTopic)
                QVERIFY2(page(title.helpTopic).contains(linked),
                         qPrintable(QString::number(title.helpTopic)));
        const QString own = page(row->helpTopic);
        QVERIFY(own.contains(QStringLiteral("<meta name=\"description\" content=\"")));
        QVERIFY(!own.contains(QStringLiteral("<!--")));
    }

    void one_help_window_moves_to_each_topic_and_quit_closes_it()
    {
        HelpEngine help;
        help.showContext(17000);
        QPointer<HelpWindow> first = help.window();
        help.showContext(10000);
        QCOMPARE(help.window(), first.data());
        QVERIFY(first->browser()->source().toString().endsWith(QStringLiteral("10000.html")));
        help.quit();
        QTRY_VERIFY(!first);
    }

    void help_window_opens_centred_over_its_owner()
    {
        QWidget owner;
        owner.setGeometry(300, 200, 800, 600);
        owner.show();
        HelpEngine help(&owner);
        help.showIndex();
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        const QPoint offset = help.window()->frameGeometry().center() - owner.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void help_shown_from_a_modal_dialog_takes_clicks_data()
    {
        QTest::addColumn<int>("before"); // modal dialogs up when help is asked for, each over the last
        QTest::addColumn<int>("after");  // modal dialogs opened over them afterwards
        QTest::addColumn<int>("closed"); // of all of them, closed before the click, the last first
        QTest::newRow("one dialog") << 1 << 0 << 0;
        QTest::newRow("a dialog over another") << 2 << 0 << 0;
        QTest::newRow("a dialog opened after the help") << 1 << 1 << 0;
        QTest::newRow("the dialog over another closed") << 2 << 0 << 1;
        QTest::newRow("the dialog closed") << 1 << 0 << 1;
        QTest::newRow("both dialogs closed") << 2 << 0 << 2;
    }
    void help_shown_from_a_modal_dialog_takes_clicks()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, closed);
        QWidget owner;
        owner.show();
        HelpEngine help(&owner);
        std::vector<std::unique_ptr<QDialog>> modal;
        const auto openModal = [&] {
            // Owned by the frame, as the program's dialogs are.
            modal.push_back(std::make_unique<QDialog>(&owner));
            modal.back()->setModal(true);
            modal.back()->show();
            QVERIFY(QTest::qWaitForWindowActive(modal.back().get()));
        };
        for (int i = 0; i < before; ++i)
            openModal();
        help.showContext(11000);
        QPointer<HelpWindow> window = help.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (int i = 0; i < after; ++i)
            openModal();
        for (int i = 0; i < closed; ++i)
            modal.pop_back();
        QCoreApplication::processEvents(); // as it runs before the next click arrives
        QVERIFY(window);
        QCOMPARE(window->isVisible(), true);
        clickAsTheWindowSystemDoes(buttonTitled(window, QStringLiteral("&Index")));
        QVERIFY(window->browser()->source().toString().endsWith(QStringLiteral("index.html")));
        clickAsTheWindowSystemDoes(buttonTitled(window, QStringLiteral("&Close")));
        QTRY_VERIFY(!window);
    }

    // Every English topic has its German translation, under its name, with
    // the same links in the same order (the tables the build writes among
    // them) and the same anchors, its summary where the English one has
    // one, a title of its own, and every mark filled.
    void every_topic_has_its_german_topic_with_the_same_links_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList english =
            QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(english.size() > 50);
        for (const QString& name : english)
            QTest::newRow(qPrintable(name)) << name;
    }
    void every_topic_has_its_german_topic_with_the_same_links()
    {
        QFETCH(QString, name);
        const QString english = topicText(name);
        const QString german = topicText(German + QLatin1Char('/') + name);
        QVERIFY2(!german.isEmpty(), "no German topic");
        const QString link = QStringLiteral("href=\"([^\"]*)\"");
        QCOMPARE(matches(german, link), matches(english, link));
        // An anchor is a name or id of the text, not of the head's meta lines.
        const QString anchor = QStringLiteral("<(?!meta)[^>]*\\b(?:name|id)=\"([^\"]*)\"");
        const QString summary = QStringLiteral("<meta name=\"description\" content=\"([^\"]*)\"");
        QCOMPARE(matches(german, anchor), matches(english, anchor));
        QCOMPARE(matches(german, summary).size(), matches(english, summary).size());
        QVERIFY(german.contains(QStringLiteral("<html lang=\"de\">")));
        QVERIFY(!titleOf(german).isEmpty());
        QVERIFY2(titleOf(german) != titleOf(english), qPrintable(titleOf(german)));
        QVERIFY2(!german.contains(QStringLiteral("<!--")), "a mark left unfilled");
        QVERIFY2(!german.contains(QLatin1Char('@')), "a value left unconfigured");
    }

    void the_german_topics_are_the_english_ones_and_no_more()
    {
        const QStringList english =
            QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
        QCOMPARE(QDir(QStringLiteral(":/help/de")).entryList({QStringLiteral("*.html")}, QDir::Files),
                 english);
    }

    // The language code as the program's start-up has it from the user's
    // locale: a language with topics of its own has them, in any of its
    // countries; any other is English.
    void the_language_code_chooses_the_topics_language_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de"
                                << "de";
        QTest::newRow("German of Germany") << "de_DE"
                                           << "de";
        QTest::newRow("with its codeset and modifier") << "de_AT.UTF-8@euro"
                                                       << "de";
        QTest::newRow("written as a tag") << "de-CH"
                                          << "de";
        QTest::newRow("German of Germany, with its codeset") << "de_DE.UTF-8"
                                                             << "de";
        QTest::newRow("German of Austria") << "de_AT"
                                           << "de";
        QTest::newRow("English") << "en_US.UTF-8" << QString();
        QTest::newRow("English without a codeset") << "en_US" << QString();
        QTest::newRow("a language without topics") << "fr_FR" << QString();
        QTest::newRow("an unknown language") << "xx_YY.UTF-8" << QString();
        QTest::newRow("the C locale") << "C" << QString();
        QTest::newRow("the POSIX locale") << "POSIX" << QString();
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("a path") << "../de" << QString();
    }
    void the_language_code_chooses_the_topics_language()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        HelpEngine::setLanguage(QStringLiteral("de"));
        HelpEngine::setLanguage(code);
        QCOMPARE(HelpEngine::language(), language);
        const QString folder = language.isEmpty() ? QStringLiteral("/help/") : QStringLiteral("/help/de/");
        QCOMPARE(HelpEngine::topicUrl(1050),
                 QUrl(QStringLiteral("qrc:") + folder + QStringLiteral("1050.html")));
        QCOMPARE(HelpEngine::topicUrl(HelpContext::Index),
                 QUrl(QStringLiteral("qrc:") + folder + QStringLiteral("index.html")));
    }

    void under_german_every_context_opens_its_german_topic_data()
    {
        QTest::addColumn<int>("context");
        for (int context : everyContext())
            QTest::newRow(qPrintable(topicFile(context))) << context;
    }
    void under_german_every_context_opens_its_german_topic()
    {
        QFETCH(int, context);
        HelpEngine::setLanguage(German);
        HelpEngine help;
        help.showContext(context);
        QTextBrowser* browser = help.window()->browser();
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/de/") + topicFile(context)));
        QCOMPARE(browser->documentTitle(), titleOf(topicText(QStringLiteral("de/") + topicFile(context))));
        QVERIFY(help.window()->windowTitle().endsWith(browser->documentTitle()));
    }

    void under_english_every_context_opens_its_english_topic_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("context");
        for (const char* code : {"C", "en_GB.UTF-8", "fr_FR.UTF-8"})
            for (int context : {HelpContext::Index, 1050, 17000, 25000})
                QTest::addRow("%s, %s", code, qPrintable(topicFile(context)))
                    << QString::fromLatin1(code) << context;
    }
    void under_english_every_context_opens_its_english_topic()
    {
        QFETCH(QString, code);
        QFETCH(int, context);
        HelpEngine::setLanguage(code);
        HelpEngine help;
        help.showContext(context);
        QTextBrowser* browser = help.window()->browser();
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/") + topicFile(context)));
        QCOMPARE(browser->documentTitle(), titleOf(topicText(topicFile(context))));
    }

    // Index and the topics' links lead to German topics, and Back returns
    // to the German one left.
    void under_german_index_and_links_stay_german()
    {
        HelpEngine::setLanguage(German);
        HelpEngine help;
        help.showContext(17000);
        HelpWindow* window = help.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTextBrowser* browser = window->browser();
        QTest::mouseClick(buttonTitled(window, QStringLiteral("&Index")), Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/de/index.html")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Hilfeindex"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Erste Schritte")));
        // The first link of the index, followed from the keyboard.
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_Tab);
        QVERIFY(browser->textCursor().hasSelection());
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/de/12000.html")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Dialog Datei öffnen"));
        QTest::mouseClick(buttonTitled(window, QStringLiteral("&Back")), Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/de/index.html")));
    }

    // A topic the language has none of is shown in English, from the
    // language's folder, so that its links lead back to the language's.
    void a_topic_without_a_german_one_is_taken_in_english_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("resource");
        QTest::newRow("a German topic") << German << "qrc:/help/de/1000.html"
                                        << "qrc:/help/de/1000.html";
        QTest::newRow("no German topic") << German << "qrc:/help/de/99999.html"
                                         << "qrc:/help/99999.html";
        QTest::newRow("an English topic") << German << "qrc:/help/1000.html"
                                          << "qrc:/help/1000.html";
        QTest::newRow("below the language's folder") << German << "qrc:/help/de/x/1.html"
                                                     << "qrc:/help/de/x/1.html";
        QTest::newRow("outside the topics") << German << "https://example.org/de/1.html"
                                            << "https://example.org/de/1.html";
        QTest::newRow("under English") << QString() << "qrc:/help/de/99999.html"
                                       << "qrc:/help/de/99999.html";
    }
    void a_topic_without_a_german_one_is_taken_in_english()
    {
        QFETCH(QString, language);
        QFETCH(QString, address);
        QFETCH(QString, resource);
        HelpEngine::setLanguage(language);
        QCOMPARE(HelpEngine::topicResource(QUrl(address)), QUrl(resource));
    }

    // The build fills the German menu tables with the German topics'
    // summaries, and the Tool Bar topic's buttons with what the German
    // topic says their pictures show.
    void the_german_tables_take_the_german_topics_words_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("english");
        QTest::newRow("a menu's item") << "1000.html"
                                       << "Lädt ein Darlehen aus einer Parameterdatei (*.qrv)."
                                       << "Loads a loan from a parameter file (*.qrv).";
        QTest::newRow("a title that is a command, in the index")
            << "index.html"
            << "Ein Befehl in der Menüleiste: öffnet den Dialog Variablen bearbeiten."
            << "A command on the menu bar: opens the Edit Variables dialog.";
        QTest::newRow("a button's picture") << "3250.html"
                                            << "ein geöffneter gelber Ordner"
                                            << "an open yellow folder";
    }
    void the_german_tables_take_the_german_topics_words()
    {
        QFETCH(QString, topic);
        QFETCH(QString, expected);
        QFETCH(QString, english);
        const QString german = topicText(QStringLiteral("de/") + topic);
        QVERIFY2(german.contains(expected), qPrintable(german));
        QVERIFY(!german.contains(english));
        QVERIFY(topicText(topic).contains(english));
    }

    // The build fills the German topics' tables and status lines with the
    // command table's texts as the German program shows them (English where
    // its translation has none): every command in its menu's topic and in
    // the index, its hint in its own topic, the menus in the index, and the
    // tables' own words.
    void the_german_tables_name_each_command_as_the_german_program_does_data()
    {
        QTest::addColumn<int>("command");
        for (const CommandRow& command : commandTable())
            QTest::newRow(qPrintable(QString::number(command.id))) << command.id;
    }
    void the_german_tables_name_each_command_as_the_german_program_does()
    {
        QFETCH(int, command);
        const GermanCommandTexts german;
        const CommandRow* row = findCommand(commandTable(), command);
        const QString target = QString::number(row->helpTopic) + QStringLiteral(".html");
        const QString text = GermanCommandTexts::command(row->text);
        const QString index = topicText(QStringLiteral("de/index.html"));
        QVERIFY2(linkTexts(index, target).contains(text), qPrintable(linkTexts(index, target).join(u'|')));
        QVERIFY(
            index.contains(QStringLiteral("<th align=\"left\">Menü</th><th align=\"left\">Menüpunkte</th>")));
        QVERIFY(index.contains(QStringLiteral(">die Liste der geöffneten Fenster</a>")));
        for (const MenuTitleRow& title : menuTitles()) {
            if (title.title != row->menu || title.helpTopic <= 0 || title.helpTopic == row->helpTopic)
                continue;
            const QString menu = topicText(QStringLiteral("de/%1.html").arg(title.helpTopic));
            QVERIFY2(linkTexts(menu, target).contains(text), qPrintable(QString::number(title.helpTopic)));
            QVERIFY(menu.contains(
                QStringLiteral("<th align=\"left\">Menüpunkt</th><th align=\"left\">Was er bewirkt</th>")));
            QVERIFY2(linkTexts(index, QString::number(title.helpTopic) + QStringLiteral(".html"))
                         .contains(GermanCommandTexts::command(title.text)),
                     "the menu in the index");
        }
        // Its hint on its topic's status line, where the English topic has it.
        const QString hinted = QStringLiteral("Statuszeile: ") + GermanCommandTexts::hint(row->hint) +
                               QStringLiteral("</small>");
        if (topicText(target).contains(QStringLiteral("Status line: ") +
                                       GermanCommandTexts::englishHint(row->hint) +
                                       QStringLiteral("</small>")))
            QVERIFY2(topicText(German + QLatin1Char('/') + target).contains(hinted), qPrintable(hinted));
    }

    // The Tool Bar topic lists each button by what its picture shows, as the
    // German topic says it, and by its command's German name; every picture
    // it describes is one of the tool bar's.
    void the_german_tool_bar_topic_describes_every_button_data()
    {
        QTest::addColumn<int>("command");
        for (const CommandRow& command : commandTable())
            if (!command.picture.empty())
                QTest::newRow(command.picture.data()) << command.id;
    }
    void the_german_tool_bar_topic_describes_every_button()
    {
        QFETCH(int, command);
        const GermanCommandTexts german;
        const CommandRow* row = findCommand(commandTable(), command);
        const QString topic = topicText(QStringLiteral("de/3250.html"));
        const QString picture = QString::fromUtf8(row->picture.data(), row->picture.size());
        const QStringList described =
            matches(topic, QStringLiteral("<meta name=\"picture:%1\" content=\"([^\"]*)\"")
                               .arg(QRegularExpression::escape(picture)));
        QCOMPARE(described.size(), 1);
        QFile svg(QStringLiteral(":/bitmaps/%1.svg").arg(picture));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY2(!QString::fromUtf8(svg.readAll()).contains(described.front()), "the English title");
        QString name = GermanCommandTexts::command(row->text);
        if (name.endsWith(QStringLiteral("...")))
            name.chop(3);
        const QString button =
            QStringLiteral("<td valign=\"top\">%1</td><td valign=\"top\"><a href=\"%2.html\">%3</a>")
                .arg(described.front())
                .arg(row->helpTopic)
                .arg(name);
        QVERIFY2(topic.contains(button), qPrintable(button));
        QVERIFY(topic.contains(
            QStringLiteral("<th align=\"left\">Schaltfläche</th><th align=\"left\">Befehl</th>")));
    }

    void every_picture_the_german_tool_bar_topic_describes_is_a_buttons()
    {
        QStringList pictures;
        for (const CommandRow& command : commandTable())
            pictures << QString::fromUtf8(command.picture.data(), command.picture.size());
        for (const QString& described : matches(topicText(QStringLiteral("de/3250.html")),
                                                QStringLiteral("<meta name=\"picture:([^\"]*)\"")))
            QVERIFY2(pictures.contains(described), qPrintable(described));
    }

    // Wherever an English topic names a control or quotes a message the
    // program shows in German, the German topic names it as the German
    // program shows it. (The export topic may name its texts in English too:
    // the export file stays English.)
    void the_german_topics_name_controls_and_messages_as_the_german_program_shows_them_data()
    {
        QTest::addColumn<QString>("topic");
        for (const QString& topic :
             QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files))
            QTest::newRow(qPrintable(topic)) << topic;
    }
    void the_german_topics_name_controls_and_messages_as_the_german_program_shows_them()
    {
        QFETCH(QString, topic);
        static const std::vector<TranslatedText> translation = germanTranslation();
        QVERIFY2(!translation.empty(), QUORVANT_GERMAN_TRANSLATION);
        const QString german = topicText(German + QLatin1Char('/') + topic);
        QVERIFY(!german.isEmpty());
        const QStringList named = boldNames(german);
        const bool englishFile = topic == topicFile(HelpContext::Export);
        QStringList wrong;
        for (const QString& english : boldNames(topicText(topic))) {
            // The translated text it is: the one that says the most of its own.
            const TranslatedText* text = nullptr;
            for (const TranslatedText& candidate : translation)
                if (candidate.english.match(english).hasMatch() && (!text || candidate.words > text->words))
                    text = &candidate;
            if (!text || (englishFile && named.contains(english)))
                continue;
            const bool found = std::any_of(named.begin(), named.end(), [text](const QString& name) {
                return std::any_of(
                    text->german.begin(), text->german.end(),
                    [&name](const QRegularExpression& form) { return form.match(name).hasMatch(); });
            });
            if (!found)
                wrong << english + QStringLiteral(" → ") + text->written;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Where a German topic gives a control's Alt key ("Alt+Z ist
    // Hinzufügen"), that is the letter the German program underlines in it.
    void the_german_topics_give_each_control_its_german_alt_key_data()
    {
        the_german_topics_name_controls_and_messages_as_the_german_program_shows_them_data();
    }
    void the_german_topics_give_each_control_its_german_alt_key()
    {
        QFETCH(QString, topic);
        static const std::vector<TranslatedText> translation = germanTranslation();
        static const QRegularExpression altKey(
            QStringLiteral("<b>Alt\\+(\\w)</b>(?:\\s+ist)?\\s+([^<.,;]+?)(?=\\s+und\\s|[.,;<])"));
        QStringList wrong;
        for (auto match = altKey.globalMatch(topicText(German + QLatin1Char('/') + topic));
             match.hasNext();) {
            const QRegularExpressionMatch next = match.next();
            const QString key = next.captured(1);
            const QString name = next.captured(2).simplified();
            const bool found =
                std::any_of(translation.begin(), translation.end(), [&](const TranslatedText& text) {
                    return std::any_of(text.forms.begin(), text.forms.end(), [&](const QString& form) {
                        const qsizetype mnemonic = form.indexOf(u'&');
                        return asNamed(form) == name && mnemonic >= 0 &&
                               form.mid(mnemonic + 1, 1).compare(key, Qt::CaseInsensitive) == 0;
                    });
                });
            if (!found)
                wrong << QStringLiteral("Alt+") + key + QLatin1Char(' ') + name;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void under_german_f1_on_a_menu_item_opens_its_german_topic_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("open") << Command::Open;
        QTest::newRow("schedule") << Command::Schedule;
        QTest::newRow("budget") << Command::Budget;
        QTest::newRow("about") << Command::About;
    }
    void under_german_f1_on_a_menu_item_opens_its_german_topic()
    {
        QFETCH(int, id);
        HelpEngine::setLanguage(German);
        std::unique_ptr<FrameWindow> frame = env.makeFrame();
        QAction* item = frame->action(id);
        QMenu* menu = nullptr;
        for (QAction* title : frame->menuBar()->actions())
            if (title->menu() && title->menu()->actions().contains(item))
                menu = title->menu();
        QVERIFY(menu);
        menu->popup(frame->mapToGlobal(QPoint(10, 10)));
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_F1);
        HelpWindow* window = frame->helpEngine().window();
        QVERIFY(window);
        QCOMPARE(window->browser()->source(), QUrl(QStringLiteral("qrc:/help/de/%1.html").arg(id)));
        QCOMPARE(window->browser()->documentTitle(),
                 titleOf(topicText(QStringLiteral("de/%1.html").arg(id))));
        QVERIFY(!menu->isVisible());
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
