#pragma once

#include "HostTempFolder.h"
#include "platform/sim/SimSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mkpackage_test {

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool's code as main() would, with captured output; standard error is no terminal.
ToolResult runTool(const std::vector<std::string>& words);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

// Every regular file below `folder`, by path relative to it, with its content.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder);

// Every file and folder below `folder`, by path relative to it.
std::set<std::string> entries(const std::filesystem::path& folder);

// `size` bytes that differ from file to file and from offset to offset, so that a byte copied
// to the wrong place or file shows.
std::string patternBytes(std::size_t size, unsigned seed);

// The lines of `text`, split at "\n" with a "\r" before it dropped.
std::vector<std::string> linesOf(const std::string& text);

// A fresh folder for each test, removed afterwards, with a source tree and an output folder in
// it.
class ToolTest : public testing::Test {
protected:
    ToolTest();

    std::filesystem::path path(const std::string& relative) const { return root_ / relative; }
    std::string text(const std::string& relative) const { return path(relative).string(); }

    // Writes a file into the source tree, making folders on the way.
    void addSource(const std::string& relative, const std::string& content);

    // An application's tree: a program with its library and a plugin three folders down, a
    // manual, an empty folder the program expects ("translations"), and "bin.txt", which comes
    // before "bin\..." in byte order ("." is 0x2E, "\" 0x5C) though the folder "bin" comes
    // first in its own folder's listing.
    void addApplicationTree();

    // A simulated machine on the folder "machine": drive C with "Program files", a Programs
    // folder that the registry names, a temporary folder and the folder "pkg", started in.
    platform::sim::SimSettings simulatedMachine() const;

    // Builds the source tree into `out` with the given options added to the two folders.
    ToolResult buildPackage(const std::vector<std::string>& options, const std::string& out = "out");

    const std::string source = "src";

private:
    HostTempFolder host_{"mkpackage"};
    const std::filesystem::path& root_ = host_.path();
};

}  // namespace mkpackage_test
