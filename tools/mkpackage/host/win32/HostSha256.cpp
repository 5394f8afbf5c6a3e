#include "HostSha256.h"

#include "platform/win32/CngSha256.h"

namespace mkpackage::host {

// The algorithm provider is opened once, on the first digest, and serves every other.
std::unique_ptr<platform::Sha256> newSha256()
{
    static platform::win32::CngSha256Provider provider;
    return provider.create();
}

}  // namespace mkpackage::host
