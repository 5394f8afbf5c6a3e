#include "install/BufferedReader.h"

namespace install {

BufferedReader::BufferedReader(platform::ReadableFile& file, std::size_t capacity) : file_(file), buffer_(capacity)
{
}

std::size_t BufferedReader::readAcrossRefills(char* destination, std::size_t size)
{
    std::size_t copied = 0;
    while (copied < size) {
        if (begin_ == end_ && !refill())
            break;
        const std::size_t chunk = std::min(size - copied, end_ - begin_);
        std::memcpy(destination + copied, buffer_.data() + begin_, chunk);
        begin_ += chunk;
        copied += chunk;
    }
    return copied;
}

const char* BufferedReader::takeAcrossRefill(std::size_t size)
{
    // What is left moves to the front, and the rest of the buffer is filled behind it.
    const std::size_t left = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.data() + begin_, left);
    begin_ = 0;
    end_ = left;
    while (end_ < size && !atEnd_) {
        const std::size_t room = buffer_.size() - end_;
        const std::size_t got = file_.read(buffer_.data() + end_, room);
        atEnd_ = got < room;
        end_ += got;
    }
    if (end_ < size)
        return nullptr;
    begin_ = size;
    return buffer_.data();
}

bool BufferedReader::refill()
{
    if (atEnd_)
        return false;
    begin_ = 0;
    end_ = file_.read(buffer_.data(), buffer_.size());
    // A read that comes back short has met the end; asking again would only ask the system twice.
    atEnd_ = end_ < buffer_.size();
    return end_ > 0;
}

}  // namespace install
