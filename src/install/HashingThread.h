#pragma once

#include "platform/Platform.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace install {

// A second thread that hashes what the copy writes, so that hashing a file overlaps with reading
// and writing it rather than adding to them. The bytes handed over are copied into one of a few
// chunks of the thread's own; handing over waits only while every chunk is still queued.
class HashingThread {
public:
    static constexpr std::size_t ChunkBytes = 128 * 1024;
    static constexpr std::size_t Chunks = 4;

    HashingThread();
    // Hashes what is still queued, then ends the thread.
    ~HashingThread();
    HashingThread(const HashingThread&) = delete;
    HashingThread& operator=(const HashingThread&) = delete;

    // Queues `size` bytes to be given to `hash`, after everything queued before. `hash` must
    // stay alive until a wait has returned.
    void update(platform::Sha256& hash, const char* data, std::size_t size);

    // Waits until everything queued has been hashed, then throws the first failure of a hash
    // since the last wait, if there was one.
    void wait();

    // The same without throwing, for a way out that already carries an error.
    void drain();

private:
    struct Chunk {
        platform::Sha256* hash = nullptr;
        std::vector<char> bytes;
        std::size_t size = 0;
    };

    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Chunk> chunks_;
    std::size_t oldest_ = 0;  // the next chunk for the thread to hash
    std::size_t queued_ = 0;  // chunks handed over and not hashed yet
    bool ending_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // last, so that it starts once everything it uses is there
};

// A SHA-256 whose bytes are hashed on a HashingThread: update() hands them over, finish() waits
// for them. Destroyed early, it waits for the thread to let go of it.
class ThreadedSha256 : public platform::Sha256 {
public:
    ThreadedSha256(HashingThread& thread, std::unique_ptr<platform::Sha256> hash);
    ~ThreadedSha256() override;
    ThreadedSha256(const ThreadedSha256&) = delete;
    ThreadedSha256& operator=(const ThreadedSha256&) = delete;

    void update(const char* data, std::size_t size) override;
    platform::Sha256Digest finish() override;

private:
    HashingThread& thread_;
    std::unique_ptr<platform::Sha256> hash_;
};

}  // namespace install
