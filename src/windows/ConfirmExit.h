#pragma once

#include <string>

namespace ui {
class Application;
}

namespace setup {

inline constexpr char IncompleteInstallQuestion[] = "The installation is incomplete . Are you sure you wish to exit ?";

// Asks whether to leave the installer: true for "Yes", after which the caller ends the program
// without doing anything more; "No" leaves everything as it was.
[[nodiscard]] bool ConfirmExit(ui::Application& application, const std::string& question = IncompleteInstallQuestion);

}  // namespace setup
