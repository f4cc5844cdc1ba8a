#pragma once

namespace quorvant {

class FrameWindow;

// Schedule windows (3150) and their what-if dialogs.
void registerScheduleWindows(FrameWindow& frame);

} // namespace quorvant
