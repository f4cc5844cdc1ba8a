// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The Loan Offers window as a user meets it: opened from the View menu, one
// at a time; its figures those the core computes for the document's loan
// and offers, and again with every key typed; a value it cannot take named
// in place with its offer and field while the document keeps the last one
// taken; offers added and removed; Use This Offer putting an offer into the
// loan through the document, which the other windows follow; the offers
// saved and opened again; its PRINT button's job; and its figures as a
// table to screen readers, with what changes told.
#include "accessibility/accessible_controls.h"
#include "accessibility/accessible_text.h"
#include "accessibility/listing_model.h"
#include "document/loan_document.h"
#include "formats/parameter_file.h"
#include "help/help_engine.h"
#include "model/fixed_point.h"
#include "model/loan_offers.h"
#include "model/offer_table.h"
#include "model/session.h"
#include "model/string_table.h"
#include "printing/abort_dialog.h"
#include "printing/print_job_test_support.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/comparison_windows.h"
#include "views/loan_offers_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

// Needed for OfferField columns in the test data; like any such declaration it stands at global
// scope, before the first use.
Q_DECLARE_METATYPE(quorvant::OfferField)

namespace quorvant {

namespace {

// The title of the window, and also the caption of its closing question, the title of its print
// job and the text in the abort dialog.
const QString OffersTitle = QStringLiteral("Loan Offers");

// The folder comes from the environment. When the variable is unset the result is "/name", so the
// tests that read data need it set by whoever starts them.
QString dataFile(const QString& name)
{
    return qEnvironmentVariable("QUORVANT_TEST_DATA") + u'/' + name;
}

// The file is read without text translation, so the "\r\n" line ends that the saving test looks
// for stay as they are. A file that cannot be opened gives an empty string, the same as an empty
// file.
std::string fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The rows of the figures, in their order, for a horizon of five years.
const QStringList FigureLabels = {
    QStringLiteral("Payment"),
    QStringLiteral("Mortgage insurance"),
    QStringLiteral("Escrow"),
    QStringLiteral("Dues"),
    QStringLiteral("Total first payment"),
    QStringLiteral("APR"),
    QStringLiteral("Total interest percentage"),
    QStringLiteral("In 5 years: payments"),
    QStringLiteral("In 5 years: total paid"),
    QStringLiteral("In 5 years: principal paid off"),
    QStringLiteral("Cash at closing"),
    QStringLiteral("Break-even against offer 1"),
};

// The displayed text of a cell. A figure left blank gives an empty string, by which the tests
// recognise a refused offer.
QString cellOf(const ListingModel& figures, int row, int column)
{
    return figures.index(row, column).data().toString();
}

// What the document holds of `field` of offer `offer` (0: the shared
// fields), written as the file writes it.
QString heldValue(const LoanDocument& document, int offer, OfferField field)
{
    // Amounts are written with two decimals and percentages with three, so a typed "150000" is
    // held as "150000.00" and "0.85" as "0.850".
    const SharedOfferFields& shared = document.offers().shared;
    if (offer == 0) {
        switch (field) {
        case OfferField::HomeValue:
            return QString::fromStdString(unitsText(shared.homeValue, 2));
        case OfferField::PropertyTax:
            return QString::fromStdString(unitsText(shared.propertyTax, 2));
        case OfferField::HomeownersInsurance:
            return QString::fromStdString(unitsText(shared.homeownersInsurance, 2));
        case OfferField::Dues:
            return QString::fromStdString(unitsText(shared.dues, 2));
        case OfferField::MortgageInsuranceRate:
            return QString::fromStdString(unitsText(shared.mortgageInsuranceRate, 3));
        // Takes the horizon, a plain count of years, and also any field not named above. So offer
        // 0 must be asked for shared fields only.
        default:
            return QString::number(shared.horizon);
        }
    }
    // Offers are numbered from 1 and the list from 0: offer 2 is element 1. The loan itself comes
    // first in the list. The caller must name an offer that exists, as the index is not checked.
    const OfferTerms terms =
        offersOf(document.loan(), document.offers())[static_cast<std::size_t>(offer - 1)];
    switch (field) {
    case OfferField::Rate:
        // The rate is kept as text, so "8.5" comes back as "8.5" without added zeros, unlike the
        // points and the fees.
        return QString::fromStdString(terms.rateText);
    case OfferField::Years:
        return QString::number(terms.years);
    case OfferField::Months:
        return QString::number(terms.months);
    case OfferField::Points:
        return QString::fromStdString(unitsText(terms.points, 3));
    // Takes the fees, with two decimals, and any field that is not a term of an offer; so a shared
    // field must be asked for with offer 0.
    default:
        return QString::fromStdString(unitsText(terms.fees, 2));
    }
}

} // namespace

// Each test starts with a new session and frame. Those that need several offers call readOffers()
// first and openOffers() then; they type through type() and compare the whole table with the core
// through verifyShowsTheOffers(). These two helpers and readOffers() give nothing back, so a
// failed check inside them marks the test as failed but does not end the calling test at once.
class LoanOffersWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Once for the whole run and before any window exists, so that the tables asked about later
    // have their accessible interfaces from the start.
    void initTestCase() { installAccessibility(); }
    void init();
    void cleanup();

    void the_command_opens_one_window_and_brings_it_forward_again();
    void alt_v_o_opens_it_and_f1_its_topic();
    void the_figures_are_the_cores_for_three_offers();
    void typing_a_value_computes_again_and_puts_it_into_the_document_data();
    void typing_a_value_computes_again_and_puts_it_into_the_document();
    void a_value_that_cannot_be_taken_is_named_in_place_and_the_document_keeps_the_last_data();
    void a_value_that_cannot_be_taken_is_named_in_place_and_the_document_keeps_the_last();
    void offers_are_added_and_removed_and_a_refused_text_moves_with_its_offer();
    void use_this_offer_swaps_it_with_the_loan_and_the_other_windows_follow();
    void changes_made_elsewhere_show_in_the_fields_they_changed();
    void the_offers_typed_are_saved_and_opened_again();
    void mnemonics_reach_the_fields_data();
    void mnemonics_reach_the_fields();
    void print_prints_the_offers_and_shift_previews_them();
    void print_refusals_are_shown_and_print_nothing_data();
    void print_refusals_are_shown_and_print_nothing();
    void the_figures_are_a_table_of_offers_and_rows_and_what_changes_is_told();

private:
    LoanOffersWindow* openOffers();
    // The document's loan and offers from `name` in the test data, before
    // the window opens.
    void readOffers(const QString& name);
    // Replaces the text of `field` as the keyboard does, a key at a time.
    void type(QLineEdit* field, const QString& text);
    // The window shows what the core computes for the document's loan and
    // offers, every row and every offer.
    void verifyShowsTheOffers(LoanOffersWindow* window);

