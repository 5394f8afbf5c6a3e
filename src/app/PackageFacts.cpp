/*
 * Takes the start-up's facts from a described package, or the defaults.
 */
#include "app/PackageFacts.h"

namespace setup {

PackageFacts factsOf(const OpenedPackage& package)
{
    if (!package.described)
        return {};
    return {package.description.programName(), package.description.isX64()};
}

}  // namespace setup
