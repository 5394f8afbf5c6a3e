/*
 * Checks the simulated machine against the host folders that stand for its drives. The fixture
 * prepares the folders and the settings, and each test builds its own SimPlatform from them, so a
 * test can change the settings first. Calls go in with Windows paths; the results are judged by
 * return values, by Windows error numbers and by what is then found on the host. Some tests change
 * the host directly, to see that the platform notices or refuses what it finds there.
 */
#include "HostTempFolder.h"
#include "SimOutcomes.h"
#include "platform/Error.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::IoError;
using platform::WindowsError;
using platform::sim::SimPlatform;
using platform::sim::SimSettings;

// A missing file also reads as "", so a test that expects empty contents needs another check that
// the file exists.
std::string hostContents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeHostFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Drives C and D over host folders; C holds "Data\File.TXT" with "contents".
class SimPlatformTest : public ::testing::Test {
protected:
    SimPlatformTest()
    {
        settings_.drives['C'].hostFolder = host_.folder("c");
        settings_.drives['d'].hostFolder = host_.folder("d");
        host_.folder("c/Data");
        host_.folder("d/Work");
        writeHostFile(hostC() / "Data" / "File.TXT", "contents");
    }

    fs::path hostC() const { return host_.path() / "c"; }
    fs::path hostD() const { return host_.path() / "d"; }

    HostTempFolder host_;
    // Tests change this before they build a platform; the ones that build several change it
    // between them.
    SimSettings settings_;
};

TEST_F(SimPlatformTest, FindsNamesWithoutRegardToCaseAndKeepsTheCaseAsked)
{
    SimPlatform sim(settings_);

    const auto file = sim.openForReading("c:\\DATA\\file.txt");
    char buffer[16];
    // The buffer is larger than the file, so the count that read returns, here 8, sets the length
    // of the string.
    EXPECT_EQ(std::string(buffer, file->read(buffer, sizeof buffer)), "contents");
    EXPECT_EQ(sim.hostPath("c:\\data\\FILE.txt"), (hostC() / "Data" / "File.TXT").string());

    sim.setCurrentDirectory("c:\\dATa");
    EXPECT_EQ(sim.currentDirectory(), "c:\\dATa");
    // 183 is ERROR_ALREADY_EXISTS: the folder on the host is "Data", but another case is still the
    // same name.
    EXPECT_EQ(ioErrorCode([&] { sim.createDirectory("C:\\DATA"); }), 183);
}

// Zeros written at a file's end are kept as a hole on the host: they read back as written, and a
// file of gigabytes of zeros takes no disk.
TEST_F(SimPlatformTest, ZerosAtTheEndOfAFileReadBackAndTakeNoDisk)
{
    SimPlatform sim(settings_);
    const std::string zeros(1 << 20, '\0');

    const auto file = sim.createFile("C:\\Data\\sparse.bin");
    file->write("ab", 2);
    for (int megabyte = 0; megabyte < 64; ++megabyte)
        file->write(zeros.data(), zeros.size());
    // Bytes after the zeros force the gap to be filled in the middle of the file, while the three
    // zeros written next stay at its end with nothing after them.
    file->write("cd", 2);
    file->write(zeros.data(), 3);
    // The size counts zeros as soon as they are written, before the file is closed: 2 + 67108864 +
    // 2 + 3 = 67108871 bytes.
    EXPECT_EQ(file->size(), 2 + 64 * zeros.size() + 2 + 3);
    file->close();

    const std::string bytes = hostContents(hostC() / "Data" / "sparse.bin");
    EXPECT_EQ(bytes, "ab" + std::string(64 * zeros.size(), '\0') + "cd" + std::string(3, '\0'));
    struct stat status {};
    ASSERT_EQ(stat((hostC() / "Data" / "sparse.bin").c_str(), &status), 0);
    // st_blocks counts units of 512 bytes. The file is over 64 MiB long but must occupy less than
    // 1 MiB, which fails if the zeros were stored.
    EXPECT_LT(static_cast<std::uint64_t>(status.st_blocks) * 512, zeros.size());
}

