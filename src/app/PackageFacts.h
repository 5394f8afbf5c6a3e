#pragma once

#include "app/OpenedPackage.h"

#include <optional>
#include <string>

namespace platform {
class Platform;
}

namespace setup {

// The run's package, opened at the first ask and once (openPackage), and what start-up may need
// to know of it before any window shows: the program's name, for the question whom to install
// for, and whether its programs are for 64-bit Windows, which decides where an install for all
// users goes. An uninstaller's run never asks. A package that cannot be read gives the defaults
// ("the program", not 64-bit): the wizard's own error box names what is wrong with it a moment
// later.
class PackageFacts {
public:
    explicit PackageFacts(platform::Platform& platform) : platform_(platform) {}

    const std::string& programName();
    bool x64();

    // The package itself, for the run that installs it.
    OpenedPackage& package();

private:
    platform::Platform& platform_;
    std::optional<OpenedPackage> opened_;
};

}  // namespace setup
