#include "windows/Progressor.h"

#include "windows/ConfirmExit.h"
#include "config/ConfigList.h"
#include "config/FileTable.h"

namespace setup {

namespace {

const std::vector<ui::Binding<TGaugeform>> bindings{
    {"", ui::Event::Create, &TGaugeform::FormCreate},
    {"Cancel", ui::Event::Click, &TGaugeform::CancelClick},
};

}  // namespace

TGaugeform::TGaugeform(ui::Application& application, const config::ConfigList& list)
    : Form(application, gaugeformLayout()), list_(list)
{
    bind(bindings);
}

void TGaugeform::FormCreate()
{
    const std::string programName = list_.line(config::lines::ProgramName);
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
