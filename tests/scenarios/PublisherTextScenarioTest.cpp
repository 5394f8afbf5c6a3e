/*
 * Checks how a licence and a welcome text that travel inside a package reach the windows, the
 * clipboard and the log, and how damaged ones stop the installer. The helper carrying() appends
 * both the property lines and the text bytes to a package, so that sizes, digests and data agree.
 * The damage table then breaks that agreement, or a limit on the text, at fixed places: the texts
 * start at byte 3548 of the data, and their property lines are at indexes 13 and 14. Those numbers
 * hold only for the demo package with both texts.
 */
#include "ScenarioTest.h"

#include "package/ChecksumList.h"
#include "platform/sim/OpenSslSha256.h"

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;

// The accented letters take two bytes each in UTF-8, so the size in the property line, which
// counts bytes, is larger than the number of characters. The CR LF pairs count as two bytes and
// appear as one "\n" in a dump.
const std::string License = "Terms of the publisher\r\n\r\n1. \xC3\x89t\xC3\xA9 is fine.\r\nLast line";
const std::string Welcome = "Welcome to Demo Writer 2.0!\r\nPress Start.";

// Gives the digest in the form that the property line and the log use, so expected values are
// computed from the text and need no update when it changes.
std::string sha256Of(const std::string& bytes)
{
    platform::sim::OpenSslSha256 hash;
    hash.update(bytes.data(), bytes.size());
    return package::hexDigest(hash.finish());
}

// The demo package in UTF-8, carrying the texts as mkpackage writes them: a property line each
// after the marker, the bytes after the files.
Package carrying(const std::string& license, const std::string& welcome = "", Package package = demoPackage())
{
    package.lines.push_back("#taviro-utf8");
    // The order matters: the property lines and the bytes both go licence first, then welcome. The
    // demo package has 12 lines, so the marker gets index 12, the licence 13 and the welcome 14.
    for (const auto& [property, text] : {std::pair{"license", license}, std::pair{"welcome", welcome}}) {
        // An empty text gets no property line at all, rather than one with size 0.
        if (text.empty())
            continue;
        package.lines.push_back(std::string("#taviro-") + property + " " + std::to_string(text.size()) + " " +
                                sha256Of(text));
        package.data += text;
    }
    return package;
}

class PublisherTextScenario : public ScenarioTest {};

TEST_F(PublisherTextScenario, TheAgreementShowsTheLicenceUnderItsHeadingAndTheWelcomeWindowTheWelcome)
{
    writePackage(carrying(License, Welcome));

    const Session session = run({"dump ULAform.Agreement", "dump Formx.Introductions"});

    EXPECT_THAT(after(session.transcript, "show Formx"),
                ElementsAreArray(Lines{
                    "> dump ULAform.Agreement",
                    "ULAform.Agreement =  End User Agreement for :-\\nDemo Writer\\nTerms of the publisher\\n\\n"
                    "1. \xC3\x89t\xC3\xA9 is fine.\\nLast line",
                    "> dump Formx.Introductions",
                    "Formx.Introductions = Welcome to Demo Writer 2.0!\\nPress Start.",
                    "idle Formx",
                }));
}

// The package still has the marker line here, but no property line follows it.
TEST_F(PublisherTextScenario, WithoutTextsTheWindowsShowTheBuiltInOnes)
{
    writePackage(carrying(""));

    const Session session = run({"dump ULAform.Agreement", "dump Formx.Introductions"});

    // The dump's output is the line right after its echo. If the echo were missing, after() would
    // return the whole transcript and the count below would fail.
    const Lines agreement = memoLines(after(session.transcript, "> dump ULAform.Agreement").at(0));
    // This must be an ASSERT, because the next check indexes the list.
    ASSERT_EQ(agreement.size(), 34u);
    EXPECT_EQ(agreement[2], "Please read this agreement carefully before you");
    EXPECT_EQ(after(session.transcript, "> dump Formx.Introductions").at(0),
              "Formx.Introductions = This program installs the application on your computer.\\n\\nPress Start to "
              "begin the installation, or Cancel to exit without installing.");
}

