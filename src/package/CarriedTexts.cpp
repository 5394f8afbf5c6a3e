/*
 * Checks the licence and welcome texts that a package carries, and writes and reads the property
 * lines that describe them. carriedTextLine puts size and digest into a line, and
 * carriedTextEntries takes them out again, refusing a malformed line before its size is used. The
 * text itself is judged separately by carriedTextProblem, which reports the first problem it
 * meets.
 */
#include "package/CarriedTexts.h"

#include "config/FileTable.h"
#include "package/ChecksumList.h"
#include "package/PackageText.h"
#include "platform/HexDigits.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace package {

namespace {

bool isHexDigest(const std::string& text)
{
    // Upper-case digits are refused.
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Decimal digits only, few enough that the count cannot overflow.
std::optional<std::uint64_t> byteCount(const std::string& text)
{
    // Nine digits reach 999999999, far above CarriedTextLimit, so an oversized text of up to nine
    // digits still gets the caller's message about the limit.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    std::uint64_t count = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        count = count * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return count;
}

}  // namespace

std::string carriedTextName(const std::string& property)
{
    // Every name but LicenseProperty reads as the welcome text, so callers must sort out other
    // properties first.
    return property == LicenseProperty ? "licence text" : "welcome text";
}

namespace {

std::string codePointName(unsigned codePoint)
{
    // Padded to four digits: 0x85 becomes "U+0085".
    return "U+" + platform::hexDigits(codePoint, 4, platform::HexLetters::Upper);
}

// The control character that starts at `at` in well-formed UTF-8, if one does: C0 but tab and
// the line ends, DEL, and C1 (U+0080 to U+009F, two bytes each).
std::optional<unsigned> controlAt(const std::string& text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F)
        return byte;
    if (byte == 0xC2 && at + 1 < text.size()) {
        const auto second = static_cast<unsigned char>(text[at + 1]);
        if (second >= 0x80 && second <= 0x9F)
            return second;
    }
    return std::nullopt;
}

}  // namespace

// Walks the bytes rather than decoding them: the rules concern only ASCII, the C1 controls' two
// bytes and the count of characters, which is the count of bytes that start one.
std::optional<std::string> carriedTextProblem(const std::string& text)
{
    if (text.size() > CarriedTextLimit)
        return "it takes " + std::to_string(text.size()) + " bytes as UTF-8, more than the " +
               std::to_string(CarriedTextLimit) + " a package may carry";
    // Must come before the walk, since controlAt and the character count rely on well-formed
    // UTF-8. The position is reported counting from 1.
    if (const auto malformed = platform::utf8::firstMalformed(text))
        return "it is not valid UTF-8 (byte " + std::to_string(*malformed + 1) + ")";
    std::size_t lineLength = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        // Tested before controlAt, which would otherwise report it as U+0000.
        if (byte == '\0')
            return std::string("it holds a NUL character");
        if (const auto control = controlAt(text, at))
            return "it holds a control character (" + codePointName(*control) + ")";
        // Steps over the CR here and over the LF by the loop's own increment, so neither counts
        // towards a line's length.
        if (byte == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
            lineLength = 0;
            continue;
        }
        if (byte == '\r' || byte == '\n')
            return std::string("it has a line break other than CR LF");
        // Continuation bytes have the form 10xxxxxx and are not counted, so a two-byte "é" adds
        // one. A line of exactly LongestTextLine characters passes.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80 && ++lineLength > LongestTextLine)
            return "it has a line of more than " + std::to_string(LongestTextLine) + " characters";
    }
    return std::nullopt;
}

std::string carriedTextLine(const std::string& property, std::uint64_t bytes, const platform::Sha256Digest& digest)
{
    return PropertyPrefix + property + " " + std::to_string(bytes) + " " + hexDigest(digest);
}

std::vector<CarriedTextEntry> carriedTextEntries(const std::vector<PropertyLine>& properties,
                                                 const std::string& programName)
{
    std::vector<CarriedTextEntry> entries;
    for (const PropertyLine& property : properties) {
        if (property.name != LicenseProperty && property.name != WelcomeProperty)
            continue;
        const auto blank = property.value.find(' ');
        // Without a blank the whole value is taken as the size, and the empty digest then fails
        // the check below.
        const auto bytes = byteCount(property.value.substr(0, blank));
        // Anything after the first blank belongs to the digest, so a second blank or trailing text
        // makes it fail.
        const std::string digest = blank == std::string::npos ? "" : property.value.substr(blank + 1);
        if (!bytes || !isHexDigest(digest))
            throw DamagedText(property.line, programName,
                              config::lines::named(property.line) + " gives the " + carriedTextName(property.name) +
                                  " no size and SHA-256");
        if (*bytes > CarriedTextLimit)
            throw DamagedText(property.line, programName,
                              config::lines::named(property.line) + " gives the " + carriedTextName(property.name) +
                                  " more than " + std::to_string(CarriedTextLimit) + " bytes");
        entries.push_back({property.name, property.line, *bytes, digest});
    }
    return entries;
}

}  // namespace package
