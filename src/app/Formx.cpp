#include "app/Formx.h"

#include "windows/ConfirmExit.h"
#include "app/Installer.h"
#include "app/WizardHost.h"
#include "config/FileTable.h"
#include "install/CreateLink.h"
#include "install/InstallRun.h"
#include "platform/Platform.h"
#include "ui/Application.h"

namespace setup {

namespace {

const std::vector<ui::Binding<TFormx>> bindings{
    {"", ui::Event::Create, &TFormx::FormCreate},
    {"Go", ui::Event::Click, &TFormx::GoClick},
    {"Button1", ui::Event::Click, &TFormx::Button1Click},
};

const char* const CorruptedPackageMessage = "Config.txt is corrupted . Please use a good copy of this package ";

}  // namespace

TFormx::TFormx(Installer& installer) : Form(installer.application(), formxLayout()), installer_(installer)
{
    bind(bindings);
}

void TFormx::FormCreate()
{
    platform::Platform& platform = installer_.platform();
    StartDir = platform.currentDirectory();
    try {
        if (const auto& embedded = installer_.embeddedPackage())
            Filelist.setText(embedded->configText);
        else
            Filelist.load(platform, "config.txt");
    } catch (const std::exception&) {
        application().showInformation(CorruptedPackageMessage);
    }
    const std::string programName = Filelist.line(config::lines::ProgramName);
    setCaption(programName + "  Installation");
    Programname.setText(programName);
}

// The whole installation, in one click handler. Any error stops it where it arises and is shown
// by the error box; Start can then be pressed again to begin afresh.
void TFormx::GoClick()
{
    WizardHost host(installer_);
    install::runInstall(installer_.platform(), Filelist, StartDir, host, installer_.embeddedPackage());
}

void TFormx::Button1Click()
{
    ConfirmExit(application());
}

void TFormx::CreateLink(const std::string& group, const std::string& target, const std::string& arguments,
                        const std::string& workingDirectory, const std::string& linkName)
{
    install::createLink(installer_.platform(), group, target, arguments, workingDirectory, linkName);
}

}  // namespace setup
