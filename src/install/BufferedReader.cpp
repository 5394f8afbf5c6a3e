#include "install/BufferedReader.h"

namespace install {

BufferedReader::BufferedReader(platform::File& file, std::size_t capacity) : file_(file), buffer_(capacity) {}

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
