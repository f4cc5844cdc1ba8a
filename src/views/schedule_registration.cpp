#include "views/schedule_registration.h"

namespace quorvant {

void registerScheduleWindows(FrameWindow&) {}

}  // namespace quorvant
