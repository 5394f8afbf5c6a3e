#include "ElevatedStart.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The program initialises COM for its one thread at start and the shell-link tests rely on
// the same, so the tests run inside one apartment on the main thread.
class ComApartment {
public:
    ComApartment() : result_(CoInitialize(nullptr)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }

    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

}  // namespace

int main(int argc, char** argv)
{
    // The program started again by the elevated start's test, which tells it its exit code.
    if (argc == 3 && std::strcmp(argv[1], ExitWithSwitch) == 0)
        return std::atoi(argv[2]);
    testing::InitGoogleTest(&argc, argv);
    const ComApartment apartment;
    if (FAILED(apartment.result())) {
        std::fprintf(stderr, "CoInitialize failed: 0x%08lX\n", static_cast<unsigned long>(apartment.result()));
        return 1;
    }
    return RUN_ALL_TESTS();
}
