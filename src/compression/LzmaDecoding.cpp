/*
 * Checks LZMA properties and decodes whole streams in single calls, with no state kept between
 * them. Properties should pass unusableProperties before they reach decodeStream, which hands them
 * to the SDK without testing their length.
 */
#include "compression/LzmaDecoding.h"

#include "compression/LzmaEncoder.h"
#include "compression/SdkAllocator.h"

#include "LzmaDec.h"

namespace compression {

std::optional<std::string> unusableProperties(const std::string& properties, std::uint32_t maxDictionaryBytes)
{
    CLzmaProps read;
    // The length test must come first, because the SDK reads the bytes without knowing how many
    // there are.
    if (properties.size() != LzmaPropertiesBytes ||
        LzmaProps_Decode(&read, reinterpret_cast<const Byte*>(properties.data()), LZMA_PROPS_SIZE) != SZ_OK)
        return "its LZMA properties are not LZMA's";
    if (read.dicSize > maxDictionaryBytes)
        return "it asks for a dictionary of " + std::to_string(read.dicSize) + " bytes, more than the " +
               std::to_string(maxDictionaryBytes) + " allowed";
    return std::nullopt;
}

bool decodeStream(const std::string& properties, const char* input, std::size_t inputSize, char* output,
                  std::size_t outputSize)
{
    // Both lengths are overwritten with what was really used, and are compared with the originals
    // at the end. If 3 input bytes are left over when the output is full, consumed is 3 short and
    // the result is false.
    SizeT consumed = inputSize;
    SizeT produced = outputSize;
    ELzmaStatus status;
    // Serves the decoder's probability tables; the output buffer itself is the dictionary.
    ISzAlloc allocator = heapAllocator();
    const SRes result = LzmaDecode(reinterpret_cast<Byte*>(output), &produced, reinterpret_cast<const Byte*>(input),
                                   &consumed, reinterpret_cast<const Byte*>(properties.data()), LZMA_PROPS_SIZE,
                                   LZMA_FINISH_END, &status, &allocator);
    // A whole stream without an end marker ends "maybe finished" with every byte used.
    return result == SZ_OK && status == LZMA_STATUS_MAYBE_FINISHED_WITHOUT_MARK && consumed == inputSize &&
           produced == outputSize;
}

}  // namespace compression
