/*
 * Runs each job on a thread of its own and hands an exception from the work to the caller of
 * wait(). The thread uses the ThreadJob object itself, so the destructor also waits for it to end.
 */
#include "platform/win32/Win32Jobs.h"

#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"

#include <exception>

namespace platform::win32 {

namespace {

class ThreadJob final : public Job {
public:
    explicit ThreadJob(std::function<void()> work) : work_(std::move(work))
    {
        // The thread may run before its handle is stored; it touches only work_ and failure_, both
        // already constructed.
        thread_.reset(CreateThread(nullptr, 0, &run, this, 0, nullptr));
        if (!thread_)
            throwLastError();
    }

    ~ThreadJob() override { finish(); }

    void wait() override
    {
        // Once the thread has ended, failure_ can be read without a lock.
        finish();
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    // An exception must not leave the thread: it is kept for wait() to throw.
    static DWORD WINAPI run(void* job)
    {
        auto& self = *static_cast<ThreadJob*>(job);
        try {
            self.work_();
        } catch (...) {
            self.failure_ = std::current_exception();
        }
        return 0;
    }

    void finish()
    {
        if (thread_)
            WaitForSingleObject(thread_.get(), INFINITE);
        // Without a handle, a later finish(), such as the destructor's after wait(), returns at
        // once.
        thread_.reset();
    }

    std::function<void()> work_;
    std::exception_ptr failure_;
    UniqueHandle<KernelHandleTraits> thread_;
};

}  // namespace

unsigned Win32Jobs::processors()
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwNumberOfProcessors > 0 ? system.dwNumberOfProcessors : 1;
}

std::unique_ptr<Job> Win32Jobs::start(std::function<void()> work)
{
    return std::make_unique<ThreadJob>(std::move(work));
}

}  // namespace platform::win32
