#include "platform/sim/SimShellLink.h"

#include "platform/Error.h"

namespace platform::sim {

SimShellLink::SimShellLink(Platform& platform) : platform_(platform)
{
}

void SimShellLink::setPath(const std::string& target)
{
    target_ = target;
}

void SimShellLink::setArguments(const std::string& arguments)
{
    arguments_ = arguments;
}

void SimShellLink::setWorkingDirectory(const std::string& directory)
{
    workingDirectory_ = directory;
}

void SimShellLink::save(const std::string& linkPath)
{
    const std::string text =
        "target=" + target_ + "\narguments=" + arguments_ + "\nworkdir=" + workingDirectory_ + "\n";
    const auto file = platform_.createFile(linkPath);
    // The shell reports a full disk as the system's error, not as the runtime's short write.
    if (file->write(text.data(), text.size()) < text.size()) {
        throw IoError(WindowsError::DiskFull);
    }
    file->close();
}

}  // namespace platform::sim
