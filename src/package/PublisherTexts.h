#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace config {
class ConfigList;
}

namespace package {

class PackageSource;

// The publisher's own licence and welcome text. Their bytes follow the packed files' bytes in
// installdat.dat, in the order of their property lines, so that the files' offsets stay as
// they were and both forms of package carry them; each line is "#taviro-license BYTES SHA256"
// or "#taviro-welcome BYTES SHA256".
inline const std::string LicenseProperty = "license";
inline const std::string WelcomeProperty = "welcome";

// The most bytes a carried text may take, and the most characters a line of it may hold. The
// windows' edit boxes wrap each line when they are given the text, at a cost that grows with the
// text and with the length of its lines, so both are bounded: under Wine, the largest text that
// these limits allow shows within a few seconds (bench/welcome-text.sh).
constexpr std::size_t CarriedTextLimit = 64 * 1024;
constexpr std::size_t LongestTextLine = 1000;

// Why `text`, in the carried form (UTF-8, lines ended by CR LF), cannot be shown as it is, as a
// clause ("it is not valid UTF-8"); nothing when it can. mkpackage refuses such a text and the
// installer a package that carries one.
std::optional<std::string> carriedTextProblem(const std::string& text);

// A carried text as its property line gives it.
struct CarriedTextEntry {
    std::string property;  // LicenseProperty or WelcomeProperty
    std::size_t line = 0;
    std::uint64_t bytes = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};

// The property lines of the carried texts, in the order of their bytes. Throws DamagedText for
// a line whose value is no size and digest, or one over the limit.
std::vector<CarriedTextEntry> carriedTextEntries(const config::ConfigList& list);

// The bytes the carried texts take in installdat.dat, after the files'; 0 without texts.
std::uint64_t carriedTextBytes(const config::ConfigList& list);

// The property line of a text of `bytes` bytes with that digest.
std::string carriedTextLine(const std::string& property, std::uint64_t bytes, const platform::Sha256Digest& digest);

struct PublisherTexts {
    std::optional<std::string> license;
    std::optional<std::string> welcome;
    // The licence's SHA-256 as its property line gives it and its bytes match; empty without one.
    std::string licenseSha256;

    // The text's lines, for a window's text box.
    static std::vector<std::string> lines(const std::string& text);
};

// Reads the texts that the package carries, each checked against its size and SHA-256 and for
// being text that can be shown. Throws the damaged-package error that the user sees, naming
// the program, or the platform's error when the data file cannot be read.
PublisherTexts readPublisherTexts(const config::ConfigList& list, const PackageSource& source,
                                  platform::Platform& platform);
// The same, for a data file that `openData` opens (mkpackage's reading of a package).
PublisherTexts readPublisherTexts(const config::ConfigList& list, platform::Platform& platform,
                                  const std::function<std::unique_ptr<platform::ReadableFile>()>& openData);

}  // namespace package
