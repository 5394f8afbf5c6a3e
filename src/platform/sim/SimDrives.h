#pragma once

#include "platform/sim/SimSettings.h"
#include "platform/sim/WriteAllowance.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

// The drives of the simulated machine by lower-case letter: their host folders, what their
// free-space query reports and what may still be written to them.
class SimDrives {
public:
    // Throws std::invalid_argument for no drives or a drive that is not a letter.
    explicit SimDrives(const std::map<char, SimDrive>& drives);

    char firstLetter() const { return drives_.begin()->first; }
    std::map<char, std::string> hostFolders() const;
    std::vector<char> letters() const;

    // Nothing for an unmapped drive or a failing query.
    std::optional<std::uint64_t> freeSpace(char letter) const;

    // The drive must be mapped.
    const std::shared_ptr<WriteAllowance>& allowance(char letter) const;

private:
    struct Drive {
        std::string hostFolder;
        std::optional<std::uint64_t> freeSpace;
        bool freeSpaceQueryFails;
        std::shared_ptr<WriteAllowance> allowance;
    };

    std::map<char, Drive> drives_;
};

}  // namespace platform::sim
