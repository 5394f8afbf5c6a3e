#pragma once

#include "platform/Error.h"

#include <string>

namespace package {
class PackedFiles;
}

namespace install {

// A file table that no install may follow. The message is why, naming the lines (counted from
// 1, as editors count them).
class UnsoundTable : public platform::Error {
public:
    using platform::Error::Error;
};

// Checks the whole file table before anything is written: every name is a path inside the
// install folder whose every part passes the name checks (a folder entry, with its final "\",
// too), none takes one of the install folder's own names (installFolderNameClash), a folder
// entry's size is 0, no path is named twice in any letter case, and no file stands where another
// entry needs a folder. Throws UnsoundTable.
void checkFileTable(const package::PackedFiles& files);

// The same, throwing the damaged-package error that the user sees.
void requireSoundFileTable(const package::PackedFiles& files);

// The path a table entry makes inside the install folder: the name without a folder entry's
// final "\".
std::string pathOfEntry(const std::string& name);

}  // namespace install
