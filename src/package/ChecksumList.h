#pragma once

#include "platform/Error.h"
#include "platform/Platform.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace config {
class ConfigList;
}

namespace package {

// The checksum list: a marker line right after the file table (after the UTF-8 marker, when
// the package has one), then one SHA-256 per packed
// file in the table's order, 64 lower-case hexadecimal digits a line, and nothing after it but
// empty lines. Installers that do not know it carry it along unread, as any line after the table.
namespace checksums {
// The exact marker of the one version there is. Any other line that begins with the family's
// prefix is a version this program does not know.
inline constexpr char Marker[] = "#taviro-sha256-v1";
inline constexpr char MarkerFamily[] = "#taviro-sha256-";
}  // namespace checksums

// A checksum list that cannot be one that mkpackage wrote, which makes the package damaged.
// The message says why, as a clause about config.txt ("its checksum list holds ...").
class DamagedChecksumList : public platform::Error {
public:
    DamagedChecksumList(std::size_t line, const std::string& reason);

    // The index of the line at fault.
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

struct ChecksumList {
    std::size_t markerLine = 0;
    std::vector<platform::Sha256Digest> digests;  // one per file, in the table's order
};

// Where a package's checksum list must begin, and what it must hold.
struct ChecksumListPlace {
    // The line right after the table, the UTF-8 marker and the properties.
    std::size_t expectedAt = 0;
    // The files of the table, one digest each.
    std::size_t files = 0;
    // Whether a UTF-8 marker stands before it, for the message of a list out of place.
    bool afterUtf8Marker = false;
};

// The list of a package whose lines after the table begin at `place`, or nothing when it has
// none: no line of the family from there on. Throws DamagedChecksumList.
std::optional<ChecksumList> readChecksumList(const config::ConfigList& list, const ChecksumListPlace& place);

// A line after the file table (from `afterTable` on) that was meant to be the marker but is not
// one: it reads as the family's prefix once blanks are dropped and letters lowered
// ("#TAVIRO-SHA256-V1", " #taviro-sha256-v1"), where the list has no line that begins with the
// prefix itself. Such a list is not read, and the package installs unchecked, as one without a
// list does; the tools and the install's log say so. Returns the line's index, or nothing.
std::optional<std::size_t> unrecognisedMarker(const config::ConfigList& list, std::size_t afterTable);

// 64 lower-case hexadecimal digits.
std::string hexDigest(const platform::Sha256Digest& digest);

// The lines that follow the file table: the marker, then one digest a line.
std::vector<std::string> checksumLines(const std::vector<platform::Sha256Digest>& digests);

}  // namespace package
