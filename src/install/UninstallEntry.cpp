#include "install/UninstallEntry.h"

#include "package/PackageDescription.h"
#include "install/EntryRegistry.h"
#include "install/InstalledEntries.h"
#include "install/ProgramCopy.h"
#include "package/ChecksumList.h"
#include "package/PackageSource.h"
#include "package/PackedFiles.h"
#include "platform/AsciiCase.h"
#include "platform/EntryPath.h"
#include "platform/PaddedNumber.h"
#include "platform/Platform.h"
#include "platform/UnicodeCase.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace install {

namespace {

constexpr std::size_t KeyDigits = 16;

std::string installDate(const platform::LocalTime& now)
{
    return platform::padded(now.year, 4) + platform::padded(now.month, 2) + platform::padded(now.day, 2);
}

// The bytes that the install leaves in the folder: the packed files, the saved list and the
// uninstaller, in KiB rounded up as the system's list of programs shows them.
std::uint32_t estimatedKilobytes(const package::PackageDescription& package, const package::PackedFiles& files,
                                 std::uint64_t uninstallerBytes)
{
    const std::uint64_t bytes = files.totalBytes() + package.savedText().size() + uninstallerBytes;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>((bytes + 1023) / 1024, UINT32_MAX));
}

// The icon that the list of installed programs shows: the application's own, that of the first
// shortcut's target, or the uninstaller's when there is no shortcut. The icon's index is given,
// so that a comma in the path is not taken for the start of one.
std::string displayIcon(const package::PackageDescription& package, const std::string& installPath,
                        const std::string& uninstaller)
{
    for (const std::string& target : package.shortcutLines())
        if (!target.empty())
            return installPath + target + ",0";
    return uninstaller + ",0";
}

// The product's details, where the package gives them. An entry that lists an earlier version
// already loses those that this version does not give, so that it never shows the earlier ones.
void writeDetails(EntryRegistry& registry, const std::string& key, const package::PackageDescription& package)
{
    const auto& version = package.version();
    const std::pair<const char*, std::optional<std::string>> strings[] = {
        {"DisplayVersion", version ? std::optional(version->text()) : std::nullopt},
        {"Publisher", package.publisher().empty() ? std::nullopt : std::optional(package.publisher())},
        {"URLInfoAbout", package.url().empty() ? std::nullopt : std::optional(package.url())},
    };
    for (const auto& [name, text] : strings) {
        if (text)
            registry.writeString(key, name, *text);
        else
            registry.removeValue(key, name);
    }
    if (version) {
        registry.writeNumber(key, "VersionMajor", version->major());
        registry.writeNumber(key, "VersionMinor", version->minor());
    } else {
        registry.removeValue(key, "VersionMajor");
        registry.removeValue(key, "VersionMinor");
    }
}

}  // namespace

bool isFoldersUninstaller(platform::Platform& platform, const std::string& program)
{
    const auto self = platform.identity(program);
    return self && self == platform.identity(platform::folderOf(program) + UninstallerName);
}

std::string uninstallKey(platform::Platform& platform, const std::string& programName, const std::string& installPath)
{
    // "|" cannot be part of a path, so no two pairs of names give the same text.
    const std::string names = platform::lowerAscii(programName) + "|" + platform::lowerAscii(installPath);
    const auto hash = platform.createSha256();
    hash->update(names.data(), names.size());
    return std::string(UninstallKeys) + "\\" + EntryPrefix + package::hexDigest(hash->finish()).substr(0, KeyDigits);
}

bool hasOwnFolder(const package::PackageDescription& package)
{
    const std::string folder = package.installFolder();
    return folder.size() > 1 && folder.back() == '\\';
}

void registerUninstaller(platform::Platform& platform, const package::PackageDescription& package,
                         const package::PackedFiles& files, const std::string& installPath,
                         const package::PackageSource& source, const InstallScope& scope)
{
    EntryRegistry registry(platform, scope);
    const auto program = platform.programFile();
    if (!program || !hasOwnFolder(package))
        return;
    const std::string uninstaller = installPath + UninstallerName;
    // A single-file setup's uninstaller is the program alone, without the package it carried.
    const package::ProgramAlone alone = source.programAlone(platform, *program);
    const std::uint64_t programBytes = alone.length;
    copyProgram(platform, *program, programBytes, uninstaller, alone.staleCertificateEntryAt);

    const std::string programName = package.programName();
    // A reinstall into the same folder, however its path is spelt this time, updates the entry
    // that lists it already.
    const auto listed = entriesFor(platform, registry, programName, installPath);
    const std::string key = listed.empty() ? uninstallKey(platform, programName, installPath) : listed.front().key;
    const std::string quoted = "\"" + uninstaller + "\"";
    registry.writeString(key, "DisplayName", programName);
    registry.writeString(key, "UninstallString", quoted);
    registry.writeString(key, "QuietUninstallString", quoted + " /S");
    registry.writeString(key, "InstallLocation", installPath);
    registry.writeString(key, "DisplayIcon", displayIcon(package, installPath, uninstaller));
    writeDetails(registry, key, package);
    registry.writeNumber(key, "EstimatedSize", estimatedKilobytes(package, files, programBytes));
    registry.writeString(key, "InstallDate", installDate(platform.localTime()));
    registry.writeNumber(key, "NoModify", 1);
    registry.writeNumber(key, "NoRepair", 1);
}

}  // namespace install
