#pragma once

#include "platform/Jobs.h"

namespace platform::win32 {

// Threads that the system starts: std::thread would bring its own threads library into the
// program, for work that needs nothing more than a thread and a wait for it.
class Win32Jobs final : public Jobs {
public:
    unsigned processors() override;
    std::unique_ptr<Job> start(std::function<void()> work) override;
};

}  // namespace platform::win32
