#include "windows/Ula.h"

#include "windows/ConfirmExit.h"
#include "config/ConfigList.h"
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

TULAform::TULAform(ui::Application& application, const config::ConfigList& list)
    : Form(application, ulaformLayout()), list_(list)
{
    bind(bindings);
}

void TULAform::FormCreate()
{
    Agreement.setLine(1, list_.line(config::lines::ProgramName));
}

void TULAform::AgreeClick()
{
    close();
}

void TULAform::DisagreeClick()
{
    if (ConfirmExit(application(), RefusalQuestion))
        leaveModal();
}

}  // namespace setup
