#include "install/OwnFiles.h"

#include "platform/Error.h"

#include <algorithm>

namespace install {

OwnFiles::OwnFiles(platform::Platform& platform, platform::ReadableFile& data,
                   const std::optional<platform::FileIdentity>& log)
    : platform_(platform), identities_{data.identity()}
{
    if (log)
        identities_.push_back(*log);
    if (const auto program = platform.programFile()) {
        if (const auto identity = platform.identity(*program))
            identities_.push_back(*identity);
    }
}

void OwnFiles::requireOther(const std::string& destination) const
{
    const auto identity = platform_.identity(destination);
    if (identity && std::find(identities_.begin(), identities_.end(), *identity) != identities_.end())
        throw platform::Error("Cannot create file " + destination);
}

}  // namespace install
