#include "Extract.h"

#include "ConsoleProgress.h"
#include "PackageFolder.h"
#include "Refusal.h"
#include "Text.h"
#include "TreeExtraction.h"
#include "config/IntegerLine.h"
#include "install/Extraction.h"
#include "package/PackageCheck.h"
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
        throw Refusal("cannot make TARGET " + quoted(target.string()) + " (" + error.message() + ").");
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

// The copy itself, with the progress line ended before anything else is printed. The folders
// come first, so that the copy only has files to write. Returns how many files it wrote.
std::int32_t cutOut(PackageFolder& package, const config::ConfigList& list, const ExtractConsole& console)
{
    const package::PackedFiles files(list);
    const auto data = package.openData();
    package::checkPackageBeforeCopying(files, *data);
    makeFolders(files, package.platform(), PackageFolder::TargetRoot);
    const config::ConfigList filesOnly = withoutFolderEntries(list);
    const package::PackedFiles copied(filesOnly);
    const bool showProgress = worthAProgressLine(files);
    ConsoleProgress progress(console.err, console.errIsTerminal);
    install::SilentProgress silence;
    install::extractFiles(*data, PackageFolder::TargetRoot, copied, package.platform(),
                          showProgress ? static_cast<install::ProgressView&>(progress) : silence);
    data->close();
    return copied.count();
}

}  // namespace

void extract(const fs::path& folder, const fs::path& target, unsigned codePage, const ExtractConsole& console)
{
    PackageFolder package(folder, codePage, madeTarget(folder, target));
    const config::ConfigList list = package.loadConfig();
    const package::PackedFiles files(list);
    std::int32_t count = 0;
    std::int32_t copied = 0;
    try {
        count = files.count();
        if (count <= 0)
            throw Refusal("the package holds no files (its file count is " + std::to_string(count) + ").");
        copied = cutOut(package, list, console);
    } catch (const platform::Error& error) {
        // The installer's messages may end in a full stop of their own; this one goes on.
        std::string why = error.what();
        if (!why.empty() && why.back() == '.')
            why.pop_back();
        throw Refusal("extraction stopped: " + why + "; files before the failure are in " + quoted(target.string()) +
                      ". Run: mkpackage check " + quoted(folder.string()));
    }
    const std::int32_t emptyFolders = count - copied;
    console.out << "mkpackage: extracted " << counted(copied, "file")
                << (emptyFolders > 0 ? " and " + counted(emptyFolders, "empty folder") : std::string()) << " into "
                << target.string() << ".\n";
}

}  // namespace mkpackage
