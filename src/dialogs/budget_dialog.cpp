// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogs/budget_dialog.h"

#include "accessibility/accessible_controls.h"
#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "document/loan_document.h"
#include "model/blanks.h"
#include "model/format.h"
#include "model/string_table.h"
#include "model/text_values.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace quorvant {

namespace {

// The payments the dialog answers for, in whole cents: from one cent to
// more than the largest amount at the highest rate needs in one payment,
// as quorvant-cli solve takes them.
constexpr double LowestTarget = 0.01;
constexpr double HighestTarget = 9999999.99;
constexpr int PaymentLimit = 12; // characters, blanks around the number included

// The column of the figures, right of the longest caption, "Number of
// payments:" (dialog units).
constexpr int FigureX = 94;

QString moneyText(double value)
{
    return QString::fromUtf8(format("$ %.2f", value));
}

// A sentence of the budget as the dialog shows it: a dollar sign stays with
// its amount and a per cent sign with its rate where the lines break.
QString unbroken(QString sentence)
{
    return sentence.replace(QStringLiteral("$ "), QStringLiteral("$\u00a0"))
        .replace(QStringLiteral(" %"), QStringLiteral("\u00a0%"));
}

QRadioButton* choiceAt(QWidget* parent, const DialogUnits& units, int id, const QString& text, int x, int y,
                       int width)
{
    auto* choice = new QRadioButton(text, parent);
    choice->setObjectName(QStringLiteral("radio%1").arg(id));
    placeAt(choice, units, x, y, width, 10);
    dialogs::giveRoomToText(choice);
    return choice;
}

} // namespace

BudgetDialog::BudgetDialog(LoanDocument& document, QWidget* frame)
    : HintedDialog(frame), m_document(document), m_table(std::make_unique<ScheduleTable>())
{
    using namespace dialogs;
    setObjectName(QStringLiteral("BUDGET"));
    setWindowTitle(tr("Budget"));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::Budget);
    const DialogUnits units(font());
    setFixedSize(units.size(220, 180));

    // Created in tab order: the payment, the choice, then the buttons.
    placeAt(new Shade(Shade::GroupFrame, this), units, 6, 6, 208, 46);
    QLabel* paymentLabel = labelAt(this, units, tr("&Payment you can make:"), 12, 14, 86, 8);
    m_payment = fieldAt(this, units, BudgetControl::Payment, 100, 12, 52, 12);
    m_payment->setMaxLength(PaymentLimit);
    labelFor(paymentLabel, m_payment);
    labelAt(this, units, tr("Solve for:"), 12, 34, 38, 8);
    m_amount = choiceAt(this, units, BudgetControl::Amount, tr("&Amount"), 52, 33, 42);
    m_rate = choiceAt(this, units, BudgetControl::Rate, tr("Interest &Rate"), 98, 33, 64);
    m_duration = choiceAt(this, units, BudgetControl::Duration, tr("&Duration"), 164, 33, 46);
    m_amount->setChecked(true);
    // A screen reader says what the three choices are for with each.
    for (QRadioButton* choice : {m_amount, m_rate, m_duration})
        choice->setAccessibleDescription(tr("Solve for"));

    placeAt(new Shade(Shade::GroupFrame, this), units, 6, 58, 208, 84);
    m_solvedCaption = labelAt(this, units, QString(), 12, 66, 80, 8);
    QLabel* paymentCaption = labelAt(this, units, tr("Payment:"), 12, 78, 80, 8);
    QLabel* countCaption = labelAt(this, units, tr("Number of payments:"), 12, 90, 80, 8);
    QLabel* interestCaption = labelAt(this, units, tr("Total interest:"), 12, 102, 80, 8);
    m_solved = labelAt(this, units, QString(), FigureX, 66, 114, 8, BudgetControl::Solved);
    m_paymentAmount = labelAt(this, units, QString(), FigureX, 78, 114, 8, BudgetControl::PaymentAmount);
    m_paymentCount = labelAt(this, units, QString(), FigureX, 90, 114, 8, BudgetControl::PaymentCount);
    m_totalInterest = labelAt(this, units, QString(), FigureX, 102, 114, 8, BudgetControl::TotalInterest);
    // Screen readers hear each new figure while the user types the payment.
    showAsFigure(m_solved, m_solvedCaption);
    showAsFigure(m_paymentAmount, paymentCaption);
    showAsFigure(m_paymentCount, countCaption);
    showAsFigure(m_totalInterest, interestCaption);
    m_sentence = labelAt(this, units, QString(), 12, 114, 196, 26, BudgetControl::Sentence);
    m_sentence->setWordWrap(true);
    m_sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Over the captions and the figures, which a refusal leaves empty.
    m_refusal = labelAt(this, units, QString(), 12, 63, 196, 50, BudgetControl::Refusal);
    m_refusal->setWordWrap(true);
    m_refusal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_refusal->setAutoFillBackground(true);
    m_refusal->hide();
    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 148, 208, 2);

    const DialogButtons buttons = addDialogButtons(this, units, {30, 154, 48, 20}, {86, 154, 48, 20},
                                                   {142, 154, 48, 20}, HelpContext::Budget);
    m_use = buttons.ok;
    m_use->setText(tr("Use"));
    buttons.cancel->setText(tr("Close"));

    connect(m_payment, &QLineEdit::textChanged, this, &BudgetDialog::recompute);
    for (QRadioButton* choice : {m_amount, m_rate, m_duration})
        connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                recompute();
        });
    // A loan changed in another dialog, or another file opened, is answered
    // for at once.
    connect(&m_document, &LoanDocument::loanChanged, this, &BudgetDialog::recompute);

    CenterDialog(this);
    recompute();
    showHint(this, StringId::BudgetHint);
}

