#pragma once

#include <optional>
#include <string>

namespace mkpackage {

// mkpackage writes packages in UTF-8, and the texts it writes into config.txt are lines of it:
// well-formed UTF-8 without control characters (C0, DEL or C1), which would break a line or
// could not be shown. Returns why `text` is not one, as a clause, or nothing.
std::optional<std::string> lineTextProblem(const std::string& text);

// `text` in single quotes, every control character and every byte that is not part of
// well-formed UTF-8 written as \xHH, so that a message shows a name exactly and still prints
// cleanly.
std::string quoted(const std::string& text);

// "0xC3": the byte as a message names it.
std::string byteName(char c);

// "1 file", "3 files": a count with its noun, which takes an "s" unless the count is one.
std::string counted(long long count, const std::string& noun);

}  // namespace mkpackage
