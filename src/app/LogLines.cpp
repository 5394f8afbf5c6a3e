/*
 * Builds single lines of text for the run's log from a package description, a directory or a space
 * check, and leaves the writing of them to the caller.
 */
#include "app/LogLines.h"

#include "config/FileTable.h"
#include "package/ChecksumList.h"
#include "package/PackageDescription.h"
#include "package/PackedFiles.h"

namespace setup {

std::string packageLine(const package::PackageDescription& package)
{
    const package::PackedFiles files(package);
    // The word " from " is part of the publisher's text, so a package without a publisher gives
    // "Package: NAME VERSION, 3 files, 120 bytes" with nothing left dangling.
    const std::string publisher = package.publisher().empty() ? "" : " from " + package.publisher();
    return "Package: " + package.nameWithVersion() + publisher + ", " + std::to_string(files.count()) + " files, " +
           std::to_string(files.totalBytes()) + " bytes";
}

std::optional<std::string> unrecognisedChecksumListLine(const package::PackageDescription& package)
{
    // The value is a line's number, used below both to name the line and to quote its text.
    const auto line = package.unrecognisedMarker();
    if (!line)
        return std::nullopt;
    return "Checksum list not recognised: config.txt " + config::lines::named(*line) + " is \"" + package.line(*line) +
           "\", not \"" + package::checksums::Marker + "\"; the files are installed without checking them";
}

std::string directoryLine(const std::string& directory)
{
    return "Directory: " + directory;
}

std::string spaceLine(const install::SpaceCheck& space)
{
    return "Free space: " + std::to_string(space.freeKilobytes) + " kilobytes, needed " +
           std::to_string(space.neededKilobytes) + " kilobytes";
}

}  // namespace setup
