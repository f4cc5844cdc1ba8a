// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "printing/print_options.h"

#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "document/loan_document.h"
#include "model/string_table.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quorvant {
namespace {

QRadioButton* radioAt(QWidget* parent, const DialogUnits& units, int id, const QString& text, int x, int y)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QStringLiteral("radio%1").arg(id));
    placeAt(radio, units, x, y, 30, 10);
    dialogs::giveRoomToText(radio);
    return radio;
}

} // namespace

PrintOptionsDialog::PrintOptionsDialog(LoanDocument& document, QWidget* frame)
    : HintedDialog(frame), m_document(document)
{
    using namespace dialogs;
    setObjectName(QStringLiteral("PRINT"));
    setWindowTitle(tr("Print Options"));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::PrintOptions);
    const DialogUnits units(font());
    setFixedSize(units.size(176, 104));

    placeAt(new Shade(Shade::GroupFrame, this), units, 8, 8, 112, 52);
    auto* titles = new QLabel(tr("Print:   by / for?     Description?"), this);
    titles->setObjectName(QStringLiteral("shade%1").arg(PrintControl::TitlesShade));
    placeAt(titles, units, 12, 11, 106, 9);

    m_partiesYes = radioAt(this, units, PrintControl::PartiesYes, tr("Yes"), 36, 24);
    m_partiesNo = radioAt(this, units, PrintControl::PartiesNo, tr("No"), 36, 40);
    m_descriptionYes = radioAt(this, units, PrintControl::DescriptionYes, tr("Yes"), 80, 24);
    m_descriptionNo = radioAt(this, units, PrintControl::DescriptionNo, tr("No"), 80, 40);
    auto* parties = new QButtonGroup(this);
    parties->addButton(m_partiesYes);
    parties->addButton(m_partiesNo);
    auto* description = new QButtonGroup(this);
    description->addButton(m_descriptionYes);
    description->addButton(m_descriptionNo);

    auto* printer = new BitmapButton(PrintControl::Printer, QStringLiteral("large-printer"), this, true);
    printer->setObjectName(QStringLiteral("picture%1").arg(PrintControl::Printer));
    printer->setGeometry(QRect(QPoint(units.x(132), units.y(16)), printer->sizeHint()));
    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 66, 164, 2);

    addDialogButtons(this, units, {10, 74, 44, 22}, {66, 74, 44, 22}, {122, 74, 44, 22},
                     HelpContext::PrintOptions);

    CenterDialog(this);
    const LoanRecord& loan = m_document.loan();
    (loan.Bfsw == SwitchYes ? m_partiesYes : m_partiesNo)->setChecked(true);
    (loan.Descsw == SwitchYes ? m_descriptionYes : m_descriptionNo)->setChecked(true);
    showHint(this, StringId::PrintOptionsHint);
}

void PrintOptionsDialog::accept()
{
    const Int16 parties = m_partiesYes->isChecked() ? SwitchYes : SwitchNo;
    const Int16 description = m_descriptionYes->isChecked() ? SwitchYes : SwitchNo;
    m_document.changeLoan([parties, description](LoanRecord& loan) {
        loan.Bfsw = parties;
        loan.Descsw = description;
    });
    QDialog::accept();
}

} // namespace quorvant
