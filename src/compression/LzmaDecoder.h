#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace compression {

// Properties that no decoder of ours accepts. The message says why.
class UnusableProperties : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes raw LZMA streams of one set of properties (LzmaEncoder.h), one after another, piece by
// piece: it holds a dictionary of the size the properties state, and nothing that grows with
// the data.
class LzmaDecoder {
public:
    // Throws UnusableProperties when `properties` are not LZMA's or state a dictionary of more
    // than `maxDictionaryBytes`, before anything is allocated for it; std::bad_alloc when the
    // dictionary cannot be had.
    LzmaDecoder(const std::string& properties, std::uint32_t maxDictionaryBytes);
    ~LzmaDecoder();
    LzmaDecoder(const LzmaDecoder&) = delete;
    LzmaDecoder& operator=(const LzmaDecoder&) = delete;

    // Starts the next stream.
    void startStream();

    struct Step {
        std::size_t consumed = 0;
        std::size_t produced = 0;
        // The input is no LZMA stream here, or the stream does not end where `streamEnds` says.
        bool broken = false;
    };
    // Decodes from `input` into `output`, at most `outputSize` bytes. With `streamEnds`, the
    // stream must end exactly when `outputSize` bytes are out. A step that produces less than
    // `outputSize` without being broken has used all of `input` and wants more.
    Step decode(const char* input, std::size_t inputSize, char* output, std::size_t outputSize, bool streamEnds);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace compression
