// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/standard_descriptors.h"
#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quorvant {
namespace {

using testing_support::runInChild;

// Checks that standard descriptors found closed are reopened on /dev/null and reported. Each case
// runs in a child process, which closes the chosen descriptors, calls the function under test and
// turns the first mismatch into an exit status that the parent compares with 0.
struct ClosedCase {
    const char* name;
    bool input;
    bool output;
    bool error;
};

void PrintTo(const ClosedCase& value, std::ostream* out)
{
    *out << value.name;
}

bool isDevNull(int fd, int access)
{
    struct stat info {};
    // The access mode is compared under O_ACCMODE because F_GETFL also returns status flags.
    return fstat(fd, &info) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3) &&
           (fcntl(fd, F_GETFL) & O_ACCMODE) == access;
}

class StandardDescriptors : public testing::TestWithParam<ClosedCase> {};

// In a child, whose descriptors the test may close: the exit status says
// what went wrong.
TEST_P(StandardDescriptors, closed_ones_are_opened_on_dev_null_and_named)
{
    const ClosedCase& closing = GetParam();
    const int status = runInChild([&] {
        // Both arrays are indexed by descriptor number, so their order has to stay input, output,
        // error.
        const bool wanted[3] = {closing.input, closing.output, closing.error};
        for (int fd = 0; fd < 3; ++fd)
            if (wanted[fd])
                close(fd);
        const ClosedStandardDescriptors closed = openClosedStandardDescriptors();
        if (closed.input != closing.input || closed.output != closing.output || closed.error != closing.error)
            return 1;
        const int access[3] = {O_RDONLY, O_WRONLY, O_WRONLY};
        for (int fd = 0; fd < 3; ++fd)
            if (wanted[fd] && !isDevNull(fd, access[fd]))
                return 2;
        // The next file the program opens gets a number of its own.
        const int next = open("/dev/null", O_RDONLY);
        // open takes the lowest free number, so a gap left among 0 to 2 would be filled here. A
        // failed open gives -1 and also ends in status 3.
        return next > 2 ? 0 : 3;
    });
    EXPECT_EQ(status, 0) << "1: wrongly named, 2: not /dev/null, 3: a later file took 0, 1 or 2";
}

INSTANTIATE_TEST_SUITE_P(Programs, StandardDescriptors,
                         testing::Values(ClosedCase{"none_closed", false, false, false},
                                         ClosedCase{"output_closed", false, true, false},
                                         ClosedCase{"input_and_error_closed", true, false, true},
                                         ClosedCase{"all_three_closed", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvant
