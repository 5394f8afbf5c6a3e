#pragma once

#include "platform/Platform.h"

#include <memory>
#include <random>
#include <string>

namespace install {

// A packed file is written under a name of its own in its destination's folder, checked, and
// only then moved over the file it replaces, so that a run that stops leaves each file old or
// new. The name is "~t", five hexadecimal digits and ".tmp": eleven units, which fit in every
// folder that Windows lets be made (its path has at most 247, and "\" and the name then make
// 259), and a name the run can tell from the user's files.
bool isPartialFileName(const std::string& path);

struct PartialFile {
    std::string path;
    std::unique_ptr<platform::File> file;
};

class PartialFiles {
public:
    explicit PartialFiles(platform::Platform& platform);

    // Creates a partial file in `folder` (ending in "\"). The digits are drawn at random and the
    // file is made only where no name is taken, so that nothing planted under a name that could
    // be guessed is written through; a taken name is passed over. Throws the platform's errors.
    PartialFile create(const std::string& folder);

private:
    platform::Platform& platform_;
    std::minstd_rand random_;
};

}  // namespace install
