#include "PackageRules.h"

#include "Text.h"
#include "install/SafeName.h"
#include "install/UninstallEntry.h"
#include "install/Shortcuts.h"
#include "platform/UnicodeCase.h"

#include <algorithm>
#include <map>

namespace mkpackage {

namespace {

using install::NameUse;

const char* const RefusedByInstaller =
    "the installer refuses it with \"Invalid filename\" (no device name such as CON or LPT1, no "
    "\".\" or \"..\", no name ending in \".\" or a blank, none of : * ? \" < > | / and no control "
    "character)";

const char* const OneLevelOnly = "the installer creates only the last folder of it, so the install fails unless the "
                                 "others exist on the user's machine";

bool holdsBackslash(const std::string& text)
{
    return text.find('\\') != std::string::npos;
}

// Clauses for every entry whose key, made by `keyOf`, an earlier entry already had.
template <typename KeyOf, typename Describe>
std::vector<std::string> collisions(const std::vector<std::string>& entries, KeyOf keyOf, Describe describe)
{
    std::vector<std::string> clauses;
    std::map<std::string, std::string> firstWithKey;
    for (const auto& entry : entries) {
        const auto [found, isNew] = firstWithKey.emplace(keyOf(entry), entry);
        if (!isNew)
            clauses.push_back(describe(found->second, entry));
    }
    return clauses;
}

}  // namespace

std::optional<std::string> fileNameProblem(const std::string& name)
{
    if (name.empty())
        return "the name is empty, and the installer refuses it with \"Invalid filename\"";
    if (!install::isSafeName(name, NameUse::File))
        return std::string(RefusedByInstaller);
    if (holdsBackslash(name))
        return "the \"\\\" makes it a file in a subfolder; the installer does not create subfolders, so the install "
               "would stop with \"Invalid filename\"";
    if (platform::sameNameIgnoringCase(name, "config.txt"))
        return "the installer writes the package's own config.txt into the install folder after the files, over "
               "this one";
    if (install::isUninstallerName(name))
        return "the installer puts its uninstaller into the install folder under this name, after the files, so it "
               "stops there with \"Cannot create file\"";
    if (platform::sameNameIgnoringCase(name, "installdat.dat") || platform::sameNameIgnoringCase(name, "setup.exe"))
        return "it is the name of one of the package's own files; installed into the package's own folder it would "
               "stand in their place, and the installer stops there with \"Cannot create file\" rather than write "
               "over the package";
    return std::nullopt;
}

std::optional<std::string> installFolderProblem(const std::string& line)
{
    if (line.empty() || line == "\\")
        return "it is empty, so the files would land straight in the folder that the user picks, among whatever is "
               "there";
    if (line.back() != '\\')
        return "it does not end in \"\\\", so the installer would put the files beside the folder, each name run on "
               "from the folder's";
    if (!install::isSafeName(line, NameUse::InstallFolder))
        return std::string(RefusedByInstaller);
    if (holdsBackslash(line.substr(0, line.size() - 1)))
        return std::string(OneLevelOnly);
    return std::nullopt;
}

std::optional<std::string> groupProblem(const std::string& line)
{
    if (!install::isSafeName(line, NameUse::Group))
        return std::string(RefusedByInstaller);
    if (holdsBackslash(line))
        return std::string(OneLevelOnly);
    return std::nullopt;
}

std::optional<std::string> shortcutProblem(const std::string& target, const std::vector<std::string>& packedNames)
{
    if (!install::isSafeName(target, NameUse::Shortcut))
        return std::string(RefusedByInstaller);
    const bool packed = std::any_of(packedNames.begin(), packedNames.end(), [&target](const std::string& name) {
        return platform::sameNameIgnoringCase(name, target);
    });
    if (!packed)
        return "it names no packed file, so the shortcut would point at nothing";
    return std::nullopt;
}

std::vector<std::string> caseCollisions(const std::vector<std::string>& names)
{
    return collisions(
        names, [](const std::string& name) { return platform::upperCaseName(name); },
        [](const std::string& first, const std::string& second) {
            return quoted(first) + " and " + quoted(second) +
                   " differ only in letter case; Windows would install them over each other";
        });
}

std::vector<std::string> linkNameCollisions(const std::vector<std::string>& targets)
{
    return collisions(
        targets, [](const std::string& target) { return platform::upperCaseName(install::linkNameFor(target)); },
        [](const std::string& first, const std::string& second) {
            return "the shortcuts to " + quoted(first) + " and " + quoted(second) + " would both be saved as " +
                   quoted(install::linkNameFor(second)) + ", the second over the first";
        });
}

}  // namespace mkpackage
