#include "install/InstallFolderNames.h"

#include "platform/AsciiCase.h"
#include "platform/UnicodeCase.h"

#include <algorithm>
#include <cctype>

namespace install {

namespace {

constexpr char Prefix[] = "~t";
constexpr char Extension[] = ".tmp";
constexpr std::size_t PrefixLength = sizeof Prefix - 1;
constexpr std::size_t ExtensionLength = sizeof Extension - 1;
constexpr std::size_t Digits = 5;
constexpr std::size_t PartialNameLength = PrefixLength + Digits + ExtensionLength;
static_assert(PartialFileNumbers == 1u << (4 * Digits), "one number for each name");

std::string lastName(const std::string& path)
{
    const auto separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// The install's own file that a packed file or folder under `name`, at the top of the install
// folder, would stand in the way of: its name and what it is; nothing for a name of none.
std::optional<std::string> ownFileNamed(const std::string& name)
{
    if (platform::sameNameIgnoringCase(name, RecordName))
        return RecordName + ", its record of what it installed";
    if (isUninstallerName(name))
        return std::string(UninstallerName) + ", its uninstaller";
    if (isFolderRecordName(name))
        return FolderRecordName + ", its record of the folders it made";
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

// Written out by hand: the C library's formatting would bring its whole printf into the program.
std::string partialFileName(unsigned number)
{
    std::string digits(Digits, '0');
    for (std::size_t at = Digits; at-- > 0; number >>= 4)
        digits[at] = "0123456789abcdef"[number & 0xf];
    return Prefix + digits + Extension;
}

bool isPartialFileName(const std::string& path)
{
    const std::string name = platform::lowerAscii(lastName(path));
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
    const std::string top = path.substr(0, path.find('\\'));
    if (const auto own = ownFileNamed(top))
        return "stands where the installer writes " + *own + ", once the files are in";
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (isPartialFileName(part))
            return "has the name " + part +
                   " in the form of the installer's partial files (\"~t\", five hexadecimal digits, \".tmp\"), "
                   "which it removes as left by a run that was stopped";
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace install
