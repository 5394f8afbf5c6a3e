/*
 * Decodes raw LZMA streams piece by piece with the LZMA SDK, keeping the decoder's state between
 * calls. The constructor checks the properties and allocates once; after that, startStream must
 * come before the first decode of a stream, and decode is repeated with the input not yet
 * consumed.
 */
#include "compression/LzmaDecoder.h"

#include "compression/LzmaEncoder.h"
#include "compression/SdkAllocator.h"

#include "LzmaDec.h"

#include <new>

namespace compression {

// Keeps the allocator beside the decoder because freeing needs the one that allocated. Construct
// clears the decoder's pointers, so Free can run even when the constructor below throws before
// allocating.
struct LzmaDecoder::State {
    CLzmaDec decoder;
    ISzAlloc allocator = heapAllocator();

    State() { LzmaDec_Construct(&decoder); }
    ~State() { LzmaDec_Free(&decoder, &allocator); }
};

LzmaDecoder::LzmaDecoder(const std::string& properties, std::uint32_t maxDictionaryBytes)
    : state_(std::make_unique<State>())
{
    CLzmaProps read;
    // The length is tested first, since LzmaProps_Decode reads its bytes through a bare pointer.
    if (properties.size() != LzmaPropertiesBytes ||
        LzmaProps_Decode(&read, reinterpret_cast<const Byte*>(properties.data()), LZMA_PROPS_SIZE) != SZ_OK)
        throw UnusableProperties("its LZMA properties are not LZMA's");
    // A dictionary of exactly the limit passes; one byte more is refused.
    if (read.dicSize > maxDictionaryBytes)
        throw UnusableProperties("it asks for a dictionary of " + std::to_string(read.dicSize) +
                                 " bytes, more than the " + std::to_string(maxDictionaryBytes) + " allowed");
    if (LzmaDec_Allocate(&state_->decoder, reinterpret_cast<const Byte*>(properties.data()), LZMA_PROPS_SIZE,
                         &state_->allocator) != SZ_OK)
        throw std::bad_alloc();
}

LzmaDecoder::~LzmaDecoder() = default;

void LzmaDecoder::startStream()
{
    // Resets the decoding state but keeps the allocated memory, so one dictionary serves stream
    // after stream.
    LzmaDec_Init(&state_->decoder);
}

LzmaDecoder::Step LzmaDecoder::decode(const char* input, std::size_t inputSize, char* output, std::size_t outputSize,
                                      bool streamEnds)
{
    // Both sizes go in as the room available and come back as the amounts used.
    SizeT consumed = inputSize;
    SizeT produced = outputSize;
    ELzmaStatus status;
    const SRes result = LzmaDec_DecodeToBuf(&state_->decoder, reinterpret_cast<Byte*>(output), &produced,
                                            reinterpret_cast<const Byte*>(input), &consumed,
                                            streamEnds ? LZMA_FINISH_END : LZMA_FINISH_ANY, &status);
    // With streamEnds and room for 10 bytes, a step that produces 6 and runs out of input is not
    // broken: the end is judged once produced reaches 10.
    Step step;
    step.consumed = consumed;
    step.produced = produced;
    // A stream without an end marker that is whole ends "maybe finished"; an end marker before
    // its length is out is a stream that ends early.
    step.broken = result != SZ_OK || status == LZMA_STATUS_FINISHED_WITH_MARK ||
                  (streamEnds && produced == outputSize && status != LZMA_STATUS_MAYBE_FINISHED_WITHOUT_MARK);
    return step;
}

}  // namespace compression
