#include "dialogs/dialogs_registration.h"

namespace quorvant {

void registerParameterDialogs(FrameWindow&) {}

}  // namespace quorvant
