// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The desktop in the user's language: the language comes from the
// environment at start-up, and every window is made in it; English is the
// program's own and what LANG=C and en_US show. Every dialog and window,
// opened through the frame (windows_to_look_at.h), is read in English and
// in German: each label, button, check box, combo box item, group title,
// column head and menu item shows its whole text in the place it has (none
// is cut), and no two controls a key can reach at once, in a dialog, in a
// menu or in a result window beside the menu bar, answer the same Alt key.
// Figures keep the program's own format in German, the decimal point and
// the dollar sign, and number input still takes a decimal point.
#include "dialogkit/control_ids.h"
#include "dialogs/edit_variables_dialog.h"
#include "document/loan_document.h"
#include "formats/spreadsheet_export.h"
#include "integration/user_language.h"
#include "model/loan_record.h"
#include "model/payment_plan.h"
#include "model/session.h"
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/loan_offers_window.h"
#include "windows_to_look_at.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <memory>

using namespace quorvant;
using quorvant::testing::Target;
using quorvant::testing::targets;

namespace {

// A text as it is drawn: without the mnemonic's '&' ("&&" draws one).
QString drawnText(const QString& text)
{
    // Takes the character after an '&' unread, so "Save && &Close" becomes "Save & Close": the
    // second '&' of the pair is copied as text and does not start a mnemonic of its own.
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An '&' that ends the text has no character after it to underline; the bound keeps it in
        // the result and keeps the index inside the string.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

// The advance of a text with line breaks in it would add its lines together, so the text is split
// first and the longest line counts. An empty text gives 0.
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString describe(const QWidget* widget, const QString& text)
{
    // The three texts go into one call of arg(), which fills the places in a single pass; a "%1"
    // inside a control's own text therefore stays as it is.
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// The texts of `window` that do not fit the place their control gives
// them, each with the pixels it needs and has.
QStringList cutTexts(QWidget* window)
{
    // Gathers lines and does not fail at the first, so that one run names all the cut texts of the
    // window. The result is empty when everything fits.
    QStringList cut;
    // A text exactly as wide as its place fits: 80 needed of 80 passes, 81 of 80 is reported.
    const auto check = [&cut](const QWidget* widget, const QString& text, int needs, int has) {
        if (needs > has)
            cut << QStringLiteral("%1 needs %2 pixels, has %3")
                       .arg(describe(widget, text))
                       .arg(needs)
                       .arg(has);
    };
    // Asks whether the control would show if `window` did, so controls on a hidden page or hidden
    // by the dialog itself are passed over; their geometry may not have been laid out.
    const auto visible = [window](const QWidget* widget) { return widget->isVisibleTo(window); };

    // Rich text is left out because its tags would be measured as if they were letters. Both tests
    // are needed: the format may be set outright, or left to Qt to detect from the text.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!visible(label) || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(label->text()))
            continue;
        // QLabel reads '&' as a mnemonic only when it has a buddy. Without one the sign is drawn,
        // so it has to count in the width.
        const QString text = label->buddy() ? drawnText(label->text()) : label->text();
        // The margin lies inside the contents rectangle on all four sides, so a label 100 wide
        // with a margin of 3 leaves 94 for its text.
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        const QFontMetrics metrics = label->fontMetrics();
        if (label->wordWrap()) {
            // The text is wrapped at the width of the room, so too much text shows up as height.
            // The width is checked as well, since a single word longer than the line cannot be
            // broken and sticks out sideways.
            const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), text);
            check(label, text, needed.height(), room.height());
            check(label, text, needed.width(), room.width());
        } else {
            check(label, text, widestLine(metrics, text), room.width());
            // One line more than there are line breaks: a text with one break needs twice the
            // font's height.
            check(label, text, static_cast<int>(text.count(u'\n') + 1) * metrics.height(), room.height());
        }
    }
    // Only the width is compared for buttons. Where the text may stand is asked of the style by
    // the kind of button, since frame, indicator and padding differ from style to style.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!visible(button) || button->text().isEmpty())
            continue;
        const QString text = drawnText(button->text());
        const int needs = button->fontMetrics().horizontalAdvance(text);
        QRect room;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            // The option is filled as the button would fill it for painting; the style works out
            // the rectangle from the option, and an empty one would give the room of another
            // button.
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            // The contents rectangle holds icon and text together. The icon and a gap of 4 are
            // taken off: of 80 pixels, a 16 pixel icon leaves 60 for the text.
            if (!push->icon().isNull())
                room.setWidth(room.width() - push->iconSize().width() - 4);
        } else if (auto* box = qobject_cast<QCheckBox*>(button)) {
            // The contents rectangle of a check box begins after its indicator, so the square and
            // its spacing are not counted as room for the text.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        } else if (auto* radio = qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        } else {
            continue; // drawn from a picture; its text is its accessible name
        }
        check(button, text, needs, room.width());
    }
    // All the items are measured, not just the current one, because the user may pick any of them
    // and it then has to fit the same field.
    for (const QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!visible(combo))
            continue;
        // The edit field is what remains beside the arrow. Whether the box is editable is passed
        // on because a style may lay the two kinds out differently.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            check(combo, combo->itemText(i), combo->fontMetrics().horizontalAdvance(combo->itemText(i)),
                  room.width());
    }
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (!visible(group) || group->title().isEmpty())
            continue;
        // The label part has to be named in subControls and the title given with its '&', as the
        // style takes the label's rectangle from the option.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect room =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // A style may size the label's rectangle by the title itself, which would then fit at any
        // length. The smaller of that and the group's own width makes a title wider than its box
        // count as cut.
        check(group, group->title(), group->fontMetrics().horizontalAdvance(drawnText(group->title())),
              std::min(room.width(), group->width()));
    }
    // Covers the heads of tables and lists, which are child widgets of their views. A header
    // without a model has no texts to ask for.
    for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!visible(header) || !header->model())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            // A hidden section has size 0, so its text would be reported as cut though nobody sees
            // it.
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            // The style keeps this margin on both sides of a head's text, hence twice. With a
            // metric of 4, a text of 50 needs 58.
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int needs = header->fontMetrics().horizontalAdvance(text) + margin;
            // Heads in a row have the width of their own column; heads down the side share the
            // width of the whole header, where a section's size is its height.
            check(header, text, needs,
                  header->orientation() == Qt::Horizontal ? header->sectionSize(section) : header->width());
        }
    }
    // QHeaderView is itself an item view, so it is skipped here; its texts were read in the loop
    // above, by section and not by cell.
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!visible(view) || !view->model() || qobject_cast<const QHeaderView*>(view))
            continue;
        const QAbstractItemModel* model = view->model();
        // Matches the space an item's text is given at left and right: the focus frame's margin
        // and one pixel more. A metric of 2 makes 2 * (2 + 1) = 6 pixels.
        const int padding = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        // Walks the top level of the model only; rows below a parent item would not be reached.
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                // The rectangle is empty for a cell in a hidden row or column, which has no place
                // to be cut in.
                const QRect cell = view->visualRect(index);
                if (cell.isEmpty())
                    continue;
                const QString text = index.data().toString();
                check(view, text, view->fontMetrics().horizontalAdvance(text) + padding, cell.width());
            }
    }
    // A menu's items are actions, not child widgets, so the loops above find nothing in it and the
    // window itself is examined.
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // What follows a tab is the shortcut, drawn in a column of its own: of "&Open\tCtrl+O"
            // only "Open" is measured. The text is cut at the tab before the '&' is taken out.
            const QString text = drawnText(action->text().section(u'\t', 0, 0));
            check(menu, text, menu->fontMetrics().horizontalAdvance(text),
                  menu->actionGeometry(action).width());
        }
    }
    return cut;
}

