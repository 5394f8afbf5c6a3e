#include "install/BufferedWriter.h"

#include "platform/Error.h"

#include <cstring>

namespace install {

BufferedWriter::BufferedWriter(std::size_t capacity) : buffer_(capacity)
{
}

BufferedWriter::~BufferedWriter()
{
    if (!file_)
        return;
    // The file stays incomplete, so its hash is of no use, and may already be gone.
    hash_ = nullptr;
    try {
        flush();
    } catch (const std::exception&) {
        // Already on an error's way out; the first error is the one the user sees.
    }
}

void BufferedWriter::open(std::unique_ptr<platform::WritableFile> file, platform::Sha256* hash)
{
    file_ = std::move(file);
    hash_ = hash;
    used_ = 0;
}

void BufferedWriter::write(const char* data, std::size_t size)
{
    if (size >= buffer_.size()) {
        flush();
        writeThrough(data, size);
        return;
    }
    if (used_ + size > buffer_.size())
        flush();
    std::memcpy(buffer_.data() + used_, data, size);
    used_ += size;
}

std::uint64_t BufferedWriter::flushedSize()
{
    flush();
    return file_->size();
}

void BufferedWriter::close()
{
    flush();
    hash_ = nullptr;
    auto file = std::move(file_);
    file->close();
}

void BufferedWriter::abandon()
{
    used_ = 0;
    if (!file_)
        return;
    auto file = std::move(file_);
    try {
        file->close();
    } catch (const std::exception&) {
        // Nothing of it is kept, so there is nothing to report.
    }
}

void BufferedWriter::flush()
{
    if (used_ == 0)
        return;
    const std::size_t pending = used_;
    used_ = 0;
    writeThrough(buffer_.data(), pending);
}

void BufferedWriter::writeThrough(const char* data, std::size_t size)
{
    if (hash_)
        hash_->update(data, size);
    if (file_->write(data, size) != size)
        throw platform::IoError(platform::IoError::ShortWrite);
}

}  // namespace install
