#pragma once

namespace quorvant {

class FrameWindow;

// The payment (3050) and mortgage (3100) comparison windows.
void registerComparisonWindows(FrameWindow& frame);

}  // namespace quorvant
