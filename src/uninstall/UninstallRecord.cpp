#include "uninstall/UninstallRecord.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/SafeName.h"
#include "install/Shortcuts.h"
#include "install/UninstallEntry.h"
#include "package/PackageCheck.h"
#include "package/PackageText.h"
#include "platform/AsciiCase.h"
#include "platform/EntryPath.h"
#include "platform/UnicodeCase.h"

namespace uninstall {

namespace {

using install::NameUse;

void requireSafe(const std::string& name, NameUse use, const std::string& what)
{
    if (!install::isSafeName(name, use))
        throw NoRecord("it names " + what + " '" + name + "', which could lead outside its folder");
}

// The installer makes no folder inside the install folder, so every name of a file there is
// one plain name.
void requirePlain(const std::string& name, NameUse use, const std::string& what)
{
    requireSafe(name, use, what);
    if (!platform::isPlainName(name))
        throw NoRecord("it names " + what + " '" + name + "', which is not a file of the install folder itself");
}

// No packed file is the record itself or the uninstaller: the install wrote those after the
// packed files, and they go last.
void requirePackedFile(const std::string& name)
{
    requirePlain(name, NameUse::File, "the file");
    if (install::isUninstallerName(name) || platform::sameNameIgnoringCase(name, RecordName))
        throw NoRecord("it names the file '" + name + "', which no install leaves as a packed file");
}

// A message joined to another keeps one full stop between them.
std::string withFullStop(const std::string& text)
{
    return !text.empty() && text.back() == '.' ? text : text + ".";
}

NoRecord damagedRecord(const std::string& installPath, const std::string& why)
{
    return NoRecord("The record of the installation, " + installPath + RecordName + ", is damaged: " +
                    withFullStop(why) + " Nothing was removed.");
}

// The folder's own name must be the end of its path: a list that names another folder was
// not saved by the install that made this one.
void requireOwnFolder(const config::ConfigList& list, const std::string& installPath)
{
    const std::string folder = list.line(config::lines::InstallFolder);
    requireSafe(folder, NameUse::InstallFolder, "the install folder");
    const std::string path = platform::upperCaseName(installPath);
    const std::string tail = "\\" + platform::upperCaseName(folder);
    if (!install::hasOwnFolder(list) || path.size() < tail.size() ||
        path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
        throw NoRecord("its install folder '" + folder + "' is not the folder it lies in");
}

UninstallRecord checkedRecord(const config::ConfigList& list, const std::string& installPath)
{
    UninstallRecord record;
    record.programName = list.line(config::lines::ProgramName);
    record.installPath = installPath;
    requireOwnFolder(list, installPath);

    const std::int32_t count = list.integer(config::lines::FileCount);
    if (count < 0)
        throw NoRecord("its file count " + std::to_string(count) + " is negative");
    for (std::int32_t file = 1; file <= count; ++file) {
        const std::string name = list.line(config::lines::fileName(file));
        requirePackedFile(name);
        list.integer(config::lines::fileSize(file));
        record.files.push_back(name);
    }
    package::packageChecksums(list);

    record.group = list.line(config::lines::Group);
    requireSafe(record.group, NameUse::Group, "the group");
    for (std::size_t line = config::lines::FirstShortcut; line <= config::lines::LastShortcut; ++line) {
        const std::string target = list.line(line);
        if (target.empty())
            continue;
        requirePlain(target, NameUse::Shortcut, "the shortcut target");
        record.shortcuts.push_back(install::linkNameFor(target));
    }
    return record;
}

}  // namespace

config::ConfigList loadRecord(platform::Platform& platform, const std::string& folder)
{
    const std::string path = folder + RecordName;
    config::ConfigList list;
    try {
        list.load(platform, path);
    } catch (const std::exception& error) {
        throw NoRecord("No installation was found in " + folder + ": " + path + " cannot be read (" + error.what() +
                       ").");
    }
    // The install saved the package's own bytes, so the record is read in the package's form.
    try {
        package::readPackageText(list, platform);
    } catch (const package::DamagedText& damage) {
        throw damagedRecord(folder, damage.reason());
    }
    return list;
}

UninstallRecord checkRecord(const config::ConfigList& list, const std::string& installPath)
{
    try {
        return checkedRecord(list, installPath);
    } catch (const std::exception& error) {
        throw damagedRecord(installPath, error.what());
    }
}

}  // namespace uninstall
