#pragma once

#include <string>

namespace ui {
class Application;
}

namespace install {

// Works out the folder to install into from the drive selector's letter `drive` (lower case),
// the directory list's directory `directory` and the install folder's name `folder`, and
// creates it, one level, if it is missing. Joins are plain: the folder's name is appended as it
// stands, so a name ending in "\" makes a path ending in "\".
std::string resolveInstallPath(ui::Application& application, char drive, const std::string& directory,
                               const std::string& folder);

}  // namespace install
