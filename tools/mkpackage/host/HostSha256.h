#pragma once

#include "platform/Platform.h"

#include <memory>

namespace mkpackage::host {

// SHA-256 from the system's own provider: OpenSSL's libcrypto on POSIX, CNG on Windows.
std::unique_ptr<platform::Sha256> newSha256();

}  // namespace mkpackage::host
