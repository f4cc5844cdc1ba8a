// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The dialog a print job shows while it runs: "Sending", what is being
// printed, "to print spooler." and an Abort button. Any command on it (the
// button, Enter, Esc, the close box) asks the job to stop; it stays on the
// screen until the job ends.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

namespace quorvant {

class AbortDialog : public QDialog {
    Q_OBJECT
public:
    // Owned by `owner`'s window without being its child, so that it still
    // takes input while the job keeps the owner disabled.
    AbortDialog(const QString& text, QWidget* owner, std::function<void()> stop);

    QLabel* textLine() const { return m_text; }
    QPushButton* abortButton() const { return m_abort; }

public slots:
    void accept() override { command(); }
    void reject() override { command(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void command();

    QPointer<QWidget> m_owner;
    QLabel* m_text;
    QPushButton* m_abort;
    std::function<void()> m_stop;
};

} // namespace quorvant
