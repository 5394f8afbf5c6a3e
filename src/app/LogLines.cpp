#include "app/LogLines.h"

#include "package/ChecksumList.h"
#include "config/ConfigList.h"
#include "config/FileTable.h"

#include <algorithm>

namespace setup {

std::string packageLine(const config::ConfigList& list)
{
    const std::int32_t files = list.integer(config::lines::FileCount);
    std::int64_t bytes = 0;
    for (std::int32_t file = 1; file <= files; ++file)
        bytes += std::max<std::int32_t>(0, list.integer(config::lines::fileSize(file)));
    return "Package: " + list.line(config::lines::ProgramName) + ", " + std::to_string(files) + " files, " +
           std::to_string(bytes) + " bytes";
}

std::optional<std::string> unrecognisedChecksumListLine(const config::ConfigList& list)
{
    const auto line = package::unrecognisedMarker(list);
    if (!line)
        return std::nullopt;
    return "Checksum list not recognised: config.txt line " + std::to_string(*line + 1) + " is \"" + list.line(*line) +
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
