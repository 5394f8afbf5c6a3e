#pragma once

#include "platform/Platform.h"

#include <memory>

struct evp_md_ctx_st;

namespace platform::sim {

// SHA-256 from OpenSSL's libcrypto, the well-kept implementation on the hosts the sim runs on.
class OpenSslSha256 : public Sha256 {
public:
    // Throws Error when libcrypto cannot start a SHA-256.
    OpenSslSha256();

    void update(const char* data, std::size_t size) override;
    Sha256Digest finish() override;

private:
    struct FreeContext {
        void operator()(evp_md_ctx_st* context) const;
    };

    std::unique_ptr<evp_md_ctx_st, FreeContext> context_;
};

}  // namespace platform::sim
