#pragma once

namespace quorvant {

class FrameWindow;

// PC Status (3200).
void registerPcStatus(FrameWindow& frame);

}  // namespace quorvant
