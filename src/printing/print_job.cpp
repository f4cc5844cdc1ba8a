#include "printing/print_job.h"

#include "desktop/app_context.h"
#include "desktop/message_box.h"
#include "desktop/string_table.h"
#include "printing/abort_dialog.h"
#include "printing/printers.h"
#include "shell/frame_window.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace quorvant {
namespace {

const QString PrintCaption = QStringLiteral("PRINT");

struct JobState {
    bool running = false;
    bool aborted = false;
};

JobState& job()
{
    static JobState state;
    return state;
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

void stopMessage(const QString& message)
{
    messageBox(focusWindow(), message, PrintCaption, MB_ICONSTOP | MB_OK);
}

// Disables the windows of the job and gives them back when it ends.
// The status line stays readable meanwhile: it shows the abort dialog's
// hint.
class DisabledWindows {
public:
    explicit DisabledWindows(QWidget* caller)
    {
        QWidget* frame = AppContext::instance().frame;
        if (auto* frameWindow = qobject_cast<FrameWindow*>(frame); frameWindow && frameWindow->statusText()) {
            m_statusText = frameWindow->statusText();
            m_statusPalette = m_statusText->palette();
            QPalette readable = m_statusPalette;
            readable.setColor(QPalette::Disabled, QPalette::WindowText,
                              readable.color(QPalette::Active, QPalette::WindowText));
            m_statusText->setPalette(readable);
        }
        for (QWidget* window : {caller, frame}) {
            if (window && window->isEnabled()) {
                window->setEnabled(false);
                m_windows.append(window);
            }
        }
    }
    ~DisabledWindows()
    {
        for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
            if (*it)
                (*it)->setEnabled(true);
        if (m_statusText)
            m_statusText->setPalette(m_statusPalette);
    }
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;

private:
    QList<QPointer<QWidget>> m_windows;
    QPointer<QLabel> m_statusText;
    QPalette m_statusPalette;
};

} // namespace

bool PrintAborted()
{
    return job().aborted;
}

bool printJobRunning()
{
    return job().running;
}

bool ABORTPROC()
{
    if (!job().aborted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !job().aborted;
}

void RunPrintJob(QWidget* caller, const QString& documentName, const QString& abortDialogText,
                 const QString& noPrinterMessage, const PrintRoutine& routine)
{
    JobState& state = job();
    if (state.running)
        return;
    state.running = true;
    struct EndOfJob {
        ~EndOfJob() { job().running = false; }
    } endOfJob;
    const QPointer<QWidget> callingWindow(caller);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool declined = false;
    std::unique_ptr<PrinterDC> printerDC = CreatePrinterDC(caller, documentName, declined);
    if (!printerDC) {
        QApplication::restoreOverrideCursor();
        if (!declined)
            stopMessage(noPrinterMessage);
        return;
    }
    if (!printerDC->startDocument(documentName)) {
        QApplication::restoreOverrideCursor();
        printerDC.reset();
        stopMessage(QStringLiteral("Unable to start print job"));
        return;
    }
    PainterSurface& surface = printerDC->surface();
    surface.setAbortProcedure(ABORTPROC);
    surface.setAbortedQuery(PrintAborted);

    state.aborted = false;
    Outcome printed = Outcome::success();
    Outcome delivered = Outcome::success();
    {
        auto abortDialog =
            std::make_unique<AbortDialog>(abortDialogText, caller, [] { job().aborted = true; });
        abortDialog->show();
        const DisabledWindows disabled(caller);
        printed = routine(surface);
        if (printed && printerDC->completed())
            delivered = printerDC->deliver();
        QApplication::restoreOverrideCursor();
    }
    printerDC.reset();
    // The abort dialog's hint goes with it, as every dialog's does.
    AppContext::instance().showHint(StringId::BlankHint);
    if (callingWindow)
        callingWindow->window()->activateWindow();
    if (!printed)
        stopMessage(text(printed.reason()));
    else if (!delivered)
        stopMessage(text(delivered.reason()));
}

} // namespace quorvant
