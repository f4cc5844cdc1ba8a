// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The modeless dialogs the frame keeps, one of each: a command that opens
// one brings the open one forward instead, with the keyboard on the control
// the user left it on, and only a dialog that has closed (and so deleted
// itself) is made anew, owned by the frame.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace quorvant {

// The kept dialogs. Save As and Export share one dialog.
enum class DialogSlot { About, Open, SaveAs, Edit, PcStatus, Parameters, InterestType, Budget };

class DialogSlots {
public:
    // Opens the dialog kept in `slot`, made by `create` when none is open,
    // or brings the open one forward.
    QWidget* openOrFocus(DialogSlot slot, const std::function<QWidget*()>& create);
    // The dialog kept in `slot`; none once it has closed.
    QWidget* kept(DialogSlot slot) const;

private:
    std::map<DialogSlot, QPointer<QWidget>> m_dialogs;
};

} // namespace quorvant
