#pragma once

#include "platform/Platform.h"
#include "platform/sim/WriteAllowance.h"

#include <memory>

namespace platform::sim {

// A host file descriptor behind the platform's files, read-only or not: no buffering of its own, as the caller
// buffers.
class SimFile : public WritableFile {
public:
    SimFile(int descriptor, std::shared_ptr<WriteAllowance> allowance);
    ~SimFile() override;

    SimFile(const SimFile&) = delete;
    SimFile& operator=(const SimFile&) = delete;

    std::size_t read(char* buffer, std::size_t size) override;
    std::size_t write(const char* data, std::size_t size) override;
    std::uint64_t size() override;
    std::uint64_t skip(std::uint64_t bytes) override;
    void close() override;
    FileIdentity identity() override;

private:
    // Passes over `size` zero bytes at the end of the file without storing them, leaving a hole
    // on the host that reads back as zeros, so a file of gigabytes of zeros costs no disk; false,
    // having done nothing, when they are not zeros or not at the end.
    bool skippedZeros(const char* data, std::size_t size);

    int descriptor_;
    std::shared_ptr<WriteAllowance> allowance_;
};

}  // namespace platform::sim
