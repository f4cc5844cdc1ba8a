/*
 * Checks the texts of the PC status dialog from both ends: the parsers that turn Linux system text
 * into facts, and the formatters that turn facts into fields. Most tests pass fixed strings or a
 * hand-filled MachineFacts, so their results don't depend on the computer they run on. Two tests
 * call gatherMachineFacts() on the real machine and check what should hold on any of them. A
 * thread through the whole set is the difference between a fact that is zero or false, which is
 * printed, and one that is unknown, which leaves its field empty. Data functions and test
 * functions work in pairs, joined by column names that must match the names given to QFETCH.
 */
#include "status/machine_facts.h"
#include "status/pc_status_texts.h"

#include <QTest>

#include <cstdlib>

using namespace quorvant;

// Makes the type usable as a test data column. The macro has to stand outside any namespace and
// before the first use of the type with addColumn or QFETCH.
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// Converts from UTF-8 so that QCOMPARE compares QStrings and prints both texts when they differ.
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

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
    facts.gamePort = false;
    facts.kernelRelease = "6.1.0-18-amd64";
    facts.distributionVersion = "12";
    // Deliberately unequal to the three entries in `drives` below: the count is a fact of its own,
    // and the formatter prints 4 rather than the length of the list.
    facts.logicalDrives = 4;
    facts.currentDrive = "/home";
    facts.searchPath = "/usr/local/bin:/usr/bin:/bin";
    // Each entry is mount point, total and free kilobytes. The list covers a number shorter than
    // its column, one that fills it, one that overflows it, and a name with a blank in it.
    facts.drives = {{"/", 40000, 10000}, {"/home", 123456789, 0}, {"/media/usb stick", 1000000000, 5}};
    return facts;
}

} // namespace

