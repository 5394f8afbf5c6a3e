#pragma once

#include "Types.h"

#include <cstdlib>

namespace compression {

// What the SDK asks its memory of: the C heap, as it expects.
inline ISzAlloc heapAllocator()
{
    return ISzAlloc{[](void*, size_t size) { return std::malloc(size); },
                    [](void*, void* address) { std::free(address); }};
}

}  // namespace compression
