#include "install/FileTableCheck.h"

#include "config/FileTable.h"
#include "install/InstallFolderNames.h"
#include "install/SafeName.h"
#include "package/PackageCheck.h"
#include "package/PackedFiles.h"
#include "platform/EntryPath.h"
#include "platform/PathSet.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace install {

namespace {

// A path that the table has made known: the file whose entry named or needed it, and what that
// entry takes it for.
struct Known {
    std::int64_t file;
    bool isFile;
    bool isFolderEntry;
};

// Two entries that cannot both be, the earlier named first, and `why`.
UnsoundTable clash(const package::PackedFiles& files, std::int64_t one, std::int64_t other, const char* why)
{
    if (other < one)
        std::swap(one, other);
    return UnsoundTable(config::lines::named(config::lines::fileName(one)) + " names '" + files.name(one) +
                        "' and " + config::lines::named(config::lines::fileName(other)) + " '" +
                        files.name(other) + "', which " + why);
}

const char* const FileAndFolder = "make one name a file and a folder";

// The table's paths so far, by the name Windows compares them by.
class KnownPaths {
public:
    explicit KnownPaths(const package::PackedFiles& files) : files_(files) {}

    // Notes the folders that the entry of `file`, named `name`, needs.
    void needFolders(std::int64_t file, const std::string& name)
    {
        for (const std::string& folder : platform::enclosingFolders(pathOfEntry(name))) {
            const auto [known, added] = note(folder, Known{file, false, false});
            if (!added && known.isFile)
                throw clash(files_, known.file, file, FileAndFolder);
        }
    }

    // Notes the entry itself: a file, or a folder entry.
    void add(std::int64_t file, const std::string& name)
    {
        const bool isFile = !package::isFolderEntry(name);
        const auto [earlier, added] = note(pathOfEntry(name), Known{file, isFile, !isFile});
        if (added)
            return;
        if (earlier.isFile != isFile)
            throw clash(files_, earlier.file, file, FileAndFolder);
        // A folder entry for a folder that a file needed before it only says it again.
        if (isFile || earlier.isFolderEntry)
            throw clash(files_, earlier.file, file, "Windows takes for one name");
        earlier.isFolderEntry = true;
    }

private:
    // What the table knows of `path`, and whether that is `now`, the path being new to it; else
    // it is what an earlier entry made known.
    std::pair<Known&, bool> note(const std::string& path, const Known& now)
    {
        const auto [place, added] = paths_.insert(path);
        if (added)
            known_.push_back(now);
        return {known_[place], added};
    }

    const package::PackedFiles& files_;
    platform::PathSet paths_;
    // What is known of each of paths_, in the same order.
    std::vector<Known> known_;
};

}  // namespace

void checkFileTable(const package::PackedFiles& files)
{
    KnownPaths known(files);
    const std::int32_t count = files.count();
    for (std::int64_t file = 1; file <= count; ++file) {
        const std::size_t line = config::lines::fileName(file);
        const std::string name = files.name(file);
        if (!isSafeName(pathOfEntry(name), NameUse::File))
            throw UnsoundTable(config::lines::named(line) + " names '" + name +
                               "', which is no path inside the install folder");
        if (const auto clash = installFolderNameClash(pathOfEntry(name)))
            throw UnsoundTable(config::lines::named(line) + " names '" + name + "', which " + *clash);
        if (package::isFolderEntry(name)) {
            const std::int64_t size = files.size(file);
            if (size != 0)
                throw UnsoundTable(config::lines::named(line + 1) + " gives the folder '" + name +
                                   "' the size " + std::to_string(size) + ", where a folder takes 0");
        }
        known.needFolders(file, name);
        known.add(file, name);
    }
}

void requireSoundFileTable(const package::PackedFiles& files)
{
    try {
        checkFileTable(files);
    } catch (const UnsoundTable& unsound) {
        throw platform::Error(package::damagedConfigMessage(files.programName(), unsound.what()));
    }
}

std::string pathOfEntry(const std::string& name)
{
    return package::isFolderEntry(name) ? name.substr(0, name.size() - 1) : name;
}

}  // namespace install
