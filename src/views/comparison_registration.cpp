#include "views/comparison_registration.h"

namespace quorvant {

void registerComparisonWindows(FrameWindow&) {}

}  // namespace quorvant
