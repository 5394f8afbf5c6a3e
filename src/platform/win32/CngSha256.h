#pragma once

#include "platform/Platform.h"

#include <windows.h>

#include <bcrypt.h>

#include <memory>

namespace platform::win32 {

// SHA-256 from the system's cryptography API (CNG). The algorithm provider is opened once and
// serves every computation made from it; it must outlive them.
class CngSha256Provider {
public:
    // Throws Error naming the failed call and its status.
    CngSha256Provider();
    ~CngSha256Provider();
    CngSha256Provider(const CngSha256Provider&) = delete;
    CngSha256Provider& operator=(const CngSha256Provider&) = delete;

    std::unique_ptr<Sha256> create();

private:
    BCRYPT_ALG_HANDLE algorithm_ = nullptr;
    DWORD objectLength_ = 0;
};

}  // namespace platform::win32
