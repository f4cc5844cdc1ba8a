/*
 * Registers nothing: the function takes the frame window and leaves it untouched.
 */
#include "print/print_registration.h"

namespace quorvant {

void registerPrinting(FrameWindow&) {}

}  // namespace quorvant
