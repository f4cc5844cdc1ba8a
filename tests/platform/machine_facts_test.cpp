// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/machine_facts.h"

#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorvant {
namespace {

TEST(MachineFacts, processor_model_and_its_floating_point_unit_come_from_cpuinfo)
{
    struct Case {
        const char* name;
        const char* cpuinfo;
        const char* model;
        // No value means that cpuinfo has no line to judge by, while false means that flags were
        // listed and fpu was not among them.
        std::optional<bool> coprocessor;
    };
    // The first row also shows that the first processor's model wins over later ones and that
    // repeated blanks inside it shrink to one. The ARM rows have no model line, so the model stays
    // empty while fp or vfpv3 still proves the unit.
    const Case cases[] = {
        {"x86 with fpu line",
         "processor\t: 0\nmodel name\t: AMD   Ryzen 5  3600 6-Core Processor\nfpu\t\t: yes\n"
         "flags\t\t: de pse tsc\n\nprocessor\t: 1\nmodel name\t: other\n",
         "AMD Ryzen 5 3600 6-Core Processor", true},
        {"x86 flags without fpu", "model name\t: Vortex86\nflags\t\t: tsc cx8\n", "Vortex86", false},
        {"x86 fpu flag", "model name\t: Pentium\nflags\t\t: fpu vme de\n", "Pentium", true},
        {"ARM features", "processor\t: 0\nBogoMIPS\t: 108.00\nFeatures\t: fp asimd evtstrm\n", "", true},
        {"ARM vfp", "Features\t: half thumb vfpv3 tls\n", "", true},
        {"nothing known", "processor\t: 0\n", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const CpuFacts facts = parseCpuInfo(c.cpuinfo);
        EXPECT_EQ(facts.model, c.model) << c.name;
        EXPECT_EQ(facts.coprocessor, c.coprocessor) << c.name;
    }
}

TEST(MachineFacts, memory_comes_from_meminfo_in_kilobytes)
{
    // MemFree stands between the two wanted lines with a different number, so taking it for the
    // available memory would fail.
    const MemoryFacts facts = parseMemInfo(
        "MemTotal:       24680696 kB\nMemFree:         1234567 kB\nMemAvailable:   24202616 kB\n");
    EXPECT_EQ(facts.totalK, std::optional<std::uint64_t>(24680696));
    EXPECT_EQ(facts.availableK, std::optional<std::uint64_t>(24202616));
    // Without a MemAvailable line the amount stays unknown; the 512 kB of MemFree are not used in
    // its place.
    const MemoryFacts old = parseMemInfo("MemTotal:  1024 kB\nMemFree:  512 kB\n");
    EXPECT_EQ(old.totalK, std::optional<std::uint64_t>(1024));
    EXPECT_FALSE(old.availableK.has_value());
}

TEST(MachineFacts, distribution_version_is_the_os_release_version_id)
{
    // Quotes around the value are optional and are removed. A file without VERSION_ID gives an
    // empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n", "12"},
        {"VERSION_ID=\"22.04\"\n", "22.04"},
        {"VERSION_ID=39\n", "39"},
        {"NAME=\"Arch Linux\"\nID=arch\n", ""},
    };
    for (const auto& [osRelease, version] : cases)
        EXPECT_EQ(parseOsReleaseVersion(osRelease), version) << osRelease;
}

TEST(MachineFacts, mount_table_names_are_decoded)
{
    // The mount table writes a blank inside a name as a backslash and its octal code 040, since
    // blanks separate the fields. A line with too few fields is dropped without disturbing the
    // others.
    const std::vector<MountEntry> mounts = parseMounts("/dev/vda / ext4 rw,relatime 0 0\n"
                                                       "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
                                                       "broken-line\n");
    // This stops the test before the entries are indexed if the number is wrong.
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].mountPoint, "/");
    EXPECT_EQ(mounts[0].type, "ext4");
    EXPECT_EQ(mounts[1].source, "/dev/sdb1");
    EXPECT_EQ(mounts[1].mountPoint, "/media/usb stick");
}

