#pragma once

#include <signal.h>

#include <filesystem>

namespace mkpackage::interrupt {

// Files that must not outlive the tool: should it be stopped by SIGINT, SIGTERM or SIGHUP, the
// handler removes every file registered at that moment and then ends the tool as the signal
// would have ended it.

// Installs the handler for the three signals; one that is ignored (as SIGINT is in a background
// job) stays ignored. Called once, by main().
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

// Holds the three signals back for as long as it lives, so that a sequence of steps that must
// not be cut in two is finished first; a signal that came meanwhile is delivered at the end.
class Deferral {
public:
    Deferral();
    ~Deferral();

    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;

private:
    sigset_t previous_;
};

}  // namespace mkpackage::interrupt
