/*
 * Reads and writes the list of SHA-256 digests that follows a package's file table, one line per
 * file after a marker line. readChecksumList finds the marker, then checks its place, its version,
 * the number of lines and each digest, throwing at the first fault. A list without a marker gives
 * nothing, and unrecognisedMarker can then look for a mistyped one.
 */
#include "package/ChecksumList.h"

#include "config/ConfigList.h"
#include "platform/HexDigits.h"
#include "platform/StartsWith.h"

#include <algorithm>

namespace package {

using config::ConfigList;

namespace {

// Gives -1 for anything else, upper-case letters included, which parseDigest turns into a refusal.
int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

std::optional<platform::Sha256Digest> parseDigest(const std::string& text)
{
    platform::Sha256Digest digest{};
    // Two characters per byte; the length must be right before the loop indexes the text.
    if (text.size() != 2 * digest.size())
        return std::nullopt;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "a7" gives 10 * 16 + 7 = 167.
        digest[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return digest;
}

std::string plural(std::size_t count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// `text` without blanks and in lower case, as a marker typed carelessly is read to recognise it.
std::string looseForm(const std::string& text)
{
    std::string loose;
    for (const char c : text)
        if (c != ' ' && c != '\t')
            loose += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return loose;
}

}  // namespace

DamagedChecksumList::DamagedChecksumList(std::size_t line, const std::string& reason)
    : platform::Error(reason), line_(line)
{
}

std::optional<ChecksumList> readChecksumList(const ConfigList& list, const ChecksumListPlace& place)
{
    const std::size_t expectedAt = place.expectedAt;
    const std::size_t files = place.files;
    // The search starts at the expected line and runs on, so a marker that comes too late is
    // reported as misplaced instead of being taken for no list.
    std::size_t marker = expectedAt;
    while (marker < list.count() && !platform::startsWith(list.line(marker), checksums::MarkerFamily))
        ++marker;
    if (marker >= list.count())
        return std::nullopt;

    if (marker != expectedAt)
        throw DamagedChecksumList(marker, "its checksum list does not begin right after the table of " +
                                              plural(files, "file") + (place.afterUtf8Marker ? " and its UTF-8 marker" : ""));
    // The search matched only the beginning of the line; here the whole line must agree.
    if (list.line(marker) != checksums::Marker)
        throw DamagedChecksumList(marker, "its checksum list is of a version this installer does not know (\"" +
                                              list.line(marker) + "\")");
    // Empty lines at the end do not count, but one between digests does and fails as a digest.
    // Stopping at the marker keeps the subtraction below from wrapping.
    std::size_t end = list.count();
    while (end > marker + 1 && list.line(end - 1).empty())
        --end;
    const std::size_t given = end - marker - 1;
    // Once the counts agree, the digest at index i belongs to file i of the table.
    if (given != files)
        throw DamagedChecksumList(marker, "its checksum list holds " + plural(given, "SHA-256") + " for " +
                                              plural(files, "file"));

    ChecksumList result;
    result.markerLine = marker;
    for (std::size_t line = marker + 1; line < end; ++line) {
        const auto digest = parseDigest(list.line(line));
        if (!digest)
            throw DamagedChecksumList(line, "the SHA-256 of file " + std::to_string(line - marker) +
                                                " in its checksum list is not 64 lower-case hexadecimal digits");
        result.digests.push_back(*digest);
    }
    return result;
}

std::optional<std::size_t> unrecognisedMarker(const ConfigList& list, std::size_t afterTable)
{
    // The first near miss is kept, but the search goes on, because a properly written marker
    // further down cancels it.
    std::optional<std::size_t> nearMiss;
    for (std::size_t line = afterTable; line < list.count(); ++line) {
        if (platform::startsWith(list.line(line), checksums::MarkerFamily))
            return std::nullopt;
        // Only the line is loosened, so MarkerFamily itself has to be lower case and free of
        // blanks to match.
        if (!nearMiss && platform::startsWith(looseForm(list.line(line)), checksums::MarkerFamily))
            nearMiss = line;
    }
    return nearMiss;
}

// Writes the lower-case form that parseDigest accepts.
std::string hexDigest(const platform::Sha256Digest& digest)
{
    std::string text;
    for (const std::uint8_t byte : digest)
        text += platform::hexDigits(byte, 2, platform::HexLetters::Lower);
    return text;
}

std::vector<std::string> checksumLines(const std::vector<platform::Sha256Digest>& digests)
{
    std::vector<std::string> lines{checksums::Marker};
    for (const auto& digest : digests)
        lines.push_back(hexDigest(digest));
    return lines;
}

}  // namespace package
