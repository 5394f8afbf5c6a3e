#pragma once

#include "HostTempFolder.h"
#include "platform/sim/SimSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace scenario {

using Lines = std::vector<std::string>;

Lines operator+(Lines first, const Lines& second);

// The lines of `transcript` after the first line equal to `marker`; all of them if there is none,
// so that a missing marker shows up as a mismatch of the whole transcript.
Lines after(const Lines& transcript, const std::string& marker);

// The lines from the first one equal to `first` up to, not including, the next one equal to `end`.
Lines between(const Lines& transcript, const std::string& first, const std::string& end);

// The transcript with the texts of the two long text boxes (the introduction and the agreement,
// whose wording is free) replaced by "...", so that a dump of their windows can be compared whole.
Lines elidingLongTexts(const Lines& transcript);

// The lines of a multi-line text box from its dump line "FORM.CONTROL = LINE\nLINE...".
Lines memoLines(const std::string& dumpLine);

// Transcript lines of the message boxes.
std::string info(const std::string& text);
std::string confirm(const std::string& text);
std::string error(const std::string& text);

// Bytes that repeat nowhere within a file, so that a block copied from the wrong place shows.
std::string patternBytes(std::size_t count);

struct PackedFile {
    std::string name;
    std::int64_t size;
};

// The two files of a package: the lines of "config.txt" and the bytes of "installdat.dat".
struct Package {
    Lines lines;
    std::string data;
    std::string lineBreak = "\r\n";

    // Line `index`, made if the list is shorter.
    std::string& line(std::size_t index);
    // The text of "config.txt": every line followed by the line break.
    std::string configText() const;
    // The bytes that the data file holds for file `file` (counted from 1).
    std::string bytesOf(std::size_t file) const;
};

// "Demo Writer", installed into the folder "DemoWriter\" under the Start-menu group
// "Demo Writer", holding `files` back to back in its data file; no shortcuts.
Package makePackage(const std::vector<PackedFile>& files);

// The two-file example: demo.exe of 1,500 bytes and readme.txt of 2,048, a shortcut to each.
Package demoPackage();

// Appends the checksum list that mkpackage writes after the table: the marker, then the SHA-256
// of each file's bytes as the package holds them now.
void addChecksumList(Package& package);

// Where the demo package lands when the user takes the directory that the window offers.
inline const std::string InstallFolder = "C:\\Program files\\DemoWriter\\";

// What the runner printed and its exit status.
struct Session {
    Lines transcript;
    int status;
};

// A simulated machine in a fresh host folder: drive C with the folders "\pkg" (the current
// directory at start), "\Program files" and "\Programs" (the registry's Programs folder), and
// 100,000,000 bytes free.
class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest();

    // Maps `letter` to a fresh host folder of its own, with the given free space.
    void mapDrive(char letter, std::uint64_t freeBytes);
    void makeFolder(const std::string& windowsPath);
    void writeFile(const std::string& windowsPath, const std::string& bytes);
    void writePackage(const Package& package, const std::string& folder = "C:\\pkg");

    void setProgramsValue(const platform::sim::RegistryData& data);
    void removeProgramsValue();

    // The host path of a Windows path on a mapped drive, as the fixture spells names.
    std::filesystem::path hostPath(const std::string& windowsPath) const;
    bool exists(const std::string& windowsPath) const;
    std::string readFile(const std::string& windowsPath) const;
    // Every file and folder of every drive, as Windows paths.
    std::set<std::string> allEntries() const;
    // Those whose paths begin with `folder`.
    std::set<std::string> entriesUnder(const std::string& folder) const;
    // The events of the log at `windowsPath`, without their time stamps (every line of a log
    // starts with the simulated clock's unchanging time); a line with another stamp is kept
    // whole, so that it shows as a mismatch.
    Lines logEvents(const std::string& windowsPath) const;
    // The user's registry hive as it stands between runs, a line per value (see HiveFile.h).
    Lines registryLines() const;

    // Runs the installer with `script` as the user's actions.
    Session run(const Lines& script);
    // Runs the installer started with the command line `arguments` (the text after its name).
    Session runWith(const std::string& arguments, const Lines& script = {});

    platform::sim::SimSettings settings;

private:
    Session runSession(const Lines& script, const std::optional<std::string>& arguments);

    HostTempFolder host_{"scenario"};
    const std::filesystem::path& root_;
    // Apart from the drives, so that it is no entry of theirs; it keeps the hive between runs.
    HostTempFolder hive_{"scenario-hive"};
    const std::string registryFile_ = (hive_.path() / "registry.txt").string();
};

// Start-up with the demo package: the four windows' creation handlers in their fixed order,
// the directory list on "C:\Program files" with the given space figures, then the welcome window.
Lines demoStartup(const std::string& kilobytesFree = "100000", const std::string& kilobytesAfter = "99996");

// The user's way from Start to the progress window, taking every offer; and what it shows.
inline const Lines GoAgreeContinue{"click Formx.Go", "click ULAform.Agree", "click InstallDirectory.Continue"};
inline const Lines ReachingTheProgressWindow{
    "> click Formx.Go",      "show ULAform",          "> click ULAform.Agree",
    "hide ULAform",          "show InstallDirectory", "> click InstallDirectory.Continue",
    "hide InstallDirectory", "show Gaugeform",
};

// The bars while the demo package is copied: the overall bar takes each file's share when the
// file begins; the file bar moves per 1,024-byte block and is not reset between files.
inline const Lines DemoCopyProgress{
    "progress Gaugeform.Progress 50",  "text Gaugeform.Working highspeed",  "progress Gaugeform.ProgressBar 100",
    "progress Gaugeform.Progress 100", "progress Gaugeform.ProgressBar 50", "progress Gaugeform.ProgressBar 100",
};

// The two closing boxes of a successful run, each answered, and the program's end.
Lines closingBoxes(const std::string& programName = "Demo Writer", const std::string& group = "Demo Writer");

}  // namespace scenario
