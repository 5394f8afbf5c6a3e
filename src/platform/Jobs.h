#pragma once

#include <functional>
#include <memory>

namespace platform {

// Work that runs on a thread of its own while the thread that started it goes on.
class Job {
public:
    // Waits for the work first, when wait() has not.
    virtual ~Job() = default;

    // Returns once the work has ended; what the work threw is thrown here.
    virtual void wait() = 0;
};

// The system's threads, for work done beside the thread that asks.
class Jobs {
public:
    virtual ~Jobs() = default;

    // How many processors work may run on at once; at least 1.
    virtual unsigned processors() = 0;

    // Starts `work` on a new thread. Throws Error when the system starts none.
    virtual std::unique_ptr<Job> start(std::function<void()> work) = 0;
};

}  // namespace platform
