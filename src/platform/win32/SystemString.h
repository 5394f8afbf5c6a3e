#pragma once

#include "platform/win32/WideText.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::win32 {

// Runs a wide system call of the common shape "copy a string into the caller's buffer of this
// size; return its length, or the size needed (NUL included) when the buffer is too small, or 0
// on failure", growing the buffer until the string fits, and gives the string in UTF-8.
// `call(buffer, size)` adapts the call's own argument order. Nothing on failure; GetLastError
// tells why.
template <typename Call>
std::optional<std::string> systemString(Call call)
{
    std::vector<wchar_t> buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::nullopt;
        if (length < buffer.size())
            return utf8(buffer.data(), length);
        buffer.resize(length);
    }
}

}  // namespace platform::win32
