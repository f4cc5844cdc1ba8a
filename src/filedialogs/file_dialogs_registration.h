#pragma once

namespace quorvant {

class FrameWindow;

// Open (1050), Save As (1150) and Export (1300), and the save question's Save File As.
void registerFileDialogs(FrameWindow& frame);

} // namespace quorvant
