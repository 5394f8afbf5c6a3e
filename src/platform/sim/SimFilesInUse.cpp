// Files that the machine's other programs hold open, and the Restart Manager's answers about
// them, which name the programs as the script named them.
#include "platform/sim/SimPlatform.h"

#include "platform/Error.h"
#include "platform/UnicodeCase.h"

#include <algorithm>

namespace platform::sim {

// Resolving and folding case give one key for each file: with C:\Data current, "a.txt" and
// "c:\data\A.TXT" match.
std::string SimPlatform::heldFileKey(const std::string& path) const
{
    return upperCaseName(directories_.resolve(path).text());
}

// Builds the key as heldFileKey does, from a path already resolved; the two must stay alike or a
// held file would go unnoticed.
void SimPlatform::requireNotHeld(const WindowsPath& resolved) const
{
    if (otherApplications_->holder(upperCaseName(resolved.text())))
        throw IoError(WindowsError::SharingViolation);
}

void SimPlatform::holdFile(const std::string& path, const std::string& application)
{
    otherApplications_->hold(heldFileKey(path), application);
}

void SimPlatform::releaseFile(const std::string& path)
{
    otherApplications_->release(heldFileKey(path));
}

FilesInUse SimPlatform::filesInUse(const std::vector<std::string>& paths)
{
    FilesInUse inUse;
    for (const std::string& path : paths) {
        const auto application = otherApplications_->holder(heldFileKey(path));
        if (!application)
            continue;
        // Paths keep the caller's spelling, while an application is listed once: two files held by
        // one program give two files and one application.
        inUse.files.push_back(path);
        if (std::find(inUse.applications.begin(), inUse.applications.end(), *application) ==
            inUse.applications.end())
            inUse.applications.push_back(*application);
    }
    return inUse;
}

void SimPlatform::closeApplications(const std::vector<std::string>& paths)
{
    // The keys are all made before anything is closed, so a path that fails to resolve throws with
    // no application closed by this call.
    std::vector<std::string> keys;
    for (const std::string& path : paths)
        keys.push_back(heldFileKey(path));
    otherApplications_->close(keys);
}

std::vector<std::string> SimPlatform::restartApplications()
{
    return otherApplications_->restart();
}

}  // namespace platform::sim
