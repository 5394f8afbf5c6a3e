#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace install {

// Reads a file forward through a large buffer, so that the copy's kilobyte and single-byte
// reads are memory copies rather than system calls.
class BufferedReader {
public:
    static constexpr std::size_t DefaultCapacity = 128 * 1024;

    explicit BufferedReader(platform::ReadableFile& file, std::size_t capacity = DefaultCapacity);

    // Copies up to `size` bytes into `destination`; fewer only at the end of the file.
    // Inline for the copy's single-byte reads, which are most of the calls in a package of
    // small files.
    std::size_t read(char* destination, std::size_t size)
    {
        if (size <= end_ - begin_) {
            std::memcpy(destination, buffer_.data() + begin_, size);
            begin_ += size;
            return size;
        }
        return readAcrossRefills(destination, size);
    }

    // The next `size` bytes (at most the capacity) where they lie in the buffer, valid until
    // the next call; nothing, and nothing taken, when the file ends first. A block taken this
    // way is written from where it lies, so that its bytes are not copied once more.
    const char* take(std::size_t size)
    {
        if (size <= end_ - begin_) {
            const char* taken = buffer_.data() + begin_;
            begin_ += size;
            return taken;
        }
        return takeAcrossRefill(size);
    }

private:
    std::size_t readAcrossRefills(char* destination, std::size_t size);
    const char* takeAcrossRefill(std::size_t size);
    bool refill();

    platform::ReadableFile& file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
};

}  // namespace install
