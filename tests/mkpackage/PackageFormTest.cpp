/*
 * Checks how the tool reads packages in their different forms: 8-bit text whose letters depend on
 * a code page, marked UTF-8, 64-bit only, and with a file too large for a 32-bit size. Some
 * packages are written by hand, byte for byte, and others are built by the tool and then read back
 * or damaged. The results are judged by exit status and by exact pieces of the printed text, so a
 * reworded message must be changed here too.
 */
#include "ToolFixture.h"

#include <algorithm>

namespace mkpackage_test {
namespace {

// A package made by hand, or by an earlier mkpackage, in the Western code page: its folder and
// file are named "café" there, and nothing says which code page it is in.
const std::string EightBitConfig = "Demo\r\ncaf\xE9\\\r\n\r\nDemo\r\n\r\n\r\n\r\n1\r\ncaf\xE9.txt\r\n1\r\n";

struct Reading {
    const char* what;
    std::vector<std::string> options;
    // 0 is a package that reads well, 1 a package that is refused, and 2 a command line that is
    // refused.
    int status;
    // A line that check prints, or a part of its refusal.
    std::string expected;
};

void PrintTo(const Reading& reading, std::ostream* out)
{
    *out << reading.what;
}

class EightBitCheck : public ToolTest, public testing::WithParamInterface<Reading> {};

TEST_P(EightBitCheck, ReadsThePackageInTheChosenCodePage)
{
    writeFile(path("pkg/config.txt"), EightBitConfig);
    // One byte, to agree with the size of 1 that the table gives for its single file.
    writeFile(path("pkg/installdat.dat"), "x");
    std::vector<std::string> words{"check"};
    words.insert(words.end(), GetParam().options.begin(), GetParam().options.end());
    words.push_back(text("pkg"));

    const ToolResult result = runTool(words);

    EXPECT_EQ(result.status, GetParam().status) << result.out << result.err;
    // Both streams are joined so that one field can hold either a printed line or a part of a
    // refusal.
    EXPECT_NE((result.out + result.err).find(GetParam().expected), std::string::npos) << result.out << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, EightBitCheck,
    testing::Values(
        Reading{"WesternByDefault", {}, 0, "folder:    'caf\u00E9\\'"},
        Reading{"WarnsThatNamesDependOnTheCodePage",
                {"--codepage", "1251"},
                0,
                "warning: config.txt is 8-bit text and holds letters outside ASCII, so each machine reads them in its "
                "own code page: these names are as code page 1251 has them, and another Windows installs other "
                "names. Build the package again with mkpackage build, which writes UTF-8."},
        Reading{"Western", {"--codepage", "1252"}, 0, "form:      8-bit, read in code page 1252"},
        Reading{"Cyrillic", {"--codepage", "1251"}, 0, "folder:    'caf\u0439\\'"},
        // On 932 the folder line loses its "\" to the lead byte E9, and the file's line ends in one.
        Reading{"Japanese",
                {"--codepage", "932"},
                1,
                "config.txt line 9 holds bytes that are no text in this computer's code page; the installer would "
                "say \"config.txt of Demo is damaged: line 9 holds bytes that are no text in this computer's code "
                "page. Please obtain the package again.\" and install nothing."},
        Reading{"UnknownCodePage", {"--codepage", "437"}, 2, "--codepage takes a code page that Windows runs"}),
    [](const testing::TestParamInfo<Reading>& info) { return std::string(info.param.what); });

class Utf8Package : public ToolTest {
protected:
    Utf8Package()
    {
        addSource("caf\xC3\xA9.txt", "x");
        // EXPECT rather than ASSERT, because a constructor cannot hold the return that ASSERT
        // makes on failure.
        EXPECT_EQ(buildPackage({"--name", "Caf\xC3\xA9", "--folder", "Caf\xC3\xA9"}).status, 0);
    }
};

TEST_F(Utf8Package, ReadsAsUtf8WhateverTheCodePage)
{
    for (const char* codePage : {"1251", "932"}) {
        const ToolResult result = runTool({"list", "--codepage", codePage, text("out")});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("'caf\xC3\xA9.txt'"), std::string::npos) << result.out;
    }
    const ToolResult check = runTool({"check", text("out")});
    EXPECT_NE(check.out.find("form:      UTF-8"), std::string::npos) << check.out;
}

TEST_F(Utf8Package, WithBytesThatAreNotUtf8IsRefusedNamingTheLine)
{
    const auto lines = linesOf(readFile(path("out/config.txt")));
    std::string config;
    for (std::size_t line = 0; line < lines.size(); ++line)
        config += (line == 8 ? std::string("caf\xE9.txt") : lines[line]) + "\r\n";
    writeFile(path("out/config.txt"), config);

    for (const char* command : {"check", "list"}) {
        const ToolResult result = runTool({command, text("out")});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("config.txt line 9 is not valid UTF-8; the installer would say \"config.txt of "
                                  "Caf\xC3\xA9 is damaged: line 9 is not valid UTF-8. Please obtain the package "
                                  "again.\""),
                  std::string::npos)
            << result.err;
    }
}

class X64Package : public ToolTest {};

// The property stands between the UTF-8 marker and the checksum list, where the installer reads it.
TEST_F(X64Package, CarriesItsPropertyAfterTheMarkerAndCheckSaysSo)
{
    addSource("app.exe", "MZ");
    ASSERT_EQ(buildPackage({"--name", "Demo", "--folder", "Demo", "--x64"}).status, 0);

    const auto lines = linesOf(readFile(path("out/config.txt")));
    // With one file the header and table fill indexes 0 to 9, so the marker stands at 10; the
    // checks below read up to index 12.
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[10], "#taviro-utf8");
    EXPECT_EQ(lines[11], "#taviro-x64");
    EXPECT_EQ(lines[12], "#taviro-sha256-v1");
    const ToolResult result = runTool({"check", text("out")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("windows:   64-bit only (x64)"), std::string::npos) << result.out;
}

class LargeFilePackage : public ToolTest {};

// A file over 4 GiB, as a UTF-8 package's 64-bit size line names it; its data is a hole on the host.
TEST_F(LargeFilePackage, ListsAFileOfFiveGigabytes)
{
    // This is 5 GiB and one byte. Cut to 32 bits it would be 1073741825, so a size narrowed on the
    // way shows in the listing.
    const std::uint64_t size = 5368709121u;
    writeFile(path("pkg/config.txt"),
              "Demo\r\nDemo\\\r\n\r\nDemo\r\n\r\n\r\n\r\n1\r\ndisk.img\r\n5368709121\r\n#taviro-utf8\r\n");
    writeFile(path("pkg/installdat.dat"), "");
    // Growing the empty file makes the data as long as the table says without writing five
    // gigabytes.
    std::filesystem::resize_file(path("pkg/installdat.dat"), size);

    const ToolResult result = runTool({"list", text("pkg")});

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("5368709121       0  'disk.img'"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace mkpackage_test
