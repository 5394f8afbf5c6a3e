#include "windows/Ula.h"

#include "app/ConfirmExit.h"
#include "app/Formx.h"
#include "app/Installer.h"
#include "config/FileTable.h"

namespace setup {

namespace {

const std::vector<ui::Binding<TULAform>> bindings{
    {"", ui::Event::Create, &TULAform::FormCreate},
    {"Agree", ui::Event::Click, &TULAform::AgreeClick},
    {"Disagree", ui::Event::Click, &TULAform::DisagreeClick},
};

const char* const RefusalQuestion = "If you do not agree then the installation will be incomplete  .";

}  // namespace

TULAform::TULAform(Installer& installer) : Form(installer.application(), ulaformLayout()), installer_(installer)
{
    bind(bindings);
}

void TULAform::FormCreate()
{
    Agreement.setLine(1, installer_.Formx().Filelist.line(config::lines::ProgramName));
}

void TULAform::AgreeClick()
{
    close();
}

void TULAform::DisagreeClick()
{
    ConfirmExit(application(), RefusalQuestion);
}

}  // namespace setup
