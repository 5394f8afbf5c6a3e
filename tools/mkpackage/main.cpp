#include "Run.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv)
{
    const mkpackage::Console console{std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    const int status = mkpackage::run(std::vector<std::string>(argv + 1, argv + argc), console);
    std::cout.flush();
    return status;
}
