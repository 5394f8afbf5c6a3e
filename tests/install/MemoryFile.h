#pragma once

#include "platform/Platform.h"

#include <algorithm>
#include <string>

// A file held in memory that hands out at most `chunk` bytes per read, as a system may, and
// counts the reads, so that buffering can be seen.
class MemoryFile : public platform::File {
public:
    explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        ++reads;
        const std::size_t count = std::min(size, bytes_.size() - position_);
        bytes_.copy(buffer, count, position_);
        position_ += count;
        return count;
    }

    std::size_t write(const char* data, std::size_t size) override
    {
        const std::size_t count = std::min(size, room);
        written.append(data, count);
        room -= count;
        return count;
    }

    void close() override { closed = true; }

    int reads = 0;
    std::string written;
    std::size_t room = std::string::npos;
    bool closed = false;

private:
    std::string bytes_;
    std::size_t position_ = 0;
};
