#include "config/ConfigList.h"

#include "config/IntegerLine.h"
#include "platform/Error.h"
#include "platform/Platform.h"

namespace config {

namespace {

constexpr std::size_t ReadChunkBytes = 64 * 1024;
const char* const LineBreak = "\r\n";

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

ConfigList::ConfigList()
{
    std::string emptyLines;
    for (std::size_t line = 0; line < InitialLines; ++line) {
        emptyLines += LineBreak;
    }
    adopt(std::move(emptyLines));
}

void ConfigList::load(platform::Platform& platform, const std::string& path)
{
    adopt(readWholeFile(platform, path));
}

void ConfigList::setText(const std::string& text)
{
    adopt(text);
}

// The index is made before anything is replaced, so that a failure leaves the list as it was.
void ConfigList::adopt(std::string text)
{
    LineIndex index(text);
    text_ = std::move(text);
    index_ = std::move(index);
    readable_.reset();
}

void ConfigList::readAs(std::string readable)
{
    LineIndex index(readable);
    readable_ = Converted{std::move(readable), std::move(index)};
}

std::string ConfigList::line(std::size_t index) const
{
    const std::string& text = readable();
    if (index >= readableIndex().count()) {
        return std::string();
    }
    const std::size_t start = readableIndex().start(text, index);
    std::size_t end = LineIndex::lineEnd(text, start, MaxLineRead);
    // A line cut short ends before the character that the cut would split: the bytes that go
    // on a UTF-8 character (10xxxxxx) stay with it.
    while (end > start && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(start, end - start);
}

std::int32_t ConfigList::integer(std::size_t index) const
{
    return parseInteger(line(index));
}

std::string ConfigList::text() const
{
    std::string result;
    result.reserve(text_.size() + index_.count());
    LineIndex::forEachLine(text_, [&](std::size_t start, std::size_t end) {
        result.append(text_, start, end - start);
        result += LineBreak;
    });
    return result;
}

void ConfigList::save(platform::Platform& platform, const std::string& path) const
{
    std::unique_ptr<platform::WritableFile> file;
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
