/*
 * Compresses blocks of data into raw LZMA streams with the LZMA SDK. The constructor obtains the
 * property bytes once from a short-lived encoder, and encode uses the same settings, so those
 * bytes fit its streams too. A stream carries neither properties nor an end marker, so whoever
 * decodes it must be given the properties and the decoded length.
 */
#include "compression/LzmaEncoder.h"

#include "compression/SdkAllocator.h"

#include "LzmaEnc.h"

#include <new>
#include <stdexcept>

namespace compression {

namespace {

// Shared by the constructor and encode, which must agree or the stored properties would not match
// the streams. Normalize comes last: it fills in what is still unset according to the level and
// leaves the explicit dictionary size and thread count in place.
CLzmaEncProps encoderProperties(std::uint32_t dictionaryBytes)
{
    CLzmaEncProps properties;
    LzmaEncProps_Init(&properties);
    properties.level = 9;
    properties.dictSize = dictionaryBytes;
    properties.numThreads = 1;
    LzmaEncProps_Normalize(&properties);
    return properties;
}

// Running out of memory stays distinguishable from other failures, which include an output buffer
// that is too small.
void require(SRes result)
{
    if (result == SZ_ERROR_MEM)
        throw std::bad_alloc();
    if (result != SZ_OK)
        throw std::logic_error("the LZMA encoder failed with error " + std::to_string(result));
}

}  // namespace

LzmaEncoder::LzmaEncoder(std::uint32_t dictionaryBytes) : dictionaryBytes_(dictionaryBytes)
{
    ISzAlloc allocator = heapAllocator();
    const CLzmaEncHandle encoder = LzmaEnc_Create(&allocator);
    if (!encoder)
        throw std::bad_alloc();
    const CLzmaEncProps settings = encoderProperties(dictionaryBytes_);
    Byte bytes[LZMA_PROPS_SIZE];
    SizeT length = sizeof bytes;
    SRes result = LzmaEnc_SetProps(encoder, &settings);
    if (result == SZ_OK)
        result = LzmaEnc_WriteProperties(encoder, bytes, &length);
    // Destroyed before the result is checked, so that a throw from require does not leak the
    // encoder.
    LzmaEnc_Destroy(encoder, &allocator, &allocator);
    require(result);
    properties_.assign(reinterpret_cast<const char*>(bytes), length);
}

LzmaEncoder::~LzmaEncoder() = default;

std::string LzmaEncoder::encode(const char* data, std::size_t size)
{
    // Sized for the longest possible stream, then cut to the length that LzmaEncode reports.
    std::string stream(static_cast<std::size_t>(maxStreamLength(size)), '\0');
    SizeT length = stream.size();
    const CLzmaEncProps settings = encoderProperties(dictionaryBytes_);
    // LzmaEncode insists on writing the properties as well; this copy is dropped, since the
    // constructor has already stored them.
    Byte properties[LZMA_PROPS_SIZE];
    SizeT propertiesLength = sizeof properties;
    ISzAlloc allocator = heapAllocator();
    require(LzmaEncode(reinterpret_cast<Byte*>(&stream[0]), &length, reinterpret_cast<const Byte*>(data), size,
                       &settings, properties, &propertiesLength, 0, nullptr, &allocator, &allocator));
    stream.resize(length);
    return stream;
}

}  // namespace compression
