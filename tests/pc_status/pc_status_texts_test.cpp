// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "pc_status/pc_status_texts.h"
#include "platform/machine_facts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorvant {
namespace {

// A machine with every fact known, and values wider than the fields were
// drawn for.
MachineFacts fixedFacts()
{
    MachineFacts facts;
    facts.processorModel = "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz";
    facts.coprocessor = true;
    facts.totalMemoryK = 16318076;
    facts.availableMemoryK = 9876543;
    facts.parallelPorts = 1;
    facts.serialPorts = 2;
    // False means known to be absent and shows as NO; a fact that was never set leaves its field
    // empty instead.
    facts.gamePort = false;
    facts.kernelRelease = "6.1.0-18-amd64";
    // The version and the release are combined: the 12 agrees with the start of 12.11, so the
    // minor number is taken from the release.
    facts.distributionVersion = "12";
    facts.distributionRelease = "12.11";
    facts.currentDrive = "/home";
    facts.searchPath = "/usr/local/bin:/usr/bin:/bin";
    facts.driveMounts = {"/", "/home", "/media/usb stick"};
    return facts;
}

TEST(PcStatusTexts, fields_of_a_fixed_machine_are_formatted_as_the_dialog_shows_them)
{
    const PcStatusTexts texts = formatPcStatus(fixedFacts());
    EXPECT_EQ(texts.machineType, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
    // Numbers longer than their field are printed whole, never cut.
    EXPECT_EQ(texts.standardMemory, "16318076K");
    EXPECT_EQ(texts.freeMemory, "9876543K");
    EXPECT_EQ(texts.parallelPorts, "1");
    EXPECT_EQ(texts.serialPorts, "2");
    EXPECT_EQ(texts.coprocessor, "YES");
    // The blank pads NO to the three places of YES.
    EXPECT_EQ(texts.gamePort, "NO ");
    // This field takes its two numbers from the kernel release, and windowsVersion below from the
    // distribution.
    EXPECT_EQ(texts.dosVersion, "6.1");
    EXPECT_EQ(texts.windowsVersion, "12.11");
    EXPECT_EQ(texts.logicalDrives, "3");
    EXPECT_EQ(texts.currentDrive, "/home");
    EXPECT_EQ(texts.currentPath, "/usr/local/bin:/usr/bin:/bin");
}

TEST(PcStatusTexts, drive_table_shows_what_each_drive_answered)
{
    using Kind = DriveAnswer::Kind;
    // The last name differs on purpose from the mount point in its answer, which shows that the
    // table prints the name it was given and not the one that came back.
    const std::vector<std::string> names = {"/", "/home", "/mnt/nfs", "/etc/hosts", "/media/usb\u2026stick"};
    // Answers belong to names by position, so both lists must keep the same order.
    const std::vector<std::optional<DriveAnswer>> answers = {
        DriveAnswer{Kind::Space, {"/", 40000, 10000}},
        DriveAnswer{Kind::Unreadable, {}},
        std::nullopt, // has not answered
        DriveAnswer{Kind::NotADrive, {}},
        DriveAnswer{Kind::Space, {"/media/usb stick of ann", 1000000000, 5}},
    };
    const DriveTableTexts texts = formatDriveTable(names, answers);
    // A drive that could not be read and a path that is not a drive lose their lines, while one
    // that has not answered yet keeps its name without numbers.
    EXPECT_EQ(texts.table, "     /\t\t    40000K\t     10000K\r\n"
                           "     /mnt/nfs\r\n"
                           "     /media/usb\u2026stick\t\t1000000000K\t         5K\r\n");
    // Of five names only the one that is not a drive is left out of the count. The unreadable one
    // still counts although it has no line.
    EXPECT_EQ(texts.logicalDrives, "4");
    // Before any drive has answered, each shows its name alone.
    EXPECT_EQ(formatDriveTable(fixedFacts().driveMounts, {}).table,
              "     /\r\n     /home\r\n     /media/usb stick\r\n");
    // With no names the table is empty but the count reads 0, unlike formatPcStatus, which leaves
    // the count empty when no mounts are known.
    EXPECT_EQ(formatDriveTable({}, {}).table, "");
    EXPECT_EQ(formatDriveTable({}, {}).logicalDrives, "0");
}

TEST(PcStatusTexts, windows_version_is_the_distributions_major_and_minor)
{
    // The minor number comes from versionId if it has one, then from releaseFile if both have the
    // same major number, and is 0 otherwise. Without a major number from either, nothing is shown.
    struct Case {
        const char* versionId;
        const char* releaseFile;
        const char* shown;
    };
    const Case cases[] = {
        {"12", "12.11", "12.11"}, // Debian: the minor from its own file
        {"22.04", "", "22.4"},    // both numbers printed as numbers
        {"9.3", "9.3", "9.3"},    //
        {"11", "12.5", "11.0"},   // a file of another release is not asked
        {"39", "39", "39.0"},     // no minor anywhere
        {"", "3.19", "3.19"},     // no VERSION_ID: the file alone
        {"", "trixie/sid", ""},   // nothing known
        {"rolling", "", ""},      //
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowsVersionText(c.versionId, c.releaseFile), c.shown)
            << c.versionId << " " << c.releaseFile;
}

struct DriveLineCase {
    // The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    DriveSpace drive;
    const char* line;
};

// GoogleTest finds this through the argument's namespace and prints the name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const DriveLineCase& value, std::ostream* out)
{
    *out << value.name;
}

class DriveTableLine : public ::testing::TestWithParam<DriveLineCase> {};

TEST_P(DriveTableLine, puts_the_mount_point_where_the_letter_stood)
{
    // The total is right-aligned in nine places, so 40000 gets four blanks in front. The free
    // space has one more blank before its nine places. A number of ten digits such as 4294967296
    // widens the line and moves what follows. For the first row, 20,000 x 4 x 512 bytes are
    // 40,960,000, or 40000K.
    EXPECT_EQ(driveTableLine(GetParam().drive), GetParam().line);
}

// 20,000 clusters of 4 sectors of 512 bytes, 5,000 of them free, is the
// first row.
INSTANTIATE_TEST_SUITE_P(Lines, DriveTableLine,
                         ::testing::Values(DriveLineCase{"right_aligned_in_nine",
                                                         {"/", 40000, 10000},
                                                         "     /\t\t    40000K\t     10000K\r\n"},
                                           DriveLineCase{"wider_numbers_take_the_room",
                                                         {"/srv", 4294967296ULL, 999999999ULL},
                                                         "     /srv\t\t4294967296K\t 999999999K\r\n"},
                                           DriveLineCase{"a_full_drive_shows_0",
                                                         {"/boot", 511720, 0},
                                                         "     /boot\t\t   511720K\t         0K\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PcStatusTexts, free_memory_is_right_aligned_in_five)
{
    // 640 gets two blanks, 65535 fills the five places exactly, and 24202616 runs past them
    // without being cut. Zero is a known amount and is shown.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {640, "  640K"}, {65535, "65535K"}, {24202616, "24202616K"}, {0, "    0K"}};
    for (const auto& [availableK, text] : cases) {
        // Only this one fact is set, so the field must not depend on the total or on anything else
        // being known.
        MachineFacts facts;
        facts.availableMemoryK = availableK;
        EXPECT_EQ(formatPcStatus(facts).freeMemory, text) << availableK;
    }
}

TEST(PcStatusTexts, facts_that_cannot_be_known_leave_their_fields_empty)
{
    const PcStatusTexts texts = formatPcStatus(MachineFacts{});
    // Pointers let one loop check the fields without copying them. A field added to PcStatusTexts
    // has to be added to this list by hand.
    for (const std::string* text :
         {&texts.machineType, &texts.standardMemory, &texts.freeMemory, &texts.parallelPorts,
          &texts.serialPorts, &texts.coprocessor, &texts.gamePort, &texts.dosVersion, &texts.windowsVersion,
          &texts.logicalDrives, &texts.currentDrive, &texts.currentPath})
        EXPECT_EQ(*text, "");
}

TEST(PcStatusTexts, absent_coprocessor_and_game_port_read_no_with_a_trailing_blank)
{
    // The two values are the reverse of those in fixedFacts, so between the two tests each field
    // is seen with both words.
    MachineFacts facts;
    facts.coprocessor = false;
    facts.gamePort = true;
    const PcStatusTexts texts = formatPcStatus(facts);
    EXPECT_EQ(texts.coprocessor, "NO ");
    EXPECT_EQ(texts.gamePort, "YES");
}

TEST(PcStatusTexts, kernel_release_gives_major_and_minor)
{
    // Both numbers are required: 6 alone gives nothing, just as a text without digits does.
    // Whatever follows the second number is dropped, so 6.1.0-18-amd64 becomes 6.1.
    const std::pair<const char*, const char*> cases[] = {{"6.1.0-18-amd64", "6.1"},
                                                         {"5.15.0-91-generic", "5.15"},
                                                         {"4.19", "4.19"},
                                                         {"6", ""},
                                                         {"linux", ""},
                                                         {"", ""}};
    for (const auto& [release, version] : cases)
        EXPECT_EQ(kernelVersionText(release), version) << release;
}

} // namespace
} // namespace quorvant
