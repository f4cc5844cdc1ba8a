// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The common behaviour of the windows inside the frame: the hint they show
// while active or resized, their help topic, and the question before they
// close; and what the command that opens a result window says of it.
#pragma once

#include "painting/print_job_texts.h"

#include <QSize>
#include <QWidget>

#include <string_view>

namespace quorvant {

class LoanDocument;
class MdiChild;
class Printing;
struct WindowNames;

// How a result window of one class opens (result_window.h makes one for a
// class): the class, by which an open one is found; the size it opens at;
// whether each command opens another window, numbered (the title's "%1"),
// or brings forward the one open; and what makes a window: null when the
// loan allows none, the user having been told why.
struct WindowType {
    const QMetaObject* kind = nullptr;
    QSize initialSize;
    bool numbered = false;
    MdiChild* (*open)(LoanDocument& document, Printing& printing, const WindowNames& names,
                      int number) = nullptr;
};

// What names a result window and how it opens: its type, its title (a
// numbered window puts its number for the "%1"), the hint the status line
// shows while it is active, its help topic, and the texts of the print job
// of its PRINT button (none when it has no button). The command that opens
// the window holds them in its row (shell/command_table.cpp).
struct WindowNames {
    WindowType type;
    std::string_view title;
    std::string_view hint;
    int helpTopic = 0;
    PrintJobTexts (*printJob)() = nullptr;
};

// A text of the command table (a menu title or item, a hint, a result
// window's title or hint), written in English there, in the language shown.
QString commandText(std::string_view text);

class MdiChild : public QWidget {
    Q_OBJECT
public:
    explicit MdiChild(const WindowNames& names, QWidget* parent = nullptr);

    const QString& hint() const { return m_hint; }

    // The width the window's content needs in the language shown, once it
    // has its place in the frame; 0 where any width will do. The frame
    // opens a window at least this wide where its first size is narrower
    // (a translation runs longer than the English).
    virtual int widthNeeded() { return 0; }

    // Close All and the end of the program close children without asking.
    void closeWithoutQuestion();

signals:
    // The user agreed to close the window (not sent by closeWithoutQuestion).
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_hint;
    bool m_skipQuestion = false;
};

} // namespace quorvant
