#include "install/ProgramCopy.h"

#include "install/BufferedWriter.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <algorithm>
#include <vector>

namespace install {

namespace {

constexpr std::size_t BlockSize = 64 * 1024;

}  // namespace

void copyProgram(platform::Platform& platform, const std::string& source, std::uint64_t length,
                 const std::string& destination)
{
    const auto from = platform.openForReading(source);
    BufferedWriter to;
    to.open(platform.createFile(destination));
    std::vector<char> block(BlockSize);
    for (std::uint64_t left = length; left > 0;) {
        const std::size_t read =
            from->read(block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(left, BlockSize)));
        if (read == 0)
            throw platform::IoError(platform::IoError::ShortRead);
        to.write(block.data(), read);
        left -= read;
    }
    to.close();
    from->close();
}

}  // namespace install
