// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogs/pc_status_dialog.h"

#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "dialogkit/own_colours.h"
#include "model/string_table.h"
#include "pc_status/pc_status_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

namespace quorvant {

namespace {

// A value field, the text of the machine it shows, and its label, both
// left-aligned static texts. The value fields are wider than the template's
// where Linux values need the room, up to the next label or frame; their
// positions are the template's.
struct ValueField {
    int controlId;
    std::string PcStatusTexts::*text;
    const char* label;
    int labelX;
    int x;
    int y;
    int width;
};

// The three group frames reach nearer the separator than the template's
// 215 units, so that memory in kilobytes fits inside them.
constexpr int GroupWidth = 224;

using namespace PcStatusControl;
constexpr ValueField valueFields[] = {
    {MachineType, &PcStatusTexts::machineType, QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Machine Type:"),
     17, 80, 17, 106},
    {StandardMemory, &PcStatusTexts::standardMemory,
     QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Standard Memory:"), 16, 80, 54, 45},
    {FreeMemory, &PcStatusTexts::freeMemory, QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Free Memory:"),
     127, 189, 54, 44},
    {ParallelPorts, &PcStatusTexts::parallelPorts,
     QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Parallel Ports:"), 16, 80, 67, 25},
    {SerialPorts, &PcStatusTexts::serialPorts, QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Serial Ports:"),
     127, 190, 67, 23},
    {Coprocessor, &PcStatusTexts::coprocessor, QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Coprocessor:"),
     16, 80, 81, 25},
    {GamePort, &PcStatusTexts::gamePort, QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Game Port:"), 127,
     190, 81, 23},
    {DosVersion, &PcStatusTexts::dosVersion, QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "DOS Version:"),
     16, 80, 121, 44},
    {WindowsVersion, &PcStatusTexts::windowsVersion,
     QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Windows Version:"), 127, 190, 121, 34},
    {LogicalDrives, &PcStatusTexts::logicalDrives,
     QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Logical Drives:"), 16, 80, 134, 30},
    {CurrentDrive, &PcStatusTexts::currentDrive,
     QT_TRANSLATE_NOOP("quorvant::PcStatusDialog", "Current Drive:"), 127, 190, 134, 34},
};

// White behind the text, as the two edit fields are painted.
void colourField(QWidget* field, const QColor& text)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colours::White);
    palette.setColor(QPalette::Text, text);
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

// The drive table's tab stops in tab widths (32 dialog units): the two tabs
// after a name both end at the total's column, so a name of any width short
// of it keeps the sizes in their columns; the free space stands two widths
// further on.
constexpr int TotalColumn = 2;
constexpr int FreeColumn = 4;

QString plainLines(const std::string& table)
{
    QString text = QString::fromStdString(table);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

PcStatusDialog::PcStatusDialog(QWidget* frame, const MachineFacts& facts) : HintedDialog(frame)
{
    setObjectName(QStringLiteral("machtab"));
    setWindowTitle(tr("PC Status"));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::PcStatus);
    const DialogUnits units(font());
    setFixedSize(units.size(287, 223));

    placeAt(new Shade(Shade::GroupFrame, this), units, 11, 9, GroupWidth, 23);   // 101
    placeAt(new Shade(Shade::HorizontalLine, this), units, 0, 39, 236, 2);       // 104
    placeAt(new Shade(Shade::GroupFrame, this), units, 10, 49, GroupWidth, 47);  // 102
    placeAt(new Shade(Shade::HorizontalLine, this), units, 0, 104, 236, 2);      // 105
    placeAt(new Shade(Shade::GroupFrame, this), units, 10, 114, GroupWidth, 99); // 103
    placeAt(new Shade(Shade::VerticalLine, this), units, 236, 0, 2, 223);        // 106
    placeAt(new Shade(Shade::GroupFrame, this), units, 17, 155, 199, 13);        // 107

    dialogs::iconAt(this, units, QStringLiteral("cont"), tr("Personal computer"), 190, 10)
        ->setObjectName(QStringLiteral("iconCont"));

    const PcStatusTexts texts = formatPcStatus(facts);
    for (const ValueField& field : valueFields) {
        auto* label = new QLabel(tr(field.label), this);
        placeAt(label, units, field.labelX, field.y, field.x - field.labelX - 1, 8);
        const QString text = QString::fromStdString(texts.*field.text);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("value%1").arg(field.controlId));
        value->setTextFormat(Qt::PlainText);
        placeAt(value, units, field.x, field.y, field.width, 8);
        // A value too long for its field is cut with an ellipsis; the tip
        // shows it whole.
        value->setText(value->fontMetrics().elidedText(text, Qt::ElideRight, value->width()));
        value->setToolTip(text);
    }

    auto* pathLabel = new QLabel(tr("Current Path:"), this);
    placeAt(pathLabel, units, 18, 145, 100, 8);
    m_pathField = new QLineEdit(QString::fromStdString(texts.currentPath), this);
    dialogs::labelFor(pathLabel, m_pathField);
    m_pathField->setObjectName(QStringLiteral("value%1").arg(PcStatusControl::CurrentPath));
    m_pathField->setFrame(false);
    m_pathField->setCursorPosition(0);
    colourField(m_pathField, colours::RedOnWhite);
    placeAt(m_pathField, units, 18, 157, 196, 9);

    auto* heading = new QLabel(tr("Drive               Total Space              Free Space"), this);
    heading->setTextFormat(Qt::PlainText);
    placeAt(heading, units, 32, 171, 190, 8);
    m_driveTable = new QPlainTextEdit(this);
    m_driveTable->setObjectName(QStringLiteral("value%1").arg(PcStatusControl::DriveTable));
    dialogs::labelFor(heading, m_driveTable);
    const qreal tab = units.x(32);
    QTextOption tabs = m_driveTable->document()->defaultTextOption();
    tabs.setTabStopDistance(tab);
    tabs.setTabArray({TotalColumn * tab - 1, TotalColumn * tab, FreeColumn * tab});
    m_driveTable->document()->setDefaultTextOption(tabs);
    m_driveTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long mount points are cut in the middle, short of the total's column.
    const QFontMetrics metrics(m_driveTable->font());
    const int nameRoom =
        static_cast<int>(TotalColumn * tab) - 1 - metrics.horizontalAdvance(QStringLiteral("      "));
    for (const std::string& mountPoint : facts.driveMounts)
        m_driveNames.push_back(
            metrics.elidedText(QString::fromStdString(mountPoint), Qt::ElideMiddle, nameRoom).toStdString());
    m_driveTable->setPlainText(plainLines(formatDriveTable(m_driveNames, {}).table));
    colourField(m_driveTable, colours::Blue);
    colourField(m_driveTable->viewport(), colours::Blue);
    placeAt(m_driveTable, units, 21, 179, 192, 31);

    const dialogs::DialogButtons buttons = dialogs::addDialogButtons(
        this, units, {243, 54, 36, 24}, {}, {243, 135, 36, 24}, HelpContext::PcStatus);
    m_okButton = buttons.ok;
    m_helpButton = buttons.help;
    m_helpButton->setAutoDefault(false);

    // The template's place, 12 and -3 dialog units from the top left of the
    // frame's client area.
    if (frame)
        move(frameClientOf(frame)->mapToGlobal(QPoint(units.x(12), units.y(-3))));
    m_okButton->setFocus();
    showHint(this, StringId::PcStatusHint);

    m_probe = std::make_unique<DriveSpaceProbe>(facts.driveMounts, facts.readSpace);
    m_drivePoll.setInterval(20);
    connect(&m_drivePoll, &QTimer::timeout, this, &PcStatusDialog::showDriveAnswers);
    m_driveWait.start();
    m_drivePoll.start();
}

void PcStatusDialog::showDriveAnswers()
{
    const bool complete = m_probe->complete();
    const DriveTableTexts drives = formatDriveTable(m_driveNames, m_probe->answers());
    const QString table = plainLines(drives.table);
    if (m_driveTable->toPlainText() != table)
        m_driveTable->setPlainText(table);
    valueField(PcStatusControl::LogicalDrives)->setText(QString::fromStdString(drives.logicalDrives));
    if (complete || m_driveWait.elapsed() >= DriveWaitMs)
        m_drivePoll.stop();
}

QLabel* PcStatusDialog::valueField(int controlId) const
{
    return findChild<QLabel*>(QStringLiteral("value%1").arg(controlId));
}

} // namespace quorvant
