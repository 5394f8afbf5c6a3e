#include "windows/ConfirmExit.h"

#include "ui/Application.h"

namespace setup {

void ConfirmExit(ui::Application& application, const std::string& question)
{
    if (application.confirm(question))
        application.halt();
}

}  // namespace setup
