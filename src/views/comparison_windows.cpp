#include "views/comparison_windows.h"

#include "model/session.h"
#include "desktop/app_context.h"
#include "desktop/controls.h"
#include "desktop/message_box.h"
#include "desktop/pictures.h"
#include "layouts/comparison_paint.h"
#include "printing/painter_surface.h"
#include "printing/print_job.h"
#include "layouts/printed_tables.h"
#include "shell/commands.h"
#include "shell/frame_window.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quorvant {
namespace {

const QString PaymentSlot = QStringLiteral("PTAB");
const QString MortgageSlot = QStringLiteral("MGTAB");
constexpr int PaymentHint = 30;
constexpr int MortgageHint = 36;
constexpr int PrintButtonId = 307;
constexpr int PrintButtonY = 10;
constexpr int PrintButtonSize = 12;
constexpr int MinimumMortgageYears = 10;

} // namespace

ComparisonWindow::ComparisonWindow(const QString& slot, const QString& title, int hintId, int helpContext,
                                   int printX)
    : MdiChild(hintId, helpContext), m_slot(slot)
{
    setObjectName(slot);
    setWindowTitle(title);
    setFocusPolicy(Qt::StrongFocus);
    auto* button = new BitmapButton(PrintButtonId, this);
    button->setObjectName(QStringLiteral("button307"));
    button->setText(QStringLiteral("PRINT"));
    button->setAccessibleName(QStringLiteral("PRINT"));
    button->setGeometry(printX, PrintButtonY, PrintButtonSize, PrintButtonSize);
    m_print = button;
    connect(button, &QAbstractButton::clicked, this, [this] { print(); });
    AppContext::instance().showHint(hintId);
}

void ComparisonWindow::paintEvent(QPaintEvent* event)
{
    // Every paint draws the whole window from the loan as it is now: a part
    // uncovered asks for all of it, so old and new figures never mix.
    if (event->rect() != rect())
        update();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PainterSurface surface(painter);
    paintTable(surface);
}

void ComparisonWindow::closeEvent(QCloseEvent* event)
{
    MdiChild::closeEvent(event);
    // Forgotten as soon as it closes, with or without the question, so the
    // next command opens a new window even before this one is deleted.
    if (event->isAccepted())
        if (auto* frame = qobject_cast<FrameWindow*>(AppContext::instance().frame.data()))
            frame->keepChild(m_slot, nullptr);
}

PaymentTableWindow::PaymentTableWindow()
    : ComparisonWindow(PaymentSlot, tr("Payment Table"), PaymentHint, HelpContext::PaymentTable, 440)
{
    setWindowIcon(programIcon(QStringLiteral("ptab")));
}

void PaymentTableWindow::paintTable(DrawingSurface& surface)
{
    PaintPaymentTable(surface, session().loan);
}

void PaymentTableWindow::print()
{
    RunPrintJob(this, QStringLiteral("Payment Table"), QStringLiteral("Payment Table"),
                QStringLiteral("Can not print payment table"),
                [](DrawingSurface& surface) { return PrintPaymentTable(surface, session().loan); });
}

MortgageTableWindow::MortgageTableWindow()
    : ComparisonWindow(MortgageSlot, tr("Mortgage Table"), MortgageHint, HelpContext::MortgageTable, 410)
{
    setWindowIcon(programIcon(QStringLiteral("ptab")));
}

void MortgageTableWindow::paintTable(DrawingSurface& surface)
{
    PaintMortgageTable(surface, session().loan);
}

void MortgageTableWindow::print()
{
    RunPrintJob(this, QStringLiteral("Mortgage Table"), QStringLiteral("Mortgage Table"),
                QStringLiteral("Can not print mortgage table"),
                [](DrawingSurface& surface) { return PrintMortgageTable(surface, session().loan); });
}

void openPaymentTableWindow(FrameWindow& frame)
{
    if (frame.focusChild(PaymentSlot))
        return;
    auto* window = new PaymentTableWindow;
    frame.addChild(window, QSize(PaymentTableWidth, PaymentTableHeight));
    frame.keepChild(PaymentSlot, window);
}

void openMortgageTableWindow(FrameWindow& frame)
{
    // An open window comes forward even when the loan has meanwhile become
    // shorter than ten years.
    if (frame.focusChild(MortgageSlot))
        return;
    if (session().loan.Years < MinimumMortgageYears) {
        messageBox(focusWindow(), QObject::tr("Duration of loan must be at least 10 years"),
                   QObject::tr("Mortgage Table"), MB_ICONSTOP | MB_OK);
        return;
    }
    auto* window = new MortgageTableWindow;
    frame.addChild(window, QSize(MortgageTableWidth, MortgageTableHeight));
    frame.keepChild(MortgageSlot, window);
}

} // namespace quorvant
