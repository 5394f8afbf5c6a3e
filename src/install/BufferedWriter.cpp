#include "install/BufferedWriter.h"

#include "platform/Error.h"

#include <cstring>

namespace install {

BufferedWriter::BufferedWriter(std::unique_ptr<platform::File> file, std::size_t capacity)
    : file_(std::move(file)), buffer_(capacity)
{
}

BufferedWriter::~BufferedWriter()
{
    if (!file_)
        return;
    try {
        flush();
    } catch (const std::exception&) {
        // Already on an error's way out; the first error is the one the user sees.
    }
}

void BufferedWriter::write(const char* data, std::size_t size)
{
    if (size >= buffer_.size()) {
        flush();
        if (file_->write(data, size) != size)
            throw platform::IoError(platform::IoError::ShortWrite);
        return;
    }
    if (used_ + size > buffer_.size())
        flush();
    std::memcpy(buffer_.data() + used_, data, size);
    used_ += size;
}

void BufferedWriter::writeByte(char byte)
{
    if (used_ == buffer_.size())
        flush();
    buffer_[used_++] = byte;
}

void BufferedWriter::close()
{
    flush();
    auto file = std::move(file_);
    file->close();
}

void BufferedWriter::flush()
{
    if (used_ == 0)
        return;
    const std::size_t pending = used_;
    used_ = 0;
    if (file_->write(buffer_.data(), pending) != pending)
        throw platform::IoError(platform::IoError::ShortWrite);
}

}  // namespace install
