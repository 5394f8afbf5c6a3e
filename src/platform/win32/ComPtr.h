#pragma once

#include <unknwn.h>

#include <utility>

namespace platform::win32 {

// Holds one reference to a COM interface and releases it when destroyed.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept
    {
        reset();
        pointer_ = std::exchange(other.pointer_, nullptr);
        return *this;
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() { reset(); }

    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }

    // For CoCreateInstance and QueryInterface, which hand back a new reference through an
    // out-parameter; use with IID_PPV_ARGS so that the interface's id cannot disagree with
    // its type.
    Interface** receive()
    {
        reset();
        return &pointer_;
    }

private:
    void reset()
    {
        if (pointer_)
            std::exchange(pointer_, nullptr)->Release();
    }

    Interface* pointer_ = nullptr;
};

}  // namespace platform::win32
