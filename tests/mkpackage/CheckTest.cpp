#include "Repeated.h"
#include "ToolFixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

// The package every case starts from, and its config.txt line by line, so that a case changes
// exactly the line it is about.
const std::vector<std::string> CleanLines{"Demo Writer", "DemoWriter\\", "",     "Demo Writer", "a.txt", "b.txt", "",
                                          "3",           "a.txt",        "1500", "b.txt",       "2048",  "c.txt", "10"};

std::string crlfText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

const char* const InstallerRefuses =
    "the installer refuses it with \"Invalid filename\" (no device name such as CON or LPT1, no \".\" or \"..\", no "
    "empty part between \"\\\", no name ending in \".\" or a blank, none of : * ? \" < > | / and no control "
    "character).";

const char* const StopsAtDirectory = "the installer shows this message when it works out the space the files need, "
                                     "and cannot get past the install-directory window.";

const char* const OwnFileName =
    "it is the name of one of the package's own files; installed into the package's own folder it would stand in "
    "their place, and the installer stops there with \"Cannot create file\" rather than write over the package.";

struct Damage {
    const char* name;
    std::function<void(const fs::path& package, std::vector<std::string>& lines)> apply;
    int status;
    // Lines that the report must hold, whole.
    std::vector<std::string> reportLines;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class Check : public ToolTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override
    {
        addSource("a.txt", patternBytes(1500, 1));
        addSource("b.txt", patternBytes(2048, 2));
        addSource("c.txt", patternBytes(10, 3));
        ASSERT_EQ(buildPackage(
                      {"--name", "Demo Writer", "--folder", "DemoWriter", "--shortcut", "a.txt", "--shortcut", "b.txt"})
                      .status,
                  0);
        // Each case writes the table back without the checksum list that follows it, as an
        // earlier mkpackage made packages; the list has checks of its own.
        ASSERT_EQ(readFile(path("out/config.txt")).substr(0, crlfText(CleanLines).size()), crlfText(CleanLines));
    }
};

TEST_P(Check, ReportsWhatTheInstallerWouldMeet)
{
    std::vector<std::string> lines = CleanLines;
    GetParam().apply(path("out"), lines);
    writeFile(path("out/config.txt"), crlfText(lines));

    const ToolResult result = runTool({"check", text("out")});

    EXPECT_EQ(result.status, GetParam().status) << result.out << result.err;
    const auto report = linesOf(result.out);
    for (const auto& expected : GetParam().reportLines)
        EXPECT_NE(std::find(report.begin(), report.end(), expected), report.end())
            << "missing: " << expected << "\nin:\n"
            << result.out;
}

void resizeData(const fs::path& package, std::uintmax_t size)
{
    fs::resize_file(package / "installdat.dat", size);
}

void unchanged(const fs::path&, std::vector<std::string>&)
{
}

const std::string InDefaultDirectory = "in the default install directory C:\\Program files\\ ";
const std::string InTypicalProgramsFolder =
    "in a typical user's Programs folder (83 characters: C:\\Users\\, a user name of 20 characters, "
    "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs) ";

std::string tooLong(const std::string& what, std::size_t length, std::size_t limit)
{
    return what + " would be " + std::to_string(length) + " characters long; Windows takes at most " +
           std::to_string(limit) +
           ", so the installer would refuse the package with \"I/O error 206\" before "
           "writing anything.";
}

// Marks the lines as UTF-8 text, after the table.
void markUtf8(std::vector<std::string>& lines)
{
    lines.push_back("#taviro-utf8");
}

