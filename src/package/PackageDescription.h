#pragma once

#include "config/ConfigList.h"
#include "package/CarriedTexts.h"
#include "package/ChecksumList.h"
#include "package/ProductDetails.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace package {

// The three shortcut lines of config.txt, empty ones included: an empty line makes no shortcut.
constexpr std::size_t ShortcutLines = 3;

// config.txt as one value: what the package says, parsed once when it is read, and the bytes it
// was read from, which the install saves as the record of what it did. The installer, the
// uninstaller's record and mkpackage read packages through it and nothing else knows which line
// holds what.
//
// What a run meets only where it first needs it stays there: the count line and every size line
// are integers that fail with the conversion message when asked for, and a damaged checksum list
// or carried text's line throws when asked for, as the copy meets file 3's size only after files 1
// and 2 are written. The file table is read from the text, which is kept line-indexed rather
// than copied into entries, so that the largest config.txt accepted costs little more than itself.
class PackageDescription {
public:
    // What a package that could not be loaded leaves: every name empty, and a file count that is
    // no integer.
    PackageDescription();

    // Parses the lines of a package's config.txt as they lie: a UTF-8 package's once they are
    // found to be UTF-8, an 8-bit one's converted from the system's code page. Throws DamagedText,
    // also for a property that this installer does not know.
    static PackageDescription parse(config::ConfigList lines, platform::Platform& platform);
    // The same for the file at `path`, such as the copy that an install keeps. Throws as
    // ConfigList::load does, and DamagedText.
    static PackageDescription load(platform::Platform& platform, const std::string& path);

    const std::string& programName() const { return programName_; }
    // The install folder's name, ending in "\" when the package is sound.
    const std::string& installFolder() const { return installFolder_; }
    const std::string& group() const { return group_; }
    const std::array<std::string, ShortcutLines>& shortcutLines() const { return shortcutLines_; }

    // Whether config.txt says that it is UTF-8; an 8-bit package is in the code page of the
    // machine that installs it.
    bool isUtf8() const { return utf8_; }
    // Whether the package holds programs for 64-bit Windows.
    bool isX64() const { return x64_; }
    // The product's version, publisher and web address; nothing or empty when the package does
    // not say.
    const std::optional<ProductVersion>& version() const { return version_; }
    const std::string& publisher() const { return publisher_; }
    const std::string& url() const { return url_; }
    // "NAME 1.2.3", or the name alone for a package without a version.
    std::string nameWithVersion() const;

    // The count line, which may be 0 or less for none. Throws config::ConversionError.
    std::int32_t fileCount() const;
    // File `file`, counted from 1; empty beyond the last line.
    std::string fileName(std::int64_t file) const;
    // The size line of file `file` as it stands.
    std::string sizeLine(std::int64_t file) const;
    // In a UTF-8 package a size may take 64 bits; an 8-bit one keeps the 32-bit integer syntax.
    // Throws config::ConversionError.
    std::int64_t fileSize(std::int64_t file) const;
    // Whether config.txt still has a line for file `file`'s name, so that a reader bounded by
    // the lines there are need not believe a count of two thousand million.
    bool hasNameLine(std::int64_t file) const;

    // The checksum list, or nothing without one. Throws DamagedChecksumList.
    const std::optional<ChecksumList>& checksumList() const;
    // A line after the table that was meant to be the checksum list's marker but is not one.
    std::optional<std::size_t> unrecognisedMarker() const { return unrecognisedMarker_; }
    // The carried texts' property lines, in the order of their bytes. Throws DamagedText.
    const std::vector<CarriedTextEntry>& carriedTexts() const;
    // The bytes the carried texts take in installdat.dat, after the files'; 0 without texts.
    std::uint64_t carriedTextBytes() const;

    // What the install saves as its record: the lines as they were loaded, each ended by CR LF.
    std::string savedText() const { return lines_.text(); }

    // Line `index` as read, for tools that quote a line by its number.
    std::string line(std::size_t index) const { return lines_.line(index); }
    // The text as it was loaded, byte for byte: an 8-bit package keeps its own code page.
    const std::string& loadedText() const { return lines_.loadedText(); }

private:
    config::ConfigList lines_;
    std::string programName_;
    std::string installFolder_;
    std::string group_;
    std::array<std::string, ShortcutLines> shortcutLines_;
    bool utf8_ = false;
    bool x64_ = false;
    std::optional<ProductVersion> version_;
    std::string publisher_;
    std::string url_;
    std::optional<std::int32_t> fileCount_;
    std::optional<ChecksumList> checksumList_;
    std::exception_ptr checksumListDamage_;
    std::optional<std::size_t> unrecognisedMarker_;
    std::vector<CarriedTextEntry> carriedTexts_;
    std::exception_ptr carriedTextsDamage_;
};

// The line of shortcut `shortcut` (counted from 0) as messages number it for people.
std::string shownShortcutLine(std::size_t shortcut);

// What mkpackage writes into config.txt: the lines of the table, then the UTF-8 marker, the
// properties and the checksum list.
struct PackageContents {
    struct File {
        std::string name;  // ending in "\" for an empty folder
        std::uint64_t size = 0;
    };
    // A carried text's property line says its size and SHA-256.
    struct Text {
        std::string property;  // LicenseProperty or WelcomeProperty
        std::uint64_t bytes = 0;
        platform::Sha256Digest sha256{};
    };

    std::string programName;
    std::string installFolder;
    std::string note;
    std::string group;
    std::vector<std::string> shortcuts;  // at most ShortcutLines
    std::vector<File> files;
    std::vector<Text> texts;  // in the order of their bytes
    // Empty for a package that does not say.
    std::string version;
    std::string publisher;
    std::string url;
    bool x64 = false;
    std::vector<platform::Sha256Digest> digests;  // one per file, in the table's order
};

// config.txt for `contents`, every line ended by CR LF.
std::string formatPackage(const PackageContents& contents);

}  // namespace package
