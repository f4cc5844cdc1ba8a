// The fixture of the window tests. Call init() in a test class's init() and
// cleanup() in its cleanup(): the settings folder is a fresh temporary one,
// the loan and the shared state are back at their defaults, and every message
// box is recorded and answered from the queue of expected boxes; a box that
// was not expected fails the test.
#pragma once

#include "desktop/message_box.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace quorvant::testing {

struct ExpectedBox {
    QString textPart; // the box's text must contain it
    int answer;       // IDOK, IDCANCEL, IDYES, IDNO
};

class WindowTest {
public:
    void init();
    void cleanup();

    // Answers the next message box whose text contains `textPart`.
    void expectBox(const QString& textPart, int answer = IDOK);
    const QList<MessageBoxCall>& boxes() const { return m_boxes; }
    bool allExpectedBoxesShown() const { return m_expected.isEmpty(); }
    QString failures() const { return m_failures.join(QLatin1Char('\n')); }
    QString settingsFolder() const;
    QString workFolder() const; // a temporary current directory

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_previousDirectory;
    QList<ExpectedBox> m_expected;
    QList<MessageBoxCall> m_boxes;
    QStringList m_failures;
};

} // namespace quorvant::testing
