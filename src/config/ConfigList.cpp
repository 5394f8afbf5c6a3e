#include "config/ConfigList.h"

#include "config/IntegerLine.h"
#include "platform/Error.h"
#include "platform/Platform.h"

namespace config {

namespace {

constexpr std::size_t ReadChunkBytes = 64 * 1024;
const char* const LineBreak = "\r\n";

// Each of CR LF, a lone CR and a lone LF ends a line; text after the last break is a line of
// its own, but a break at the very end does not start an empty one.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        ++i;
        if (c == '\r' && i < text.size() && text[i] == '\n') {
            ++i;
        }
        start = i;
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// Reads the whole file in chunks so that an oversized file is refused after at most one chunk
// beyond the limit, instead of being held in full.
std::string readWholeFile(platform::Platform& platform, const std::string& path)
{
    auto file = platform.openForReading(path);
    std::string content;
    std::size_t got = 0;
    do {
        const std::size_t before = content.size();
        content.resize(before + ReadChunkBytes);
        got = file->read(&content[before], ReadChunkBytes);
        content.resize(before + got);
        if (content.size() > ConfigList::MaxFileBytes) {
            throw platform::Error("File too large: " + path);
        }
    } while (got == ReadChunkBytes);
    file->close();
    return content;
}

}  // namespace

ConfigList::ConfigList() : lines_(InitialLines) {}

void ConfigList::load(platform::Platform& platform, const std::string& path)
{
    setText(readWholeFile(platform, path));
}

void ConfigList::setText(const std::string& text)
{
    lines_ = splitLines(text);
}

std::string ConfigList::line(std::size_t index) const
{
    if (index >= lines_.size()) {
        return std::string();
    }
    return lines_[index].substr(0, MaxLineRead);
}

std::int32_t ConfigList::integer(std::size_t index) const
{
    return parseInteger(line(index));
}

std::string ConfigList::text() const
{
    std::string result;
    for (const auto& entry : lines_) {
        result += entry;
        result += LineBreak;
    }
    return result;
}

void ConfigList::save(platform::Platform& platform, const std::string& path) const
{
    std::unique_ptr<platform::File> file;
    try {
        file = platform.createFile(path);
    } catch (const platform::Error&) {
        throw platform::Error("Cannot create file " + path);
    }
    const std::string content = text();
    if (file->write(content.data(), content.size()) != content.size()) {
        throw platform::IoError(platform::IoError::ShortWrite);
    }
    file->close();
}

}  // namespace config
