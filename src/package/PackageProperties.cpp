/*
 * Collects the run of property lines that starts at a given index and ends at the first line of
 * another kind or at the end of the list. Each line is split into name and value, and the name is
 * looked up in one table, so a new property needs an entry there before a package can use it.
 * Values are passed on unchecked and a repeated name gives a second entry, which leaves both to
 * the caller.
 */
#include "package/PackageProperties.h"

#include "config/FileTable.h"
#include "package/ChecksumList.h"
#include "package/PackageText.h"
#include "platform/StartsWith.h"

#include <algorithm>
#include <array>

namespace package {

namespace {

// Every property this installer acts on.
constexpr std::array<const char*, 6> KnownProperties{X64Property,     LicenseProperty,   WelcomeProperty,
                                                     VersionProperty, PublisherProperty, UrlProperty};

// A checksum list's marker shares the prefix, and ends the properties.
bool isPropertyLine(const std::string& text)
{
    return platform::startsWith(text, PropertyPrefix) && !platform::startsWith(text, checksums::MarkerFamily);
}

PropertyLine parsed(const std::string& text, std::size_t line, const std::string& programName)
{
    const auto blank = text.find(' ');
    PropertyLine property;
    property.line = line;
    // sizeof counts the terminating zero, hence the 1 taken off: with a prefix of 8,
    // "#taviro-version 1.2" has its blank at 15 and yields the 7 characters "version".
    constexpr std::size_t prefixLength = sizeof PropertyPrefix - 1;
    property.name = text.substr(prefixLength, blank == std::string::npos ? std::string::npos : blank - prefixLength);
    if (blank != std::string::npos)
        property.value = text.substr(blank + 1);
    if (std::find(KnownProperties.begin(), KnownProperties.end(), property.name) == KnownProperties.end())
        throw DamagedText(line, programName,
                          config::lines::named(line) + " asks for \"" + text +
                              "\", which this installer does not know");
    return property;
}

}  // namespace

std::vector<PropertyLine> readPropertyLines(const config::ConfigList& list, std::size_t first,
                                            const std::string& programName)
{
    std::vector<PropertyLine> properties;
    for (std::size_t line = first; line < list.count() && isPropertyLine(list.line(line)); ++line)
        properties.push_back(parsed(list.line(line), line, programName));
    return properties;
}

}  // namespace package
