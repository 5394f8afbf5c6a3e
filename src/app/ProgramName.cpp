#include "app/ProgramName.h"

namespace setup {

std::string afterProgramName(const std::string& commandLine)
{
    std::size_t end = 0;
    if (!commandLine.empty() && commandLine[0] == '"') {
        // No escapes in the program's name: the next quote closes it, whatever precedes it.
        const std::size_t closing = commandLine.find('"', 1);
        end = closing == std::string::npos ? commandLine.size() : closing + 1;
    } else {
        end = commandLine.find_first_of(" \t");
        if (end == std::string::npos)
            end = commandLine.size();
    }
    const std::size_t rest = commandLine.find_first_not_of(" \t", end);
    return rest == std::string::npos ? std::string() : commandLine.substr(rest);
}

}  // namespace setup
