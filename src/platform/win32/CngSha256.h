#pragma once

#include "platform/Platform.h"

#include <windows.h>

#include <bcrypt.h>

#include <memory>

namespace platform::win32 {

// The calls of bcrypt.dll that the program makes, found in the library loaded from the system
// folder; it stays loaded for the life of the program. Throws the system's error when the library
// or a call is missing.
struct CngCalls {
    CngCalls();

    NTSTATUS(WINAPI* openAlgorithmProvider)(BCRYPT_ALG_HANDLE*, LPCWSTR, LPCWSTR, ULONG) = nullptr;
    NTSTATUS(WINAPI* getProperty)(BCRYPT_HANDLE, LPCWSTR, PUCHAR, ULONG, ULONG*, ULONG) = nullptr;
    NTSTATUS(WINAPI* closeAlgorithmProvider)(BCRYPT_ALG_HANDLE, ULONG) = nullptr;
    NTSTATUS(WINAPI* createHash)(BCRYPT_ALG_HANDLE, BCRYPT_HASH_HANDLE*, PUCHAR, ULONG, PUCHAR, ULONG, ULONG) = nullptr;
    NTSTATUS(WINAPI* hashData)(BCRYPT_HASH_HANDLE, PUCHAR, ULONG, ULONG) = nullptr;
    NTSTATUS(WINAPI* finishHash)(BCRYPT_HASH_HANDLE, PUCHAR, ULONG, ULONG) = nullptr;
    NTSTATUS(WINAPI* destroyHash)(BCRYPT_HASH_HANDLE) = nullptr;

private:
    HMODULE library_ = nullptr;
};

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
    CngCalls calls_;
    BCRYPT_ALG_HANDLE algorithm_ = nullptr;
    DWORD objectLength_ = 0;
};

}  // namespace platform::win32
