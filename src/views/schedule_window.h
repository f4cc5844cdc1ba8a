// A schedule window shows the amortization schedule of the loan as it was
// when the window opened: a header with the loan's figures and the listing,
// built once, kept until the window closes. Its form also opens the two
// what-if dialogs, which work on the loan as it was last prepared.
#pragma once

#include "shell/mdi_child.h"

#include <QPointer>

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvant {

class FrameWindow;

// The form STARTTAB that fills the window: header fields, listing and the
// Remaining Balance and Larger Payments buttons, in blue on white.
class ScheduleForm : public QWidget {
    Q_OBJECT
public:
    ScheduleForm(const std::string& listing, QWidget* window);

    QLabel* valueField(int id) const;
    QPlainTextEdit* listingField() const { return m_listing; }
    QPushButton* remainingBalanceButton() const { return m_remainingBalance; }
    QPushButton* largerPaymentsButton() const { return m_largerPayments; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillHeader();
    void openLargerPayments();
    void openRemainingBalance();

    QPlainTextEdit* m_listing;
    QPushButton* m_remainingBalance;
    QPushButton* m_largerPayments;
};

class ScheduleWindow : public MdiChild {
    Q_OBJECT
public:
    // `listing` is the text of the loan just prepared and computed.
    ScheduleWindow(int number, std::string listing);

    // The listing this window built.
    const std::string& listing() const { return m_listing; }
    // Null once Esc has closed the form.
    ScheduleForm* form() const { return m_form; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void closeConfirmed() override;

private:
    std::string m_listing;
    QPointer<ScheduleForm> m_form;
};

// Opens a schedule window of the current loan, numbered from
// ScheduleCounter; a loan the core refuses gets its reason in a message and
// no window.
ScheduleWindow* openScheduleWindow(FrameWindow& frame);

// The newest schedule window and form; cleared when a schedule window
// closes with the question answered OK or the form closes.
ScheduleWindow* newestScheduleWindow();
ScheduleForm* currentScheduleForm();

// Width and height of a new schedule window, in pixels.
inline constexpr int ScheduleWindowWidth = 573;
inline constexpr int ScheduleWindowHeight = 384;

} // namespace quorvant