TEST_F(SimPlatformTest, CreateReusesTheExistingNameInAnotherCase)
{
    SimPlatform sim(settings_);

    sim.createFile("C:\\data\\FILE.txt")->close();

    // One entry proves that no second file was made beside "File.TXT"; the empty contents then
    // show that this very file was emptied.
    EXPECT_EQ(std::distance(fs::directory_iterator(hostC() / "Data"), fs::directory_iterator()), 1);
    EXPECT_EQ(hostContents(hostC() / "Data" / "File.TXT"), "");
}

TEST_F(SimPlatformTest, NewNamesKeepTheirCaseAndAreFoundInAnyCase)
{
    SimPlatform sim(settings_);
    // The first miss lists the folder; the names made afterwards must still be found.
    EXPECT_FALSE(sim.attributes("C:\\Data\\new.txt").has_value());

    const auto file = sim.createFile("C:\\Data\\New.Txt");
    file->write("abc", 3);
    file->close();
    sim.createDirectory("C:\\Data\\Made");

    EXPECT_TRUE(fs::exists(hostC() / "Data" / "New.Txt"));
    EXPECT_EQ(sim.hostPath("c:\\DATA\\NEW.TXT"), (hostC() / "Data" / "New.Txt").string());
    EXPECT_TRUE(sim.directoryExists("c:\\data\\MADE"));
}

TEST_F(SimPlatformTest, NoticesNamesMadeBehindItsBack)
{
    SimPlatform sim(settings_);
    // The miss has to come before the host makes the file, so that a list of names kept from this
    // call would be out of date.
    EXPECT_FALSE(sim.attributes("C:\\Data\\late.txt").has_value());

    writeHostFile(hostC() / "Data" / "LATE.TXT", "late");
    // Two changes within one tick of the host's clock leave the same time; another time
    // stands for the folder's next change.
    const timespec later[2] = {{0, UTIME_OMIT}, {1, 0}};
    // UTIME_OMIT leaves the access time alone; the modification time becomes one second after the
    // epoch.
    ASSERT_EQ(utimensat(AT_FDCWD, (hostC() / "Data").c_str(), later, 0), 0);

    EXPECT_TRUE(sim.attributes("C:\\Data\\late.txt").has_value());
}

TEST_F(SimPlatformTest, DoubleBackslashReadsAsOne)
{
    SimPlatform sim(settings_);

    EXPECT_NO_THROW(sim.openForReading("C:\\\\Data\\\\File.TXT"));
    sim.setCurrentDirectory("C:\\\\Data\\\\");
    EXPECT_EQ(sim.currentDirectory(), "C:\\Data");
}

TEST_F(SimPlatformTest, NeverLeavesTheDrivesFolder)
{
    SimPlatform sim(settings_);

    // Drive D's host folder lies beside C's, one step up from it.
    EXPECT_FALSE(sim.directoryExists("C:\\..\\d\\Work"));
    // The first ".." leads from Data to the root and the second has nowhere to go, so "x" lands
    // directly in C's folder.
    EXPECT_EQ(sim.hostPath("C:\\Data\\..\\..\\x"), (hostC() / "x").string());
}

TEST_F(SimPlatformTest, BareDriveGoesToItsRememberedDirectoryOrRoot)
{
    SimPlatform sim(settings_);

    // Nothing is remembered for D yet, so the bare drive means its root.
    sim.setCurrentDirectory("d:");
    EXPECT_EQ(sim.currentDirectory(), "d:\\");

    sim.setCurrentDirectory("D:\\work");
    sim.setCurrentDirectory("C:\\Data");
    // The move to C came in between; D must still know "D:\work", in the spelling used to go
    // there.
    sim.setCurrentDirectory("d:");
    EXPECT_EQ(sim.currentDirectory(), "D:\\work");

    sim.setCurrentDirectory("c:");
    EXPECT_EQ(sim.currentDirectory(), "C:\\Data");
}

TEST_F(SimPlatformTest, StartsInTheSettingsDirectoryOrAtTheFirstDrivesRoot)
{
    // No directory is set and the drives are C and D, so C's root is the start.
    EXPECT_EQ(SimPlatform(settings_).currentDirectory(), "C:\\");

    settings_.currentDirectory = "d:\\Work";
    EXPECT_EQ(SimPlatform(settings_).currentDirectory(), "d:\\Work");

    settings_.currentDirectory = "d:\\Missing";
    // A start directory that does not exist is refused by the constructor, so no platform comes
    // into being.
    EXPECT_THROW(SimPlatform{settings_}, IoError);
}

