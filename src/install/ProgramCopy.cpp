#include "install/ProgramCopy.h"

#include "install/BufferedWriter.h"
#include "install/LongPath.h"
#include "install/PartialFile.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <algorithm>
#include <vector>

namespace install {

namespace {

constexpr std::size_t BlockSize = 64 * 1024;
constexpr std::uint64_t ClearedBytes = 8;

// Zeros what of [clearedAt, clearedAt + 8) falls in the block that starts at `blockAt`.
void clearWithin(std::vector<char>& block, std::size_t size, std::uint64_t blockAt, std::uint64_t clearedAt)
{
    const std::uint64_t from = std::max(blockAt, clearedAt);
    const std::uint64_t to = std::min(blockAt + size, clearedAt + ClearedBytes);
    for (std::uint64_t at = from; at < to; ++at)
        block[static_cast<std::size_t>(at - blockAt)] = '\0';
}

}  // namespace

void copyProgram(platform::Platform& platform, const std::string& source, std::uint64_t length,
                 const std::string& destination, std::optional<std::uint64_t> clearedAt)
{
    const auto from = platform.openForReading(source);
    // Written whole or not at all, as the packed files are: an uninstaller cut short by a full
    // disk would leave an install that nothing can remove.
    namingLongPath(destination, [&] {
        writeWhole(platform, destination, [&](std::unique_ptr<platform::WritableFile> file) {
            BufferedWriter to;
            to.open(std::move(file));
            std::vector<char> block(BlockSize);
            for (std::uint64_t left = length; left > 0;) {
                const std::size_t read =
                    from->read(block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(left, BlockSize)));
                if (read == 0)
                    throw platform::IoError(platform::IoError::ShortRead);
                if (clearedAt)
                    clearWithin(block, read, length - left, *clearedAt);
                to.write(block.data(), read);
                left -= read;
            }
            to.close();
        });
    });
    from->close();
}

}  // namespace install
