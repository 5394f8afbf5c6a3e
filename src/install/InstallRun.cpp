#include "install/InstallRun.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/Extraction.h"
#include "install/InstallPath.h"
#include "install/LogPlace.h"
#include "install/LongPath.h"
#include "install/PackageCheck.h"
#include "install/RunHost.h"
#include "install/Shortcuts.h"
#include "install/UninstallEntry.h"
#include "install/UserLeft.h"
#include "platform/Platform.h"

namespace install {

namespace {

using Ending = InstallOutcome::Ending;

// The run's steps in their order; `stage` follows them, for an error's outcome.
Ending install(platform::Platform& platform, const config::ConfigList& list, const std::string& startDirectory,
               RunHost& host, const std::optional<EmbeddedPackage>& embedded, RunStage& stage)
{
    platform.setCurrentDirectory(startDirectory);
    // Read only: packages on read-only media or with read-only files must still install.
    const auto data = embedded ? openEmbeddedData(platform, *embedded) : platform.openForReading("installdat.dat");
    checkPackageBeforeCopying(list, *data);

    if (host.agree() == Answer::Leave)
        return Ending::LeftBeforeCopy;
    stage = RunStage::Choosing;
    const auto target = host.chooseDirectory();
    if (!target)
        return Ending::LeftBeforeCopy;
    const std::string installPath =
        resolveInstallPath(platform, host, target->drive, target->directory, list.line(config::lines::InstallFolder));
    const auto log = host.logFile();
    if (log)
        requireLogElsewhere(platform, list, installPath, *log);

    stage = RunStage::Copying;
    ProgressView& progress = host.showProgress();
    if (list.integer(config::lines::FileCount) > 0)
        extractFiles(*data, installPath, list, platform, progress, log);
    data->close();

    createShortcuts(platform, list, installPath);
    const std::string record = installPath + "config.txt";
    namingLongPath(record, [&] { list.save(platform, record); });
    registerUninstaller(platform, list, installPath, embedded);

    const std::string programName = list.line(config::lines::ProgramName);
    host.inform(programName + " can be found on your startbar under " + list.line(config::lines::Group) + " . ");
    host.inform(programName + " has been successfully created ! ");
    stage = RunStage::Finished;
    return Ending::Installed;
}

}  // namespace

InstallOutcome runInstall(platform::Platform& platform, const config::ConfigList& list,
                          const std::string& startDirectory, RunHost& host,
                          const std::optional<EmbeddedPackage>& embedded)
{
    RunStage stage = RunStage::Starting;
    try {
        return {install(platform, list, startDirectory, host, embedded, stage), nullptr, stage};
    } catch (const UserLeft&) {
        return {Ending::LeftDuringCopy, nullptr, stage};
    } catch (const std::exception&) {
        return InstallOutcome::failed(std::current_exception(), stage);
    }
}

}  // namespace install