// The tests share no members, so they can run in any order or alone. The one that changes the
// process environment puts it back itself.
class PcStatusTextsTest : public QObject {
    Q_OBJECT

private slots:
    void fields_of_a_fixed_machine_are_formatted_as_the_dialog_shows_them()
    {
        const PcStatusTexts texts = formatPcStatus(fixedFacts());
        QCOMPARE(q(texts.machineType), QStringLiteral("Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"));
        QCOMPARE(q(texts.standardMemory), QStringLiteral("16318076K"));
        // Seven digits in a field padded to five: the number is printed whole, with no padding and
        // nothing cut off.
        QCOMPARE(q(texts.freeMemory), QStringLiteral("9876543K"));
        QCOMPARE(q(texts.parallelPorts), QStringLiteral("1"));
        QCOMPARE(q(texts.serialPorts), QStringLiteral("2"));
        QCOMPARE(q(texts.coprocessor), QStringLiteral("YES"));
        // The trailing blank makes "NO " as long as "YES".
        QCOMPARE(q(texts.gamePort), QStringLiteral("NO "));
        // The kernel release is cut down to its first two numbers, while the Windows field below
        // takes the distribution's version unchanged.
        QCOMPARE(q(texts.dosVersion), QStringLiteral("6.1"));
        QCOMPARE(q(texts.windowsVersion), QStringLiteral("12"));
        QCOMPARE(q(texts.logicalDrives), QStringLiteral("4"));
        QCOMPARE(q(texts.currentDrive), QStringLiteral("/home"));
        QCOMPARE(q(texts.currentPath), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
        // The lines keep the order of the drives in the facts, and each ends in CR LF, including
        // the last.
        QCOMPARE(q(texts.driveTable),
                 QStringLiteral("     /\t\t    40000K\t     10000K\r\n"
                                "     /home\t\t123456789K\t         0K\r\n"
                                "     /media/usb stick\t\t1000000000K\t         5K\r\n"));
    }

    // A line is five blanks, the mount point, two tabs, the total, one tab, the free space and CR
    // LF. The total is padded to nine characters, so 40000 gets four blanks in front; the free
    // number has one more blank ahead of its own nine.
    void drive_table_line_puts_the_mount_point_where_the_letter_stood_data()
    {
        QTest::addColumn<QString>("mountPoint");
        // The values streamed into the rows must have exactly the column's type, hence the ULL
        // suffix on each number.
        QTest::addColumn<qulonglong>("totalK");
        QTest::addColumn<qulonglong>("freeK");
        QTest::addColumn<QString>("line");
        // 20,000 clusters of 4 sectors of 512 bytes, 5,000 of them free.
        QTest::newRow("right-aligned in nine")
            << "/" << 40000ULL << 10000ULL << "     /\t\t    40000K\t     10000K\r\n";
        // 4294967296 is 2 to the 32nd, so the row also shows that the kilobyte count isn't held in
        // 32 bits. Its ten digits push the rest of the line along by one character.
        QTest::newRow("wider numbers take the room")
            << "/srv" << 4294967296ULL << 999999999ULL << "     /srv\t\t4294967296K\t 999999999K\r\n";
        // Zero free space is a known value and is printed as a padded 0, not left out.
        QTest::newRow("a full drive shows 0")
            << "/boot" << 511720ULL << 0ULL << "     /boot\t\t   511720K\t         0K\r\n";
    }
    void drive_table_line_puts_the_mount_point_where_the_letter_stood()
    {
        QFETCH(QString, mountPoint);
        QFETCH(qulonglong, totalK);
        QFETCH(qulonglong, freeK);
        QFETCH(QString, line);
        QCOMPARE(q(driveTableLine({mountPoint.toStdString(), totalK, freeK})), line);
    }

    // The padding covers the digits and not the K: 640 gets two blanks, 65535 fills the five
    // places exactly, and 24202616 simply runs wider.
    void free_memory_is_right_aligned_in_five_data()
    {
        QTest::addColumn<qulonglong>("availableK");
        QTest::addColumn<QString>("text");
        QTest::newRow("narrow") << 640ULL << "  640K";
        QTest::newRow("exactly five") << 65535ULL << "65535K";
        QTest::newRow("wider") << 24202616ULL << "24202616K";
        // Zero is a known amount and is shown, unlike an amount that is unset, which gives an
        // empty field.
        QTest::newRow("none left") << 0ULL << "    0K";
    }
    void free_memory_is_right_aligned_in_five()
    {
        QFETCH(qulonglong, availableK);
        QFETCH(QString, text);
        // Just one fact is set. The rest stay unknown, so the field can't be borrowing from
        // another one.
        MachineFacts facts;
        facts.availableMemoryK = availableK;
        QCOMPARE(q(formatPcStatus(facts).freeMemory), text);
    }

    void facts_that_cannot_be_known_leave_their_fields_empty()
    {
        // A default-made MachineFacts stands for a machine about which nothing could be found out.
        const PcStatusTexts texts = formatPcStatus(MachineFacts{});
        // Fields are visited through pointers, so a field added to PcStatusTexts is checked only
        // once it is added to this list as well.
        for (const std::string* text :
             {&texts.machineType, &texts.standardMemory, &texts.freeMemory, &texts.parallelPorts,
              &texts.serialPorts, &texts.coprocessor, &texts.gamePort, &texts.dosVersion,
              &texts.windowsVersion, &texts.logicalDrives, &texts.currentDrive, &texts.currentPath,
              &texts.driveTable})
            QCOMPARE(q(*text), QString());
    }

    void absent_coprocessor_and_game_port_read_no_with_a_trailing_blank()
    {
        MachineFacts facts;
        // False means known to be absent and reads "NO ". An unset value would give an empty text
        // instead.
        facts.coprocessor = false;
        facts.gamePort = true;
        const PcStatusTexts texts = formatPcStatus(facts);
        QCOMPARE(q(texts.coprocessor), QStringLiteral("NO "));
        QCOMPARE(q(texts.gamePort), QStringLiteral("YES"));
    }

    // Both a major and a minor number are needed. "5.15.0-91-generic" gives "5.15", with
    // everything after the second number dropped, while "6" alone gives an empty text rather than
    // half a version.
    void kernel_release_gives_major_and_minor_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("version");
        QTest::newRow("Debian") << "6.1.0-18-amd64"
                                << "6.1";
        QTest::newRow("Ubuntu") << "5.15.0-91-generic"
                                << "5.15";
        QTest::newRow("two numbers only") << "4.19"
                                          << "4.19";
        QTest::newRow("major only") << "6"
                                    << "";
        QTest::newRow("no number") << "linux"
                                   << "";
        QTest::newRow("unknown") << ""
                                 << "";
    }
    void kernel_release_gives_major_and_minor()
    {
        QFETCH(QString, release);
        QFETCH(QString, version);
        QCOMPARE(q(kernelVersionText(release.toStdString())), version);
    }

