// Reading a whole file, and making the folders a file is to be written in.
#pragma once

#include "model/outcome.h"

#include <string>
#include <sys/types.h>

namespace quorvant {

// Every byte of the file at `path`; refused with the reason when it cannot
// be opened or read, and then `bytes` is empty.
Outcome readWholeFile(const std::string& path, std::string& bytes);

// Creates `path` and every missing folder above it with `mode` (mkdir -p).
Outcome makeDirectories(const std::string& path, mode_t mode);

} // namespace quorvant
