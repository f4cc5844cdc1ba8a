// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/schedule_window.h"

#include "accessibility/accessible_controls.h"
#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/help_context.h"
#include "dialogkit/message_box.h"
#include "dialogkit/own_colours.h"
#include "document/loan_document.h"
#include "integration/pictures.h"
#include "model/format.h"
#include "model/what_if.h"
#include "views/schedule_what_if.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdint>

namespace quorvant {

namespace {

// The template's form and where its listing and the listing's frame stand
// in it (dialog units).
constexpr int FormWidth = 322;
// The two margins below come from these sizes: 322 - 303 leaves 19 units right of the listing, and
// 224 - 212 leaves 12 units below it. ScheduleForm::resizeEvent holds them at other form sizes, so
// a change here moves the listing at every size.
constexpr int FormHeight = 224;
constexpr int ListingX = 18;
constexpr int ListingY = 90;
constexpr int ListingRightMargin = FormWidth - 303;   // the listing is 285 wide
constexpr int ListingBottomMargin = FormHeight - 212; // and 122 high
constexpr int FrameX = 15;
constexpr int FrameY = 80;
constexpr int FrameGap = 4; // the frame reaches 4 units right of and below the listing
constexpr int MinimumListingWidth = 60;
constexpr int MinimumListingHeight = 24;

// The value is shown modulo 65536: 360 stays "360", -1 shows as "65535" and 70000 as "4464".
QString unsignedText(int value)
{
    return QString::number(static_cast<std::uint16_t>(value));
}

// The parent owns the button. Its object name is made from the control id, as in "button%1", so
// that it can be looked up by id.
QPushButton* pushButtonAt(QWidget* parent, const DialogUnits& units, int id, const QString& caption, int x,
                          int y, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    placeAt(button, units, x, y, width, height);
    return button;
}

} // namespace

// Builds the controls first, then fills them, and sizes the form last. Positions are in dialog
// units of the template.
ScheduleForm::ScheduleForm(LoanDocument& document, const std::string& listing, int helpTopic, QWidget* window)
    : QWidget(window), m_document(document)
{
    setObjectName(QStringLiteral("STARTTAB"));
    // The font has to be set before the units are made from it. resizeEvent makes its own units
    // from the same font, so both convert alike.
    setFont(dialogFont());
    setHelpContext(this, helpTopic);
    const DialogUnits units(font());

    dialogs::useTextOnWhite(this, colours::Blue);

    placeAt(new Shade(Shade::GroupFrame, this), units, 15, 12, 292, 45);
    // Gets its place in resizeEvent, as the listing does. It is made before the column headings,
    // which therefore lie above it where they overlap.
    m_listingFrame = new Shade(Shade::GroupFrame, this);
    dialogs::labelAt(this, units, tr("Mortgage Amount:"), 25, 17, 62, 8);
    // The text given here is a placeholder; fillHeader replaces it before the constructor ends.
    dialogs::labelAt(this, units, QStringLiteral("$ 999999.99"), 89, 17, 44, 8, ScheduleControl::Amount);
    dialogs::labelAt(this, units, tr("Interest Rate:"), 25, 30, 55, 8);
    dialogs::labelAt(this, units, QString(), 73, 30, 20, 8, ScheduleControl::InterestRate);
    dialogs::labelAt(this, units, tr("Balloon Payment:"), 25, 44, 60, 9);
    dialogs::labelAt(this, units, QStringLiteral("300"), 86, 44, 17, 8, ScheduleControl::Balloon);
    dialogs::labelAt(this, units, tr("Payments:"), 149, 17, 36, 8);
    dialogs::labelAt(this, units, QString(), 186, 17, 22, 8, ScheduleControl::Payments);
    dialogs::labelAt(this, units, tr("Year End:"), 221, 17, 35, 8);
    dialogs::labelAt(this, units, QString(), 257, 17, 38, 8, ScheduleControl::YearEnd);
    QLabel* paymentLabel = dialogs::labelAt(this, units, tr("Payment Amount:"), 111, 30, 58, 8);
    showAsFigure(dialogs::labelAt(this, units, QString(), 171, 30, 45, 8, ScheduleControl::PaymentAmount),
                 paymentLabel);
    // "Year:" and "Annual Payments:" are wider than the template's boxes.
    dialogs::labelAt(this, units, tr("Year:"), 222, 30, 19, 8);
    dialogs::labelAt(this, units, QString(), 242, 30, 22, 8, ScheduleControl::Year);

    m_listing = new QPlainTextEdit(this);
    m_listing->setObjectName(QStringLiteral("listing%1").arg(ScheduleControl::Listing));
    m_listing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A window narrower than the listing scrolls it; its columns never wrap.
    m_listing->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listing->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the listing for the buttons instead of going into the text; the tab order set
    // below depends on it.
    m_listing->setTabChangesFocus(true);
    m_listing->document()->setDocumentMargin(2);
    // Tab stops every 32 dialog units, where the column headings stand.
    m_listing->setTabStopDistance(units.x(32));

    dialogs::labelAt(this, units, tr("PRINCIPAL"), 79, 82, 42, 8)
        ->setObjectName(QStringLiteral("headingPrincipal"));
    dialogs::labelAt(this, units, tr("INTEREST"), 145, 82, 45, 8)
        ->setObjectName(QStringLiteral("headingInterest"));
    dialogs::labelAt(this, units, tr("BALANCE"), 210, 82, 36, 8)
        ->setObjectName(QStringLiteral("headingBalance"));
    dialogs::iconAt(this, units, QStringLiteral("loan"), tr("House"), 283, 34, units.size(18, 20));
    dialogs::labelAt(this, units, tr("Annual Payments:"), 111, 44, 61, 8);
    dialogs::labelAt(this, units, QStringLiteral("Text"), 173, 44, 16, 8, ScheduleControl::AnnualPayments);
    m_remainingBalance = pushButtonAt(this, units, ScheduleControl::RemainingBalance,
                                      tr("&Remaining Balance"), 57, 61, 71, 14);
    m_largerPayments =
        pushButtonAt(this, units, ScheduleControl::LargerPayments, tr("&Larger Payments"), 196, 61, 68, 14);
    // The buttons stand above the listing, yet the keyboard starts on the listing and reaches them
    // after it.
    QWidget::setTabOrder(m_listing, m_remainingBalance);
    QWidget::setTabOrder(m_remainingBalance, m_largerPayments);
    connect(m_largerPayments, &QPushButton::clicked, this, &ScheduleForm::openLargerPayments);
    connect(m_remainingBalance, &QPushButton::clicked, this, &ScheduleForm::openRemainingBalance);

    // Has to follow the last value label: fillHeader uses what valueField finds without a check
    // for null.
    fillHeader();
    QString shown = QString::fromUtf8(listing);
    // Only the shown copy gets plain line feeds; the string passed in keeps its CR LF pairs. Each
    // listing line is then one text block, and the caret's block number is what
    // ResultWindow::showListing reports as the current line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_listing->setPlainText(shown);
    // Comes last because resizeEvent uses both the listing and its frame, which must exist by
    // then.
    resize(units.size(FormWidth, FormHeight));
}

void ScheduleForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The header keeps its place; the listing and its frame keep their
    // margins to the form's edges, but never shrink below a few rows.
    const DialogUnits units(font());
    // At the template's width this is 322 - (18 + 19) = 285 units. Below 60 + 37 = 97 units the
    // minimum wins, and the listing runs past the form's right edge rather than shrinking further.
    const int listingWidth =
        std::max(units.x(MinimumListingWidth), width() - units.x(ListingX + ListingRightMargin));
    // Likewise 224 - (90 + 12) = 122 units at the template's height; the minimum of 24 takes over
    // below 126.
    const int listingHeight =
        std::max(units.y(MinimumListingHeight), height() - units.y(ListingY + ListingBottomMargin));
    const QRect listing(units.x(ListingX), units.y(ListingY), listingWidth, listingHeight);
    m_listing->setGeometry(listing);
    // The frame starts 3 units left of the listing and 10 above it, which leaves room inside it
    // for the column headings at y 82.
    m_listingFrame->setGeometry(QRect(QPoint(units.x(FrameX), units.y(FrameY)),
                                      listing.bottomRight() + QPoint(units.x(FrameGap), units.y(FrameGap))));
}

