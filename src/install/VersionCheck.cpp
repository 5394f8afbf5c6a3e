/*
 * Decides whether a setup may go over what its folder already holds. The record in the folder is
 * loaded as a package description, and the two versions are compared. Where there is nothing to
 * compare, the function returns without a note; otherwise it either calls `note` once or throws.
 */
#include "install/VersionCheck.h"

#include "install/InstallFolderNames.h"
#include "install/UninstallEntry.h"
#include "package/PackageDescription.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

namespace install {

void requireNoDowngrade(platform::Platform& platform, const package::PackageDescription& package,
                        const std::string& installPath, bool downgradeAllowed, const RunNote& note)
{
    const auto& version = package.version();
    if (!version || !hasOwnFolder(package) || !platform.attributes(installPath + RecordName))
        return;
    package::PackageDescription installed;
    try {
        installed = package::PackageDescription::load(platform, installPath + RecordName);
    } catch (const platform::Error&) {
        // A record that cannot be read says no version: the earlier version's own check tells why.
        return;
    }
    // Versions of different products say nothing about each other, so another program's record in
    // this folder blocks nothing.
    if (!installed.version() || !platform::sameNameIgnoringCase(installed.programName(), package.programName()))
        return;
    const std::string was = installed.nameWithVersion();
    // The sign is seen from the new package: 2.0 over an installed 1.5 gives a positive step.
    const int step = version->compare(*installed.version());
    if (step == 0) {
        note("Installed already: " + was + "; this setup repairs it");
    } else if (step > 0) {
        note("Installed already: " + was + "; this setup upgrades it to " + version->text());
    } else if (downgradeAllowed) {
        note("Installed already: " + was + "; this setup replaces it with the older " + version->text() +
             ", as /ALLOWDOWNGRADE allows");
    } else {
        throw NewerVersionInstalled(was + " is already installed; this setup holds the older " + version->text() +
                                    ".");
    }
}

}  // namespace install
