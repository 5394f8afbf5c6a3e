#pragma once

#include <string_view>

namespace platform {

// Whether `text` begins with `prefix`, byte for byte (or unit for unit).
inline bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

inline bool startsWith(std::wstring_view text, std::wstring_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace platform
