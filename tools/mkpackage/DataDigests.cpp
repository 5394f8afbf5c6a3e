#include "DataDigests.h"

#include "PackageFolder.h"
#include "package/PackedFiles.h"

#include <algorithm>

namespace mkpackage {

namespace {

constexpr std::size_t ChunkBytes = 1024 * 1024;

}  // namespace

std::vector<const TableEntry*> filesDifferingFromList(PackageFolder& package, const PackageTable& table,
                                                      const package::ChecksumList& checksums)
{
    const auto data = package.openData();
    std::vector<char> chunk(ChunkBytes);
    std::vector<const TableEntry*> differing;
    for (std::size_t row = 0; row < table.entries.size(); ++row) {
        const TableEntry& entry = table.entries[row];
        const auto hash = package.platform().createSha256();
        auto left = package::bytesTaken(*entry.size);
        while (left > 0) {
            const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
            const std::size_t got = data->read(chunk.data(), wanted);
            hash->update(chunk.data(), got);
            left -= got;
            if (got < wanted)
                return differing;
        }
        if (hash->finish() != checksums.digests.at(row))
            differing.push_back(&entry);
    }
    return differing;
}

}  // namespace mkpackage
