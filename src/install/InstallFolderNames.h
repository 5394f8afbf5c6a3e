#pragma once

#include <optional>
#include <string>

namespace install {

// The names the install gives its own files in the install folder. They are the installer's,
// not the package's: a packed file or folder under one of them, in any letter case, would stand
// where the install writes its records or its uninstaller, or be taken for a partial file and
// removed, so the installer refuses such a table before it writes anything and mkpackage refuses
// to build one (both through installFolderNameClash).

// The record: the package's configuration, saved once the files are in.
inline constexpr char RecordName[] = "config.txt";

// The uninstaller: the installer's own program, copied in under this name.
constexpr char UninstallerName[] = "uninstall.exe";
bool isUninstallerName(const std::string& name);

// The folder record (see FolderRecord.h).
inline constexpr char FolderRecordName[] = "uninstall-folders.txt";
bool isFolderRecordName(const std::string& name);

// A file is written under a partial name in its destination's folder and moved into place whole
// (see PartialFile.h). The name is "~t", five hexadecimal digits and ".tmp": eleven units, which
// fit in every folder that Windows lets be made (its path has at most 247, and "\" and the name
// then make 259).
constexpr unsigned PartialFileNumbers = 1u << 20;

// The partial name of `number`'s last five hexadecimal digits, leading zeros included.
std::string partialFileName(unsigned number);

// Whether the last part of `path` has a partial file's form, in any letter case.
bool isPartialFileName(const std::string& path);

// Why the table's path `path` (inside the install folder, a folder's without its final "\") may
// not be installed: its first part is the record's, the uninstaller's or the folder record's
// name, or one of its parts has a partial file's form. The reason reads after "which" or "it";
// nothing when the path is free of them.
std::optional<std::string> installFolderNameClash(const std::string& path);

}  // namespace install
