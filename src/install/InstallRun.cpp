#include "install/InstallRun.h"

#include "package/PackageDescription.h"
#include "install/EarlierVersion.h"
#include "install/Extraction.h"
#include "install/FileTableCheck.h"
#include "install/FilesInUseCheck.h"
#include "install/FolderRecord.h"
#include "install/InstallPath.h"
#include "install/LogPlace.h"
#include "install/LongPath.h"
#include "install/PartialFile.h"
#include "install/PathLengthCheck.h"
#include "install/ProductFolder.h"
#include "install/RunHost.h"
#include "install/Shortcuts.h"
#include "install/UninstallEntry.h"
#include "install/UserLeft.h"
#include "package/PackageCheck.h"
#include "package/PackageSource.h"
#include "package/PackedFiles.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <optional>
#include <string>
#include <vector>

namespace install {

namespace {

using Ending = InstallOutcome::Ending;

// Whether the install folder was made; false when the user turns to all users or to another
// directory instead of a folder that needs administrator rights (`handedOver` says which).
bool madeInstallFolder(platform::Platform& platform, RunHost& host, const InstallScope& scope,
                       const std::string& directory, const std::string& installPath, std::optional<int>& handedOver)
{
    try {
        createInstallFolder(platform, installPath);
        return true;
    } catch (const platform::IoError& error) {
        if (error.code() != platform::WindowsError::AccessDenied || !scope.mayTurnToAllUsers)
            throw;
    }
    handedOver = host.offerAllUsers(directory);
    return false;
}

// The run's steps in their order; `stage` follows them, for an error's outcome; `exitCode` is
// that of a run that went on for all users in its stead; `closedApplications` tells that
// applications were closed for the copy.
Ending install(platform::Platform& platform, const package::PackageDescription& package, const package::PackageSource& source,
               RunHost& host, const InstallScope& scope, RunStage& stage, int& exitCode, bool& closedApplications)
{
    platform.setCurrentDirectory(source.startDirectory());
    const auto data = source.openData(platform);
    const package::PackedFiles files(package);
    package::checkPackageBeforeCopying(files, *data);

    if (host.agree() == Answer::Leave)
        return Ending::LeftBeforeCopy;
    stage = RunStage::Choosing;
    std::string installPath;
    for (bool made = false; !made;) {
        const auto target = host.chooseDirectory();
        if (!target)
            return Ending::LeftBeforeCopy;
        installPath = resolveInstallPath(platform, host, target->drive, target->directory,
                                         package.installFolder());
        requireSoundFileTable(files);
        requireDistinctShortcuts(package);
        requirePathsFit(platform, package, files, installPath, scope);
        requireProgramsFolder(platform, package, scope);
        std::optional<int> handedOver;
        made = madeInstallFolder(platform, host, scope, target->directory, installPath, handedOver);
        if (handedOver) {
            exitCode = *handedOver;
            return Ending::HandedOver;
        }
    }
    const auto log = host.logFile();
    if (log)
        requireLogElsewhere(platform, files, installPath, *log);
    requireFolderFreeFor(platform, package, installPath, scope);
    const RunNote note = [&](const std::string& line) { host.note(line); };
    requireNoDowngrade(platform, package, installPath, host.allowsDowngrade(), note);
    const FilesFreed freed = freeFilesInUse(platform, host, filesToReplace(platform, files, installPath));
    closedApplications = freed.closedApplications;
    if (freed.left)
        return Ending::LeftBeforeCopy;
    const auto earlier = findEarlierVersion(platform, package, installPath, note);

    stage = RunStage::Copying;
    ProgressView& progress = host.showProgress();
    std::vector<std::string> madeFolders;
    if (files.count() > 0)
        madeFolders = extractFiles(*data, installPath, files, platform, progress, log);
    data->close();

    createShortcuts(platform, package, installPath, scope);
    const std::string record = installPath + RecordName;
    namingLongPath(record, [&] { saveWhole(platform, package.savedText(), record); });
    if (earlier) {
        // The new records are saved before anything of the earlier version goes, so that a run
        // that stops in between leaves records that name only what is there or was left over.
        const UninstallRecord next = checkRecord(package, installPath);
        saveFolderRecord(platform, installPath, foldersMadeSoFar(*earlier, next, madeFolders));
        removeLeftovers(platform, *earlier, next, scope, note);
    } else {
        saveFolderRecord(platform, installPath, madeFolders);
    }
    registerUninstaller(platform, package, files, installPath, source, scope);

    const std::string programName = package.programName();
    host.inform(programName + " can be found on your startbar under " + package.group() + " . ");
    host.inform(programName + " has been successfully created ! ");
    stage = RunStage::Finished;
    return Ending::Installed;
}

// The install has ended either way, so an application that does not start again is only the
// user's to start; the log, where there is one, has the system's reason.
void restartClosedApplications(platform::Platform& platform)
{
    try {
        platform.restartApplications();
    } catch (const platform::Error&) {
    }
}

}  // namespace

InstallOutcome runInstall(platform::Platform& platform, const package::PackageDescription& package,
                          const package::PackageSource& source, RunHost& host, const InstallScope& scope)
{
    RunStage stage = RunStage::Starting;
    int exitCode = 0;
    bool closedApplications = false;
    InstallOutcome outcome;
    try {
        const Ending ending = install(platform, package, source, host, scope, stage, exitCode, closedApplications);
        outcome = {ending, nullptr, stage, exitCode};
    } catch (const UserLeft&) {
        outcome = {Ending::LeftDuringCopy, nullptr, stage};
    } catch (const std::exception&) {
        outcome = InstallOutcome::failed(std::current_exception(), stage);
    }
    // However the copy ended, the user gets back the applications that were closed for it.
    if (closedApplications)
        restartClosedApplications(platform);
    return outcome;
}

}  // namespace install
