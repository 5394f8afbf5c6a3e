/*
 * Wraps one libcrypto digest context: the constructor starts the hash, update feeds it piece by
 * piece and finish closes it. Only the constructor initialises the context, so an object yields
 * one digest and takes no data after finish.
 */
#include "platform/sim/OpenSslSha256.h"

#include "platform/Error.h"

#include <openssl/evp.h>

namespace platform::sim {
namespace {

void check(int succeeded, const char* call)
{
    if (succeeded != 1) {
        throw Error(std::string("SHA-256 failed in ") + call);
    }
}

}  // namespace

void OpenSslSha256::FreeContext::operator()(evp_md_ctx_st* context) const
{
    EVP_MD_CTX_free(context);
}

OpenSslSha256::OpenSslSha256() : context_(EVP_MD_CTX_new())
{
    if (!context_) {
        throw Error("SHA-256 failed in EVP_MD_CTX_new");
    }
    // If this throws, the already built context_ member still frees the context, although the
    // class's own destructor does not run.
    check(EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr), "EVP_DigestInit_ex");
}

void OpenSslSha256::update(const char* data, std::size_t size)
{
    check(EVP_DigestUpdate(context_.get(), data, size), "EVP_DigestUpdate");
}

Sha256Digest OpenSslSha256::finish()
{
    Sha256Digest digest{};
    unsigned int length = 0;
    check(EVP_DigestFinal_ex(context_.get(), digest.data(), &length), "EVP_DigestFinal_ex");
    if (length != digest.size()) {
        throw Error("SHA-256 failed in EVP_DigestFinal_ex");
    }
    return digest;
}

}  // namespace platform::sim
