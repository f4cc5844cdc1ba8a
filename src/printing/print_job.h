// The print job every printout runs: the wait cursor, a printing context for
// the current printer, the document started under its name, the abort dialog,
// the print routine drawing the pages with the program's events handled
// between them, and the document handed to its file or queue once complete.
// One job at a time: the calling window and the frame are disabled while it
// runs.
#pragma once

#include "model/outcome.h"
#include "layouts/drawing_surface.h"

#include <QString>

#include <functional>

class QWidget;

namespace quorvant {

// Draws the pages and ends the document (FinishDocument); a loan the core
// refuses is returned and not drawn.
using PrintRoutine = std::function<Outcome(DrawingSurface&)>;

// `documentName` is what the spooler and the PDF's title show,
// `abortDialogText` the middle line of the abort dialog, `noPrinterMessage`
// the message when there is no printer to print on.
void RunPrintJob(QWidget* caller, const QString& documentName, const QString& abortDialogText,
                 const QString& noPrinterMessage, const PrintRoutine& routine);

// Whether the user stopped the running job.
bool PrintAborted();
bool printJobRunning();

// Runs while a finished page is handed over: handles the program's waiting
// events, so the abort dialog reacts and windows repaint; false once the user
// stopped the job.
bool ABORTPROC();

} // namespace quorvant
