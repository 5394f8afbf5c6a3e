/*
 * Turns the drive settings of the simulated machine into a table keyed by lower-case letter and
 * answers queries from it. The constructor checks and normalises the settings, so later lookups
 * only fold the letter they are given. Free space and write allowance are separate: writing uses
 * up the allowance but leaves a configured free space as it was.
 */
#include "platform/sim/SimDrives.h"

#include "platform/AsciiCase.h"

#include <sys/statvfs.h>

#include <stdexcept>

namespace platform::sim {

SimDrives::SimDrives(const std::map<char, SimDrive>& drives)
{
    if (drives.empty()) {
        throw std::invalid_argument("the simulated machine needs at least one drive");
    }
    for (const auto& [letter, drive] : drives) {
        const char lower = lowerAscii(letter);
        if (lower < 'a' || lower > 'z') {
            throw std::invalid_argument(std::string("not a drive letter: ") + letter);
        }
        std::string folder = drive.hostFolder;
        // "/srv/c//" becomes "/srv/c", while "/" alone stays, as the size check keeps it from
        // becoming empty.
        while (folder.size() > 1 && folder.back() == '/') {
            folder.pop_back();
        }
        auto allowance = std::make_shared<WriteAllowance>();
        if (drive.writeLimit) {
            allowance->limit(*drive.writeLimit);
        }
        // Settings for both 'C' and 'c' share one key; the map yields 'C' first, so the drive
        // given as 'c' wins.
        drives_.insert_or_assign(lower, Drive{folder, drive.freeSpace, drive.freeSpaceQueryFails, allowance});
    }
}

std::map<char, std::string> SimDrives::hostFolders() const
{
    std::map<char, std::string> folders;
    for (const auto& [letter, drive] : drives_) {
        folders.emplace(letter, drive.hostFolder);
    }
    return folders;
}

std::vector<char> SimDrives::letters() const
{
    std::vector<char> letters;
    for (const auto& drive : drives_) {
        letters.push_back(drive.first);
    }
    return letters;
}

std::optional<std::uint64_t> SimDrives::freeSpace(char letter) const
{
    const auto found = drives_.find(lowerAscii(letter));
    if (found == drives_.end() || found->second.freeSpaceQueryFails) {
        return std::nullopt;
    }
    const Drive& drive = found->second;
    if (drive.freeSpace) {
        return drive.freeSpace;
    }
    struct statvfs space {};
    if (statvfs(drive.hostFolder.c_str(), &space) != 0) {
        return std::nullopt;
    }
    // Widened first so that the product is 64-bit: 1000 blocks of 4096 bytes give 4096000.
    return static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
}

const std::shared_ptr<WriteAllowance>& SimDrives::allowance(char letter) const
{
    return drives_.at(lowerAscii(letter)).allowance;
}

}  // namespace platform::sim
