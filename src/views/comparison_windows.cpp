#include "views/comparison_windows.h"

#include "desktop/control_ids.h"
#include "desktop/controls.h"
#include "desktop/pictures.h"
#include "layouts/comparison_paint.h"
#include "layouts/printed_tables.h"
#include "layouts/recording_surface.h"
#include "model/session.h"
#include "painting/painter_surface.h"
#include "printing/print_job.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

namespace quorvant {
namespace {

// The PRINT button: 12 x 12 pixels at y 10, at an x of each window's own.
constexpr int PrintButtonY = 10;
constexpr int PrintButtonSize = 12;
constexpr int PaymentTablePrintX = 440;
constexpr int MortgageTablePrintX = 410;

} // namespace

ComparisonWindow::ComparisonWindow(Session& session, Printing& printing, const WindowNames& names,
                                   const QString& name, int printX)
    : MdiChild(names), m_session(session), m_printing(printing), m_printJob(names.printJob)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    auto* button = new BitmapButton(PrintControl::PrintButton, QStringLiteral("printer"), this);
    button->setText(QStringLiteral("PRINT"));
    button->setAccessibleName(QStringLiteral("PRINT"));
    button->setGeometry(printX, PrintButtonY, PrintButtonSize, PrintButtonSize);
    m_print = button;
    connect(button, &QAbstractButton::clicked, this,
            [this] { print(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
}

void ComparisonWindow::print(bool preview)
{
    const PrintRoutine routine = [this](DrawingSurface& surface) { return printTable(surface); };
    if (preview)
        m_printing.printPreview(this, m_printJob(), routine);
    else
        m_printing.RunPrintJob(this, m_printJob(), routine);
}

std::string ComparisonWindow::figures()
{
    RecordingSurface recording;
    paintTable(recording);
    std::string texts;
    for (const RecordedCall& call : recording.texts())
        texts.append(call.text).push_back('\n');
    return texts;
}

void ComparisonWindow::paintEvent(QPaintEvent* event)
{
    // Every paint draws from the loan as it is now. A part of the window
    // painted with other figures than the rest shows asks for all of it, so
    // old and new figures never mix; only then, since a window partly
    // covered gets only partial paints.
    std::string shown = figures();
    if (shown != m_figuresShown) {
        m_figuresShown = std::move(shown);
        if (event->rect() != rect())
            update();
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PainterSurface surface(painter);
    paintTable(surface);
}

PaymentTableWindow::PaymentTableWindow(Session& session, Printing& printing, const WindowNames& names)
    : ComparisonWindow(session, printing, names, QStringLiteral("PTAB"), PaymentTablePrintX)
{
    setWindowIcon(programIcon(QStringLiteral("ptab")));
}

void PaymentTableWindow::paintTable(DrawingSurface& surface)
{
    PaintPaymentTable(surface, m_session.Loan);
}

Outcome PaymentTableWindow::printTable(DrawingSurface& surface) const
{
    return PrintPaymentTable(surface, m_session.Loan);
}

MortgageTableWindow::MortgageTableWindow(Session& session, Printing& printing, const WindowNames& names)
    : ComparisonWindow(session, printing, names, QStringLiteral("MGTAB"), MortgageTablePrintX)
{
    setWindowIcon(programIcon(QStringLiteral("ptab")));
}

void MortgageTableWindow::paintTable(DrawingSurface& surface)
{
    PaintMortgageTable(surface, m_session.Loan);
}

Outcome MortgageTableWindow::printTable(DrawingSurface& surface) const
{
    return PrintMortgageTable(surface, m_session.Loan);
}

} // namespace quorvant
