/*
 * Tracks the position in a file by adding up the bytes that reads and skips really moved, not
 * those asked for.
 */
#include "package/ForwardReader.h"

#include "platform/Error.h"
#include "platform/Platform.h"

namespace package {

std::string ForwardReader::read(std::size_t count)
{
    std::string bytes(count, '\0');
    // Cut to what was read, so a short string tells the caller that the file ended.
    bytes.resize(file_.read(bytes.data(), count));
    position_ += bytes.size();
    return bytes;
}

bool ForwardReader::skipTo(std::uint64_t offset)
{
    if (offset < position_)
        throw platform::ProgramFault("ForwardReader cannot move back");
    position_ += file_.skip(offset - position_);
    return position_ == offset;
}

}  // namespace package