    // Declared first and so destroyed last, after the frame that was made from it.
    testing::WindowTest m_env;
    std::unique_ptr<FrameWindow> m_frame;
};

void LoanOffersWindowTest::init()
{
    m_env.init();
    testing::installFakePrinters(m_env.printing().printers());
    m_frame = m_env.makeFrame();
    // Without a window manager nothing activates the frame but the program.
    m_frame->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and many tests
    // below compare it.
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

void LoanOffersWindowTest::cleanup()
{
    // The frame may be null here if init() did not get as far as making it. The windows are closed
    // while the frame still stands around them.
    if (m_frame)
        m_frame->workspace().closeAll();
    m_frame.reset();
    m_env.cleanup();
}

// Runs the command and then looks the window up in the workspace. The result is null if none is
// there, which callers test before using it.
LoanOffersWindow* LoanOffersWindowTest::openOffers()
{
    m_frame->onCommand(Command::LoanOffers);
    return m_frame->workspace().childOfType<LoanOffersWindow>();
}

void LoanOffersWindowTest::readOffers(const QString& name)
{
    Session& session = m_env.session();
    // Fills the session directly instead of opening the file through the document, so the document
    // still counts as unmodified afterwards. What was read is proved by the figures and fields
    // checked later.
    readLoanPlanAndOffers(fileBytes(dataFile(name)), session.Loan, session.Plan, session.Offers);
}

void LoanOffersWindowTest::type(QLineEdit* field, const QString& text)
{
    // A hidden field would take no keys from a user, so typing into one is a failure and not a
    // shortcut.
    QVERIFY(field && field->isVisible());
    field->setFocus();
    // With all text selected the first key replaces it. From then on the field passes through each
    // shorter text: "8.5" is first "8", then "8.", and the window reacts to all of them.
    field->selectAll();
    // An empty text would send no key at all and leave the old one in place, so the selection is
    // deleted with the Delete key.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    // Catches a field that drops a key or rewrites the text during typing.
    QCOMPARE(field->text(), text);
}

// Works the comparison out afresh from what the document holds now and checks it against the
// window cell by cell. As it ends by asking for an empty refusal line, it is meant for moments
// when no field is refused.
void LoanOffersWindowTest::verifyShowsTheOffers(LoanOffersWindow* window)
{
    const LoanDocument& document = m_env.document();
    OfferComparison expected;
    // The core must take the loan and offers too; a false result ends the check here, before any
    // results are read.
    QVERIFY(expected.compute(document.loan(), document.offers().shared,
                             offersOf(document.loan(), document.offers())));
    const std::vector<OfferTableRow> rows = offerTableRows(expected);
    const ListingModel& figures = window->figures();
    // One column for each offer compared, the loan included.
    QCOMPARE(figures.columnCount(), static_cast<int>(expected.results().size()));
    QCOMPARE(figures.rowCount(), FigureLabels.size());
    for (int c = 0; c < figures.columnCount(); ++c)
        QCOMPARE(figures.headerData(c, Qt::Horizontal).toString(), QStringLiteral("Offer %1").arg(c + 1));
    for (int r = 0; r < figures.rowCount(); ++r) {
        const QString label = figures.headerData(r, Qt::Vertical).toString();
        // The row is found by its label and not by its position, so the core's list may be in
        // another order than the window's.
        const auto core = std::find_if(rows.begin(), rows.end(), [&](const OfferTableRow& row) {
            return row.label == label.toStdString();
        });
        // Checked before the iterator is used, with the label in the message to show which row the
        // core does not have.
        QVERIFY2(core != rows.end(), qPrintable(label));
        for (int c = 0; c < figures.columnCount(); ++c) {
            std::string shown = core->cells[static_cast<std::size_t>(c)];
            if (label == QStringLiteral("Mortgage insurance")) {
                // With when it ends: the payment and its month.
                const OfferResult& result = expected.results()[static_cast<std::size_t>(c)];
                const std::string ends = insuranceEndText(expected.loan(), result);
                // The window joins two results in this row. Insurance that ends shows the payment
                // and the end on two lines, as in "41.67" over "ends with payment 99 (March
                // 2000)"; otherwise the text about the end stands alone.
                shown = result.insuranceEnds ? shown + '\n' + ends : ends;
            }
            QCOMPARE(cellOf(figures, r, c), QString::fromStdString(shown));
        }
    }
    QCOMPARE(window->refusalField()->text(), QString());
}

void LoanOffersWindowTest::the_command_opens_one_window_and_brings_it_forward_again()
{
    // Through the menu action, where most other tests call onCommand() directly.
    m_frame->action(Command::LoanOffers)->trigger();
    QCOMPARE(testing::subWindowsOf<LoanOffersWindow>(*m_frame).size(), 1);
    QMdiSubWindow* sub = testing::subWindowsOf<LoanOffersWindow>(*m_frame).front();
    auto* window = qobject_cast<LoanOffersWindow*>(sub->widget());
    QCOMPARE(window->windowTitle(), OffersTitle);
    QCOMPARE(sub->pos(), QPoint(0, 0));
    const QSize area = m_frame->workspace().area()->viewport()->size();
    // The window opens at its preferred size, but no larger than the MDI area in either direction,
    // so the test also holds on a small screen.
    QCOMPARE(sub->size(), LoanOffersWindow::InitialSize.boundedTo(area));
    QCOMPARE(m_frame->statusText()->text(),
             QStringLiteral("Offers side by side: their payments, APR and when the points pay off"));
    // The window opens with the keyboard on the figures, which the mnemonic and accessibility
    // tests start from.
    QCOMPARE(QApplication::focusWidget(), window->figuresTable());
    QAbstractButton* print = window->printButton();
    QCOMPARE(print->text(), QStringLiteral("PRINT"));
    QCOMPARE(print->size(), QSize(12, 12));
    // In the top right corner of the page, which scrolls where the window
    // is smaller than it.
    const QWidget* page = window->findChild<QScrollArea*>()->widget();
    QCOMPARE(print->parentWidget(), page);
    // QRect::right() is the last pixel inside the rectangle, hence the 1. On a page 500 wide, a
    // button from x 480 to 491 leaves 500 - 491 - 1 = 8 pixels.
    QCOMPARE(page->width() - print->geometry().right() - 1, 8);
    QCOMPARE(print->y(), 10);
    // Without offers beside it, the loan alone.
    QCOMPARE(window->offerCount(), 1);
    // The field of an offer that is not there can be asked for all the same; it exists and is
    // hidden.
    QVERIFY(!window->field(2, OfferField::Rate)->isVisible());

    testing::verifyCommandBringsItBack(
        *m_frame, sub, [this] { m_frame->onCommand(Command::LoanOffers); }, Command::PaymentTable);
    // Opening the window and bringing it forward must not count as a change to the loan.
    QVERIFY(!m_env.document().isModified());
    QVERIFY(m_env.boxes().isEmpty());
}

void LoanOffersWindowTest::alt_v_o_opens_it_and_f1_its_topic()
{
    QCOMPARE(m_frame->action(Command::LoanOffers)->text(), QStringLiteral("Loan &Offers"));
    QCOMPARE(findCommand(commandTable(), Command::LoanOffers)->hint, std::string_view("Compare Loan Offers"));
    m_frame->menuBar()->setFocus();
    // Sent to the frame's window and not to a widget, so that the key finds the menu by its
    // mnemonic as it would from a keyboard.
    QTest::keyClick(m_frame->windowHandle(), Qt::Key_V, Qt::AltModifier);
    QMenu* view = nullptr;
    // The assignment inside the condition is meant: it is repeated until a menu has popped up, and
    // leaves that menu in view for the next key.
    QTRY_VERIFY((view = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QTest::keyClick(view, Qt::Key_O);
    QTRY_VERIFY(m_frame->workspace().childOfType<LoanOffersWindow>());
    // The menu has closed again, so F1 below goes to the new window and not to a popup.
    QVERIFY(!QApplication::activePopupWidget());

    QPointer<LoanOffersWindow> window = m_frame->workspace().childOfType<LoanOffersWindow>();
    // Sent to whatever has the focus after opening, which proves that help works without a click
    // into the window first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(m_frame->helpEngine().lastTopic(), QStringLiteral("25000"));
    // The answer must be ready before close(), which asks the question while it runs.
    m_env.expectBox(QStringLiteral("OK to close window?"), IDOK);
    QVERIFY(window->parentWidget()->close());
    QTRY_VERIFY(!window);
    QCOMPARE(m_env.boxes().last().caption, OffersTitle);
}

void LoanOffersWindowTest::the_figures_are_the_cores_for_three_offers()
{
    readOffers(QStringLiteral("offers.qrv"));
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    // The loan as offer 1 and the two further offers of the file.
    QCOMPARE(window->offerCount(), 3);
    verifyShowsTheOffers(window);

    // The fields show the terms and the shared fields as the file has them.
    QCOMPARE(window->field(0, OfferField::HomeValue)->text(), QStringLiteral("120000.00"));
    // Three decimals for a percentage and, above, two for an amount: the fields are filled in the
    // form the file uses.
    QCOMPARE(window->field(0, OfferField::MortgageInsuranceRate)->text(), QStringLiteral("0.500"));
    QCOMPARE(window->field(0, OfferField::Horizon)->text(), QStringLiteral("5"));
    QCOMPARE(window->field(1, OfferField::Rate)->text(), QStringLiteral("10.25"));
    QCOMPARE(window->field(1, OfferField::Fees)->text(), QStringLiteral("1200.00"));
    QCOMPARE(window->field(2, OfferField::Points)->text(), QStringLiteral("1.000"));
    QCOMPARE(window->field(3, OfferField::Years)->text(), QStringLiteral("15"));

    // A few figures as a person checks them: the insurance of 0.5 % on
    // 100000.00 a month, ending when the balance reaches 78 % of 120000.00;
    // the 15-year offer's higher payments never pay its points back.
    const ListingModel& figures = window->figures();
    // The order on the screen is checked here against the fixed list; verifyShowsTheOffers() finds
    // rows by label and would not notice two that changed places.
    for (int r = 0; r < FigureLabels.size(); ++r)
        QCOMPARE(figures.headerData(r, Qt::Vertical).toString(), FigureLabels[r]);
    QCOMPARE(cellOf(figures, 0, 1), QStringLiteral("859.16"));
    // The limit is 78 % of 120000.00, that is 93600.00; the balance starts at 100000.00 and takes
    // 99 payments to come down to it.
    QCOMPARE(cellOf(figures, 1, 0), QStringLiteral("41.67\nends with payment 99 (March 2000)"));
    QCOMPARE(cellOf(figures, 2, 0), QStringLiteral("275.00"));
    QCOMPARE(cellOf(figures, 5, 1), QStringLiteral("10.509%"));
    // Offer 1 is what the others are measured against, so it has nothing to win back.
    QCOMPARE(cellOf(figures, 11, 0), QStringLiteral("at once"));
    // Offer 2 costs 1.000 points, or 1000.00, and 2500.00 in fees; its lower payments have made up
    // for the higher cost by payment 63.
    QCOMPARE(cellOf(figures, 11, 1), QStringLiteral("payment 63"));
    QCOMPARE(cellOf(figures, 11, 2), QStringLiteral("never"));
    // Offer 1 is the loan, and says so.
    QVERIFY(!window->useButton(1));
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("offer1Note"))->isVisible());
    // An offer beside the loan can be taken over into it, so it has the button that offer 1 lacks.
    QVERIFY(window->useButton(2)->isEnabled());
    QVERIFY(!m_env.document().isModified());
    QVERIFY(m_env.boxes().isEmpty());
}

void LoanOffersWindowTest::typing_a_value_computes_again_and_puts_it_into_the_document_data()
{
    QTest::addColumn<int>("offer");
    QTest::addColumn<OfferField>("field");
    QTest::addColumn<QString>("typed");
    // Differs from the typed text where the file writes a fixed number of decimals.
    QTest::addColumn<QString>("held"); // by the document, as its file writes it
    QTest::addColumn<bool>("loanChanges");
    QTest::newRow("offer 2's rate") << 2 << OfferField::Rate << "8.5"
                                    << "8.5" << false;
    QTest::newRow("offer 3's months") << 3 << OfferField::Months << "6"
                                      << "6" << false;
    QTest::newRow("offer 3's points") << 3 << OfferField::Points << "0.25"
                                      << "0.250" << false;
    QTest::newRow("offer 2's fees") << 2 << OfferField::Fees << "995.5"
                                    << "995.50" << false;
    // Offer 1 is the loan itself, so its rate is written into the loan record and the loan's other
    // followers have to hear of it.
    QTest::newRow("offer 1's rate, the loan's") << 1 << OfferField::Rate << "9.875"
                                                << "9.875" << true;
    QTest::newRow("offer 1's years, the loan's") << 1 << OfferField::Years << "20"
                                                 << "20" << true;
    // Also offer 1, but points and fees are kept with the offers and not in the loan record, so
    // the loan must stay as it was.
    QTest::newRow("offer 1's points") << 1 << OfferField::Points << "1.5"
                                      << "1.500" << false;
    QTest::newRow("the home value") << 0 << OfferField::HomeValue << "150000"
                                    << "150000.00" << false;
    // Zero is a value like another here and must be taken, unlike a blank field.
    QTest::newRow("the dues") << 0 << OfferField::Dues << "0"
                              << "0.00" << false;
    QTest::newRow("the mortgage insurance rate") << 0 << OfferField::MortgageInsuranceRate << "0.85"
                                                 << "0.850" << false;
    QTest::newRow("the horizon") << 0 << OfferField::Horizon << "12"
                                 << "12" << false;
}

void LoanOffersWindowTest::typing_a_value_computes_again_and_puts_it_into_the_document()
{
    QFETCH(int, offer);
    QFETCH(OfferField, field);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QFETCH(bool, loanChanges);
    readOffers(QStringLiteral("offers.qrv"));
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    // A copy and not a reference, which would follow the typing and always equal the new loan.
    const LoanRecord loanBefore = m_env.document().loan();
    int loanChanged = 0;
    connect(&m_env.document(), &LoanDocument::loanChanged, this, [&loanChanged] { ++loanChanged; });

    type(window->field(offer, field), typed);
    QVERIFY(m_env.document().isModified());
    // Only whether the signal came is compared, not how often: a text of several keys may change
    // the loan several times.
    QCOMPARE(loanChanged > 0, loanChanges);
    // The document holds the value typed, as a file would.
    QCOMPARE(heldValue(m_env.document(), offer, field), held);
    // The label carries the horizon: typing 12 must turn it into "In 12 years: total paid". The
    // fixed FigureLabels hold for five years, so they cannot be used for this row.
    if (field == OfferField::Horizon)
        QCOMPARE(window->figures().headerData(8, Qt::Vertical).toString(),
                 QStringLiteral("In %1 years: total paid").arg(typed));
    // The loan as its file would write it, which compares all the fields written in one step.
    if (!loanChanges) {
        QCOMPARE(parameterFileText(m_env.document().loan()), parameterFileText(loanBefore));
    }
    // The figures follow every key.
    verifyShowsTheOffers(window);
    // The field keeps what was typed, as it was typed.
    QCOMPARE(window->field(offer, field)->text(), typed);
    QVERIFY(m_env.boxes().isEmpty());
}

void LoanOffersWindowTest::
    a_value_that_cannot_be_taken_is_named_in_place_and_the_document_keeps_the_last_data()
{
    QTest::addColumn<int>("offer");
    QTest::addColumn<OfferField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // False where the refused value is one that all offers depend on: then every column goes blank
    // and not just that of one offer.
    QTest::addColumn<bool>("othersShown"); // the other offers' figures stay
    QTest::newRow("points out of range")
        << 2 << OfferField::Points << "12"
        << "Offer 2: Points 12.000 is out of range (0.000 to 10.000)." << true;
    // An amount may have two decimals. It is refused and not rounded, so the user sees that the
    // third one does not count.
    QTest::newRow("fees of part of a cent") << 3 << OfferField::Fees << "12.345"
                                            << "Offer 3: Fees 12.345 is not a whole number of cents." << true;
    // Points may have three decimals, so 1.234 would pass and the fourth digit makes it fail,
    // although the number is well within the range.
    QTest::newRow("points of four decimals")
        << 2 << OfferField::Points << "1.2345"
        << "Offer 2: Points 1.2345 has more than three decimals." << true;
    // The message shows the text with the comma already turned into a point, so that it can be
    // typed as shown.
    QTest::newRow("a decimal comma") << 2 << OfferField::Rate << "6,5"
                                     << "Offer 2: Rate: Use a decimal point: 6.5" << true;
    QTest::newRow("a rate that is no number") << 3 << OfferField::Rate << "7x"
                                              << "Offer 3: Rate 7x is not a number." << true;
    // Blank is refused as a missing number and not read as zero; type() empties the field with
    // Delete.
    QTest::newRow("a blank field") << 3 << OfferField::Years << ""
                                   << "Offer 3: Years needs a number." << true;
    QTest::newRow("months out of range") << 2 << OfferField::Months << "12"
                                         << "Offer 2: Months 12 is out of range (0 to 11)." << true;
    // Zero years can be right beside some months, so the two fields are judged together: 0 years
    // and 0 months are no duration.
    QTest::newRow("no payments") << 3 << OfferField::Years << "0"
                                 << "Offer 3: Years 0 and Months 0 give no payments." << true;
    // Points of 1000.00 and fees of 99000.00 make exactly 100000.00. Reaching the amount is
    // refused already, not just passing it, and neither value is out of range by itself.
    QTest::newRow("points and fees that reach the amount")
        << 2 << OfferField::Fees << "99000"
        << "Offer 2: Points 1.000 (1000.00) and Fees 99000.00 reach the amount, 100000.00." << true;
    // For offer 1 the limits of the loan's own rate hold, and all the figures go blank, since the
    // other offers are compared with this one.
    QTest::newRow("offer 1's rate, which the loan would not take")
        << 1 << OfferField::Rate << "25"
        << "Offer 1: Rate 25 is out of range (1.00 to 20.00)." << false;
    QTest::newRow("offer 1's years") << 1 << OfferField::Years << "36"
                                     << "Offer 1: Years 36 is out of range (0 to 35)." << false;
    QTest::newRow("a blank home value") << 0 << OfferField::HomeValue << ""
                                        << "Home value needs a number." << false;
    // The horizon is shared by all offers, so the message names no offer and no column keeps its
    // figures.
    QTest::newRow("a horizon out of range") << 0 << OfferField::Horizon << "40"
                                            << "Horizon 40 is out of range (1 to 35)." << false;
    QTest::newRow("a negative tax") << 0 << OfferField::PropertyTax << "-5"
                                    << "Property tax -5.00 is out of range (0.00 to 999999.99)." << false;
}

void LoanOffersWindowTest::a_value_that_cannot_be_taken_is_named_in_place_and_the_document_keeps_the_last()
{
    QFETCH(int, offer);
    QFETCH(OfferField, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, othersShown);
    readOffers(QStringLiteral("offers.qrv"));
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    // Loan and offers together as one text, so that a change in any field written shows up in the
    // comparison below.
    const std::string fileBefore = parameterFileText(m_env.document().loan(), {}, m_env.document().offers());
    QLineEdit* edited = window->field(offer, field);
    const QString before = edited->text();

    type(edited, typed);
    // The text in the window takes the place of a message box; none may have appeared by the end
    // of the test.
    QCOMPARE(window->refusalField()->text(), message);
    QVERIFY(window->refusalField()->isVisible());
    // The document keeps what it had; the field keeps what was typed.
    QCOMPARE(parameterFileText(m_env.document().loan(), {}, m_env.document().offers()), fileBefore);
    QCOMPARE(edited->text(), typed);
    // That offer's figures are empty; the others' stay, unless the shared
    // fields or offer 1 are refused, which every offer needs.
    const ListingModel& figures = window->figures();
    QCOMPARE(figures.columnCount(), 3);
    for (int c = 0; c < 3; ++c) {
        // With offer 2 refused alone, c = 1 is blank while 0 and 2 keep their figures. With
        // othersShown false, all three are blank.
        const bool refused = !othersShown || c + 1 == offer;
        QCOMPARE(cellOf(figures, 0, c).isEmpty(), refused);
        // Offer 1 has no such button, so the loop starts asking at the second column. An offer
        // that cannot be computed cannot be taken over either.
        if (c > 0)
            QCOMPARE(window->useButton(c + 1)->isEnabled(), !refused);
    }
    // The rows stay with their labels while cells are blank, so the table does not jump during
    // typing.
    QCOMPARE(figures.rowCount(), FigureLabels.size());
    QVERIFY(m_env.boxes().isEmpty());

    // Put right, the figures and the document take it again.
    type(edited, before);
    QCOMPARE(window->refusalField()->text(), QString());
    verifyShowsTheOffers(window);
    // Typing the old text again brings the document to the same file text as at the start, with
    // nothing left from the keys in between.
    QCOMPARE(parameterFileText(m_env.document().loan(), {}, m_env.document().offers()), fileBefore);
}

void LoanOffersWindowTest::offers_are_added_and_removed_and_a_refused_text_moves_with_its_offer()
{
    readOffers(QStringLiteral("offers.qrv"));
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    // A copy from before the changes, to tell later which of the file's offers has moved.
    const LoanOffers fromFile = m_env.document().offers();

    // Alt+A: offer 4, a copy of the loan's offer, the keyboard on its rate.
    QTest::keyClick(window->figuresTable(), Qt::Key_A, Qt::AltModifier);
    // Waits for the shortcut to take effect before anything else is compared.
    QTRY_COMPARE(window->offerCount(), 4);
    // The loan is not in this list, so four offers on the screen are three further ones here.
    QCOMPARE(m_env.document().offers().further.size(), 3u);
    QVERIFY(m_env.document().offers().further[2] ==
            loanAsOffer(m_env.document().loan(), m_env.document().offers()));
    QCOMPARE(QApplication::focusWidget(), window->field(4, OfferField::Rate));
    // The rate is selected, so the first key typed replaces the copied value.
    QCOMPARE(window->field(4, OfferField::Rate)->selectedText(), QStringLiteral("10.25"));
    // Four offers are the most the window takes, the loan included.
    QVERIFY(!window->addButton()->isEnabled());
    QVERIFY(m_env.document().isModified());
    verifyShowsTheOffers(window);

    // Offer 3 refused; offer 2 removed: offer 3 becomes offer 2 with the
    // text typed, and is named so.
    type(window->field(3, OfferField::Points), QStringLiteral("11"));
    QCOMPARE(window->refusalField()->text(),
             QStringLiteral("Offer 3: Points 11.000 is out of range (0.000 to 10.000)."));
    // Removing an offer moves those after it down by one: offer 3 becomes 2 and offer 4 becomes 3.
    QTest::mouseClick(window->removeButton(2), Qt::LeftButton);
    QCOMPARE(window->offerCount(), 3);
    QCOMPARE(m_env.document().offers().further.size(), 2u);
    // The document still has the file's points for this offer, while the refused 11 lives in the
    // field alone. Both have to move to the new place, and the next lines check the text.
    QVERIFY(m_env.document().offers().further[0] == fromFile.further[1]);
    QCOMPARE(window->field(2, OfferField::Points)->text(), QStringLiteral("11"));
    QCOMPARE(window->field(2, OfferField::Rate)->text(), QStringLiteral("9.5"));
    QCOMPARE(window->refusalField()->text(),
             QStringLiteral("Offer 2: Points 11.000 is out of range (0.000 to 10.000)."));
    // The copy of the loan that was offer 4.
    QCOMPARE(window->field(3, OfferField::Rate)->text(), QStringLiteral("10.25"));
    // There is room for a fourth offer again.
    QVERIFY(window->addButton()->isEnabled());
    // The focus stays at the same number, which now removes the offer that moved up.
    QCOMPARE(QApplication::focusWidget(), window->removeButton(2));

    // Removed from the keyboard, the last one: the keyboard goes to the
    // one before.
    window->removeButton(3)->setFocus();
    // Space presses a button that has the focus, as on the keyboard.
    QTest::keyClick(window->removeButton(3), Qt::Key_Space);
    QCOMPARE(window->offerCount(), 2);
    QCOMPARE(QApplication::focusWidget(), window->removeButton(2));
    QTest::keyClick(window->removeButton(2), Qt::Key_Space);
    QCOMPARE(window->offerCount(), 1);
    // No further offer is left and so no remove button to go to.
    QCOMPARE(QApplication::focusWidget(), window->addButton());
    QVERIFY(m_env.document().offers().further.empty());
    // The refused text belonged to the offer just removed, and its message must go with it.
    QCOMPARE(window->refusalField()->text(), QString());
    verifyShowsTheOffers(window);
    QVERIFY(m_env.boxes().isEmpty());
}

void LoanOffersWindowTest::use_this_offer_swaps_it_with_the_loan_and_the_other_windows_follow()
{
    readOffers(QStringLiteral("offers.qrv"));
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    m_frame->onCommand(Command::PaymentTable);
    auto* payments = m_frame->workspace().childOfType<PaymentTableWindow>();
    QVERIFY(payments);
    // Reads the first row's description in the payment table's accessible interface. A window
    // without figures gives an empty text, which fails the comparison instead of crashing.
    const auto firstRate = [payments] {
        return payments->figures() ? QAccessible::queryAccessibleInterface(payments->figures())
                                         ->tableInterface()
                                         ->rowDescription(0)
                                   : QString();
    };
    QCOMPARE(firstRate(), QStringLiteral("10.25%"));
    // Opening the payment table brought that window to the front; the click below is meant for
    // this one.
    m_frame->workspace().focus(window);

    QTest::mouseClick(window->useButton(3), Qt::LeftButton);
    const LoanRecord& loan = m_env.document().loan();
    QCOMPARE(loan.IntrateText, std::string("9.5"));
    QCOMPARE(loan.Years, Int16{15});
    // Points are held in thousandths and fees in cents: 2'000 is the 2.000 and 150'000 the 1500.00
    // that the fields show.
    QCOMPARE(m_env.document().offers().points, 2'000);
    QCOMPARE(m_env.document().offers().fees, 150'000LL);
    QVERIFY(m_env.document().isModified());
    // The loan's own terms are offer 3 now.
    QCOMPARE(window->field(1, OfferField::Rate)->text(), QStringLiteral("9.5"));
    QCOMPARE(window->field(1, OfferField::Years)->text(), QStringLiteral("15"));
    QCOMPARE(window->field(1, OfferField::Points)->text(), QStringLiteral("2.000"));
    // The loan's former terms take the place of the offer used, so that nothing is lost and the
    // step can be undone.
    QCOMPARE(window->field(3, OfferField::Rate)->text(), QStringLiteral("10.25"));
    QCOMPARE(window->field(3, OfferField::Years)->text(), QStringLiteral("30"));
    QCOMPARE(window->field(3, OfferField::Fees)->text(), QStringLiteral("1200.00"));
    verifyShowsTheOffers(window);
    // Break-even is against the offer taken.
    QCOMPARE(cellOf(window->figures(), 11, 0), QStringLiteral("at once"));
    // The payment table shows the loan as it is now.
    QCOMPARE(firstRate(), QStringLiteral("9.50%"));

    // Used again, it goes back.
    QTest::mouseClick(window->useButton(3), Qt::LeftButton);
    // A swap made twice must restore the loan, with no rounding or lost field on the way.
    QCOMPARE(m_env.document().loan().IntrateText, std::string("10.25"));
    QCOMPARE(window->field(3, OfferField::Rate)->text(), QStringLiteral("9.5"));
    QCOMPARE(firstRate(), QStringLiteral("10.25%"));
    verifyShowsTheOffers(window);
    QVERIFY(m_env.boxes().isEmpty());
}

void LoanOffersWindowTest::changes_made_elsewhere_show_in_the_fields_they_changed()
{
    readOffers(QStringLiteral("offers.qrv"));
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    // A refused text the user left in offer 2.
    type(window->field(2, OfferField::Fees), QStringLiteral("12,5"));

    // Edit Variables: a new rate and amount for the loan.
    m_env.document().changeLoan([](LoanRecord& loan) {
        loan.setIntrateText("8");
        loan.setAmountText("150000");
    });
    // The field of the loan's own offer takes the new rate at once.
    QCOMPARE(window->field(1, OfferField::Rate)->text(), QStringLiteral("8"));
    // The loan's change did not touch this field, so the text the user left there stays, with its
    // message.
    QCOMPARE(window->field(2, OfferField::Fees)->text(), QStringLiteral("12,5"));
    QCOMPARE(window->refusalField()->text(), QStringLiteral("Offer 2: Fees: Use a decimal point: 12.5"));
    // The payment for the new amount and rate together: 150000 at 8 % over 30 years.
    QCOMPARE(cellOf(window->figures(), 0, 0), QStringLiteral("1100.65"));
    // Offer 2 remains without figures as long as its fees are refused, even though the loan below
    // it has changed.
    QVERIFY(cellOf(window->figures(), 0, 1).isEmpty());

    // The file again, its offers as they are: every field shows it, the
    // text left refused too.
    QVERIFY(m_env.document().openFile(dataFile(QStringLiteral("offers.qrv")).toStdString()));
    QCOMPARE(window->field(1, OfferField::Rate)->text(), QStringLiteral("10.25"));
    // Opening a file fills all the fields again. The document held 2500.00 for the fees all along,
    // so looking for changed values alone would leave the refused "12,5" standing.
    QCOMPARE(window->field(2, OfferField::Fees)->text(), QStringLiteral("2500.00"));
    QCOMPARE(window->refusalField()->text(), QString());
    verifyShowsTheOffers(window);

    // Another file: its offers, whatever was typed.
    type(window->field(3, OfferField::Rate), QStringLiteral("0"));
    // Copied under a bare name, into the folder the program runs in, and opened from there.
    // QFile::copy() does not overwrite and fails if the name is taken.
    QVERIFY(QFile::copy(dataFile(QStringLiteral("default.qrv")), QStringLiteral("plain.qrv")));
    QVERIFY(m_env.document().openFile("plain.qrv"));
    // This file has no further offers, so the columns of the earlier one must go, together with
    // the rate refused in offer 3.
    QCOMPARE(window->offerCount(), 1);
    QCOMPARE(window->field(1, OfferField::Rate)->text(), QStringLiteral("10.25"));
    QCOMPARE(window->field(0, OfferField::HomeValue)->text(), QStringLiteral("0.00"));
    QCOMPARE(window->refusalField()->text(), QString());
    verifyShowsTheOffers(window);
    // Back again, to show that the columns and fields of removed offers are filled anew and keep
    // nothing of the earlier texts.
    QVERIFY(m_env.document().openFile(dataFile(QStringLiteral("offers.qrv")).toStdString()));
    QCOMPARE(window->offerCount(), 3);
    QCOMPARE(window->field(2, OfferField::Fees)->text(), QStringLiteral("2500.00"));
    verifyShowsTheOffers(window);
    QVERIFY(m_env.boxes().isEmpty());
}

void LoanOffersWindowTest::the_offers_typed_are_saved_and_opened_again()
{
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    type(window->field(0, OfferField::HomeValue), QStringLiteral("125000"));
    type(window->field(0, OfferField::MortgageInsuranceRate), QStringLiteral("0.55"));
    type(window->field(1, OfferField::Fees), QStringLiteral("900"));
    // The new offer begins as a copy of offer 1, with the 900.00 of fees just typed. The order
    // matters: fees typed after this would not be in offer 2.
    QTest::mouseClick(window->addButton(), Qt::LeftButton);
    type(window->field(2, OfferField::Rate), QStringLiteral("9.625"));
    type(window->field(2, OfferField::Points), QStringLiteral("1.25"));
    QVERIFY(m_env.document().saveAs("typed.qrv"));
    // Saving counts as the point from which changes are reckoned.
    QVERIFY(!m_env.document().isModified());
    const std::string saved = fileBytes(QStringLiteral("typed.qrv"));
    // Looks for the section heading and its first entry together, which also fixes their order and
    // the line ends. The whole file is shown if they are missing.
    QVERIFY2(saved.find("[Loan Offers]\r\nHomeValue=125000.00\r\n") != std::string::npos, saved.c_str());
    QVERIFY(saved.find("MortgageInsuranceRate=0.550\r\n") != std::string::npos);
    QVERIFY(saved.find("Fees=900.00\r\n") != std::string::npos);
    // Rate, years, months, points and fees. Only the rate and the points were typed for this
    // offer; 30, 0 and 900.00 came with the copy.
    QVERIFY(saved.find("Offer2=9.625, 30, 0, 1.250, 900.00\r\n") != std::string::npos);
    // Kept as a copy, because the window's own table is replaced when the other file is opened.
    const ListingTable typedFigures = window->figures().table();

    // Another file, then this one again: the window shows it as typed.
    QVERIFY(QFile::copy(dataFile(QStringLiteral("default.qrv")), QStringLiteral("plain.qrv")));
    QVERIFY(m_env.document().openFile("plain.qrv"));
    QCOMPARE(window->offerCount(), 1);
    QVERIFY(m_env.document().openFile("typed.qrv"));
    QCOMPARE(window->offerCount(), 2);
    // Typed as "125000"; after the file has been read the field shows the form written there, with
    // two decimals.
    QCOMPARE(window->field(0, OfferField::HomeValue)->text(), QStringLiteral("125000.00"));
    QCOMPARE(window->field(2, OfferField::Rate)->text(), QStringLiteral("9.625"));
    QCOMPARE(window->field(2, OfferField::Points)->text(), QStringLiteral("1.250"));
    // The sizes must agree before the loop below uses one table's row numbers in the other.
    QCOMPARE(window->figures().table().rows.size(), typedFigures.rows.size());
    for (std::size_t r = 0; r < typedFigures.rows.size(); ++r)
        QCOMPARE(window->figures().table().rows[r].cells, typedFigures.rows[r].cells);
    // Filling the fields from a file sets their texts, and this must not be taken for typing.
    QVERIFY(!m_env.document().isModified());
    QVERIFY(m_env.boxes().isEmpty());
}

void LoanOffersWindowTest::mnemonics_reach_the_fields_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("offer");
    QTest::addColumn<OfferField>("field");
    QTest::newRow("Alt+M, the home value") << int{Qt::Key_M} << 0 << OfferField::HomeValue;
    QTest::newRow("Alt+T, the property tax") << int{Qt::Key_T} << 0 << OfferField::PropertyTax;
    QTest::newRow("Alt+I, the homeowner's insurance")
        << int{Qt::Key_I} << 0 << OfferField::HomeownersInsurance;
    QTest::newRow("Alt+D, the dues") << int{Qt::Key_D} << 0 << OfferField::Dues;
    QTest::newRow("Alt+G, the mortgage insurance rate")
        << int{Qt::Key_G} << 0 << OfferField::MortgageInsuranceRate;
    QTest::newRow("Alt+Z, the horizon") << int{Qt::Key_Z} << 0 << OfferField::Horizon;
    // Of the offers, the first is the one whose fields are reached by letters here; the rows above
    // go to the shared fields.
    QTest::newRow("Alt+R, offer 1's rate") << int{Qt::Key_R} << 1 << OfferField::Rate;
    QTest::newRow("Alt+Y, offer 1's years") << int{Qt::Key_Y} << 1 << OfferField::Years;
    QTest::newRow("Alt+N, offer 1's months") << int{Qt::Key_N} << 1 << OfferField::Months;
    QTest::newRow("Alt+P, offer 1's points") << int{Qt::Key_P} << 1 << OfferField::Points;
    QTest::newRow("Alt+S, offer 1's fees") << int{Qt::Key_S} << 1 << OfferField::Fees;
}

void LoanOffersWindowTest::mnemonics_reach_the_fields()
{
    QFETCH(int, key);
    QFETCH(int, offer);
    QFETCH(OfferField, field);
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    // The start is away from all the fields, so that the key has to move the focus.
    QCOMPARE(QApplication::focusWidget(), window->figuresTable());
    // Sent to the frame's window, where the menus' letters compete with those of the fields.
    QTest::keyClick(m_frame->windowHandle(), static_cast<Qt::Key>(key), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), window->field(offer, field));
    // No menu of the frame took the key.
    QVERIFY(!QApplication::activePopupWidget());
}

void LoanOffersWindowTest::print_prints_the_offers_and_shift_previews_them()
{
    // Fixes the paper, on which the number of pages depends; restoreSystemPaper() at the end takes
    // the setting back for the tests that follow.
    testing::useLetterPaperWithoutSpooler();
    const QString fileName = m_env.workFolder() + QStringLiteral("/offers.pdf");
    QStringList asked;
    testing::answerPdfFileName(m_env.printing().printers(), fileName, &asked);
    readOffers(QStringLiteral("offers.qrv"));
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);

    QString abortLine;
    // The click below blocks until printing is done, so the abort dialog can be seen only by a
    // timer that fires meanwhile. Its text is copied, as the dialog is gone afterwards.
    QTimer::singleShot(0, window, [&] {
        if (auto* abort = qobject_cast<AbortDialog*>(testing::visibleAbortDialog()))
            abortLine = abort->textLine()->text();
    });
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    QCOMPARE(asked, QStringList{OffersTitle});
    QCOMPARE(abortLine, OffersTitle);
    QCOMPARE(testing::pdfInfo(fileName, QStringLiteral("Title")), OffersTitle);
    const QString printed = testing::pdfText(fileName);
    // The message shows the first 400 characters of the printout, enough to see what was printed
    // instead.
    QVERIFY2(printed.contains(QStringLiteral("[ LOAN OFFERS ]")), qPrintable(printed.left(400)));
    QVERIFY(printed.contains(QStringLiteral("Offer 3")));
    // The APR of offer 2, the same figure as in the window.
    QVERIFY(printed.contains(QStringLiteral("10.509%")));
    const int pages = testing::pdfInfo(fileName, QStringLiteral("Pages")).toInt();
    // More than one page, so that comparing the page counts below means something.
    QVERIFY(pages > 1);

    int previewed = 0;
    // Set up before the click, since the preview is modal and the click does not return while it
    // is open. The handler counts the pages and then closes it.
    testing::WhenModalShows<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
        previewed = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->reject();
    });
    QTest::mouseClick(window->printButton(), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(preview.shown());
    // Preview and print must break the pages in the same places.
    QCOMPARE(previewed, pages);
    QVERIFY(m_env.boxes().isEmpty());
    testing::restoreSystemPaper();
}

