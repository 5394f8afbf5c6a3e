#include "platform/win32/CngSha256.h"

#include "platform/Error.h"
#include "platform/HexDigits.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/SystemFunction.h"

#include <vector>

namespace platform::win32 {
namespace {

// NTSTATUS values below zero are failures; mingw-w64's headers do not all define NT_SUCCESS.
void checkStatus(NTSTATUS status, const char* call)
{
    if (status >= 0)
        return;
    throw Error(std::string("SHA-256 failed in ") + call + " with status 0x" +
                hexDigits(static_cast<unsigned long>(status), 8, HexLetters::Upper));
}

// BCryptHashData takes at most a ULONG's worth of bytes per call.
ULONG chunkOf(std::size_t remaining)
{
    return remaining > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<ULONG>(remaining);
}

// One hash object, in memory that it owns: CNG leaves the object's storage to the caller on
// older systems, so the program always provides it.
class CngSha256 final : public Sha256 {
public:
    CngSha256(const CngCalls& calls, BCRYPT_ALG_HANDLE algorithm, DWORD objectLength)
        : calls_(calls), object_(objectLength)
    {
        checkStatus(
            calls_.createHash(algorithm, &hash_, object_.data(), static_cast<ULONG>(object_.size()), nullptr, 0, 0),
            "BCryptCreateHash");
    }
    ~CngSha256() override
    {
        if (hash_)
            calls_.destroyHash(hash_);
    }
    CngSha256(const CngSha256&) = delete;
    CngSha256& operator=(const CngSha256&) = delete;

    void update(const char* data, std::size_t size) override
    {
        while (size > 0) {
            const ULONG chunk = chunkOf(size);
            // BCryptHashData does not write through its input pointer, whatever its type says.
            checkStatus(calls_.hashData(hash_, reinterpret_cast<PUCHAR>(const_cast<char*>(data)), chunk, 0),
                        "BCryptHashData");
            data += chunk;
            size -= chunk;
        }
    }

    Sha256Digest finish() override
    {
        Sha256Digest digest{};
        checkStatus(calls_.finishHash(hash_, digest.data(), static_cast<ULONG>(digest.size()), 0), "BCryptFinishHash");
        return digest;
    }

private:
    const CngCalls& calls_;
    std::vector<UCHAR> object_;
    BCRYPT_HASH_HANDLE hash_ = nullptr;
};

template <typename Function>
Function required(HMODULE library, const char* name)
{
    const auto found = systemFunction<Function>(library, name);
    if (!found)
        throwLastError();
    return found;
}

}  // namespace

// bcrypt.dll is no KnownDLL: imported, it would be looked for beside the program before the
// program could narrow the search. So it is loaded from the system folder on first use, which
// comes after start-up has narrowed it, and the few calls are looked up by name.
CngCalls::CngCalls()
{
    library_ = LoadLibraryExW(L"bcrypt.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Systems without the flag (Windows 7 without KB2533623) refuse it as an invalid parameter.
    if (!library_ && GetLastError() == ERROR_INVALID_PARAMETER)
        library_ = LoadLibraryW(L"bcrypt.dll");
    if (!library_)
        throwLastError();
    openAlgorithmProvider = required<decltype(openAlgorithmProvider)>(library_, "BCryptOpenAlgorithmProvider");
    getProperty = required<decltype(getProperty)>(library_, "BCryptGetProperty");
    closeAlgorithmProvider = required<decltype(closeAlgorithmProvider)>(library_, "BCryptCloseAlgorithmProvider");
    createHash = required<decltype(createHash)>(library_, "BCryptCreateHash");
    hashData = required<decltype(hashData)>(library_, "BCryptHashData");
    finishHash = required<decltype(finishHash)>(library_, "BCryptFinishHash");
    destroyHash = required<decltype(destroyHash)>(library_, "BCryptDestroyHash");
}

CngSha256Provider::CngSha256Provider()
{
    checkStatus(calls_.openAlgorithmProvider(&algorithm_, BCRYPT_SHA256_ALGORITHM, nullptr, 0),
                "BCryptOpenAlgorithmProvider");
    ULONG written = 0;
    const NTSTATUS status = calls_.getProperty(
        algorithm_, BCRYPT_OBJECT_LENGTH, reinterpret_cast<PUCHAR>(&objectLength_), sizeof objectLength_, &written, 0);
    if (status < 0) {
        calls_.closeAlgorithmProvider(algorithm_, 0);
        checkStatus(status, "BCryptGetProperty");
    }
}

CngSha256Provider::~CngSha256Provider()
{
    calls_.closeAlgorithmProvider(algorithm_, 0);
}

std::unique_ptr<Sha256> CngSha256Provider::create()
{
    return std::make_unique<CngSha256>(calls_, algorithm_, objectLength_);
}

}  // namespace platform::win32
