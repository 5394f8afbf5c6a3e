#include "platform/win32/CngSha256.h"

#include "platform/Error.h"

#include <cstdio>
#include <vector>

namespace platform::win32 {
namespace {

// NTSTATUS values below zero are failures; mingw-w64's headers do not all define NT_SUCCESS.
void checkStatus(NTSTATUS status, const char* call)
{
    if (status >= 0)
        return;
    char text[80];
    std::snprintf(text, sizeof text, "SHA-256 failed in %s with status 0x%08lX", call,
                  static_cast<unsigned long>(status));
    throw Error(text);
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
    CngSha256(BCRYPT_ALG_HANDLE algorithm, DWORD objectLength) : object_(objectLength)
    {
        checkStatus(BCryptCreateHash(algorithm, &hash_, object_.data(),
                                     static_cast<ULONG>(object_.size()), nullptr, 0, 0),
                    "BCryptCreateHash");
    }
    ~CngSha256() override
    {
        if (hash_)
            BCryptDestroyHash(hash_);
    }
    CngSha256(const CngSha256&) = delete;
    CngSha256& operator=(const CngSha256&) = delete;

    void update(const char* data, std::size_t size) override
    {
        while (size > 0) {
            const ULONG chunk = chunkOf(size);
            // BCryptHashData does not write through its input pointer, whatever its type says.
            checkStatus(BCryptHashData(hash_, reinterpret_cast<PUCHAR>(const_cast<char*>(data)),
                                       chunk, 0),
                        "BCryptHashData");
            data += chunk;
            size -= chunk;
        }
    }

    Sha256Digest finish() override
    {
        Sha256Digest digest{};
        checkStatus(BCryptFinishHash(hash_, digest.data(), static_cast<ULONG>(digest.size()), 0),
                    "BCryptFinishHash");
        return digest;
    }

private:
    std::vector<UCHAR> object_;
    BCRYPT_HASH_HANDLE hash_ = nullptr;
};

}  // namespace

CngSha256Provider::CngSha256Provider()
{
    checkStatus(BCryptOpenAlgorithmProvider(&algorithm_, BCRYPT_SHA256_ALGORITHM, nullptr, 0),
                "BCryptOpenAlgorithmProvider");
    ULONG written = 0;
    const NTSTATUS status =
        BCryptGetProperty(algorithm_, BCRYPT_OBJECT_LENGTH, reinterpret_cast<PUCHAR>(&objectLength_),
                          sizeof objectLength_, &written, 0);
    if (status < 0) {
        BCryptCloseAlgorithmProvider(algorithm_, 0);
        checkStatus(status, "BCryptGetProperty");
    }
}

CngSha256Provider::~CngSha256Provider()
{
    BCryptCloseAlgorithmProvider(algorithm_, 0);
}

std::unique_ptr<Sha256> CngSha256Provider::create()
{
    return std::make_unique<CngSha256>(algorithm_, objectLength_);
}

}  // namespace platform::win32
