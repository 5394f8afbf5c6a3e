#include "PlatformContract.h"
#include "package/ChecksumList.h"

#include <algorithm>

namespace {

struct Vector {
    const char* what;
    std::string input;
    std::size_t piece;  // bytes per update; the whole input in one when larger
    const char* digest;
};

TEST_F(PlatformContract, Sha256GivesTheStandardsTestVectors)
{
    const std::string million(1000000, 'a');
    const Vector vectors[] = {
        {"empty input", "", 1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", 64, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abc a byte at a time", "abc", 1, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"a million 'a' at once", million, million.size(),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {"a million 'a' in pieces across block ends", million, 1000,
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.what);
        const auto hash = platform().createSha256();
        for (std::size_t at = 0; at < v.input.size(); at += v.piece)
            hash->update(v.input.data() + at, std::min(v.piece, v.input.size() - at));
        EXPECT_EQ(package::hexDigest(hash->finish()), v.digest);
    }
}

TEST_F(PlatformContract, Sha256ComputationsRunSideBySide)
{
    const auto first = platform().createSha256();
    const auto second = platform().createSha256();
    first->update("ab", 2);
    second->update("xyz", 3);
    first->update("c", 1);

    EXPECT_EQ(package::hexDigest(first->finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(package::hexDigest(second->finish()), "3608bca1e44ea6c4d268eb6db02260269892c0b42b86bbf1e77a6fa16c3c9282");
}

}  // namespace
