#pragma once

#include "package/PackageProperties.h"
#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace package {

// The publisher's own licence and welcome text. Their bytes follow the packed files' bytes in
// installdat.dat, in the order of their property lines, so that the files' offsets stay as
// they were and both forms of package carry them; each line is "#taviro-license BYTES SHA256"
// or "#taviro-welcome BYTES SHA256".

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

// The carried texts among `properties`, in the order of their bytes. Throws DamagedText, naming
// `programName`, for a line whose value is no size and digest, or one over the limit.
std::vector<CarriedTextEntry> carriedTextEntries(const std::vector<PropertyLine>& properties,
                                                 const std::string& programName);

// The property line of a text of `bytes` bytes with that digest.
std::string carriedTextLine(const std::string& property, std::uint64_t bytes, const platform::Sha256Digest& digest);

// What the user reads for the text of `property`: "licence text" or "welcome text".
std::string carriedTextName(const std::string& property);

}  // namespace package
