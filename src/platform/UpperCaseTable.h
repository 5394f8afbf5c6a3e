#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Characters first, first + step, ... up to last, each upper-cased by adding delta.
struct UpperCaseRun {
    std::uint16_t first;
    std::uint16_t last;
    std::uint8_t step;
    std::int32_t delta;
};

// In ascending order of `first`; the runs do not overlap.
extern const UpperCaseRun upperCaseRuns[];
extern const std::size_t upperCaseRunCount;

}  // namespace platform
