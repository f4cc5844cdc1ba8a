// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The texts of the PC Status fields, formatted from the machine's facts as
// the dialog shows them: "%uK" and "%5.0ldK" for memory, "%d" for ports,
// "YES" or "NO " for the coprocessor and the game port, the kernel's
// "%d.%d" as the DOS version, the distribution's "%d.%d" as the Windows
// version, and one drive-table line per readable file system with its
// mount point where the drive letter stood. An unknown fact gives an empty
// field.
#pragma once

#include "platform/machine_facts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvant {

struct PcStatusTexts {
    std::string machineType;    // 405
    std::string standardMemory; // 406
    std::string freeMemory;     // 418
    std::string parallelPorts;  // 407
    std::string serialPorts;    // 408
    std::string coprocessor;    // 416
    std::string gamePort;       // 414
    std::string dosVersion;     // 409
    std::string windowsVersion; // 415
    std::string logicalDrives;  // 410
    std::string currentDrive;   // 411
    std::string currentPath;    // 412
};

// Every field but the drive table, which the dialog builds with
// formatDriveTable from the mount names it has room for; the number of
// logical drives as it stands before any drive has answered.
PcStatusTexts formatPcStatus(const MachineFacts& facts);

// "     %s\t\t%9.0ldK\t %9.0ldK\r\n" with the mount point, the total and the
// free space in K.
std::string driveTableLine(const DriveSpace& drive);

struct DriveTableTexts {
    std::string table;         // 413
    std::string logicalDrives; // 410
};
// The drive table and the number of logical drives from the answers so far
// (DriveSpaceProbe), one per mount, each line naming its drive by
// `shownNames`: a drive with its space gets its line; one that cannot be
// read gets none but counts; one that has not answered shows its name with
// empty fields; a single file bound into place is no drive at all.
DriveTableTexts formatDriveTable(const std::vector<std::string>& shownNames,
                                 const std::vector<std::optional<DriveAnswer>>& answers);

// "%d.%d" of the distribution's version: VERSION_ID's major and minor
// numbers, the minor taken from the distribution's own version file where
// VERSION_ID has none ("12" and "12.11" give "12.11"), 0 where neither has
// one; empty when no version is known.
std::string windowsVersionText(std::string_view versionId, std::string_view releaseFileVersion);

// "%d.%d" of a kernel release's major and minor numbers ("6.1.0-18-amd64"
// gives "6.1"); empty when the release does not begin with them.
std::string kernelVersionText(std::string_view release);

} // namespace quorvant
