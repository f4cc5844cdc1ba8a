/*
 * Hooks two commands of the frame to handlers that open the comparison windows; the handlers hold
 * the frame by reference, so it must outlive them.
 */
#include "views/comparison_registration.h"

#include "shell/commands.h"
#include "shell/frame_window.h"
#include "views/comparison_windows.h"

namespace quorvant {

void registerComparisonWindows(FrameWindow& frame)
{
    frame.registerCommand(Command::PaymentTable, [&frame] { openPaymentTableWindow(frame); });
    frame.registerCommand(Command::MortgageTable, [&frame] { openMortgageTableWindow(frame); });
}

} // namespace quorvant
