#pragma once

#include <string>

namespace mkpackage {

// mkpackage writes only printable ASCII (0x20 to 0x7E) into a package: the installer reads
// config.txt in the 8-bit code page of the Windows it runs on, which mkpackage cannot know, and
// these are the bytes that mean the same in every one of them.
bool isPrintableAscii(char c);

// The position of the first byte of `text` that is not printable ASCII, or npos.
std::string::size_type firstUnprintable(const std::string& text);

// `text` in single quotes, every byte that is not printable ASCII written as \xHH, so that a
// message shows a name exactly and still prints cleanly.
std::string quoted(const std::string& text);

// "0xC3": the byte as a message names it.
std::string byteName(char c);

// "1 file", "3 files": a count with its noun, which takes an "s" unless the count is one.
std::string counted(long long count, const std::string& noun);

}  // namespace mkpackage
