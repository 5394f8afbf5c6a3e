#pragma once

#include <string>

namespace install {

// Where the registry names the user's Start-menu Programs folder: the string value "Programs"
// in the subkey "Shell Folders" of this key under the current user's hive.
inline const std::string ExplorerKey = "Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer";
inline const std::string ShellFoldersKey = "Shell Folders";
inline const std::string ProgramsValue = "Programs";
// The key that holds it.
inline const std::string ShellFoldersPath = ExplorerKey + "\\" + ShellFoldersKey;

}  // namespace install
