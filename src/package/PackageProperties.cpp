#include "package/PackageProperties.h"

#include "config/FileTable.h"
#include "package/ChecksumList.h"
#include "package/PackageText.h"
#include "package/PublisherTexts.h"

#include <algorithm>
#include <array>

namespace package {

namespace {

// Every property this installer acts on.
const std::array<std::string, 3> KnownProperties{X64Property, LicenseProperty, WelcomeProperty};

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A checksum list's marker shares the prefix, and ends the properties.
bool isPropertyLine(const std::string& text)
{
    return startsWith(text, PropertyPrefix) && !startsWith(text, checksums::MarkerFamily);
}

PropertyLine parsed(const config::ConfigList& list, std::size_t line)
{
    const std::string& text = list.line(line);
    const auto blank = text.find(' ');
    PropertyLine property;
    property.line = line;
    property.name = text.substr(PropertyPrefix.size(),
                                blank == std::string::npos ? std::string::npos : blank - PropertyPrefix.size());
    if (blank != std::string::npos)
        property.value = text.substr(blank + 1);
    if (std::find(KnownProperties.begin(), KnownProperties.end(), property.name) == KnownProperties.end())
        throw DamagedText(line, list.line(config::lines::ProgramName),
                          "line " + std::to_string(line + 1) + " asks for \"" + text +
                              "\", which this installer does not know");
    return property;
}

}  // namespace

std::vector<PropertyLine> propertyLines(const config::ConfigList& list)
{
    std::vector<PropertyLine> properties;
    if (!isUtf8Package(list))
        return properties;
    for (std::size_t line = *lineAfterTable(list) + 1; line < list.count() && isPropertyLine(list.line(line)); ++line)
        properties.push_back(parsed(list, line));
    return properties;
}

std::optional<std::string> propertyValue(const config::ConfigList& list, const std::string& name)
{
    for (const auto& property : propertyLines(list))
        if (property.name == name)
            return property.value;
    return std::nullopt;
}

std::optional<std::size_t> lineAfterProperties(const config::ConfigList& list)
{
    const auto afterTable = lineAfterTable(list);
    if (!afterTable || !isUtf8Package(list))
        return afterTable;
    std::size_t line = *afterTable + 1;
    while (line < list.count() && isPropertyLine(list.line(line)))
        ++line;
    return line;
}

bool isX64Package(const config::ConfigList& list)
{
    return propertyValue(list, X64Property).has_value();
}

}  // namespace package
