// What the payment and mortgage comparison windows and the balance chart
// share: a page of the loan painted on white over the whole window, and a
// small PRINT button that prints the window's page through the print job,
// or with Shift held shows it in the print preview first. Each follows the
// loan: when the document says it changed, the window repaints (the chart
// computes again first).
#pragma once

#include "desktop/mdi_child.h"
#include "layouts/drawing_surface.h"
#include "printing/print_job.h"

class QAbstractButton;

namespace quorvant {

class LoanDocument;

class PaintedWindow : public MdiChild {
    Q_OBJECT
public:
    QAbstractButton* printButton() const { return m_print; }

protected:
    // The window `objectName` (its class in the program's terms), with its
    // PRINT button at `printX`.
    PaintedWindow(LoanDocument& document, Printing& printing, const WindowNames& names,
                  const QString& objectName, int printX);

    void paintEvent(QPaintEvent* event) override;
    // The window's page on its client area, and on paper.
    virtual void paintPage(DrawingSurface& surface) = 0;
    virtual Outcome printPage(DrawingSurface& surface) const = 0;
    // The loan changed: a new paint shows it.
    virtual void followLoan() { update(); }

    LoanDocument& m_document;

private:
    void print(bool preview);

    Printing& m_printing;
    PrintJobTexts (*m_printJob)();
    QAbstractButton* m_print;
};

} // namespace quorvant
