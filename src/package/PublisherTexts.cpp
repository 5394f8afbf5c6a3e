#include "package/PublisherTexts.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "package/ChecksumList.h"
#include "package/ForwardReader.h"
#include "package/PackageProperties.h"
#include "package/PackageSource.h"
#include "package/PackageText.h"
#include "package/PackedFiles.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace package {

namespace {

bool isHexDigest(const std::string& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Decimal digits only, few enough that the count cannot overflow.
std::optional<std::uint64_t> byteCount(const std::string& text)
{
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

// What the user reads for each text.
std::string textName(const std::string& property)
{
    return property == LicenseProperty ? "licence text" : "welcome text";
}

std::string codePointName(unsigned codePoint)
{
    const char* const digits = "0123456789ABCDEF";
    std::string name = "U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        name += digits[(codePoint >> shift) & 0xF];
    return name;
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
    if (const auto malformed = platform::utf8::firstMalformed(text))
        return "it is not valid UTF-8 (byte " + std::to_string(*malformed + 1) + ")";
    std::size_t lineLength = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        if (byte == '\0')
            return std::string("it holds a NUL character");
        if (const auto control = controlAt(text, at))
            return "it holds a control character (" + codePointName(*control) + ")";
        if (byte == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
            lineLength = 0;
            continue;
        }
        if (byte == '\r' || byte == '\n')
            return std::string("it has a line break other than CR LF");
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80 && ++lineLength > LongestTextLine)
            return "it has a line of more than " + std::to_string(LongestTextLine) + " characters";
    }
    return std::nullopt;
}

std::uint64_t carriedTextBytes(const config::ConfigList& list)
{
    std::uint64_t bytes = 0;
    for (const auto& entry : carriedTextEntries(list))
        bytes += entry.bytes;
    return bytes;
}

std::string carriedTextLine(const std::string& property, std::uint64_t bytes, const platform::Sha256Digest& digest)
{
    return PropertyPrefix + property + " " + std::to_string(bytes) + " " + hexDigest(digest);
}

std::vector<CarriedTextEntry> carriedTextEntries(const config::ConfigList& list)
{
    std::vector<CarriedTextEntry> entries;
    for (const PropertyLine& property : propertyLines(list)) {
        if (property.name != LicenseProperty && property.name != WelcomeProperty)
            continue;
        const auto blank = property.value.find(' ');
        const auto bytes = byteCount(property.value.substr(0, blank));
        const std::string digest = blank == std::string::npos ? "" : property.value.substr(blank + 1);
        const std::string programName = list.line(config::lines::ProgramName);
        if (!bytes || !isHexDigest(digest))
            throw DamagedText(property.line, programName,
                              "line " + std::to_string(property.line + 1) + " gives the " + textName(property.name) +
                                  " no size and SHA-256");
        if (*bytes > CarriedTextLimit)
            throw DamagedText(property.line, programName,
                              "line " + std::to_string(property.line + 1) + " gives the " + textName(property.name) +
                                  " more than " + std::to_string(CarriedTextLimit) + " bytes");
        entries.push_back({property.name, property.line, *bytes, digest});
    }
    return entries;
}

std::vector<std::string> PublisherTexts::lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

PublisherTexts readPublisherTexts(const config::ConfigList& list, const PackageSource& source,
                                  platform::Platform& platform)
{
    return readPublisherTexts(list, platform, [&] { return source.openData(platform); });
}

PublisherTexts readPublisherTexts(const config::ConfigList& list, platform::Platform& platform,
                                  const std::function<std::unique_ptr<platform::ReadableFile>()>& openData)
{
    PublisherTexts texts;
    const auto entries = carriedTextEntries(list);
    if (entries.empty())
        return texts;
    const PackedFiles files(list);
    const auto data = openData();
    ForwardReader reader(*data);
    // The files' bytes come first, and the reading moves past them unread.
    const bool reached = reader.skipTo(files.totalBytes());
    for (const CarriedTextEntry& entry : entries) {
        const auto damaged = [&](const std::string& why) {
            return platform::Error("The " + textName(entry.property) + " of " + files.programName() +
                                   " is damaged: " + why + ". Please obtain the package again.");
        };
        const std::string text = reached ? reader.read(static_cast<std::size_t>(entry.bytes)) : std::string();
        if (text.size() != entry.bytes)
            throw damaged("installdat.dat ends before its " + std::to_string(entry.bytes) + " bytes");
        auto hash = platform.createSha256();
        hash->update(text.data(), text.size());
        if (hexDigest(hash->finish()) != entry.sha256)
            throw damaged("its bytes in installdat.dat do not match its SHA-256");
        if (const auto problem = carriedTextProblem(text))
            throw damaged(*problem);
        if (entry.property == LicenseProperty) {
            texts.license = text;
            texts.licenseSha256 = entry.sha256;
        } else {
            texts.welcome = text;
        }
    }
    return texts;
}

}  // namespace package
