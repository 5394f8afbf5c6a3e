/*
 * Passes the question to the application and returns its answer unchanged.
 */
#include "windows/ConfirmExit.h"

#include "ui/Application.h"

namespace setup {

bool ConfirmExit(ui::Application& application, const std::string& question)
{
    return application.confirm(question);
}

}  // namespace setup