TEST(MachineFacts, only_file_systems_that_hold_files_count_as_drives)
{
    struct Case {
        const char* type;
        const char* mountPoint;
        bool drive;
    };
    // The type alone does not settle it: an overlay counts at the root but not below Docker's
    // folder. FUSE types are told apart by what follows the dot.
    const Case cases[] = {
        {"ext4", "/", true},
        {"btrfs", "/home", true},
        {"vfat", "/boot/efi", true},
        {"nfs4", "/srv/share", true},
        {"fuse.sshfs", "/mnt/remote", true},
        {"overlay", "/", true}, // a container's root
        {"overlay", "/var/lib/docker/overlay2/x/merged", false},
        {"proc", "/proc", false},
        {"sysfs", "/sys", false},
        {"tmpfs", "/tmp", false},
        {"devtmpfs", "/dev", false},
        {"cgroup", "/sys/fs/cgroup/cpu", false},
        {"cgroup2", "/sys/fs/cgroup", false},
        {"squashfs", "/snap/core/1", false},
        {"fuse.gvfsd-fuse", "/run/user/1000/gvfs", false},
    };
    // The entry's fields are source, mount point and type, in that order; the source is the same
    // in every row and so cannot explain a difference.
    for (const Case& c : cases)
        EXPECT_EQ(holdsFiles({"source", c.mountPoint, c.type}), c.drive) << c.type << " " << c.mountPoint;
}

TEST(MachineFacts, current_drive_is_the_file_system_holding_the_folder)
{
    // The root holds every path, so the longest fitting mount point has to win over it.
    const std::vector<MountEntry> mounts = {
        {"/dev/sda2", "/", "ext4"}, {"/dev/sda3", "/home", "ext4"}, {"/dev/sdb1", "/homework", "xfs"},
        {"tmpfs", "/tmp", "tmpfs"}, {"/dev/sdc1", "/data", "ext4"}, {"/dev/sdc2", "/data", "ext4"}};
    // A mount point fits only at a whole path component. /homework/x begins with the letters of
    // /home, but the next character is not a slash.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann/loans", "/home"},                        // below a mount
        {"/homework/x", "/homework"},                        // a name that only begins alike
        {"/home", "/home"},                                  // the mount point itself
        {"/usr/share", "/"},          {"/tmp/work", "/tmp"}, // memory-backed folders count too
        {"/data/x", "/data"},                                // over-mounted: the later one
    };
    for (const auto& [folder, mountPoint] : cases)
        EXPECT_EQ(mountPointHolding(folder, mounts), mountPoint) << folder;
}

TEST(MachineFacts, serial_ports_are_those_with_a_real_uart)
{
    // The table lists four ports, but two have an unknown uart, which means that no chip was found
    // there. Neither they nor the heading line count.
    EXPECT_EQ(countSerialPortsInDriverTable("serinfo:1.0 driver revision:\n"
                                            "0: uart:16550A port:000003F8 irq:4 tx:0 rx:0\n"
                                            "1: uart:unknown port:000002F8 irq:3\n"
                                            "2: uart:16550A port:000003E8 irq:4\n"
                                            "3: uart:unknown port:000002E8 irq:3\n"),
              2);
}

TEST(MachineFacts, this_machine_reports_its_drives_and_search_path)
{
    // These values come from the machine that runs the test, so only facts that any ordinary Linux
    // system can supply are checked, and no exact numbers.
    const MachineFacts facts = gatherMachineFacts();
    EXPECT_FALSE(facts.driveMounts.empty());
    EXPECT_FALSE(facts.currentDrive.empty());
    EXPECT_TRUE(facts.totalMemoryK.has_value());
    EXPECT_FALSE(facts.kernelRelease.empty());
    // getenv gives null when PATH is not set, and a null pointer must not be compared as text.
    const char* path = std::getenv("PATH");
    EXPECT_EQ(facts.searchPath, path ? path : "");
    const DriveAnswer root = readDriveSpace("/");
    // The numbers have a meaning only for an answer of this kind, so any other kind ends the test.
    ASSERT_EQ(root.kind, DriveAnswer::Kind::Space);
    EXPECT_EQ(root.space.mountPoint, "/");
    EXPECT_GT(root.space.totalK, 0u);
    EXPECT_LE(root.space.freeK, root.space.totalK);
}

