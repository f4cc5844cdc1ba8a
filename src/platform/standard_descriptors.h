// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Standard input, output and error as a program finds them at its start. A
// program started with one of them closed would otherwise give that number
// to the next file it opens (the display connection, an eventfd, a file
// being saved), and whatever it then writes to standard output or error
// would land in that file.
#pragma once

namespace quorvant {

struct ClosedStandardDescriptors {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed (for
// reading on 0, for writing on 1 and 2) and says which were. Called first
// thing in main, before anything can open a file.
ClosedStandardDescriptors openClosedStandardDescriptors();

} // namespace quorvant
