#pragma once

#include <windows.h>

#include <utility>

namespace platform::win32 {

// Owns one system handle and closes it exactly once. `Traits` names the value that means
// "no handle" and the call that closes one; the result of that call is not looked at, so code
// that must check a close takes the handle back with release() and closes it itself.
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::none(); }

    Handle release() { return std::exchange(handle_, Traits::none()); }

    void reset(Handle handle = Traits::none())
    {
        if (*this)
            Traits::close(handle_);
        handle_ = handle;
    }

    // For calls that hand the new handle back through an out-parameter.
    Handle* receive()
    {
        reset();
        return &handle_;
    }

private:
    Handle handle_ = Traits::none();
};

struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle none() { return INVALID_HANDLE_VALUE; }
    static void close(Handle handle) { CloseHandle(handle); }
};

// Processes, threads and events: "no handle" is NULL for them, not INVALID_HANDLE_VALUE.
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle none() { return nullptr; }
    static void close(Handle handle) { CloseHandle(handle); }
};

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle none() { return INVALID_HANDLE_VALUE; }
    static void close(Handle handle) { FindClose(handle); }
};

struct RegistryKeyTraits {
    using Handle = HKEY;
    static Handle none() { return nullptr; }
    static void close(Handle key) { RegCloseKey(key); }
};

struct LibraryTraits {
    using Handle = HMODULE;
    static Handle none() { return nullptr; }
    static void close(Handle library) { FreeLibrary(library); }
};

using FileHandle = UniqueHandle<FileHandleTraits>;
using FindHandle = UniqueHandle<FindHandleTraits>;
using KernelHandle = UniqueHandle<KernelHandleTraits>;
using LibraryHandle = UniqueHandle<LibraryTraits>;
using RegistryKey = UniqueHandle<RegistryKeyTraits>;

}  // namespace platform::win32
