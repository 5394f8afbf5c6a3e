#include "install/FileTableCheck.h"

#include "config/FileTable.h"
#include "install/SafeName.h"
#include "package/PackageCheck.h"
#include "package/PackedFiles.h"
#include "platform/UnicodeCase.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace install {

namespace {

// A path that the table has made known: the line of the entry that named or needed it, and
// what that entry takes it for.
struct Known {
    std::size_t line;
    std::string name;
    bool isFile;
    bool isFolderEntry;
};

UnsoundTable fileAndFolder(Known one, Known other)
{
    if (other.line < one.line)
        std::swap(one, other);
    return UnsoundTable("line " + config::lines::shown(one.line) + " names '" + one.name + "' and line " +
                        config::lines::shown(other.line) + " '" + other.name +
                        "', which make one name a file and a folder");
}

// The table's paths so far, by the name Windows compares them by.
class KnownPaths {
public:
    // Notes the folders that the entry on `line` needs.
    void needFolders(std::size_t line, const std::string& name)
    {
        for (const std::string& folder : enclosingFolders(pathOfEntry(name))) {
            const Known need{line, name, false, false};
            const auto [known, added] = paths_.emplace(platform::upperCaseName(folder), need);
            if (!added && known->second.isFile)
                throw fileAndFolder(known->second, need);
        }
    }

    // Notes the entry itself: a file, or a folder entry.
    void add(std::size_t line, const std::string& name)
    {
        const bool isFile = !package::isFolderEntry(name);
        const Known entry{line, name, isFile, !isFile};
        const auto [known, added] = paths_.emplace(platform::upperCaseName(pathOfEntry(name)), entry);
        if (added)
            return;
        Known& earlier = known->second;
        if (earlier.isFile != isFile)
            throw fileAndFolder(earlier, entry);
        // A folder entry for a folder that a file needed before it only says it again.
        if (isFile || earlier.isFolderEntry)
            throw UnsoundTable("lines " + config::lines::shown(earlier.line) + " and " + config::lines::shown(line) +
                               " name '" + earlier.name + "' and '" + name + "', which Windows takes for one name");
        earlier.isFolderEntry = true;
    }

private:
    std::unordered_map<std::string, Known> paths_;
};

}  // namespace

void checkFileTable(const package::PackedFiles& files)
{
    KnownPaths known;
    const std::int32_t count = files.count();
    for (std::int64_t file = 1; file <= count; ++file) {
        const std::size_t line = config::lines::fileName(file);
        const std::string name = files.name(file);
        if (!isSafeName(pathOfEntry(name), NameUse::File))
            throw UnsoundTable("line " + config::lines::shown(line) + " names '" + name +
                               "', which is no path inside the install folder");
        if (package::isFolderEntry(name)) {
            const std::int64_t size = files.size(file);
            if (size != 0)
                throw UnsoundTable("line " + config::lines::shown(line + 1) + " gives the folder '" + name +
                                   "' the size " + std::to_string(size) + ", where a folder takes 0");
        }
        known.needFolders(line, name);
        known.add(line, name);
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

std::vector<std::string> enclosingFolders(const std::string& path)
{
    std::vector<std::string> folders;
    for (auto slash = path.find('\\'); slash != std::string::npos; slash = path.find('\\', slash + 1))
        folders.push_back(path.substr(0, slash));
    return folders;
}

}  // namespace install
