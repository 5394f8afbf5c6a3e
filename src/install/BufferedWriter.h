#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace install {

// Writes a new file through a large buffer. A short write of the system (a full disk) is the
// "Disk full" error. Destroyed without close(), it writes what it holds and closes the file
// without checking, so that a copy stopped by an error leaves every byte it had accepted.
class BufferedWriter {
public:
    static constexpr std::size_t DefaultCapacity = 1024 * 1024;

    explicit BufferedWriter(std::unique_ptr<platform::File> file, std::size_t capacity = DefaultCapacity);
    ~BufferedWriter();
    BufferedWriter(const BufferedWriter&) = delete;
    BufferedWriter& operator=(const BufferedWriter&) = delete;

    void write(const char* data, std::size_t size);
    void writeByte(char byte);

    // Writes what is buffered and closes the file, both checked.
    void close();

private:
    void flush();

    std::unique_ptr<platform::File> file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace install
