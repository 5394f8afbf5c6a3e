#include "ScratchStorage.h"

namespace mkpackage::host {

// tmpfile() unlinks the file as it makes it, so nothing is left to remove.
std::FILE* openScratchStorage()
{
    return std::tmpfile();
}

}  // namespace mkpackage::host
