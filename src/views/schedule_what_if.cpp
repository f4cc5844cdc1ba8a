// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/schedule_what_if.h"

#include "accessibility/accessible_controls.h"
#include "accessibility/accessible_text.h"
#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/frame_link.h"
#include "document/loan_document.h"
#include "model/blanks.h"
#include "model/format.h"
#include "model/string_table.h"
#include "model/text_values.h"
#include "model/what_if.h"
#include "views/balance_chart_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRect>

#include <cmath>
#include <limits>
#include <optional>

namespace quorvant {

namespace {

constexpr std::size_t AdditionalAmountLimit = 9;

// An open balance chart brought in front of the other windows of the window
// area (the schedule window the dialog is opened from among them): where it
// shows on the screen, the part of its window the window area leaves in
// view, and the area. None while no chart is open or it is minimised.
struct ChartInFront {
    QRect shown;
    QMdiArea* area = nullptr;
};
std::optional<ChartInFront> chartBroughtForward(QWidget* owner)
{
    QWidget* frame = frameOf(owner);
    const auto* chart = frame ? frame->findChild<BalanceChartWindow*>() : nullptr;
    if (!chart || !chart->isVisible() || chart->parentWidget()->isMinimized())
        return std::nullopt;
    auto* window = qobject_cast<QMdiSubWindow*>(chart->parentWidget());
    if (!window)
        return std::nullopt;
    window->raise();
    QRect shown(window->mapToGlobal(QPoint(0, 0)), window->size());
    if (const QWidget* area = window->parentWidget())
        shown &= QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    return ChartInFront{shown, window->mdiArea()};
}

QPushButton* okButtonAt(QDialog* dialog, const DialogUnits& units, int x, int y)
{
    auto* ok = new QPushButton(QCoreApplication::translate("quorvant::WhatIfDialog", "OK"), dialog);
    ok->setObjectName(QStringLiteral("button%1").arg(DialogControl::Ok));
    ok->setDefault(true);
    placeAt(ok, units, x, y, 33, 24);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

} // namespace

void WhatIfDialog::accept()
{
    if (m_finished)
        return;
    m_finished = true;
    finish();
    QDialog::accept();
}

void WhatIfDialog::reject()
{
    // Esc leaves the dialog open; a screen reader hears how it closes.
    announce(tr("Close the dialog with OK"));
}

void WhatIfDialog::closeEvent(QCloseEvent* event)
{
    accept();
    event->accept();
}

void WhatIfDialog::finish() {}

AdditionalPaymentsDialog::AdditionalPaymentsDialog(LoanDocument& document, QWidget* owner)
    : WhatIfDialog(owner), m_document(document)
{
    setObjectName(QStringLiteral("ADDPAY"));
    setWindowTitle(tr("Additional Payments"));
    setFont(dialogFont());
    const DialogUnits units(font());
    setFixedSize(units.size(150, 98));
    placeAt(new Shade(Shade::GroupFrame, this), units, 9, 8, 131, 52);
    QLabel* amountLabel = dialogs::labelAt(this, units, tr("Additional payment amount:"), 11, 13, 92, 8);
    m_amount = dialogs::fieldAt(this, units, WhatIfControl::AdditionalAmount, 104, 12, 32, 12);
    dialogs::labelFor(amountLabel, m_amount);
    m_amount->setMaxLength(static_cast<int>(AdditionalAmountLimit));
    QLabel* durationLabel = dialogs::labelAt(this, units, tr("New duration:"), 17, 33, 52, 8);
    QLabel* savedLabel = dialogs::labelAt(this, units, tr("Interest saved:"), 17, 46, 52, 8);
    m_newDuration = dialogs::labelAt(this, units, QString(), 71, 33, 65, 8, WhatIfControl::NewDuration);
    m_interestSaved = dialogs::labelAt(this, units, QString(), 71, 46, 65, 8, WhatIfControl::InterestSaved);
    // Screen readers hear each new figure while the user types the amount.
    showAsFigure(m_newDuration, durationLabel);
    showAsFigure(m_interestSaved, savedLabel);
    // Over both rows of figures, which are too narrow for it.
    m_refusal = dialogs::labelAt(this, units, QString(), 13, 31, 124, 25);
    m_refusal->setWordWrap(true);
    m_refusal->setAutoFillBackground(true);
    m_refusal->hide();
    okButtonAt(this, units, 58, 66);
    connect(m_amount, &QLineEdit::textChanged, this, &AdditionalPaymentsDialog::recompute);
    // Beside an open balance chart, which draws the what-if as it is typed;
    // else over the middle of the frame.
    if (const std::optional<ChartInFront> chart = chartBroughtForward(owner)) {
        PlaceDialogBeside(this, chart->shown);
        m_chartArea = chart->area;
    } else {
        CenterDialog(this);
    }
    showHint(this, StringId::AdditionalPaymentsHint);
}

void AdditionalPaymentsDialog::recompute(const QString& typed)
{
    const FiguresTold told({m_newDuration, m_interestSaved}, m_refusal);
    const QString text = typed.left(static_cast<int>(AdditionalAmountLimit));
    const std::string typedText = text.toStdString();
    // The whole text is the amount, blanks around it aside; an empty field
    // is 0. The figures of 100 beside "100,50" would answer another question.
    const std::string_view amount = trimBlanks(typedText);
    constexpr double Unbounded = std::numeric_limits<double>::infinity();
    const WholeNumber<double> number = wholeDecimalValue(amount, -Unbounded, Unbounded);
    if (!amount.empty() && !number) {
        m_newDuration->clear();
        m_interestSaved->clear();
        m_refusal->setText(number.problem == NumberProblem::DecimalComma
                               ? dialogs::useDecimalPoint(amount)
                               : tr("Not a number: %1").arg(QString::fromStdString(std::string(amount))));
        m_refusal->show();
        m_document.setWhatIfAmount(std::nullopt);
        return;
    }
    m_refusal->hide();
    const double additional = number.value;
    if (!std::isfinite(additional)) {
        // An exponent too large for any payment; no schedule is run for it.
        m_newDuration->clear();
        m_interestSaved->setText(tr("too large"));
        m_document.setWhatIfAmount(std::nullopt);
        return;
    }
    const LargerPaymentResult result = m_document.runLargerPayment(additional);
    m_newDuration->setText(QString::fromUtf8(format("%3.2d", result.newDuration)));
    const bool saved = std::isfinite(result.interestSaved);
    m_interestSaved->setText(saved ? QString::fromUtf8(format("$ %7.2f", result.interestSaved))
                                   : tr("too large"));
    // The balance chart draws the larger payment beside the loan's own while
    // the field holds an amount.
    const bool holdsAmount = saved && !text.trimmed().isEmpty();
    m_document.setWhatIfAmount(holdsAmount ? std::optional(additional) : std::nullopt);
}

void AdditionalPaymentsDialog::finish()
{
    m_document.computeSchedule();
    m_document.setWhatIfAmount(std::nullopt);
    // The chart came forward to show the what-if; the window the user works
    // in goes back in front.
    if (m_chartArea)
        if (QMdiSubWindow* active = m_chartArea->currentSubWindow())
            active->raise();
}

RemainingBalanceDialog::RemainingBalanceDialog(LoanDocument& document, QWidget* owner)
    : WhatIfDialog(owner), m_document(document)
{
    setObjectName(QStringLiteral("REMBAL"));
    setWindowTitle(tr("Remaining Balance"));
    setFont(dialogFont());
    const DialogUnits units(font());
    setFixedSize(units.size(125, 84));
    placeAt(new Shade(Shade::GroupFrame, this), units, 6, 8, 112, 37);
    QLabel* label = dialogs::labelAt(this, units, tr("&Payment Number:"), 18, 13, 68, 8);
    m_payment = dialogs::fieldAt(this, units, WhatIfControl::PaymentNumber, 88, 12, 17, 12);
    label->setBuddy(m_payment);
    QLabel* balanceLabel = dialogs::labelAt(this, units, tr("Balance:"), 19, 33, 36, 8);
    m_balance = dialogs::labelAt(this, units, QString(), 58, 33, 60, 8, WhatIfControl::Balance);
    showAsFigure(m_balance, balanceLabel);
    okButtonAt(this, units, 45, 52);
    connect(m_payment, &QLineEdit::textChanged, this, &RemainingBalanceDialog::recompute);
    CenterDialog(this);
    showHint(this, StringId::RemainingBalanceHint);
}

void RemainingBalanceDialog::recompute(const QString& typed)
{
    const FiguresTold told({m_balance});
    const Session& session = m_document.session();
    const BalanceResult result = RemainingBalanceAt(
        session.Loan, session.Table, static_cast<long>(unsignedFieldValue(typed.toStdString())));
    if (result.outcome) {
        m_balance->setText(QString::fromUtf8(format("$ %7.2f", result.balance)));
        m_balance->setToolTip(QString());
    } else {
        m_balance->setText(tr("no such payment"));
        m_balance->setToolTip(QString::fromUtf8(result.outcome.reason()));
    }
}

} // namespace quorvant
