#include "InterruptCleanup.h"

#include <signal.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace mkpackage::interrupt {

namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

// A handler may call only async-signal-safe functions and touch no memory that might be in the
// middle of a change, so the paths live in a fixed table of plain characters, and a slot counts
// only once its path is complete.
struct Slot {
    volatile std::sig_atomic_t used;
    char path[PATH_MAX];
};
constexpr int SlotCount = 8;
Slot slots[SlotCount];

extern "C" void removeAndStop(int signal)
{
    for (const Slot& slot : slots)
        if (slot.used)
            ::unlink(slot.path);
    // SA_RESETHAND has put back the default action; the signal, held back while the handler
    // runs, is delivered on its return and ends the tool with the status a shell expects.
    ::raise(signal);
}

sigset_t signalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : Signals)
        sigaddset(&set, signal);
    return set;
}

}  // namespace

void removeFilesOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = removeAndStop;
    action.sa_mask = signalSet();
    action.sa_flags = SA_RESETHAND;
    for (const int signal : Signals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

Registration::Registration(const std::filesystem::path& path) : slot_(-1)
{
    const std::string& text = path.native();
    if (text.size() >= PATH_MAX)
        throw std::logic_error("a path too long to register for removal: " + text);
    const Deferral deferral;
    for (int slot = 0; slot < SlotCount && slot_ < 0; ++slot) {
        if (slots[slot].used)
            continue;
        std::memcpy(slots[slot].path, text.c_str(), text.size() + 1);
        slots[slot].used = 1;
        slot_ = slot;
    }
    if (slot_ < 0)
        throw std::logic_error("more files registered for removal than the table holds");
}

Registration::~Registration()
{
    slots[slot_].used = 0;
}

struct Deferral::Held {
    sigset_t previous;
};

Deferral::Deferral() : held_(std::make_unique<Held>())
{
    const sigset_t set = signalSet();
    ::sigprocmask(SIG_BLOCK, &set, &held_->previous);
}

Deferral::~Deferral()
{
    ::sigprocmask(SIG_SETMASK, &held_->previous, nullptr);
}

}  // namespace mkpackage::interrupt
