// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogs/edit_variables_dialog.h"

#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "dialogkit/message_box.h"
#include "dialogkit/own_colours.h"
#include "dialogkit/spin_control.h"
#include "document/loan_document.h"
#include "model/blanks.h"
#include "model/loan_fields.h"
#include "model/string_table.h"
#include "model/text_values.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace quorvant {

namespace {

static_assert(EditVariablesDialog::textFieldId(&LoanRecord::Description) == EditControl::Description);
static_assert(EditVariablesDialog::textFieldId(&LoanRecord::Bname) == EditControl::ByName);
static_assert(EditVariablesDialog::textFieldId(&LoanRecord::Fname) == EditControl::ForName);

// Calls `edit` with each text of the loan and its field (a text the dialog
// places no field for is left as it is).
template <class Edit> void forEachText(const EditVariablesDialog& dialog, Edit edit)
{
    for (const LoanField& loanField : LoanFields) {
        if (loanField.kind != LoanFieldKind::Text)
            continue;
        QLineEdit* field = dialog.field(EditVariablesDialog::textFieldId(loanField.text));
        Q_ASSERT_X(field, "EditVariablesDialog", "a text of the loan has no field");
        if (field)
            edit(loanField, field);
    }
}

constexpr std::size_t AmountLimit = textLimitOf(&LoanRecord::AmountText);
constexpr std::size_t RateLimit = textLimitOf(&LoanRecord::IntrateText);

} // namespace

EditVariablesDialog::EditVariablesDialog(LoanDocument& document, QWidget* frame)
    : HintedDialog(frame), m_document(document)
{
    using namespace dialogs;
    setObjectName(QStringLiteral("EDIT"));
    setWindowTitle(tr("Edit Variables"));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::EditVariables);
    useTextOnWhite(this, colours::RedOnWhite);
    const DialogUnits units(font());
    setFixedSize(units.size(257, 195));

    // Created in tab order: the fields, then the buttons.
    QLabel* amountLabel = labelAt(this, units, tr("&Amount:"), 10, 14, 34, 8);
    m_amount = fieldAt(this, units, EditControl::Amount, 46, 12, 48, 12);
    m_amount->setMaxLength(static_cast<int>(AmountLimit));
    amountLabel->setBuddy(m_amount);
    QLabel* rateLabel = labelAt(this, units, tr("&Interest Rate:"), 112, 14, 52, 8);
    m_rate = fieldAt(this, units, EditControl::InterestRate, 166, 12, 28, 12);
    m_rate->setMaxLength(static_cast<int>(RateLimit));
    m_rate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rateLabel->setBuddy(m_rate);

    QLabel* yearsLabel = labelAt(this, units, tr("&Number of Years:"), 10, 32, 62, 8);
    QLineEdit* years = fieldAt(this, units, EditControl::Years, 74, 30, 20, 12);
    yearsLabel->setBuddy(years);
    m_yearsSpin = spinAt(this, units, EditControl::YearsSpin, 0, HighestYears, 94, 30, 8, 12);
    m_yearsSpin->bindTo(years);
    QLabel* monthsLabel = labelAt(this, units, tr("&Months:"), 112, 32, 30, 8);
    QLineEdit* months = fieldAt(this, units, EditControl::Months, 166, 30, 20, 12);
    monthsLabel->setBuddy(months);
    m_monthsSpin = spinAt(this, units, EditControl::MonthsSpin, 0, HighestMonths, 186, 30, 8, 12);
    m_monthsSpin->bindTo(months);

    QLabel* descriptionLabel = labelAt(this, units, tr("&Description:"), 10, 50, 46, 8);
    QLineEdit* description = fieldAt(this, units, EditControl::Description, 58, 48, 188, 12);
    descriptionLabel->setBuddy(description);

    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 66, 245, 2);
    auto* byFrame = new Shade(Shade::GroupFrame, this);
    byFrame->setObjectName(QStringLiteral("shade%1").arg(EditControl::ByFrame));
    placeAt(byFrame, units, 8, 76, 116, 70);
    placeAt(new Shade(Shade::GroupFrame, this), units, 133, 76, 116, 70);
    QLabel* byLabel = labelAt(this, units, tr("&By:"), 12, 72, 14, 8);
    QLabel* forLabel = labelAt(this, units, tr("&For:"), 137, 72, 16, 8);
    for (QLabel* label : {byLabel, forLabel})
        label->setAutoFillBackground(true);
    for (int i = 0; i < 3; ++i) {
        QLineEdit* by = fieldAt(this, units, EditControl::ByName + i, 14, 86 + 18 * i, 104, 12);
        by->setAccessibleName(tr("By, line %1").arg(i + 1));
        if (i == 0)
            byLabel->setBuddy(by);
    }
    for (int i = 0; i < 3; ++i) {
        QLineEdit* forField = fieldAt(this, units, EditControl::ForName + i, 139, 86 + 18 * i, 104, 12);
        forField->setAccessibleName(tr("For, line %1").arg(i + 1));
        if (i == 0)
            forLabel->setBuddy(forField);
    }
    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 154, 245, 2);

    m_cancel = addDialogButtons(this, units, {40, 164, 44, 22}, {106, 164, 44, 22}, {172, 164, 44, 22},
                                HelpContext::EditVariables)
                   .cancel;
    auto* pencil = new BitmapButton(EditControl::Pencil, QStringLiteral("pencil"), this, true);
    // It only decorates: an image of what the dialog is for.
    pencil->setAccessibleName(tr("Pencil"));
    pencil->move(units.x(222), units.y(30));
    pencil->resize(pencil->sizeHint());

    forEachText(*this, [](const LoanField& text, QLineEdit* edit) {
        edit->setMaxLength(static_cast<int>(text.limit));
    });

    CenterDialog(this);
    showLoan();
    connect(&m_document, &LoanDocument::contentsReplaced, this, &EditVariablesDialog::showLoan);
    for (QLineEdit* checked : {m_amount, m_rate})
        checked->installEventFilter(this);
    showHint(this, StringId::EditVariablesHint);
}

