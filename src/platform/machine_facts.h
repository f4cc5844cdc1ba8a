// The facts PC Status shows, gathered from what Linux reports: the processor
// and its floating-point unit (/proc/cpuinfo), memory (/proc/meminfo), the
// serial, parallel and game ports present, the kernel release (uname) and
// the distribution's version (os-release), the mounted file systems that
// hold files with their space (/proc/self/mounts, statvfs), the file system
// of the current folder, and PATH. A fact the system does not reveal stays
// unknown and its field empty.
//
// The parsers take the text of those files, so the rules can be checked on
// fixed inputs; gatherMachineFacts() reads the real ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvant {

struct DriveSpace {
    std::string mountPoint;
    std::uint64_t totalK = 0;
    std::uint64_t freeK = 0; // available to the user
};

struct MachineFacts {
    std::string processorModel; // empty: unknown
    std::optional<bool> coprocessor;
    std::optional<std::uint64_t> totalMemoryK;
    std::optional<std::uint64_t> availableMemoryK;
    std::optional<int> parallelPorts;
    std::optional<int> serialPorts;
    std::optional<bool> gamePort;
    std::string kernelRelease;        // "6.1.0-18-amd64"; empty: unknown
    std::string distributionVersion;  // os-release VERSION_ID; empty: unknown
    std::optional<int> logicalDrives; // mounted file systems that hold files
    std::string currentDrive;         // mount point of the current folder's file system
    std::string searchPath;           // PATH; empty when it is not set
    std::vector<DriveSpace> drives;   // those of the logical drives whose space could be read
};

struct CpuFacts {
    std::string model;
    std::optional<bool> coprocessor;
};
// "model name" of the first processor; the FPU from its "fpu" line, else
// the "fpu" flag (x86) or the "fp"/"vfp" features (ARM).
CpuFacts parseCpuInfo(std::string_view text);

struct MemoryFacts {
    std::optional<std::uint64_t> totalK;
    std::optional<std::uint64_t> availableK;
};
MemoryFacts parseMemInfo(std::string_view text);

// VERSION_ID of an os-release file, quotes removed.
std::string parseOsReleaseVersion(std::string_view text);

struct MountEntry {
    std::string source;
    std::string mountPoint;
    std::string type;
};
// The lines of /proc/self/mounts, with the octal escapes of blanks and
// other characters in names decoded.
std::vector<MountEntry> parseMounts(std::string_view text);

// A file system that holds files: everything except the kernel's views
// (proc, sysfs, cgroup, devpts...), memory-backed ones (tmpfs, ramfs),
// read-only package images (squashfs) and the desktop's helper mounts; an
// overlay counts only where it is the root file system, as in a container.
bool holdsFiles(const MountEntry& entry);

// The mount point of the file system that holds `path` (an absolute,
// resolved path): the longest mount point that is `path` or a folder above it.
std::string mountPointHolding(std::string_view path, const std::vector<MountEntry>& mounts);

// Serial ports that /proc/tty/driver/serial reports with a real UART.
int countSerialPortsInDriverTable(std::string_view text);

MachineFacts gatherMachineFacts();

} // namespace quorvant