// Ctrl+C adds a clipboard line only while the agreement has the focus and a selection: not before
// Ctrl+A, and not after Tab has moved on.
TEST_F(PublisherTextScenario, TheLicenceIsSelectedAndCopiedWithTheKeyboard)
{
    writePackage(carrying(License));

    const Session session = run({"click Formx.Go", "key Ctrl+C", "key Ctrl+A", "key Ctrl+C", "key Tab", "key Ctrl+C"});

    EXPECT_THAT(after(session.transcript, "show ULAform"),
                ElementsAreArray(Lines{
                    "> key Ctrl+C",
                    "> key Ctrl+A",
                    "> key Ctrl+C",
                    "clipboard  End User Agreement for :-\\nDemo Writer\\nTerms of the publisher\\n\\n"
                    "1. \xC3\x89t\xC3\xA9 is fine.\\nLast line",
                    "> key Tab",
                    "> key Ctrl+C",
                    "idle ULAform",
                }));
}

// One row of the table: damage changes the finished package in memory, and message is the full
// text expected in the error box.
struct DamagedText {
    const char* name;
    std::function<void(Package&)> damage;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const DamagedText& damaged, std::ostream* out)
{
    *out << damaged.name;
}

class DamagedTextScenario : public ScenarioTest, public ::testing::WithParamInterface<DamagedText> {};

// Before any window shows, and with nothing made: the error box, then the end.
TEST_P(DamagedTextScenario, IsTheDamagedPackageMessageWithNothingCreated)
{
    Package package = carrying(License, Welcome);
    GetParam().damage(package);
    writePackage(package);
    // Taken after the package is written, so its two files are in both sets and any other entry is
    // the installer's.
    const auto before = allEntries();

    const Session session = run({"ok"});

    // The status is what the simulator returns; the installer's own exit code is the "exit 1" in
    // the transcript.
    EXPECT_EQ(session.status, 0);
    EXPECT_THAT(session.transcript, ElementsAreArray(Lines{error(GetParam().message), "> ok", "exit 1"}));
    EXPECT_EQ(allEntries(), before);
}

const std::string ObtainAgain = ". Please obtain the package again.";

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedTextScenario,
    ::testing::Values(
        DamagedText{"LicenceBytesChanged", [](Package& p) { p.data[3548] = 't'; },
                    "The licence text of Demo Writer is damaged: its bytes in installdat.dat do not match its "
                    "SHA-256" +
                        ObtainAgain},
        DamagedText{"DataCutShort", [](Package& p) { p.data.resize(3548 + License.size() + 3); },
                    "The welcome text of Demo Writer is damaged: installdat.dat ends before its " +
                        std::to_string(Welcome.size()) + " bytes" + ObtainAgain},
        DamagedText{"ControlCharacterMatchingItsDigest",
                    [](Package& p) {
                        // Five letters and the control character make the 6 bytes given in the
                        // property line.
                        const std::string text = "Terms\x07";
                        p.lines[14] = "#taviro-welcome 6 " + sha256Of(text);
                        p.data.replace(3548 + License.size(), std::string::npos, text);
                    },
                    "The welcome text of Demo Writer is damaged: it holds a control character (U+0007)" + ObtainAgain},
        DamagedText{"LineLongerThanTheWindowsShowAtOnce",
                    [](Package& p) {
                        // One character over the limit of 1000, without a line break.
                        const std::string text = std::string(1001, 'x');
                        p.lines[14] = "#taviro-welcome 1001 " + sha256Of(text);
                        p.data.replace(3548 + License.size(), std::string::npos, text);
                    },
                    "The welcome text of Demo Writer is damaged: it has a line of more than 1000 characters" +
                        ObtainAgain},
        DamagedText{"LargerThanAPackageCarries",
                    [](Package& p) { p.lines[13] = "#taviro-license 65537 " + std::string(64, '0'); },
                    "config.txt of Demo Writer is damaged: line 14 gives the licence text more than 65536 bytes" +
                        ObtainAgain},
        DamagedText{"NoDigest", [](Package& p) { p.lines[13] = "#taviro-license 10"; },
                    "config.txt of Demo Writer is damaged: line 14 gives the licence text no size and SHA-256" +
                        ObtainAgain}));

TEST_F(PublisherTextScenario, AnUnattendedRunLogsTheDigestOfTheLicenceItAccepted)
{
    writePackage(carrying(License));

    const Session session = runWith("/VERYSILENT /LOG=C:\\setup.log");

    // No script is given, so a run that waited for an answer could not reach its end.
    EXPECT_EQ(session.status, 0);
    EXPECT_THAT(logEvents("C:\\setup.log"), Contains("Agreement: the publisher's licence, SHA-256 " +
                                                     sha256Of(License) + ", accepted by running silently"));
}

}  // namespace
}  // namespace scenario
