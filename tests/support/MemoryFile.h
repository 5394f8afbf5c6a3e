#pragma once

#include "platform/Platform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// What happened to a MemoryFile, kept by the test: the file itself belongs to whoever
// opened it and may be gone when the test looks.
struct FileLog {
    int reads = 0;
    std::string written;
    bool closed = false;
};

// A file held in memory that counts its reads, so that buffering can be seen, and takes at most
// `room` bytes of writes, as a full disk would.
class MemoryFile : public platform::WritableFile {
public:
    MemoryFile(std::string bytes, FileLog& log) : bytes_(std::move(bytes)), log_(log) {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        ++log_.reads;
        const std::size_t count = std::min(size, bytes_.size() - position_);
        bytes_.copy(buffer, count, position_);
        position_ += count;
        return count;
    }

    std::size_t write(const char* data, std::size_t size) override
    {
        const std::size_t count = std::min(size, room);
        log_.written.append(data, count);
        room -= count;
        return count;
    }

    std::uint64_t size() override { return bytes_.size(); }

    std::uint64_t skip(std::uint64_t bytes) override
    {
        const auto moved = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, bytes_.size() - position_));
        position_ += moved;
        return moved;
    }

    void close() override { log_.closed = true; }

    // The buffered streams never ask which file they work on.
    platform::FileIdentity identity() override { throw std::logic_error("a memory file has no identity"); }

    std::size_t room = std::string::npos;

private:
    std::string bytes_;
    std::size_t position_ = 0;
    FileLog& log_;
};