TEST_F(SimPlatformTest, ErrorsAreWindowsErrorNumbers)
{
    SimPlatform sim(settings_);
    // The numbers are Windows' own: 3 path not found, 5 access denied, 123 invalid name. A file in
    // the place of a folder makes the path wrong, hence 3 and not 2, file not found.
    expectOutcomes({
        {"unmapped drive", [&] { sim.setCurrentDirectory("q:\\"); }, 3},
        {"unmapped bare drive", [&] { sim.setCurrentDirectory("q:"); }, 3},
        {"file on the way", [&] { sim.openForReading("C:\\Data\\File.TXT\\x"); }, 3},
        {"file on the way to a new one", [&] { sim.createFile("C:\\Data\\File.TXT\\x"); }, 3},
        {"directory opened", [&] { sim.openForReading("C:\\Data"); }, 5},
        {"directory created as a file", [&] { sim.createFile("C:\\Data"); }, 5},
        {"forbidden character", [&] { sim.createFile("C:\\Data\\a?b"); }, 123},
    });
    // Asking for attributes does not throw for a bad name or an unmapped drive; it gives no value.
    EXPECT_FALSE(sim.attributes("C:\\Data\\a?b").has_value());
    EXPECT_FALSE(sim.attributes("q:\\").has_value());
}

TEST_F(SimPlatformTest, ReadOnlyFileIsRefusedEvenToRoot)
{
    writeHostFile(hostC() / "Data" / "locked.txt", "kept");
    fs::permissions(hostC() / "Data" / "locked.txt", fs::perms::owner_read | fs::perms::group_read);
    SimPlatform sim(settings_);

    // The host lets root write to a file without write permission, so under root the refusal must
    // come from the platform's own check. The contents below show that the file was not emptied
    // before the refusal.
    EXPECT_EQ(ioErrorCode([&] { sim.createFile("C:\\Data\\locked.txt"); }), 5);
    EXPECT_EQ(hostContents(hostC() / "Data" / "locked.txt"), "kept");
}

TEST_F(SimPlatformTest, AttributesAreThoseWindowsReports)
{
    writeHostFile(hostC() / "Data" / "locked.txt", "kept");
    fs::permissions(hostC() / "Data" / "locked.txt", fs::perms::owner_read);
    SimPlatform sim(settings_);

    // 0x20 is archive, 0x01 read-only and 0x10 directory. A read-only file reports 0x01 alone, and
    // a drive's root counts as a directory.
    EXPECT_EQ(sim.attributes("C:\\Data\\File.TXT"), 0x20u);
    EXPECT_EQ(sim.attributes("C:\\Data\\locked.txt"), 0x01u);
    EXPECT_EQ(sim.attributes("C:\\Data"), 0x10u);
    EXPECT_EQ(sim.attributes("d:\\"), 0x10u);
}

TEST_F(SimPlatformTest, ShortcutIsATextFileOfItsThreeFields)
{
    SimPlatform sim(settings_);
    const auto link = sim.createShellLink();
    link->setPath("C:\\App\\app.exe");
    link->setArguments("-x");
    link->setWorkingDirectory("C:\\App");

    link->save("c:\\data\\App.lnk");

    EXPECT_EQ(hostContents(hostC() / "Data" / "App.lnk"), "target=C:\\App\\app.exe\narguments=-x\nworkdir=C:\\App\n");
}

