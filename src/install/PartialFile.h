#pragma once

#include "install/InstallFolderNames.h"
#include "platform/Platform.h"

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace install {

// A packed file is written under a name of its own in its destination's folder, checked, and
// only then moved over the file it replaces, so that a run that stops leaves each file old or
// new. Its name (see InstallFolderNames.h) is one the run can tell from the user's files, and one
// that no package may carry.

struct PartialFile {
    std::string path;
    std::unique_ptr<platform::WritableFile> file;
};

class PartialFiles {
public:
    explicit PartialFiles(platform::Platform& platform);

    // Creates a partial file in `folder` (ending in "\"). The digits are drawn at random and the
    // file is made only where no name is taken, so that nothing planted under a name that could
    // be guessed is written through; a taken name is passed over. Throws the platform's errors.
    // The first time in a folder, the partial files that a run which was killed left there are
    // removed first: it had no chance to.
    PartialFile create(const std::string& folder);

    // Removes a partial file that will not be put in place. A failure is not reported: whatever
    // stopped the file is what the user must hear of.
    void discard(const std::string& path);

private:
    void removeLeftPartials(const std::string& folder);

    platform::Platform& platform_;
    std::minstd_rand random_;
    std::set<std::string> swept_;
};


// Writes the file `path` whole or not at all: `write` fills a partial file in its folder and
// closes it, and the partial file then takes the place of any file there in one step. On a
// failure the partial file goes, the file there stays as it was, and the error is thrown on.
void writeWhole(platform::Platform& platform, const std::string& path,
                const std::function<void(std::unique_ptr<platform::WritableFile>)>& write);

// Saves `text` as the file `path`, whole or not at all, as writeWhole does.
void saveWhole(platform::Platform& platform, const std::string& text, const std::string& path);

}  // namespace install
