#include "app/UnattendedRun.h"

#include "app/Formx.h"
#include "app/LogLines.h"
#include "app/RunEnding.h"
#include "app/SilentHost.h"
#include "install/InstallRun.h"
#include "package/PackageCheck.h"
#include "platform/Platform.h"
#include "ui/Application.h"
#include "windows/installto.h"

#include <optional>

namespace setup {

namespace {

// A package that cannot be installed as it is fails the run before it starts.
void requireInstallable(const OpenedPackage& package)
{
    if (package.problem == OpenedPackage::Problem::None)
        return;
    if (package.problem != OpenedPackage::Problem::Unreadable)
        std::rethrow_exception(package.error);
    try {
        std::rethrow_exception(package.error);
    } catch (const std::exception& error) {
        throw platform::Error(CorruptedPackageMessage + std::string("(") + error.what() + ")");
    }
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

int runUnattended(ui::Application& application, const CommandLine& line, RunLog& log, const ScopeChoice& scope,
                  const OpenedPackage& package)
{
    platform::Platform& platform = application.platform();
    std::optional<SilentHost> host;
    install::InstallOutcome outcome;
    try {
        // A single-file setup installs what it carries; a damaged one is a failure to start, and
        // so are damaged texts, checked before anything else as the wizard checks them before
        // its first window.
        requireInstallable(package);
        const package::PackageDescription& description = package.description;
        const package::PublisherTexts& texts = package.texts;
        // Every size is read here, so that a damaged file table stops the run before it starts.
        log.write(packageLine(description));
        if (const auto unrecognised = unrecognisedChecksumListLine(description))
            log.write(*unrecognised);
        const std::string directory = line.directory ? *line.directory : defaultDirectory(platform, scope);
        // The install-directory window offers only directories that exist.
        if (!platform.directoryExists(directory))
            throw platform::Error("The directory " + directory + " does not exist");
        host.emplace(application, description, directory, line, log,
                     texts.license ? std::optional(texts.licenseSha256) : std::nullopt);
        outcome = install::runInstall(platform, description, *package.source, *host, scope.scope);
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
