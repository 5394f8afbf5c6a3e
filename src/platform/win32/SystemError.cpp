#include "platform/win32/SystemError.h"

#include "platform/Error.h"

#include <string>

namespace platform::win32 {

void throwSystemError(DWORD code)
{
    throw IoError(static_cast<int>(code));
}

void throwLastError()
{
    throwSystemError(GetLastError());
}

void checkResult(HRESULT result)
{
    if (SUCCEEDED(result))
        return;
    if (HRESULT_FACILITY(result) == FACILITY_WIN32)
        throwSystemError(HRESULT_CODE(result));
    // Written out by hand: the C library's formatting would bring in its floating-point
    // printing as well (18 KB).
    std::string text = "COM error 0x";
    const auto bits = static_cast<unsigned long>(result);
    for (int shift = 28; shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[(bits >> shift) & 0xFu];
    throw Error(text);
}

}  // namespace platform::win32