TEST_F(SimPlatformTest, FreeSpaceComesFromTheSettingsOrTheHost)
{
    settings_.drives['C'].freeSpace = 123456;
    settings_.drives['d'].freeSpaceQueryFails = true;
    settings_.drives['e'].hostFolder = host_.folder("e");
    SimPlatform sim(settings_);

    EXPECT_EQ(sim.freeSpace("C:\\Data"), 123456u);
    EXPECT_EQ(sim.freeSpace("d:\\Work"), std::nullopt);
    // E has no space set, so the host's own figure is used; value_or(0) makes a missing answer
    // fail as well.
    EXPECT_GT(sim.freeSpace("E:\\").value_or(0), 0u);
    EXPECT_EQ(sim.freeSpace("q:\\"), std::nullopt);
    sim.setCurrentDirectory("C:\\Data");
    // "Relative" does not exist, but it resolves to drive C through the current directory, and
    // that is enough for an answer.
    EXPECT_EQ(sim.freeSpace("Relative"), 123456u);
}

TEST_F(SimPlatformTest, WriteLimitIsSharedByTheDrivesFiles)
{
    settings_.drives['C'].writeLimit = 10;
    SimPlatform sim(settings_);
    const std::string six = "123456";

    const auto first = sim.createFile("C:\\Data\\first.bin");
    const auto second = sim.createFile("C:\\Data\\second.bin");
    const auto other = sim.createFile("D:\\Work\\other.bin");
    // Drive C takes 10 bytes in all: the first file uses 6, the second gets 4 of its 6, and after
    // that even one byte is refused with a count of 0. D has no limit.
    EXPECT_EQ(first->write(six.data(), 6), 6u);
    EXPECT_EQ(second->write(six.data(), 6), 4u);
    EXPECT_EQ(first->write(six.data(), 1), 0u);
    EXPECT_EQ(other->write(six.data(), 6), 6u);
    for (const auto* file : {&first, &second, &other}) {
        (*file)->close();
    }

    EXPECT_EQ(hostContents(hostC() / "Data" / "second.bin"), "1234");
    // The new limit counts from this call: D has already taken 6 bytes, yet 2 more are accepted.
    sim.limitWritableBytes('d', 2);
    const auto later = sim.createFile("d:\\Work\\later.bin");
    EXPECT_EQ(later->write(six.data(), 6), 2u);
}

TEST_F(SimPlatformTest, RegistryMatchesWithoutRegardToCase)
{
    // The entry holds key and subkey apart, while the reads below ask for them joined into one
    // key.
    settings_.registry.push_back({"Software\\MicroSoft", "Shell Folders", "Programs", std::string("C:\\Menu")});
    SimPlatform sim(settings_);

    EXPECT_EQ(sim.readRegistryString(platform::RegistryHive::CurrentUser, "SOFTWARE\\microsoft\\shell folders", "PROGRAMS"), "C:\\Menu");
    EXPECT_EQ(sim.readRegistryString(platform::RegistryHive::CurrentUser, "Software\\MicroSoft\\Shell Folders", "Other"), std::nullopt);
}

