/*
 * Connects the frame's Print and Print Setup commands to their handlers, which run only when a
 * command is issued.
 */
#include "printing/print_registration.h"

#include "model/session.h"
#include "printing/print_job.h"
#include "layouts/printed_schedule.h"
#include "printing/printer_setup.h"
#include "shell/commands.h"
#include "shell/frame_window.h"

namespace quorvant {

void registerPrinting(FrameWindow& frame)
{
    frame.registerCommand(Command::Print, [&frame] {
        RunPrintJob(&frame, QStringLiteral("Amortization"), QStringLiteral("Amortization Schedule"),
                    QStringLiteral("Can not print amortization"), [](DrawingSurface& surface) {
                        // The session is fetched when the print routine runs, so the printout
                        // shows the loan and table of that moment, not those at registration.
                        Session& state = session();
                        return PrintSchedule(surface, state.loan, state.table);
                    });
    });
    frame.registerCommand(Command::PrintSetup, [&frame] {
        PrinterSetupDialog dialog(&frame);
        dialog.exec();
    });
}

} // namespace quorvant
