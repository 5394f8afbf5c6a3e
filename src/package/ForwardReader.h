#pragma once

#include <cstdint>
#include <string>

namespace platform {
class ReadableFile;
}

namespace package {

// Reads a file forward and knows where it stands, so that parts of a file found by their offsets
// are reached in order, the bytes between them skipped unread.
class ForwardReader {
public:
    explicit ForwardReader(platform::ReadableFile& file) : file_(file) {}

    // The next `count` bytes; fewer only where the file ends.
    std::string read(std::size_t count);

    // Moves on to `offset` without reading what lies before it; returns false when the file ends
    // first. An offset behind the current position is a caller's mistake and throws
    // platform::ProgramFault.
    bool skipTo(std::uint64_t offset);

    std::uint64_t position() const { return position_; }

private:
    platform::ReadableFile& file_;
    std::uint64_t position_ = 0;
};

}  // namespace package
