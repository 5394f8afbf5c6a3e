#include "app/UnattendedRun.h"

#include "app/ExitCode.h"
#include "app/Formx.h"
#include "app/SilentHost.h"
#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "install/InstallRun.h"
#include "platform/Platform.h"
#include "ui/Application.h"
#include "windows/installto.h"

#include <algorithm>
#include <optional>

namespace setup {

namespace {

config::ConfigList loadPackage(platform::Platform& platform)
{
    config::ConfigList list;
    try {
        list.load(platform, "config.txt");
    } catch (const std::exception& error) {
        throw platform::Error(CorruptedPackageMessage + std::string("(") + error.what() + ")");
    }
    return list;
}

// Reads every size in the file table, so that a damaged table stops the run before it starts.
std::string packageSummary(const config::ConfigList& list)
{
    const std::int32_t files = list.integer(config::lines::FileCount);
    std::int64_t bytes = 0;
    for (std::int32_t file = 1; file <= files; ++file)
        bytes += std::max<std::int32_t>(0, list.integer(config::lines::fileSize(file)));
    return "Package: " + list.line(config::lines::ProgramName) + ", " + std::to_string(files) + " files, " +
           std::to_string(bytes) + " bytes";
}

// The directory that the install-directory window would offer.
std::string defaultDirectory(platform::Platform& platform)
{
    return platform.directoryExists(DefaultDirectory) ? DefaultDirectory : FallbackDirectory;
}

}  // namespace

int runUnattended(ui::Application& application, const CommandLine& line, RunLog& log)
{
    platform::Platform& platform = application.platform();
    // Outside the attempt: the progress window that the host makes keeps reading the list.
    config::ConfigList list;
    std::optional<SilentHost> host;
    try {
        const std::string startDirectory = platform.currentDirectory();
        list = loadPackage(platform);
        log.write(packageSummary(list));
        const std::string directory = line.directory ? *line.directory : defaultDirectory(platform);
        // The install-directory window offers only directories that exist.
        if (!platform.directoryExists(directory))
            throw platform::Error("The directory " + directory + " does not exist");
        host.emplace(application, list, directory, line.display, log);
        install::runInstall(platform, list, startDirectory, *host);
        log.write(resultLine(Installed));
        return Installed;
    } catch (const std::exception& error) {
        const ExitCode code = exitCodeFor(error, host ? host->stage() : RunStage::Starting);
        try {
            log.write(std::string("Error: ") + error.what());
            log.write(resultLine(code));
        } catch (const std::exception&) {
            // The log's own failure has nowhere to go; the exit code still tells what happened.
        }
        return code;
    }
}

}  // namespace setup
