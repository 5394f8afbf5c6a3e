/*
 * Converts a single-file setup's record to bytes and back. encode() and decode() must agree on
 * every offset, and decode() doesn't look at the marker, so marked() has to be asked first.
 */
#include "package/PackageHeader.h"

#include "package/LittleEndian.h"

#include <algorithm>

namespace package {

std::string PackageHeader::encode() const
{
    std::string bytes(Marker, MarkerBytes);
    appendLittleEndian(bytes, version, 4);
    appendLittleEndian(bytes, configLength, 4);
    appendLittleEndian(bytes, dataLength, 8);
    return bytes;
}

bool PackageHeader::marked(const std::string& bytes)
{
    // A file of only "TAV" matches on its 3 bytes; an empty one never matches.
    const std::size_t compared = std::min(bytes.size(), MarkerBytes);
    return compared > 0 && bytes.compare(0, compared, Marker, compared) == 0;
}

PackageHeader PackageHeader::decode(const std::string& bytes)
{
    PackageHeader header;
    header.version = static_cast<std::uint32_t>(littleEndian(bytes, 8, 4));
    header.configLength = static_cast<std::uint32_t>(littleEndian(bytes, 12, 4));
    header.dataLength = littleEndian(bytes, 16, 8);
    return header;
}

}  // namespace package
