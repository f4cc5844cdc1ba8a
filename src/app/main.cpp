// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Quorvant, the desktop program.
#include "platform/standard_descriptors.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    // Before anything opens a file (the display connection among them) that
    // could take the number of a closed one and receive what goes to
    // standard output or error.
    (void)quorvant::openClosedStandardDescriptors();
    return quorvant::runQuorvant(argc, argv);
}
