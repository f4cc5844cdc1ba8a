// Writing a whole file so that a failure never costs the file that was there:
// the bytes go to a temporary file beside the target, which replaces the
// target only once every byte is on disk.
#pragma once

#include "model/outcome.h"

#include <string>
#include <string_view>

namespace quorvant {

// Replaces the file at `path` (or creates it) with `bytes`.
//
// Refused, with nothing changed, when the target exists and is not a regular
// file or is not writable by this process. A symbolic link is followed: the
// file it points to is replaced and the link stays. The new file keeps the
// permission bits of the file it replaces; a new one gets 0666 less the umask.
// On any failure (a short or failed write, a full disk, fsync, close or
// rename failing) the temporary file is removed and the target is untouched.
Outcome writeFileReplacing(const std::string& path, std::string_view bytes);

} // namespace quorvant
