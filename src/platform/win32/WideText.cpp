/*
 * Converts text between UTF-8 and UTF-16 in two calls each way: the first measures, the second
 * fills a buffer of that size. Malformed input is refused by wide but repaired by utf8 before its
 * conversion. Empty text is answered beforehand, because the system calls fail on a length of
 * zero.
 */
#include "platform/win32/WideText.h"

#include "platform/win32/SystemError.h"

#include <cwchar>

namespace platform::win32 {

namespace {

bool isLeadSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(wchar_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// `units` with every surrogate that lacks its partner replaced by U+FFFD. Done here rather than
// left to WideCharToMultiByte, whose treatment of them differs between Windows versions.
std::vector<wchar_t> withPairedSurrogates(const wchar_t* units, std::size_t length)
{
    std::vector<wchar_t> paired(units, units + length);
    for (std::size_t index = 0; index < length; ++index) {
        // A pair is stepped over whole, so that its trail is not then taken for a lone one: D83D
        // DE00 stays, while D83D 0041 becomes FFFD 0041.
        if (isLeadSurrogate(paired[index]) && index + 1 < length && isTrailSurrogate(paired[index + 1]))
            ++index;
        else if (isLeadSurrogate(paired[index]) || isTrailSurrogate(paired[index]))
            paired[index] = 0xFFFD;
    }
    return paired;
}

}  // namespace

WideText wide(std::string_view text)
{
    std::vector<wchar_t> units(1, L'\0');
    if (text.empty())
        return WideText(std::move(units));
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length == 0)
        throwLastError();
    // An explicit input size leaves the NUL out of the count, so one more unit is added for it.
    units.resize(static_cast<std::size_t>(length) + 1, L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, units.data(), length) == 0)
        throwLastError();
    return WideText(std::move(units));
}

WideText widePath(std::string_view path)
{
    WideText converted = wide(path);
    // The length excludes the NUL: with MAX_PATH at 260, 259 units pass and 260 are refused.
    if (converted.length() >= MAX_PATH)
        throwSystemError(ERROR_FILENAME_EXCED_RANGE);
    return converted;
}

std::string utf8(const wchar_t* text, std::size_t length)
{
    if (length == 0)
        return {};
    // Each replacement is one unit for one, so `length` still holds for the copy.
    const std::vector<wchar_t> units = withPairedSurrogates(text, length);
    const int size = static_cast<int>(length);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, units.data(), size, nullptr, 0, nullptr, nullptr);
    if (bytes == 0)
        throwLastError();
    std::string converted(static_cast<std::size_t>(bytes), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, units.data(), size, converted.data(), bytes, nullptr, nullptr) == 0)
        throwLastError();
    return converted;
}

std::string utf8(const wchar_t* text)
{
    return utf8(text, std::wcslen(text));
}

}  // namespace platform::win32
