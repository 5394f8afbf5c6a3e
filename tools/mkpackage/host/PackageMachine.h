#pragma once

#include "platform/Platform.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mkpackage::host {

// A machine on which the installer's own code reads a package: on POSIX a simulated Windows
// whose drives are host folders, on Windows the system itself.
struct PackageMachine {
    std::unique_ptr<platform::Platform> platform;
    // The Windows path of the package's folder (of the single file's folder), ending in "\".
    std::string packageRoot;
    // The single-file setup, when one was given in place of a folder.
    std::optional<std::string> programFile;
    // The Windows path of the target folder, ending in "\", when one was given.
    std::string targetRoot;
    // The host's path of a Windows path on this machine.
    std::function<std::filesystem::path(const std::string&)> hostPath;
};

// The machine for the package in `folder`, or for the single-file setup `folder` names when
// `isProgram`; 8-bit text is read in `codePage`. `target`, when given, is where files are cut
// out to. Both folders must exist.
PackageMachine packageMachine(const std::filesystem::path& folder, bool isProgram, unsigned codePage,
                              const std::optional<std::filesystem::path>& target = std::nullopt);

// The code page that `text`, a number in decimal, names when this machine can read packages in
// it as Windows runs it as its system's; and the list of those, for a message.
std::optional<unsigned> codePageNamed(const std::string& text);
extern const char* const KnownCodePages;

}  // namespace mkpackage::host
