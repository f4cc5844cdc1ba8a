#include "dialogs/interest_type_dialog.h"

#include "desktop/dialog_parts.h"
#include "model/session.h"
#include "desktop/app_context.h"
#include "desktop/controls.h"
#include "desktop/help_engine.h"
#include "desktop/string_table.h"
#include "shell/commands.h"

#include <QPushButton>
#include <QRadioButton>

namespace quorvant {

namespace {
constexpr int InterestTypeHint = 26;
}

InterestTypeDialog::InterestTypeDialog(QWidget* frame)
    : QDialog(frame), m_simple(nullptr), m_ruleOf78(nullptr)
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
    m_simple->setObjectName(QStringLiteral("radio102"));
    placeAt(m_simple, units, 16, 18, 78, 10);
    m_ruleOf78 = new QRadioButton(tr("Rule of 78"), this);
    m_ruleOf78->setObjectName(QStringLiteral("radio103"));
    placeAt(m_ruleOf78, units, 16, 34, 78, 10);
    auto* percent = new BitmapButton(316, this, true);
    percent->move(units.x(108), units.y(6));
    percent->resize(50, 50);
    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 62, 155, 2);

    QPushButton* ok = buttonAt(this, units, 1, tr("OK"), 8, 72, 44, 22);
    ok->setDefault(true);
    QPushButton* cancel = buttonAt(this, units, 2, tr("Cancel"), 61, 72, 44, 22);
    QPushButton* help = buttonAt(this, units, 998, tr("Help"), 114, 72, 44, 22);
    connect(ok, &QPushButton::clicked, this, &InterestTypeDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &InterestTypeDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [] { HelpEngine::instance().showContext(HelpContext::InterestType); });

    CenterDialog(this, 0);
    // Any value but simple interest opens as the Rule of 78.
    (session().loan.Intsw == SwitchYes ? m_simple : m_ruleOf78)->setChecked(true);
    AppContext::instance().showHint(InterestTypeHint);
}

void InterestTypeDialog::accept()
{
    session().loan.Intsw = m_simple->isChecked() ? SwitchYes : RuleOf78;
    session().ParametersChanged = true;
    QDialog::accept();
    AppContext::instance().showHint(StringId::BlankHint);
}

void InterestTypeDialog::reject()
{
    QDialog::reject();
    AppContext::instance().showHint(StringId::BlankHint);
}

} // namespace quorvant
