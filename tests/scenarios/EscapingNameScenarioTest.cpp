/*
 * Installs packages that carry a difficult name in one of four places and compares the entries
 * that exist before and after the run. The shared fixture takes the place and the name as a pair,
 * runs the wizard and returns whatever appeared outside the folders a test allows. One suite
 * expects each of its names to end in an error box, the other expects its names to install
 * normally. A closing test on the plain fixture asserts that a refused device name leaves the set
 * of entries exactly as it was.
 */
#include "ScenarioTest.h"

#include <algorithm>

namespace scenario {
namespace {

using ::testing::Combine;
using ::testing::ElementsAreArray;
using ::testing::Values;

// Where a name from the package is used.
enum class Use { FileName, ShortcutName, InstallFolderName, GroupName };

// GoogleTest finds this overload through the namespace of Use and prints it with a failing
// parameter. The array is indexed by the enumerator's value, so its order must follow the
// declaration of Use.
void PrintTo(Use use, std::ostream* out)
{
    static const char* const names[] = {"file name", "shortcut name", "install folder name", "group name"};
    *out << names[static_cast<int>(use)];
}

// A package that uses `name` in one place, with nothing else to install.
Package packageUsing(Use use, const std::string& name)
{
    Package package = makePackage({});
    // The name is inserted raw, without escaping or checking, since judging it is the installer's
    // task.
    switch (use) {
    case Use::FileName: package = makePackage({{name, 10}}); break;
    case Use::ShortcutName: package.line(4) = name; break;
    // The folder line ends in a backslash, so "..\x" becomes "..\x\" in the package.
    case Use::InstallFolderName: package.line(1) = name + "\\"; break;
    case Use::GroupName:
        package.line(3) = name;
        package.line(4) = "demo.exe";
        break;
    }
    return package;
}

// `name` of an 8-bit package as the installer reads it on code page 1252, for the cases here,
// whose bytes above 127 are letters that code page shares with Latin-1.
std::string asRead(const std::string& name)
{
    std::string text;
    for (const char byte : name) {
        // A plain char may be signed, in which case a byte such as 0xB9 would be negative and pass
        // the test for ASCII below.
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text += byte;
        } else {
            // Two-byte UTF-8 form of the code. For 0xB9 the lead byte is 0xC0 | 2 = 0xC2 and the
            // second is 0x80 | 0x39 = 0xB9.
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

class NameScenario : public ScenarioTest, public ::testing::WithParamInterface<std::tuple<Use, std::string>> {
protected:
    Use use() const { return std::get<0>(GetParam()); }
    const std::string& name() const { return std::get<1>(GetParam()); }

    // Runs the install and returns the entries it added outside `allowedFolders`.
    std::set<std::string> addedOutside(const Lines& script, const Lines& allowedFolders)
    {
        // Taken once the package is written, so the package's own files do not count as added.
        const std::set<std::string> before = allEntries();
        session = run(script);
        std::set<std::string> outside;
        for (const std::string& entry : allEntries()) {
            const bool allowed =
                std::any_of(allowedFolders.begin(), allowedFolders.end(), [&](const std::string& folder) {
                    // The backslash is part of the prefix, so a sibling such as DemoWriter2 does
                    // not pass for something inside DemoWriter.
                    return entry == folder || entry.rfind(folder + "\\", 0) == 0;
                });
            // Only new entries are reported; one that disappeared or changed its content goes
            // unnoticed here.
            if (!before.count(entry) && !allowed)
                outside.insert(entry);
        }
        return outside;
    }

    // Filled by addedOutside(), so a test must call that before it reads the transcript.
    Session session;
};

class EscapingName : public NameScenario {};

TEST_P(EscapingName, IsRefusedAsAnInvalidFilenameAndNothingLandsOutsideTheInstallFolder)
{
    writePackage(packageUsing(use(), name()));

    const std::set<std::string> outside =
        addedOutside(GoAgreeContinue + Lines{"ok"}, {"C:\\Program files\\DemoWriter"});

    // The file table is checked whole before anything is written, naming the line.
    const std::string message =
        use() == Use::FileName ? "config.txt of Demo Writer is damaged: line 9 names '" + asRead(name()) +
                                     "', which is no path inside the install folder. Please obtain the package again."
                               : "Invalid filename.";
    const Lines refusal{error(message), "> ok", "idle Formx"};
    // Shortcut and group names are refused only after the progress window has appeared; file and
    // install folder names are refused before it. Files may therefore already lie in the install
    // folder, which is why that folder is allowed above.
    const bool copyBegins = use() == Use::ShortcutName || use() == Use::GroupName;
    const Lines progressWindow = copyBegins ? Lines{"show Gaugeform"} : Lines{};
    // The whole rest of the transcript is compared, so an additional window or box fails the test
    // too.
    EXPECT_THAT(after(session.transcript, "> click InstallDirectory.Continue"),
                ElementsAreArray(Lines{"hide InstallDirectory"} + progressWindow + refusal));
    EXPECT_THAT(outside, ::testing::IsEmpty());
}

// Each name is tried in each of the four places. The literal with \x01 is split in two because the
// hexadecimal escape would otherwise take the following b as another digit.
INSTANTIATE_TEST_SUITE_P(NameScenario, EscapingName,
                         Combine(Values(Use::FileName, Use::ShortcutName, Use::InstallFolderName, Use::GroupName),
                                 Values("..\\x", "..", ".", "a\\..\\..\\x", "a\\.\\x", "C:\\x", "\\x",
                                        "\\\\server\\share\\x", "C:x", "a:b", "CON", "nul.txt", "aux\\x", "LPT1",
                                        "com9.log", "CONOUT$", "NUL .txt", "CON .txt", "com0.txt", "LPT\xB9", "x.",
                                        "x ", "a\\x.\\b", "a/b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b",
                                        std::string("a\x01"
                                                    "b"),
                                        "a\tb", std::string("a\x1f"))));

class OddButHarmlessName : public NameScenario {};

TEST_P(OddButHarmlessName, IsUsedAsItStands)
{
    writePackage(packageUsing(use(), name()));

    // The second "ok" answers the other closing box, which a refused run never reaches. The
    // allowed folders are wider than in the refusal test, as the install folder may carry the odd
    // name itself and shortcuts go under C:\Programs.
    const std::set<std::string> outside =
        addedOutside(GoAgreeContinue + Lines{"ok", "ok"}, {"C:\\Program files", "C:\\Programs"});

    EXPECT_EQ(session.transcript.back(), "exit 0");
    EXPECT_THAT(outside, ::testing::IsEmpty());
}

// These are near misses of the refused names: "CONx" and "com10.txt" beside "CON" and "com9.log",
// "..x" beside "..", and " NUL" with its blank in front instead of behind.
INSTANTIATE_TEST_SUITE_P(NameScenario, OddButHarmlessName,
                         Combine(Values(Use::FileName, Use::ShortcutName, Use::InstallFolderName, Use::GroupName),
                                 Values("..x", "x..y", "CONx", "com10.txt", " NUL", "a b",
                                        "sub folder name.with.dots")));

// Windows would send "NUL .txt" to the null device and report success; the installer refuses it
// before the file is opened, so the run stops and the install folder stays empty.
TEST_F(ScenarioTest, AFileThatWindowsWouldSendToADeviceIsRefusedAndNothingIsWritten)
{
    writePackage(makePackage({{"NUL .txt", 10}}));
    const std::set<std::string> before = allEntries();

    const Session session = run(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(after(session.transcript, "hide InstallDirectory"),
                ElementsAreArray(Lines{error("config.txt of Demo Writer is damaged: line 9 names 'NUL .txt', which is "
                                             "no path inside the install folder. Please obtain the package again."),
                                       "> ok", "idle Formx"}));
    // Comparing the full sets also catches a removed entry, which addedOutside() would not.
    EXPECT_EQ(allEntries(), before);
}

}  // namespace
}  // namespace scenario
