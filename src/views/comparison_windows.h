// The payment comparison window (PTAB) and the mortgage comparison window
// (MGTAB). Neither holds a figure: every paint computes the table from the
// current loan and draws the whole client area, so the window always shows
// the loan as it is now. Each has a small PRINT button that prints the same
// table through the print job.
#pragma once

#include "layouts/drawing_surface.h"
#include "shell/mdi_child.h"

class QAbstractButton;

namespace quorvant {

class FrameWindow;

class ComparisonWindow : public MdiChild {
    Q_OBJECT
public:
    QAbstractButton* printButton() const { return m_print; }

protected:
    ComparisonWindow(const QString& slot, const QString& title, int hintId, int helpContext, int printX);

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    virtual void paintTable(DrawingSurface& surface) = 0;
    virtual void print() = 0;

private:
    QString m_slot;
    QAbstractButton* m_print;
};

class PaymentTableWindow : public ComparisonWindow {
    Q_OBJECT
public:
    PaymentTableWindow();

protected:
    void paintTable(DrawingSurface& surface) override;
    void print() override;
};

class MortgageTableWindow : public ComparisonWindow {
    Q_OBJECT
public:
    MortgageTableWindow();

protected:
    void paintTable(DrawingSurface& surface) override;
    void print() override;
};

// Payment Table (3050): restores or focuses the open window, else opens one.
void openPaymentTableWindow(FrameWindow& frame);
// Mortgage Table (3100): restores or focuses the open window; else refuses a
// loan of fewer than 10 years, or opens one.
void openMortgageTableWindow(FrameWindow& frame);

inline constexpr int PaymentTableWidth = 500;
inline constexpr int PaymentTableHeight = 280;
inline constexpr int MortgageTableWidth = 470;
inline constexpr int MortgageTableHeight = 280;

} // namespace quorvant
