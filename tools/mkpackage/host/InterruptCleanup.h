#pragma once

#include <filesystem>
#include <memory>

namespace mkpackage::interrupt {

// Files that must not outlive the tool: should it be stopped (on POSIX by SIGINT, SIGTERM or
// SIGHUP; on Windows by Ctrl+C, Ctrl+Break or its console closing), the handler removes every
// file registered at that moment and then ends the tool as the interruption would have ended it.

// Installs the handler; on POSIX a signal that is ignored (as SIGINT is in a background job)
// stays ignored. Called once, by main().
void removeFilesOnInterrupt();

// Registers one file for as long as it lives. Throws std::logic_error when more files are
// registered at once than the handler's fixed table holds.
class Registration {
public:
    explicit Registration(const std::filesystem::path& path);
    ~Registration();

    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    int slot_;
};

// Holds interruptions back for as long as it lives, so that a sequence of steps that must not be
// cut in two is finished first; an interruption that came meanwhile takes effect at the end.
class Deferral {
public:
    Deferral();
    ~Deferral();

    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;

private:
    // What the system needs to put things back as they were, kept by each side its own way.
    struct Held;
    std::unique_ptr<Held> held_;
};

}  // namespace mkpackage::interrupt
