/*
 * Builds a strip with a logo and a row of picture buttons, and turns a click on one of those
 * buttons into the command signal with that button's command id. The constructor places everything
 * once, in dialog units, from the fixed table that buttons() returns. After that, painting adds
 * the line along the bottom, and a change of the enabled state is passed on to the buttons.
 */
#include "shell/ribbon_bar.h"

#include "desktop/controls.h"
#include "desktop/dialog_units.h"
#include "desktop/pictures.h"
#include "shell/commands.h"

#include <QEvent>
#include <QPainter>

namespace quorvant {

const std::vector<RibbonBar::Button>& RibbonBar::buttons()
{
    // Buttons of a group stand 15 units apart (97, 112, 127, 142). A new group starts 26 units on
    // (142 to 168), but 25 before PaymentTable (168 to 193).
    static const std::vector<Button> table = {
        {311, 97, Command::Open},           {312, 112, Command::SaveAs},
        {307, 127, Command::PrintSetup},    {315, 142, Command::Export},
        {313, 168, Command::Edit},          {306, 193, Command::PaymentTable},
        {319, 208, Command::MortgageTable}, {305, 223, Command::Schedule},
        {309, 238, Command::PcStatus},      {314, 264, Command::Parameters},
        {310, 279, Command::InterestType},  {308, 294, Command::Calculator},
        {304, 320, Command::HelpIndex},
    };
    return table;
}

RibbonBar::RibbonBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("toolBar"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);

    const DialogUnits units;
    // The bar's top three units lie above the frame's client area.
    const QRect area = units.rect(0, -3, 600, 19);
    setGeometry(area);

    auto* group = new Shade(Shade::GroupFrame, this);
    placeAt(group, units, 5, 3, 82, 13);
    auto* logo = new BitmapButton(303, this, true);
    placeAt(logo, units, 7, 4, 76, 7);

    for (const Button& b : buttons()) {
        auto* button = new BitmapButton(b.controlId, this);
        placeAt(button, units, b.x, 2, 12, 12);
        button->setToolTip(QString());
        // The id is copied into the handler, which so keeps no reference to the table entry.
        connect(button, &BitmapButton::clicked, this, [this, id = b.command] { emit command(id); });
    }
}

BitmapButton* RibbonBar::button(int controlId) const
{
    // Found by object name: 311 looks for "button311". Null when no child has that name.
    return findChild<BitmapButton*>(QStringLiteral("button%1").arg(controlId));
}

void RibbonBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    const QRect r = contentsRect();
    painter.drawLine(0, r.bottom(), width(), r.bottom());
}

// Enabling the bar again enables each BitmapButton in it, even one that was disabled on its own
// before.
void RibbonBar::changeEvent(QEvent* event)
{
    // Disabling the bar (while a print job runs) disables every button.
    if (event->type() == QEvent::EnabledChange)
        for (BitmapButton* b : findChildren<BitmapButton*>())
            b->setEnabled(isEnabled());
    QFrame::changeEvent(event);
}

} // namespace quorvant
