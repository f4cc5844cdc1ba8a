// The payment comparison window (PTAB) and the mortgage comparison window
// (MGTAB). Neither holds a figure: every paint computes the table from the
// session's loan as it is now and draws the whole client area. Each has a
// small PRINT button that prints the same table through the print job, or
// with Shift held shows it in the print preview first.
#pragma once

#include "desktop/mdi_child.h"
#include "layouts/drawing_surface.h"
#include "printing/print_job.h"

#include <QSize>

#include <string>

class QAbstractButton;

namespace quorvant {

struct Session;

class ComparisonWindow : public MdiChild {
    Q_OBJECT
public:
    QAbstractButton* printButton() const { return m_print; }

protected:
    ComparisonWindow(Session& session, Printing& printing, const WindowNames& names, const QString& name,
                     int printX);

    void paintEvent(QPaintEvent* event) override;
    virtual void paintTable(DrawingSurface& surface) = 0;
    virtual Outcome printTable(DrawingSurface& surface) const = 0;

    Session& m_session;
    Printing& m_printing;

private:
    void print(bool preview);

    PrintJobTexts (*m_printJob)();
    QAbstractButton* m_print;
    // The texts a paint of the loan as it is now shows, and those the last
    // paint showed.
    std::string figures();
    std::string m_figuresShown;
};

class PaymentTableWindow : public ComparisonWindow {
    Q_OBJECT
public:
    PaymentTableWindow(Session& session, Printing& printing, const WindowNames& names);
    static constexpr QSize InitialSize{500, 280};

protected:
    void paintTable(DrawingSurface& surface) override;
    Outcome printTable(DrawingSurface& surface) const override;
};

class MortgageTableWindow : public ComparisonWindow {
    Q_OBJECT
public:
    MortgageTableWindow(Session& session, Printing& printing, const WindowNames& names);
    static constexpr QSize InitialSize{470, 280};
    // The frame opens no mortgage window for a shorter loan.
    static constexpr int MinimumYears = 10;

protected:
    void paintTable(DrawingSurface& surface) override;
    Outcome printTable(DrawingSurface& surface) const override;
};

} // namespace quorvant
