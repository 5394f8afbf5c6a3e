#pragma once

#include "config/LineIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

    // The text as it was loaded or set, breaks and all.
    const std::string& loadedText() const { return text_; }

    // From now on the lines are read from `readable`, the loaded lines converted to another
    // encoding, while text() and save() go on giving the lines as they were loaded: a package
    // read in one form is saved in that same form.
    void readAs(std::string readable);

    // Line `index`, at most MaxLineRead bytes of it, cut before a UTF-8 character rather than
    // inside it; empty beyond the last line.
    std::string line(std::size_t index) const;

    // The integer on line `index`, parsed afresh; throws config::ConversionError.
    std::int32_t integer(std::size_t index) const;

    std::size_t count() const { return readableIndex().count(); }

    // Every line as it was loaded, followed by CR LF.
    std::string text() const;

    // Creates or replaces the file at `path` with text(). A file that cannot be created is
    // platform::Error("Cannot create file PATH"); a failed write is the platform's IoError.
    void save(platform::Platform& platform, const std::string& path) const;

private:
    void adopt(std::string text);

    // The text that lines are read from.
    const std::string& readable() const { return readable_ ? readable_->text : text_; }
    const LineIndex& readableIndex() const { return readable_ ? readable_->index : index_; }

    struct Converted {
        std::string text;
        LineIndex index;
    };

    std::string text_;
    LineIndex index_;
    // Set only when the lines are read in another encoding than they were loaded in.
    std::optional<Converted> readable_;
};

}  // namespace config
