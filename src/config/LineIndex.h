#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace config {

// Where the lines of a text begin. CR LF, a lone CR and a lone LF each end a line; text after
// the last break is a line of its own, but a break at the very end does not start an empty one.
//
// A text of the largest accepted size can hold one line per byte, so an entry per line would
// cost several times the text. Only some line starts are kept instead: one at least every
// LinesPerMark lines and every BytesPerMark bytes. Finding a line then scans forward from the
// mark before it, over fewer than LinesPerMark breaks and about BytesPerMark bytes at most.
class LineIndex {
public:
    static constexpr std::size_t LinesPerMark = 32;
    static constexpr std::size_t BytesPerMark = 4096;

    LineIndex() = default;
    explicit LineIndex(std::string_view text);

    std::size_t count() const { return count_; }

    // The offset at which line `line` (below count()) begins in `text`, the text the index was
    // made from.
    std::size_t start(std::string_view text, std::size_t line) const;

    // The offset of the break that ends the line beginning at `start`, or of the text's end;
    // looks at no more than `limit` characters, and returns where it stopped when it finds none.
    static std::size_t lineEnd(std::string_view text, std::size_t start, std::size_t limit);

    // The offset just after the break at `at`, which holds CR, LF or CR LF.
    static std::size_t afterBreak(std::string_view text, std::size_t at);

    // Calls visit(start, end) for each line of `text` in order, with the offsets of its first
    // character and of its break (or the text's end).
    template <typename Visit>
    static void forEachLine(std::string_view text, Visit visit)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = lineEnd(text, start, text.size() - start);
            visit(start, end);
            start = end < text.size() ? afterBreak(text, end) : end;
        }
    }

private:
    struct Mark {
        std::size_t line;
        std::size_t offset;
    };

    std::vector<Mark> marks_;
    std::size_t count_ = 0;
};

}  // namespace config