void LoanOffersWindowTest::print_refusals_are_shown_and_print_nothing_data()
{
    QTest::addColumn<bool>("printerGone");
    // The beginning of the text, as a box may say more after it.
    QTest::addColumn<QString>("message");
    QTest::newRow("the chosen printer is gone") << true << QStringLiteral("Can not print loan offers");
    QTest::newRow("offers the file holds refused")
        << false << QStringLiteral("Offer 1: Fees -100.00 is out of range (0.00 to 99999.99).");
}

void LoanOffersWindowTest::print_refusals_are_shown_and_print_nothing()
{
    QFETCH(bool, printerGone);
    QFETCH(QString, message);
    const QString fileName = m_env.workFolder() + QStringLiteral("/offers.pdf");
    // A file name is ready in both cases, so that a missing file at the end shows the refusal and
    // not an unanswered question.
    testing::answerPdfFileName(m_env.printing().printers(), fileName);
    if (printerGone) {
        // Must come before the click, which is when the printer is needed.
        testing::chooseAPrinterThatIsGone(m_env.printing().printers());
        readOffers(QStringLiteral("offers.qrv"));
    } else {
        readOffers(QStringLiteral("hand-edited-offers.qrv"));
    }
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    // Values from a file are checked like typed ones: the window names the refused fees as soon as
    // it opens, and printing repeats the same text in a box.
    if (!printerGone)
        QVERIFY(window->refusalField()->text().startsWith(message));
    m_env.expectBox(message);
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    QCOMPARE(m_env.boxes().size(), 1);
    QVERIFY(m_env.boxes().front().text.startsWith(message));
    QCOMPARE(m_env.boxes().front().caption, QStringLiteral("PRINT"));
    // Nothing may be left behind, not even an empty file.
    QVERIFY(!QFile::exists(fileName));
}

