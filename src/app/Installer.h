#pragma once

#include "app/OpenedPackage.h"
#include "app/RunEnding.h"
#include "app/RunLog.h"
#include "install/InstallOutcome.h"
#include "install/InstallScope.h"
#include "ui/Application.h"

#include <optional>
#include <string>

namespace platform {
class Error;
class MachineScopes;
class Platform;
}  // namespace platform

namespace setup {

class TFormx;
class TInstallDirectory;
class TGaugeform;
class TULAform;

inline constexpr char ApplicationTitle[] = "Taviro Shareware Setup Program";

// The installer program: its application object and its four windows, each reachable by its
// window name from the others. `machine` starts it again elevated for a run that turns to all
// users.
class Installer {
public:
    // `package` is the one the start-up opened.
    Installer(ui::Backend& backend, platform::Platform& platform, platform::MachineScopes& machine,
              const OpenedPackage& package);

    // Start-up and the message loop: the title, the four windows in their fixed order, then
    // the user's actions until the program is ended. Returns how it ended: with switches as
    // the run's outcome says, without them always 0; in both, 1 when the program's own file
    // cannot be read or is damaged, or the package's text is, which the error box says.
    RunEnding run();

    // Ends the program once the running handler returns, as `outcome` says: the install run's
    // own end, or a user who left from a window outside it.
    void end(const install::InstallOutcome& outcome);
    // Ends the program for a user who left from a window before any copy: the welcome window's
    // Cancel, or the progress window's after a run that stopped with an error.
    void leave();

    // Ends the program before any window shows, for a package that cannot be installed as it
    // is (`damage`): the error box says why, and the run ends as one that could not start (exit
    // code 1).
    void refusePackage(const std::exception_ptr& damage);

    // The directory that the install-directory window starts in, instead of its own default.
    void presetDirectory(const std::string& directory) { presetDirectory_ = directory; }

    // The progress window's Cancel stays disabled.
    void forbidCancel() { cancelForbidden_ = true; }
    // An older version of the product may replace a newer one.
    void allowDowngrade() { downgradeAllowed_ = true; }
    bool downgradeAllowed() const { return downgradeAllowed_; }

    // Whom the install is for; the current user as ever unless set.
    void setScope(const install::InstallScope& scope) { scope_ = scope; }
    const install::InstallScope& scope() const { return scope_; }

    // The log that the run writes to; none unless one is given.
    void setLog(RunLog& log) { log_ = &log; }
    // Switches were given: the program ends with the exit codes that deployment tools read,
    // instead of 0 as a plain run does.
    void useExitCodes() { usesExitCodes_ = true; }
    RunLog& log() { return *log_; }

    ui::Application& application() { return application_; }
    platform::Platform& platform() { return application_.platform(); }
    platform::MachineScopes& machine() { return machine_; }

    // The package to install, opened at start-up: the one the program's own file carries, or
    // else the one in the directory it started in.
    const OpenedPackage& package() const { return package_; }

    TFormx& Formx() { return *formx_; }
    TInstallDirectory& InstallDirectory() { return *installDirectory_; }
    TGaugeform& Gaugeform() { return *gaugeform_; }
    TULAform& ULAform() { return *ulaform_; }

private:
    void showError(const std::exception_ptr& error);

    ui::Application application_;
    platform::MachineScopes& machine_;
    const OpenedPackage& package_;
    TFormx* formx_ = nullptr;
    TInstallDirectory* installDirectory_ = nullptr;
    TGaugeform* gaugeform_ = nullptr;
    TULAform* ulaform_ = nullptr;
    std::optional<std::string> presetDirectory_;
    install::InstallScope scope_;
    RunLog noLog_;
    RunLog* log_ = &noLog_;
    bool usesExitCodes_ = false;
    bool cancelForbidden_ = false;
    bool downgradeAllowed_ = false;
    install::InstallOutcome outcome_;
};

}  // namespace setup
