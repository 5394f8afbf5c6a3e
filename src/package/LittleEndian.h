#pragma once

#include <cstdint>
#include <string>

namespace package {

// The unsigned number of `bytes` bytes at `offset` of `data`, least significant byte first, as
// Windows programs and our package header store them. The caller has checked the length.
inline std::uint64_t littleEndian(const std::string& data, std::size_t offset, std::size_t bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = bytes; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(data[offset + i]);
    return value;
}

inline void appendLittleEndian(std::string& data, std::uint64_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i, value >>= 8)
        data += static_cast<char>(value & 0xff);
}

}  // namespace package
