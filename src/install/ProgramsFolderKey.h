#pragma once

#include <string>

namespace install {

// Where the registry names the user's Start-menu Programs folder: the string value "Programs"
// in the subkey "Shell Folders" of this key under the current user's hive.
inline constexpr char ExplorerKey[] = "Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer";
inline constexpr char ShellFoldersKey[] = "Shell Folders";
inline constexpr char ProgramsValue[] = "Programs";
// The key that holds it.
inline std::string shellFoldersPath()
{
    return std::string(ExplorerKey) + "\\" + ShellFoldersKey;
}

}  // namespace install
