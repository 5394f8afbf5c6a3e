#pragma once

#include <string>

namespace ui {
class Application;
}

namespace setup {

inline const std::string IncompleteInstallQuestion = "The installation is incomplete . Are you sure you wish to exit ?";

// Asks whether to leave the installer. "Yes" ends the program at once; "No" returns with
// nothing changed.
void ConfirmExit(ui::Application& application, const std::string& question = IncompleteInstallQuestion);

}  // namespace setup
