/*
 * Ties Command::Schedule to opening a schedule window in the given frame, which the handler holds
 * by reference.
 */
#include "views/schedule_registration.h"

#include "shell/commands.h"
#include "shell/frame_window.h"
#include "views/schedule_window.h"

namespace quorvant {

void registerScheduleWindows(FrameWindow& frame)
{
    frame.registerCommand(Command::Schedule, [&frame] { openScheduleWindow(frame); });
}

} // namespace quorvant
