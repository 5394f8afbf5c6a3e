#include "Extract.h"

#include "ConsoleProgress.h"
#include "PackageFolder.h"
#include "PackageTable.h"
#include "Refusal.h"
#include "Text.h"
#include "config/FileTable.h"
#include "install/Extraction.h"
#include "package/PackageCheck.h"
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

// The copy itself, with the progress line ended before anything else is printed.
void cutOut(PackageFolder& package, const config::ConfigList& list, const ExtractConsole& console)
{
    const auto data = package.openData();
    package::checkPackageBeforeCopying(list, *data);
    const bool showProgress = readTable(list).dataBytes.value_or(0) > ProgressBytes;
    ConsoleProgress progress(console.err, console.errIsTerminal);
    install::SilentProgress silence;
    install::extractFiles(*data, PackageFolder::TargetRoot, list, package.platform(),
                          showProgress ? static_cast<install::ProgressView&>(progress) : silence);
    data->close();
}

}  // namespace

void extract(const fs::path& folder, const fs::path& target, const ExtractConsole& console)
{
    PackageFolder package(folder, madeTarget(folder, target));
    const config::ConfigList list = package.loadConfig();
    std::int32_t count = 0;
    try {
        count = list.integer(config::lines::FileCount);
        if (count <= 0)
            throw Refusal("the package holds no files (its file count is " + std::to_string(count) + ").");
        cutOut(package, list, console);
    } catch (const platform::Error& error) {
        // The installer's messages may end in a full stop of their own; this one goes on.
        std::string why = error.what();
        if (!why.empty() && why.back() == '.')
            why.pop_back();
        throw Refusal("extraction stopped: " + why + "; files before the failure are in " + quoted(target.string()) +
                      ". Run: mkpackage check " + quoted(folder.string()));
    }
    console.out << "mkpackage: extracted " << counted(count, "file") << " into " << target.string() << ".\n";
}

}  // namespace mkpackage
