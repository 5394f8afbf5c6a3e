#include "ToolFixture.h"

#include "config/ConfigList.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> GoodOptions{"--name", "Demo Writer", "--folder", "DemoWriter"};

struct Refused {
    const char* name;
    std::function<void(const fs::path& source)> arrange;
    std::vector<std::string> options;
    // Each must be found in one line of the refusal: the thing refused, the reason, the remedy.
    std::vector<std::string> fragments;
};

void PrintTo(const Refused& refused, std::ostream* out)
{
    *out << refused.name;
}

class BuildRefusal : public ToolTest, public testing::WithParamInterface<Refused> {};

void addFile(const fs::path& source, const std::string& name)
{
    writeFile(source / name, "x");
}

void noChange(const fs::path&)
{
}

std::vector<std::string> withGoodOptions(std::vector<std::string> extra)
{
    std::vector<std::string> options = GoodOptions;
    options.insert(options.end(), extra.begin(), extra.end());
    return options;
}

// An earlier package in OUT_DIR must come through a refusal unchanged, with nothing added.
TEST_P(BuildRefusal, NamesTheFileAndTheReasonAndWritesNothing)
{
    const Refused& refused = GetParam();
    addSource("readme.txt", "Read me.");
    refused.arrange(path(source));
    writeFile(path("out/config.txt"), "an earlier package");
    writeFile(path("out/installdat.dat"), "its data");
    const auto before = snapshot(path("out"));

    const ToolResult result = buildPackage(refused.options);

    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out, "");
    const auto lines = linesOf(result.err);
    const auto hasLine = [&lines](const std::vector<std::string>& fragments) {
        return std::any_of(lines.begin(), lines.end(), [&fragments](const std::string& line) {
            return std::all_of(fragments.begin(), fragments.end(), [&line](const std::string& fragment) {
                return line.find(fragment) != std::string::npos;
            });
        });
    };
    EXPECT_TRUE(hasLine(refused.fragments)) << result.err;
    for (const auto& line : lines)
        EXPECT_EQ(line.rfind("mkpackage: ", 0), 0u) << line;
    EXPECT_EQ(snapshot(path("out")), before);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, BuildRefusal,
    testing::Values(
        Refused{"LinkOutOfTheTree",
                [](const fs::path& source) {
                    writeFile(source.parent_path() / "outside.txt", "o");
                    fs::create_directory(source / "bin");
                    fs::create_symlink(source.parent_path() / "outside.txt", source / "bin/outside.txt");
                },
                GoodOptions,
                {"'bin\\outside.txt'", "leads out of SOURCE_DIR", "Put a copy of what it names in its place"}},
        Refused{"LinkToAFolderOutOfTheTree",
                [](const fs::path& source) {
                    fs::create_directory(source.parent_path() / "elsewhere");
                    fs::create_directory_symlink(source.parent_path() / "elsewhere", source / "elsewhere");
                },
                GoodOptions,
                {"'elsewhere'", "leads out of SOURCE_DIR"}},
        Refused{"LinkToAFolderThatHoldsIt",
                [](const fs::path& source) {
                    fs::create_directories(source / "docs/api");
                    fs::create_directory_symlink("../..", source / "docs/api/up");
                },
                GoodOptions,
                {"'docs\\api\\up'", "to a folder that holds it", "never end"}},
        Refused{"FoldersDifferingInCase",
                [](const fs::path& source) {
                    addFile(source, "docs/a.txt");
                    addFile(source, "Docs/b.txt");
                },
                GoodOptions,
                {"'Docs\\' and 'docs\\' differ only in letter case; Windows would take them as one folder. "
                 "Rename one."}},
        Refused{"FileAndFolderOfOneName",
                [](const fs::path& source) {
                    addFile(source, "Docs");
                    addFile(source, "docs/a.txt");
                },
                GoodOptions,
                {"'Docs' is a file and 'docs\\' a folder of the same name to Windows"}},
        Refused{"DeviceNameAsAFolder",
                [](const fs::path& source) { addFile(source, "lib/aux/x.dll"); },
                GoodOptions,
                {"'lib\\aux\\x.dll'", "Invalid filename", "Rename the file."}},
        // 28 characters of "C:\Program files\DemoWriter\" and two folders of 120 and their "\".
        Refused{"FolderTooLongForTheDefaultDirectory",
                [](const fs::path& source) {
                    addFile(source, std::string(120, 'a') + "/" + std::string(120, 'b') + "/x.txt");
                },
                GoodOptions,
                {"the path of its folder", "would be 270 characters long", "247", "Shorten the names"}},
        Refused{"ShortcutToAFolder",
                [](const fs::path& source) { addFile(source, "bin/app.exe"); },
                withGoodOptions({"--shortcut", "bin"}),
                {"--shortcut 'bin'", "names a folder", "such as \"bin/app.exe\""}},
        Refused{"ShortcutsWithOneLastPart",
                [](const fs::path& source) { addFile(source, "old/readme.txt"); },
                withGoodOptions({"--shortcut", "readme.txt", "--shortcut", "old/readme.txt"}),
                {"the shortcuts to 'readme.txt' and 'old\\readme.txt' would both be saved as 'readme.lnk'"}},
        Refused{"DeviceName",
                [](const fs::path& source) { addFile(source, "CON.txt"); },
                GoodOptions,
                {"'CON.txt'", "Invalid filename", "Rename the file."}},
        Refused{"DeviceNameWithABlankBeforeTheDot",
                [](const fs::path& source) { addFile(source, "NUL .txt"); },
                GoodOptions,
                {"'NUL .txt'", "Invalid filename", "Rename the file."}},
        Refused{"PortNumberedZero",
                [](const fs::path& source) { addFile(source, "com0.log"); },
                GoodOptions,
                {"'com0.log'", "Invalid filename"}},
        Refused{"PackagesOwnDataFile",
                [](const fs::path& source) { addFile(source, "InstallDat.dat"); },
                GoodOptions,
                {"'InstallDat.dat'", "the package's own files", "Rename the file."}},
        Refused{"PackagesOwnProgram",
                [](const fs::path& source) { addFile(source, "SETUP.EXE"); },
                GoodOptions,
                {"'SETUP.EXE'", "the package's own files", "Rename the file."}},
        Refused{"UninstallersName",
                [](const fs::path& source) { addFile(source, "Uninstall.EXE"); },
                GoodOptions,
                {"'Uninstall.EXE'", "uninstall.exe, its uninstaller", "Rename the file."}},
        Refused{"NameEndingInDot",
                [](const fs::path& source) { addFile(source, "notes."); },
                GoodOptions,
                {"'notes.'", "Invalid filename"}},
        Refused{"BackslashInName",
                [](const fs::path& source) { addFile(source, "docs\\a.txt"); },
                GoodOptions,
                {"'docs\\a.txt'", "holds \"\\\"", "Rename it."}},
        Refused{"NameInAnEightBitCodePage",
                [](const fs::path& source) { addFile(source, "caf\xe9.txt"); },
                GoodOptions,
                {"'caf\\xE9.txt'", "0xE9 at offset 3 is not part of well-formed UTF-8", "Rename the file."}},
        Refused{"NameWithALoneSurrogate",
                [](const fs::path& source) { addFile(source, "a\xed\xa0\x80.txt"); },
                GoodOptions,
                {"'a\\xED\\xA0\\x80.txt'", "0xED at offset 1", "Rename the file."}},
        Refused{"ControlCharacterInName",
                noChange,
                {"--name", "Demo\tWriter", "--folder", "DemoWriter"},
                {"--name 'Demo\\x09Writer'", "control character"}},
        Refused{"C1ControlInFileName",
                [](const fs::path& source) { addFile(source, "a\xc2\x85.txt"); },
                GoodOptions,
                {"'a\\xC2\\x85.txt'", "control character", "Rename the file."}},
        Refused{"LatinOneGroup", noChange, withGoodOptions({"--group", "Gr\xfc\xdf"}), {"--group", "0xFC"}},
        Refused{"LoneContinuationByteNote", noChange, withGoodOptions({"--note", "\x80"}), {"--note", "0x80"}},
        Refused{"NamesDifferingInTheCaseOfNonAsciiLetters",
                [](const fs::path& source) {
                    addFile(source, "\xc3\x84pfel.txt");
                    addFile(source, "\xc3\xa4PFEL.txt");
                },
                GoodOptions,
                {"'\xc3\x84pfel.txt' and '\xc3\xa4PFEL.txt' differ only in letter case"}},
        Refused{"NamesDifferingInTheCaseOfAnIotaSubscript",
                [](const fs::path& source) {
                    addFile(source, "\xe1\xbe\x80.txt");  // ᾀ
                    addFile(source, "\xe1\xbe\x88.txt");  // ᾈ
                },
                GoodOptions,
                {"'\xe1\xbe\x80.txt' and '\xe1\xbe\x88.txt' differ only in letter case"}},
        Refused{"OverLongName",
                noChange,
                {"--name", std::string(4097, 'n'), "--folder", "DemoWriter"},
                {"--name", "4097 bytes of UTF-8"}},
        Refused{"NamesDifferingInCase",
                [](const fs::path& source) {
                    addFile(source, "readme.TXT");
                    addFile(source, "README.txt");
                },
                GoodOptions,
                {"'README.txt' and 'readme.TXT' differ only in letter case; Windows would install them over each "
                 "other. Rename one."}},
        Refused{"PackedConfigTxt",
                [](const fs::path& source) { addFile(source, "Config.TXT"); },
                GoodOptions,
                {"'Config.TXT'", "config.txt, its record of what it installed", "Rename the file."}},
        Refused{"PackedFolderRecord",
                [](const fs::path& source) { addFile(source, "uninstall-folders.txt"); },
                GoodOptions,
                {"'uninstall-folders.txt'", "its record of the folders it made", "Rename the file."}},
        Refused{"FolderNamedAsTheFolderRecord",
                [](const fs::path& source) { addFile(source, "uninstall-folders.txt/a.txt"); },
                GoodOptions,
                {"'uninstall-folders.txt\\a.txt'", "its record of the folders it made"}},
        Refused{"PartialFileName",
                [](const fs::path& source) { addFile(source, "bin/~t00000.tmp"); },
                GoodOptions,
                {"'bin\\~t00000.tmp'", "partial files"}},
        Refused{"ShortcutToNoPackedFile",
                noChange,
                withGoodOptions({"--shortcut", "manual.txt"}),
                {"--shortcut 'manual.txt'", "names no packed file"}},
        Refused{"FourShortcuts",
                [](const fs::path& source) {
                    for (const char* name : {"a.txt", "b.txt", "c.txt"})
                        addFile(source, name);
                },
                withGoodOptions({"--shortcut", "a.txt", "--shortcut", "b.txt", "--shortcut", "c.txt", "--shortcut",
                                 "readme.txt"}),
                {"4 shortcuts", "at most 3"}},
        Refused{"ShortcutsSavedUnderOneName",
                [](const fs::path& source) { addFile(source, "readme.md"); },
                withGoodOptions({"--shortcut", "readme.txt", "--shortcut", "readme.md"}),
                {"'readme.txt'", "'readme.md'", "'readme.lnk'"}},
        Refused{"EmptySourceFolder",
                [](const fs::path& source) { fs::remove(source / "readme.txt"); },
                GoodOptions,
                {"holds no files"}},
        Refused{"MissingSourceFolder",
                [](const fs::path& source) { fs::remove_all(source); },
                GoodOptions,
                {"SOURCE_DIR", "is not a folder"}},
        Refused{"InstallFolderOfTwoLevels",
                noChange,
                {"--name", "Demo", "--folder", "Vendor\\Demo"},
                {"--folder 'Vendor\\Demo\\'", "only the last folder"}},
        Refused{"EmptyInstallFolder", noChange, {"--name", "Demo", "--folder", ""}, {"--folder", "empty"}},
        Refused{"InstallFolderWithColon",
                noChange,
                {"--name", "Demo", "--folder", "C:Demo"},
                {"--folder 'C:Demo\\'", "Invalid filename"}},
        Refused{"GroupOfTwoLevels",
                noChange,
                withGoodOptions({"--group", "Tools\\Demo"}),
                {"--group 'Tools\\Demo'", "only the last folder"}},
        Refused{"MissingSetupProgram",
                noChange,
                withGoodOptions({"--setup", "/nonexistent/setup.exe"}),
                {"--setup '/nonexistent/setup.exe'", "is not a file"}},
        Refused{"BrokenLink",
                [](const fs::path& source) { fs::create_symlink("/nonexistent/target", source / "dangling"); },
                GoodOptions,
                {"'dangling'", "leads nowhere"}},
        Refused{"Fifo",
                [](const fs::path& source) { ASSERT_EQ(mkfifo((source / "pipe").c_str(), 0666), 0); },
                GoodOptions,
                {"'pipe'", "not a regular file"}}),
    [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

class BuildOutput : public ToolTest {};

TEST_F(BuildOutput, RefusedBuildMakesNoOutputFolder)
{
    addSource("CON", "x");
    EXPECT_EQ(buildPackage(GoodOptions).status, 1);
    EXPECT_FALSE(fs::exists(path("out")));
}

TEST_F(BuildOutput, OutputFolderInsideTheSourceIsRefused)
{
    addSource("readme.txt", "x");
    const ToolResult result = buildPackage(GoodOptions, "src/package");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("lies in SOURCE_DIR"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(path("src/package")));
}

// Many files in deep folders named in a script of three bytes a letter: each line of the table is
// long, and a config.txt past what the installer loads would be taken there for a damaged package.
TEST_F(BuildOutput, RefusesAConfigTxtLargerThanTheInstallerLoads)
{
    std::string letters;
    for (int letter = 0; letter < 60; ++letter)
        letters += "\xe8\xaa\x9e";
    const std::string folders = letters + "/" + letters + "/";
    // Its name, CR LF, the size "0", CR LF, and its digest in hexadecimal, CR LF.
    const std::size_t entryBytes = folders.size() + 5 + letters.size() + 2 + 3 + 64 + 2;
    const std::size_t files = config::ConfigList::MaxFileBytes / entryBytes + 1;
    for (std::size_t file = 0; file < files; ++file) {
        const std::string number = std::to_string(100000 + file).substr(1);
        addSource(folders + number + letters, "");
    }

    const ToolResult result = buildPackage(GoodOptions);

    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the installer loads one of at most " +
                              std::to_string(config::ConfigList::MaxFileBytes) + " bytes"),
              std::string::npos)
        << result.err.substr(0, 2000);
    EXPECT_FALSE(fs::exists(path("out")));
}

