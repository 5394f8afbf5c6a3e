/*
 * Sets up what is needed to read a package on Windows itself: the platform object, the folder the
 * package lies in and, if given, the folder it installs to. Separately, it turns a code page given
 * as text into a number, accepting those in one fixed table.
 */
#include "PackageMachine.h"

#include "platform/win32/Win32Platform.h"

#include <algorithm>
#include <iterator>

namespace mkpackage::host {

namespace fs = std::filesystem;

namespace {

// The result is absolute, in UTF-8, and ends in a backslash, so a name can be appended directly. A
// drive root such as "C:\" has its backslash already and gets no second one.
std::string folderPath(const fs::path& folder)
{
    std::string text = fs::absolute(folder).make_preferred().u8string();
    if (text.empty() || text.back() != '\\')
        text += '\\';
    return text;
}

// The code pages that Windows runs as its system's.
constexpr unsigned SystemCodePages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

}  // namespace

// The system itself reads the package where it lies.
PackageMachine packageMachine(const fs::path& folder, bool isProgram, unsigned codePage,
                              const std::optional<fs::path>& target)
{
    PackageMachine machine;
    machine.platform = std::make_unique<platform::win32::Win32Platform>(codePage);
    if (isProgram) {
        machine.programFile = fs::absolute(folder).make_preferred().u8string();
        // For a program the root is the folder around it: "C:\out\setup.exe" gives "C:\out\".
        machine.packageRoot = folderPath(fs::absolute(folder).parent_path());
    } else {
        machine.packageRoot = folderPath(folder);
    }
    if (target)
        machine.targetRoot = folderPath(*target);
    machine.hostPath = [](const std::string& windowsPath) { return fs::u8path(windowsPath); };
    return machine;
}

std::optional<unsigned> codePageNamed(const std::string& text)
{
    // At most five digits pass, so std::stoul sees 99999 at the highest and cannot throw.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto number = static_cast<unsigned>(std::stoul(text));
    if (std::find(std::begin(SystemCodePages), std::end(SystemCodePages), number) == std::end(SystemCodePages))
        return std::nullopt;
    return number;
}

const char* const KnownCodePages = "874, 932, 936, 949, 950, 1250 to 1258";

}  // namespace mkpackage::host