// The Alt key of a text, none where it has no mnemonic.
QKeySequence altKeyOf(const QString& text)
{
    // "&Datei" gives Alt+D. "&&" is no mnemonic, so a text with only that gives an empty sequence,
    // which repeated() leaves out.
    return QKeySequence::mnemonic(text);
}

// The Alt keys two or more things of one group answer, with their texts.
QStringList repeated(const QList<std::pair<QKeySequence, QString>>& keyed)
{
    // Compares each pair once, as the second index starts after the first. Three things on the
    // same key therefore give three lines: first and second, first and third, second and third.
    QStringList found;
    for (qsizetype i = 0; i < keyed.size(); ++i)
        for (qsizetype j = i + 1; j < keyed.size(); ++j)
            if (!keyed[i].first.isEmpty() && keyed[i].first == keyed[j].first)
                found << QStringLiteral("%1: \"%2\" and \"%3\"")
                             .arg(keyed[i].first.toString(), keyed[i].second, keyed[j].second);
    return found;
}

// Serves both an open menu and the menu bar, whose titles are actions too. Separators and hidden
// items cannot be reached by a key; disabled items still count, since they may be enabled later.
QList<std::pair<QKeySequence, QString>> menuKeys(const QList<QAction*>& actions)
{
    QList<std::pair<QKeySequence, QString>> keyed;
    for (QAction* action : actions)
        if (!action->isSeparator() && action->isVisible())
            keyed.append({altKeyOf(action->text()), action->text()});
    return keyed;
}

