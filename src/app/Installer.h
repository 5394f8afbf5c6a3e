#pragma once

#include "install/SetupImage.h"
#include "ui/Application.h"

#include <optional>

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

    ui::Application& application() { return application_; }
    platform::Platform& platform() { return application_.platform(); }

    // The package that the program's own file carries, read at start-up; nothing when the
    // package lies beside the program instead.
    const std::optional<install::EmbeddedPackage>& embeddedPackage() const { return embeddedPackage_; }

    TFormx& Formx() { return *formx_; }
    TInstallDirectory& InstallDirectory() { return *installDirectory_; }
    TGaugeform& Gaugeform() { return *gaugeform_; }
    TULAform& ULAform() { return *ulaform_; }

private:
    ui::Application application_;
    std::optional<install::EmbeddedPackage> embeddedPackage_;
    TFormx* formx_ = nullptr;
    TInstallDirectory* installDirectory_ = nullptr;
    TGaugeform* gaugeform_ = nullptr;
    TULAform* ulaform_ = nullptr;
};

}  // namespace setup