    // The coprocessor column has three outcomes: true, false, and unset when the text says nothing
    // about floating point.
    void processor_model_and_its_floating_point_unit_come_from_cpuinfo_data()
    {
        QTest::addColumn<QString>("cpuinfo");
        QTest::addColumn<QString>("model");
        QTest::addColumn<std::optional<bool>>("coprocessor");
        // Several rules meet in this row. The first processor's model wins over the later "other",
        // runs of blanks inside the name shrink to one, and the "fpu : yes" line decides although
        // the flags don't list fpu.
        QTest::newRow("x86 with fpu line")
            << "processor\t: 0\nmodel name\t: AMD   Ryzen 5  3600 6-Core Processor\nfpu\t\t: yes\n"
               "flags\t\t: de pse tsc\n\nprocessor\t: 1\nmodel name\t: other\n"
            << "AMD Ryzen 5 3600 6-Core Processor" << std::optional<bool>(true);
        // A flags line that is present but lacks fpu is taken as proof of absence, so the result
        // is false and not unset.
        QTest::newRow("x86 flags without fpu") << "model name\t: Vortex86\nflags\t\t: tsc cx8\n"
                                               << "Vortex86" << std::optional<bool>(false);
        QTest::newRow("x86 fpu flag") << "model name\t: Pentium\nflags\t\t: fpu vme de\n"
                                      << "Pentium" << std::optional<bool>(true);
        // With no "model name" line the model stays empty, and the word fp in the Features line is
        // enough for a floating point unit.
        QTest::newRow("ARM features") << "processor\t: 0\nBogoMIPS\t: 108.00\nFeatures\t: fp asimd evtstrm\n"
                                      << "" << std::optional<bool>(true);
        // Here the unit shows up as vfpv3, with no separate fp word in the line.
        QTest::newRow("ARM vfp") << "Features\t: half thumb vfpv3 tls\n"
                                 << "" << std::optional<bool>(true);
        // Neither an fpu line, flags nor features: the answer is unset, which the dialog shows as
        // an empty field instead of "NO ".
        QTest::newRow("nothing known") << "processor\t: 0\n"
                                       << "" << std::optional<bool>();
    }
    void processor_model_and_its_floating_point_unit_come_from_cpuinfo()
    {
        QFETCH(QString, cpuinfo);
        QFETCH(QString, model);
        QFETCH(std::optional<bool>, coprocessor);
        const CpuFacts facts = parseCpuInfo(cpuinfo.toStdString());
        QCOMPARE(q(facts.model), model);
        // Comparing the optionals themselves keeps unset and false apart, which comparing their
        // truth values would not.
        QCOMPARE(facts.coprocessor, coprocessor);
    }

    void memory_comes_from_meminfo_in_kilobytes()
    {
        // The available amount is taken from MemAvailable; the much smaller MemFree in between
        // must not be picked up.
        const MemoryFacts facts = parseMemInfo(
            "MemTotal:       24680696 kB\nMemFree:         1234567 kB\nMemAvailable:   24202616 kB\n");
        QCOMPARE(facts.totalK, std::optional<std::uint64_t>(24680696));
        QCOMPARE(facts.availableK, std::optional<std::uint64_t>(24202616));
        // Without a MemAvailable line the available amount stays unset. MemFree is not used in its
        // place, even though it is there.
        const MemoryFacts old = parseMemInfo("MemTotal:  1024 kB\nMemFree:  512 kB\n");
        QCOMPARE(old.totalK, std::optional<std::uint64_t>(1024));
        QVERIFY(!old.availableK.has_value());
    }

