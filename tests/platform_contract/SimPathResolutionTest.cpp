/*
 * Checks how a path is made absolute from the current directory and the directory remembered for
 * each drive. The tests start from the same three-drive state and compare the text of the resolved
 * path or the code of the error thrown. No files are needed, as resolving works on the names
 * alone.
 */
#include "platform/Error.h"
#include "platform/sim/CurrentDirectories.h"

#include <gtest/gtest.h>

namespace {

using platform::sim::CurrentDirectories;
using platform::sim::WindowsPath;

// Current directory "C:\Data\Sub"; drive D remembers "D:\Work"; drive E has no directory yet.
CurrentDirectories machine()
{
    // Starting on D and then moving to C leaves "D:\Work" behind as D's remembered directory.
    CurrentDirectories directories(WindowsPath{'D', {"Work"}});
    directories.moveTo(WindowsPath{'C', {"Data", "Sub"}});
    return directories;
}

TEST(SimPathResolution, ResolvesAsWindowsDoes)
{
    // A path with a root keeps the drive letter as asked, while one without takes the remembered
    // spelling: "d:x" gives "D:\Work\x". Going up stops at the root, so "C:\..\..\a" is "C:\a".
    const struct {
        const char* path;
        const char* resolved;
    } cases[] = {
        {"x", "C:\\Data\\Sub\\x"},
        {"\\x", "C:\\x"},
        {"C:x", "C:\\Data\\Sub\\x"},
        {"c:\\x", "c:\\x"},
        {"d:x", "D:\\Work\\x"},
        {"d:\\x", "d:\\x"},
        {"e:x", "e:\\x"},
        {"e:", "e:\\"},
        {"E:", "E:\\"},
        {"C:\\a\\\\b\\", "C:\\a\\b"},
        {"C:/a/b", "C:\\a\\b"},
        {"C:\\a\\.\\b\\..\\c", "C:\\a\\c"},
        {"C:\\..\\..\\a", "C:\\a"},
        {"..\\..\\..\\..", "C:\\"},
        {"..\\Other", "C:\\Data\\Other"},
        {".", "C:\\Data\\Sub"},
    };
    const auto directories = machine();
    for (const auto& c : cases) {
        EXPECT_EQ(directories.resolve(c.path).text(), c.resolved) << c.path;
    }
}

TEST(SimPathResolution, RefusesNamesWindowsForbids)
{
    const auto directories = machine();
    // The literal with \x01 is split because a hex escape would take the "b" after it as another
    // digit.
    for (const char* path : {"C:\\a<b", "a>b", "C:\\a\\b:c", "a\"b", "a|b", "C:\\*.txt", "a?",
                             "a\x01"
                             "b",
                             "1:\\x"}) {
        try {
            directories.resolve(path);
            ADD_FAILURE() << path << " was accepted";
        } catch (const platform::IoError& error) {
            // 123 is Windows' ERROR_INVALID_NAME.
            EXPECT_EQ(error.code(), 123) << path;
        }
    }
}

TEST(SimPathResolution, EmptyPathIsNotFound)
{
    try {
        machine().resolve("");
        ADD_FAILURE() << "the empty path was accepted";
    } catch (const platform::IoError& error) {
        EXPECT_EQ(error.code(), platform::WindowsError::PathNotFound);
    }
}

TEST(SimPathResolution, MovingRemembersTheDirectoryPerDrive)
{
    auto directories = machine();

    directories.moveTo(WindowsPath{'d', {"Other"}});

    EXPECT_EQ(directories.current().text(), "d:\\Other");
    // Leaving C for D must not lose C's directory.
    EXPECT_EQ(directories.resolve("c:").text(), "C:\\Data\\Sub");
    // The move was made with a small "d", and that spelling replaces the one remembered before.
    EXPECT_EQ(directories.resolve("D:").text(), "d:\\Other");
    EXPECT_EQ(directories.resolve("\\").text(), "d:\\");
}

}  // namespace
