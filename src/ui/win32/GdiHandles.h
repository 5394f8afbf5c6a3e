#pragma once

#include "platform/win32/Handles.h"

#include <windows.h>

namespace ui::win32 {

struct GdiObjectTraits {
    using Handle = HGDIOBJ;
    static Handle none() { return nullptr; }
    static void close(Handle object) { DeleteObject(object); }
};

struct WindowTraits {
    using Handle = HWND;
    static Handle none() { return nullptr; }
    static void close(Handle window) { DestroyWindow(window); }
};

// Fonts and brushes; a GDI object must no longer be selected into a device context when it
// is deleted, which SelectedObject below ensures.
using GdiObject = platform::win32::UniqueHandle<GdiObjectTraits>;
using Window = platform::win32::UniqueHandle<WindowTraits>;

// The screen's device context, for measuring text outside of painting.
class ScreenContext {
public:
    ScreenContext() : context_(GetDC(nullptr)) {}
    ~ScreenContext()
    {
        if (context_)
            ReleaseDC(nullptr, context_);
    }
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;

    HDC get() const { return context_; }

private:
    HDC context_;
};

// Selects a GDI object into a device context and restores the previous one when it ends.
class SelectedObject {
public:
    SelectedObject(HDC context, HGDIOBJ object) : context_(context), previous_(SelectObject(context, object)) {}
    ~SelectedObject()
    {
        if (previous_)
            SelectObject(context_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC context_;
    HGDIOBJ previous_;
};

// One BeginPaint / EndPaint pair.
class PaintSession {
public:
    explicit PaintSession(HWND window) : window_(window), context_(BeginPaint(window, &paint_)) {}
    ~PaintSession() { EndPaint(window_, &paint_); }
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;

    HDC context() const { return context_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC context_;
};

}  // namespace ui::win32