    // Quotes around the value are stripped and a bare value is accepted too. The neighbouring ID
    // and NAME lines must not be mistaken for VERSION_ID, and a text without that line gives an
    // empty version.
    void distribution_version_is_the_os_release_version_id_data()
    {
        QTest::addColumn<QString>("osRelease");
        QTest::addColumn<QString>("version");
        QTest::newRow("quoted") << "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n"
                                << "12";
        QTest::newRow("point release") << "VERSION_ID=\"22.04\"\n"
                                       << "22.04";
        QTest::newRow("unquoted") << "VERSION_ID=39\n"
                                  << "39";
        QTest::newRow("rolling release has none") << "NAME=\"Arch Linux\"\nID=arch\n"
                                                  << "";
    }
    void distribution_version_is_the_os_release_version_id()
    {
        QFETCH(QString, osRelease);
        QFETCH(QString, version);
        QCOMPARE(q(parseOsReleaseVersion(osRelease.toStdString())), version);
    }

    void mount_table_names_are_decoded()
    {
        // The mount table writes a blank inside a name as a backslash and its octal code, 040,
        // because blanks separate the fields. The doubled backslash puts those four characters
        // into the test text undecoded.
        const std::vector<MountEntry> mounts = parseMounts("/dev/vda / ext4 rw,relatime 0 0\n"
                                                           "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
                                                           "broken-line\n");
        // The third line lacks the needed fields and is dropped without spoiling the two entries
        // before it.
        QCOMPARE(mounts.size(), std::size_t(2));
        QCOMPARE(q(mounts[0].mountPoint), QStringLiteral("/"));
        QCOMPARE(q(mounts[0].type), QStringLiteral("ext4"));
        QCOMPARE(q(mounts[1].source), QStringLiteral("/dev/sdb1"));
        QCOMPARE(q(mounts[1].mountPoint), QStringLiteral("/media/usb stick"));
    }

