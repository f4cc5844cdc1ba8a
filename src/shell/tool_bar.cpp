#include "shell/tool_bar.h"

#include "desktop/control_ids.h"
#include "desktop/controls.h"
#include "desktop/dialog_units.h"
#include "desktop/frame_link.h"

#include <QEvent>
#include <QPainter>

namespace quorvant {
namespace {

constexpr const char* HintProperty = "commandHint";

// A command's name as its menu item reads, without mnemonic and ellipsis:
// "Save &As..." is "Save As".
QString commandName(const CommandRow& row)
{
    QString name = QString::fromUtf8(row.text);
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name.remove(QLatin1Char('&'));
}

} // namespace

ToolBar::ToolBar(QWidget* parent, std::span<const CommandRow> commands) : QFrame(parent)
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
    auto* logo = new BitmapButton(ShellControl::Logo, this, true);
    placeAt(logo, units, 7, 4, 76, 7);

    for (const CommandRow& row : commands) {
        if (row.button.controlId == 0)
            continue;
        auto* button = new BitmapButton(row.button.controlId, this);
        placeAt(button, units, row.button.x, 2, 12, 12);
        button->setToolTip(commandName(row));
        button->setProperty(HintProperty, QString::fromUtf8(row.hint));
        button->installEventFilter(this);
        connect(button, &BitmapButton::clicked, this, [this, id = row.id] { emit command(id); });
    }
}

BitmapButton* ToolBar::button(int controlId) const
{
    return findChild<BitmapButton*>(QStringLiteral("button%1").arg(controlId));
}

void ToolBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    const QRect r = contentsRect();
    painter.drawLine(0, r.bottom(), width(), r.bottom());
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer on a button shows its command's hint; leaving blanks it.
    if (event->type() == QEvent::Enter)
        showHintText(this, watched->property(HintProperty).toString());
    else if (event->type() == QEvent::Leave)
        showHintText(this, QString());
    return QFrame::eventFilter(watched, event);
}

void ToolBar::changeEvent(QEvent* event)
{
    // Disabling the bar (while a print job runs) disables every button.
    if (event->type() == QEvent::EnabledChange)
        for (BitmapButton* b : findChildren<BitmapButton*>())
            b->setEnabled(isEnabled());
    QFrame::changeEvent(event);
}

} // namespace quorvant
