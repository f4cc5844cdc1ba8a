// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogs/interest_type_dialog.h"

#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "document/loan_document.h"
#include "model/string_table.h"

#include <QPushButton>
#include <QRadioButton>

namespace quorvant {

InterestTypeDialog::InterestTypeDialog(LoanDocument& document, QWidget* frame)
    : HintedDialog(frame), m_document(document), m_simple(nullptr), m_ruleOf78(nullptr)
{
    using namespace dialogs;
    setObjectName(QStringLiteral("INTTYPE"));
    setWindowTitle(tr("Interest Type"));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::InterestType);
    const DialogUnits units(font());
    setFixedSize(units.size(167, 103));

    placeAt(new Shade(Shade::GroupFrame, this), units, 8, 10, 92, 42);
    m_simple = new QRadioButton(tr("Simple Interest"), this);
    m_simple->setObjectName(QStringLiteral("radio%1").arg(InterestTypeControl::SimpleInterest));
    placeAt(m_simple, units, 16, 18, 78, 10);
    giveRoomToText(m_simple);
    m_ruleOf78 = new QRadioButton(tr("Rule of 78"), this);
    m_ruleOf78->setObjectName(QStringLiteral("radio%1").arg(InterestTypeControl::RuleOf78));
    placeAt(m_ruleOf78, units, 16, 34, 78, 10);
    giveRoomToText(m_ruleOf78);
    auto* percent =
        new BitmapButton(InterestTypeControl::Percent, QStringLiteral("per-cent-square"), this, true);
    percent->setAccessibleName(tr("Per cent sign"));
    percent->move(units.x(108), units.y(6));
    percent->resize(50, 50);
    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 62, 155, 2);

    addDialogButtons(this, units, {8, 72, 44, 22}, {61, 72, 44, 22}, {114, 72, 44, 22},
                     HelpContext::InterestType);

    CenterDialog(this);
    showLoan();
    connect(&m_document, &LoanDocument::contentsReplaced, this, &InterestTypeDialog::showLoan);
    showHint(this, StringId::InterestTypeHint);
}

void InterestTypeDialog::showLoan()
{
    // Any value but simple interest shows as the Rule of 78.
    (m_document.loan().Intsw == SwitchYes ? m_simple : m_ruleOf78)->setChecked(true);
}

void InterestTypeDialog::accept()
{
    const Int16 chosen = m_simple->isChecked() ? SwitchYes : RuleOf78;
    m_document.changeLoan([chosen](LoanRecord& loan) { loan.Intsw = chosen; });
    QDialog::accept();
}

} // namespace quorvant
