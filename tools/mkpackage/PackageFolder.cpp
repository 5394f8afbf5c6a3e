/*
 * Opens a package for the tool's commands, whether it lies in a folder as config.txt and
 * installdat.dat or is carried inside a single-file setup, and hides the difference behind one
 * source object. The constructor decides which kind it is and sets source_ and carried_; the other
 * methods consult carried_ to know whether separate files on the disk have to be looked at first.
 * Errors of the platform and the package reader are turned into Refusal messages that tell the
 * user what is wrong and, in most cases, what the installer would do.
 */
#include "PackageFolder.h"

#include "Refusal.h"
#include "SetupProgram.h"
#include "Text.h"
#include "package/CarriedPackage.h"
#include "package/DamagedSetup.h"
#include "package/FolderPackage.h"
#include "package/PackageText.h"
#include "package/SetupImage.h"
#include "platform/Error.h"

namespace mkpackage {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path)
{
    // Links are followed, so a link to a setup counts as a file. An error counts as no file, which
    // sends the path on to the folder test and its refusal.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Returns its own argument, not a copy, so the result is valid only as long as the caller's path
// is.
const fs::path& existingFolder(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw Refusal(quoted(folder.u8string()) + " is not a folder. Give the folder that holds config.txt and "
                                                  "installdat.dat, or a single-file setup.");
    return folder;
}

host::PackageMachine machineFor(const fs::path& folder, unsigned codePage, const std::optional<fs::path>& target)
{
    // A regular file is taken for a single-file setup, and anything else has to be a folder. This
    // runs in the constructor's initializer list, so a wrong path is refused before the machine is
    // made. A target, when given, must exist already; it is not created here.
    const bool program = isFile(folder);
    if (!program)
        existingFolder(folder);
    if (target)
        existingFolder(*target);
    return host::packageMachine(folder, program, codePage, target);
}

}  // namespace

PackageFolder::PackageFolder(const fs::path& folder, unsigned codePage, const std::optional<fs::path>& target)
    : folder_(folder), machine_(machineFor(folder, codePage, target))
{
    const auto& program = machine_.programFile;
    // No program file means a package folder. Nothing is read from it yet, so a missing config.txt
    // shows up only in describe().
    if (!program) {
        source_ = std::make_unique<package::FolderPackage>(machine_.packageRoot);
        return;
    }
    const std::string subject = quoted(folder.u8string());
    const std::string advice = "Make the single-file setup again with mkpackage build --single-file.";
    std::optional<package::EmbeddedPackage> embedded;
    try {
        // Two failures are kept apart: a damaged package throws, while an ordinary program without
        // one gives an empty result. The second gets its own refusal, because such a setup would
        // look for the two files in its current folder.
        embedded = package::readEmbeddedPackage(platform(), *program);
    } catch (const package::DamagedSetup& damaged) {
        throw Refusal(subject + " is damaged: " + damaged.reason() + "; the installer would say \"" + damaged.what() +
                      "\" and install nothing. " + advice);
    }
    if (!embedded)
        throw Refusal(subject +
                      " carries no package; run as it is, it would install from config.txt and "
                      "installdat.dat in its current folder. " +
                      advice);
    // The embedded package is moved into the source, so the local must not be used after this.
    source_ = std::make_unique<package::CarriedPackage>(std::move(*embedded), machine_.packageRoot);
    carried_ = true;
}

// Reading a FIFO or a device may wait forever or never end, so the platform refuses to open one
// as a file; looking first lets the refusal say what the entry is. The platform's own check on
// the opened file still holds should the entry be swapped in between.
void PackageFolder::requirePlainFile(const char* name)
{
    std::error_code error;
    fs::file_status status;
    try {
        status = fs::status(machine_.hostPath(windowsPath(name)), error);
    } catch (const platform::Error&) {
        // A path that cannot be mapped is no verdict here; the caller goes on, and its own access
        // to the file reports the trouble. A missing entry and a folder also pass, so this check
        // alone does not prove that the file can be read.
        return;
    }
    if (!error && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status))
        throw Refusal(quoted((folder_ / name).u8string()) +
                      " is not a plain file but a FIFO, a socket or a device; the installer reads only files on a "
                      "disk. Put the package's own " +
                      name + " there, as mkpackage build makes it.");
}

package::PackageDescription PackageFolder::describe()
{
    // A carried package has no config.txt on the disk to look at, so the check is for folders
    // only.
    if (!carried_)
        requirePlainFile("config.txt");
    try {
        return source_->describe(platform());
    } catch (const package::DamagedText& damage) {
        throw Refusal("config.txt " + damage.reason() + "; the installer would say \"" + damage.what() +
                      "\" and install nothing. Make the package again with mkpackage build, which writes UTF-8.");
    } catch (const platform::Error& error) {
        throw Refusal((folder_ / "config.txt").u8string() + " cannot be loaded (" + error.what() +
                      "); the installer would say \"Config.txt is corrupted . Please use a good copy of this "
                      "package \" and install nothing. Make the package again with mkpackage build.");
    }
}

// For a folder, an empty result means that installdat.dat is missing, is itself a folder or cannot
// be measured, which lets a caller report it and go on. A carried package is opened to learn its
// size instead, and there a failure throws.
std::optional<std::uint64_t> PackageFolder::dataLength()
{
    if (carried_)
        return openData()->size();
    requirePlainFile("installdat.dat");
    // The platform is asked first, under the Windows path, and the host's file system is asked for
    // the size only once the entry is known to be there and not a folder.
    const auto attributes = platform().attributes(windowsPath("installdat.dat"));
    if (!attributes || (*attributes & platform::Platform::DirectoryAttribute) != 0)
        return std::nullopt;
    std::error_code error;
    const std::uintmax_t length = fs::file_size(machine_.hostPath(windowsPath("installdat.dat")), error);
    if (error)
        return std::nullopt;
    return length;
}

// Unlike dataLength(), this throws when the data is missing, since a caller cannot go on without
// it. For a folder, the check for a plain file has to come before the opening, which could
// otherwise meet a FIFO or a device.
std::unique_ptr<platform::ReadableFile> PackageFolder::openData()
{
    if (carried_) {
        try {
            return source_->openData(platform());
        } catch (const platform::Error& error) {
            throw Refusal(quoted(folder_.u8string()) + " cannot be read (" + error.what() + ").");
        }
    }
    requirePlainFile("installdat.dat");
    try {
        return source_->openData(platform());
    } catch (const platform::Error& error) {
        throw Refusal((folder_ / "installdat.dat").u8string() + " cannot be opened (" + error.what() +
                      "); the installer would stop there too. Make the package again with mkpackage build.");
    }
}

// Looks for a setup.exe next to the package's files that carries a package of its own. The result
// is empty for a single-file setup, which has no files beside it to compare, and when setup.exe is
// missing or is a folder. A setup.exe that is there but cannot be read is refused rather than
// passed over.
std::optional<CarriedPackage> PackageFolder::setupBeside()
{
    const std::string setupPath = windowsPath("setup.exe");
    const auto attributes = platform().attributes(setupPath);
    if (carried_ || !attributes || (*attributes & platform::Platform::DirectoryAttribute) != 0)
        return std::nullopt;
    try {
        return carriedPackage(platform(), setupPath);
    } catch (const platform::Error& error) {
        throw Refusal((folder_ / "setup.exe").u8string() + " cannot be read (" + error.what() + ").");
    }
}

}  // namespace mkpackage
