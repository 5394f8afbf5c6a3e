#include "install/OwnFiles.h"

#include "platform/Error.h"

#include <algorithm>

namespace install {

OwnFiles::OwnFiles(platform::Platform& platform, platform::File& data, const std::optional<platform::FileIdentity>& log)
    : platform_(platform), identities_{data.identity()}
{
    if (log)
        identities_.push_back(*log);
    if (const auto program = platform.programFile()) {
        if (const auto identity = platform.identity(*program))
            identities_.push_back(*identity);
    }
}

// A file that the call makes new cannot be one of them, so only a name that is taken costs the
// comparison of identities; most installs go into a fresh folder. Any failure takes the way of a
// taken name, so that a refused name fails with createFile's own error, as it always has.
std::unique_ptr<platform::File> OwnFiles::createOther(const std::string& destination) const
{
    try {
        return platform_.createNewFile(destination);
    } catch (const platform::IoError&) {
    }
    requireOther(destination);
    return platform_.createFile(destination);
}

void OwnFiles::requireOther(const std::string& destination) const
{
    const auto identity = platform_.identity(destination);
    if (identity && std::find(identities_.begin(), identities_.end(), *identity) != identities_.end())
        throw platform::Error("Cannot create file " + destination);
}

}  // namespace install
