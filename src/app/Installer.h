#pragma once

#include "app/RunLog.h"
#include "package/PackageSource.h"
#include "ui/Application.h"

#include <optional>
#include <string>

namespace platform {
class Platform;
}

namespace setup {

class TFormx;
class TInstallDirectory;
class TGaugeform;
class TULAform;

inline const std::string ApplicationTitle = "Taviro Shareware Setup Program";

// The installer program: its application object and its four windows, each reachable by its
// window name from the others.
class Installer {
public:
    Installer(ui::Backend& backend, platform::Platform& platform);

    // Start-up and the message loop: the title, the four windows in their fixed order, then
    // the user's actions until the application is told to terminate. Returns the exit code: 0,
    // or 1 when the program's own file cannot be read or is damaged, which the error box says.
    int run();

    // The directory that the install-directory window starts in, instead of its own default.
    void presetDirectory(const std::string& directory) { presetDirectory_ = directory; }

    // The log that the run writes to; none unless one is given.
    void setLog(RunLog& log) { log_ = &log; }
    // Switches were given: leaving ends the program with the exit codes that deployment tools
    // read, instead of 0 as a plain run does.
    void useExitCodes();
    bool usesExitCodes() const { return usesExitCodes_; }
    RunLog& log() { return *log_; }

    ui::Application& application() { return application_; }
    platform::Platform& platform() { return application_.platform(); }

    // The package to install, opened at start-up: the one the program's own file carries, or
    // else the one in the directory it started in.
    const package::PackageSource& package() const { return *package_; }

    TFormx& Formx() { return *formx_; }
    TInstallDirectory& InstallDirectory() { return *installDirectory_; }
    TGaugeform& Gaugeform() { return *gaugeform_; }
    TULAform& ULAform() { return *ulaform_; }

private:
    ui::Application application_;
    std::unique_ptr<package::PackageSource> package_;
    TFormx* formx_ = nullptr;
    TInstallDirectory* installDirectory_ = nullptr;
    TGaugeform* gaugeform_ = nullptr;
    TULAform* ulaform_ = nullptr;
    std::optional<std::string> presetDirectory_;
    RunLog noLog_;
    RunLog* log_ = &noLog_;
    bool usesExitCodes_ = false;
};

}  // namespace setup
