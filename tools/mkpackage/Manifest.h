#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mkpackage {

// What a package manager's manifest of a single-file setup says: from the package's properties,
// the options and the setup file itself.
struct ManifestFacts {
    std::string identifier;  // Publisher.App
    std::string version;
    std::string name;
    std::string publisher;
    std::string productUrl;  // empty when the package names none
    std::string license;
    std::string description;
    std::string installerUrl;
    std::string installerSha256;  // 64 upper-case hexadecimal digits
    bool x64 = false;
};

// The manifest's three files, in the package manager's multi-file form (schema 1.6.0): the
// version file, the installer file and the default locale's, each as its file name and text.
std::vector<std::pair<std::string, std::string>> manifestFiles(const ManifestFacts& facts);

// Why `identifier` cannot name a package in the package manager (two to eight parts joined by
// dots, each of 1 to 32 characters without blanks, controls or \ / : * ? " < > |), or nothing.
std::optional<std::string> identifierProblem(const std::string& identifier);

struct ManifestOptions {
    std::filesystem::path setup;
    std::string identifier;
    std::string installerUrl;
    std::filesystem::path outDir;
};

// Reads the single-file setup and writes its manifest's files into the options' folder, saying on
// `out` what was written. Throws Refusal for a setup that carries no package, or whose package
// has no version or publisher, and for an identifier or address the package manager refuses.
void writeManifest(const ManifestOptions& options, std::ostream& out);

}  // namespace mkpackage