TEST(MachineFacts, a_single_file_is_no_drive_and_a_missing_one_cannot_be_read)
{
    const testing_support::TemporaryFolder folder;
    // The name leads to a regular file, not to a folder; being readable is not enough to make it a
    // drive.
    const std::string file = folder.file("hosts");
    testing_support::writeBytes(file, "127.0.0.1 localhost\n");
    EXPECT_EQ(readDriveSpace(file).kind, DriveAnswer::Kind::NotADrive);
    // Nothing was created under this name, so the system call fails. That is reported as
    // unreadable, which is kept apart from not being a drive.
    EXPECT_EQ(readDriveSpace(folder.path() + "/gone").kind, DriveAnswer::Kind::Unreadable);
    EXPECT_EQ(readDriveSpace(folder.path()).kind, DriveAnswer::Kind::Space);
}

TEST(MachineFacts, a_drive_that_never_answers_holds_up_none_of_the_others)
{
    // The reader of /mnt/stalled waits until the test lets it go.
    auto release = std::make_shared<std::promise<void>>();
    // A shared future can be copied into the reader and waited on from whatever thread calls it,
    // while the promise stays with the test.
    const std::shared_future<void> released = release->get_future().share();
    const DriveSpaceReader reader = [released](const std::string& mountPoint) {
        if (mountPoint == "/mnt/stalled")
            released.wait();
        return DriveAnswer{DriveAnswer::Kind::Space, {mountPoint, 100, 50}};
    };
    // The answers keep the order of these names: index 1 is the stalled drive, 0 and 2 are the
    // ones that must not wait for it.
    const DriveSpaceProbe probe({"/", "/mnt/stalled", "/home"}, reader);
    // Both waiting loops share this one limit of five seconds. The steady clock is not affected
    // when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<std::optional<DriveAnswer>> answers = probe.answers();
    // Only the first and last drives are waited for. A probe that asked the drives one after
    // another would never get past the second, and the loop would run into the deadline.
    while ((!answers[0] || !answers[2]) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        answers = probe.answers();
    }
    // Reached by timeout as well as by success, so the values must be checked before they are
    // dereferenced.
    ASSERT_TRUE(answers[0] && answers[2]);
    EXPECT_EQ(answers[2]->space.mountPoint, "/home");
    // A drive that is still being read shows as no value at all, not as an unreadable one, and it
    // keeps the probe from being complete.
    EXPECT_FALSE(answers[1].has_value());
    EXPECT_FALSE(probe.complete());

    // From here the waiting reader can return, and its late answer must still arrive in its own
    // place.
    release->set_value();
    while (!probe.complete() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(probe.complete());
    EXPECT_EQ(probe.answers()[1]->space.mountPoint, "/mnt/stalled");
}

TEST(MachineFacts, the_distributions_own_version_file_gives_its_first_number)
{
    // The first number may stand anywhere in the text and keeps at most one further part: 3.19.1
    // becomes 3.19. A text without digits gives nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"12.11\n", "12.11"},
        {"Rocky Linux release 9.3 (Blue Onyx)\n", "9.3"},
        {"Fedora release 39 (Thirty Nine)\n", "39"},
        {"3.19.1\n", "3.19"},
        {"trixie/sid\n", ""},
        {"", ""},
    };
    for (const auto& [text, version] : cases)
        EXPECT_EQ(parseReleaseFileVersion(text), version) << text;
}

TEST(MachineFacts, unset_search_path_gives_an_empty_field)
{
    // The object needs a name so that PATH stays unset until the test ends; an unnamed temporary
    // would be gone after this statement.
    const testing_support::ScopedEnvironment noPath("PATH", nullptr);
    EXPECT_EQ(gatherMachineFacts().searchPath, "");
}

} // namespace
} // namespace quorvant
