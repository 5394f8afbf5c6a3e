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
#include <cstdio>

namespace package {

namespace {

bool isHexDigest(const std::string& text)
{
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<std::uint64_t> byteCount(const std::string& text)
{
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoull(text);
}

// What the user reads for each text.
std::string textName(const std::string& property)
{
    return property == LicenseProperty ? "licence text" : "welcome text";
}

bool isControl(char32_t c)
{
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || (c >= 0x7f && c < 0xa0);
}

std::string codePointName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// A line break is CR LF and nothing else; the longest line is counted in characters.
std::optional<std::string> lineProblem(const std::u32string& characters)
{
    std::size_t lineLength = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == '\r' && i + 1 < characters.size() && characters[i + 1] == '\n') {
            ++i;
            lineLength = 0;
            continue;
        }
        if (c == '\r' || c == '\n')
            return "it has a line break other than CR LF";
        if (++lineLength > LongestTextLine)
            return "it has a line of more than " + std::to_string(LongestTextLine) + " characters";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> carriedTextProblem(const std::string& text)
{
    if (text.size() > CarriedTextLimit)
        return "it takes " + std::to_string(text.size()) + " bytes as UTF-8, more than the " +
               std::to_string(CarriedTextLimit) + " a package may carry";
    if (const auto malformed = platform::utf8::firstMalformed(text))
        return "it is not valid UTF-8 (byte " + std::to_string(*malformed + 1) + ")";
    const std::u32string characters = platform::utf8::codePoints(text);
    for (char32_t c : characters)
        if (c == 0)
            return "it holds a NUL character";
        else if (isControl(c))
            return "it holds a control character (" + codePointName(c) + ")";
    return lineProblem(characters);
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
                                  const std::function<std::unique_ptr<platform::File>()>& openData)
{
    PublisherTexts texts;
    const auto entries = carriedTextEntries(list);
    if (entries.empty())
        return texts;
    const PackedFiles files(list);
    const auto data = openData();
    ForwardReader reader(*data);
    // The files' bytes come first; the data file is read forward, never repositioned.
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
        (entry.property == LicenseProperty ? texts.license : texts.welcome) = text;
    }
    return texts;
}

}  // namespace package
