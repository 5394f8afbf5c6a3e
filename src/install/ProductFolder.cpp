#include "install/ProductFolder.h"

#include "package/PackageDescription.h"
#include "install/EntryRegistry.h"
#include "install/InstallFolderNames.h"
#include "install/InstallScope.h"
#include "install/InstalledEntries.h"
#include "install/UninstallEntry.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

#include <optional>
#include <vector>

namespace install {

namespace {

std::string forWhom(bool allUsers)
{
    return allUsers ? "for all users" : "for the current user";
}

// The hives in which an install of the other scope would list its entry: the user's for a run
// for all users; for a run for the current user, the machine's in both of its views, since the
// earlier install may have been of 64-bit programs or not.
std::vector<InstallScope> otherScopes(const InstallScope& scope)
{
    if (platform::isMachineHive(scope.hive))
        return {InstallScope{}};
    return {InstallScope{"", platform::RegistryHive::LocalMachine},
            InstallScope{"", platform::RegistryHive::LocalMachine64}};
}

// Refuses a folder whose install of `programName` is listed in the other scope's hive.
void requireOwnScope(platform::Platform& platform, const std::string& programName, const std::string& installPath,
                     const InstallScope& scope)
{
    for (const InstallScope& other : otherScopes(scope)) {
        EntryRegistry registry(platform, other);
        if (entriesFor(platform, registry, programName, installPath).empty())
            continue;
        const bool allUsers = platform::isMachineHive(other.hive);
        throw platform::Error("The folder " + installPath + " holds " + programName + " installed " +
                              forWhom(allUsers) + " already, so it cannot be installed into it " + forWhom(!allUsers) +
                              " . Please choose another directory, or remove " + programName + " first .");
    }
}

// The record that `installPath` holds, when it can be read.
std::optional<package::PackageDescription> savedRecord(platform::Platform& platform, const std::string& installPath)
{
    const std::string saved = installPath + RecordName;
    if (!platform.attributes(saved))
        return std::nullopt;
    try {
        return package::PackageDescription::load(platform, saved);
    } catch (const platform::Error&) {
        // Not a record that any product could be removed by: the install writes its own over it.
        return std::nullopt;
    }
}

}  // namespace

void requireFolderFreeFor(platform::Platform& platform, const package::PackageDescription& package, const std::string& installPath,
                          const InstallScope& scope)
{
    const auto record = savedRecord(platform, installPath);
    if (!record)
        return;
    const std::string installed = record->programName();
    const std::string installing = package.programName();
    if (platform::sameNameIgnoringCase(installed, installing)) {
        requireOwnScope(platform, installing, installPath, scope);
        return;
    }
    throw platform::Error("The folder " + installPath + " holds " + installed + " already, so " + installing +
                          " cannot be installed into it . Please choose another directory, or remove " + installed +
                          " first .");
}

void requireNoDowngrade(platform::Platform& platform, const package::PackageDescription& package,
                        const std::string& installPath, bool downgradeAllowed, const RunNote& note)
{
    const auto& version = package.version();
    if (!version || !hasOwnFolder(package))
        return;
    const auto record = savedRecord(platform, installPath);
    if (!record || !record->version() || !platform::sameNameIgnoringCase(record->programName(), package.programName()))
        return;
    const int step = version->compare(*record->version());
    if (step < 0 && !downgradeAllowed)
        throw NewerVersionInstalled(record->nameWithVersion() + " is already installed; this setup holds the older " +
                                    version->text() + ".");
    const std::string what = step == 0  ? "repairs it"
                             : step > 0 ? "upgrades it to " + version->text()
                                        : "replaces it with the older " + version->text() + ", as /ALLOWDOWNGRADE allows";
    note("Installed already: " + record->nameWithVersion() + "; this setup " + what);
}

}  // namespace install
