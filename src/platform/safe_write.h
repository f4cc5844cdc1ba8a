// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Writing a whole file so that a failure never costs the file that was there:
// the bytes go to a new file beside the target, which takes the target's
// name only once every byte is on disk.
#pragma once

#include "base/outcome.h"

#include <string>
#include <string_view>

namespace quorvant {

// Replaces the file at `path` (or creates it) with `bytes`; the name is used
// byte for byte.
//
// Refused, with nothing changed, when the name ends in "/" or names a folder
// ("is a folder"), when the target exists and is not a regular file (a FIFO,
// a device, a socket: "not a regular file"), or when the system refuses (its
// error text, e.g. "Permission denied"); the reason does not repeat the name.
//
// Symbolic links are followed as the kernel's protected_symlinks rule allows:
// in a sticky folder that everyone may write to, only a link owned by this
// process's user or by the folder's owner ("Permission denied" otherwise).
// The file a link ends at is replaced and the link stays.
//
// The new file keeps the permission bits and, where allowed, the owner of the
// file it replaces, never its setuid, setgid or sticky bits; a new one gets
// 0666 less the umask. The new content is written to an unnamed file in the
// target's folder (a hidden named one where the file system has no unnamed
// files), synced, and then put in the target's place; on any failure (a
// write error, a full disk, a file-size limit, which is made an error rather
// than a signal) nothing of it is left and the target is untouched. A kill
// at the wrong moment can leave a whole new file beside the target under a
// hidden name ".NAME.xxxxxxxx.tmp"; the next write of that name that
// succeeds removes those of this user written before its program started.
//
// Where the folder allows no new file but the existing file may be written,
// that file is rewritten in place: its new length is reserved first, so that
// a full disk, a quota or a file-size limit refuses the write with the old
// file untouched. That way is not atomic: a kill, a crash or a device error
// part way leaves the start of the new content over the rest of the old.
Outcome writeFileReplacing(const std::string& path, std::string_view bytes);

// The same as on a file system without unnamed files, for the tests of that
// way: the new content goes to a hidden named file beside the target.
Outcome writeFileReplacingThroughNamedFile(const std::string& path, std::string_view bytes);

// The refusals writeFileReplacing(path, ...) would give before writing a
// byte: the same reasons, for a target that is not a regular file, a folder
// that is missing, or a file or folder this process may not write. Nothing
// is created.
Outcome checkWritable(const std::string& path);

// Past a file-size limit (ulimit -f) the kernel sends SIGXFSZ, which ends the
// program in the middle of a write. Ignored from here on, for the whole
// process, every write past the limit fails with EFBIG instead ("File too
// large"), which is reported like a full disk. writeFileReplacing does this
// itself; a program that writes standard output does it at its start.
void ignoreFileSizeSignal();

} // namespace quorvant
