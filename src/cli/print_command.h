// quorvant-cli print: the printout of the schedule or of a comparison table
// as a PDF file, drawn by the program's own print routines on the pages the
// program's PDF file printer uses.
#pragma once

#include "cli/cli_commands.h"

namespace quorvant::cli {

int runPrint(Arguments arguments);

} // namespace quorvant::cli
