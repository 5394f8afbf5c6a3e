#include "package/PackageCheck.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdint>

namespace package {

namespace {

const char* const ObtainAgain = ". Please obtain the package again.";

std::string programName(const config::ConfigList& list)
{
    return list.line(config::lines::ProgramName);
}

// The bytes that the files take in the data file; a size of 0 or less takes none.
std::uint64_t dataBytesNeeded(const config::ConfigList& list)
{
    const std::int32_t count = list.integer(config::lines::FileCount);
    std::uint64_t bytes = 0;
    for (std::int64_t file = 1; file <= count; ++file)
        bytes += static_cast<std::uint64_t>(std::max<std::int32_t>(list.integer(config::lines::fileSize(file)), 0));
    return bytes;
}

}  // namespace

std::optional<package::ChecksumList> packageChecksums(const config::ConfigList& list)
{
    try {
        return package::readChecksumList(list);
    } catch (const package::DamagedChecksumList& damage) {
        throw platform::Error("config.txt of " + programName(list) + " is damaged: " + damage.what() + ObtainAgain);
    }
}

void checkPackageBeforeCopying(const config::ConfigList& list, platform::File& data)
{
    if (!packageChecksums(list))
        return;
    const std::uint64_t needed = dataBytesNeeded(list);
    const std::uint64_t held = data.size();
    if (held < needed)
        throw platform::Error("installdat.dat of " + programName(list) + " is cut short: it holds " +
                              std::to_string(held) + " bytes, and its files take " + std::to_string(needed) +
                              ObtainAgain);
}

DamagedFile::DamagedFile(const config::ConfigList& list, const std::string& fileName, std::string expected,
                         std::string found)
    : platform::Error("The file " + fileName + " of " + programName(list) +
                      " is damaged: its bytes in installdat.dat do not match its SHA-256" + ObtainAgain),
      expected_(std::move(expected)),
      found_(std::move(found))
{
}

}  // namespace package
