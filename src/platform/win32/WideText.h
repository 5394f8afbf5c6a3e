#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win32 {

// The program keeps every text in UTF-8 and the system's wide calls take UTF-16: each text
// crosses between them here, once, on its way in or out.

// UTF-16 text ending with a NUL, as the wide calls take it. (A vector rather than std::wstring,
// which would bring all of that class into the program.)
class WideText {
public:
    explicit WideText(std::vector<wchar_t> units) : units_(std::move(units)) {}

    const wchar_t* c_str() const { return units_.data(); }
    // For the calls that want a writable copy, such as CreateProcessW's command line.
    wchar_t* data() { return units_.data(); }
    // Without the closing NUL.
    int length() const { return static_cast<int>(units_.size() - 1); }

private:
    std::vector<wchar_t> units_;
};

// The UTF-16 form of the program's UTF-8 `text`. Text that is not UTF-8 never comes from a
// decoded package, so it is refused as the system refuses it, with IoError 1113
// (ERROR_NO_UNICODE_TRANSLATION), rather than turned into a name nobody asked for.
WideText wide(std::string_view text);

// The UTF-16 form of a path that a file or folder is made, opened or removed by. The wide calls
// take paths far longer than MAX_PATH on some systems and not on others, while Explorer and most
// programs cannot use them; so a path of more than MAX_PATH - 1 UTF-16 units is refused here,
// the same everywhere, with IoError 206 (ERROR_FILENAME_EXCED_RANGE) as the 8-bit calls refuse it.
WideText widePath(std::string_view path);

// The UTF-8 form of `length` UTF-16 units from the system. A name on disk may hold a surrogate
// without its pair, which has no UTF-8 form: it becomes U+FFFD, so that a listing shows the
// entry (as the system's own tools do) and a later call by that name finds nothing rather than
// another entry.
std::string utf8(const wchar_t* text, std::size_t length);

// The same for a text that ends with a NUL.
std::string utf8(const wchar_t* text);

}  // namespace platform::win32