// The Alt keys repeated in `window`: a menu's items; a dialog's labels and
// buttons; a result window's beside the menu bar's titles, which answer
// Alt as well while the window has the focus.
QStringList repeatedMnemonics(QWidget* window, const FrameWindow& frame)
{
    // An open menu takes the keys for itself, so its items are compared with one another alone and
    // not with the menu bar.
    if (auto* menu = qobject_cast<QMenu*>(window))
        return repeated(menuKeys(menu->actions()));
    QList<std::pair<QKeySequence, QString>> keyed;
    // For the frame the menu bar's titles are the whole group. The search for children further
    // down would also find the controls of result windows, which are looked at as windows of their
    // own.
    if (window == &frame)
        return repeated(menuKeys(frame.menuBar()->actions()));
    // A dialog starts from an empty list, because the menu bar behind it is out of reach while it
    // has the focus.
    if (qobject_cast<QMdiSubWindow*>(window))
        keyed = menuKeys(frame.menuBar()->actions());
    // The Alt key of a label moves the focus to its buddy; a label without one answers no key,
    // whatever its text holds.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && label->buddy())
            keyed.append({altKeyOf(label->text()), label->text()});
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window))
            keyed.append({altKeyOf(button->text()), button->text()});
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        if (group->isVisibleTo(window))
            keyed.append({altKeyOf(group->title()), group->title()});
    return repeated(keyed);
}

// Keeps the '&' in the titles, so that a comparison covers the Alt keys as well as the words.
QStringList menuTitles(const FrameWindow& frame)
{
    QStringList titles;
    for (const QAction* title : frame.menuBar()->actions())
        if (!title->isSeparator())
            titles << title->text();
    return titles;
}

} // namespace

// Qt Test runs init() before and cleanup() after each row of a test, and a slot ending in _data
// supplies the rows of the test it is named after. Tests choose their language before they make a
// frame, since a window is made in the language in use at that moment.
class TranslatedDesktopTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;

