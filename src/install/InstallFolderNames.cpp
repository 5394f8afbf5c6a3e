#include "install/InstallFolderNames.h"

#include "platform/AsciiCase.h"
#include "platform/EntryPath.h"
#include "platform/HexDigits.h"
#include "platform/UnicodeCase.h"

#include <cctype>
#include <vector>

namespace install {

namespace {

constexpr char Prefix[] = "~t";
constexpr char Extension[] = ".tmp";
constexpr std::size_t PrefixLength = sizeof Prefix - 1;
constexpr std::size_t ExtensionLength = sizeof Extension - 1;
constexpr std::size_t Digits = 5;
constexpr std::size_t PartialNameLength = PrefixLength + Digits + ExtensionLength;
static_assert(PartialFileNumbers == 1u << (4 * Digits), "one number for each name");

// The install's own file that a packed file or folder under `name`, at the top of the install
// folder, would stand in the way of: its name and what it is; nothing for a name of none.
std::optional<std::string> ownFileNamed(const std::string& name)
{
    if (platform::sameNameIgnoringCase(name, RecordName))
        return std::string(RecordName) + ", its record of what it installed";
    if (isUninstallerName(name))
        return std::string(UninstallerName) + ", its uninstaller";
    if (isFolderRecordName(name))
        return std::string(FolderRecordName) + ", its record of the folders it made";
    return std::nullopt;
}

}  // namespace

bool isUninstallerName(const std::string& name)
{
    return platform::sameNameIgnoringCase(name, UninstallerName);
}

bool isFolderRecordName(const std::string& name)
{
    return platform::sameNameIgnoringCase(name, FolderRecordName);
}

std::string partialFileName(unsigned number)
{
    return Prefix + platform::hexDigits(number, Digits, platform::HexLetters::Lower) + Extension;
}

bool isPartialFileName(const std::string& path)
{
    const std::string name = platform::lowerAscii(platform::nameOf(path));
    if (name.size() != PartialNameLength || name.compare(0, PrefixLength, Prefix) != 0 ||
        name.compare(PartialNameLength - ExtensionLength, std::string::npos, Extension) != 0)
        return false;
    for (std::size_t at = PrefixLength; at < PrefixLength + Digits; ++at)
        if (!std::isxdigit(static_cast<unsigned char>(name[at])))
            return false;
    return true;
}

std::optional<std::string> installFolderNameClash(const std::string& path)
{
    const std::vector<std::string> parts = platform::namesOf(path);
    if (const auto own = ownFileNamed(parts.front()))
        return "stands where the installer writes " + *own + ", once the files are in";
    for (const std::string& part : parts)
        if (isPartialFileName(part))
            return "has the name " + part +
                   " in the form of the installer's partial files (\"~t\", five hexadecimal digits, \".tmp\"), "
                   "which it removes as left by a run that was stopped";
    return std::nullopt;
}

}  // namespace install
