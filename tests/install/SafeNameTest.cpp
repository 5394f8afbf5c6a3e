#include "install/SafeName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using install::NameUse;

struct Case {
    const char* name;
    bool file;           // as a packed file or shortcut name
    bool installFolder;  // as the install folder's name
    bool group;          // as the Start-menu group
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << '"' << c.name << '"';
}

class SafeNameTest : public ::testing::TestWithParam<Case> {};

TEST_P(SafeNameTest, DecidesAsForEachUse)
{
    const Case& c = GetParam();
    EXPECT_EQ(install::isSafeName(c.name, NameUse::File), c.file);
    EXPECT_EQ(install::isSafeName(c.name, NameUse::Shortcut), c.file);
    EXPECT_EQ(install::isSafeName(c.name, NameUse::InstallFolder), c.installFolder);
    EXPECT_EQ(install::isSafeName(c.name, NameUse::Group), c.group);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SafeNameTest,
    ::testing::Values(
        // Plain names, and names in a subfolder: they stay inside.
        Case{"demo.exe", true, true, true}, Case{"Demo Writer", true, true, true},
        Case{"bin\\tool.exe", true, true, true}, Case{"com10.txt", true, true, true}, Case{"lpt10", true, true, true},
        Case{"..hidden", true, true, true},
        // The install folder keeps its trailing "\"; it and the group may be empty.
        Case{"DemoWriter\\", false, true, false}, Case{"", false, true, true},
        // Rooted, drive-relative, streams, UNC.
        Case{"\\Windows\\x", false, false, false}, Case{"C:\\x", false, false, false}, Case{"C:x", false, false, false},
        Case{"a:b", false, false, false}, Case{"\\\\server\\share\\x", false, false, false},
        // Climbing out or names Windows would change.
        Case{"..", false, false, false}, Case{"..\\x", false, false, false}, Case{"a\\..\\..\\x", false, false, false},
        Case{".", false, false, false}, Case{"a\\.\\b", false, false, false}, Case{"x.", false, false, false},
        Case{"x ", false, false, false}, Case{"a\\\\b", false, false, false}, Case{"a\\", false, true, false},
        // Devices, with or without an extension, in any case and any folder.
        Case{"CON", false, false, false}, Case{"nul.txt", false, false, false},
        Case{"sub\\Com1.log", false, false, false}, Case{"LPT9", false, false, false},
        Case{"conin$", false, false, false}, Case{"CONOUT$.x", false, false, false}, Case{"aux", false, false, false},
        Case{"prn.", false, false, false},
        // Windows drops the blanks before the dot, so these are devices too; port digits run
        // from 0 and include the superscripts one to three (UTF-8, as every name is).
        Case{"NUL .txt", false, false, false}, Case{"con  .x.y", false, false, false},
        Case{"sub\\Aux .log", false, false, false}, Case{"NUL ", false, false, false},
        Case{"COM0", false, false, false}, Case{"lpt0.txt", false, false, false},
        Case{"COM\u00B9", false, false, false}, Case{"lpt\u00B2.log", false, false, false},
        Case{"Com\u00B3 .txt", false, false, false},
        // Only blanks at the end are dropped, only those three superscripts are digits, and a
        // port name is three letters and one digit; full-width letters make no device.
        Case{" NUL", true, true, true}, Case{"N UL.txt", true, true, true}, Case{"COM\u00B4", true, true, true},
        Case{"LPT\u00B9\u00B9", true, true, true}, Case{"COM1x.txt", true, true, true},
        Case{"\uFF23\uFF2F\uFF2D1", true, true, true}, Case{"NUL\u00A0.txt", true, true, true},
        // Letters of every script are ordinary characters, and so is a blank that is not ASCII's.
        Case{"caf\u00E9\\r\u00E9sum\u00E9.txt", true, true, true},
        Case{"\u0414\u043C\u0438\u0442\u0440\u0438\u0439", true, true, true},
        Case{"\u65E5\u672C\u8A9E.txt", true, true, true}, Case{"\U0001F600", true, true, true},
        Case{"\u05E9\u05DC\u05D5\u05DD\u00A0", true, true, true},
        // C1 controls are control characters too, as a converted 8-bit name may hold them.
        Case{"a\u0085b", false, false, false}, Case{"a\u009Fb", false, false, false},
        Case{"a\u0080", false, false, false}, Case{"a\u00A0b", true, true, true},
        // Characters Windows forbids in names.
        Case{"a/b", false, false, false}, Case{"a*b", false, false, false}, Case{"a?b", false, false, false},
        Case{"a\"b", false, false, false}, Case{"a<b", false, false, false}, Case{"a>b", false, false, false},
        Case{"a|b", false, false, false}, Case{"a\tb", false, false, false},
        Case{"a\x7f"
             "b",
             false, false, false}));

TEST(SafeName, RefusalIsTheInvalidFilenameError)
{
    try {
        install::requireSafeName("..\\x", NameUse::File);
        FAIL() << "an escaping name was accepted";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Invalid filename");
    }
}

}  // namespace
