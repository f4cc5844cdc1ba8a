// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/dialog_slots.h"

namespace quorvant {

QWidget* DialogSlots::openOrFocus(DialogSlot slot, const std::function<QWidget*()>& create)
{
    QPointer<QWidget>& kept = m_dialogs[slot];
    if (kept) {
        // Activating the dialog gives the keyboard back to the control that
        // had it when the dialog lost it.
        kept->show();
        kept->raise();
        kept->activateWindow();
        return kept;
    }
    kept = create();
    if (kept) {
        kept->setAttribute(Qt::WA_DeleteOnClose);
        kept->show();
        kept->raise();
        kept->activateWindow();
    }
    return kept;
}

QWidget* DialogSlots::kept(DialogSlot slot) const
{
    const auto kept = m_dialogs.find(slot);
    return kept != m_dialogs.end() ? kept->second.data() : nullptr;
}

} // namespace quorvant
