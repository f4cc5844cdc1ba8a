// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The print job every printout runs: the wait cursor and the abort dialog at
// once, a printing context for the current printer (looked up off the GUI
// thread), the document started under its name, the print routine drawing
// the pages with the program's events handled between them, and the
// document handed to its file or queue once complete, the spooler's command
// waited for while events are handled. Stopping the job at any point sends
// nothing to the spooler that it has not already taken.
// One job at a time: the calling window is disabled while it runs, and the
// frame, told by jobStarted and jobFinished, disables itself as well.
#pragma once

#include "base/outcome.h"
#include "layouts/drawing_surface.h"
#include "painting/print_job_texts.h"
#include "printing/printers.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace quorvant {

// Draws the pages and ends the document (FinishDocument); a loan the core
// refuses is returned and not drawn.
using PrintRoutine = std::function<Outcome(DrawingSurface&)>;

// The printers and the print job of one program.
class Printing : public QObject {
    Q_OBJECT
public:
    explicit Printing(QObject* parent = nullptr);
    ~Printing() override;

    Printers& printers() { return m_printers; }

    // Does nothing while another job runs.
    void RunPrintJob(QWidget* caller, const PrintJobTexts& texts, const PrintRoutine& routine);
    // The printout on the screen first, titled "Print Preview": the pages
    // the job would print on the current printer, drawn by the same routine
    // on the same drawing surface at the job's resolution. Its Print button
    // closes it and runs the job; its page setup is the printer's. A
    // spooler that has not answered within two seconds has no printer to
    // preview on.
    void printPreview(QWidget* caller, const PrintJobTexts& texts, const PrintRoutine& routine);

    bool running() const { return m_running; }
    // Whether the user stopped the running job.
    bool PrintAborted() const { return m_aborted; }

signals:
    void jobStarted();
    void jobFinished();

private:
    // The job from the printer lookup to the spooler: a refusal to report,
    // or success also when the user stopped it.
    Outcome runJob(QWidget* caller, const PrintJobTexts& texts, const PrintRoutine& routine,
                   const std::function<bool()>& stopped);
    // Runs while a finished page is handed over: handles the program's
    // waiting events, so the abort dialog reacts and windows repaint; false
    // once the user stopped the job.
    bool ABORTPROC();
    // A refusal of the job or its preview, in a stop box captioned "PRINT".
    static void stopMessage(const QString& message);

    Printers m_printers;
    bool m_running = false;
    bool m_aborted = false;
};

} // namespace quorvant
