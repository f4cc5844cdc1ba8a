// PC Status (MACHTAB): the facts of the machine, formatted once when the
// dialog opens and not refreshed; it opens where its template puts it,
// over the frame's client area, not centred.
#pragma once

#include "platform/machine_facts.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorvant {

class PcStatusDialog : public QDialog {
    Q_OBJECT
public:
    PcStatusDialog(QWidget* frame, const MachineFacts& facts);

    // The value control with the template's id (405 to 418).
    QLabel* valueField(int controlId) const;
    QLineEdit* pathField() const { return m_pathField; }        // 412
    QPlainTextEdit* driveTable() const { return m_driveTable; } // 413
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* helpButton() const { return m_helpButton; }

protected:
    void done(int result) override;

private:
    QLineEdit* m_pathField = nullptr;
    QPlainTextEdit* m_driveTable = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_helpButton = nullptr;
};

} // namespace quorvant
