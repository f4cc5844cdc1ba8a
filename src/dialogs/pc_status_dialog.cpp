#include "dialogs/pc_status_dialog.h"

#include "desktop/app_context.h"
#include "desktop/controls.h"
#include "desktop/dialog_parts.h"
#include "desktop/dialog_units.h"
#include "desktop/help_engine.h"
#include "desktop/string_table.h"
#include "shell/commands.h"
#include "status/pc_status_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvant {

namespace {

QString fromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A value field and its label, both left-aligned static texts. The value
// fields are wider than the template's where Linux values need the room,
// up to the next label or frame; their positions are the template's.
struct ValueField {
    int controlId;
    const char* label;
    int labelX;
    int x;
    int y;
    int width;
};

constexpr ValueField valueFields[] = {
    {405, "Machine Type:", 17, 80, 17, 106},      {406, "Standard Memory:", 16, 80, 54, 45},
    {418, "Free Memory:", 127, 189, 54, 46},      {407, "Parallel Ports:", 16, 80, 67, 25},
    {408, "Serial Ports:", 127, 190, 67, 23},     {416, "Coprocessor:", 16, 80, 81, 25},
    {414, "Game Port:", 127, 190, 81, 23},        {409, "DOS Version:", 16, 80, 121, 44},
    {415, "Windows Version:", 127, 190, 121, 34}, {410, "Logical Drives:", 16, 80, 134, 30},
    {411, "Current Drive:", 127, 190, 134, 34},
};

// White behind the text, as the two edit fields are painted.
void colourField(QWidget* field, const QColor& text)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, text);
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

QString plainLines(const std::string& table)
{
    QString text = fromStd(table);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

PcStatusDialog::PcStatusDialog(QWidget* frame, const MachineFacts& facts) : QDialog(frame)
{
    setObjectName(QStringLiteral("machtab"));
    setWindowTitle(tr("PC Status"));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::PcStatus);
    const DialogUnits units(font());
    setFixedSize(units.size(287, 223));

    placeAt(new Shade(Shade::GroupFrame, this), units, 11, 9, 215, 23);     // 101
    placeAt(new Shade(Shade::HorizontalLine, this), units, 0, 39, 236, 2);  // 104
    placeAt(new Shade(Shade::GroupFrame, this), units, 10, 49, 215, 47);    // 102
    placeAt(new Shade(Shade::HorizontalLine, this), units, 0, 104, 236, 2); // 105
    placeAt(new Shade(Shade::GroupFrame, this), units, 10, 114, 215, 99);   // 103
    placeAt(new Shade(Shade::VerticalLine, this), units, 236, 0, 2, 223);   // 106
    placeAt(new Shade(Shade::GroupFrame, this), units, 17, 155, 199, 13);   // 107

    dialogs::iconAt(this, units, QStringLiteral("cont"), 190, 10)->setObjectName(QStringLiteral("iconCont"));

    const PcStatusTexts texts = formatPcStatus(facts);
    const std::string* values[] = {&texts.machineType,   &texts.standardMemory, &texts.freeMemory,
                                   &texts.parallelPorts, &texts.serialPorts,    &texts.coprocessor,
                                   &texts.gamePort,      &texts.dosVersion,     &texts.windowsVersion,
                                   &texts.logicalDrives, &texts.currentDrive};
    for (std::size_t i = 0; i < std::size(valueFields); ++i) {
        const ValueField& field = valueFields[i];
        auto* label = new QLabel(tr(field.label), this);
        placeAt(label, units, field.labelX, field.y, field.x - field.labelX - 1, 8);
        auto* value = new QLabel(fromStd(*values[i]), this);
        value->setObjectName(QStringLiteral("value%1").arg(field.controlId));
        value->setTextFormat(Qt::PlainText);
        value->setToolTip(value->text());
        placeAt(value, units, field.x, field.y, field.width, 8);
    }

    placeAt(new QLabel(tr("Current Path:"), this), units, 18, 145, 100, 8);
    m_pathField = new QLineEdit(fromStd(texts.currentPath), this);
    m_pathField->setObjectName(QStringLiteral("value412"));
    m_pathField->setFrame(false);
    m_pathField->setCursorPosition(0);
    colourField(m_pathField, QColor(255, 0, 0));
    placeAt(m_pathField, units, 18, 157, 196, 9);

    auto* heading = new QLabel(tr("Drive               Total Space              Free Space"), this);
    heading->setTextFormat(Qt::PlainText);
    placeAt(heading, units, 32, 171, 190, 8);
    m_driveTable = new QPlainTextEdit(this);
    m_driveTable->setObjectName(QStringLiteral("value413"));
    m_driveTable->setTabStopDistance(units.x(32));
    m_driveTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_driveTable->setPlainText(plainLines(texts.driveTable));
    colourField(m_driveTable, QColor(0, 0, 255));
    colourField(m_driveTable->viewport(), QColor(0, 0, 255));
    placeAt(m_driveTable, units, 21, 179, 192, 31);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("button1"));
    m_okButton->setDefault(true);
    placeAt(m_okButton, units, 243, 54, 36, 24);
    m_helpButton = new QPushButton(tr("Help"), this);
    m_helpButton->setObjectName(QStringLiteral("button998"));
    m_helpButton->setAutoDefault(false);
    placeAt(m_helpButton, units, 243, 135, 36, 24);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_helpButton, &QPushButton::clicked, this,
            [] { HelpEngine::instance().showContext(HelpContext::PcStatus); });

    // The template's place, 12 and -3 dialog units from the top left of the
    // frame's client area.
    if (frame) {
        const QWidget* client = frame->findChild<QWidget*>(QStringLiteral("frameClient"));
        if (!client)
            client = frame;
        move(client->mapToGlobal(QPoint(units.x(12), units.y(-3))));
    }
    m_okButton->setFocus();
    AppContext::instance().showHint(29);
}

QLabel* PcStatusDialog::valueField(int controlId) const
{
    return findChild<QLabel*>(QStringLiteral("value%1").arg(controlId));
}

void PcStatusDialog::done(int result)
{
    AppContext::instance().showHint(StringId::BlankHint);
    QDialog::done(result);
}

} // namespace quorvant
