#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

// The applications of other processes on the simulated machine, each holding files open without
// sharing them, as a running program holds its own DLLs. Files are known by keys that name one
// file whatever the spelling (the machine makes them); one object is shared by every process of
// a run, as the machine's other programs are.
class OtherApplications {
public:
    // Told "closed NAME" and "restarted NAME" as they happen, for the simulator's transcript.
    using Report = std::function<void(const std::string& event)>;

    void setReport(Report report) { report_ = std::move(report); }

    // `application` holds the file `key` from now on; a file has one holder at a time.
    void hold(const std::string& key, const std::string& application);
    // The file `key` is let go; a file that nobody holds is no error.
    void release(const std::string& key);

    // Who holds the file `key`; nothing when nobody does.
    std::optional<std::string> holder(const std::string& key) const;

    // Closes every application that holds any of `keys`, which lets go of all its files. Every
    // application of the simulated machine registers for restart.
    void close(const std::vector<std::string>& keys);

    // Starts again the applications closed since the last restart, in the order they closed, and
    // returns their names. They hold nothing after their restart.
    std::vector<std::string> restart();

private:
    void tell(const std::string& event) const;

    std::map<std::string, std::string> holders_;
    std::vector<std::string> closed_;
    Report report_;
};

}  // namespace platform::sim
