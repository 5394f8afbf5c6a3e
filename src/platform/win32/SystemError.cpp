#include "platform/win32/SystemError.h"

#include "platform/Error.h"

#include <cstdio>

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
    char text[32];
    std::snprintf(text, sizeof text, "COM error 0x%08lX", static_cast<unsigned long>(result));
    throw Error(text);
}

}  // namespace platform::win32
