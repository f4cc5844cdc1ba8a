// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "printing/abort_dialog.h"

#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/frame_link.h"
#include "model/string_table.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace quorvant {
namespace {

// The box spans x 8 to 112, inside the group frame's 6 to 114, and the parent owns the label.
QLabel* centredLine(QWidget* parent, const DialogUnits& units, const QString& text, int y)
{
    auto* line = new QLabel(text, parent);
    line->setAlignment(Qt::AlignCenter);
    placeAt(line, units, 8, y, 104, 9);
    return line;
}

} // namespace

AbortDialog::AbortDialog(const QString& text, QWidget* owner, std::function<void()> stop)
    : QDialog(nullptr), m_owner(owner), m_text(nullptr), m_abort(nullptr), m_stop(std::move(stop))
{
    setObjectName(QStringLiteral("AbortDlg"));
    setWindowTitle(tr("PRINT"));
    setFont(dialogFont());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Dialog units are taken from the font, so setFont has to come before this.
    const DialogUnits units(font());
    setFixedSize(units.size(120, 84));

    placeAt(new Shade(Shade::GroupFrame, this), units, 6, 6, 108, 38);
    centredLine(this, units, tr("Sending"), 10);
    m_text = centredLine(this, units, text, 21);
    m_text->setObjectName(QStringLiteral("text%1").arg(PrintControl::AbortText));
    centredLine(this, units, tr("to print spooler."), 32);
    placeAt(new Shade(Shade::HorizontalLine, this), units, 6, 50, 108, 2);
    // Centred: 38 + 44 leaves 38 of the 120 units on the right.
    m_abort = dialogs::buttonAt(this, units, DialogControl::Abort, tr("&Abort"), 38, 58, 44, 20);
    m_abort->setDefault(true);
    connect(m_abort, &QPushButton::clicked, this, &AbortDialog::command);

    if (owner) {
        // Forces the native window into being; until then windowHandle() is null and the call
        // below would crash.
        winId();
        if (QWindow* ownerWindow = owner->window()->windowHandle())
            windowHandle()->setTransientParent(ownerWindow);
    }
    CenterDialog(this, owner);
    showHint(m_owner, StringId::AbortHint);
    m_abort->setFocus();
}

// Reached from the button, accept() and reject() as well as the close box, and it never hides the
// dialog. The user can trigger it repeatedly, so the callback must bear repeated calls; the print
// job's only sets a flag.
void AbortDialog::command()
{
    showHint(m_owner, StringId::BlankHint);
    // Calling an empty std::function would throw.
    if (m_stop)
        m_stop();
}

void AbortDialog::closeEvent(QCloseEvent* event)
{
    // The close box is one more way to ask for the stop; the job closes the
    // dialog when it ends.
    event->ignore();
    command();
}

} // namespace quorvant
