#include "install/SavedRecord.h"

#include "package/PackageDescription.h"
#include "install/FileTableCheck.h"
#include "install/FolderRecord.h"
#include "install/SafeName.h"
#include "install/Shortcuts.h"
#include "install/UninstallEntry.h"
#include "package/PackageCheck.h"
#include "package/PackageText.h"
#include "package/PackedFiles.h"
#include "platform/EntryPath.h"
#include "platform/UnicodeCase.h"

#include <algorithm>

namespace install {

namespace {

using install::NameUse;

void requireSafe(const std::string& name, NameUse use, const std::string& what)
{
    if (!install::isSafeName(name, use))
        throw NoRecord("it names " + what + " '" + name + "', which could lead outside its folder");
}

// A message joined to another keeps one full stop between them.
std::string withFullStop(const std::string& text)
{
    return !text.empty() && text.back() == '.' ? text : text + ".";
}

NoRecord damagedRecord(const std::string& installPath, const std::string& why,
                       const std::string& recordName = RecordName)
{
    return NoRecord("The record of the installation, " + installPath + recordName + ", is damaged: " +
                    withFullStop(why) + " Nothing was removed.");
}

// The folder's own name must be the end of its path: a list that names another folder was
// not saved by the install that made this one.
void requireOwnFolder(const package::PackageDescription& package, const std::string& installPath)
{
    const std::string folder = package.installFolder();
    requireSafe(folder, NameUse::InstallFolder, "the install folder");
    const std::string path = platform::upperCaseName(installPath);
    const std::string tail = "\\" + platform::upperCaseName(folder);
    if (!install::hasOwnFolder(package) || path.size() < tail.size() ||
        path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
        throw NoRecord("its install folder '" + folder + "' is not the folder it lies in");
}

UninstallRecord checkedRecord(const package::PackageDescription& package, const std::string& installPath)
{
    UninstallRecord record;
    record.programName = package.programName();
    record.installPath = installPath;
    requireOwnFolder(package, installPath);

    const package::PackedFiles files(package);
    const std::int32_t count = files.count();
    if (count < 0)
        throw NoRecord("its file count " + std::to_string(count) + " is negative");
    for (std::int32_t file = 1; file <= count; ++file) {
        const std::string name = files.name(file);
        const std::string path = install::pathOfEntry(name);
        requireSafe(path, NameUse::File, "the file");
        files.size(file);
        for (const std::string& folder : platform::enclosingFolders(path))
            record.folders.insert(folder);
        if (package::isFolderEntry(name)) {
            record.folders.insert(path);
        } else {
            record.files.push_back(path);
        }
    }
    // The same rules for the whole table as at install time: what passed then passes now, and no
    // packed file is one of the install's own (InstallFolderNames.h), which go last.
    install::checkFileTable(files);
    files.checksums();

    record.group = package.group();
    requireSafe(record.group, NameUse::Group, "the group");
    for (const std::string& target : package.shortcutLines()) {
        if (target.empty())
            continue;
        requireSafe(target, NameUse::Shortcut, "the shortcut target");
        record.shortcuts.push_back(install::linkNameFor(target));
    }
    return record;
}

}  // namespace

package::PackageDescription loadRecord(platform::Platform& platform, const std::string& folder)
{
    const std::string path = folder + RecordName;
    config::ConfigList lines;
    try {
        lines.load(platform, path);
    } catch (const std::exception& error) {
        throw NoRecord("No installation was found in " + folder + ": " + path + " cannot be read (" + error.what() +
                       ").");
    }
    // The install saved the package's own bytes, so the record is read in the package's form.
    try {
        return package::PackageDescription::parse(std::move(lines), platform);
    } catch (const package::DamagedText& damage) {
        throw damagedRecord(folder, damage.reason());
    }
}

std::vector<std::string> madeFolders(platform::Platform& platform, const UninstallRecord& record)
{
    std::vector<std::string> made;
    try {
        made = install::readFolderRecord(platform, record.installPath);
    } catch (const std::exception& error) {
        throw damagedRecord(record.installPath, error.what(), install::FolderRecordName);
    }
    for (const std::string& folder : made) {
        if (!record.folders.contains(folder))
            throw damagedRecord(record.installPath,
                                "it names the folder '" + folder + "', which the package neither names nor needs",
                                install::FolderRecordName);
    }
    // Each folder was made after the one it lies in, so the reverse order takes each before it.
    std::reverse(made.begin(), made.end());
    return made;
}

UninstallRecord checkRecord(const package::PackageDescription& package, const std::string& installPath)
{
    try {
        return checkedRecord(package, installPath);
    } catch (const std::exception& error) {
        throw damagedRecord(installPath, error.what());
    }
}

}  // namespace install
