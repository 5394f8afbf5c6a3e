#pragma once

#include <optional>
#include <string>

namespace mkpackage {

// Windows' file functions take a file's path of at most 259 characters and a new folder's of at
// most 247, counted in UTF-16 code units (see platform/PathLength.h); the installer refuses a
// package whose paths would be longer with "I/O error 206". These rules work out the paths the
// installer would use on a typical machine and say why one is too long, as a clause without a
// full stop, or nothing when it fits.

// The directory that the install-directory window offers.
inline const std::string DefaultInstallDirectory = "C:\\Program files\\";

// The Programs folder of a user whose name has 20 characters, the most Windows allows.
inline const std::string TypicalProgramsFolder =
    "C:\\Users\\" + std::string(20, 'u') + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs";

// The install folder made in the default directory.
std::optional<std::string> installFolderLengthProblem(const std::string& folderLine);

// A packed file or a folder entry installed into the default directory: the deepest folder that
// the install makes for it, which Windows creates only within the shorter limit, and the file.
std::optional<std::string> fileLengthProblem(const std::string& folderLine, const std::string& name);

// The group folder made in the typical Programs folder.
std::optional<std::string> groupLengthProblem(const std::string& group);

// The shortcut to `target`, saved in that group folder under the name of the target's last part.
std::optional<std::string> shortcutLengthProblem(const std::string& group, const std::string& target);

}  // namespace mkpackage
