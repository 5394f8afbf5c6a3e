#include "InterruptCleanup.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace mkpackage::interrupt {

namespace {

// The console runs the handler on a thread of its own, so the table is guarded by a lock that a
// Deferral holds too: the handler waits for a replacement in progress to end, and so does a
// registration. The lock may be taken again by the thread that holds it.
struct Table {
    Table() { InitializeCriticalSection(&lock); }
    CRITICAL_SECTION lock;
    static constexpr int SlotCount = 8;
    std::wstring paths[SlotCount];
    bool used[SlotCount] = {};
};

Table& table()
{
    static Table instance;
    return instance;
}

// Removes what is registered, then lets the next handler, the system's, end the tool as the
// interruption would have.
BOOL WINAPI removeAndStop(DWORD)
{
    Table& files = table();
    EnterCriticalSection(&files.lock);
    for (int slot = 0; slot < Table::SlotCount; ++slot)
        if (files.used[slot])
            DeleteFileW(files.paths[slot].c_str());
    LeaveCriticalSection(&files.lock);
    return FALSE;
}

}  // namespace

void removeFilesOnInterrupt()
{
    table();
    SetConsoleCtrlHandler(removeAndStop, TRUE);
}

Registration::Registration(const std::filesystem::path& path) : slot_(-1)
{
    const Deferral deferral;
    Table& files = table();
    for (int slot = 0; slot < Table::SlotCount && slot_ < 0; ++slot) {
        if (files.used[slot])
            continue;
        files.paths[slot] = path.wstring();
        files.used[slot] = true;
        slot_ = slot;
    }
    if (slot_ < 0)
        throw std::logic_error("more files registered for removal than the table holds");
}

Registration::~Registration()
{
    const Deferral deferral;
    table().used[slot_] = false;
}

struct Deferral::Held {};

Deferral::Deferral()
{
    EnterCriticalSection(&table().lock);
}

Deferral::~Deferral()
{
    LeaveCriticalSection(&table().lock);
}

}  // namespace mkpackage::interrupt
