// The common behaviour of the result windows inside the frame: the hint they
// show while active or resized, their help topic, and the question before
// they close.
#pragma once

#include <QWidget>

namespace quorvant {

class MdiChild : public QWidget {
    Q_OBJECT
public:
    MdiChild(int hintId, int helpContext, QWidget* parent = nullptr);

    int hintId() const { return m_hintId; }

    // Close All and the end of the program close children without asking.
    void closeWithoutQuestion();

signals:
    // The user agreed to close the window (not sent by closeWithoutQuestion).
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_hintId;
    bool m_skipQuestion = false;
};

} // namespace quorvant
