#include "HostConsole.h"

#include <unistd.h>

#include <iostream>

namespace mkpackage::host {

// POSIX hands the words over as the bytes that were typed, UTF-8 on any system of today.
std::vector<std::string> commandWords(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

ConsoleStreams consoleStreams()
{
    return {std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
}

}  // namespace mkpackage::host
