#include "app/Formx.h"

#include "app/ConfirmExit.h"
#include "app/Installer.h"
#include "config/FileTable.h"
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
        Filelist.load(platform, "config.txt");
    } catch (const std::exception&) {
        application().showInformation(CorruptedPackageMessage);
    }
    const std::string programName = Filelist.line(config::lines::ProgramName);
    setCaption(programName + "  Installation");
    Programname.setText(programName);
}

void TFormx::Button1Click()
{
    ConfirmExit(application());
}

}  // namespace setup
