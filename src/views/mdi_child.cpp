// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/mdi_child.h"

#include "dialogkit/frame_link.h"
#include "dialogkit/help_context.h"
#include "dialogkit/message_box.h"
#include "model/string_table.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace quorvant {

QString commandText(std::string_view text)
{
    // The table's texts are literals, so each ends in a zero.
    return text.empty() ? QString() : QCoreApplication::translate("quorvant::Commands", text.data());
}

MdiChild::MdiChild(const WindowNames& names, QWidget* parent)
    : QWidget(parent), m_hint(commandText(names.hint))
{
    setWindowTitle(commandText(names.title));
    setHelpContext(this, names.helpTopic);
    setAttribute(Qt::WA_DeleteOnClose);
}

void MdiChild::closeWithoutQuestion()
{
    m_skipQuestion = true;
    if (QWidget* sub = parentWidget())
        sub->close();
    else
        close();
}

void MdiChild::closeEvent(QCloseEvent* event)
{
    if (!m_skipQuestion) {
        const QString caption = windowTitle().left(21);
        if (messageBox(this, tr("OK to close window?"), caption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            event->ignore();
            return;
        }
        emit closedByUser();
        showHint(this, StringId::BlankHint);
    }
    event->accept();
}

void MdiChild::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        showHintText(this, m_hint);
}

} // namespace quorvant