    // The type alone doesn't settle every case: an overlay counts when mounted at the root and not
    // when mounted elsewhere.
    void only_file_systems_that_hold_files_count_as_drives_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<bool>("drive");
        QTest::newRow("ext4") << "ext4"
                              << "/" << true;
        QTest::newRow("btrfs") << "btrfs"
                               << "/home" << true;
        QTest::newRow("vfat") << "vfat"
                              << "/boot/efi" << true;
        QTest::newRow("network") << "nfs4"
                                 << "/srv/share" << true;
        // Together with the gvfsd-fuse row below, this shows that the "fuse." prefix doesn't
        // decide; the part after it does.
        QTest::newRow("sshfs") << "fuse.sshfs"
                               << "/mnt/remote" << true;
        QTest::newRow("container root") << "overlay"
                                        << "/" << true;
        QTest::newRow("container layer on its host") << "overlay"
                                                     << "/var/lib/docker/overlay2/x/merged" << false;
        QTest::newRow("proc") << "proc"
                              << "/proc" << false;
        QTest::newRow("sysfs") << "sysfs"
                               << "/sys" << false;
        QTest::newRow("tmpfs") << "tmpfs"
                               << "/tmp" << false;
        QTest::newRow("devtmpfs") << "devtmpfs"
                                  << "/dev" << false;
        QTest::newRow("cgroup") << "cgroup"
                                << "/sys/fs/cgroup/cpu" << false;
        QTest::newRow("cgroup2") << "cgroup2"
                                 << "/sys/fs/cgroup" << false;
        QTest::newRow("package image") << "squashfs"
                                       << "/snap/core/1" << false;
        QTest::newRow("desktop helper") << "fuse.gvfsd-fuse"
                                        << "/run/user/1000/gvfs" << false;
    }
    void only_file_systems_that_hold_files_count_as_drives()
    {
        QFETCH(QString, type);
        QFETCH(QString, mountPoint);
        QFETCH(bool, drive);
        // The source is the same word in every row, so the verdict can rest on the mount point and
        // the type alone.
        QCOMPARE(holdsFiles({"source", mountPoint.toStdString(), type.toStdString()}), drive);
    }

    // Several mount points may contain a folder, and the deepest one is wanted: "/home/ann/loans"
    // lies below both "/" and "/home", and the answer is "/home".
    void current_drive_is_the_file_system_holding_the_folder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("mountPoint");
        QTest::newRow("below a mount") << "/home/ann/loans"
                                       << "/home";
        // "/home" is a leading part of the text "/homework/x" but not a folder above it, so a
        // match has to end at a slash or at the end of the path.
        QTest::newRow("a name that only begins alike") << "/homework/x"
                                                       << "/homework";
        QTest::newRow("the mount point itself") << "/home"
                                                << "/home";
        QTest::newRow("root") << "/usr/share"
                              << "/";
        // The list isn't narrowed down to the types that holdsFiles() accepts, so a tmpfs can be
        // the current drive without counting as a drive in the table.
        QTest::newRow("memory-backed folders count too") << "/tmp/work"
                                                         << "/tmp";
        QTest::newRow("over-mounted: the later one") << "/data/x"
                                                     << "/data";
    }
    void current_drive_is_the_file_system_holding_the_folder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, mountPoint);
        // Each entry is source, mount point and type, in the order a mount table would list them.
        const std::vector<MountEntry> mounts = {
            {"/dev/sda2", "/", "ext4"}, {"/dev/sda3", "/home", "ext4"}, {"/dev/sdb1", "/homework", "xfs"},
            {"tmpfs", "/tmp", "tmpfs"}, {"/dev/sdc1", "/data", "ext4"}, {"/dev/sdc2", "/data", "ext4"}};
        QCOMPARE(q(mountPointHolding(folder.toStdString(), mounts)), mountPoint);
    }

    void serial_ports_are_those_with_a_real_uart()
    {
        // Four ports are listed and two have an unknown uart, which leaves 2. The heading line
        // must not be counted.
        QCOMPARE(countSerialPortsInDriverTable("serinfo:1.0 driver revision:\n"
                                               "0: uart:16550A port:000003F8 irq:4 tx:0 rx:0\n"
                                               "1: uart:unknown port:000002F8 irq:3\n"
                                               "2: uart:16550A port:000003E8 irq:4\n"
                                               "3: uart:unknown port:000002E8 irq:3\n"),
                 2);
    }

    // Runs against the real system, so it asserts lower bounds and presence rather than values. It
    // needs a machine with at least one file system that counts as a drive.
    void this_machine_reports_its_drives_and_search_path()
    {
        const MachineFacts facts = gatherMachineFacts();
        QVERIFY(facts.logicalDrives.has_value());
        QVERIFY(*facts.logicalDrives >= 1);
        QVERIFY(!facts.drives.empty());
        QVERIFY(!facts.currentDrive.empty());
        QVERIFY(facts.totalMemoryK.has_value());
        QVERIFY(!facts.kernelRelease.empty());
        QCOMPARE(q(facts.searchPath), qEnvironmentVariable("PATH"));
        for (const DriveSpace& drive : facts.drives)
            QVERIFY2(drive.freeK <= drive.totalK, drive.mountPoint.c_str());
    }

    void unset_search_path_gives_an_empty_field()
    {
        // PATH belongs to the whole process, so it is kept here and put back before the
        // comparison. QCOMPARE returns from the function when it fails, and a restore placed after
        // it would then be skipped.
        const QByteArray path = qgetenv("PATH");
        qunsetenv("PATH");
        const MachineFacts facts = gatherMachineFacts();
        qputenv("PATH", path);
        QCOMPARE(q(facts.searchPath), QString());
    }
};

// No widgets are involved, so the program runs without a GUI application and needs no display.
QTEST_GUILESS_MAIN(PcStatusTextsTest)
#include "pc_status_texts_test.moc"
