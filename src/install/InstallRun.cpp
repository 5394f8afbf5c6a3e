#include "install/InstallRun.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/Extraction.h"
#include "install/InstallPath.h"
#include "install/LogPlace.h"
#include "install/LongPath.h"
#include "install/PathLengthCheck.h"
#include "install/ProductFolder.h"
#include "install/RunHost.h"
#include "install/Shortcuts.h"
#include "install/UninstallEntry.h"
#include "install/UserLeft.h"
#include "package/PackageCheck.h"
#include "package/PackageSource.h"
#include "package/PackedFiles.h"
#include "platform/Platform.h"

namespace install {

namespace {

using Ending = InstallOutcome::Ending;

// The run's steps in their order; `stage` follows them, for an error's outcome.
Ending install(platform::Platform& platform, const config::ConfigList& list, const package::PackageSource& source,
               RunHost& host, const InstallScope& scope, RunStage& stage)
{
    platform.setCurrentDirectory(source.startDirectory());
    const auto data = source.openData(platform);
    const package::PackedFiles files(list);
    package::checkPackageBeforeCopying(files, *data);

    if (host.agree() == Answer::Leave)
        return Ending::LeftBeforeCopy;
    stage = RunStage::Choosing;
    const auto target = host.chooseDirectory();
    if (!target)
        return Ending::LeftBeforeCopy;
    const std::string installPath =
        resolveInstallPath(platform, host, target->drive, target->directory, list.line(config::lines::InstallFolder));
    requirePathsFit(platform, list, files, installPath, scope);
    createInstallFolder(platform, installPath);
    const auto log = host.logFile();
    if (log)
        requireLogElsewhere(platform, files, installPath, *log);
    requireFolderFreeFor(platform, list, installPath);

    stage = RunStage::Copying;
    ProgressView& progress = host.showProgress();
    if (files.count() > 0)
        extractFiles(*data, installPath, files, platform, progress, log);
    data->close();

    createShortcuts(platform, list, installPath, scope);
    const std::string record = installPath + "config.txt";
    namingLongPath(record, [&] { list.save(platform, record); });
    registerUninstaller(platform, list, files, installPath, source, scope);

    const std::string programName = list.line(config::lines::ProgramName);
    host.inform(programName + " can be found on your startbar under " + list.line(config::lines::Group) + " . ");
    host.inform(programName + " has been successfully created ! ");
    stage = RunStage::Finished;
    return Ending::Installed;
}

}  // namespace

InstallOutcome runInstall(platform::Platform& platform, const config::ConfigList& list,
                          const package::PackageSource& source, RunHost& host, const InstallScope& scope)
{
    RunStage stage = RunStage::Starting;
    try {
        return {install(platform, list, source, host, scope, stage), nullptr, stage};
    } catch (const UserLeft&) {
        return {Ending::LeftDuringCopy, nullptr, stage};
    } catch (const std::exception&) {
        return InstallOutcome::failed(std::current_exception(), stage);
    }
}

}  // namespace install
