#include "install/PartialFile.h"

#include "platform/AsciiCase.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"

#include <cctype>
#include <chrono>

namespace install {

namespace {

constexpr char Prefix[] = "~t";
constexpr char Extension[] = ".tmp";
constexpr std::size_t Digits = 5;
constexpr std::size_t NameLength = sizeof Prefix - 1 + Digits + sizeof Extension - 1;
// Enough that only a folder crowded with such names on purpose runs out.
constexpr int Attempts = 64;

std::string lastName(const std::string& path)
{
    const auto separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// The number's last Digits hexadecimal digits, leading zeros included. Written out by hand: the C
// library's formatting would bring its whole printf into the program.
std::string hexDigits(unsigned number)
{
    std::string digits(Digits, '0');
    for (std::size_t at = Digits; at-- > 0; number >>= 4)
        digits[at] = "0123456789abcdef"[number & 0xf];
    return digits;
}

}  // namespace

bool isPartialFileName(const std::string& path)
{
    const std::string name = platform::lowerAscii(lastName(path));
    if (name.size() != NameLength || name.compare(0, sizeof Prefix - 1, Prefix) != 0 ||
        name.compare(NameLength - (sizeof Extension - 1), std::string::npos, Extension) != 0)
        return false;
    for (std::size_t at = sizeof Prefix - 1; at < sizeof Prefix - 1 + Digits; ++at)
        if (!std::isxdigit(static_cast<unsigned char>(name[at])))
            return false;
    return true;
}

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
    std::uniform_int_distribution<unsigned> digits(0, (1u << (4 * Digits)) - 1);
    for (int attempt = 1;; ++attempt) {
        const std::string path = folder + Prefix + hexDigits(digits(random_)) + Extension;
        try {
            return {path, platform_.createNewFile(path)};
        } catch (const platform::IoError& error) {
            if (error.code() != platform::IoError::FileExists || attempt == Attempts)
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
                const std::function<void(std::unique_ptr<platform::File>)>& write)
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

void saveWhole(platform::Platform& platform, const config::ConfigList& list, const std::string& path)
{
    const std::string text = list.text();
    writeWhole(platform, path, [&](std::unique_ptr<platform::File> file) {
        if (file->write(text.data(), text.size()) != text.size())
            throw platform::IoError(platform::IoError::ShortWrite);
        file->close();
    });
}

}  // namespace install