// A write that fails after others have succeeded must not leave a mixed package: here the earlier
// setup.exe, a folder, cannot be replaced, once all three new files have been written.
TEST_F(BuildOutput, FailedWriteLeavesTheEarlierPackageWhole)
{
    addSource("readme.txt", "new");
    writeFile(path("out/config.txt"), "old");
    writeFile(path("setup.exe"), "program");
    fs::create_directory(path("out/setup.exe"));

    const ToolResult result = buildPackage(withGoodOptions({"--setup", text("setup.exe")}));

    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
    EXPECT_EQ(snapshot(path("out")), (std::map<std::string, std::string>{{"config.txt", "old"}}));
}

TEST_F(BuildOutput, ReportsEveryRefusalOfOneRun)
{
    addSource("CON", "x");
    addSource("AUX.txt", "x");
    const ToolResult result = buildPackage(withGoodOptions({"--shortcut", "gone.txt"}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(linesOf(result.err).size(), 3u) << result.err;
}

struct Misuse {
    const char* name;
    std::vector<std::string> words;
    const char* message;
};

void PrintTo(const Misuse& misuse, std::ostream* out)
{
    *out << misuse.name;
}

class UsageErrors : public testing::TestWithParam<Misuse> {};

TEST_P(UsageErrors, ExitWithTwoAndPointAtHelp)
{
    const ToolResult result = runTool(GetParam().words);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrors,
    testing::Values(Misuse{"NoCommand", {}, "no command given"},
                    Misuse{"UnknownCommand", {"pack"}, "unknown command 'pack'"},
                    Misuse{"MissingName", {"build", "a", "b", "--folder", "F"}, "--name is required"},
                    Misuse{"MissingOutput", {"build", "a", "--name", "N", "--folder", "F"}, "OUT_DIR not given"},
                    Misuse{"ExtraFolder", {"check", "a", "b"}, "unexpected argument 'b'"},
                    Misuse{"UnknownOption", {"build", "a", "b", "--nmae", "N"}, "unknown option --nmae"},
                    Misuse{"OptionWithoutValue", {"build", "a", "b", "--folder"}, "--folder needs a value"},
                    Misuse{"NameTwice", {"build", "a", "b", "--name", "A", "--name=B"}, "--name given twice"},
                    Misuse{"SwitchWithValue", {"build", "a", "b", "--single-file=yes"}, "--single-file takes no value"},
                    Misuse{"SwitchOfAnotherCommand", {"check", "a", "--single-file"}, "unknown option --single-file"}),
    [](const testing::TestParamInfo<Misuse>& info) { return info.param.name; });

TEST(Help, EachCommandExplainsItself)
{
    for (const char* command : {"build", "check", "list", "extract"}) {
        const ToolResult result = runTool({command, "--help"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out.rfind(std::string("usage: mkpackage ") + command, 0), 0u) << result.out;
    }
    EXPECT_EQ(runTool({"--help"}).status, 0);
}

}  // namespace
}  // namespace mkpackage_test
