// The texts of the PC Status fields, formatted from the machine's facts as
// the dialog shows them: "%uK" and "%5.0ldK" for memory, "%d" for ports,
// "YES" or "NO " for the coprocessor and the game port, the kernel's
// "%d.%d" as the DOS version, the distribution's version as the Windows
// version, and one drive-table line per readable file system with its
// mount point where the drive letter stood. An unknown fact gives an empty
// field.
#pragma once

#include "platform/machine_facts.h"

#include <string>
#include <string_view>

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
    std::string driveTable;     // 413, lines ending in "\r\n"
};

PcStatusTexts formatPcStatus(const MachineFacts& facts);

// "     %s\t\t%9.0ldK\t %9.0ldK\r\n" with the mount point, the total and the
// free space in K.
std::string driveTableLine(const DriveSpace& drive);

// "%d.%d" of a kernel release's major and minor numbers ("6.1.0-18-amd64"
// gives "6.1"); empty when the release does not begin with them.
std::string kernelVersionText(std::string_view release);

} // namespace quorvant
