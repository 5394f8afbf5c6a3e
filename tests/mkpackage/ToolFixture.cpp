/*
 * Runs the mkpackage tool inside the test process and gives tests the helpers to prepare its input
 * and compare its output. A ToolTest works in its own temporary folder: addSource and
 * addApplicationTree fill the source tree, buildPackage packs it through runTool, and snapshot and
 * entries show what came out. simulatedMachine lays out drive C in that same folder, so a package
 * built into "machine/pkg" lies in C:\pkg for the installer.
 */
#include "ToolFixture.h"

#include "Run.h"
#include "install/ProgramsFolderKey.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace mkpackage_test {

namespace fs = std::filesystem;

ToolResult runTool(const std::vector<std::string>& words)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolResult result;
    result.status = mkpackage::run(words, mkpackage::Console{out, err, false});
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    // An empty file inserts no characters, which sets failbit on content, but str() still gives
    // the empty string.
    content << in.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
    return files;
}

std::set<std::string> entries(const fs::path& folder)
{
    std::set<std::string> found;
    // A missing folder throws here, where snapshot gives an empty map, so an empty set proves that
    // the folder exists with nothing in it.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found.insert(fs::relative(entry.path(), folder).string());
    return found;
}

std::string patternBytes(std::size_t size, unsigned seed)
{
    // The standard fixes the numbers mt19937 gives for a seed, so a test can call this again with
    // the same size and seed to get a file's expected content.
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xff);
    return bytes;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A line break at the end adds no empty line: "a\r\n\r\n" gives "a" and "".
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

ToolTest::ToolTest()
{
    fs::create_directory(root_ / source);
}

void ToolTest::addSource(const std::string& relative, const std::string& content)
{
    writeFile(path(source) / relative, content);
}

void ToolTest::addApplicationTree()
{
    addSource("bin.txt", patternBytes(10, 1));
    addSource("bin/app.exe", patternBytes(1500, 2));
    addSource("bin/core.dll", patternBytes(2048, 3));
    addSource("bin/plugins/imageformats/qjpeg.dll", patternBytes(300, 4));
    addSource("docs/manual.txt", patternBytes(700, 5));
    addSource("readme.txt", patternBytes(100, 6));
    // Makes one level only, which is enough because the constructor has made the source folder.
    fs::create_directory(path(source) / "translations");
}

platform::sim::SimSettings ToolTest::simulatedMachine() const
{
    for (const char* folder : {"machine/Program files", "machine/Programs", "machine/pkg", "machine/TEMP"})
        fs::create_directories(path(folder));
    platform::sim::SimSettings settings;
    settings.drives['C'].hostFolder = text("machine");
    settings.drives['C'].freeSpace = 1'000'000'000;
    settings.currentDirectory = "C:\\pkg";
    // The value is a path on the simulated drive; on the host it is "machine/Programs", made
    // above.
    settings.registry.push_back(
        {install::ExplorerKey, install::ShellFoldersKey, install::ProgramsValue, std::string("C:\\Programs")});
    return settings;
}

ToolResult ToolTest::buildPackage(const std::vector<std::string>& options, const std::string& out)
{
    std::vector<std::string> words{"build", text(source), text(out)};
    words.insert(words.end(), options.begin(), options.end());
    return runTool(words);
}

}  // namespace mkpackage_test
