#pragma once

#include "package/PackageDescription.h"
#include "package/PackageSource.h"
#include "package/PublisherTexts.h"

#include <exception>
#include <memory>

namespace platform {
class Platform;
}

namespace setup {

// The package of this run, opened once: where it lies, what its config.txt says and the texts it
// carries. Every part of the run reads it from here.
struct OpenedPackage {
    // Why the package cannot be installed as it is.
    enum class Problem {
        None,
        // The program's own file does not hold together: nothing else was read.
        DamagedProgram,
        // config.txt cannot be read at all; the description is the empty one.
        Unreadable,
        // config.txt or a carried text is damaged.
        Damaged,
    };

    std::unique_ptr<package::PackageSource> source;
    package::PackageDescription description;
    package::PublisherTexts texts;
    // Whether the description is the package's config.txt, whatever became of its texts.
    bool described = false;
    Problem problem = Problem::None;
    // What went wrong, for every problem but None.
    std::exception_ptr error;
};

// Opens the running program's package (package::openOwnPackage) and reads it whole, keeping what
// goes wrong as the value's problem rather than throwing: the wizard and the silent run each deal
// with it in their own way.
OpenedPackage openPackage(platform::Platform& platform);

}  // namespace setup
