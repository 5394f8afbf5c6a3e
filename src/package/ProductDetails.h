#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace package {

// What a package may say of its product beyond its name, each as a property line (see
// PackageProperties.h): its version ("#taviro-version 1.2.3"), its publisher and a web address.
// The installer lists them in the uninstall entry, and the version decides whether a run repairs,
// upgrades or is refused as a downgrade.

// The most characters a publisher or a web address may have.
constexpr std::size_t MaxDetailCharacters = 1024;

// A version: one to four numbers of at most 65535 separated by dots, as Windows' own version
// resources count them. Missing parts count as 0, so 1.2 and 1.2.0 are one version.
class ProductVersion {
public:
    static constexpr std::size_t MaxParts = 4;
    static constexpr std::uint32_t MaxPart = 65535;

    // Throws platform::Error with the reason as a clause, for a text that is no version.
    static ProductVersion parse(const std::string& text);

    const std::string& text() const { return text_; }
    std::uint32_t major() const { return parts_[0]; }
    std::uint32_t minor() const { return parts_[1]; }

    // Negative, 0 or positive as this version is older than, the same as or newer than `other`.
    int compare(const ProductVersion& other) const;

private:
    std::string text_;
    std::array<std::uint32_t, MaxParts> parts_{};
};

// Why `text` cannot be a version, as a clause; nothing when it is one.
std::optional<std::string> versionProblem(const std::string& text);

// Why `text` cannot be a publisher or a web address: a control character, or more than
// MaxDetailCharacters characters. Nothing when it can.
std::optional<std::string> detailProblem(const std::string& text);

}  // namespace package
