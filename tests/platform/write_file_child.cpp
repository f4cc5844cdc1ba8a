// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Writes a file through the guarded writer in a process of its own, which a
// test can start under a file-size limit or kill at any moment:
//   write_file_child PATH SIZE
// writes SIZE bytes of 'x' to PATH. Exits 0 when the file was written, else
// 1 with the reason on stderr.
#include "platform/safe_write.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_file_child PATH SIZE\n");
        return 2;
    }
    const std::string bytes(std::strtoul(argv[2], nullptr, 10), 'x');
    const quorvant::Outcome outcome = quorvant::writeFileReplacing(argv[1], bytes);
    if (!outcome) {
        std::fprintf(stderr, "%s\n", outcome.reason().c_str());
        return 1;
    }
    return 0;
}
