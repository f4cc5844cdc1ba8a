#pragma once

namespace quorvant {

class FrameWindow;

// Edit Variables (2000), Parameters (4050) and Interest Type (4100).
void registerParameterDialogs(FrameWindow& frame);

} // namespace quorvant
