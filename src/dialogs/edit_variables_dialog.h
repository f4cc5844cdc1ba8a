// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Edit Variables: the loan itself (amount, rate, duration, description and
// the "By" and "For" parties). The amount and the rate are range-checked
// when the focus leaves their field for another field or OK; OK writes every
// field to the loan as it stands, checked or not, which then has changes to
// save, except an amount or a rate that is no number as a whole ("6,5"),
// which it refuses as leaving the field does.
// Cancel ends the dialog without any check, by mouse, key or Esc. When
// another file is read into the loan while it is open, it shows that loan's
// values, the edits not yet stored going with the loan they were made to.
//
// Each text of the loan (model/loan_fields.h, LoanFieldKind::Text) has its
// field here, which shows, limits and stores it: placing the field is all
// a new text of the loan asks of the dialog.
#pragma once

#include "dialogkit/control_ids.h"
#include "dialogkit/hinted_dialog.h"
#include "model/loan_fields.h"

#include <QString>

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace quorvant {

class SpinControl;
class LoanDocument;

class EditVariablesDialog : public HintedDialog {
    Q_OBJECT
public:
    EditVariablesDialog(LoanDocument& document, QWidget* frame);

    QLineEdit* field(int id) const;
    // The control id of the field of the loan's text `member`: the texts
    // take the ids from EditControl::Description on, in the order of the
    // loan's fields; 0 for a member that is no text of the loan.
    static constexpr int textFieldId(std::string LoanRecord::*member)
    {
        int id = EditControl::Description;
        for (const LoanField& loanField : LoanFields) {
            if (loanField.kind != LoanFieldKind::Text)
                continue;
            if (loanField.text == member)
                return id;
            ++id;
        }
        return 0;
    }
    SpinControl* yearsSpin() const { return m_yearsSpin; }
    SpinControl* monthsSpin() const { return m_monthsSpin; }

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLoan(); // the loan's values in the fields
    void checkRange(QLineEdit* field, Qt::FocusReason reason);
    // Why the amount or the rate field's text is refused, if it is: a text
    // that is no number as a whole ("6,5", "6.5%"), or, when `range` is
    // checked, a number outside the field's range.
    std::optional<QString> refusalOf(const QLineEdit* field, bool range) const;
    void refuse(QLineEdit* field, const QString& message);
    void returnFocus(QLineEdit* field);

    LoanDocument& m_document;
    QLineEdit* m_amount = nullptr;
    QLineEdit* m_rate = nullptr;
    SpinControl* m_yearsSpin = nullptr;
    SpinControl* m_monthsSpin = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_closing = false;
    // Set from a refusal until the focus is back in the refused field, so
    // that a second field does not refuse in turn and the two never take
    // the focus from each other.
    bool m_returningFocus = false;
};

} // namespace quorvant
