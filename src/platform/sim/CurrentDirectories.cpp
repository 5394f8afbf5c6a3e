/*
 * Remembers one current directory for each drive, keyed by the lower-case letter, and turns a path
 * into a full one. resolve picks a starting directory from the path's drive and leading separator,
 * then appendNames applies the remaining names to it. moveTo changes both the current drive and
 * that drive's remembered directory, which later calls of resolve start from.
 */
#include "platform/sim/CurrentDirectories.h"

#include "platform/Error.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <string_view>

namespace platform::sim {
namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool isDriveLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What Windows refuses in a name, with error 123. Kept apart from platform/WindowsNames.h on
// purpose, like the device names (DeviceNames.h): the installer's stricter rule is tested against
// this one.
bool isForbiddenInName(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
}

void appendNames(WindowsPath& base, std::string_view relative)
{
    std::size_t start = 0;
    while (start <= relative.size()) {
        // min turns npos into the text's end, so the last name needs no separator after it; start
        // then passes the size and the loop ends.
        const auto end = std::min(relative.find_first_of("\\/", start), relative.size());
        const auto name = relative.substr(start, end - start);
        if (name == "..") {
            // At the root ".." has nothing to remove and is ignored.
            if (!base.names.empty()) {
                base.names.pop_back();
            }
        } else if (!name.empty() && name != ".") {
            if (std::any_of(name.begin(), name.end(), isForbiddenInName)) {
                throw IoError(WindowsError::InvalidName);
            }
            base.names.emplace_back(name);
        }
        start = end + 1;
    }
}

}  // namespace

CurrentDirectories::CurrentDirectories(WindowsPath initial) : currentDrive_(lowerAscii(initial.drive))
{
    // The drive letter was copied in the initializer list, before initial is moved from here.
    byDrive_.emplace(currentDrive_, std::move(initial));
}

void CurrentDirectories::moveTo(const WindowsPath& directory)
{
    currentDrive_ = lowerAscii(directory.drive);
    byDrive_.insert_or_assign(currentDrive_, directory);
}

WindowsPath CurrentDirectories::directoryOf(char drive) const
{
    const auto remembered = byDrive_.find(lowerAscii(drive));
    return remembered != byDrive_.end() ? remembered->second : WindowsPath{drive, {}};
}

WindowsPath CurrentDirectories::resolve(const std::string& path) const
{
    if (path.empty()) {
        throw IoError(WindowsError::PathNotFound);
    }
    const bool hasDrive = path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':';
    std::string_view rest(path);
    if (hasDrive) {
        rest.remove_prefix(2);
    }
    // Looked at after the drive is cut off, so "d:\x" starts at the root but "d:x" in the
    // directory remembered for d. With that at d:\a, "d:x\..\y" gives d:\a\y.
    const bool fromRoot = !rest.empty() && isSeparator(rest.front());

    WindowsPath resolved;
    if (hasDrive) {
        resolved = fromRoot ? WindowsPath{path[0], {}} : directoryOf(path[0]);
    } else {
        resolved = fromRoot ? current().root() : current();
    }
    appendNames(resolved, rest);
    return resolved;
}

}  // namespace platform::sim