// Null when no label of the form is named "field" followed by this id.
QLabel* ScheduleForm::valueField(int id) const
{
    return findChild<QLabel*>(QStringLiteral("field%1").arg(id));
}

void ScheduleForm::fillHeader()
{
    const LoanRecord& loan = m_document.loan();
    valueField(ScheduleControl::Amount)->setText(QStringLiteral("$ ") + QString::fromUtf8(loan.AmountText));
    // Whole years count NumPay payments each, and every odd month counts as one more: 12 a year
    // for 30 years and 5 months gives 365.
    valueField(ScheduleControl::Payments)->setText(unsignedText(loan.NumPay * loan.Years + loan.Months));
    valueField(ScheduleControl::InterestRate)->setText(QString::fromUtf8(loan.IntrateText));
    // Months count from 0 here. Outside 0 to 11 no label is asked for, and the field stays empty
    // as it was made.
    if (loan.Enmnth >= 0 && loan.Enmnth < 12) {
        valueField(ScheduleControl::YearEnd)
            ->setText(QString::fromStdString(shownPeriodLabel(12, loan.Enmnth)));
    }
    valueField(ScheduleControl::Year)->setText(unsignedText(loan.Year));
    valueField(ScheduleControl::Balloon)->setText(unsignedText(loan.Balloon));
    valueField(ScheduleControl::PaymentAmount)
        ->setText(QString::fromUtf8(format("$ %7.2f", loan.PaymentAmount)));
    valueField(ScheduleControl::AnnualPayments)->setText(unsignedText(loan.NumPay));
}

