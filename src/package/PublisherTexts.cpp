/*
 * Reads the carried texts one after another from the data file, behind the packed files' bytes.
 * Each text passes three checks in turn, its size, its SHA-256 and its content, before it is
 * stored, and the first failure throws and gives up the whole result. One reader serves all
 * entries, so they must be listed in the order in which their bytes lie.
 */
#include "package/PublisherTexts.h"

#include "package/ChecksumList.h"
#include "package/ForwardReader.h"
#include "package/PackageDescription.h"
#include "package/PackageSource.h"
#include "package/PackedFiles.h"

namespace package {

std::vector<std::string> PublisherTexts::lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Only "\r\n" ends a line. "a\r\nb\r\n" gives "a", "b" and an empty last line, and an empty
    // text gives one empty line.
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

PublisherTexts readPublisherTexts(const PackageDescription& package, const PackageSource& source,
                                  platform::Platform& platform)
{
    return readPublisherTexts(package, platform, [&] { return source.openData(platform); });
}

PublisherTexts readPublisherTexts(const PackageDescription& package, platform::Platform& platform,
                                  const std::function<std::unique_ptr<platform::ReadableFile>()>& openData)
{
    PublisherTexts texts;
    const auto& entries = package.carriedTexts();
    // Returns before openData is called, so a package without texts does not need its data file
    // here.
    if (entries.empty())
        return texts;
    const PackedFiles files(package);
    const auto data = openData();
    ForwardReader reader(*data);
    // The files' bytes come first, and the reading moves past them unread.
    const bool reached = reader.skipTo(files.totalBytes());
    for (const CarriedTextEntry& entry : entries) {
        const auto damaged = [&](const std::string& why) {
            return platform::Error("The " + carriedTextName(entry.property) + " of " + files.programName() +
                                   " is damaged: " + why + ". Please obtain the package again.");
        };
        // When the skip fails, the empty text takes the same way as one cut short, and the size
        // check reports it.
        const std::string text = reached ? reader.read(static_cast<std::size_t>(entry.bytes)) : std::string();
        if (text.size() != entry.bytes)
            throw damaged("installdat.dat ends before its " + std::to_string(entry.bytes) + " bytes");
        auto hash = platform.createSha256();
        hash->update(text.data(), text.size());
        if (hexDigest(hash->finish()) != entry.sha256)
            throw damaged("its bytes in installdat.dat do not match its SHA-256");
        // Comes after the digest, so a complaint about the content concerns the very bytes that
        // the package recorded.
        if (const auto problem = carriedTextProblem(text))
            throw damaged(*problem);
        if (entry.property == LicenseProperty) {
            texts.license = text;
            texts.licenseSha256 = entry.sha256;
        } else {
            texts.welcome = text;
        }
    }
    return texts;
}

}  // namespace package
