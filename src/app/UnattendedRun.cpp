#include "app/UnattendedRun.h"

#include "app/Formx.h"
#include "app/LogLines.h"
#include "app/RunEnding.h"
#include "app/SilentHost.h"
#include "config/ConfigList.h"
#include "install/InstallRun.h"
#include "package/PackageCheck.h"
#include "package/PackageSource.h"
#include "package/PackageText.h"
#include "package/PublisherTexts.h"
#include "platform/Platform.h"
#include "ui/Application.h"
#include "windows/installto.h"

#include <optional>

namespace setup {

namespace {

config::ConfigList loadPackage(platform::Platform& platform, const package::PackageSource& source)
{
    config::ConfigList list;
    try {
        source.loadConfig(list, platform);
    } catch (const package::DamagedText&) {
        throw;
    } catch (const std::exception& error) {
        throw platform::Error(CorruptedPackageMessage + std::string("(") + error.what() + ")");
    }
    return list;
}

// The error that stopped the run, in the log.
void logError(RunLog& log, const std::exception_ptr& stopped)
{
    try {
        std::rethrow_exception(stopped);
    } catch (const std::exception& error) {
        log.write(std::string("Error: ") + error.what());
        if (const auto* damaged = dynamic_cast<const package::DamagedFile*>(&error))
            log.write("SHA-256 in the list: " + damaged->expected() + ", of the bytes copied: " + damaged->found());
    }
}

// The directory that the install-directory window would offer.
std::string defaultDirectory(platform::Platform& platform, const ScopeChoice& scope)
{
    if (!scope.defaultDirectory.empty())
        return scope.defaultDirectory;
    return platform.directoryExists(DefaultDirectory) ? DefaultDirectory : FallbackDirectory;
}

}  // namespace

int runUnattended(ui::Application& application, const CommandLine& line, RunLog& log, const ScopeChoice& scope)
{
    platform::Platform& platform = application.platform();
    // Outside the attempt: the progress window that the host makes keeps reading the list.
    config::ConfigList list;
    std::optional<SilentHost> host;
    install::InstallOutcome outcome;
    try {
        // A single-file setup installs what it carries; a damaged one is a failure to start.
        const auto source = package::openOwnPackage(platform);
        list = loadPackage(platform, *source);
        // Checked before anything else, as the wizard checks them before its first window.
        const package::PublisherTexts texts = package::readPublisherTexts(list, *source, platform);
        // Every size is read here, so that a damaged file table stops the run before it starts.
        log.write(packageLine(list));
        if (const auto unrecognised = unrecognisedChecksumListLine(list))
            log.write(*unrecognised);
        const std::string directory = line.directory ? *line.directory : defaultDirectory(platform, scope);
        // The install-directory window offers only directories that exist.
        if (!platform.directoryExists(directory))
            throw platform::Error("The directory " + directory + " does not exist");
        host.emplace(application, list, directory, line.display, log,
                     texts.license ? std::optional(texts.licenseSha256) : std::nullopt, line.closeApplications);
        outcome = install::runInstall(platform, list, *source, *host, scope.scope);
    } catch (const std::exception&) {
        outcome = install::InstallOutcome::failed(std::current_exception(), install::RunStage::Starting);
    }
    if (outcome.error)
        logError(log, outcome.error);
    const RunEnding ending = endingOf(outcome);
    log.write(ending.resultLine);
    return ending.code;
}

}  // namespace setup
