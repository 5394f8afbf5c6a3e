#pragma once

#include <cstdint>
#include <string>

namespace compression {

// The five bytes that describe a raw LZMA stream: the literal and position bits in one, then the
// dictionary's size, least significant byte first.
constexpr std::size_t LzmaPropertiesBytes = 5;

// The longest stream that `size` bytes encode to: LZMA grows bytes that do not compress by about
// one part in 64, and its end by a few bytes.
constexpr std::uint64_t maxStreamLength(std::uint64_t size)
{
    return size + size / 32 + 1024;
}

// Encodes each block given as a raw LZMA stream of its own, without an end marker (whoever
// stores it stores its decoded length beside it), all with the same properties. It runs on one
// thread, so the same bytes always give the same stream, on every system.
class LzmaEncoder {
public:
    // The dictionary is `dictionaryBytes` (at least 4 KiB); the other settings are the strongest.
    explicit LzmaEncoder(std::uint32_t dictionaryBytes);
    ~LzmaEncoder();
    LzmaEncoder(const LzmaEncoder&) = delete;
    LzmaEncoder& operator=(const LzmaEncoder&) = delete;

    // The properties of every stream this encoder makes.
    const std::string& properties() const { return properties_; }

    // One independent stream of `size` bytes. Throws std::bad_alloc when memory runs out.
    std::string encode(const char* data, std::size_t size);

private:
    std::uint32_t dictionaryBytes_;
    std::string properties_;
};

}  // namespace compression
