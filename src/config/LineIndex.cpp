#include "config/LineIndex.h"

#include <algorithm>

namespace config {

LineIndex::LineIndex(std::string_view text)
{
    Mark last{0, 0};
    forEachLine(text, [&](std::size_t start, std::size_t) {
        if (count_ == 0 || count_ - last.line >= LinesPerMark || start - last.offset >= BytesPerMark) {
            last = Mark{count_, start};
            marks_.push_back(last);
        }
        ++count_;
    });
    marks_.shrink_to_fit();
}

std::size_t LineIndex::start(std::string_view text, std::size_t line) const
{
    const auto after = std::upper_bound(marks_.begin(), marks_.end(), line,
                                        [](std::size_t wanted, const Mark& mark) { return wanted < mark.line; });
    const Mark& mark = *std::prev(after);
    std::size_t offset = mark.offset;
    for (std::size_t skipped = mark.line; skipped < line; ++skipped)
        offset = afterBreak(text, lineEnd(text, offset, text.size() - offset));
    return offset;
}

std::size_t LineIndex::lineEnd(std::string_view text, std::size_t start, std::size_t limit)
{
    const std::size_t stop = start + std::min(limit, text.size() - start);
    const auto found =
        std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start),
                     text.begin() + static_cast<std::ptrdiff_t>(stop), [](char c) { return c == '\r' || c == '\n'; });
    return static_cast<std::size_t>(found - text.begin());
}

std::size_t LineIndex::afterBreak(std::string_view text, std::size_t at)
{
    const bool crlf = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    return at + (crlf ? 2 : 1);
}

}  // namespace config
