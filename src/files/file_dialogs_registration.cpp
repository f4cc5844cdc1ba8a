/*
 * Provides a registerFileDialogs that registers nothing with the frame.
 */
#include "files/file_dialogs_registration.h"

namespace quorvant {

void registerFileDialogs(FrameWindow&) {}

}  // namespace quorvant
