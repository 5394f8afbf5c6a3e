#pragma once

#include "platform/Jobs.h"

namespace platform::sim {

// The host's threads, through the standard library.
class ThreadJobs final : public Jobs {
public:
    unsigned processors() override;
    std::unique_ptr<Job> start(std::function<void()> work) override;
};

}  // namespace platform::sim
