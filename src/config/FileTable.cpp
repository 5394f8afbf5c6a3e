#include "config/FileTable.h"

#include "config/ConfigList.h"

namespace config {

std::int64_t installedKilobytes(const ConfigList& list)
{
    const std::int32_t count = list.integer(lines::FileCount);
    std::int64_t bytes = 0;
    for (std::int64_t file = 1; file <= count; ++file) {
        const std::int32_t size = list.integer(lines::fileSize(file));
        if (size > 0)
            bytes += size;
    }
    return (bytes + 999) / 1000;
}

}  // namespace config
