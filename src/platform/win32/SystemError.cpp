/*
 * Turns failed system and COM calls into exceptions; a system error number, plain or wrapped in an
 * HRESULT, leaves through throwSystemError.
 */
#include "platform/win32/SystemError.h"

#include "platform/Error.h"
#include "platform/HexDigits.h"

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
    // 0x80070005 has this facility and code 5, so it becomes IoError 5.
    if (HRESULT_FACILITY(result) == FACILITY_WIN32)
        throwSystemError(HRESULT_CODE(result));
    throw Error("COM error 0x" + hexDigits(static_cast<unsigned long>(result), 8, HexLetters::Upper));
}

}  // namespace platform::win32
