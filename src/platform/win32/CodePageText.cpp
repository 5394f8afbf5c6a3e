#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <climits>
#include <vector>

namespace platform::win32 {

// Through UTF-16, as Windows itself reads 8-bit text: MB_ERR_INVALID_CHARS makes a byte without
// a character fail the call instead of turning into a default character.
std::optional<std::string> Win32Platform::textFromCodePage(const std::string& bytes)
{
    if (bytes.empty())
        return std::string();
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    const int byteCount = static_cast<int>(bytes.size());
    const int units = MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS, bytes.data(), byteCount, nullptr, 0);
    if (units == 0)
        return std::nullopt;
    // A vector rather than a wide string: the library's whole wide string comes with the latter.
    std::vector<wchar_t> wide(static_cast<std::size_t>(units));
    MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS, bytes.data(), byteCount, wide.data(), units);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (length == 0)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace platform::win32
