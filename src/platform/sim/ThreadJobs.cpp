#include "platform/sim/ThreadJobs.h"

#include <algorithm>
#include <future>
#include <thread>

namespace platform::sim {

namespace {

class FutureJob final : public Job {
public:
    explicit FutureJob(std::function<void()> work) : done_(std::async(std::launch::async, std::move(work))) {}

    void wait() override { done_.get(); }

private:
    // A future of std::async waits for its thread when it is destroyed.
    std::future<void> done_;
};

}  // namespace

unsigned ThreadJobs::processors()
{
    return std::max(std::thread::hardware_concurrency(), 1u);
}

std::unique_ptr<Job> ThreadJobs::start(std::function<void()> work)
{
    return std::make_unique<FutureJob>(std::move(work));
}

}  // namespace platform::sim