BudgetDialog::~BudgetDialog() = default;

QRadioButton* BudgetDialog::choice(BudgetUnknown unknown) const
{
    switch (unknown) {
    case BudgetUnknown::Amount:
        return m_amount;
    case BudgetUnknown::Rate:
        return m_rate;
    case BudgetUnknown::Duration:
        return m_duration;
    }
    return m_amount;
}

BudgetUnknown BudgetDialog::chosen() const
{
    if (m_rate->isChecked())
        return BudgetUnknown::Rate;
    if (m_duration->isChecked())
        return BudgetUnknown::Duration;
    return BudgetUnknown::Amount;
}

std::optional<double> BudgetDialog::typedTarget(QString& refused) const
{
    // The whole text is the payment, blanks around it aside: the answer for
    // 1500 beside "1500,50" would answer another question.
    const std::string text = m_payment->text().toStdString();
    const std::string_view typed = trimBlanks(text);
    if (typed.empty())
        return std::nullopt;
    const WholeNumber<double> number = wholeDecimalValue(typed, LowestTarget, HighestTarget);
    switch (number.problem) {
    case NumberProblem::None:
        break;
    case NumberProblem::DecimalComma:
        refused = dialogs::useDecimalPoint(typed);
        return std::nullopt;
    case NumberProblem::OutOfRange:
        refused = tr("Payment must be between $0.01 and $9,999,999.99");
        return std::nullopt;
    default:
        refused = tr("Not a number: %1").arg(QString::fromStdString(std::string(typed)));
        return std::nullopt;
    }
    // Payments are whole cents: a budget between two would be shown as one
    // it is not.
    if (static_cast<double>(std::llround(number.value * 100)) / 100 != number.value) {
        refused = tr("Payment must be in whole cents");
        return std::nullopt;
    }
    return number.value;
}

void BudgetDialog::recompute()
{
    const FiguresTold told({m_solved, m_paymentAmount, m_paymentCount, m_totalInterest}, m_refusal);
    const BudgetUnknown unknown = chosen();
    const QString caption = unknown == BudgetUnknown::Amount ? tr("Amount:")
                            : unknown == BudgetUnknown::Rate ? tr("Interest rate:")
                                                             : tr("Duration:");
    if (m_solvedCaption->text() != caption) {
        m_solvedCaption->setText(caption);
        // A figure is described by the caption before it.
        m_solved->setAccessibleDescription(caption);
    }

    QString refused;
    const std::optional<double> target = typedTarget(refused);
    if (!target) {
        // Nothing typed yet: what the loan needs now, for a loan that can be
        // computed.
        QString standing;
        LoanRecord loan = m_document.loan();
        if (refused.isEmpty() && PrepareLoan(loan, *m_table))
            standing =
                unbroken(tr("The loan as it stands needs %1 a payment.").arg(moneyText(loan.PaymentAmount)));
        showNoAnswer(refused, standing);
        return;
    }
    const BudgetAnswer answer = solveBudget(m_document.loan(), *target, unknown, *m_table);
    if (!answer.answered()) {
        showNoAnswer(unbroken(QString::fromStdString(answer.message)), QString());
        return;
    }
    m_answer = answer;
    m_answered = unknown;
    showAnswer(answer);
}

void BudgetDialog::showAnswer(const BudgetAnswer& answer)
{
    const LoanRecord& loan = answer.loan;
    switch (m_answered) {
    case BudgetUnknown::Amount:
        m_solved->setText(moneyText(loan.Amount));
        break;
    case BudgetUnknown::Rate:
        m_solved->setText(QString::fromUtf8(format("%.2f %%", loan.Intrate)));
        break;
    case BudgetUnknown::Duration:
        m_solved->setText(QString::fromStdString(durationText(loan.Years, loan.Months)));
        break;
    }
    m_paymentAmount->setText(moneyText(loan.PaymentAmount));
    m_paymentCount->setText(QString::number(loan.PaymentCount));
    m_totalInterest->setText(moneyText(loan.TotalInterest));
    m_sentence->setText(unbroken(QString::fromStdString(answer.message)));
    m_refusal->hide();
    m_refusal->clear();
    m_use->setEnabled(true);
}

void BudgetDialog::showNoAnswer(const QString& refused, const QString& sentence)
{
    m_answer.reset();
    for (QLabel* figure : {m_solved, m_paymentAmount, m_paymentCount, m_totalInterest})
        figure->clear();
    m_sentence->setText(sentence);
    m_refusal->setText(refused);
    m_refusal->setVisible(!refused.isEmpty());
    m_use->setEnabled(false);
}

void BudgetDialog::accept()
{
    // Enter does nothing while Use is greyed; nothing else calls this
    // without an answer.
    if (!m_answer)
        return;
    const BudgetUnknown unknown = m_answered;
    const long value = m_answer->value;
    m_document.changeLoan([unknown, value](LoanRecord& loan) { setBudgetValue(loan, unknown, value); });
    HintedDialog::accept();
}

} // namespace quorvant
