// The fixture of the window tests. Call init() in a test class's init() and
// cleanup() in its cleanup(): the settings folder and the current folder are
// fresh temporary ones, the test has a Session and a Printing of its own (and
// a frame on them when it asks), and every message box is recorded and
// answered from the queue of expected boxes. A box that was not expected,
// and an expected box that never appeared, fail the test.
#pragma once

#include "desktop/message_box.h"
#include "shell/command_table.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <span>

namespace quorvant {
class FrameWindow;
class Printing;
struct Session;
} // namespace quorvant

namespace quorvant::testing {

struct ExpectedBox {
    QString textPart; // the box's text must contain it
    int answer;       // IDOK, IDCANCEL, IDYES, IDNO
};

// The text of string `id`, as the status line shows it.
QString stringOf(int id);

class WindowTest {
public:
    WindowTest();
    ~WindowTest();

    void init();
    void cleanup();

    Session& session() { return *m_session; }
    Printing& printing() { return *m_printing; }
    // A frame on this test's session and printing, without the splash,
    // shown; with `commands` in place of the program's when given.
    std::unique_ptr<FrameWindow> makeFrame(std::span<const CommandRow> commands = commandTable());

    // Answers the next message box whose text contains `textPart`.
    void expectBox(const QString& textPart, int answer = IDOK);
    const QList<MessageBoxCall>& boxes() const { return m_boxes; }
    bool allExpectedBoxesShown() const { return m_expected.isEmpty(); }
    QString failures() const { return m_failures.join(QLatin1Char('\n')); }
    QString settingsFolder() const;
    QString workFolder() const; // a temporary current directory

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Printing> m_printing;
    QString m_previousDirectory;
    QList<ExpectedBox> m_expected;
    QList<MessageBoxCall> m_boxes;
    QStringList m_failures;
};

} // namespace quorvant::testing
