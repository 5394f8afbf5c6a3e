/*
 * Reads the lines of config.txt into a package's description, and writes such lines from a
 * package's contents. parse() first finds where the file table ends, since the marker, the
 * properties and the checksum list are located from there, and keeps the lines for the accessors
 * that read names and sizes on demand. A count line that is no integer, damaged carried texts and
 * a damaged checksum list do not stop it; the accessor concerned throws for them later.
 * formatPackage() writes the lines in the order in which parse() expects them.
 */
#include "package/PackageDescription.h"

#include "config/FileTable.h"
#include "config/IntegerLine.h"
#include "package/PackageProperties.h"
#include "package/PackageText.h"

#include <algorithm>

namespace package {

namespace {

namespace lines = config::lines;

std::optional<std::int32_t> integerOrNothing(const config::ConfigList& list, std::size_t line)
{
    try {
        return list.integer(line);
    } catch (const config::ConversionError&) {
        return std::nullopt;
    }
}

// The value of a product detail's line, once it passes its rule; a package that breaks it is
// damaged, as mkpackage would never have written it.
std::string checkedDetail(const PropertyLine& property, const std::optional<std::string>& problem,
                          const std::string& programName)
{
    if (problem)
        throw DamagedText(property.line, programName,
                          lines::named(property.line) + " gives the " + property.name + " \"" + property.value +
                              "\": " + *problem);
    return property.value;
}

}  // namespace

PackageDescription::PackageDescription() = default;

// After the table come, in this order: the UTF-8 marker, the properties (a UTF-8 package's only)
// and the checksum list. Nothing after the table is read when the count line is no integer,
// since the table's end is then unknown.
PackageDescription PackageDescription::parse(config::ConfigList list, platform::Platform& platform)
{
    PackageDescription description;
    description.fileCount_ = integerOrNothing(list, lines::FileCount);
    std::optional<std::size_t> afterTable;
    // Files count from 1, so the name line of file count + 1 is the first line after the table:
    // with three files, the seventh line after the count. A negative count is taken as 0, and the
    // sum is made in 64 bits so that the largest count cannot overflow.
    if (description.fileCount_)
        afterTable = lines::fileName(static_cast<std::int64_t>(std::max<std::int32_t>(*description.fileCount_, 0)) + 1);
    description.utf8_ = afterTable && list.line(*afterTable) == Utf8Marker;
    readPackageText(list, description.utf8_, platform);

    description.programName_ = list.line(lines::ProgramName);
    description.installFolder_ = list.line(lines::InstallFolder);
    description.group_ = list.line(lines::Group);
    for (std::size_t shortcut = 0; shortcut < ShortcutLines; ++shortcut)
        description.shortcutLines_[shortcut] = list.line(lines::FirstShortcut + shortcut);

    std::vector<PropertyLine> properties;
    // utf8_ is true only where afterTable is set, so the dereference holds. Without the marker no
    // property is read and the details stay unset.
    if (description.utf8_)
        properties = readPropertyLines(list, *afterTable + 1, description.programName_);
    const std::string& name = description.programName_;
    for (const PropertyLine& property : properties) {
        description.x64_ = description.x64_ || property.name == X64Property;
        if (property.name == VersionProperty)
            description.version_ =
                ProductVersion::parse(checkedDetail(property, versionProblem(property.value), name));
        else if (property.name == PublisherProperty)
            description.publisher_ = checkedDetail(property, detailProblem(property.value), name);
        else if (property.name == UrlProperty)
            description.url_ = checkedDetail(property, detailProblem(property.value), name);
    }
    // A bad version, publisher or URL has already thrown out of parse() above; this damage waits
    // until carriedTexts() is called, so the rest of the description stays usable.
    try {
        description.carriedTexts_ = carriedTextEntries(properties, description.programName_);
    } catch (const DamagedText&) {
        description.carriedTextsDamage_ = std::current_exception();
    }

    if (afterTable) {
        ChecksumListPlace place;
        // With the marker and two properties the list is due three lines after afterTable; without
        // the marker it is due at afterTable itself.
        place.expectedAt = *afterTable + (description.utf8_ ? 1 + properties.size() : 0);
        place.files = static_cast<std::size_t>(std::max<std::int32_t>(*description.fileCount_, 0));
        place.afterUtf8Marker = description.utf8_;
        try {
            description.checksumList_ = readChecksumList(list, place);
        } catch (const DamagedChecksumList&) {
            description.checksumListDamage_ = std::current_exception();
        }
        description.unrecognisedMarker_ = package::unrecognisedMarker(list, *afterTable);
    }
    description.lines_ = std::move(list);
    return description;
}

PackageDescription PackageDescription::load(platform::Platform& platform, const std::string& path)
{
    config::ConfigList lines;
    lines.load(platform, path);
    return parse(std::move(lines), platform);
}

std::string PackageDescription::nameWithVersion() const
{
    return version_ ? programName_ + " " + version_->text() : programName_;
}

std::int32_t PackageDescription::fileCount() const
{
    // The error for a count line that is no integer comes only here, with the line's text. A
    // negative count is returned as it stands, though parse() treats it as no files.
    if (!fileCount_)
        throw config::ConversionError(lines_.line(lines::FileCount));
    return *fileCount_;
}

std::string PackageDescription::fileName(std::int64_t file) const
{
    return lines_.line(lines::fileName(file));
}

std::string PackageDescription::sizeLine(std::int64_t file) const
{
    return lines_.line(lines::fileSize(file));
}

std::int64_t PackageDescription::fileSize(std::int64_t file) const
{
    // Parsed at each call, so a bad size line fails only when its own file is asked for.
    const std::string size = sizeLine(file);
    return utf8_ ? config::parseLargeInteger(size) : config::parseInteger(size);
}

bool PackageDescription::hasNameLine(std::int64_t file) const
{
    // False where the count line promises more files than the list has lines for.
    return lines::fileName(file) < lines_.count();
}

const std::optional<ChecksumList>& PackageDescription::checksumList() const
{
    if (checksumListDamage_)
        std::rethrow_exception(checksumListDamage_);
    return checksumList_;
}

const std::vector<CarriedTextEntry>& PackageDescription::carriedTexts() const
{
    if (carriedTextsDamage_)
        std::rethrow_exception(carriedTextsDamage_);
    return carriedTexts_;
}

std::uint64_t PackageDescription::carriedTextBytes() const
{
    std::uint64_t bytes = 0;
    // Goes through the accessor, so that damaged texts throw here instead of adding up to 0.
    for (const auto& entry : carriedTexts())
        bytes += entry.bytes;
    return bytes;
}

std::string shownShortcutLine(std::size_t shortcut)
{
    return lines::shown(lines::FirstShortcut + shortcut);
}

std::string formatPackage(const PackageContents& contents)
{
    std::vector<std::string> text{contents.programName, contents.installFolder, contents.note, contents.group};
    text.insert(text.end(), contents.shortcuts.begin(), contents.shortcuts.end());
    // Brings the text to exactly FileCount lines, padding with empty ones, so that the count
    // pushed next lands at that index.
    text.resize(lines::FileCount);
    text.push_back(std::to_string(contents.files.size()));
    for (const auto& file : contents.files) {
        text.push_back(file.name);
        text.push_back(std::to_string(file.size));
    }
    // Written even when no property follows, so that parse() takes the package for a UTF-8 one.
    text.push_back(Utf8Marker);
    for (const auto& carried : contents.texts)
        text.push_back(carriedTextLine(carried.property, carried.bytes, carried.sha256));
    const std::pair<const char*, const std::string&> details[] = {
        {VersionProperty, contents.version}, {PublisherProperty, contents.publisher}, {UrlProperty, contents.url}};
    // An empty detail gets no line, and so stays unset when read back.
    for (const auto& [property, value] : details)
        if (!value.empty())
            text.push_back(std::string(PropertyPrefix) + property + " " + value);
    if (contents.x64)
        text.push_back(std::string(PropertyPrefix) + X64Property);
    // Must follow the last property, as parse() works out the list's place by counting the
    // properties.
    for (const auto& line : checksumLines(contents.digests))
        text.push_back(line);
    std::string bytes;
    for (const auto& line : text)
        bytes += line + "\r\n";
    return bytes;
}

}  // namespace package