private slots:
    void init()
    {
        // Comes first: the printers, the work folder and the session used below are all taken from
        // env.
        env.init();
        testing::useLetterPaperWithoutSpooler();
        testing::installFakePrinters(env.printing().printers());
        testing::answerPdfFileName(env.printing().printers(),
                                   env.workFolder() + QStringLiteral("/printout.pdf"));
        // A plan with an event of every kind, so that the plan's table shows
        // each kind's name.
        env.session().Plan = {{PlanEvent::lumpSum(3, 5000.00), PlanEvent::extraEveryPayment(100.00, 4, 40),
                               PlanEvent::rateChange(49, 11.50), PlanEvent::recast(60),
                               PlanEvent::paymentHoliday(70, 72)}};
    }
    void cleanup()
    {
        // An empty name stands for the program's own English. It is set here and not at the end of
        // a test, because a failed check leaves the test early while cleanup() still runs.
        useLanguage({});
        env.cleanup();
        testing::restoreSystemPaper();
    }

    void every_text_fits_and_every_alt_key_is_one_controls_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("target");
        // The row carries an index into this vector. The test builds the vector again and looks
        // the target up by position, so targets() has to give the same order at both calls.
        const std::vector<Target> all = targets();
        // Each target gives two rows, first all in English, then all in German. A row's name drops
        // the '&' of a menu text, and the target's name is copied by its length, not up to a
        // closing null.
        for (const char* language : {"en", "de"})
            for (std::size_t i = 0; i < all.size(); ++i)
                QTest::addRow("%s: %s", language,
                              QByteArray(all[i].name.data(), static_cast<qsizetype>(all[i].name.size()))
                                  .replace('&', "")
                                  .data())
                    << QString::fromLatin1(language) << static_cast<int>(i);
    }
    void every_text_fits_and_every_alt_key_is_one_controls()
    {
        QFETCH(QString, language);
        QFETCH(int, target);
        useLanguage(language == QLatin1String("en") ? QString() : language);
        // Without this check a German translation that failed to load would have the English texts
        // examined twice, and the German rows would pass.
        QCOMPARE(languageInUse(), language == QLatin1String("en") ? QString() : language);
        std::unique_ptr<FrameWindow> frame = env.makeFrame();
        // Sizes are settled only once the window is on the screen; texts measured earlier would be
        // held against places not yet laid out.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));

        // The findings are collected and checked after the call. A QVERIFY2 inside the callback
        // would return from the callback alone, and the test would go on.
        QStringList cut;
        QStringList keys;
        bool seen = false;
        // The callback may come more than once, as for the menus, which is why the lists are added
        // to. Everything is read inside it, because the window may be closed or gone once it
        // returns.
        targets()[static_cast<std::size_t>(target)].open(*frame, [&](QWidget* window) {
            if (!window)
                return;
            seen = true;
            cut << cutTexts(window);
            keys << repeatedMnemonics(window, *frame);
        });
        // A target that opened nothing leaves both lists empty and would otherwise pass.
        QVERIFY2(seen, "nothing opened");
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        QVERIFY2(keys.isEmpty(), qPrintable(keys.join(u'\n')));
    }

    void the_language_comes_from_the_environment_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("amountLabel");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("scheduleTitle");
        const QStringList english = {QStringLiteral("&File"),   QStringLiteral("&Edit"),
                                     QStringLiteral("&View"),   QStringLiteral("&Options"),
                                     QStringLiteral("&Window"), QStringLiteral("&Help")};
        // Shared by both English rows. The German row holds the same figures, commas and dollar
        // signs included, with other words around them.
        const QString englishRefusal = QStringLiteral("Amount must be between $1,000.00 and $999,999.99");
        QTest::newRow("LANG=C") << QByteArray("C") << english << QStringLiteral("&Amount:") << englishRefusal
                                << QStringLiteral("&Yes") << QStringLiteral("Schedule(1)");
        QTest::newRow("LANG=en_US.UTF-8")
            << QByteArray("en_US.UTF-8") << english << QStringLiteral("&Amount:") << englishRefusal
            << QStringLiteral("&Yes") << QStringLiteral("Schedule(1)");
        // All six titles change together with their Alt keys: "&Edit" on Alt+E becomes
        // "&Bearbeiten" on Alt+B.
        QTest::newRow("LANG=de_DE.UTF-8")
            << QByteArray("de_DE.UTF-8")
            << QStringList{QStringLiteral("&Datei"),   QStringLiteral("&Bearbeiten"),
                           QStringLiteral("&Ansicht"), QStringLiteral("&Optionen"),
                           QStringLiteral("&Fenster"), QStringLiteral("&Hilfe")}
            << QStringLiteral("&Betrag:")
            << QStringLiteral("Der Betrag muss zwischen $1,000.00 und $999,999.99 liegen")
            << QStringLiteral("&Ja") << QStringLiteral("Tilgungsplan(1)");
    }
    void the_language_comes_from_the_environment()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QStringList, titles);
        QFETCH(QString, amountLabel);
        QFETCH(QString, refusal);
        QFETCH(QString, yes);
        QFETCH(QString, scheduleTitle);
        // These variables outrank LANG when the language of messages is looked up, so a value from
        // the tester's own session would decide the result. They are saved here and removed for
        // the one call of useUserLanguage().
        const QByteArray language = qgetenv("LANGUAGE");
        const QByteArray all = qgetenv("LC_ALL");
        const QByteArray messages = qgetenv("LC_MESSAGES");
        const QByteArray previous = qgetenv("LANG");
        qunsetenv("LANGUAGE");
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang);
        useUserLanguage();
        // Put back right after the call and before the first check, since a failing check leaves
        // the function and the changed values would reach the tests that follow.
        qputenv("LANGUAGE", language);
        qputenv("LC_ALL", all);
        qputenv("LC_MESSAGES", messages);
        qputenv("LANG", previous);

        std::unique_ptr<FrameWindow> frame = env.makeFrame();
        QCOMPARE(menuTitles(*frame), titles);

        // Edit Variables' first field, and its refusal of an amount out of
        // range.
        env.expectBox(refusal);
        // Made after expectBox(), so that the refusal is already awaited when the typing below
        // brings it up.
        EditVariablesDialog dialog(env.document(), frame.get());
        dialog.show();
        // The keys typed below depend on focus, which a dialog has only when its window is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* amount = dialog.field(EditControl::Amount);
        QString labelText;
        // The label is found through its buddy, not its text, as the text is what is tested. If no
        // label belongs to the field, labelText stays empty and the comparison fails.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy() == amount)
                labelText = label->text();
        QCOMPARE(labelText, amountLabel);
        amount->setFocus();
        // With the old amount selected, the typed text replaces it; otherwise the digits would be
        // put into the number already there.
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("5.00"));
        // 5.00 lies below the lower limit of $1,000.00. Leaving the field is enough to bring the
        // refusal; OK is not pressed.
        QTest::keyClick(amount, Qt::Key_Tab);
        QVERIFY2(env.allExpectedBoxesShown(), qPrintable(env.failures()));

        // A result window's title.
        frame->onCommand(Command::Schedule);
        // Stops the test if no window opened, before the title is read through a null pointer.
        QVERIFY(frame->workspace().area()->activeSubWindow());
        QCOMPARE(frame->workspace().area()->activeSubWindow()->windowTitle(), scheduleTitle);

        // Qt's own standard buttons.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        // The box is not shown: its standard buttons and their texts exist from construction on.
        // This covers Qt's own translation, which is separate from the program's.
        QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    }

    // Loan Offers opens at its own size in English; in a language whose
    // shared fields run longer it opens wider, so that its page needs no
    // scroll bar across it and PRINT stands in sight.
    void loan_offers_opens_as_wide_as_its_texts_need_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
    }
    void loan_offers_opens_as_wide_as_its_texts_need()
    {
        QFETCH(QString, language);
        useLanguage(language);
        std::unique_ptr<FrameWindow> frame = env.makeFrame();
        // Resized before Loan Offers opens, so that the room for it does not hang on the size the
        // frame starts with.
        frame->resize(1200, 800);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->onCommand(Command::LoanOffers);
        QMdiSubWindow* window = frame->workspace().area()->activeSubWindow();
        QVERIFY(window);
        auto* offers = qobject_cast<LoanOffersWindow*>(window->widget());
        QVERIFY(offers);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Searches direct children only, so that a scroll area deeper inside the page cannot be
        // taken for the page itself.
        QScrollArea* page = offers->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(page);
        // Lets pending layout and resize events run; a scroll bar is shown or hidden in answer to
        // them.
        QCoreApplication::processEvents();
        QVERIFY2(
            !page->horizontalScrollBar()->isVisible(),
            qPrintable(
                QStringLiteral("%1 wide, the page %2").arg(window->width()).arg(page->widget()->width())));
        QVERIFY(!page->verticalScrollBar()->isVisible());
        // The height is the same in both languages; longer texts may change the width alone.
        QCOMPARE(window->height(), LoanOffersWindow::InitialSize.height());
        // English has to match the initial size exactly. German may be wider or equal, but not
        // narrower.
        if (language.isEmpty())
            QCOMPARE(window->size(), LoanOffersWindow::InitialSize);
        else
            QVERIFY(window->width() >= LoanOffersWindow::InitialSize.width());
        // PRINT in sight, at the top right.
        QAbstractButton* print = offers->printButton();
        QVERIFY(print);
        // The corner is converted to the viewport's coordinates, where what lies outside the
        // rectangle is scrolled out of sight. In a viewport 600 wide, a corner at x = 620 would
        // fail.
        QVERIFY(
            page->viewport()->rect().contains(print->mapTo(page->viewport(), print->rect().bottomRight())));
    }

    void the_parameter_file_and_the_export_are_english_in_german()
    {
        // A plan and offers in the file too, whose lines name kinds and
        // fields.
        env.session().Plan = {{PlanEvent::lumpSum(3, 5000.00), PlanEvent::rateChange(49, 11.50)}};
        env.session().Loan.Description = "Haus";
        // The first index is the language, 0 for English and 1 for German; the second is the kind,
        // 0 for the saved file and 1 for the export.
        QByteArray files[2][2];
        for (const int german : {0, 1}) {
            // The same document is written twice with nothing changed but the language, so any
            // difference in the bytes comes from a translated text.
            useLanguage(german ? QStringLiteral("de") : QString());
            const QString saved = env.workFolder() + QStringLiteral("/loan%1.qrv").arg(german);
            const QString exported = env.workFolder() + QStringLiteral("/loan%1.wkt").arg(german);
            QVERIFY(env.document().saveAs(saved.toStdString()));
            QVERIFY(env.document().exportSchedule(exported.toStdString()).ok());
            files[german][0] = testing::fileBytes(saved);
            files[german][1] = testing::fileBytes(exported);
        }
        // The English files are checked for known words first. Two empty files would be equal too,
        // and the comparisons below would then prove nothing.
        QVERIFY(files[0][0].contains("[Payment Plan]"));
        QVERIFY(files[0][1].contains("End of Amortization"));
        QCOMPARE(files[1][0], files[0][0]);
        QCOMPARE(files[1][1], files[0][1]);
    }

    void german_figures_keep_the_decimal_point_and_the_dollar_sign()
    {
        useLanguage(QStringLiteral("de"));
        std::unique_ptr<FrameWindow> frame = env.makeFrame();
        frame->onCommand(Command::Schedule);
        QMdiSubWindow* sub = frame->workspace().area()->activeSubWindow();
        QVERIFY(sub);
        QStringList shown;
        // Collects the texts of all labels in the window, so the test does not depend on where a
        // figure stands.
        for (const QLabel* label : sub->findChildren<QLabel*>())
            shown << label->text();
        // contains() looks for a whole label, not a part of one, so the blanks after the dollar
        // sign count and the amount must have no thousands separator.
        QVERIFY2(shown.contains(QStringLiteral("$ 100000.00")), qPrintable(shown.join(u'|')));
        QVERIFY2(shown.contains(QStringLiteral("$  896.11")), qPrintable(shown.join(u'|')));
        QVERIFY2(shown.contains(QStringLiteral("10.25")), qPrintable(shown.join(u'|')));
    }

    void german_input_takes_a_decimal_point_and_names_a_decimal_comma_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<double>("amount");
        // An empty refusal marks the row whose input is accepted. In the other row the expected
        // amount is 100000.00, the loan as it was before the typing.
        QTest::newRow("a decimal point") << QStringLiteral("125000.50") << QString() << 125000.50;
        QTest::newRow("a decimal comma")
            << QStringLiteral("125000,50") << QStringLiteral("Verwenden Sie einen Dezimalpunkt: 125000.50")
            << 100000.00;
    }
    void german_input_takes_a_decimal_point_and_names_a_decimal_comma()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(double, amount);
        useLanguage(QStringLiteral("de"));
        std::unique_ptr<FrameWindow> frame = env.makeFrame();
        // The box is announced only in the row that has one; the row with the decimal point is to
        // get by without.
        if (!refusal.isEmpty())
            env.expectBox(refusal);
        EditVariablesDialog dialog(env.document(), frame.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* field = dialog.field(EditControl::Amount);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY2(env.allExpectedBoxesShown(), qPrintable(env.failures()));
        // Asked in addition to the expected boxes, so that a failure of another kind noted by env
        // stops the test as well.
        QVERIFY2(env.failures().isEmpty(), qPrintable(env.failures()));
        // OK is pressed only after accepted input, to carry 125000.50 from the dialog into the
        // session. After a refusal the dialog is left without OK, and the loan must still be the
        // old one.
        if (refusal.isEmpty())
            testing::dialogButton(&dialog, DialogControl::Ok)->click();
        QCOMPARE(env.session().Loan.Amount, amount);
    }
};

// Supplies main() with a QApplication, which has to exist before any widget. The include below it
// is needed because a class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TranslatedDesktopTest)
#include "translated_desktop_test.moc"