INSTANTIATE_TEST_SUITE_P(
    Packages, Check,
    testing::Values(
        Damage{"Clean", unchanged, 0,
               {"size  offset  name", "1500       0  'a.txt'", "2048    1500  'b.txt'", "  10    3548  'c.txt'",
                "3 files, 3558 bytes of data", "installdat.dat: 3558 bytes, as the sizes add up to.",
                "The package would install cleanly."}},
        Damage{"OneByteShort", [](const fs::path& package, auto&) { resizeData(package, 3557); }, 1,
               {"installdat.dat: 3557 bytes; the sizes add up to 3558.",
                "problem: installdat.dat is 1 byte shorter than the sizes add up to; the install would fail with "
                "\"Read beyond end of file\" in file 3, 'c.txt'.",
                "1 problem; the package would not install cleanly. Fix them and check again."}},
        Damage{"CutInTheSecondFile", [](const fs::path& package, auto&) { resizeData(package, 2000); }, 1,
               {"problem: installdat.dat is 1558 bytes shorter than the sizes add up to; the install would fail "
                "with \"Read beyond end of file\" in file 2, 'b.txt'."}},
        Damage{"TrailingBytes", [](const fs::path& package, auto&) { resizeData(package, 3563); }, 0,
               {"note: installdat.dat has 5 bytes after the last file; the installer ignores them.",
                "The package would install cleanly."}},
        Damage{"MissingData", [](const fs::path& package, auto&) { fs::remove(package / "installdat.dat"); }, 1,
               {"problem: installdat.dat is missing; the install would stop with \"File not found\" as soon as "
                "Start is pressed."}},
        Damage{"SizeNotAnInteger", [](const fs::path&, auto& lines) { lines[11] = "2048 "; }, 1,
               {"   ?    1500  'b.txt'", "  10       ?  'c.txt'",
                "3 files, data size unknown: a size line is not an integer",
                "problem: config.txt line 12 (size of file 2): '2048 ' is not a valid integer value; " +
                    std::string(StopsAtDirectory)}},
        Damage{"HexadecimalSize", [](const fs::path&, auto& lines) { lines[11] = "$800"; }, 0,
               {"2048    1500  'b.txt'", "The package would install cleanly."}},
        Damage{"NegativeSize",
               [](const fs::path& package, auto& lines) {
                   lines[13] = "-10";
                   resizeData(package, 3548);
               },
               0,
               {"note: config.txt line 14 (size of file 3): the size -10 is below zero; the installer makes the file "
                "empty."}},
        Damage{"CountNotAnInteger", [](const fs::path&, auto& lines) { lines[7] = "three"; }, 1,
               {"problem: config.txt line 8 (file count): 'three' is not a valid integer value; " +
                std::string(StopsAtDirectory)}},
        Damage{"CountBeyondTheTable", [](const fs::path&, auto& lines) { lines[7] = "5"; }, 1,
               {"problem: config.txt line 8 (file count): the count says 5 files, but config.txt names only 3. The "
                "missing size lines read as empty: '' is not a valid integer value; " +
                std::string(StopsAtDirectory)}},
        Damage{"NoFiles", [](const fs::path&, auto& lines) { lines[7] = "0"; }, 1,
               {"problem: config.txt line 8 (file count): the count is 0, so the installer would copy nothing."}},
        Damage{"NameLeavingTheFolder", [](const fs::path&, auto& lines) { lines[12] = "..\\c.txt"; }, 1,
               {"  10    3548  '..\\c.txt'",
                "problem: config.txt line 13 (name of file 3): '..\\c.txt': " + std::string(InstallerRefuses)}},
        Damage{"PackagesOwnFileName", [](const fs::path&, auto& lines) { lines[12] = "InstallDat.DAT"; }, 1,
               {"problem: config.txt line 13 (name of file 3): 'InstallDat.DAT': " + std::string(OwnFileName)}},
        Damage{"UninstallersName", [](const fs::path&, auto& lines) { lines[12] = "UnInstall.exe"; }, 1,
               {"problem: config.txt line 13 (name of file 3): 'UnInstall.exe': it stands where the installer writes "
                "uninstall.exe, its uninstaller, once the files are in, and the installer refuses it before it writes "
                "anything."}},
        Damage{"DeviceName", [](const fs::path&, auto& lines) { lines[12] = "nul.txt"; }, 1,
               {"problem: config.txt line 13 (name of file 3): 'nul.txt': " + std::string(InstallerRefuses)}},
        Damage{"DeviceNameWithABlankBeforeTheDot", [](const fs::path&, auto& lines) { lines[12] = "NUL .txt"; }, 1,
               {"problem: config.txt line 13 (name of file 3): 'NUL .txt': " + std::string(InstallerRefuses)}},
        // An 8-bit package, read in code page 1252: its byte B9 is the superscript one.
        Damage{"PortWithASuperscriptDigit", [](const fs::path&, auto& lines) { lines[4] = "LPT\xB9"; }, 1,
               {"problem: config.txt line 5 (shortcut): 'LPT\u00B9': " + std::string(InstallerRefuses)}},
        // A table names a tree: "b.txt" and "c.txt" move into folders of their own.
        Damage{"FilesInFolders",
               [](const fs::path&, auto& lines) {
                   lines[10] = "docs\\b.txt";
                   lines[12] = "bin\\tools\\c.txt";
                   lines[5] = "bin\\tools\\C.TXT";
               },
               0, {"2048    1500  'docs\\b.txt'", "The package would install cleanly."}},
        // The package's own files and the uninstaller lie at the top of the install folder only.
        Damage{"OwnFileNamesInAFolder",
               [](const fs::path&, auto& lines) {
                   lines[10] = "docs\\Config.txt";
                   lines[12] = "bin\\uninstall.exe";
                   lines[5] = "";
               },
               0, {"The package would install cleanly."}},
        Damage{"FileAndFolderOfOneName", [](const fs::path&, auto& lines) { lines[12] = "A.txt\\c.txt"; }, 1,
               {"problem: 'a.txt' is a file and 'A.txt\\' a folder of the same name to Windows, which cannot hold "
                "both in one folder."}},
        Damage{"FolderInTwoCases",
               [](const fs::path&, auto& lines) {
                   lines[10] = "Docs\\b.txt";
                   lines[12] = "docs\\c.txt";
               },
               1,
               {"problem: 'Docs\\' and 'docs\\' differ only in letter case; Windows would take them as one "
                "folder."}},
        Damage{"FolderEntryWithASize", [](const fs::path&, auto& lines) { lines[12] = "empty\\"; }, 1,
               {"problem: config.txt line 14 (size of file 3): the size of the folder entry 'empty\\' is 10; a "
                "folder has no bytes, and the installer refuses a folder entry of any size but 0."}},
        // The installer refuses a table that names one folder twice, though it makes it only once.
        Damage{"FolderEntryNamedTwice",
               [](const fs::path&, auto& lines) {
                   lines[10] = lines[12] = "cache\\";
                   lines[11] = lines[13] = "0";
                   lines[5] = "";
               },
               1,
               {"problem: 'cache\\' is named twice, and the installer refuses a table that names one path twice."}},
        Damage{"FileNamedTwice", [](const fs::path&, auto& lines) { lines[12] = "a.txt"; }, 1,
               {"problem: 'a.txt' is named twice, and the installer refuses a table that names one path twice."}},
        // No file holds more than 9,223,372,036,854,775,807 bytes; sizes that add up to more
        // cannot all be in installdat.dat, and their sum must not wrap round to a small number.
        Damage{"SizesPastWhatAFileHolds",
               [](const fs::path&, auto& lines) {
                   lines[9] = lines[11] = "9223372036854775807";
                   lines[13] = "2";
                   markUtf8(lines);
               },
               1,
               {std::string(18, ' ') + "2  " + std::string(18, ' ') + "?  'c.txt'",
                "problem: the sizes add up to more than 9223372036854775807 bytes, more than any file holds, so "
                "installdat.dat cannot hold the files and the install would fail."}},
        Damage{"EmptyPartInAPath", [](const fs::path&, auto& lines) { lines[12] = "docs\\\\c.txt"; }, 1,
               {"problem: config.txt line 13 (name of file 3): 'docs\\\\c.txt': " + std::string(InstallerRefuses)}},
        Damage{"DeviceNameAsAFolder", [](const fs::path&, auto& lines) { lines[12] = "a\\CON\\c.txt"; }, 1,
               {"problem: config.txt line 13 (name of file 3): 'a\\CON\\c.txt': " + std::string(InstallerRefuses)}},
        Damage{"ShortcutToAFolder",
               [](const fs::path&, auto& lines) {
                   lines[12] = "bin\\c.txt";
                   lines[6] = "Bin";
               },
               1,
               {"problem: config.txt line 7 (shortcut): 'Bin': it names a folder, and a shortcut must name a packed "
                "file."}},
        // A folder named but never made: the shortcut's folder holds no entry of the table.
        Damage{"ShortcutIntoAFolderNeverMade", [](const fs::path&, auto& lines) { lines[6] = "tools\\c.txt"; }, 1,
               {"problem: config.txt line 7 (shortcut): 'tools\\c.txt': no entry of the file table makes its folder "
                "'tools\\', so the shortcut would point into a folder that is never made."}},
        // Both links are named after the target's last part.
        Damage{"ShortcutsWithOneLastPart",
               [](const fs::path&, auto& lines) {
                   lines[12] = "old\\a.txt";
                   lines[5] = "old\\a.txt";
               },
               1,
               {"problem: the shortcuts to 'a.txt' and 'old\\a.txt' would both be saved as 'a.lnk', the second over "
                "the first."}},
        Damage{"NamesDifferingInCase", [](const fs::path&, auto& lines) { lines[12] = "A.TXT"; }, 1,
               {"problem: 'a.txt' and 'A.TXT' differ only in letter case; Windows would install them over each "
                "other."}},
        Damage{"ShortcutToNoPackedFile", [](const fs::path&, auto& lines) { lines[6] = "manual.txt"; }, 1,
               {"shortcut:  'manual.txt'",
                "problem: config.txt line 7 (shortcut): 'manual.txt': it names no packed file, so the shortcut "
                "would point at nothing."}},
        Damage{"ShortcutInOtherCase", [](const fs::path&, auto& lines) { lines[6] = "C.TXT"; }, 0,
               {"shortcut:  'C.TXT'", "The package would install cleanly."}},
        Damage{"InstallFolderWithoutBackslash", [](const fs::path&, auto& lines) { lines[1] = "DemoWriter"; }, 1,
               {"folder:    'DemoWriter'",
                "problem: config.txt line 2 (install folder): 'DemoWriter': it does not end in \"\\\", so the "
                "installer would put the files beside the folder, each name run on from the folder's."}},
        Damage{"GroupWithColon", [](const fs::path&, auto& lines) { lines[3] = "a:b"; }, 1,
               {"problem: config.txt line 4 (group): 'a:b': " + std::string(InstallerRefuses)}},
        // "C:\Program files\DemoWriter\" takes 28 of the 259 characters a file's path may have.
        Damage{"LongestFileName", [](const fs::path&, auto& lines) { lines[12] = std::string(231, 'c'); }, 0,
               {"The package would install cleanly."}},
        // Windows counts a path in UTF-16 code units, not in bytes: "é" takes one (and two bytes).
        Damage{"LongestFileNameInAnotherScript",
               [](const fs::path&, auto& lines) {
                   lines[12] = repeated("é", 231);
                   markUtf8(lines);
               },
               0, {"The package would install cleanly."}},
        Damage{"FileNameTooLongForTheDefaultDirectory",
               [](const fs::path&, auto& lines) { lines[12] = std::string(232, 'c'); }, 1,
               {"problem: config.txt line 13 (name of file 3): '" + std::string(232, 'c') + "': " +
                InDefaultDirectory + tooLong("the file's path", 260, 259)}},
        // The folder takes 28 + 220 + 1 = 249 of a folder's 247 characters; the file's 254 would fit.
        Damage{"FolderTooLongForTheDefaultDirectory",
               [](const fs::path&, auto& lines) { lines[12] = std::string(220, 'd') + "\\c.txt"; }, 1,
               {"problem: config.txt line 13 (name of file 3): '" + std::string(220, 'd') + "\\c.txt': " +
                InDefaultDirectory + tooLong("the path of its folder " + std::string(220, 'd') + "\\", 249, 247)}},
        Damage{"InstallFolderTooLong", [](const fs::path&, auto& lines) { lines[1] = std::string(231, 'f') + "\\"; }, 1,
               {"problem: config.txt line 2 (install folder): '" + std::string(231, 'f') + "\\': " +
                InDefaultDirectory + tooLong("the install folder's path", 249, 247)}},
        // The group folder is the Programs folder, "\", the group and "\": 85 characters and the group's.
        Damage{"LongestGroup", [](const fs::path&, auto& lines) { lines[3] = std::string(162, 'g'); }, 0,
               {"The package would install cleanly."}},
        Damage{"GroupTooLong", [](const fs::path&, auto& lines) { lines[3] = std::string(163, 'g'); }, 1,
               {"problem: config.txt line 4 (group): '" + std::string(163, 'g') + "': " + InTypicalProgramsFolder +
                tooLong("the group folder's path", 248, 247)}},
        Damage{"ShortcutTooLong",
               [](const fs::path&, auto& lines) {
                   lines[12] = std::string(160, 's') + ".txt";
                   lines[6] = lines[12];
               },
               1,
               {"problem: config.txt line 7 (shortcut): '" + std::string(160, 's') + ".txt': " +
                InTypicalProgramsFolder +
                tooLong("the shortcut's path", 260, 259)}}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(Check, MissingConfigIsTheInstallersCorruptedPackage)
{
    fs::remove(path("out/config.txt"));
    const ToolResult result = runTool({"check", text("out")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("\"Config.txt is corrupted . Please use a good copy of this package \""),
              std::string::npos)
        << result.err;
}

// The installer finds its files regardless of case, and so does check.
TEST_F(Check, FindsFilesWhateverTheirCase)
{
    fs::rename(path("out/config.txt"), path("out/CONFIG.TXT"));
    fs::rename(path("out/installdat.dat"), path("out/InstallDat.DAT"));
    EXPECT_EQ(runTool({"check", text("out")}).status, 0);
}

// A FIFO would keep a reader waiting for a writer; each command that reads the file says what it
// found instead. list reads config.txt alone.
TEST_F(Check, CommandsRefuseWhatIsNoPlainFile)
{
    const std::pair<const char*, const char*> cases[] = {
        {"check", "config.txt"},     {"list", "config.txt"},        {"extract", "config.txt"},
        {"check", "installdat.dat"}, {"extract", "installdat.dat"},
    };
    for (const auto& [command, file] : cases) {
        SCOPED_TRACE(std::string(command) + " with " + file + " a FIFO");
        const fs::path package = path(std::string("fifo-") + file);
        fs::copy(path("out"), package);
        fs::remove(package / file);
        ASSERT_EQ(mkfifo((package / file).c_str(), 0666), 0);

        std::vector<std::string> words{command, package.string()};
        if (std::string(command) == "extract")
            words.push_back(text("target"));
        const ToolResult result = runTool(words);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("'" + (package / file).string() + "' is not a plain file but a FIFO"),
                  std::string::npos)
            << result.err;
        fs::remove_all(package);
    }
}

TEST_F(Check, ListFailsOnATableItCannotReadWhole)
{
    struct Case {
        std::function<void(std::vector<std::string>&)> apply;
        const char* totals;
    };
    for (const Case& unreadable : {
             Case{[](auto& lines) { lines[9] = "15x"; }, "3 files, data size unknown: a size line is not an integer"},
             Case{[](auto& lines) {
                      lines[9] = lines[11] = "9223372036854775807";
                      lines[13] = "2";
                      markUtf8(lines);
                  },
                  "3 files, data size unknown: the sizes add up to more than any file holds"},
         }) {
        std::vector<std::string> lines = CleanLines;
        unreadable.apply(lines);
        writeFile(path("out/config.txt"), crlfText(lines));
        const ToolResult result = runTool({"list", text("out")});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(linesOf(result.out).back(), unreadable.totals);
        EXPECT_NE(result.err.find("mkpackage check"), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace mkpackage_test
