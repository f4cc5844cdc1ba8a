// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogs/parameters_dialog.h"

#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "dialogkit/spin_control.h"
#include "document/loan_document.h"
#include "model/schedule.h"
#include "model/string_table.h"
#include "model/text_values.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvant {

namespace {

// The column of the number fields and their spins, right of the longest
// label, "Comparison Increment:" (dialog units).
constexpr int FieldX = 92;
constexpr int SpinX = FieldX + 30;

QString choiceText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A month as the lists offer it: its name in the language shown, padded to
// nine characters as the program's month names are.
QString monthChoice(std::size_t month)
{
    return QString::fromStdString(shownPeriodLabel(12, static_cast<int>(month)));
}

QComboBox* listAt(QWidget* parent, const DialogUnits& units, int id, int x, int y, int width, int height)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("list%1").arg(id));
    list->setMaxVisibleItems(12);
    placeAt(list, units, x, y, width, height);
    return list;
}

// The entry showing `month`, or none for a month outside the year.
int monthEntry(Int16 month)
{
    return month >= 0 && month < 12 ? month : -1;
}

// The month of the entry shown, or `previous` when none is shown.
Int16 shownMonth(const QComboBox* list, Int16 previous)
{
    const QString shown = list->currentText().left(9);
    for (std::size_t i = 0; i < MonthNames.size(); ++i)
        if (shown == monthChoice(i).left(9))
            return static_cast<Int16>(i);
    return previous;
}

} // namespace

ParametersDialog::ParametersDialog(LoanDocument& document, QWidget* frame)
    : HintedDialog(frame), m_document(document)
{
    using namespace dialogs;
    setObjectName(QStringLiteral("PARAM"));
    setWindowTitle(tr("Parameters"));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::Parameters);
    const DialogUnits units(font());
    setFixedSize(units.size(199, 164));

    placeAt(new Shade(Shade::GroupFrame, this), units, 6, 6, 187, 74);
    QLabel* yearLabel = labelAt(this, units, tr("Start &Year:"), 12, 14, 72, 8);
    QLineEdit* year = fieldAt(this, units, ParametersControl::Year, FieldX, 12, 30, 12);
    yearLabel->setBuddy(year);
    SpinControl* yearSpin = spinAt(this, units, ParametersControl::YearSpin, 1900, 2100, SpinX, 12, 8, 12);
    yearSpin->bindTo(year);

    QLabel* balloonLabel = labelAt(this, units, tr("&Balloon Payment:"), 12, 30, 72, 8);
    QLineEdit* balloon = fieldAt(this, units, ParametersControl::Balloon, FieldX, 28, 30, 12);
    balloon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    balloonLabel->setBuddy(balloon);
    SpinControl* balloonSpin = spinAt(this, units, ParametersControl::BalloonSpin, 0, 420, SpinX, 28, 8, 12);
    balloonSpin->bindTo(balloon);

    QLabel* incrementLabel = labelAt(this, units, tr("&Comparison Increment:"), 12, 46, 78, 8);
    QLineEdit* increment = fieldAt(this, units, ParametersControl::Increment, FieldX, 44, 30, 12);
    incrementLabel->setBuddy(increment);
    SpinControl* incrementSpin =
        spinAt(this, units, ParametersControl::IncrementSpin, 1, 10, SpinX, 44, 8, 12);
    incrementSpin->bindTo(increment, IncrementDollars);

    QLabel* numPayLabel = labelAt(this, units, tr("&Annual Payments:"), 12, 62, 72, 8);
    QComboBox* numPay = listAt(this, units, ParametersControl::AnnualPayments, FieldX, 60, 30, 13);
    numPayLabel->setBuddy(numPay);
    for (const std::string_view choice : NumPayChoices)
        numPay->addItem(choiceText(choice));

    iconAt(this, units, QStringLiteral("param"), tr("Calendar"), 150, 16);

    placeAt(new Shade(Shade::GroupFrame, this), units, 6, 84, 187, 40);
    QLabel* startLabel = labelAt(this, units, tr("&Start Month"), 14, 90, 60, 8);
    QComboBox* start = listAt(this, units, ParametersControl::StartMonth, 14, 100, 70, 13);
    startLabel->setBuddy(start);
    QLabel* endLabel = labelAt(this, units, tr("&End Month"), 112, 90, 60, 8);
    QComboBox* end = listAt(this, units, ParametersControl::EndMonth, 112, 100, 70, 13);
    endLabel->setBuddy(end);
    for (std::size_t month = 0; month < MonthNames.size(); ++month) {
        start->addItem(monthChoice(month));
        end->addItem(monthChoice(month));
    }
    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 130, 187, 2);

    addDialogButtons(this, units, {14, 138, 48, 20}, {76, 138, 48, 20}, {138, 138, 48, 20},
                     HelpContext::Parameters);

    CenterDialog(this);
    showLoan();
    connect(&m_document, &LoanDocument::contentsReplaced, this, &ParametersDialog::showLoan);
    showHint(this, StringId::ParametersHint);
}

void ParametersDialog::showLoan()
{
    const LoanRecord& loan = m_document.loan();
    spin(ParametersControl::YearSpin)->setValue(loan.Year);
    spin(ParametersControl::BalloonSpin)->setValue(loan.Balloon);
    spin(ParametersControl::IncrementSpin)->setValue(loan.Increment);
    // A count or month that only a hand-edited file can hold shows no entry.
    int numPayIndex = -1;
    for (std::size_t i = 0; i < NumPayChoices.size(); ++i)
        if (static_cast<int>(unsignedFieldValue(NumPayChoices[i])) == loan.NumPay)
            numPayIndex = static_cast<int>(i);
    list(ParametersControl::AnnualPayments)->setCurrentIndex(numPayIndex);
    list(ParametersControl::StartMonth)->setCurrentIndex(monthEntry(loan.Stmnth));
    list(ParametersControl::EndMonth)->setCurrentIndex(monthEntry(loan.Enmnth));
}

QLineEdit* ParametersDialog::field(int id) const
{
    return findChild<QLineEdit*>(QStringLiteral("field%1").arg(id));
}

SpinControl* ParametersDialog::spin(int id) const
{
    return findChild<SpinControl*>(QStringLiteral("spin%1").arg(id));
}

QComboBox* ParametersDialog::list(int id) const
{
    return findChild<QComboBox*>(QStringLiteral("list%1").arg(id));
}

void ParametersDialog::accept()
{
    m_document.changeLoan([this](LoanRecord& loan) {
        const auto number = [this](int id) { return unsignedFieldValue(field(id)->text().toStdString()); };
        loan.Year = static_cast<Int16>(number(ParametersControl::Year));
        loan.Balloon = static_cast<Int16>(number(ParametersControl::Balloon));
        loan.Increment = static_cast<Int16>(number(ParametersControl::Increment) / IncrementDollars);
        // With no entry shown the loan keeps its count and months.
        if (const QComboBox* numPay = list(ParametersControl::AnnualPayments); numPay->currentIndex() >= 0)
            loan.NumPay = static_cast<Int16>(decimalValue(numPay->currentText().left(2).toStdString()));
        loan.Stmnth = shownMonth(list(ParametersControl::StartMonth), loan.Stmnth);
        loan.Enmnth = shownMonth(list(ParametersControl::EndMonth), loan.Enmnth);
    });
    QDialog::accept();
}

} // namespace quorvant
