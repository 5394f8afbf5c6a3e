#pragma once

#include "package/CarriedTexts.h"
#include "platform/Platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace package {

class PackageDescription;
class PackageSource;

// The publisher's licence and welcome text, read from installdat.dat.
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
PublisherTexts readPublisherTexts(const PackageDescription& package, const PackageSource& source,
                                  platform::Platform& platform);
// The same, for a data file that `openData` opens (mkpackage's reading of a package).
PublisherTexts readPublisherTexts(const PackageDescription& package, platform::Platform& platform,
                                  const std::function<std::unique_ptr<platform::ReadableFile>()>& openData);

}  // namespace package