void EditVariablesDialog::showLoan()
{
    const LoanRecord& loan = m_document.loan();
    m_yearsSpin->setValue(loan.Years);
    m_monthsSpin->setValue(loan.Months);
    m_amount->setText(dialogs::fieldText(loan.AmountText));
    m_rate->setText(dialogs::fieldText(loan.IntrateText));
    forEachText(*this, [&loan](const LoanField& text, QLineEdit* edit) {
        edit->setText(dialogs::fieldText(loan.*text.text));
    });
}

QLineEdit* EditVariablesDialog::field(int id) const
{
    return findChild<QLineEdit*>(QStringLiteral("field%1").arg(id));
}

bool EditVariablesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == m_amount || watched == m_rate))
        checkRange(static_cast<QLineEdit*>(watched), static_cast<QFocusEvent*>(event)->reason());
    return QDialog::eventFilter(watched, event);
}

void EditVariablesDialog::checkRange(QLineEdit* checked, Qt::FocusReason reason)
{
    // A context menu of the field takes the focus only for a moment. Cancel
    // ends the dialog without checks, so the focus going to it (a click or a
    // tab to it) checks nothing.
    if (m_closing || m_returningFocus || reason == Qt::PopupFocusReason || !isVisible() ||
        QApplication::focusWidget() == m_cancel)
        return;
    if (const std::optional<QString> message = refusalOf(checked, true))
        refuse(checked, *message);
}

std::optional<QString> EditVariablesDialog::refusalOf(const QLineEdit* checked, bool range) const
{
    const bool isAmount = checked == m_amount;
    const std::size_t limit = isAmount ? AmountLimit : RateLimit;
    // The whole text is the number, blanks around it aside: "6,5" or "6.5%"
    // would be read as 6, which the field would go on showing otherwise.
    const std::string text = dialogs::recordText(checked->text(), limit);
    const std::string_view typed = trimBlanks(text);
    if (!range && (typed.empty() || isDecimalNumber(typed)))
        return std::nullopt;
    const WholeNumber<double> number = isAmount ? wholeDecimalValue(typed, LowestAmount, HighestAmount)
                                                : wholeDecimalValue(typed, LowestRate, HighestRate);
    if (number)
        return std::nullopt;
    if (number.problem == NumberProblem::DecimalComma)
        return dialogs::useDecimalPoint(typed);
    return isAmount ? tr("Amount must be between $1,000.00 and $999,999.99")
                    : tr("Interest rate must be between 1.00% and 20.00%");
}

void EditVariablesDialog::refuse(QLineEdit* field, const QString& message)
{
    beep();
    m_returningFocus = true;
    messageBox(focusWindow(), message, tr("EDIT"), MB_ICONSTOP | MB_OK);
    QMetaObject::invokeMethod(
        this, [this, refused = QPointer<QLineEdit>(field)] { returnFocus(refused); }, Qt::QueuedConnection);
}

void EditVariablesDialog::returnFocus(QLineEdit* refused)
{
    if (refused && !m_closing) {
        beep();
        activateWindow();
        refused->setFocus(Qt::OtherFocusReason);
    }
    m_returningFocus = false;
}

void EditVariablesDialog::accept()
{
    // OK stores a number as it stands, in its range or not, but never a
    // text whose figure would differ from the number the loan computes with.
    for (QLineEdit* checked : {m_amount, m_rate}) {
        if (const std::optional<QString> message = refusalOf(checked, false)) {
            refuse(checked, *message);
            return;
        }
    }
    m_document.changeLoan([this](LoanRecord& loan) {
        loan.Years = static_cast<Int16>(unsignedFieldValue(field(EditControl::Years)->text().toStdString()));
        loan.Months =
            static_cast<Int16>(unsignedFieldValue(field(EditControl::Months)->text().toStdString()));
        loan.setAmountText(dialogs::recordText(m_amount->text(), AmountLimit));
        loan.setIntrateText(dialogs::recordText(m_rate->text(), RateLimit));
        forEachText(*this, [&loan](const LoanField& text, QLineEdit* edit) {
            loan.*text.text = dialogs::recordText(edit->text(), text.limit);
        });
    });
    m_closing = true;
    QDialog::accept();
}

void EditVariablesDialog::reject()
{
    m_closing = true;
    QDialog::reject();
}

} // namespace quorvant
