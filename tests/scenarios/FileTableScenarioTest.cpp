#include "CaseName.h"
#include "ScenarioTest.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;

struct BadTable {
    const char* what;
    // Name and size of each entry in table order. A name ending in a backslash is a folder entry,
    // whose size must be 0.
    std::vector<PackedFile> files;
    // Why the package is refused, naming its lines.
    std::string reason;
    // Names outside ASCII need the UTF-8 form; the rest stay in the 8-bit form of packages made by
    // hand, whose tables the same checks hold.
    bool utf8 = false;
};

class BadFileTable : public ScenarioTest, public ::testing::WithParamInterface<BadTable> {};

// Each table is refused whole once the directory is chosen: no folder, no file, no shortcut.
TEST_P(BadFileTable, IsRefusedBeforeAnythingIsWrittenNamingTheLine)
{
    // The package also asks for a shortcut, so the comparison of entries at the end would reveal
    // one made in spite of the refusal.
    Package package = makePackage(GetParam().files);
    package.line(4) = "demo.exe";
    // The marker goes behind the file table, so the line numbers in the messages stay the same in
    // both forms.
    if (GetParam().utf8)
        package.lines.push_back("#taviro-utf8");
    writePackage(package);
    // The snapshot comes after the package is written and before the run, so a difference can only
    // stem from the installer.
    const std::set<std::string> before = allEntries();

    const Session session = run(GoAgreeContinue + Lines{"ok"});

    // The error box follows directly on the closing of the directory window. A progress window in
    // between would fail the match, so the check must stay ahead of the copy.
    EXPECT_THAT(after(session.transcript, "hide InstallDirectory"),
                ElementsAre(error("config.txt of Demo Writer is damaged: " + GetParam().reason +
                                  ". Please obtain the package again."),
                            "> ok", "idle Formx"));
    EXPECT_EQ(allEntries(), before);
}

std::string outside(const std::string& name)
{
    return "line 9 names '" + name + "', which is no path inside the install folder";
}

std::string standsIn(const std::string& line, const std::string& name, const std::string& ownFile)
{
    return "line " + line + " names '" + name + "', which stands where the installer writes " + ownFile +
           ", once the files are in";
}

// `part` is the single component that has the reserved form, which can be the file or a folder
// above it: for "~t0a1b2.tmp\a" it is "~t0a1b2.tmp".
std::string partial(const std::string& name, const std::string& part)
{
    return "line 9 names '" + name + "', which has the name " + part +
           " in the form of the installer's partial files (\"~t\", five hexadecimal digits, \".tmp\"), which it "
           "removes as left by a run that was stopped";
}

const std::string Record = "config.txt, its record of what it installed";
const std::string Uninstaller = "uninstall.exe, its uninstaller";
const std::string FolderRecord = "uninstall-folders.txt, its record of the folders it made";

INSTANTIATE_TEST_SUITE_P(
    Issue, BadFileTable,
    ::testing::Values(
        BadTable{"parent", {{"a\\..\\..\\x", 10}}, outside("a\\..\\..\\x")},
        BadTable{"empty part", {{"a\\\\b", 10}}, outside("a\\\\b")}, BadTable{"rooted", {{"\\a", 10}}, outside("\\a")},
        BadTable{"drive", {{"C:a", 10}}, outside("C:a")},
        BadTable{"device part", {{"a\\CON\\b", 10}}, outside("a\\CON\\b")},
        BadTable{"dot part", {{"a.\\b", 10}}, outside("a.\\b")},
        BadTable{"blank part", {{"a \\b", 10}}, outside("a \\b")},
        BadTable{"bad folder entry",
                 {{"ok.txt", 1}, {"a\\..\\", 0}},
                 "line 11 names 'a\\..\\', which is no path inside the install folder"},
        BadTable{
            "folder with a size", {{"a\\", 5}}, "line 10 gives the folder 'a\\' the size 5, where a folder takes 0"},
        BadTable{"one path in two cases",
                 {{"Docs\\read.txt", 1}, {"x.txt", 1}, {"DOCS\\READ.TXT", 1}},
                 "line 9 names 'Docs\\read.txt' and line 13 'DOCS\\READ.TXT', which Windows takes for one name"},
        BadTable{"one name with and without a capital iota subscript",
                 {{"\xE1\xBE\x80.txt", 1}, {"\xE1\xBE\x88.txt", 1}},  // ᾀ, ᾈ
                 "line 9 names '\xE1\xBE\x80.txt' and line 11 '\xE1\xBE\x88.txt', which Windows takes for one name",
                 true},
        BadTable{"one folder entry twice",
                 {{"a\\", 0}, {"A\\", 0}},
                 "line 9 names 'a\\' and line 11 'A\\', which Windows takes for one name"},
        BadTable{"file then folder",
                 {{"a", 1}, {"a\\b", 1}},
                 "line 9 names 'a' and line 11 'a\\b', which make one name a file and a folder"},
        BadTable{"folder then file",
                 {{"a\\b\\c", 1}, {"A\\B", 1}},
                 "line 9 names 'a\\b\\c' and line 11 'A\\B', which make one name a file and a folder"},
        BadTable{"folder entry and file",
                 {{"a\\", 0}, {"a", 1}},
                 "line 9 names 'a\\' and line 11 'a', which make one name a file and a folder"},
        BadTable{"record as a folder", {{"Config.TXT\\a", 10}}, standsIn("9", "Config.TXT\\a", Record)},
        BadTable{"uninstaller as a folder entry",
                 {{"readme.txt", 1}, {"UNINSTALL.EXE\\", 0}},
                 standsIn("11", "UNINSTALL.EXE\\", Uninstaller)},
        BadTable{"folder record as a file",
                 {{"Uninstall-Folders.txt", 10}},
                 standsIn("9", "Uninstall-Folders.txt", FolderRecord)},
        BadTable{"folder record as a folder",
                 {{"uninstall-folders.txt\\a", 10}},
                 standsIn("9", "uninstall-folders.txt\\a", FolderRecord)},
        BadTable{"partial file", {{"~t00000.tmp", 10}}, partial("~t00000.tmp", "~t00000.tmp")},
        BadTable{"partial file in a folder", {{"bin\\~TABCDE.TMP", 10}}, partial("bin\\~TABCDE.TMP", "~TABCDE.TMP")},
        BadTable{"partial file's name for a folder",
                 {{"~t0a1b2.tmp\\a", 10}},
                 partial("~t0a1b2.tmp\\a", "~t0a1b2.tmp")}),
    CaseName());

}  // namespace
}  // namespace scenario
