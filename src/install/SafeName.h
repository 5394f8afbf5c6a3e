#pragma once

#include <string>

namespace install {

// The uses of a name taken from a package, each of which must stay inside its folder.
enum class NameUse {
    File,           // a packed file, inside the install folder
    Shortcut,       // a shortcut target, inside the install folder
    InstallFolder,  // the install folder, inside the chosen directory; may end in "\" or be empty
    Group,          // the Start-menu group, inside the Programs folder; may be empty
};

// True when `name`, UTF-8, is a relative path that cannot leave its folder or reach anything but
// a plain file or folder: no root or drive, no ":", no "." or ".." component nor one ending in
// "." or " ", no device name, no control character (C0, DEL or C1) or any of * ? " < > | /.
// Letters of every script are ordinary characters.
bool isSafeName(const std::string& name, NameUse use);

// Throws the "Invalid filename" I/O error for a name that isSafeName refuses.
void requireSafeName(const std::string& name, NameUse use);

}  // namespace install
