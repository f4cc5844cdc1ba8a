// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The application's style: the one Qt chose for the desktop, or the one the
// user named with -style, except that the arrows of the overflow buttons (the
// menu bar's, when its titles do not fit, and a tool bar's) are drawn by the
// program in the palette's text colour. Qt's own arrows are picture files,
// and reading the first picture file loads every image format plugin (GIF,
// ICO, JPEG, SVG and the libraries under them) just to ask which of them
// reads it; the menu bar asks for its arrow as it is made, before the frame
// is first shown. The menu bar's and the child windows' own styles build on
// a new instance of the style beneath (newApplicationBaseStyle).
#pragma once

class QStyle;

namespace quorvant {

// Makes the program's style the application's; nothing when it already is.
// Call it once the QApplication exists, before the first window is made.
void useProgramStyle();

// A new instance of the style the application draws with beneath the
// program's and any other proxy style, for a widget's own proxy to own; null
// when that style cannot be made by its name.
QStyle* newApplicationBaseStyle();

} // namespace quorvant
