#include "Extract.h"

#include "ConsoleProgress.h"
#include "PackageFolder.h"
#include "PackageTable.h"
#include "Refusal.h"
#include "Text.h"
#include "config/FileTable.h"
#include "config/IntegerLine.h"
#include "install/Extraction.h"
#include "install/FileTableCheck.h"
#include "install/SafeName.h"
#include "package/PackageCheck.h"
#include "package/PackageDescription.h"
#include "package/PackedFiles.h"
#include "platform/Error.h"

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

fs::path madeTarget(const fs::path& folder, const fs::path& target)
{
    std::error_code error;
    fs::create_directories(target, error);
    if (error)
        throw Refusal("cannot make TARGET " + quoted(target.u8string()) + " (" + error.message() + ").");
    if (fs::equivalent(folder, target, error))
        throw Refusal("TARGET is the package folder, where the files could overwrite the package. Choose another "
                      "folder.");
    return target;
}

// Whether the copy takes long enough for a progress line. A size that is not an integer stops
// the copy only when it reaches that file, so it is no reason to stop before.
bool worthAProgressLine(const package::PackedFiles& files)
{
    try {
        return files.totalBytes() > static_cast<std::uint64_t>(ProgressBytes);
    } catch (const config::ConversionError&) {
        return false;
    }
}

// The table is checked whole, as the installer's extraction checks it, but here before
// installdat.dat is opened, so that a package made by hand leaves TARGET as it was and the
// refusal says so. A name that could lead out of TARGET is named as such.
void requireSoundTable(const package::PackedFiles& files)
{
    for (std::int64_t file = 1; file <= files.count(); ++file) {
        const std::string name = files.name(file);
        if (!install::isSafeName(install::pathOfEntry(name), install::NameUse::File))
            throw Refusal(describeLine(config::lines::fileName(file)) + ": the installer refuses the name " +
                          quoted(name) +
                          " with \"Invalid filename\", and nothing was extracted, as such a name could lead out of "
                          "TARGET.");
    }
    try {
        install::checkFileTable(files);
    } catch (const install::UnsoundTable& unsound) {
        throw Refusal("config.txt " + std::string(unsound.what()) + ", and nothing was extracted.");
    }
}

std::int32_t countFolderEntries(const package::PackedFiles& files)
{
    std::int32_t folders = 0;
    for (std::int64_t file = 1; file <= files.count(); ++file)
        folders += package::isFolderEntry(files.name(file)) ? 1 : 0;
    return folders;
}

// The copy itself, folders and files in table order, with the progress line ended before
// anything else is printed.
void cutOut(PackageFolder& package, const package::PackedFiles& files, const ExtractConsole& console)
{
    const auto data = package.openData();
    package::checkPackageBeforeCopying(files, *data);
    const bool showProgress = worthAProgressLine(files);
    ConsoleProgress progress(console.err, console.errIsTerminal);
    install::SilentProgress silence;
    // TARGET is the publisher's, but a link in it to a folder outside would take the files there.
    install::extractFiles(*data, package.targetRoot(), files, package.platform(),
                          showProgress ? static_cast<install::ProgressView&>(progress) : silence, std::nullopt,
                          install::LinksInside::Refused);
    data->close();
}

}  // namespace

void extract(const fs::path& folder, const fs::path& target, unsigned codePage, const ExtractConsole& console)
{
    PackageFolder package(folder, codePage, madeTarget(folder, target));
    const package::PackageDescription description = package.describe();
    const package::PackedFiles files(description);
    std::int32_t count = 0;
    try {
        count = files.count();
        if (count <= 0)
            throw Refusal("the package holds no files (its file count is " + std::to_string(count) + ").");
        requireSoundTable(files);
        cutOut(package, files, console);
    } catch (const platform::Error& error) {
        // The installer's messages may end in a full stop of their own; this one goes on.
        std::string why = error.what();
        if (!why.empty() && why.back() == '.')
            why.pop_back();
        throw Refusal("extraction stopped: " + why + "; files before the failure are in " + quoted(target.u8string()) +
                      ". Run: mkpackage check " + quoted(folder.u8string()));
    }
    const std::int32_t emptyFolders = countFolderEntries(files);
    console.out << "mkpackage: extracted " << counted(count - emptyFolders, "file")
                << (emptyFolders > 0 ? " and " + counted(emptyFolders, "empty folder") : std::string()) << " into "
                << target.u8string() << ".\n";
}

}  // namespace mkpackage
