#include "install/PartialFile.h"

#include "install/InstallFolderNames.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"

#include <chrono>

namespace install {

namespace {

// Enough that only a folder crowded with such names on purpose runs out.
constexpr int Attempts = 64;

}  // namespace

// The names need not be secret, only unlikely to be taken, since a taken one is passed over and
// nothing is written through a name made by someone else: the clock seeds them, as the system's
// random source would cost the program 40 KiB.
PartialFiles::PartialFiles(platform::Platform& platform)
    : platform_(platform),
      random_(static_cast<std::uint_fast32_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
}

PartialFile PartialFiles::create(const std::string& folder)
{
    removeLeftPartials(folder);
    std::uniform_int_distribution<unsigned> numbers(0, PartialFileNumbers - 1);
    for (int attempt = 1;; ++attempt) {
        const std::string path = folder + partialFileName(numbers(random_));
        try {
            return {path, platform_.createNewFile(path)};
        } catch (const platform::IoError& error) {
            if (error.code() != platform::WindowsError::FileExists || attempt == Attempts)
                throw;
        }
    }
}

void PartialFiles::discard(const std::string& path)
{
    try {
        platform_.removeFile(path);
    } catch (const std::exception&) {
    }
}

void PartialFiles::removeLeftPartials(const std::string& folder)
{
    if (!swept_.insert(folder).second)
        return;
    for (const std::string& name : platform_.directoryEntries(folder)) {
        if (!isPartialFileName(name))
            continue;
        try {
            platform_.removeFileIn(folder, name);
        } catch (const platform::Error&) {
            // A folder of that name, or a file another run still writes: not ours to take.
        }
    }
}

void writeWhole(platform::Platform& platform, const std::string& path,
                const std::function<void(std::unique_ptr<platform::WritableFile>)>& write)
{
    PartialFiles partials(platform);
    PartialFile partial = partials.create(platform::folderOf(path));
    try {
        write(std::move(partial.file));
        platform.replaceFile(partial.path, path);
    } catch (...) {
        partials.discard(partial.path);
        throw;
    }
}

void saveWhole(platform::Platform& platform, const std::string& text, const std::string& path)
{
    writeWhole(platform, path, [&](std::unique_ptr<platform::WritableFile> file) {
        if (file->write(text.data(), text.size()) != text.size())
            throw platform::IoError(platform::IoError::ShortWrite);
        file->close();
    });
}

}  // namespace install
