#include "platform/UnicodeCase.h"
#include "platform/win32/SystemFunction.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string codePoint(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "U+%04X", value);
    return text;
}

// Our upper-casing of names is the system's for every character of the Basic Multilingual Plane:
// the system's own table (RtlUpcaseUnicodeChar, the one its file names are compared by) gives the
// same capital, and the system's case-insensitive comparison takes a letter and our capital of it
// for one. Surrogate halves are left out: they never reach the table alone.
TEST(Win32CaseFolding, OurUpperCaseIsTheSystemsForEveryCharacterOfThePlane)
{
    using Upcase = WCHAR(WINAPI*)(WCHAR);
    const auto systemUpper =
        platform::win32::systemFunction<Upcase>(GetModuleHandleW(L"ntdll.dll"), "RtlUpcaseUnicodeChar");
    ASSERT_NE(systemUpper, nullptr);

    std::vector<std::string> differences;
    for (unsigned value = 0; value <= 0xFFFF; ++value) {
        if (value >= 0xD800 && value <= 0xDFFF)
            continue;
        const WCHAR letter = static_cast<WCHAR>(value);
        const WCHAR ours = static_cast<WCHAR>(platform::upperCaseLetter(value));
        const WCHAR system = systemUpper(letter);
        if (ours != system)
            differences.push_back(codePoint(value) + ": ours " + codePoint(ours) + ", the system's " +
                                  codePoint(system));
        else if (CompareStringOrdinal(&letter, 1, &ours, 1, TRUE) != CSTR_EQUAL)
            differences.push_back(codePoint(value) + " and " + codePoint(ours) + " differ to CompareStringOrdinal");
    }
    std::string shown;
    for (std::size_t at = 0; at < differences.size() && at < 40; ++at)
        shown += differences[at] + "\n";
    EXPECT_EQ(differences.size(), 0u) << shown;
}

}  // namespace