// Keys that a child of the form leaves unhandled arrive here too. Esc counts only without
// modifiers; other keys go on to QWidget.
void ScheduleForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The window stays, empty, until the user closes it.
    hide();
    // The form is still handling its own key event, so its deletion waits for the event loop. When
    // the listing goes with it, the handler set in ResultWindow::takeFocusOn gives the focus back
    // to the window.
    deleteLater();
}

// The loan is checked before the dialog is made; a refusal shows its reason and nothing is
// recomputed.
void ScheduleForm::openLargerPayments()
{
    if (const Outcome allowed = CheckLargerPayment(m_document.loan()); !allowed) {
        messageBox(focusWindow(), QString::fromUtf8(allowed.reason()), tr("Additional Payment"),
                   MB_ICONSTOP | MB_OK);
        return;
    }
    // While the dialog runs, each usable amount reruns the schedule in the shared document. Its
    // finish() computes the regular schedule again before exec() returns.
    AdditionalPaymentsDialog dialog(m_document, this);
    dialog.exec();
}

// Needs no check beforehand: the dialog itself answers "no such payment" for a number it has no
// balance for. It reads the document's current schedule table, not the text of this listing.
void ScheduleForm::openRemainingBalance()
{
    RemainingBalanceDialog dialog(m_document, this);
    dialog.exec();
}

// No figuresOf is passed on, so the base class paints no figures of the loan; the window's table
// is the form's listing.
ScheduleWindow::ScheduleWindow(LoanDocument& document, Printing& printing, int number, std::string listing,
                               ListingTable rows, const WindowNames& names)
    : ResultWindow(document, printing, names, QStringLiteral("AMTAB")), m_listing(std::move(listing))
{
    // The title set so far serves as a pattern, and the window's number goes in at its place
    // marker.
    setWindowTitle(windowTitle().arg(number));
    setWindowIcon(programIcon(QStringLiteral("amtab")));
    m_form = new ScheduleForm(document, m_listing, names.helpTopic, this);
    // Negative, so the form's top 3 units lie above the window's edge. resizeEvent reads this
    // offset back through y() and keeps it.
    m_form->move(0, DialogUnits(m_form->font()).y(-3));
    // Screen readers read the listing as the table it lays out.
    showListing(m_form->listingField(), std::move(rows));
}

// Taking the negative y from the height makes up for the part above the edge: at y -5 in a window
// 400 high the form is 405 high, and the bottom edges meet.
void ScheduleWindow::resizeEvent(QResizeEvent* event)
{
    ResultWindow::resizeEvent(event);
    // The form fills the window, from its template's place three units up.
    if (m_form)
        m_form->setGeometry(0, m_form->y(), width(), height() - m_form->y());
}

// windowType() picks this function over the constructor because its signature matches. Null means
// that the loan was refused and the user has been told why.
ScheduleWindow* ScheduleWindow::open(LoanDocument& document, Printing& printing, const WindowNames& names,
                                     int number)
{
    std::string listing;
    const Outcome prepared = document.computeScheduleListing(listing);
    if (!prepared) {
        messageBox(focusWindow(), QString::fromUtf8(prepared.reason()), tr("Schedule"), MB_ICONSTOP | MB_OK);
        return nullptr;
    }
    // Built right after the computation, while the session's table still belongs to this listing;
    // a later run for any window would replace it.
    ListingTable rows = ScheduleListingTable(document.loan(), document.session().Table);
    return new ScheduleWindow(document, printing, number, std::move(listing), std::move(rows), names);
}

} // namespace quorvant
