// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The two questions of a schedule window, asked of the loan as it was last
// prepared (the one schedule table, whoever computed it last): what a larger
// payment saves, and what balance remains after a payment. Both answer on
// every change of the typed text.
#pragma once

#include "dialogkit/hinted_dialog.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QMdiArea;

namespace quorvant {

class LoanDocument;

// A what-if dialog ends only with OK or its close box, both as OK; Esc does
// nothing but tell a screen reader how it closes.
class WhatIfDialog : public HintedDialog {
    Q_OBJECT
public:
    using HintedDialog::HintedDialog;

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Runs once, as the dialog ends.
    virtual void finish();

private:
    bool m_finished = false;
};

// ADDPAY: runs the schedule again with every payment larger by the typed
// amount, and gives the document the amount, which the balance chart shows
// (the dialog opens beside an open chart, where it leaves it in view);
// OK (or closing the window) puts the regular schedule back and takes the
// amount away. Esc does nothing. A text that is no number as a whole
// ("100,50") shows why in place of the figures, and the chart draws no
// larger payment.
class AdditionalPaymentsDialog : public WhatIfDialog {
    Q_OBJECT
public:
    AdditionalPaymentsDialog(LoanDocument& document, QWidget* owner);

    QLineEdit* amountField() const { return m_amount; }
    QLabel* newDuration() const { return m_newDuration; }
    QLabel* interestSaved() const { return m_interestSaved; }
    QLabel* refusal() const { return m_refusal; } // shown over the figures while the text is refused

protected:
    // Puts the regular schedule back into the table, and the active window
    // in front of the balance chart it brought forward.
    void finish() override;

private:
    void recompute(const QString& typed);

    LoanDocument& m_document;
    QPointer<QMdiArea> m_chartArea; // where the chart was brought forward, if it was
    QLineEdit* m_amount;
    QLabel* m_newDuration;
    QLabel* m_interestSaved;
    QLabel* m_refusal;
};

// REMBAL: the balance after the typed payment number.
class RemainingBalanceDialog : public WhatIfDialog {
    Q_OBJECT
public:
    RemainingBalanceDialog(LoanDocument& document, QWidget* owner);

    QLineEdit* paymentField() const { return m_payment; }
    QLabel* balance() const { return m_balance; }

private:
    void recompute(const QString& typed);

    LoanDocument& m_document;
    QLineEdit* m_payment;
    QLabel* m_balance;
};

} // namespace quorvant
