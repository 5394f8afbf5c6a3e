#pragma once

#include "config/LineIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {
class Platform;
}

namespace config {

// The text of "config.txt", addressed by line number. One entry per line of the file. The text
// is kept as it was read, breaks and all, and a line is cut out of it when it is read, so that
// the largest file accepted costs little more than its own size.
class ConfigList {
public:
    static constexpr std::size_t InitialLines = 15;
    static constexpr std::size_t MaxLineRead = 4096;
    // Larger files are refused as corrupted rather than held in memory.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    // Fifteen empty lines, which is what a failed load leaves.
    ConfigList();

    // Replaces the content with the file at `path`. CR LF, a lone CR and a lone LF each end a
    // line. Throws platform::Error on any failure, leaving the content as it was.
    void load(platform::Platform& platform, const std::string& path);

    // Replaces the content with `text`, split into lines as load() does.
    void setText(const std::string& text);

    // Line `index`, at most MaxLineRead characters of it; empty beyond the last line.
    std::string line(std::size_t index) const;

    // The integer on line `index`, parsed afresh; throws config::ConversionError.
    std::int32_t integer(std::size_t index) const;

    std::size_t count() const { return index_.count(); }

    // Every line followed by CR LF.
    std::string text() const;

    // Creates or replaces the file at `path` with text(). A file that cannot be created is
    // platform::Error("Cannot create file PATH"); a failed write is the platform's IoError.
    void save(platform::Platform& platform, const std::string& path) const;

private:
    void adopt(std::string text);

    std::string text_;
    LineIndex index_;
};

}  // namespace config
