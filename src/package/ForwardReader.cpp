#include "package/ForwardReader.h"

#include "platform/Platform.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace package {

namespace {

constexpr std::size_t SkipChunkBytes = 64 * 1024;

}  // namespace

std::string ForwardReader::read(std::size_t count)
{
    std::string bytes(count, '\0');
    bytes.resize(file_.read(bytes.data(), count));
    position_ += bytes.size();
    return bytes;
}

bool ForwardReader::skipTo(std::uint64_t offset)
{
    if (offset < position_)
        throw std::logic_error("ForwardReader cannot move back");
    std::vector<char> discarded(static_cast<std::size_t>(std::min<std::uint64_t>(offset - position_, SkipChunkBytes)));
    while (position_ < offset) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(offset - position_, discarded.size()));
        const std::size_t got = file_.read(discarded.data(), wanted);
        position_ += got;
        if (got < wanted)
            return false;
    }
    return true;
}

}  // namespace package
