#pragma once

#include "config/ConfigList.h"

#include <cstddef>
#include <string>
#include <vector>

namespace package {

// What a UTF-8 package says of itself beyond its table: lines right after the UTF-8 marker and
// before the checksum list, each "#taviro-NAME" or "#taviro-NAME VALUE". Each asks something of
// the installer, so a name that this installer does not know makes the package one it cannot
// install rightly: it is refused as damaged rather than installed without what it asks for.
inline constexpr char PropertyPrefix[] = "#taviro-";

// The property that marks a package of programs for 64-bit Windows.
inline constexpr char X64Property[] = "x64";
// The publisher's own licence and welcome text (PublisherTexts.h).
inline constexpr char LicenseProperty[] = "license";
inline constexpr char WelcomeProperty[] = "welcome";
// The product's version, publisher and web page (ProductDetails.h).
inline constexpr char VersionProperty[] = "version";
inline constexpr char PublisherProperty[] = "publisher";
inline constexpr char UrlProperty[] = "url";

// A property line: its index in config.txt, its name and what follows the first blank.
struct PropertyLine {
    std::size_t line = 0;
    std::string name;
    std::string value;
};

// The property lines of `list` from line `first` on, in order, up to the first line that is
// none. Throws DamagedText, naming `programName`, for a name this installer does not know.
std::vector<PropertyLine> readPropertyLines(const config::ConfigList& list, std::size_t first,
                                            const std::string& programName);

}  // namespace package
