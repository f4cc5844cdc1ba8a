/*
 * A call leaves the frame as it was and registers nothing.
 */
#include "status/pc_status_registration.h"

namespace quorvant {

void registerPcStatus(FrameWindow&) {}

}  // namespace quorvant
