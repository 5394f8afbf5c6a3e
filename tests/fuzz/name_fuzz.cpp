// Differential test of the installer's name check against the simulated Windows: every name that
// the check lets the installer append to a folder, a path of folders and a file or a table's
// folder entry ending in "\", must, as the sim resolves the path, name an entry inside that
// folder, exactly the folder and the name as written, that Windows would not send to a device.
#include "install/FileTableCheck.h"
#include "install/SafeName.h"
#include "platform/Error.h"
#include "platform/sim/CurrentDirectories.h"
#include "platform/sim/DeviceNames.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using install::NameUse;
using platform::sim::CurrentDirectories;
using platform::sim::Device;
using platform::sim::WindowsPath;

const WindowsPath Folder{'C', {"Folder"}};

[[noreturn]] void finding(const std::string& name, const char* why)
{
    std::fprintf(stderr, "accepted name %s: %s\n", why, name.c_str());
    std::abort();
}

// `name` as the installer appends it to "C:\Folder\", resolved by the sim from another directory
// so that a path that is not absolute would show. The install folder's name may end in the "\"
// that the installer puts between it and the file names.
void requireInsideFolder(std::string name, NameUse use)
{
    if (use == NameUse::InstallFolder && !name.empty() && name.back() == '\\')
        name.pop_back();
    if (name.empty())
        return;
    const CurrentDirectories directories(WindowsPath{'D', {"Elsewhere"}});
    const std::string path = Folder.text() + "\\" + name;
    WindowsPath resolved;
    try {
        resolved = directories.resolve(path);
    } catch (const platform::IoError&) {
        finding(name, "that Windows refuses");
    }
    if (resolved.text() != path)
        finding(name, "that resolves to another path");
    if (resolved.drive != Folder.drive || resolved.names.size() <= Folder.names.size() ||
        !std::equal(Folder.names.begin(), Folder.names.end(), resolved.names.begin()))
        finding(name, "that resolves outside the folder");
    for (std::size_t i = Folder.names.size(); i < resolved.names.size(); ++i)
        if (platform::sim::deviceNamed(resolved.names[i]) != Device::None)
            finding(name, "that holds a device name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    for (const NameUse use : {NameUse::File, NameUse::Shortcut, NameUse::InstallFolder, NameUse::Group})
        if (install::isSafeName(name, use))
            requireInsideFolder(name, use);
    // A table entry is checked as the path it makes: a folder entry without its final "\".
    const std::string entry = install::pathOfEntry(name);
    if (install::isSafeName(entry, NameUse::File))
        requireInsideFolder(entry, NameUse::File);
    return 0;
}