// Lowers the process's limit of open files for one test and puts it back.
class OpenFileLimit {
public:
    explicit OpenFileLimit(rlim_t files)
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        lowered.rlim_cur = files;
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

// Windows opens only files on a disk by their names; a host FIFO would block the program until
// someone writes to it, and a device such as /dev/zero would never end.
TEST_F(SimPlatformTest, WhatIsNoFileOnADiskIsRefusedWithoutWaiting)
{
    ASSERT_EQ(mkfifo((hostC() / "Data" / "pipe").c_str(), 0666), 0);
    // The link lies in the drive's folder but leads to a device, so the target must decide, not
    // the link.
    fs::create_symlink("/dev/zero", hostC() / "Data" / "zero");
    SimPlatform sim(settings_);

    for (const char* path : {"C:\\Data\\pipe", "C:\\Data\\zero"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ioErrorCode([&] { sim.openForReading(path); }), WindowsError::AccessDenied);
        EXPECT_EQ(ioErrorCode([&] { sim.createFile(path); }), WindowsError::AccessDenied);
    }
}

TEST_F(SimPlatformTest, ProgramFileIsTheOneTheSettingsName)
{
    EXPECT_EQ(SimPlatform(settings_).programFile(), std::nullopt);

    settings_.programFile = "C:\\Data\\setup.exe";
    EXPECT_EQ(SimPlatform(settings_).programFile(), "C:\\Data\\setup.exe");
}

TEST_F(SimPlatformTest, TooManyOpenFilesIsError4)
{
    SimPlatform sim(settings_);
    // The undefined-behaviour sanitizer needs descriptors of its own the first time it checks
    // an error's type, so one error is thrown while there are descriptors to spare.
    ASSERT_EQ(ioErrorCode([&] { sim.openForReading("C:\\Data\\missing.txt"); }), 2);
    // Holds every opened file; without it each would be closed at once and the limit never
    // reached.
    std::vector<std::unique_ptr<platform::ReadableFile>> open;
    int code = 0;
    {
        const OpenFileLimit limit(64);
        // Descriptors the process already has count towards the 64, so the error comes before the
        // 64th open here. The bound of 100 ends the loop if it never comes.
        while (code == 0 && open.size() < 100) {
            code = ioErrorCode([&] { open.push_back(sim.openForReading("C:\\Data\\File.TXT")); });
        }
    }
    EXPECT_EQ(code, 4);
}

// The uninstaller's removal at exit needs the temporary folder, as the Windows helper's copy
// does, and happens only after a run that ended with exit code 0.
TEST_F(SimPlatformTest, TheProgramGoesAtExitOnlyAfterCodeZeroAndWithATemporaryFolder)
{
    host_.folder("c/App");
    writeHostFile(hostC() / "App" / "uninstall.exe", "MZ");
    settings_.programFile = "C:\\App\\uninstall.exe";
    settings_.temporaryDirectory = "C:\\Temp\\";
    {
        // Temp is first missing and then a plain file, so both requests are refused, and a refused
        // request leaves nothing to remove even at exit code 0.
        SimPlatform sim(settings_);
        EXPECT_EQ(ioErrorCode([&] { sim.removeProgramAfterExit(); }), WindowsError::PathNotFound);
        writeHostFile(hostC() / "Temp", "a file, not a folder");
        EXPECT_EQ(ioErrorCode([&] { sim.removeProgramAfterExit(); }), WindowsError::AccessDenied);
        EXPECT_TRUE(sim.exitProcess(0).empty());
    }
    fs::remove(hostC() / "Temp");
    host_.folder("c/Temp");
    // Code 4 has to go first: it leaves App in place, so the round with code 0 still has a folder
    // to remove. Each round needs its own platform, since exitProcess ends the run.
    for (const int exitCode : {4, 0}) {
        SCOPED_TRACE(exitCode);
        SimPlatform sim(settings_);
        sim.removeProgramAfterExit();
        const auto removed = sim.exitProcess(exitCode);
        EXPECT_EQ(removed.empty(), exitCode != 0);
        EXPECT_EQ(fs::exists(hostC() / "App"), exitCode != 0);
    }
}

// A move between drives would be a copy that could stop half way, and the running program's image
// cannot be replaced: both are refused and nothing moves.
TEST_F(SimPlatformTest, ReplacementIsRefusedAcrossDrivesAndOverTheRunningProgram)
{
    writeHostFile(hostD() / "Work" / "new.tmp", "new");
    writeHostFile(hostC() / "Data" / "setup.exe", "running");
    settings_.programFile = "C:\\Data\\setup.exe";
    SimPlatform sim(settings_);

    EXPECT_EQ(ioErrorCode([&] { sim.replaceFile("D:\\Work\\new.tmp", "C:\\Data\\File.txt"); }),
              WindowsError::NotSameDevice);
    writeHostFile(hostC() / "Data" / "new.tmp", "new");
    // The settings name "setup.exe"; asking for "SETUP.exe" shows that the running program is
    // recognised in any case.
    EXPECT_EQ(ioErrorCode([&] { sim.replaceFile("C:\\Data\\new.tmp", "C:\\Data\\SETUP.exe"); }),
              WindowsError::AccessDenied);

    // Targets and sources are both checked, since a refused move must neither damage the one nor
    // use up the other.
    EXPECT_EQ(hostContents(hostC() / "Data" / "File.TXT"), "contents");
    EXPECT_EQ(hostContents(hostC() / "Data" / "setup.exe"), "running");
    EXPECT_EQ(hostContents(hostD() / "Work" / "new.tmp"), "new");
    EXPECT_EQ(hostContents(hostC() / "Data" / "new.tmp"), "new");
}

}  // namespace
