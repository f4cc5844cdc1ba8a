#pragma once

namespace quorvant {

class FrameWindow;

// Print (1200) and Print Setup (1250).
void registerPrinting(FrameWindow& frame);

}  // namespace quorvant
