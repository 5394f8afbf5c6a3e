/*
 * Gives the tool the OpenSSL hasher of the simulated platform as its SHA-256.
 */
#include "HostSha256.h"

#include "platform/sim/OpenSslSha256.h"

namespace mkpackage::host {

std::unique_ptr<platform::Sha256> newSha256()
{
    return std::make_unique<platform::sim::OpenSslSha256>();
}

}  // namespace mkpackage::host