void LoanOffersWindowTest::the_figures_are_a_table_of_offers_and_rows_and_what_changes_is_told()
{
    readOffers(QStringLiteral("offers.qrv"));
    LoanOffersWindow* window = openOffers();
    QVERIFY(window);
    QTableView* table = window->figuresTable();
    QCOMPARE(QApplication::focusWidget(), table);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(table);
    QVERIFY(shown);
    QCOMPARE(shown->role(), QAccessible::Table);
    // Spoken as a name of its own, with a small "o", and not taken from the window's title.
    QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("Loan offers"));
    QAccessibleTableInterface* cells = shown->tableInterface();
    QCOMPARE(cells->columnCount(), 3);
    QCOMPARE(cells->rowCount(), FigureLabels.size());
    QCOMPARE(cells->columnDescription(1), QStringLiteral("Offer 2"));
    QCOMPARE(cells->rowDescription(5), QStringLiteral("APR"));
    // A screen reader hears each figure with its offer, a row's first with
    // its row too; no header object says them again.
    QCOMPARE(cells->cellAt(5, 0)->text(QAccessible::Name), QStringLiteral("APR, Offer 1 10.740%"));
    // Without the row's label, which is heard with the first figure of the row alone; otherwise it
    // would be repeated for each offer.
    QCOMPARE(cells->cellAt(5, 1)->text(QAccessible::Name), QStringLiteral("Offer 2 10.509%"));
    QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name),
             QStringLiteral("Mortgage insurance, Offer 1 41.67\nends with payment 99 (March 2000)"));
    // Header cells reported here would make a screen reader say the offer a second time, after the
    // cell's own name.
    QVERIFY(cells->cellAt(5, 1)->tableCellInterface()->columnHeaderCells().isEmpty());

    // The keyboard is on a figure; Down and Right move it.
    QTRY_VERIFY(table->currentIndex().isValid());
    QCOMPARE(table->currentIndex(), table->model()->index(0, 0));
    // From row 0, column 0, Down leads to row 1 and Right to column 1.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
    // The accessible side must name the same cell as the view's current index, or a reader would
    // speak another figure than the one the keyboard is on.
    QAccessibleInterface* focused = shown->focusChild();
    QVERIFY(focused && focused->tableCellInterface());
    QCOMPARE(focused->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(focused->tableCellInterface()->columnIndex(), 1);

    // Typing: the figures that change are told to the field typed in, by
    // offer; a refusal is told in their place.
    QLineEdit* rate = window->field(2, OfferField::Rate);
    type(rate, QStringLiteral("9"));
    // What was last told to the field being typed in, where the keyboard is, and not to the table.
    const QString told = announcement(rate);
    QVERIFY2(told.startsWith(QStringLiteral("Offer 2: Payment 804.63, ")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("APR ")), qPrintable(told));
    // The rate of offer 2 leaves offer 3 as it was, and what did not change is not read out.
    QVERIFY2(!told.contains(QStringLiteral("Offer 3")), qPrintable(told));
    // Makes the text "9,", which is refused; the message suggests "9.", the same text with a
    // point.
    QTest::keyClick(rate, Qt::Key_Comma);
    QCOMPARE(announcement(rate), QStringLiteral("Offer 2: Rate: Use a decimal point: 9."));
    // The refused offer's figures are empty, and say nothing.
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QString());
    // The neighbour keeps its figure. Its name has no "Payment" in front, since it is not in the
    // first column.
    QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("Offer 3 1044.23"));
    // The cell the keyboard was on stays through every change.
    QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
    QVERIFY(m_env.boxes().isEmpty());
}

} // namespace quorvant

// QTEST_MAIN makes the QApplication that these widgets need. The moc output below belongs to the
// class declared in this source.
QTEST_MAIN(quorvant::LoanOffersWindowTest)
#include "loan_offers_window_test.moc"
