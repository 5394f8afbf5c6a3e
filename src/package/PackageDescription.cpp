#include "package/PackageDescription.h"

#include "config/FileTable.h"
#include "config/IntegerLine.h"
#include "package/PackageProperties.h"
#include "package/PackageText.h"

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

}  // namespace

PackageDescription::PackageDescription() = default;

PackageDescription PackageDescription::parse(config::ConfigList list, platform::Platform& platform)
{
    readPackageText(list, platform);
    PackageDescription description;
    description.programName_ = list.line(lines::ProgramName);
    description.installFolder_ = list.line(lines::InstallFolder);
    description.group_ = list.line(lines::Group);
    for (std::size_t shortcut = 0; shortcut < ShortcutLines; ++shortcut)
        description.shortcutLines_[shortcut] = list.line(lines::FirstShortcut + shortcut);
    description.utf8_ = isUtf8Package(list);
    description.x64_ = isX64Package(list);
    description.fileCount_ = integerOrNothing(list, lines::FileCount);
    try {
        description.checksumList_ = readChecksumList(list);
    } catch (const DamagedChecksumList&) {
        description.checksumListDamage_ = std::current_exception();
    }
    description.unrecognisedMarker_ = package::unrecognisedMarker(list);
    try {
        description.carriedTexts_ = carriedTextEntries(list);
    } catch (const DamagedText&) {
        description.carriedTextsDamage_ = std::current_exception();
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

std::int32_t PackageDescription::fileCount() const
{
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
    const std::string size = sizeLine(file);
    return utf8_ ? config::parseLargeInteger(size) : config::parseInteger(size);
}

bool PackageDescription::hasNameLine(std::int64_t file) const
{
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
    text.resize(lines::FileCount);
    text.push_back(std::to_string(contents.files.size()));
    for (const auto& file : contents.files) {
        text.push_back(file.name);
        text.push_back(std::to_string(file.size));
    }
    text.push_back(Utf8Marker);
    for (const auto& carried : contents.texts)
        text.push_back(carriedTextLine(carried.property, carried.bytes, carried.sha256));
    if (contents.x64)
        text.push_back(PropertyPrefix + X64Property);
    for (const auto& line : checksumLines(contents.digests))
        text.push_back(line);
    std::string bytes;
    for (const auto& line : text)
        bytes += line + "\r\n";
    return bytes;
}

}  // namespace package
