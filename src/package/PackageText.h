#pragma once

#include "platform/Error.h"

#include <cstddef>
#include <optional>
#include <string>

namespace config {
class ConfigList;
}
namespace platform {
class Platform;
}

namespace package {

// The line that says a package's config.txt is UTF-8. It stands right after the file table,
// before the checksum list; a package without it is text in the code page of the machine that
// installs it. Installers that do not know it carry it along unread, as any line after the table.
inline constexpr char Utf8Marker[] = "#taviro-utf8";

// The damaged-package message that the user sees: config.txt of the program named (when its
// name can be read) is damaged for `reason`, and the package should be obtained again.
std::string damagedConfigMessage(const std::optional<std::string>& programName, const std::string& reason);

// A config.txt whose bytes are no text in its form: a UTF-8 package with bytes that are not
// UTF-8, an 8-bit one with bytes that the system's code page has no character for. The message
// is the damaged-package message that the user sees.
class DamagedText : public platform::Error {
public:
    DamagedText(std::size_t line, const std::optional<std::string>& programName, const std::string& reason);

    // The index of the line at fault.
    std::size_t line() const { return line_; }
    // Why, as a clause about the line ("line 9 is not valid UTF-8").
    const std::string& reason() const { return reason_; }

private:
    std::size_t line_;
    std::string reason_;
};

// Makes the lines of `list`, just loaded from a package's config.txt, read as UTF-8: those of a
// UTF-8 package (`utf8`) as they are, once they are found to be UTF-8; those of an 8-bit package
// converted from the system's code page. The list goes on saving the package's own bytes.
// Throws DamagedText.
void readPackageText(config::ConfigList& list, bool utf8, platform::Platform& platform);

}  // namespace package
