#include "install/HashingThread.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace install {

HashingThread::HashingThread()
    : chunks_(Chunks, Chunk{nullptr, std::vector<char>(ChunkBytes), 0}), thread_([this] { run(); })
{
}

HashingThread::~HashingThread()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void HashingThread::update(platform::Sha256& hash, const char* data, std::size_t size)
{
    while (size > 0) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return queued_ < chunks_.size(); });
        // The thread touches only queued chunks, so the free one is filled without the lock.
        Chunk& chunk = chunks_[(oldest_ + queued_) % chunks_.size()];
        lock.unlock();

        chunk.hash = &hash;
        chunk.size = std::min(size, chunk.bytes.size());
        std::memcpy(chunk.bytes.data(), data, chunk.size);
        data += chunk.size;
        size -= chunk.size;

        lock.lock();
        ++queued_;
        lock.unlock();
        changed_.notify_all();
    }
}

void HashingThread::wait()
{
    drain();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void HashingThread::drain()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queued_ == 0; });
}

void HashingThread::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return queued_ > 0 || ending_; });
        if (queued_ == 0)
            return;
        Chunk& chunk = chunks_[oldest_];
        lock.unlock();
        std::exception_ptr failure;
        try {
            chunk.hash->update(chunk.bytes.data(), chunk.size);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_)
            failure_ = failure;
        oldest_ = (oldest_ + 1) % chunks_.size();
        --queued_;
        changed_.notify_all();
    }
}

ThreadedSha256::ThreadedSha256(HashingThread& thread, std::unique_ptr<platform::Sha256> hash)
    : thread_(thread), hash_(std::move(hash))
{
}

ThreadedSha256::~ThreadedSha256()
{
    thread_.drain();
}

void ThreadedSha256::update(const char* data, std::size_t size)
{
    thread_.update(*hash_, data, size);
}

platform::Sha256Digest ThreadedSha256::finish()
{
    thread_.wait();
    return hash_->finish();
}

}  // namespace install
