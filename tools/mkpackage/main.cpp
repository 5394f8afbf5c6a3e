#include "InterruptCleanup.h"
#include "Run.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv)
{
    // A build interrupted while it writes must not leave its temporary files behind.
    mkpackage::interrupt::removeFilesOnInterrupt();
    const mkpackage::Console console{std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    const int status = mkpackage::run(std::vector<std::string>(argv + 1, argv + argc), console);
    std::cout.flush();
    return status;
}
