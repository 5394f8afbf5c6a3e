#pragma once

#include "config/ConfigList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace package {

// What a UTF-8 package says of itself beyond its table: lines right after the UTF-8 marker and
// before the checksum list, each "#taviro-NAME" or "#taviro-NAME VALUE". Each asks something of
// the installer, so a name that this installer does not know makes the package one it cannot
// install rightly: it is refused as damaged rather than installed without what it asks for.
inline const std::string PropertyPrefix = "#taviro-";

// A property line: its index in config.txt, its name and what follows the first blank.
struct PropertyLine {
    std::size_t line = 0;
    std::string name;
    std::string value;
};

// The property lines of `list`, in order; none for an 8-bit package, whose lines after the
// table installers carry along unread. Throws DamagedText for a name this installer does not know.
std::vector<PropertyLine> propertyLines(const config::ConfigList& list);

// The value of the property `name`, "" when it has none; nothing when the package does not say it.
std::optional<std::string> propertyValue(const config::ConfigList& list, const std::string& name);

// The index of the line after the table, the UTF-8 marker and the property lines: where a checksum
// list must begin. Nothing when the count line is not an integer.
std::optional<std::size_t> lineAfterProperties(const config::ConfigList& list);

// The property that marks a package of programs for 64-bit Windows.
inline const std::string X64Property = "x64";

// Whether `list` holds programs for 64-bit Windows.
bool isX64Package(const config::ConfigList& list);

}  // namespace package
