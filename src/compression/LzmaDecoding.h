#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace compression {

// Why no decoder of ours accepts `properties` (LzmaEncoder.h): they are not LZMA's or state a
// dictionary of more than `maxDictionaryBytes`. Nothing when they are usable.
std::optional<std::string> unusableProperties(const std::string& properties, std::uint32_t maxDictionaryBytes);

// Decodes one whole raw LZMA stream of `inputSize` bytes into exactly `outputSize` bytes, with
// the output as its dictionary, so that nothing grows with what the properties state. Returns
// false when the input is no such stream: it does not decode, ends early, has bytes left over
// or decodes to another length. It may run on any thread.
bool decodeStream(const std::string& properties, const char* input, std::size_t inputSize, char* output,
                  std::size_t outputSize);

}  // namespace compression
