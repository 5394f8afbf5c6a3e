#include "windows/Progressor.h"

#include "app/ConfirmExit.h"
#include "app/Formx.h"
#include "app/Installer.h"
#include "config/FileTable.h"

namespace setup {

namespace {

const std::vector<ui::Binding<TGaugeform>> bindings{
    {"", ui::Event::Create, &TGaugeform::FormCreate},
    {"Cancel", ui::Event::Click, &TGaugeform::CancelClick},
};

}  // namespace

TGaugeform::TGaugeform(Installer& installer) : Form(installer.application(), gaugeformLayout()), installer_(installer)
{
    bind(bindings);
}

void TGaugeform::FormCreate()
{
    const std::string programName = installer_.Formx().Filelist.line(config::lines::ProgramName);
    Name.setText(programName);
    Namelabel.setText(programName);
}

void TGaugeform::CancelClick()
{
    ConfirmExit(application());
}

void TGaugeform::showNow()
{
    show();
    repaint();
}

}  // namespace setup
