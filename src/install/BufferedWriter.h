#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace install {

// Writes files one after another through one large buffer, kept for all of them: the copy's
// kilobyte and single-byte writes become memory copies, and a package of many small files does
// not pay for a fresh buffer per file. A short write of the system (a full disk) is the
// "Disk full" error. Destroyed with a file open, it writes what it holds and closes the file
// without checking, so that a copy stopped by an error leaves every byte it had accepted.
class BufferedWriter {
public:
    static constexpr std::size_t DefaultCapacity = 128 * 1024;

    explicit BufferedWriter(std::size_t capacity = DefaultCapacity);
    ~BufferedWriter();
    BufferedWriter(const BufferedWriter&) = delete;
    BufferedWriter& operator=(const BufferedWriter&) = delete;

    // Starts writing `file`; the previous file must have been closed. Given `hash`, every byte
    // is also given to it as it goes to the file, so that the copy is hashed without reading it
    // again.
    void open(std::unique_ptr<platform::WritableFile> file, platform::Sha256* hash = nullptr);

    void write(const char* data, std::size_t size);
    void writeByte(char byte)
    {
        if (used_ == buffer_.size())
            flush();
        buffer_[used_++] = byte;
    }

    // Writes what is buffered and returns the file's length as the system now reports it, so
    // that a file can be checked to hold every byte the system accepted.
    std::uint64_t flushedSize();
    // Writes what is buffered and closes the file, both checked.
    void close();
    // Drops what is buffered and closes the file unchecked, if one is open: its bytes are about
    // to be deleted.
    void abandon();

private:
    void flush();
    void writeThrough(const char* data, std::size_t size);

    std::unique_ptr<platform::WritableFile> file_;
    platform::Sha256* hash_ = nullptr;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace install
