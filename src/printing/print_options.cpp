#include "printing/print_options.h"

#include "desktop/dialog_parts.h"
#include "model/session.h"
#include "desktop/app_context.h"
#include "desktop/controls.h"
#include "desktop/help_engine.h"
#include "desktop/string_table.h"
#include "shell/commands.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quorvant {
namespace {

constexpr int PrintOptionsHint = 34;

QRadioButton* radioAt(QWidget* parent, const DialogUnits& units, int id, const QString& text, int x, int y)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QStringLiteral("radio%1").arg(id));
    placeAt(radio, units, x, y, 30, 10);
    return radio;
}

} // namespace

PrintOptionsDialog::PrintOptionsDialog(QWidget* frame) : QDialog(frame)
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
    titles->setObjectName(QStringLiteral("shade101"));
    placeAt(titles, units, 12, 11, 106, 9);

    m_partiesYes = radioAt(this, units, 102, tr("Yes"), 36, 24);
    m_partiesNo = radioAt(this, units, 103, tr("No"), 36, 40);
    m_descriptionYes = radioAt(this, units, 107, tr("Yes"), 80, 24);
    m_descriptionNo = radioAt(this, units, 108, tr("No"), 80, 40);
    auto* parties = new QButtonGroup(this);
    parties->addButton(m_partiesYes);
    parties->addButton(m_partiesNo);
    auto* description = new QButtonGroup(this);
    description->addButton(m_descriptionYes);
    description->addButton(m_descriptionNo);

    auto* printer = new BitmapButton(317, this, true);
    printer->setObjectName(QStringLiteral("picture317"));
    printer->setGeometry(QRect(QPoint(units.x(132), units.y(16)), printer->sizeHint()));
    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 66, 164, 2);

    QPushButton* ok = buttonAt(this, units, 1, tr("OK"), 10, 74, 44, 22);
    ok->setDefault(true);
    QPushButton* cancel = buttonAt(this, units, 2, tr("Cancel"), 66, 74, 44, 22);
    QPushButton* help = buttonAt(this, units, 998, tr("Help"), 122, 74, 44, 22);
    connect(ok, &QPushButton::clicked, this, &PrintOptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PrintOptionsDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [] { HelpEngine::instance().showContext(HelpContext::PrintOptions); });

    CenterDialog(this, 0);
    const LoanRecord& loan = session().loan;
    (loan.Bfsw == SwitchYes ? m_partiesYes : m_partiesNo)->setChecked(true);
    (loan.Descsw == SwitchYes ? m_descriptionYes : m_descriptionNo)->setChecked(true);
    AppContext::instance().showHint(PrintOptionsHint);
}

void PrintOptionsDialog::accept()
{
    LoanRecord& loan = session().loan;
    loan.Bfsw = m_partiesYes->isChecked() ? SwitchYes : SwitchNo;
    loan.Descsw = m_descriptionYes->isChecked() ? SwitchYes : SwitchNo;
    session().ParametersChanged = true;
    AppContext::instance().showHint(StringId::BlankHint);
    QDialog::accept();
}

void PrintOptionsDialog::reject()
{
    AppContext::instance().showHint(StringId::BlankHint);
    QDialog::reject();
}

} // namespace quorvant
