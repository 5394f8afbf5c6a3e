// Replacing a file whole, as Windows moves one file over another on the same volume.
#include "platform/sim/SimPlatform.h"

#include "platform/AsciiCase.h"
#include "platform/Error.h"
#include "platform/sim/HostErrors.h"
#include "platform/sim/PathLimits.h"
#include "platform/sim/ReadOnly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace platform::sim {

using Kind = HostEntry::Kind;

namespace {

// Moves the host file `from` to `to`, in one step for whoever looks at `to`. A file that stands
// there is exchanged with the new one and then removed, rather than renamed over: ext4 writes a
// file's data out at once when it is renamed over another (its guard for programs that never
// flush), which made an install over an earlier version pay a wait per file that Windows does
// not. A host that cannot exchange names gets the plain rename.
void moveOver(const std::string& from, const std::string& to, bool replacing)
{
    if (replacing && renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
        if (unlink(from.c_str()) != 0)
            throwHostError();
        return;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throwHostError();
}

}  // namespace

// As MoveFileExW with MOVEFILE_REPLACE_EXISTING answers on Windows:
// 1. A missing source is "File not found" and a source that is a folder is refused: the call
//    replaces files only.
// 2. A target that is a folder, read-only or the running program's image is access denied, one
//    that another program holds open is a sharing violation, and both files stay as they were.
// 3. Another drive is ERROR_NOT_SAME_DEVICE (17): a move between volumes would be a copy, which
//    could be cut off half way.
void SimPlatform::replaceFile(const std::string& source, const std::string& target)
{
    const auto from = resolve(source, MaxPathLength);
    const auto to = resolve(target, MaxPathLength);
    const auto moved = locator_.locate(from);
    switch (moved.kind) {
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    case Kind::Missing: throw IoError(WindowsError::FileNotFound);
    case Kind::Directory: throw IoError(WindowsError::AccessDenied);
    case Kind::File: break;
    }
    if (lowerAscii(from.drive) != lowerAscii(to.drive))
        throw IoError(WindowsError::NotSameDevice);
    const auto replaced = locator_.locate(to);
    switch (replaced.kind) {
    case Kind::MissingFolder: throw IoError(WindowsError::PathNotFound);
    case Kind::Directory: throw IoError(WindowsError::AccessDenied);
    case Kind::File:
        if (isReadOnly(replaced.status) || isRunningProgram(replaced))
            throw IoError(WindowsError::AccessDenied);
        requireNotHeld(to);
        break;
    case Kind::Missing: requireHostCanHold(to); break;
    }
    rights_.requireWritable(from);
    rights_.requireWritable(to);
    struct stat folderBefore {};
    const std::string folder = moved.path.substr(0, moved.path.rfind('/'));
    if (stat(folder.c_str(), &folderBefore) != 0)
        throwHostError();
    moveOver(moved.path, replaced.path, replaced.kind == Kind::File);
    locator_.renamed(moved, replaced, folderBefore);
}

}  // namespace platform::sim
