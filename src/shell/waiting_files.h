// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The files named to the running program from outside its Open dialog (by a
// later start, dropped on the frame, chosen among the recent files) wait
// here until the program is free to open them: `busy` says when it is not,
// and `open` opens a file (its save question first). A file offered while
// the program is free opens at once; one offered while it is busy waits,
// and is tried again every 100 ms. Only the file offered last opens: the
// user asked for that one, and asks about unsaved changes once; the file
// that is opening, offered again while its questions are up, is not asked
// about twice. A hold
// (start-up, while the first file is read and its boxes answered) keeps
// every file waiting until it is released.
#pragma once

#include "shell/named_file.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

namespace quorvant {

class WaitingFiles : public QObject {
public:
    WaitingFiles(std::function<bool()> busy, std::function<void(const NamedFile&)> open,
                 QObject* parent = nullptr);

    // Opens `file` now, or once the program is free; a file waiting until
    // then is passed over.
    void offer(NamedFile file);
    const std::optional<NamedFile>& waiting() const { return m_next; }

    // Holds every file until as many release() calls have come.
    void hold() { ++m_holds; }
    void release();

private:
    void openWhenFree();

    std::function<bool()> m_busy;
    std::function<void(const NamedFile&)> m_open;
    std::optional<NamedFile> m_next;
    QTimer m_retry;
    int m_holds = 0;
    bool m_opening = false;
    std::string m_openingPath;
};

} // namespace quorvant
