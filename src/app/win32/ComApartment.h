#pragma once

#include <objbase.h>

namespace setup {

// COM initialized for the program's one thread, for the shell's shortcut object, and
// uninitialized when the program ends. A failure is left for the shortcut to report.
class ComApartment {
public:
    ComApartment() : initialized_(SUCCEEDED(CoInitialize(nullptr))) {}
    ~ComApartment()
    {
        if (initialized_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialized_;
};

}  // namespace setup
