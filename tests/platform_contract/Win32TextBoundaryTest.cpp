#include "PlatformContract.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::win32::FileHandle;
using platform::win32::utf8;
using platform::win32::wide;

// Text that is not UTF-8 reaches the system as nothing at all: each call refuses it with the
// system's own error for text that has no Unicode form, and leaves the disk as it was.
TEST_F(PlatformContract, TextThatIsNotUtf8IsRefusedAsTheSystemRefusesIt)
{
    const std::string noUnicodeTranslation = "1113 I/O error 1113";
    const struct {
        const char* what;
        std::string name;
    } cases[] = {
        {"a code page 1252 byte", "caf\xE9"},
        {"a lead byte without its continuation", "\xD0"},
        {"an encoded surrogate", "\xED\xA0\x80"},
        {"an overlong slash", "a\xC0\xAF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ioErrorOf([&] { platform().createDirectory(inScratch(c.name)); }), noUnicodeTranslation);
        EXPECT_EQ(ioErrorOf([&] { platform().createFile(inScratch(c.name)); }), noUnicodeTranslation);
        EXPECT_EQ(ioErrorOf([&] {
                      platform().writeRegistryString(platform::RegistryHive::CurrentUser,
                                                     "Software\\TaviroContractTest", "Name", c.name);
                  }),
                  noUnicodeTranslation);
    }
    EXPECT_EQ(platform().directoryEntries(scratch()), std::vector<std::string>{});
}

// A name on disk may hold a surrogate without its partner, which no UTF-8 text can name: it
// comes out with U+FFFD in its place, so that a listing shows the entry and a call by the shown
// name finds nothing rather than some other entry.
TEST(WideText, AnUnpairedSurrogateBecomesAReplacementCharacter)
{
    const struct {
        const char* what;
        std::wstring units;
        std::string expected;
    } cases[] = {
        {"a lead surrogate at the end", L"lone\xD800", "lone\xEF\xBF\xBD"},
        {"a trail surrogate alone", L"late\xDC00x", "late\xEF\xBF\xBDx"},
        {"two lead surrogates", L"\xD800\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"a pair in the wrong order", L"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a pair", L"pair\xD83D\xDE00", "pair\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8(c.units.data(), c.units.size()), c.expected);
    }
}

// The same on disk, where the system lets the test make such a name (Wine 8 does not).
TEST_F(PlatformContract, AnUnpairedSurrogateOnDiskIsListedAsAReplacementCharacter)
{
    const std::wstring folder = wide(scratch()).c_str();
    const FileHandle made(CreateFileW((folder + L"\\lone\xD800").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!made)
        GTEST_SKIP() << "the system makes no name with an unpaired surrogate (error " << GetLastError() << ")";

    EXPECT_EQ(platform().directoryEntries(scratch()), std::vector<std::string>{"lone\xEF\xBF\xBD"});
    EXPECT_EQ(platform().attributes(inScratch("lone\xEF\xBF\xBD")), std::nullopt);
}

std::string letters(std::size_t count)
{
    std::string text;
    for (std::size_t letter = 0; letter < count; ++letter)
        text += "Ж";
    return text;
}

// A path's length is what Windows counts: UTF-16 units, so a Cyrillic letter (two UTF-8 bytes)
// counts one and a character outside the Basic Multilingual Plane (four bytes) two. The path
// goes through folders of 60 letters: Wine keeps names on the host, at most 255 bytes each.
TEST_F(PlatformContract, PathLengthIsCountedInUtf16Units)
{
    std::string folder = scratch();
    std::size_t units = scratch().size();
    while (units + 1 + 60 + 1 + 60 < 259) {
        folder += "\\" + letters(60);
        units += 1 + 60;
        platform().createDirectory(folder);
    }
    const auto pathOfLength = [&](std::size_t length) { return folder + "\\" + letters(length - units - 3) + "😀"; };

    platform().createFile(pathOfLength(259))->close();
    EXPECT_EQ(platform().directoryEntries(folder), std::vector<std::string>{letters(259 - units - 3) + "😀"});
    EXPECT_EQ(ioErrorOf([&] { platform().createFile(pathOfLength(260)); }), "206 I/O error 206");
    EXPECT_EQ(ioErrorOf([&] { platform().createDirectory(pathOfLength(260)); }), "206 I/O error 206");
}

// A platform made for a code page reads 8-bit text in it, whatever the system's own: the
// publisher's tool reads packages in the code page the publisher names.
TEST(Win32CodePage, TextIsReadInTheCodePageGiven)
{
    struct Case {
        unsigned codePage;
        std::string bytes;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {1252, "caf\xE9", "caf\xC3\xA9"},
        {1251, "caf\xE9", "caf\xD0\xB9"},
        {932, "caf\xE9\\", "caf\xE9\xA5\x85"},
        {932, "caf\x81", std::nullopt},
    };
    for (const auto& [codePage, bytes, text] : cases) {
        SCOPED_TRACE(codePage);
        platform::win32::Win32Platform platform(codePage);
        EXPECT_EQ(platform.textFromCodePage(bytes), text);
    }
}

}  // namespace
