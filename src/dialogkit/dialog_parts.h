// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the program's dialogs are built from: labels, fields, up-down
// controls and buttons placed in dialog units, coloured text on white and
// on silver, and the copying of texts between fields and the loan's
// fixed-size fields.
#pragma once

#include "dialogkit/dialog_units.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorvant {

class SpinControl;

namespace dialogs {

// A label or button made by the functions below takes the width its text
// needs, when it is first shown, where its designed place is too narrow
// for it (a translation runs longer than the English) and the room beside
// it is free: to the right of a left-aligned text, to the left of a
// right-aligned one, to both sides of a centred one and of a push button,
// within its parent and within a frame around it, never over another
// control. Where the room is not free the text stays cut, as it was.
// giveRoomToText does the same for a label or button made otherwise.
void giveRoomToText(QWidget* widget);

// A plain-text label; with an `id`, named "field<id>" (a value field).
QLabel* labelAt(QWidget* parent, const DialogUnits& units, const QString& text, int x, int y, int width,
                int height, int id = 0);
// Icon `name` (programIcon) at a dialog-unit position, `size` pixels, an
// image named `shows` to screen readers.
QLabel* iconAt(QWidget* parent, const DialogUnits& units, const QString& name, const QString& shows, int x,
               int y, QSize size = QSize(32, 32));
// `label` labels `widget`: its mnemonic moves there, and screen readers
// name the widget with the label's text, also a list, which does not take
// its label's text by itself.
void labelFor(QLabel* label, QWidget* widget);
// An edit field named "field<id>". It never holds a control character:
// whatever is typed, pasted or set becomes controlsAsBlanks of it.
QLineEdit* fieldAt(QWidget* parent, const DialogUnits& units, int id, int x, int y, int width, int height);
// An up-down control named "spin<id>" with its range.
SpinControl* spinAt(QWidget* parent, const DialogUnits& units, int id, int low, int high, int x, int y,
                    int width, int height);
// A push button named "button<id>"; OK (1), Cancel (2) and Help (998) get
// their pictures.
QPushButton* buttonAt(QWidget* parent, const DialogUnits& units, int id, const QString& text, int x, int y,
                      int width, int height);

// The OK, Cancel and Help buttons of a dialog at dialog-unit rectangles (an
// empty rectangle leaves that button out): OK is the default button and
// accepts, Cancel rejects, Help asks the frame for `helpContext`.
struct DialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};
DialogButtons addDialogButtons(QDialog* dialog, const DialogUnits& units, QRect ok, QRect cancel, QRect help,
                               int helpContext);

// Text in `text` on white for `widget` and every control that takes its
// colours from it, whatever the theme; buttons keep their own. Disabled, the
// text turns grey on the same white.
void useTextOnWhite(QWidget* widget, const QColor& text);
// Text in `text` on silver for `widget` and what takes its colours from it,
// disabled too (the status line stays readable while a print job runs);
// sunken frames on it take the grey edges of a silver bar. The widget
// paints no background of its own: it stands on a silver surface.
void useTextOnSilver(QWidget* widget, const QColor& text);

// `text` with each control character (below U+0020, and U+007F) as one
// blank, so that no value a field gives can start a new line or a new
// section of a parameter file.
QString controlsAsBlanks(QString text);

// What a number field says to a number typed with a decimal comma:
// "Use a decimal point: 6.5" for "6,5".
QString useDecimalPoint(std::string_view typed);

// A field of the loan as the dialogs show it.
QString fieldText(const std::string& text);
// What a dialog stores: the text cut to `limit` bytes without splitting a
// character.
std::string recordText(const QString& text, std::size_t limit);

} // namespace dialogs
} // namespace quorvant
