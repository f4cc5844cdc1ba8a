// The common behaviour of the result windows inside the frame: the hint they
// show while active, their help topic, the question before they close, and
// the commands the frame passes to the active window.
#pragma once

#include <QWidget>

namespace quorvant {

class MdiChild : public QWidget {
    Q_OBJECT
public:
    MdiChild(int hintId, int helpContext, QWidget* parent = nullptr);

    int hintId() const { return m_hintId; }

    // A command the frame did not carry out itself, while this window is
    // the active one (a Window-menu entry, for example). Most ignore it.
    virtual void onCommand(int id);

    // Close All and the end of the program close children without asking.
    void closeWithoutQuestion();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Called once the user agreed to close (not for closeWithoutQuestion).
    virtual void closeConfirmed();

private:
    int m_hintId;
    bool m_skipQuestion = false;
};

} // namespace quorvant
