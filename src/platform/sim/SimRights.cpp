/*
 * Decides which paths and hives the simulated process may change. The constructor fixes the
 * protected folders and the user's own profile name from the settings; after that nothing changes,
 * and both checks throw access denied on refusal. An elevated process passes every check.
 */
#include "platform/sim/SimRights.h"

#include "platform/AsciiCase.h"
#include "platform/Error.h"
#include "platform/UnicodeCase.h"
#include "platform/sim/CurrentDirectories.h"

#include <algorithm>

namespace platform::sim {
namespace {

const char* const UsersFolder = "Users";
const char* const SharedProfile = "Public";

// A setting's path as an absolute one; the settings hold absolute paths.
WindowsPath absolute(const std::string& path)
{
    return CurrentDirectories(WindowsPath{'C', {}}).resolve(path);
}

bool sameDrive(const WindowsPath& left, const WindowsPath& right)
{
    return upperAscii(left.drive) == upperAscii(right.drive);
}

// Whether `path` is `folder` or lies below it.
bool isWithin(const WindowsPath& path, const WindowsPath& folder)
{
    // The size test must come first, because std::equal reads as many names from `path` as
    // `folder` has. Whole names are compared, so "C:\Windows2" is not within "C:\Windows".
    return sameDrive(path, folder) && path.names.size() >= folder.names.size() &&
           std::equal(folder.names.begin(), folder.names.end(), path.names.begin(), sameNameIgnoringCase);
}

}  // namespace

SimRights::SimRights(const SimSettings& settings)
    : elevated_(!settings.standardUser),
      protectedFolders_{WindowsPath{'C', {"Program Files"}}, WindowsPath{'C', {"Program Files (x86)"}},
                        WindowsPath{'C', {"Windows"}}, absolute(settings.commonPrograms)}
{
    const WindowsPath appData = absolute(settings.localAppData);
    if (appData.names.size() >= 2 && isWithin(appData, WindowsPath{'C', {UsersFolder}}))
        ownProfileName_ = appData.names[1];
}

bool SimRights::mayWrite(const WindowsPath& path) const
{
    if (elevated_)
        return true;
    const bool inSystemFolder = std::any_of(protectedFolders_.begin(), protectedFolders_.end(),
                                            [&](const WindowsPath& folder) { return isWithin(path, folder); });
    if (inSystemFolder)
        return false;
    // Outside the protected folders and "C:\Users", a standard user may write anywhere, other
    // drives included.
    if (!isWithin(path, WindowsPath{'C', {UsersFolder}}))
        return true;
    // This is "C:\Users" itself, which belongs to no profile.
    if (path.names.size() < 2)
        return false;
    const std::string& profile = path.names[1];
    return sameNameIgnoringCase(profile, SharedProfile) ||
           (!ownProfileName_.empty() && sameNameIgnoringCase(profile, ownProfileName_));
}

void SimRights::requireWritable(const WindowsPath& path) const
{
    if (!mayWrite(path))
        throw IoError(WindowsError::AccessDenied);
}

void SimRights::requireWritable(RegistryHive hive) const
{
    // Hives other than the machine's stay writable for a standard user.
    if (!elevated_ && isMachineHive(hive))
        throw IoError(WindowsError::AccessDenied);
}

}  // namespace platform::sim
