// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The facts PC Status shows, gathered from what Linux reports: the processor
// and its floating-point unit (/proc/cpuinfo), memory (/proc/meminfo), the
// serial, parallel and game ports present, the kernel release (uname) and
// the distribution's version (os-release and its own version file), the
// mounted file systems that hold files (/proc/self/mounts), the file system
// of the current folder, and PATH. A fact the system does not reveal stays
// unknown and its field empty.
//
// The space of each file system (statvfs) is not among the facts: a network
// mount that does not answer would hold up everything. DriveSpaceProbe asks
// each one on a thread of its own, and PC Status shows what has answered.
//
// The parsers take the text of those files, so the rules can be checked on
// fixed inputs; gatherMachineFacts() reads the real ones.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

// What reading one mounted file system found.
struct DriveAnswer {
    enum class Kind {
        Space,      // a folder, and its space
        Unreadable, // a folder whose space cannot be read
        NotADrive,  // a single file bound into place, as containers do
    };
    Kind kind = Kind::Unreadable;
    DriveSpace space; // with Kind::Space
};

using DriveSpaceReader = std::function<DriveAnswer(const std::string& mountPoint)>;

// stat and statvfs of the mount point. Takes as long as the file system
// does: a network mount that does not answer holds it up.
DriveAnswer readDriveSpace(const std::string& mountPoint);

struct MachineFacts {
    std::string processorModel; // empty: unknown
    std::optional<bool> coprocessor;
    std::optional<std::uint64_t> totalMemoryK;
    std::optional<std::uint64_t> availableMemoryK;
    std::optional<int> parallelPorts;
    std::optional<int> serialPorts;
    std::optional<bool> gamePort;
    std::string kernelRelease;       // "6.1.0-18-amd64"; empty: unknown
    std::string distributionVersion; // os-release VERSION_ID; empty: unknown
    std::string distributionRelease; // the number in the distribution's version file ("12.11"); empty: none
    std::string currentDrive;        // mount point of the current folder's file system
    std::string searchPath;          // PATH; empty when it is not set
    // The mounted file systems that hold files by their type, in mount
    // order, and how to read the space of each.
    std::vector<std::string> driveMounts;
    DriveSpaceReader readSpace = readDriveSpace;
};

// Reads the space of every mount point on a thread of its own, so one that
// never answers holds up none of the others. The answers are kept as they
// come; a thread that is still waiting when the probe goes away ends on its
// own whenever its file system answers.
class DriveSpaceProbe {
public:
    DriveSpaceProbe(const std::vector<std::string>& mountPoints, const DriveSpaceReader& reader);

    // One per mount point, in their order; empty while it has not answered.
    std::vector<std::optional<DriveAnswer>> answers() const;
    bool complete() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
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

// The first number of a distribution's own version file, with its minor
// part where it has one: "12.11" of Debian's "12.11", "9.3" of "Rocky Linux
// release 9.3 (Blue Onyx)"; empty for "trixie/sid".
std::string parseReleaseFileVersion(std::string_view text);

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
